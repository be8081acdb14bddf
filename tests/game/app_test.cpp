// Start-up: device profile and canvas, the launch steps in order (host preloads, the 88
// lock keys each flushed, music, first scene), restart re-locking, background/foreground
// volumes, and the back key's three meanings.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppDelegate.h"
#include "globals/Globals.h"
#include "screens/LoadingVideo.h"
#include "engine/core/UserDefault.h"
#include "engine/platform/Platform.h"
#include "screens/LoadingScreen.h"
#include "harness/GameHarness.h"

using namespace mg;

// The expected numbers come from one rule that the rows bear out: the short side over the long
// side is compared with 0.75, and only a smaller ratio makes a phone.
TEST(DeviceProfile, ClassifiesWindowShapes) {
    struct Case {
        float w, h;
        Size canvas;
        bool phone;
        // For a phone, scale is the short/long ratio divided by 0.75, and posChange is 1024 * (1 -
        // scale) / 2. For 1920x1080 that is 0.5625 / 0.75 = 0.75 and 1024 * 0.25 / 2 = 128.
        // Portrait keeps the 1024, although its canvas is 768 wide. Tablets get 1 and 0.
        float scale, posChange;
    } cases[] = {
        {800, 800, {768, 1024}, false, 1.0f, 0.0f},        // square counts as portrait
        {1024, 768, {1024, 768}, false, 1.0f, 0.0f},       // exactly 0.75: a tablet
        {1024, 767, {1024, 768}, true, 0.998698f, 0.66666f},  // just under 0.75: a phone, barely scaled
        {1920, 1080, {1024, 768}, true, 0.75f, 128.0f},     // 16:9 landscape
        {1080, 1920, {768, 1024}, true, 0.75f, 128.0f},     // 16:9 portrait uses the same formula
        {600, 800, {768, 1024}, false, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        DeviceProfile p = classifyDevice(c.w, c.h);
        EXPECT_EQ(p.canvas, c.canvas) << c.w << "x" << c.h;
        EXPECT_EQ(p.isPhone, c.phone) << c.w << "x" << c.h;
        EXPECT_NEAR(p.phoneScale, c.scale, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(p.phonePosChange, c.posChange, 1e-3) << c.w << "x" << c.h;
    }
    EXPECT_LT(classifyDevice(1024, 767).phoneScale, 1.0f);
}

namespace {
// The lock keys as the launch seeds them: for n = 1..62 the makeup key, and while n is small
// enough the card and car (n <= 2), the two mehndi (n <= 3), the groom (n <= 12) and the
// bridal dress-up (n <= 4) keys.
const std::vector<std::string> kSeedOrder{
    "MakeupView_1", "CardView_1", "CarView_1", "HandDecoration_1", "LegDecoration_1", "MenDressup_1",
    "DressupView_1", "MakeupView_2", "CardView_2", "CarView_2", "HandDecoration_2", "LegDecoration_2",
    "MenDressup_2", "DressupView_2", "MakeupView_3", "HandDecoration_3", "LegDecoration_3", "MenDressup_3",
    "DressupView_3", "MakeupView_4", "MenDressup_4", "DressupView_4", "MakeupView_5", "MenDressup_5",
    "MakeupView_6", "MenDressup_6", "MakeupView_7", "MenDressup_7", "MakeupView_8", "MenDressup_8",
    "MakeupView_9", "MenDressup_9", "MakeupView_10", "MenDressup_10", "MakeupView_11", "MenDressup_11",
    "MakeupView_12", "MenDressup_12", "MakeupView_13", "MakeupView_14", "MakeupView_15", "MakeupView_16",
    "MakeupView_17", "MakeupView_18", "MakeupView_19", "MakeupView_20", "MakeupView_21", "MakeupView_22",
    "MakeupView_23", "MakeupView_24", "MakeupView_25", "MakeupView_26", "MakeupView_27", "MakeupView_28",
    "MakeupView_29", "MakeupView_30", "MakeupView_31", "MakeupView_32", "MakeupView_33", "MakeupView_34",
    "MakeupView_35", "MakeupView_36", "MakeupView_37", "MakeupView_38", "MakeupView_39", "MakeupView_40",
    "MakeupView_41", "MakeupView_42", "MakeupView_43", "MakeupView_44", "MakeupView_45", "MakeupView_46",
    "MakeupView_47", "MakeupView_48", "MakeupView_49", "MakeupView_50", "MakeupView_51", "MakeupView_52",
    "MakeupView_53", "MakeupView_54", "MakeupView_55", "MakeupView_56", "MakeupView_57", "MakeupView_58",
    "MakeupView_59", "MakeupView_60", "MakeupView_61", "MakeupView_62",
};
}  // namespace

// The harness launches the app in its constructor, so everything checked here has already happened
// by the second line.
TEST(Launch, RunsItsStepsInOrder) {
    GameHarness h({.windowWidth = 1920, .windowHeight = 1080});
    EXPECT_TRUE(isPhone);
    EXPECT_FLOAT_EQ(phoneScale, 0.75f);
    EXPECT_EQ(Director::get().canvasSize(), (Size{1024, 768}));
    // This one is fatal because the next two lines index into the calls.
    ASSERT_GE(h.host().calls.size(), 2u);
    EXPECT_EQ(h.host().calls[0].method, "requestRewardedVideo");
    EXPECT_EQ(h.host().calls[1].method, "requestFullScreenAd");

    // Every store write is followed by a flush: isFirstLoad, the 88 lock keys, AdScaleRatio.
    std::vector<std::string> writes;
    // Walks by index so that each store event can be held against the event right after it. A
    // flush somewhere later would not do: the StoreKill test counts every key before the last one
    // seen as already on disk.
    for (size_t i = 0; i < h.trace.size(); ++i) {
        if (h.trace[i]["ev"] != "store") continue;
        writes.push_back(h.trace[i]["key"]);
        ASSERT_LT(i + 1, h.trace.size());
        EXPECT_EQ(h.trace[i + 1]["ev"], "flush") << writes.back();
    }
    std::vector<std::string> expected{"isFirstLoad"};
    expected.insert(expected.end(), kSeedOrder.begin(), kSeedOrder.end());
    expected.push_back("AdScaleRatio");
    // Comparing whole lists catches a missing, repeated or misplaced write as well as a wrong key:
    // 1 + 88 + 1 = 90 entries.
    EXPECT_EQ(writes, expected);
    // The launch and lockKeysInSeedOrder() are each held against the list written out above, not
    // just against each other, so a shared mistake in the order still fails.
    EXPECT_EQ(lockKeysInSeedOrder(), kSeedOrder);
    EXPECT_EQ(lockKeysInSeedOrder().size(), 88u);
    EXPECT_EQ(lockKeysInSeedOrder()[1], "CardView_1");
    EXPECT_EQ(lockKeysInSeedOrder().back(), "MakeupView_62");

    EXPECT_EQ(h.sound().music().file, "music.mp3");
    EXPECT_TRUE(h.sound().music().loop);
    EXPECT_EQ(h.sceneChanges(), (std::vector<std::string>{"LoadingScreen"}));
}

// Two harnesses run one after the other on the same directory. The first must be destroyed before
// the second opens the settings file, hence the inner scopes.
TEST(Launch, RelocksEveryItemAtEachStart) {
    char tmpl[] = "/tmp/marigold-relock-XXXXXX";
    const std::string data = mkdtemp(tmpl);
    {
        GameHarness h({.dataDir = data});
        // The launch has just locked these keys, so writing false stands for an item the player
        // has unlocked.
        h.store().set<bool>("MakeupView_7", false);
        h.store().set<bool>("CarView_2", false);
        h.store().flush();
    }
    {
        // Launching is held back so that the file's content can be read before the seeding
        // overwrites it.
        GameHarness h({.launch = false, .dataDir = data});
        // The default is true, so a key lost from the file would read as locked and fail here.
        EXPECT_FALSE(h.store().get<bool>("MakeupView_7", true));  // the unlock was kept on disk
        h.launch();
        EXPECT_TRUE(h.store().get<bool>("MakeupView_7"));
        EXPECT_TRUE(h.store().get<bool>("CarView_2"));
    }
    std::filesystem::remove_all(data);
}

TEST(Launch, BackgroundSilencesAndForegroundRestoresOnlyWithSoundOn) {
    GameHarness h;
    // Sound on comes first, so the second pass starts from volumes restored to 1 and its muting is
    // a real change.
    for (int music : {1, 0}) {
        Music = music;
        h.background();
        EXPECT_TRUE(Director::get().isPaused());
        EXPECT_EQ(h.sound().effectsVolume(), muteVolume);
        EXPECT_EQ(h.sound().backgroundMusicVolume(), muteVolume);
        EXPECT_TRUE(h.sound().music().paused);
        h.foreground();
        EXPECT_FALSE(Director::get().isPaused());
        // The music player resumes whatever Music says; with sound off it is the volume alone that
        // keeps the game silent.
        EXPECT_FALSE(h.sound().music().paused);
        const float expected = music == 1 ? 1.0f : muteVolume;
        EXPECT_EQ(h.sound().effectsVolume(), expected) << "Music=" << music;
        EXPECT_EQ(h.sound().backgroundMusicVolume(), expected) << "Music=" << music;
    }
}

namespace {
// Stands in for the platform so that a quit stores its exit code instead of ending the test
// process. The int is borrowed and must outlive this object.
struct ExitRecorder : Platform {
    int* code;
    explicit ExitRecorder(int* c) : code(c) {}
    void exitProcess(int c) override { *code = c; }
};
}  // namespace

TEST(BackKey, FollowsKeyBackPopupAction) {
    GameHarness h;
    h.wait(2.1);
    keyBackPopupAction = 0;
    h.hostBack();
    auto loading = h.layer<LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(sceneNumber(loading->targetSceneId), 0);
    EXPECT_FALSE(loading->showAd);

    keyBackPopupAction = 10;  // inside a level: back to level selection with an advertisement
    h.hostBack();
    // Fetched again because the second back press puts up a new loading screen; the earlier
    // pointer belongs to the one it replaced.
    loading = h.layer<LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(sceneNumber(loading->targetSceneId), 20);
    EXPECT_TRUE(loading->showAd);

    // Starts at a value other than 0, so that an exit with code 0 can be told from no exit at all.
    int code = -7;
    // From here to the reset below only EXPECT is used. A failing ASSERT would return early and
    // leave the recorder installed with a pointer to a dead local.
    Platform::set(std::make_unique<ExitRecorder>(&code));
    keyBackPopupAction = -1;
    callBackOnKeyBack();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Director::get().runningScene(), nullptr);
    Platform::set(nullptr);
}

// Back is pressed with two scenes on the stack, the level and the video screen above it. Both must
// go; replacing only the top one would leave the level alive underneath.
TEST(BackKey, UnderTheRewardedVideoScreenLeavesTheLevelToo) {
    GameHarness h;
    auto level = Scene::create();
    std::weak_ptr<Scene> watch = level;
    // Moved, not copied: a strong reference kept here would stop the weak pointer from ever
    // expiring.
    h.show(std::move(level));
    Director::get().pushScene(LoadingVideo::createScene(1, true));
    h.frame();
    ASSERT_EQ(h.runningName(), "LoadingVideo");
    keyBackPopupAction = 10;
    h.hostBack();
    auto loading = h.layer<LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(sceneNumber(loading->targetSceneId), 20);
    EXPECT_EQ(Director::get().stackDepth(), 1u);
    EXPECT_TRUE(watch.expired());
    h.wait(2.5);  // the video screen's own pop is gone with it
    // The wait also lets the loading screen finish and bring up target 20, the level selection. A
    // leftover pop would disturb the scene name or the depth checked here.
    EXPECT_EQ(h.runningName(), "LevelScreen");
    EXPECT_EQ(Director::get().stackDepth(), 1u);
}
