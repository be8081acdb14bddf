/*
 * Turns the game's requests into host calls that funnel through one helper, which passes a method
 * name, a JNI signature and at most one string to the installed host and traces the outcome.
 * Rewarded videos work through a stored flag rather than a return value: starting a video clears
 * it, the native callback sets it, and the game polls it. Sharing a picture first renders the
 * running scene to a file, and the host is asked only once that file is saved. The privacy page
 * bypasses the host and opens through the platform layer.
 */
#include "bridge/BridgeClass.h"

#include <nlohmann/json.hpp>

#include "bridge/Host.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Trace.h"

namespace {
constexpr const char* kVoid = "()V";
constexpr const char* kString = "(Ljava/lang/String;)V";
constexpr const char* kVideoKey = "isVideoCompleted";
// The privacy-policy address: a build setting of the bridge (MG_PRIVACY_URL), empty for none.
constexpr const char* kPrivacyPolicyAddress = MG_PRIVACY_URL;

// A null `arg` goes with "()V" and a non-null one with the string signature. The trace event is
// emitted after the call so that it can carry `found`, which is also false when the host method
// threw.
bool call(const char* method, const char* signature, const std::string* arg = nullptr) {
    const bool found = mg::currentHost().callStatic(method, signature, arg);
    if (mg::Trace::enabled()) {
        nlohmann::json args = nlohmann::json::array();
        if (arg) args.push_back(*arg);
        mg::Trace::emit({{"ev", "host"}, {"method", method}, {"signature", signature}, {"args", args}, {"found", found}});
    }
    return found;
}
}  // namespace

void BridgeClass::showBannerAd() { call("showBannerAd", kVoid); }
void BridgeClass::hideBannerAd() { call("hideBannerAd", kVoid); }
// The capital S is part of the name the host looks up, as in "ShowRewardedVideo"; changing its
// case would make the JNI lookup miss.
void BridgeClass::showFullScreenAd() { call("ShowFullScreenAd", kVoid); }
void BridgeClass::requestFullScreenAd() { call("requestFullScreenAd", kVoid); }
void BridgeClass::requestRewardedVideo() { call("requestRewardedVideo", kVoid); }

void BridgeClass::showRewardedVideo() {
    // The flag must be cleared before the host is called: afterwards, it could wipe out a
    // completion already reported, and without it an earlier video's true would count for this
    // one.
    mg::userDefault().set<bool>(kVideoKey, false);
    mg::userDefault().flush();
    call("ShowRewardedVideo", kVoid);
}

// A flag that was never stored reads as false, so no reward is due before the first video.
bool BridgeClass::checkRewardedVideoCompleted() { return mg::userDefault().get<bool>(kVideoKey, false); }

void BridgeClass::setRewardedVideoCompleted() {
    mg::userDefault().set<bool>(kVideoKey, true);
    mg::userDefault().flush();
}

void mg::callSetRewardedVideoCompleted() { BridgeClass::setRewardedVideoCompleted(); }

void BridgeClass::requestTrakingPermission() {}

bool BridgeClass::shareImage() {
    auto& director = mg::Director::get();
    mg::Scene* scene = director.runningScene();
    const mg::Size canvas = director.canvasSize();
    auto rt = mg::RenderTexture::create(int(canvas.width), int(canvas.height));
    rt->setPosition(canvas.width / 2, canvas.height / 2);
    bool saved = false;
    const std::string path = mg::FileUtils::get().writablePath() + kSharedImageName;
    if (scene) {
        // The capture is taken at vertical scale 1 and the old value is put back at once: a scene
        // at 0.5 is drawn at 1, then returns to 0.5.
        const float scaleY = scene->scaleY();
        scene->setScaleY(1);
        rt->capture(*scene);
        scene->setScaleY(scaleY);
        saved = rt->saveToFile(path);
    }
    // Sharing a stale or missing picture would report success for a failed save.
    if (!saved) {
        mg::logLine("shared picture could not be saved: " + path);
        return false;
    }
    // The host receives the bare file name, not `path`, so it has to find the writable directory
    // itself.
    const std::string name = kSharedImageName;
    call("shareImage", kString, &name);
    return true;
}

void BridgeClass::shareImage(const std::string& text) { call("shareImage", kString, &text); }
void BridgeClass::saveToGallery(const std::string& text) { call("saveToGallery", kString, &text); }
void BridgeClass::moreApps() { call("moreApps", kVoid); }
void BridgeClass::rateUs() { call("rateUs", kVoid); }
void BridgeClass::exitGameAdPopup() { call("exitGameAdPopup", kVoid); }
void BridgeClass::exitGamePopup() { call("exitGamePopup", kVoid); }

void BridgeClass::privacyPolicy() {
    const std::string address = kPrivacyPolicyAddress;
    if (!address.empty()) mg::Platform::get().openURL(address);
}

void BridgeClass::scaleMyView() {}

bool BridgeClass::isConnectedToInternet() {
    std::optional<bool> online = mg::currentHost().isConnectedToInternet();
    if (mg::Trace::enabled())
        mg::Trace::emit({{"ev", "query"}, {"method", "isConnectedToInternet"}, {"result", online.value_or(false)}});
    // An unanswered query counts as offline, and the trace shows the same false for both cases.
    return online.value_or(false);
}
