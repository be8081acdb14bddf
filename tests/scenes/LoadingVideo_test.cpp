// The rewarded-video loading screen pushed over a scene: offline message box and return,
// the video asked for after one second and the return one second later, and its exit actions.
#include "screens/LoadingVideo.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "harness/GameHarness.h"

using namespace mg;

namespace {
// The scene the rewarded-video screen is pushed over.
class UnderScene : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return createSceneOf<UnderScene>(); }
    // runningName() is compared with this string when a test checks that the pushed screen has
    // gone.
    std::string className() const override { return "UnderScene"; }
};

// The frame after the push lets the new scene take over, so that the caller can fetch its layer
// straight away.
void pushVideo(GameHarness& h, int exitAction, bool advertisement) {
    Director::get().pushScene(LoadingVideo::createScene(exitAction, advertisement));
    h.frame();
}

// Sums every host call the video sequence can make, so 0 means that no part of it ran.
int videoCalls(const RecordingHost& h) {
    return h.count("ShowRewardedVideo") + h.count("showBannerAd") + h.count("requestRewardedVideo");
}
}  // namespace

TEST(LoadingVideo, OfflineSaysSoOnceAndReturnsWithoutAVideo) {
    GameHarness h({.launch = false});
    h.host().online = false;
    h.show(UnderScene::createScene());
    // The pointer is kept so that the return can be checked by identity: the same scene must come
    // back, not a new one of the same class.
    Scene* under = h.running();
    pushVideo(h, 1, true);
    auto* s = h.layer<LoadingVideo>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->statusLabel->string(), "Video Ad is");
    auto boxes = h.events("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["title"], "Whoops!");
    EXPECT_EQ(boxes[0]["text"],
              "SLOW or NO INTERNET\nPlease check your internet connection and try again...");
    h.wait(1.95);
    // At 1.95 s the pushed scene is still running; 0.1 s later the two-second mark has passed and
    // it has been popped.
    EXPECT_EQ(h.running(), s->parent());
    h.wait(0.1);
    EXPECT_EQ(h.running(), under);
    EXPECT_EQ(h.countEvents("messagebox"), 1);
    EXPECT_EQ(videoCalls(h.host()), 0);
}

TEST(LoadingVideo, OnlineAsksForTheVideoAfterOneSecondAndPopsAfterTwo) {
    GameHarness h({.launch = false});
    h.show(UnderScene::createScene());
    Scene* under = h.running();
    // Starts as true so that the later check can see the flag being cleared when the video is
    // asked for.
    h.store().set<bool>("isVideoCompleted", true);
    pushVideo(h, 1, true);
    EXPECT_EQ(h.countEvents("messagebox"), 0);
    h.wait(0.95);
    EXPECT_EQ(h.host().count("ShowRewardedVideo"), 0);
    h.wait(0.1);
    EXPECT_EQ(h.host().count("ShowRewardedVideo"), 1);
    // The fallback is true, so a missing key would fail here as well; only a stored false passes.
    EXPECT_FALSE(h.store().get<bool>("isVideoCompleted", true));
    // The banner and the request for the next video belong to the second step, at 2 s, and must
    // not come along with the video at 1 s.
    EXPECT_EQ(h.host().count("showBannerAd"), 0);
    h.wait(1.0);
    EXPECT_EQ(h.host().count("showBannerAd"), 1);
    EXPECT_EQ(h.host().count("requestRewardedVideo"), 1);
    EXPECT_EQ(h.running(), under);
}

TEST(LoadingVideo, WithoutTheFlagNeitherAsksNorShows) {
    GameHarness h({.launch = false});
    h.show(UnderScene::createScene());
    pushVideo(h, 1, false);
    EXPECT_EQ(h.layer<LoadingVideo>()->statusLabel->string(), "Resources are");
    h.wait(2.1);
    EXPECT_EQ(h.runningName(), "UnderScene");
    // Without the flag the screen does not even ask whether the device is online, so no message
    // box can depend on it.
    EXPECT_EQ(h.host().connectivityQueries, 0);
    EXPECT_EQ(videoCalls(h.host()), 0);
}

TEST(LoadingVideo, ExitActionsDecideWhatFollows) {
    // Action 0 leads to the title, 1 pops back to the scene below and 10 opens level selection. 7
    // matches none of these, so the loading screen simply stays.
    struct Case {
        int action;
        const char* then;
    } cases[] = {{0, "MainScreen"}, {1, "UnderScene"}, {10, "LevelScreen"}, {7, "LoadingVideo"}};
    for (const Case& c : cases) {
        GameHarness h({.launch = false});
        h.show(UnderScene::createScene());
        pushVideo(h, c.action, false);
        h.wait(2.1);
        EXPECT_EQ(h.runningName(), c.then) << c.action;
    }
}
