// Pictures, labels, particles and render-to-texture on the null renderer: content sizes
// follow textures, a missing picture is an empty sprite reported once, bursts remove
// themselves when spent, endless systems keep emitting, and a render texture saves a PNG.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/ActionScheduler.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Trace.h"
#include "engine/render/NullRenderer.h"

using namespace mg;
namespace fs = std::filesystem;

namespace {
// Runs every test on the shared Director with a null renderer, a running empty scene and one
// temporary directory as the search path. The helpers write pictures and particle files into that
// directory, and the tests then load them by bare name, so a file must be written before the
// create call that reads it. Time moves only through frame(), and trace events pile up in a list
// that the tests count or search. SetUp and TearDown both reset the Director, so no scene or
// renderer passes from one test to the next.
class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, so TearDown has to delete it.
        dir = fs::temp_directory_path() / ("mg-sprite-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        Director::get().reset();
        Director::get().setRenderer(std::make_unique<NullRenderer>());
        Director::get().setDesignResolution({768, 1024});
        FileUtils::get().setSearchPaths({dir.string()});
        // Reports are remembered outside the fixture, so a name already reported by an earlier
        // test would otherwise not be counted here.
        FileUtils::get().forgetMissingReports();
        Trace::setSink([this](const nlohmann::json& e) { trace.push_back(e); });
        scene = Scene::create();
        Director::get().runWithScene(scene);
        frame();
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it goes before the fixture does, and before
        // the reset can trace into it.
        Trace::setSink(nullptr);
        Director::get().reset();
        fs::remove_all(dir);
    }
    void frame(int n = 1) {
        // The step is fixed, so game time does not depend on the machine: frame(30) is half a
        // second.
        for (int i = 0; i < n; ++i) Director::get().mainLoop(1.0f / 60);
    }
    void picture(const std::string& name, int w, int h) {
        // No pixels are painted, because the tests look only at the size.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (dir / name).c_str());
        SDL_FreeSurface(s);
    }
    // A negative duration makes an endless system. The file names dot.png as its texture, so tests
    // write that picture too.
    void plist(const std::string& name, double duration, bool autoRemove) {
        std::ofstream(dir / name) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>30</integer>
<key>duration</key><real>)" << duration << R"(</real>
<key>particleLifespan</key><real>0.5</real>
<key>speed</key><real>100</real>
<key>angleVariance</key><real>180</real>
<key>startParticleSize</key><real>12</real>
<key>textureFileName</key><string>dot.png</string>
<key>autoRemoveOnFinish</key>)" << (autoRemove ? "<true/>" : "<false/>") << R"(
</dict></plist>)";
    }
    int count(const std::string& ev) const {
        int n = 0;
        // Reading a const json by key requires the key to exist, so each traced event must carry
        // "ev".
        for (auto& e : trace) n += e["ev"] == ev;
        return n;
    }
    fs::path dir;
    std::shared_ptr<Scene> scene;
    std::vector<nlohmann::json> trace;
};
}  // namespace

TEST_F(AssetTest, SpriteSizeFollowsItsTextureAndSubRectangle) {
    picture("a.png", 120, 80);
    picture("b.png", 30, 50);
    auto s = Sprite::create("a.png");
    EXPECT_EQ(s->contentSize(), (Size{120, 80}));
    s->setTexture("b.png");
    EXPECT_EQ(s->contentSize(), (Size{30, 50}));
    s->setTextureRect({5, 5, 10, 20});
    EXPECT_EQ(s->contentSize(), (Size{10, 20}));
}

TEST_F(AssetTest, MissingPictureIsAnEmptySpriteReportedOnce) {
    auto a = Sprite::create("nope.png");
    auto b = Sprite::create("nope.png");
    EXPECT_EQ(a->contentSize(), (Size{0, 0}));
    EXPECT_EQ(b->contentSize(), (Size{0, 0}));
    EXPECT_EQ(count("missing"), 1);
    // This file exists but cannot be decoded, a different path from a missing name with the same
    // empty result.
    std::ofstream(dir / "garbage.png") << "not a picture at all";
    auto g = Sprite::create("garbage.png");
    EXPECT_EQ(g->contentSize(), (Size{0, 0}));
    for (const char* bad : {"../etc/passwd", "/etc/passwd"}) EXPECT_EQ(Sprite::create(bad)->contentSize(), (Size{0, 0}));
}

// Replacement art that cannot be used (cut short, garbage) gives way to the shipped file,
// whose size the layout was made for; each bad copy is logged once however often it is used.
TEST_F(AssetTest, DamagedReplacementFallsBackToTheShippedFileAndIsLoggedOnce) {
    const fs::path override = dir / "override";
    fs::create_directories(override);
    // The override directory comes first, so its damaged copies are found before the good files
    // that the helpers write to dir.
    FileUtils::get().setSearchPaths({override.string(), dir.string()});
    picture("card.png", 120, 80);
    picture("dot.png", 8, 8);
    plist("burst.plist", 2.5, false);
    std::ofstream(override / "card.png") << "\x89PNG cut short";
    std::ofstream(override / "burst.plist") << "<plist><dict><key>duration</key>";
    // Three rounds make six loads of damaged files, yet only two log lines may result.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Sprite::create("card.png")->contentSize(), (Size{120, 80}));
        EXPECT_FLOAT_EQ(ParticleSystem::create("burst.plist")->duration(), 2.5f);
    }
    std::vector<std::string> logs;
    for (auto& e : trace)
        if (e["ev"] == "log") logs.push_back(e["text"]);
    // Stops the test here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("card.png"), std::string::npos);
    EXPECT_NE(logs[1].find("burst.plist"), std::string::npos);
    EXPECT_EQ(count("missing"), 0);
}

TEST_F(AssetTest, BurstRemovesItselfWhenSpentAndEndlessKeepsGoing) {
    picture("dot.png", 8, 8);
    plist("burst.plist", 0.3, true);
    plist("endless.plist", -1, false);
    auto burst = ParticleSystem::create("burst.plist");
    auto endless = ParticleSystem::create("endless.plist");
    // The test's own shared pointer keeps the burst alive after the scene drops it, so its parent
    // can still be checked.
    ParticleSystem* b = burst.get();
    scene->addChild(burst, 1000);
    scene->addChild(endless);
    b->setPosition(100, 200);
    // Ten frames are about 0.17 s, still inside the 0.3 s of emission.
    frame(10);
    EXPECT_GT(b->particleCount(), 0u);
    EXPECT_EQ(count("particle"), 2);
    frame(60);  // 0.3 s of emission plus 0.5 s of life
    EXPECT_EQ(burst->parent(), nullptr);
    EXPECT_EQ(endless->parent(), scene.get());
    EXPECT_TRUE(endless->isActive());
    EXPECT_GT(endless->particleCount(), 0u);
    endless->stopSystem();
    // 40 frames are about 0.67 s, longer than the 0.5 s life of the last particle emitted.
    frame(40);
    EXPECT_EQ(endless->particleCount(), 0u);
    EXPECT_EQ(endless->parent(), scene.get());  // a stopped system the scene keeps stays
    endless->resetSystem();
    frame(5);
    EXPECT_GT(endless->particleCount(), 0u);
}

// Numbers from outside the float and int ranges (or at their edges) load as bounded values:
// no undefined conversion, no unbounded allocation, and the system still runs.
TEST_F(AssetTest, HostileParticleNumbersAreHeldToRange) {
    struct Case {
        const char* key;
        const char* value;
    };
    // The values cross different limits: 1e30 fits a float but not an int, while 1e39 and 3.5e38
    // fit a double but pass the float maximum of about 3.4e38.
    for (const Case& c : {Case{"maxParticles", "1e30"}, Case{"maxParticles", "-1e30"}, Case{"maxParticles", "1e300"},
                          Case{"speed", "1e300"}, Case{"particleLifespan", "1e39"}, Case{"duration", "-1e300"},
                          Case{"startParticleSize", "3.5e38"}, Case{"gravityx", "-1e308"}}) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        // The same name is rewritten for each case, so create must read the file afresh. For
        // maxParticles and particleLifespan the key appears twice, with the case's value second.
        std::ofstream(dir / "hostile.plist", std::ios::trunc) << R"(<plist version="1.0"><dict>
<key>maxParticles</key><integer>30</integer><key>particleLifespan</key><real>0.5</real>
<key>)" << c.key << "</key><real>" << c.value << R"(</real></dict></plist>)";
        auto ps = ParticleSystem::create("hostile.plist");
        scene->addChild(ps);
        frame(30);
        EXPECT_LE(ps->particleCount(), 2000u);
        EXPECT_LE(ps->totalParticles(), 2000);
        EXPECT_GE(ps->totalParticles(), 0);
        // Keeps the systems of earlier cases from running on in the scene.
        ps->removeFromParent();
    }
}

TEST_F(AssetTest, MalformedParticleFileGivesAnInertSystem) {
    // The key has no value and the tags are never closed. Creation must still return a usable
    // node, which then emits nothing.
    std::ofstream(dir / "bad.plist") << "<plist><dict><key>maxParticles</key>";
    auto ps = ParticleSystem::create("bad.plist");
    scene->addChild(ps);
    frame(30);
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(AssetTest, LabelSizeFollowsItsTextAndArea) {
    auto l = Label::createWithSystemFont("Hello", "", 50);
    const Size one = l->contentSize();
    EXPECT_GT(one.width, 0);
    l->setString("Hello Hello");
    EXPECT_GT(l->contentSize().width, one.width);
    l->setDimensions(300, 200);
    // Set dimensions replace the measured size exactly, whatever the text.
    EXPECT_EQ(l->contentSize(), (Size{300, 200}));
}

TEST_F(AssetTest, RenderTextureSavesACanvasSizePng) {
    auto rt = RenderTexture::create(768, 1024);
    rt->capture(*scene);
    const fs::path out = dir / "shot.png";
    ASSERT_TRUE(rt->saveToFile(out.string()));
    // Reading the file back shows that it decodes and has the canvas size. The scene is empty, so
    // its content is not checked.
    SDL_Surface* s = IMG_Load(out.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 768);
    EXPECT_EQ(s->h, 1024);
    SDL_FreeSurface(s);
    // A directory that does not exist makes the save return false.
    EXPECT_FALSE(rt->saveToFile((dir / "no-such-dir" / "x.png").string()));
}
