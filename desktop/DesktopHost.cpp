// The desktop runner's host activity; see DesktopHost.h.
#include "desktop/DesktopHost.h"

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/AppDelegate.h"
#include "bridge/BridgeClass.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Trace.h"

namespace mg {
namespace {
void note(const std::string& text) { std::fprintf(stderr, "[host] %s\n", text.c_str()); }
}  // namespace

DesktopHostHooks DesktopHostHooks::forApplication() {
    DesktopHostHooks h;
    h.enterBackground = [] {
        if (application()) application()->applicationDidEnterBackground();
    };
    h.enterForeground = [] {
        if (application()) application()->applicationWillEnterForeground();
    };
    h.rewardWatched = [] { callSetRewardedVideoCompleted(); };
    h.backKey = [] { callBackOnKeyBack(); };
    return h;
}

DesktopHost::DesktopHost(Settings settings, DesktopHostHooks hooks)
    : settings_(std::move(settings)), hooks_(std::move(hooks)) {}

bool DesktopHost::callStatic(const std::string& method, const std::string& signature, const std::string* arg) {
    if (halted_) return true;
    if (method == "ShowRewardedVideo") {
        queue_.push_back([this] { playRewardedVideo(); });
    } else if (method == "exitGameAdPopup" || method == "exitGamePopup") {
        queue_.push_back([this] { askToExit(); });
    } else if (method == "shareImage" || method == "saveToGallery") {
        reportShare(method, arg);
    } else if (method == "moreApps" || method == "rateUs") {
        if (!settings_.storeUrl.empty()) Platform::get().openURL(settings_.storeUrl);
        note(method + (settings_.storeUrl.empty() ? " (no store address configured)" : ""));
    } else {
        note(method);  // advertisements and preloads: nothing to show on a desktop
    }
    return true;
}

void DesktopHost::poll() {
    // Work may queue more work (a dialog's answer calling back into the game): that waits
    // for the next poll, as it would on a phone.
    std::vector<std::function<void()>> work;
    work.swap(queue_);
    for (auto& w : work) {
        if (halted_) return;
        w();
    }
}

void DesktopHost::playRewardedVideo() {
    // The game is in the background while the video plays; it takes no game time.
    if (hooks_.enterBackground) hooks_.enterBackground();
    std::optional<bool> watched;
    if (settings_.rewards == RewardMode::Watch) watched = true;
    if (settings_.rewards == RewardMode::Ask && hooks_.ask)
        watched = hooks_.ask("Rewarded video", "Pretend the video was watched to the end?", "Watched", "Closed early");
    if (hooks_.enterForeground) hooks_.enterForeground();
    const bool reward = watched.value_or(false);
    note(reward ? "rewarded video watched" : "rewarded video closed early");
    if (reward && hooks_.rewardWatched) hooks_.rewardWatched();
}

void DesktopHost::askToExit() {
    std::optional<bool> yes;
    if (hooks_.ask) yes = hooks_.ask("Exit", "Do you want to exit the game?", "Yes", "No");
    if (yes.value_or(true) && hooks_.backKey) hooks_.backKey();  // no window: the player says yes
}

void DesktopHost::reportShare(const std::string& method, const std::string* arg) {
    const std::string name = arg ? *arg : "";
    std::string text = method + ": " + name;
    if (FileUtils::isSafeName(name)) {
        const std::string path = FileUtils::get().writablePath() + name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) text = method + ": picture saved at " + path;
    }
    note(text);
    Trace::emit({{"ev", "log"}, {"text", text}});
}

}  // namespace mg
