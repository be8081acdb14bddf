// Asset lookup and the writable directory. Names resolve only inside the ordered search
// directories (override first, then the shipped pack): a name with "..", an absolute path
// or a drive letter resolves to nothing. A failed lookup is reported once per name.
#pragma once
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
    // Logs `text` the first time the file at `fullPath` is reported as unusable (damaged,
    // undecodable), so a file used again and again is logged once.
    void reportUnusable(const std::string& fullPath, const std::string& text);
    static bool isSafeName(const std::string& name);

    // The writable directory, always ending with '/'; created on demand.
    void setWritablePath(const std::string& dir);
    const std::string& writablePath() const { return writablePath_; }

    static std::optional<std::string> readFile(const std::string& fullPath);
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
