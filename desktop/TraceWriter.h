// Writes the run's trace as JSON lines to a file or to standard output. Lines are written
// whole; flush() makes them visible to a program reading the other end of a pipe.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace mg {

class TraceWriter {
public:
    // "-" is standard output. nullptr (and `error` set) when the file cannot be opened.
    [[nodiscard]] static std::unique_ptr<TraceWriter> open(const std::string& target, std::string& error);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    void write(const nlohmann::json& event);
    void flush();
    bool toStdout() const { return out_ == stdout; }

private:
    explicit TraceWriter(std::FILE* out) : out_(out) {}
    std::FILE* out_;
};

}  // namespace mg
