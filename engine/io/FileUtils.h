// Asset lookup and the writable directory. Names resolve only inside the ordered search
// directories (override first, then the shipped pack): a name with "..", an absolute path
// or a drive letter resolves to nothing. A failed lookup is reported once per name.
#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mg {

class FileUtils {
public:
    static FileUtils& get();

    void setSearchPaths(std::vector<std::string> dirs);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Full path of the first search directory holding the name, or "" (reported once:
    // a log line and a trace {"ev":"missing","file":name}).
    std::string fullPathFor(const std::string& name);
    // Same, without the report (for optional files).
    std::string findQuietly(const std::string& name) const;
    // Every search directory's copy of the name, in search order (a replacement before the
    // shipped file), for callers that fall back to the next copy when one cannot be used;
    // empty, and reported once like fullPathFor, when there is none.
    std::vector<std::string> allPathsFor(const std::string& name);
    // The copies of the same name in the search directories after the one holding
    // `fullPath` (the shipped file behind a replacement); empty when there are none.
    std::vector<std::string> laterPathsFor(const std::string& fullPath) const;
    // Logs `text` the first time the file at `fullPath` is reported as unusable (damaged,
    // undecodable), so a file used again and again is logged once.
    void reportUnusable(const std::string& fullPath, const std::string& text);
    static bool isSafeName(const std::string& name);

    // The writable directory, always ending with '/'; created on demand.
    void setWritablePath(const std::string& dir);
    const std::string& writablePath() const { return writablePath_; }

    // Why a file could not be opened for reading.
    enum class OpenError { None, Missing, NotRegular, TooLarge, Denied, Failed };
    // Opens a regular file of at most maxBytes for blocking reads, without ever blocking on
    // the open itself (a FIFO or a device in place of a file is refused, not waited on).
    // Returns the descriptor, or -1 with the reason; the caller closes it.
    [[nodiscard]] static int openRegular(const std::string& fullPath, uint64_t maxBytes, OpenError* why = nullptr,
                                         uint64_t* size = nullptr);
    // Reads at most maxBytes into `out` from a descriptor openRegular gave; false on a read
    // error or a file that grew past the limit.
    [[nodiscard]] static bool readUpTo(int fd, uint64_t maxBytes, std::string& out);
    // The whole regular file (at most kMaxReadBytes), or nullopt.
    static constexpr uint64_t kMaxReadBytes = 256ull << 20;
    [[nodiscard]] static std::optional<std::string> readFile(const std::string& fullPath, uint64_t maxBytes = kMaxReadBytes);
    void forgetMissingReports() {
        reported_.clear();
        unusable_.clear();
    }

private:
    void reportMissing(const std::string& name);

    std::vector<std::string> searchPaths_;
    std::string writablePath_ = "./";
    std::set<std::string> reported_;
    std::set<std::string> unusable_;
};

}  // namespace mg
