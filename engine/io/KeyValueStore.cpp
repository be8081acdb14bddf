// The persisted key-value store: a header, then length + checksum framed records, later
// records overriding earlier ones. flush() appends only the changed records in one write
// (enough to survive a killed process); the file is rewritten as a fresh snapshot through
// a temp file and rename when the journal grows large or its tail was found torn.
#include "engine/io/KeyValueStore.h"
#include "engine/base/CharConv.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/io/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Trace.h"

namespace mg {
namespace {

// File layout: "MGKV" + u32 version, then records. Record: u32 length of the payload,
// u32 CRC-32 over (length, payload), payload = u8 type, u32 key length, key, value.
constexpr char kMagic[4] = {'M', 'G', 'K', 'V'};
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 8;
constexpr size_t kFrameSize = 8;
constexpr size_t kPayloadFixed = 5;            // type + key length
constexpr uint64_t kMinJournal = 16 * 1024;    // never compact a file smaller than this
constexpr uint64_t kJournalFactor = 4;         // ... or one under 4x the live data
constexpr uint64_t kMaxFileBytes = 16u << 20;  // far beyond any real settings file

enum Type : uint8_t { kBool = 0, kInt = 1, kFloat = 2, kDouble = 3, kString = 4 };

// zlib's CRC-32 (the common polynomial 0xEDB88320, reflected): `crc` continues an earlier run.
uint32_t checksum(const char* data, size_t n, uint32_t crc = 0) {
    return uint32_t(::crc32_z(crc, reinterpret_cast<const Bytef*>(data), n));
}

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void put64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
uint32_t get32(const char* p) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(p[i])) << (8 * i);
    return v;
}
uint64_t get64(const char* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(uint8_t(p[i])) << (8 * i);
    return v;
}

size_t valueSize(const KeyValueStore::Value& v) {
    switch (v.index()) {
        case kBool: return 1;
        case kInt: case kFloat: return 4;
        case kDouble: return 8;
        default: return std::get<std::string>(v).size();
    }
}

size_t recordSize(const std::string& key, const KeyValueStore::Value& v) {
    return kFrameSize + kPayloadFixed + key.size() + valueSize(v);
}

void appendRecord(std::string& out, const std::string& key, const KeyValueStore::Value& v) {
    const size_t start = out.size();
    put32(out, uint32_t(kPayloadFixed + key.size() + valueSize(v)));
    put32(out, 0);  // checksum, filled in below
    out.push_back(char(v.index()));
    put32(out, uint32_t(key.size()));
    out += key;
    switch (v.index()) {
        case kBool: out.push_back(std::get<bool>(v) ? 1 : 0); break;
        case kInt: put32(out, uint32_t(std::get<int>(v))); break;
        case kFloat: {
            uint32_t bits;
            std::memcpy(&bits, &std::get<float>(v), 4);
            put32(out, bits);
            break;
        }
        case kDouble: {
            uint64_t bits;
            std::memcpy(&bits, &std::get<double>(v), 8);
            put64(out, bits);
            break;
        }
        default: out += std::get<std::string>(v);
    }
    uint32_t crc = checksum(out.data() + start, 4);
    crc = checksum(out.data() + start + kFrameSize, out.size() - start - kFrameSize, crc);
    std::string c;
    put32(c, crc);
    out.replace(start + 4, 4, c);
}

// Decodes one payload; false when it does not describe a value.
bool decodePayload(const char* p, size_t n, std::string& key, KeyValueStore::Value& v) {
    if (n < kPayloadFixed) return false;
    const uint8_t type = uint8_t(p[0]);
    const uint64_t keyLen = get32(p + 1);
    if (keyLen > n - kPayloadFixed) return false;
    const char* val = p + kPayloadFixed + keyLen;
    const size_t valLen = n - kPayloadFixed - size_t(keyLen);
    switch (type) {
        case kBool:
            if (valLen != 1 || uint8_t(val[0]) > 1) return false;
            v = val[0] == 1;
            break;
        case kInt:
            if (valLen != 4) return false;
            v = int(int32_t(get32(val)));
            break;
        case kFloat: {
            if (valLen != 4) return false;
            uint32_t bits = get32(val);
            float f;
            std::memcpy(&f, &bits, 4);
            v = f;
            break;
        }
        case kDouble: {
            if (valLen != 8) return false;
            uint64_t bits = get64(val);
            double d;
            std::memcpy(&d, &bits, 8);
            v = d;
            break;
        }
        case kString: v = std::string(val, valLen); break;
        default: return false;
    }
    key.assign(p + kPayloadFixed, size_t(keyLen));
    return true;
}

struct ParseResult {
    bool headerOk = false;
    size_t goodEnd = 0;  // end of the last valid record
};

ParseResult parseInto(const std::string& bytes, KeyValueStore::Map& out) {
    ParseResult r;
    out.clear();
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0 ||
        get32(bytes.data() + 4) != kVersion) {
        return r;
    }
    r.headerOk = true;
    size_t pos = kHeaderSize;
    std::string key;
    KeyValueStore::Value v;
    while (bytes.size() - pos >= kFrameSize) {
        const char* frame = bytes.data() + pos;
        const uint64_t len = get32(frame);
        if (len > bytes.size() - pos - kFrameSize) break;
        const char* payload = frame + kFrameSize;
        if (checksum(payload, size_t(len), checksum(frame, 4)) != get32(frame + 4)) break;
        if (!decodePayload(payload, size_t(len), key, v)) break;
        out[key] = std::move(v);
        pos += kFrameSize + size_t(len);
    }
    r.goodEnd = pos;
    return r;
}

bool sameValue(const KeyValueStore::Value& a, const KeyValueStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), 4) == 0;
    if (auto* d = std::get_if<double>(&a)) return std::memcmp(d, &std::get<double>(b), 8) == 0;
    return a == b;
}

// The JSON value of a stored value; a float is given as its shortest decimal form, so a
// trace shows 0.1 rather than the double nearest to the float 0.1.
nlohmann::json toJson(const KeyValueStore::Value& v) {
    switch (v.index()) {
        case kBool: return std::get<bool>(v);
        case kInt: return std::get<int>(v);
        case kFloat: {
            const float f = std::get<float>(v);
            char buf[32];
            auto res = toChars(buf, buf + sizeof buf, f);
            double d = f;
            fromChars(buf, res.ptr, d);
            return d;
        }
        case kDouble: return std::get<double>(v);
        default: return std::get<std::string>(v);
    }
}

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
    std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string filePath) : path_(std::move(filePath)) { load(); }

KeyValueStore::~KeyValueStore() {
    // Writes made since the last flush are not dropped on an orderly shutdown.
    writePending();
    if (fd_ >= 0) ::close(fd_);
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool KeyValueStore::parse(const std::string& bytes, Map& out) {
    ParseResult r = parseInto(bytes, out);
    return r.headerOk && r.goodEnd == bytes.size();
}

void KeyValueStore::load() {
    lockDirectory();
    FileUtils::OpenError why = FileUtils::OpenError::None;
    uint64_t size = 0;
    int fd = FileUtils::openRegular(path_, kMaxFileBytes, &why, &size);
    // First launch (or a writable directory that is not there): every key at its default.
    if (fd < 0 && why == FileUtils::OpenError::Missing) return;
    std::string bytes;
    bool readOk = false;
    if (fd >= 0) {
        bytes.reserve(size_t(size));
        readOk = FileUtils::readUpTo(fd, kMaxFileBytes, bytes);
        ::close(fd);
    }
    if (!readOk) {
        // Something is there that cannot be read (a FIFO, a device, a huge file, no read
        // permission): it may still hold the player's settings, so it is left alone and the
        // game plays on defaults without saving.
        readOnly_ = true;
        const char* what = why == FileUtils::OpenError::NotRegular ? "is not a regular file"
                           : why == FileUtils::OpenError::TooLarge ? "is too large to be a settings file"
                           : why == FileUtils::OpenError::Denied   ? "may not be read"
                                                                   : "could not be read";
        logLine(std::string("settings file ") + what + "; playing on defaults and not saving: " + path_);
        return;
    }
    ParseResult r = parseInto(bytes, values_);
    for (const auto& [k, v] : values_) liveBytes_ += recordSize(k, v);
    liveBytes_ += kHeaderSize;
    if (!r.headerOk) {
        values_.clear();
        liveBytes_ = kHeaderSize;
        logLine("settings file is unreadable or corrupt, using defaults: " + path_);
        needsRewrite_ = true;
    } else if (r.goodEnd != bytes.size()) {
        logLine("settings file had a damaged tail, dropped " + std::to_string(bytes.size() - r.goodEnd) +
                " bytes: " + path_);
        needsRewrite_ = true;
    } else {
        haveFile_ = true;
        fileSize_ = bytes.size();
        return;
    }
    // Replace the damaged file now, so nothing is ever appended after bad bytes.
    if (!readOnly_) compact();
}

// One game process at a time writes a data directory: a second one on the same directory
// would tear the other's records. The lock is a POSIX record lock on a file beside the
// store, held for the store's life (released by the system should the process die).
void KeyValueStore::lockDirectory() {
    const std::string lockPath = path_ + ".lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    if (fd < 0) return;  // a directory we cannot write: the writes fail and are logged anyway
    struct flock lk{};
    lk.l_type = F_WRLCK;
    lk.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &lk) == 0) {
        lockFd_ = fd;
        return;
    }
    ::close(fd);
    if (errno == EACCES || errno == EAGAIN) {
        readOnly_ = true;
        logLine("another game process uses this data directory; playing without saving: " + path_);
    }
}

bool KeyValueStore::getBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    auto* p = it == values_.end() ? nullptr : std::get_if<bool>(&it->second);
    return p ? *p : def;
}
int KeyValueStore::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    auto* p = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return p ? *p : def;
}
float KeyValueStore::getFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    auto* p = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return p ? *p : def;
}
double KeyValueStore::getDouble(const std::string& key, double def) const {
    auto it = values_.find(key);
    auto* p = it == values_.end() ? nullptr : std::get_if<double>(&it->second);
    return p ? *p : def;
}
std::string KeyValueStore::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    auto* p = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return p ? *p : def;
}

void KeyValueStore::setBool(const std::string& key, bool v) { set(key, v); }
void KeyValueStore::setInt(const std::string& key, int v) { set(key, v); }
void KeyValueStore::setFloat(const std::string& key, float v) { set(key, v); }
void KeyValueStore::setDouble(const std::string& key, double v) { set(key, v); }
void KeyValueStore::setString(const std::string& key, const std::string& v) { set(key, v); }

void KeyValueStore::set(const std::string& key, Value v) {
    if (Trace::enabled()) Trace::emit({{"ev", "store"}, {"key", key}, {"value", toJson(v)}});
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (sameValue(it->second, v)) return;  // rewriting a value is not a change
        liveBytes_ -= recordSize(key, it->second);
        it->second = v;
    } else {
        values_.emplace(key, v);
    }
    liveBytes_ += recordSize(key, v);
    dirty_[key] = std::move(v);
}

void KeyValueStore::flush() {
    Trace::emit({{"ev", "flush"}});
    writePending();
}

void KeyValueStore::sync() {
    writePending();
    if (!unsynced_ || fd_ < 0) return;
    if (::fsync(fd_) == 0) {
        ++syncs_;
        unsynced_ = false;
    }
}

void KeyValueStore::writePending() {
    if (readOnly_ || (dirty_.empty() && !needsRewrite_)) return;
    if (needsRewrite_ || !haveFile_ || !appendDirty()) compact();
}

// Appends the changed records in one write. False when the journal should be compacted
// instead (too large, or the file cannot be appended to).
bool KeyValueStore::appendDirty() {
    std::string buf;
    for (const auto& [k, v] : dirty_) appendRecord(buf, k, v);
    if (fileSize_ + buf.size() > std::max(kMinJournal, kJournalFactor * liveBytes_)) return false;
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    uint64_t written = 0;
    const bool ok = writeAll(fd_, buf, fileSize_, written);
    bytesWritten_ += written;
    if (!ok) {
        const int err = errno;
        // Cut off the partial records; if that fails too the next write replaces the file.
        if (::ftruncate(fd_, off_t(fileSize_)) != 0) needsRewrite_ = true;
        writeFailed("could not append to settings file: ", err);
        return true;  // the changes stay pending for the next flush
    }
    fileSize_ += written;
    dirty_.clear();
    unsynced_ = true;
    failureLogged_ = false;
    return true;
}

// Writes a fresh snapshot to a temp file, makes it durable and renames it over the file.
bool KeyValueStore::compact() {
    std::string buf(kMagic, 4);
    put32(buf, kVersion);
    for (const auto& [k, v] : values_) appendRecord(buf, k, v);
    const std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        writeFailed("could not write settings file: ", errno);
        return false;
    }
    uint64_t written = 0;
    bool ok = writeAll(fd, buf, 0, written);
    bytesWritten_ += written;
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
    int dir = ::open(directoryOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        if (::fsync(dir) == 0) ++syncs_;
        ::close(dir);
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    fileSize_ = buf.size();
    haveFile_ = true;
    needsRewrite_ = false;
    unsynced_ = false;
    failureLogged_ = false;
    dirty_.clear();
    return true;
}

void KeyValueStore::writeFailed(const std::string& what, int err) {
    if (failureLogged_) return;
    failureLogged_ = true;
    logLine(what + path_ + " (" + std::strerror(err) + ")");
}

}  // namespace mg
