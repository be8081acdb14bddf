// Fuzz target: the scene-picture records in the writable directory. Whatever the file holds,
// reading it must not fail, and a list remembered afterwards must read back as written.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/io/FileUtils.h"
#include "screens/ScenePictures.h"

namespace {
std::string g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/mg-fuzz-scenepictures-XXXXXX";
    g_dir = mkdtemp(tmpl);
    mg::FileUtils::get().setSearchPaths({g_dir + "/pack"});
    mg::FileUtils::get().setWritablePath(g_dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = g_dir + "/ScenePictures.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    for (int id : {0, 1, 7, 20, -1}) (void)ScenePictures::listFor(SceneId{id});
    const std::vector<std::string> names{"a.png", std::string(reinterpret_cast<const char*>(data), size % 64)};
    ScenePictures::remember(SceneId::CarView, names);
    if (ScenePictures::listFor(SceneId::CarView).size() != names.size()) std::abort();
    ::unlink(path.c_str());
    return 0;
}
