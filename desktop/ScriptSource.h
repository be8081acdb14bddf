// Lines of a script as they arrive, from a file or standard input, read on a thread of
// their own so a window stays responsive (and signals are noticed) while waiting for the
// next line of a program that drives the game through a pipe.
#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace mg {

class ScriptSource {
public:
    // TooLong: a line past kMaxLine bytes; `line` holds its start, the rest is dropped.
    enum class Status { Line, TooLong, Pending, End };
    static constexpr size_t kMaxLine = 64 * 1024;

    // "-" reads standard input. nullptr when the file cannot be opened.
    [[nodiscard]] static std::unique_ptr<ScriptSource> open(const std::string& path);
    ~ScriptSource();

    // The next line if one arrives within `wait`; End once the input is exhausted.
    Status next(std::string& line, std::chrono::milliseconds wait);

private:
    struct Shared;
    explicit ScriptSource(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    std::shared_ptr<Shared> shared_;  // also held by the reader thread, which may outlive us
};

}  // namespace mg
