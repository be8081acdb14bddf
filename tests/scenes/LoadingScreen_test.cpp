// The loading screen and its router: the two-second timeline with and without an
// advertisement, offline changes, the once-per-installation tracking request, and ids the
// router does not know.
#include "screens/LoadingScreen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "harness/GameHarness.h"

using namespace mg;

namespace {
int adCalls(const RecordingHost& host) {
    return host.count("ShowFullScreenAd") + host.count("showBannerAd") + host.count("requestFullScreenAd");
}
int storeWrites(const GameHarness& h, const std::string& key) {
    int n = 0;
    for (auto& e : h.events("store")) n += e.value("key", "") == key;
    return n;
}
}  // namespace

TEST(LoadingScreen, WithAnAdvertisementOnlineShowsTheAdsOnTheirSeconds) {
    GameHarness h({.launch = false});
    h.show(LoadingScreen::createScene(SceneId::LevelScreen, true));
    auto* s = h.layer<LoadingScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->statusLabel->string(), "Ad is");
    EXPECT_TRUE(s->showAd);
    EXPECT_EQ(sceneNumber(s->targetSceneId), 20);
    h.wait(0.95);
    EXPECT_EQ(adCalls(h.host()), 0);
    h.wait(0.1);  // 1 s: the full-screen advertisement, the label starts shrinking
    EXPECT_EQ(h.host().count("ShowFullScreenAd"), 1);
    EXPECT_EQ(h.host().count("showBannerAd"), 0);
    EXPECT_LT(s->statusLabel->scaleX(), 1.0f);
    h.wait(1.0);  // 2 s: banner, the next advertisement asked for, then the next scene
    EXPECT_EQ(h.host().count("showBannerAd"), 1);
    EXPECT_EQ(h.host().count("requestFullScreenAd"), 1);
    h.frame();
    EXPECT_EQ(h.runningName(), "LevelScreen");
}

TEST(LoadingScreen, WithAnAdvertisementOfflineChangesWithoutAds) {
    // Offline, and a connectivity class without the method: both change without an ad.
    for (std::optional<bool> online : {std::optional<bool>(false), std::optional<bool>()}) {
        GameHarness h({.launch = false});
        h.host().online = online;
        h.show(LoadingScreen::createScene(SceneId::MainScreen, true));
        auto* s = h.layer<LoadingScreen>();
        EXPECT_EQ(s->statusLabel->string(), "Resources are");
        EXPECT_FALSE(s->showAd);
        EXPECT_EQ(h.host().connectivityQueries, 1);
        h.wait(2.1);
        EXPECT_EQ(adCalls(h.host()), 0);
        EXPECT_EQ(h.runningName(), "MainScreen");
    }
}

TEST(LoadingScreen, WithoutAnAdvertisementNeverAsksForConnectivity) {
    GameHarness h({.launch = false});
    h.show(LoadingScreen::createScene(SceneId::LevelScreen, false));
    EXPECT_EQ(h.layer<LoadingScreen>()->statusLabel->string(), "Resources are");
    h.wait(1.9);
    EXPECT_EQ(h.runningName(), "LoadingScreen");
    h.wait(0.2);
    EXPECT_EQ(h.runningName(), "LevelScreen");
    EXPECT_EQ(h.host().connectivityQueries, 0);
    EXPECT_EQ(adCalls(h.host()), 0);
}

TEST(LoadingScreen, AsksForTrackingOncePerInstallation) {
    char tmpl[] = "/tmp/marigold-tracking-XXXXXX";
    const std::string data = mkdtemp(tmpl);
    {
        GameHarness h({.dataDir = data});
        h.wait(0.9);
        EXPECT_EQ(storeWrites(h, "isTrakingPermissionShown"), 0);
        h.wait(0.2);  // end of the first loading screen's first second
        EXPECT_EQ(storeWrites(h, "isTrakingPermissionShown"), 1);
        EXPECT_TRUE(h.store().get<bool>("isTrakingPermissionShown", false));
        h.show(LoadingScreen::createScene(SceneId::MainScreen, false));
        h.wait(2.1);
        EXPECT_EQ(storeWrites(h, "isTrakingPermissionShown"), 1);
    }
    {
        GameHarness h({.dataDir = data});  // the next launch of the same installation
        h.wait(2.1);
        EXPECT_EQ(h.runningName(), "MainScreen");
        EXPECT_EQ(storeWrites(h, "isTrakingPermissionShown"), 0);
    }
    std::filesystem::remove_all(data);
}

TEST(LoadingScreen, UnknownIdsLeaveItOnDisplay) {
    for (int id : {17, 18, 19, 100000}) {
        GameHarness h({.launch = false});
        h.show(LoadingScreen::createScene(SceneId{id}, true));
        h.wait(4);
        EXPECT_EQ(h.runningName(), "LoadingScreen") << id;
        EXPECT_EQ(h.sceneChanges().size(), 1u) << id;
        // The full sequence still ran, advertisement request included.
        EXPECT_EQ(h.host().count("requestFullScreenAd"), 1) << id;
    }
}
