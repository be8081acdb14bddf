// Asset lookup over the ordered search directories, the writable directory and whole-file
// reads. Names are relative paths below a search directory; anything that could reach
// outside one (parent steps, absolute or drive paths, NUL bytes) resolves to nothing.
#include "engine/io/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/platform/Trace.h"

namespace mg {
namespace {

// Every stored directory ends with '/', so a path is just directory plus name. An empty one
// becomes "./", since a bare "/" would point at the root.
std::string withSlash(std::string dir) {
    if (dir.empty()) return "./";
    if (dir.back() != '/') dir.push_back('/');
    return dir;
}

// stat follows links, so a link to a regular file counts, while a directory bearing the asset's
// name does not.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

FileUtils& FileUtils::get() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> dirs) {
    // The slash also matters to the prefix test in laterPathsFor: "data/" cannot match a file
    // under "database/".
    for (auto& d : dirs) d = withSlash(std::move(d));
    searchPaths_ = std::move(dirs);
}

bool FileUtils::isSafeName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    // Matches two dots anywhere, so a harmless name such as "a..b.png" is refused as well.
    if (name.find("..") != std::string::npos) return false;
    if (name[0] == '/' || name[0] == '\\') return false;
    // The cast is needed because isalpha is undefined for negative char values, which UTF-8 names
    // can contain.
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return false;
    return true;
}

std::string FileUtils::findQuietly(const std::string& name) const {
    if (!isSafeName(name)) return "";
    for (const auto& dir : searchPaths_) {
        std::string path = dir + name;
        if (isRegularFile(path)) return path;
    }
    return "";
}

std::string FileUtils::fullPathFor(const std::string& name) {
    std::string path = findQuietly(name);
    if (path.empty()) reportMissing(name);
    return path;
}

// An unsafe name skips the search and ends as an empty, reported result, the same as a name no
// directory holds.
std::vector<std::string> FileUtils::allPathsFor(const std::string& name) {
    std::vector<std::string> paths;
    if (isSafeName(name))
        for (const auto& dir : searchPaths_)
            if (isRegularFile(dir + name)) paths.push_back(dir + name);
    if (paths.empty()) reportMissing(name);
    return paths;
}

void FileUtils::reportMissing(const std::string& name) {
    // insert tells whether the name is new, so one set lookup both tests and records it.
    if (!reported_.insert(name).second) return;
    logLine("missing asset: " + name);
    Trace::emit({{"ev", "missing"}, {"file", name}});
}

// Recovers the name by cutting off the directory that prefixes the path, then looks only further
// down the order. With "mod/" and "pack/", "mod/a.png" gives the name "a.png" and returns
// "pack/a.png" if that file exists.
std::vector<std::string> FileUtils::laterPathsFor(const std::string& fullPath) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < searchPaths_.size(); ++i) {
        const std::string& dir = searchPaths_[i];
        // A path equal to the directory itself leaves no name, so it must be longer.
        if (fullPath.size() <= dir.size() || fullPath.compare(0, dir.size(), dir) != 0) continue;
        const std::string name = fullPath.substr(dir.size());
        if (!isSafeName(name)) break;
        for (size_t j = i + 1; j < searchPaths_.size(); ++j)
            if (isRegularFile(searchPaths_[j] + name)) out.push_back(searchPaths_[j] + name);
        // The first directory that prefixes the path settles the name; later matches are not
        // tried, even if one directory lies inside another.
        break;
    }
    return out;
}

void FileUtils::reportUnusable(const std::string& fullPath, const std::string& text) {
    if (unusable_.insert(fullPath).second) logLine(text);
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = withSlash(dir);
    // With an error code the call does not throw, and a directory that already exists is not an
    // error. The path is kept even when creation fails.
    std::error_code ec;
    std::filesystem::create_directories(writablePath_, ec);
    if (ec) logLine("could not create writable directory " + writablePath_ + ": " + ec.message());
}

int FileUtils::openRegular(const std::string& fullPath, uint64_t maxBytes, OpenError* why, uint64_t* size) {
    OpenError dummy;
    OpenError& err = why ? *why : dummy;
    err = OpenError::None;
    // c_str() ends at the first NUL, so such a name would open a different, shorter path.
    if (fullPath.empty() || fullPath.find('\0') != std::string::npos) {
        err = OpenError::Missing;
        return -1;
    }
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // errno is read before any other call can overwrite it. ENOTDIR means a parent in the path
        // is a file, so the asset counts as missing.
        err = errno == ENOENT || errno == ENOTDIR ? OpenError::Missing
              : errno == EACCES || errno == EPERM ? OpenError::Denied
              : errno == EISDIR                   ? OpenError::NotRegular
                                                  : OpenError::Failed;
        return -1;
    }
    struct stat st;
    // Type and size are checked on the open descriptor, so they describe the very file that will
    // be read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        err = OpenError::NotRegular;
    } else if (uint64_t(st.st_size) > maxBytes) {
        err = OpenError::TooLarge;
    } else {
        // The flag was only needed for the open; callers are promised blocking reads. A failure
        // here is ignored.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        if (size) *size = uint64_t(st.st_size);
        return fd;
    }
    ::close(fd);
    return -1;
}

// Appends to `out`, and bytes already in it count toward the limit. On failure `out` keeps what
// was read so far.
bool FileUtils::readUpTo(int fd, uint64_t maxBytes, std::string& out) {
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt a read before any data arrives; that is no error, so it is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (out.size() + uint64_t(n) > maxBytes) return false;  // grew while being read
        out.append(buf, size_t(n));
    }
}

std::optional<std::string> FileUtils::readFile(const std::string& fullPath, uint64_t maxBytes) {
    uint64_t size = 0;
    int fd = openRegular(fullPath, maxBytes, nullptr, &size);
    if (fd < 0) return std::nullopt;
    std::string out;
    // The size is only a hint to avoid regrowing the string; readUpTo enforces the limit on the
    // bytes that really arrive.
    out.reserve(size_t(size));
    const bool ok = readUpTo(fd, maxBytes, out);
    ::close(fd);
    // A partial read is discarded whole. An empty file is a success and gives an empty string, not
    // nullopt.
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace mg
