/*
 * Keeps one file on disk as a valid prefix of size_ bytes and writes behind it. A caller reads the
 * bytes, reports the valid length through adopt(), then appends while canAppend() holds and
 * replaces the file otherwise; a successful replace() sets up the same state by itself. Both ways
 * of writing share the descriptor fd_, and sync() flushes what appends left unsynced. A failed
 * append that cannot be undone marks the file damaged, which only replace() clears.
 */
#include "engine/io/StoreJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/io/FileUtils.h"
#include "engine/platform/Platform.h"

namespace mg {
namespace {

constexpr uint64_t kMaxFileBytes = 16u << 20;  // far beyond any real settings file

// pwrite may store fewer bytes than asked, so the loop goes on from where it stopped, and a call
// interrupted by a signal is repeated. written is kept up to date on failure too, so callers can
// count partial writes.
bool writeAll(int fd, const std::string& buf, uint64_t offset, uint64_t& written) {
    written = 0;
    while (written < buf.size()) {
        ssize_t n = ::pwrite(fd, buf.data() + written, buf.size() - written, off_t(offset + written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += uint64_t(n);
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    // A bare file name has an empty parent path, which open() would reject, so it becomes ".".
    std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

}  // namespace

StoreJournal::StoreJournal(std::string path) : path_(std::move(path)) {}

StoreJournal::~StoreJournal() {
    if (fd_ >= 0) ::close(fd_);
    if (lockFd_ >= 0) ::close(lockFd_);
}

// A second process on the same directory would tear the other's records. The lock is a
// POSIX record lock on a file beside the store, held for the journal's life (released by
// the system should the process die).
bool StoreJournal::lockDirectory() {
    const std::string lockPath = path_ + ".lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    if (fd < 0) return true;  // a directory we cannot write: the writes fail and are logged anyway
    struct flock lk{};
    lk.l_type = F_WRLCK;
    lk.l_whence = SEEK_SET;
    // F_SETLK returns at once instead of waiting. EACCES and EAGAIN are the two answers that mean
    // the lock is held elsewhere; on other errors the caller may go on without a lock.
    if (::fcntl(fd, F_SETLK, &lk) == 0) {
        lockFd_ = fd;
        return true;
    }
    const int err = errno;
    ::close(fd);
    return err != EACCES && err != EAGAIN;
}

StoreJournal::ReadStatus StoreJournal::read(std::string& bytes, const char*& why) const {
    FileUtils::OpenError error = FileUtils::OpenError::None;
    uint64_t size = 0;
    int fd = FileUtils::openRegular(path_, kMaxFileBytes, &error, &size);
    if (fd < 0 && error == FileUtils::OpenError::Missing) return ReadStatus::Missing;
    bool readOk = false;
    if (fd >= 0) {
        bytes.reserve(size_t(size));
        readOk = FileUtils::readUpTo(fd, kMaxFileBytes, bytes);
        ::close(fd);
    }
    if (readOk) return ReadStatus::Read;
    why = error == FileUtils::OpenError::NotRegular ? "is not a regular file"
          : error == FileUtils::OpenError::TooLarge ? "is too large to be a settings file"
          : error == FileUtils::OpenError::Denied   ? "may not be read"
                                                    : "could not be read";
    return ReadStatus::Unreadable;
}

void StoreJournal::adopt(uint64_t size) {
    haveFile_ = true;
    size_ = size;
}

StoreJournal::Append StoreJournal::append(const std::string& records) {
    // Opened without O_CREAT, so a missing file gives CannotOpen rather than a new file without a
    // header.
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) return Append::CannotOpen;
    uint64_t written = 0;
    const bool ok = writeAll(fd_, records, size_, written);
    bytesWritten_ += written;
    if (!ok) {
        // errno is saved before ftruncate can overwrite it. If size_ is 100 and 15 of 40 bytes
        // were written, the file is cut back to 100 and size_ stays there.
        const int err = errno;
        // Cut off the partial records; if that fails too the file must be replaced.
        if (::ftruncate(fd_, off_t(size_)) != 0) damaged_ = true;
        writeFailed("could not append to settings file: ", err);
        return Append::Failed;
    }
    size_ += written;
    unsynced_ = true;
    failureLogged_ = false;
    return Append::Done;
}

bool StoreJournal::replace(const std::string& wholeFile) {
    const std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        writeFailed("could not write settings file: ", errno);
        return false;
    }
    uint64_t written = 0;
    bool ok = writeAll(fd, wholeFile, 0, written);
    bytesWritten_ += written;
    // The data must be on disk before the rename, or power loss could leave the final name on
    // incomplete contents.
    if (ok && ::fsync(fd) == 0) {
        ++syncs_;
    } else {
        ok = false;
    }
    if (!ok || ::rename(tmp.c_str(), path_.c_str()) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        writeFailed("could not write settings file: ", err);
        return false;
    }
    // The rename itself survives power loss once the directory is synced.
    int dir = ::open(directoryOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        if (::fsync(dir) == 0) ++syncs_;
        ::close(dir);
    }
    // The old descriptor still refers to the file that the rename displaced, so appends through it
    // would be lost; fd already refers to the new one.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    size_ = wholeFile.size();
    haveFile_ = true;
    damaged_ = false;
    unsynced_ = false;
    failureLogged_ = false;
    return true;
}

void StoreJournal::sync() {
    if (!unsynced_ || fd_ < 0) return;
    if (::fsync(fd_) == 0) {
        ++syncs_;
        unsynced_ = false;
    }
}

void StoreJournal::writeFailed(const std::string& what, int err) {
    // The flag is cleared by the next successful append or replace, which ends the run of
    // failures.
    if (failureLogged_) return;
    failureLogged_ = true;
    logLine(what + path_ + " (" + std::strerror(err) + ")");
}

}  // namespace mg
