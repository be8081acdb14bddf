// Fuzz target: a particle file from its bytes to a running system. The bytes are the file in
// the asset directory; the system is loaded by name, as the game does, put on a scene and
// stepped for a second of game time (emission, motion and the burst's removal).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/render/NullRenderer.h"

namespace {
std::string g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/mg-fuzz-particles-XXXXXX";
    g_dir = mkdtemp(tmpl);
    mg::FileUtils::get().setSearchPaths({g_dir});
    mg::Director::get().setRenderer(std::make_unique<mg::NullRenderer>(mg::Size{768, 1024}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(g_dir + "/p.plist", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    mg::Director& d = mg::Director::get();
    auto scene = mg::Scene::create();
    auto ps = mg::ParticleSystem::create("p.plist");
    ps->setPosition({384, 512});
    scene->addChild(ps);
    d.runWithScene(scene);
    for (int frame = 0; frame < 60; ++frame) d.mainLoop(1.0f / 60);
    d.reset();
    mg::FileUtils::get().forgetMissingReports();
    return 0;
}
