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

#include "engine/platform/Platform.h"
#include "engine/platform/Trace.h"

namespace mg {
namespace {

std::string withSlash(std::string dir) {
    if (dir.empty()) return "./";
    if (dir.back() != '/') dir.push_back('/');
    return dir;
}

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
    for (auto& d : dirs) d = withSlash(std::move(d));
    searchPaths_ = std::move(dirs);
}

bool FileUtils::isSafeName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    if (name[0] == '/' || name[0] == '\\') return false;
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

std::vector<std::string> FileUtils::allPathsFor(const std::string& name) {
    std::vector<std::string> paths;
    if (isSafeName(name))
        for (const auto& dir : searchPaths_)
            if (isRegularFile(dir + name)) paths.push_back(dir + name);
    if (paths.empty()) reportMissing(name);
    return paths;
}

void FileUtils::reportMissing(const std::string& name) {
    if (!reported_.insert(name).second) return;
    logLine("missing asset: " + name);
    Trace::emit({{"ev", "missing"}, {"file", name}});
}

void FileUtils::reportUnusable(const std::string& fullPath, const std::string& text) {
    if (unusable_.insert(fullPath).second) logLine(text);
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = withSlash(dir);
    std::error_code ec;
    std::filesystem::create_directories(writablePath_, ec);
    if (ec) logLine("could not create writable directory " + writablePath_ + ": " + ec.message());
}

std::optional<std::string> FileUtils::readFile(const std::string& fullPath) {
    if (fullPath.empty() || fullPath.find('\0') != std::string::npos) return std::nullopt;
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    out.reserve(size_t(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return out;
}

}  // namespace mg
