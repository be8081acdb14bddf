// The game's only way to reach the host activity: static operations that each call one
// static host method by name and signature (advertisements, rewarded videos, sharing,
// store pages, the exit dialog), plus the reward flag shared with the host.
#pragma once
#include <string>

class BridgeClass {
public:
    BridgeClass() = delete;

    static void showBannerAd();
    static void hideBannerAd();
    static void showFullScreenAd();
    static void requestFullScreenAd();
    static void requestRewardedVideo();
    // Resets "isVideoCompleted" (flushed) and asks the host to play a rewarded video.
    static void showRewardedVideo();
    static bool checkRewardedVideoCompleted();
    static void setRewardedVideoCompleted();
    static void requestTrakingPermission();
    // Renders the running scene into "imageNameToSave.png" in the writable directory and
    // asks the host to share it. Returns whether the host was asked.
    static bool shareImage();
    static void shareImage(const std::string& text);
    static void saveToGallery(const std::string& text);
    static void moreApps();
    static void rateUs();
    static void exitGameAdPopup();
    static void exitGamePopup();
    static void privacyPolicy();
    static void scaleMyView();

    // Connectivity query of the host's connectivity class; false when missing.
    static bool isConnectedToInternet();

    static constexpr const char* kSharedImageName = "imageNameToSave.png";
};

namespace mg {
// The native callbacks' game side (the JNI glue and the desktop host call these).
void callSetRewardedVideoCompleted();
}
