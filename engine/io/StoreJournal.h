// The settings file on disk, an append-only journal of records. Which bytes to write is the
// caller's business; this owns the descriptors and the ways of writing that keep the file
// whole:
// - append() adds a batch of records in one write at the end of the valid bytes; a killed
//   process leaves at most a torn last batch, which the next load cuts off;
// - replace() writes a whole new file to a temp file, fsyncs it and renames it over the
//   old one, so there is never a moment without a complete file;
// - sync() fsyncs what was appended, so it also survives power loss.
// Failed writes are logged once per run of failures, not once per attempt.
#pragma once
#include <cstdint>
#include <string>

namespace mg {

class StoreJournal {
public:
    explicit StoreJournal(std::string path);
    ~StoreJournal();
    StoreJournal(const StoreJournal&) = delete;  // owns open files
    StoreJournal& operator=(const StoreJournal&) = delete;

    // One game process at a time writes a data directory. False when another one holds it.
    [[nodiscard]] bool lockDirectory();

    enum class ReadStatus { Missing, Read, Unreadable };
    // The file's bytes. Unreadable: something stands at the path that cannot be read (a FIFO,
    // a device, a huge file, no read permission); `why` then ends the sentence "settings
    // file ...", e.g. "is not a regular file".
    [[nodiscard]] ReadStatus read(std::string& bytes, const char*& why) const;

    // The file on disk holds `size` valid bytes; appends go after them.
    void adopt(uint64_t size);
    // The file on disk is damaged: it is to be replaced before anything is appended.
    void markDamaged() { damaged_ = true; }
    bool damaged() const { return damaged_; }
    bool canAppend() const { return haveFile_ && !damaged_; }
    uint64_t size() const { return size_; }

    enum class Append {
        Done,
        Failed,      // nothing of it is kept; worth trying again later
        CannotOpen,  // the file cannot be opened for appending: replace it instead
    };
    [[nodiscard]] Append append(const std::string& records);
    [[nodiscard]] bool replace(const std::string& wholeFile);
    void sync();

    const std::string& path() const { return path_; }
    uint64_t syncCount() const { return syncs_; }  // durable syncs performed
    uint64_t bytesWritten() const { return bytesWritten_; }

private:
    void writeFailed(const std::string& what, int err);

    std::string path_;
    int fd_ = -1;                 // the file, open for writing once written to
    int lockFd_ = -1;             // holds the data directory's lock
    uint64_t size_ = 0;           // bytes of the file known to be valid (appends go here)
    uint64_t syncs_ = 0, bytesWritten_ = 0;
    bool haveFile_ = false;       // the file exists with a valid header
    bool damaged_ = false;        // see markDamaged()
    bool unsynced_ = false;       // appended since the last fsync
    bool failureLogged_ = false;  // one log line per run of failed writes
};

}  // namespace mg
