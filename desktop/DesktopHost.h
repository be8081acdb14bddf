// The host activity as the desktop runner plays it: advertisements are log lines, a rewarded
// video is watched, skipped or left to the player, the exit dialog asks before calling the
// back-key callback, sharing reports the saved picture's path. Work a phone's activity would
// post to its own thread is queued here and carried out by poll(), after the current frame.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bridge/Host.h"

namespace mg {

enum class RewardMode { Watch, Skip, Ask };

// What the host does to the game and how it asks the player; forApplication() acts on the
// running application. `ask` answers nullopt when there is no window to ask in.
struct DesktopHostHooks {
    std::function<void()> enterBackground, enterForeground, rewardWatched, backKey;
    std::function<std::optional<bool>(const std::string& title, const std::string& text, const std::string& yes,
                                      const std::string& no)>
        ask;
    static DesktopHostHooks forApplication();
};

class DesktopHost : public Host {
public:
    struct Settings {
        RewardMode rewards = RewardMode::Skip;
        bool online = true;
        std::string storeUrl;  // opened by "moreApps" and "rateUs"; empty opens nothing
    };
    DesktopHost(Settings settings, DesktopHostHooks hooks);

    // Every method is found.
    bool callStatic(const std::string& method, const std::string& signature, const std::string* arg) override;
    std::optional<bool> isConnectedToInternet() override { return settings_.online; }
    // Carries out the queued work, in the order it was queued.
    void poll() override;

    // Runs `work` at the next poll (the runner's back key uses it to follow the key event).
    void post(std::function<void()> work) { queue_.push_back(std::move(work)); }
    void setOnline(bool online) { settings_.online = online; }
    bool hasPendingWork() const { return !queue_.empty(); }
    // The game is ending: queued work (an exit dialog behind the back key) is dropped.
    void halt() {
        halted_ = true;
        queue_.clear();
    }

private:
    void playRewardedVideo();
    void askToExit();
    void reportShare(const std::string& method, const std::string* arg);

    Settings settings_;
    DesktopHostHooks hooks_;
    std::vector<std::function<void()>> queue_;
    bool halted_ = false;
};

}  // namespace mg
