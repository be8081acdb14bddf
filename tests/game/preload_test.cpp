// Pictures across scene changes: a scene's pictures are dropped once it has left (but not
// while it is only pushed under, nor the loading screen's, which is back before every
// scene), so repeated tours do not grow the cache; the loading screen preloads what its
// target scene asked for the last time it was built, and the scene is then built from
// those very textures (on a first visit, from the list shipped in the pack); the lists
// survive a restart and a damaged list file, recorded or shipped, is ignored;
// preloading an undecodable picture reports it exactly as a plain load would; the launch
// decodes the first screen's pictures once, started before the renderer or after it.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/NullRenderer.h"
#include "screens/LoadingScreen.h"
#include "screens/ScenePictures.h"
#include "harness/GameHarness.h"

using namespace mg;
namespace fs = std::filesystem;

namespace {

// Lets the worker finish, making the textures as the loading screen would (no frame passes).
void finishPreload() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Director::get().textures().uploadPreloaded(std::chrono::seconds(1)) > 0 &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Through the loading screen (no advertisement) into `sceneId`, settled.
void go(GameHarness& h, int sceneId) {
    h.show(LoadingScreen::createScene(SceneId{sceneId}, false));
    h.wait(2.1);
}

// Through the loading screen into the makeup scene: every picture of `list` is made while
// the loading screen shows, the scene is built from those very textures, and what it asked
// for (its record for the next visit) is `list` again.
void expectMakeupBuiltFromPreloaded(GameHarness& h, const std::vector<std::string>& list) {
    TextureCache& cache = Director::get().textures();
    h.show(LoadingScreen::createScene(SceneId::MakeupView, false));
    finishPreload();
    std::map<std::string, TexturePtr> preloaded;
    for (const std::string& name : list) {
        ASSERT_TRUE(cache.contains(name)) << name << " of " << list.size();
        preloaded[name] = cache.get(name);
    }
    h.wait(2.1);
    ASSERT_EQ(h.runningName(), "MakeupView");
    size_t same = 0;
    for (const auto& [name, tex] : preloaded) same += cache.get(name) == tex;
    EXPECT_EQ(same, preloaded.size());
    EXPECT_EQ(ScenePictures::listFor(SceneId::MakeupView), list);
}

Scene* probeWith(std::initializer_list<const char*> pictures) {
    auto scene = Scene::create();
    for (const char* p : pictures) scene->addChild(Sprite::create(p));
    Scene* raw = scene.get();
    Director::get().replaceScene(scene);
    return raw;
}

}  // namespace

TEST(ScenePictures, PicturesOfASceneThatLeftAreDroppedButNotOfOnePushedUnder) {
    GameHarness h({.launch = false});
    TextureCache& cache = Director::get().textures();
    probeWith({"Next.png", "panel.png"});
    h.frame();
    EXPECT_TRUE(cache.contains("Next.png"));
    probeWith({"panel.png", "setting_Menu.png"});
    h.frame();
    EXPECT_FALSE(cache.contains("Next.png"));
    EXPECT_TRUE(cache.contains("panel.png"));
    EXPECT_TRUE(cache.contains("setting_Menu.png"));

    auto over = Scene::create();
    over->addChild(Sprite::create("Next.png"));
    Director::get().pushScene(std::move(over));
    h.frame();
    EXPECT_TRUE(cache.contains("setting_Menu.png"));  // the scene underneath still shows it
    Director::get().popScene();
    h.frame();
    EXPECT_FALSE(cache.contains("Next.png"));
    EXPECT_TRUE(cache.contains("setting_Menu.png"));
}

TEST(ScenePictures, RepeatedToursKeepTheCacheToTheSceneOnStage) {
    GameHarness h({.launch = false});
    TextureCache& cache = Director::get().textures();
    std::map<int, size_t> firstRound;
    for (int round = 0; round < 2; ++round) {
        for (int id : {11, 12, 15, 16, 20, 6, 7, 0}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", scene " << id);
            go(h, id);
            ASSERT_GT(cache.loadedCount(), 0u);
            // Nothing of the scenes before is left: the pictures this one asked for at its
            // build, and the odd one it asked for since.
            EXPECT_LE(cache.loadedCount(), ScenePictures::listFor(SceneId{id}).size() + 8);
            // The second visit preloads what the first one asked for, and nothing else stays.
            if (round == 0) firstRound[id] = cache.loadedCount();
            else EXPECT_LE(cache.loadedCount(), firstRound[id]);
        }
    }
    go(h, 20);
    for (const std::string& name : ScenePictures::listFor(SceneId::MakeupView))
        if (name.rfind("MV_", 0) == 0) EXPECT_FALSE(cache.contains(name)) << name;
    EXPECT_TRUE(cache.contains("LoadingScreen.png"));  // shown before every scene: kept
}

TEST(ScenePictures, LoadingScreenPreloadsWhatTheSceneAskedForLastTime) {
    GameHarness h({.launch = false});
    TextureCache& cache = Director::get().textures();
    go(h, 11);
    ASSERT_EQ(h.runningName(), "MakeupView");
    const std::vector<std::string> asked = ScenePictures::listFor(SceneId::MakeupView);
    ASSERT_GT(asked.size(), 100u);
    go(h, 20);
    EXPECT_FALSE(cache.contains(asked.front()));

    expectMakeupBuiltFromPreloaded(h, asked);
}

// A scene's first visit on a new installation preloads the list shipped in the pack, which
// names only pictures of the pack and is what the scene then asks for.
TEST(ScenePictures, AFirstVisitPreloadsTheListShippedWithTheGame) {
    GameHarness h({.launch = false});
    const std::vector<std::string> shipped = ScenePictures::listFor(SceneId::MakeupView);
    ASSERT_GT(shipped.size(), 100u) << "no FirstVisitPictures.json in " << GameHarness::packDir();
    for (int id : {0, 1, 5, 13, 16, 20})
        EXPECT_FALSE(ScenePictures::listFor(SceneId{id}).empty()) << "scene " << id;
    for (const std::string& name : shipped) EXPECT_NE(FileUtils::get().findQuietly(name), "") << name;

    expectMakeupBuiltFromPreloaded(h, shipped);  // and its record is then the same list
}

TEST(ScenePictures, ADamagedShippedListOnlyMeansNothingIsPreloaded) {
    for (const char* damage : {"", "{\"11\": [\"Makeup", "[\"11\"]", "{\"11\": {\"a\": 1}}"}) {
        SCOPED_TRACE(damage);
        GameHarness h({.launch = false});
        std::ofstream(h.overrideDir() + "/FirstVisitPictures.json", std::ios::trunc) << damage;
        EXPECT_TRUE(ScenePictures::listFor(SceneId::MakeupView).empty());
        go(h, 11);
        EXPECT_EQ(h.runningName(), "MakeupView");
        EXPECT_EQ(h.countEvents("log"), 0);
        EXPECT_EQ(h.countEvents("missing"), 0);
    }
}

TEST(ScenePictures, ListsSurviveARestartAndADamagedFileIsIgnored) {
    char tmpl[] = "/tmp/marigold-pictures-XXXXXX";
    const std::string data = mkdtemp(tmpl);
    std::vector<std::string> asked, shipped;
    {
        GameHarness h({.launch = false, .dataDir = data});
        shipped = ScenePictures::listFor(SceneId::LevelScreen);
        go(h, 20);
        asked = ScenePictures::listFor(SceneId::LevelScreen);
        ASSERT_FALSE(asked.empty());
        go(h, 0);  // the lists are written when the next loading screen starts
    }
    {
        GameHarness h({.launch = false, .dataDir = data});
        EXPECT_EQ(ScenePictures::listFor(SceneId::LevelScreen), asked);
    }
    for (const char* damage : {"{\"20\": [\"LevelScreen", "[1, 2, 3]", "{\"20\": 7, \"x\": [\"../../etc/passwd\"]}"}) {
        SCOPED_TRACE(damage);
        std::ofstream(data + "/ScenePictures.json", std::ios::trunc) << damage;
        GameHarness h({.launch = false, .dataDir = data});
        EXPECT_EQ(ScenePictures::listFor(SceneId::LevelScreen), shipped);  // as on a new installation
        go(h, 20);  // a name outside the pack is never looked up, nor reported
        EXPECT_EQ(h.runningName(), "LevelScreen");
        EXPECT_EQ(h.countEvents("log"), 0);
        EXPECT_EQ(h.countEvents("missing"), 0);
    }
    fs::remove_all(data);
}

TEST(ScenePictures, AFirstVisitAskingForTheShippedListWritesNoFile) {
    // The usual first visit: the scene asks for just what the pack's list says, and the frame
    // that builds it does no file work; a visit asking for anything else is recorded.
    char tmpl[] = "/tmp/marigold-pictures-XXXXXX";
    const std::string data = mkdtemp(tmpl);
    std::vector<std::string> shipped;
    {
        GameHarness h({.launch = false, .dataDir = data});
        shipped = ScenePictures::listFor(SceneId::LevelScreen);
        ASSERT_FALSE(shipped.empty());
        go(h, 20);
        EXPECT_EQ(ScenePictures::listFor(SceneId::LevelScreen), shipped);
        EXPECT_FALSE(fs::exists(data + "/ScenePictures.json"));
    }
    {
        std::ofstream(data + "/ScenePictures.json") << R"({"20": ["Next.png"]})";
        GameHarness h({.launch = false, .dataDir = data});
        go(h, 20);
        EXPECT_EQ(ScenePictures::listFor(SceneId::LevelScreen), shipped);
        std::ifstream in(data + "/ScenePictures.json");
        EXPECT_NE(std::string(std::istreambuf_iterator<char>(in), {}).find("\"" + shipped.back() + "\""), std::string::npos);
    }
    fs::remove_all(data);
}

TEST(ScenePictures, PreloadedPicturesLoadAsPlainLoadsDo) {
    GameHarness h({.launch = false});
    TextureCache& cache = Director::get().textures();
    std::ofstream(h.overrideDir() + "/Broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n not really";
    fs::copy_file(GameHarness::packDir() + "/Next.png", h.overrideDir() + "/Good.png");
    cache.preload({"Broken.png", "Good.png", "NotInThePack.png"});
    finishPreload();
    EXPECT_TRUE(cache.contains("Good.png"));
    EXPECT_FALSE(cache.contains("Broken.png"));  // left to get(), which reports it
    EXPECT_EQ(h.countEvents("missing"), 0);
    TexturePtr good = cache.get("Good.png"), next = cache.get("Next.png");
    ASSERT_TRUE(good && next);
    EXPECT_EQ(good->width(), next->width());
    EXPECT_EQ(good->height(), next->height());
    EXPECT_EQ(cache.get("Broken.png"), nullptr);
    EXPECT_EQ(h.countEvents("log"), 1);

    // A cancelled preload leaves nothing behind.
    cache.preload({"panel.png", "setting_Menu.png", "LoadingScreen.png"});
    cache.cancelPreload();
    finishPreload();
    EXPECT_FALSE(cache.contains("panel.png") || cache.contains("setting_Menu.png") || cache.contains("LoadingScreen.png"));
}

namespace {
// The null renderer's decoder, counting its calls per file; the first call can be held
// inside the decoder until released.
struct LaunchGate {
    std::mutex m;
    std::condition_variable cv;
    bool hold = false, inside = false;
    std::map<std::string, int> calls;
} g_launch;

DecodedPicturePtr gatedDecode(const std::string& path) {
    {
        std::unique_lock<std::mutex> lock(g_launch.m);
        ++g_launch.calls[fs::path(path).filename().string()];
        g_launch.inside = true;
        g_launch.cv.notify_all();
        g_launch.cv.wait(lock, [] { return !g_launch.hold; });
    }
    static const PictureDecoder decode = NullRenderer().pictureDecoder();
    return decode(path);
}

class GatedRenderer final : public NullRenderer {
public:
    PictureDecoder pictureDecoder() const override { return &gatedDecode; }
};
}  // namespace

TEST(ScenePictures, TheLaunchDecodesTheFirstScreensPicturesOnce) {
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "started before the renderer" : "started by the launch");
        GameHarness h({.launch = false});
        {
            std::lock_guard<std::mutex> lock(g_launch.m);
            g_launch.calls.clear();
            g_launch.hold = ahead;
            g_launch.inside = false;
        }
        if (ahead) {
            ScenePictures::preloadFor(ScenePictures::kLaunch, &gatedDecode);
            std::unique_lock<std::mutex> lock(g_launch.m);
            g_launch.cv.wait(lock, [] { return g_launch.inside; });  // the first is being decoded
        }
        Director::get().setRenderer(std::make_unique<GatedRenderer>());
        ScenePictures::preloadFor(ScenePictures::kLaunch);  // what the launch does with its renderer
        {
            std::lock_guard<std::mutex> lock(g_launch.m);
            g_launch.hold = false;
            g_launch.cv.notify_all();
        }
        finishPreload();
        for (const std::string& name : LoadingPanel::pictures()) {
            EXPECT_TRUE(Director::get().textures().contains(name)) << name;
            std::lock_guard<std::mutex> lock(g_launch.m);
            EXPECT_EQ(g_launch.calls[name], 1) << name;
        }
    }
}
