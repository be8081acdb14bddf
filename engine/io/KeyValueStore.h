// The persisted key-value store (bool, int, float, double, string by key) in the writable
// directory. Crash-safe: a process killed at any moment never loses or corrupts a key that
// was flushed before; a corrupt or truncated file loads as defaults with one log line.
// A flush of an unchanged store writes nothing.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace mg {

class KeyValueStore {
public:
    using Value = std::variant<bool, int, float, double, std::string>;
    using Map = std::map<std::string, Value>;

    explicit KeyValueStore(std::string filePath);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;  // owns an open file
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool getBool(const std::string& key, bool def = false) const;
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    double getDouble(const std::string& key, double def = 0.0) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    // Each write emits {"ev":"store","key":K,"value":V} to the trace.
    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setDouble(const std::string& key, double v);
    void setString(const std::string& key, const std::string& v);

    // Makes every write so far survive a killed process; emits {"ev":"flush"}.
    void flush();
    // Additionally survives power loss (fsync); called when the game goes to background.
    void sync();

    const Map& values() const { return values_; }
    const std::string& path() const { return path_; }
    uint64_t syncCount() const { return syncs_; }     // durable syncs performed
    uint64_t bytesWritten() const { return bytesWritten_; }
    // False when this run must not write the file: it could not be read (it may still hold
    // the player's settings) or another game process holds the data directory.
    bool saving() const { return !readOnly_; }

    // Parses the file's bytes; false when corrupt (out may hold what was read before the fault).
    [[nodiscard]] static bool parse(const std::string& bytes, Map& out);

private:
    std::string path_;
    Map values_;
    Map dirty_;
    uint64_t syncs_ = 0, bytesWritten_ = 0;
    int fd_ = -1;
    // implementation details belong to the .cpp
    uint64_t fileSize_ = 0;      // bytes of the file known to be valid (writes append here)
    uint64_t liveBytes_ = 0;     // size a fresh snapshot of values_ would take
    bool haveFile_ = false;      // the file exists with a valid header
    bool needsRewrite_ = false;  // the file on disk must be replaced by a snapshot first
    bool unsynced_ = false;      // appended since the last fsync
    bool failureLogged_ = false; // one log line per run of failed writes
    bool readOnly_ = false;      // see saving()
    int lockFd_ = -1;            // holds the data directory's lock
    void lockDirectory();
    void set(const std::string& key, Value v);
    void load();
    void writePending();
    bool appendDirty();
    bool compact();
    void writeFailed(const std::string& what, int err);
};

}  // namespace mg
