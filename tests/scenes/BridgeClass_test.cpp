// The host bridge: each operation reaches its host method by exact name and signature,
// the reward flag's handshake (reset even when the host lacks the method), and the shared
// picture at design-canvas size on a phone.
#include "bridge/BridgeClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/io/FileUtils.h"
#include "engine/render/PngInfo.h"
#include "harness/GameHarness.h"

using namespace mg;

// One harness serves every row, and each row checks the method name, the JNI signature and the
// argument, so a wrong letter case such as showFullScreenAd for ShowFullScreenAd fails the test.
TEST(BridgeClass, EachOperationCallsItsHostMethod) {
    struct Case {
        std::function<void()> op;
        const char* method;
        const char* signature;
        // Left empty for the "()V" rows, so the comparison below also proves that no argument was
        // passed.
        std::optional<std::string> arg;
    } cases[] = {
        {BridgeClass::showBannerAd, "showBannerAd", "()V", {}},
        {BridgeClass::hideBannerAd, "hideBannerAd", "()V", {}},
        {BridgeClass::showFullScreenAd, "ShowFullScreenAd", "()V", {}},
        {BridgeClass::requestFullScreenAd, "requestFullScreenAd", "()V", {}},
        {BridgeClass::requestRewardedVideo, "requestRewardedVideo", "()V", {}},
        {BridgeClass::showRewardedVideo, "ShowRewardedVideo", "()V", {}},
        {BridgeClass::moreApps, "moreApps", "()V", {}},
        {BridgeClass::rateUs, "rateUs", "()V", {}},
        {BridgeClass::exitGameAdPopup, "exitGameAdPopup", "()V", {}},
        {BridgeClass::exitGamePopup, "exitGamePopup", "()V", {}},
        {[] { BridgeClass::shareImage("hello"); }, "shareImage", "(Ljava/lang/String;)V", "hello"},
        {[] { BridgeClass::saveToGallery("a.png"); }, "saveToGallery", "(Ljava/lang/String;)V", "a.png"},
    };
    GameHarness h({.launch = false});
    for (const Case& c : cases) {
        h.host().calls.clear();
        c.op();
        // Exactly one call is required, and the assertion stops the test before calls[0] is read
        // from an empty list.
        ASSERT_EQ(h.host().calls.size(), 1u) << c.method;
        EXPECT_EQ(h.host().calls[0].method, c.method);
        EXPECT_EQ(h.host().calls[0].signature, c.signature);
        EXPECT_EQ(h.host().calls[0].arg, c.arg) << c.method;
    }
    // The last row's saveToGallery call is still recorded here and has to go, because these two
    // operations must reach the host with no call at all.
    h.host().calls.clear();
    BridgeClass::requestTrakingPermission();
    BridgeClass::scaleMyView();
    EXPECT_TRUE(h.host().calls.empty());
}

TEST(BridgeClass, RewardFlagIsResetByEveryRequestAndSetByTheCallback) {
    GameHarness h({.launch = false});
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());  // absent
    BridgeClass::showRewardedVideo();
    // Two requests before one reward: both reach the host, which gives the count of 2, and a
    // single callback is enough to set the flag.
    BridgeClass::showRewardedVideo();
    h.hostReward();
    EXPECT_TRUE(BridgeClass::checkRewardedVideoCompleted());
    EXPECT_EQ(h.host().count("ShowRewardedVideo"), 2);
    // No reward follows this third request, so the flag must read false again.
    BridgeClass::showRewardedVideo();
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
}

TEST(BridgeClass, MissingVideoMethodStillResetsTheFlag) {
    GameHarness h({.launch = false});
    h.host().missing = {"ShowRewardedVideo"};
    // Sets the flag first, so that the false below proves a reset and not just the starting value.
    h.hostReward();
    ASSERT_TRUE(BridgeClass::checkRewardedVideoCompleted());
    BridgeClass::showRewardedVideo();
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
    // A call to a missing method is still recorded by the test host, with found set to false.
    EXPECT_FALSE(h.host().calls.back().found);
}

TEST(BridgeClass, SharedPictureHasTheDesignCanvasSizeOnAPhone) {
    struct Case {
        float w, h;
        // Expected picture size in pixels. It follows the window's orientation but not its size or
        // shape: 1920x1080 gives 1024x768, and 1080x1920 gives 768x1024.
        int pw, ph;
    } cases[] = {{1920, 1080, 1024, 768}, {1080, 1920, 768, 1024}};
    for (const Case& c : cases) {
        GameHarness h({.windowWidth = c.w, .windowHeight = c.h});
        ASSERT_TRUE(h.layer<SceneFrame>() != nullptr);
        Scene* scene = h.running();
        // A scale other than 1 shows that taking the picture leaves the scene's own scale as it
        // was.
        scene->setScaleY(0.5f);
        EXPECT_TRUE(BridgeClass::shareImage());
        EXPECT_FLOAT_EQ(scene->scaleY(), 0.5f);
        auto bytes = FileUtils::readFile(FileUtils::get().writablePath() + BridgeClass::kSharedImageName);
        ASSERT_TRUE(bytes.has_value());
        auto info = readPngInfo(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->width, c.pw);
        EXPECT_EQ(info->height, c.ph);
        ASSERT_FALSE(h.host().calls.empty());
        EXPECT_EQ(h.host().calls.back().method, "shareImage");
        EXPECT_EQ(h.host().calls.back().arg, BridgeClass::kSharedImageName);  // the bare name
    }
}

TEST(BridgeClass, PictureThatCannotBeSavedIsNotShared) {
    GameHarness h({.launch = false});
    // Nothing was launched, so a plain scene is put up first and the blocked save is what makes
    // sharing fail.
    h.show(Scene::create());
    // A directory where the picture should go: the save fails.
    std::filesystem::create_directory(FileUtils::get().writablePath() + BridgeClass::kSharedImageName);
    EXPECT_FALSE(BridgeClass::shareImage());
    EXPECT_EQ(h.host().count("shareImage"), 0);
    // Exactly one log event is expected, and it must name the picture.
    ASSERT_EQ(h.countEvents("log"), 1);
    EXPECT_NE(h.events("log")[0]["text"].get<std::string>().find("imageNameToSave.png"), std::string::npos);
}
