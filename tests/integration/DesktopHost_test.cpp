// The desktop host: what a rewarded video and the exit dialog do to the game, and that
// nothing happens before the frame ends (poll), as with a phone's activity.
#include <gtest/gtest.h>

#include "desktop/DesktopHost.h"

namespace mg {
namespace {

struct Recorded {
    std::vector<std::string> calls;
    std::optional<bool> answer;  // what the player answers; nullopt = no window to ask in
    bool withDialog = false;

    DesktopHostHooks hooks() {
        DesktopHostHooks h;
        h.enterBackground = [this] { calls.push_back("background"); };
        h.enterForeground = [this] { calls.push_back("foreground"); };
        h.rewardWatched = [this] { calls.push_back("reward"); };
        h.backKey = [this] { calls.push_back("back"); };
        if (withDialog)
            h.ask = [this](auto&, auto&, auto&, auto&) {
                calls.push_back("ask");
                return answer;
            };
        return h;
    }
};

struct VideoCase {
    RewardMode mode;
    bool withDialog;
    std::optional<bool> answer;
    std::vector<std::string> expected;
};

TEST(DesktopHost, RewardedVideoRunsAfterTheFrameAsTheModeSays) {
    const VideoCase cases[] = {
        {RewardMode::Watch, false, {}, {"background", "foreground", "reward"}},
        {RewardMode::Skip, false, {}, {"background", "foreground"}},
        {RewardMode::Ask, true, true, {"background", "ask", "foreground", "reward"}},
        {RewardMode::Ask, true, false, {"background", "ask", "foreground"}},
        {RewardMode::Ask, true, std::nullopt, {"background", "ask", "foreground"}},  // the dialog failed
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        Recorded r;
        r.withDialog = c.withDialog;
        r.answer = c.answer;
        DesktopHost host({c.mode, true, ""}, r.hooks());
        EXPECT_TRUE(host.callStatic("ShowRewardedVideo", "()V", nullptr));
        EXPECT_TRUE(r.calls.empty()) << "the host call must return before the video plays";
        host.poll();
        EXPECT_EQ(r.calls, c.expected);
        host.poll();
        EXPECT_EQ(r.calls, c.expected) << "one video, one reward";
    }
}

TEST(DesktopHost, ExitDialogCallsTheBackKeyOnlyOnYes) {
    const std::pair<std::optional<bool>, bool> cases[] = {{true, true}, {false, false}};
    for (auto [answer, exits] : cases) {
        Recorded r;
        r.withDialog = true;
        r.answer = answer;
        DesktopHost host({}, r.hooks());
        host.callStatic("exitGameAdPopup", "()V", nullptr);
        EXPECT_TRUE(r.calls.empty());
        host.poll();
        std::vector<std::string> expected{"ask"};
        if (exits) expected.push_back("back");
        EXPECT_EQ(r.calls, expected);
    }
    Recorded headless;  // no window: the answer is yes
    DesktopHost host({}, headless.hooks());
    host.callStatic("exitGameAdPopup", "()V", nullptr);
    host.poll();
    EXPECT_EQ(headless.calls, std::vector<std::string>{"back"});
}

TEST(DesktopHost, WorkQueuedBehindAnExitIsDropped) {
    // Escape on the title: the back-key callback (posted first) ends the game, and the exit
    // dialog the scene asked for in the same frame must not open afterwards.
    Recorded r;
    r.withDialog = true;
    r.answer = true;
    DesktopHost host({RewardMode::Watch, true, ""}, r.hooks());
    host.post([&] {
        r.calls.push_back("exit");
        host.halt();
    });
    host.callStatic("exitGameAdPopup", "()V", nullptr);
    host.callStatic("ShowRewardedVideo", "()V", nullptr);
    host.poll();
    EXPECT_EQ(r.calls, std::vector<std::string>{"exit"});
    EXPECT_FALSE(host.hasPendingWork());
}

TEST(DesktopHost, EveryMethodIsFoundAndConnectivityFollowsTheSetting) {
    Recorded r;
    DesktopHost host({RewardMode::Skip, false, ""}, r.hooks());
    const std::string name = "imageNameToSave.png";
    for (const char* m : {"showBannerAd", "ShowFullScreenAd", "requestFullScreenAd", "requestRewardedVideo",
                          "moreApps", "rateUs", "hideBannerAd"})
        EXPECT_TRUE(host.callStatic(m, "()V", nullptr)) << m;
    EXPECT_TRUE(host.callStatic("shareImage", "(Ljava/lang/String;)V", &name));
    EXPECT_EQ(host.isConnectedToInternet(), std::optional<bool>(false));
    host.setOnline(true);
    EXPECT_EQ(host.isConnectedToInternet(), std::optional<bool>(true));
    host.poll();
    EXPECT_TRUE(r.calls.empty()) << "advertisements do nothing to the game";
}

}  // namespace
}  // namespace mg
