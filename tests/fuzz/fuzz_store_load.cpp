// Fuzz target: the settings store's load path, from the file on disk. The first byte picks
// what stands at the store's path (a regular file of the remaining bytes, a FIFO, a
// directory, an endless device); whatever it is, loading must not block, crash or grow
// without bound, and a store that says it saves must read back what it flushed.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/KeyValueStore.h"

namespace {
std::string g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/mg-fuzz-storeload-XXXXXX";
    g_dir = mkdtemp(tmpl);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const std::string path = g_dir + "/UserDefault.kv";
    std::error_code ec;
    fs::remove_all(path, ec);
    const int kind = size ? data[0] % 4 : 0;
    const char* bytes = reinterpret_cast<const char*>(data) + (size ? 1 : 0);
    const size_t n = size ? size - 1 : 0;
    switch (kind) {
        case 0: std::ofstream(path, std::ios::binary).write(bytes, std::streamsize(n)); break;
        case 1: ::mkfifo(path.c_str(), 0644); break;
        case 2: fs::create_directory(path, ec); break;
        default: fs::create_symlink("/dev/zero", path, ec); break;
    }
    bool saving;
    {
        mg::KeyValueStore s(path);
        saving = s.saving();
        s.set<std::string>("fuzz", std::string(bytes, n % 32));
        s.flush();
    }
    if (kind == 0 && !saving) std::abort();  // a regular file of any bytes is ours to repair
    if (saving && mg::KeyValueStore(path).get<std::string>("fuzz") != std::string(bytes, n % 32)) std::abort();
    if (kind == 1 && !fs::is_fifo(path)) std::abort();  // what is not ours stays as it was
    fs::remove_all(path, ec);
    return 0;
}
