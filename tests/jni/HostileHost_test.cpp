// The game on a host activity that gets everything wrong (missing methods, wrong
// signatures, methods throwing exceptions and errors) and on a host class that cannot even
// be initialised: every call is skipped with its Java exception cleared, and the game plays
// on from launch into a level.
#include <gtest/gtest.h>

#include <set>

#include "JvmEnvironment.h"
#include "bridge/BridgeClass.h"
#include "bridge/jni/JniHost.h"
#include "harness/GameHarness.h"

namespace {

constexpr const char* kHostile = "mgtest/HostileHost";
constexpr const char* kBrokenInit = "mgtest/BrokenInitHost";

TEST(HostileHost, ClassWhoseInitialiserThrowsIsNeverCalledAndLeavesNoException) {
    JNIEnv* env = mgtest::jvmEnv();
    ASSERT_NE(env, nullptr);
    // Twice: the first use fails in the initialiser, the second finds the class unusable.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        mg::JniHost host{env, kBrokenInit, kBrokenInit};
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_FALSE(host.callStatic("moreApps", "()V", nullptr));
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_EQ(host.isConnectedToInternet(), std::nullopt);
        EXPECT_FALSE(env->ExceptionCheck());
    }
}

TEST(HostileHost, GamePlaysFromLaunchIntoALevelWithEveryHostCallSkipped) {
    JNIEnv* env = mgtest::jvmEnv();
    ASSERT_NE(env, nullptr);
    mg::HarnessOptions options;
    options.launch = false;
    mg::GameHarness h(options);
    // In place of the harness's recording host (not used through h.host() from here on).
    mg::setHost(std::make_unique<mg::JniHost>(env, kHostile, kHostile));
    h.launch();
    h.wait(4.2);
    ASSERT_EQ(h.runningName(), "MainScreen");
    EXPECT_FALSE(env->ExceptionCheck());

    // Every operation of the bridge, each missing, mismatched or throwing on this host.
    BridgeClass::showBannerAd();
    BridgeClass::hideBannerAd();
    BridgeClass::showFullScreenAd();
    BridgeClass::requestFullScreenAd();
    BridgeClass::requestRewardedVideo();
    BridgeClass::showRewardedVideo();
    EXPECT_TRUE(BridgeClass::shareImage());  // the picture is saved; the host's failure is its own
    BridgeClass::shareImage("text");
    BridgeClass::saveToGallery("album");
    BridgeClass::moreApps();
    BridgeClass::rateUs();
    BridgeClass::exitGameAdPopup();
    BridgeClass::exitGamePopup();
    EXPECT_FALSE(BridgeClass::isConnectedToInternet());
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
    EXPECT_FALSE(env->ExceptionCheck());

    // Play on: level selection, then the first level.
    h.tap(536, 446);
    h.wait(4.5);
    EXPECT_EQ(h.runningName(), "LevelScreen");
    h.tap(384, 512);
    h.wait(3);
    EXPECT_EQ(h.runningName(), "CallView");
    EXPECT_FALSE(env->ExceptionCheck());

    std::set<std::string> methods;
    for (const auto& e : h.events("host")) {
        EXPECT_FALSE(e["found"].get<bool>()) << e["method"];
        methods.insert(e["method"].get<std::string>());
    }
    EXPECT_EQ(methods, (std::set<std::string>{"showBannerAd", "hideBannerAd", "ShowFullScreenAd", "requestFullScreenAd",
                                              "requestRewardedVideo", "ShowRewardedVideo", "shareImage", "saveToGallery",
                                              "moreApps", "rateUs", "exitGameAdPopup", "exitGamePopup"}));
}

}  // namespace
