/*
 * Shows the loading panel for two timed steps and then leaves by the stored exit action.
 * createScene does the online check once and keeps the answer in showAd, which both later steps
 * read to decide whether to call the ad bridge.
 */
#include "screens/LoadingVideo.h"

#include "bridge/BridgeClass.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "toolkit/Routes.h"

using namespace mg;

bool LoadingVideo::layout() {
    LoadingPanel::layout();
    targetSceneId = 0;
    runAction(sequence(delayTime(1.0f), callFunc([this] { removeLoadingVideo(); })));
    return true;
}

std::shared_ptr<Scene> LoadingVideo::createScene(int exitAction, bool advertisement) {
    auto scene = createSceneOf<LoadingVideo>();
    LoadingVideo* layer = layerOf<LoadingVideo>(scene);
    if (!layer) return scene;
    if (advertisement) {
        layer->statusLabel->setString("Video Ad is");
        if (online()) {
            layer->showAd = true;
        } else {
            // Offline, showAd keeps the false set during layout, so no video is asked for, but the
            // timers still run and the screen leaves as usual.
            Platform::get().messageBox("Whoops!",
                                       "SLOW or NO INTERNET\nPlease check your internet connection and try again...");
        }
    } else {
        layer->statusLabel->setString("Resources are");
    }
    // Replaces the 0 from layout; exitStep reads it only after both one-second delays.
    layer->targetSceneId = exitAction;
    return scene;
}

void LoadingVideo::removeLoadingVideo() {
    statusLabel->runAction(scaleTo(1.0f, 0.0f));
    if (showAd) BridgeClass::showRewardedVideo();
    runAction(sequence(delayTime(1.0f), callFunc([this] { exitStep(); })));
}

void LoadingVideo::exitStep() {
    if (showAd) {
        BridgeClass::showBannerAd();
        BridgeClass::requestRewardedVideo();
    }
    switch (targetSceneId) {
        case 0:
            if (auto s = routedScene(SceneId::MainScreen)) Director::get().replaceScene(s);
            break;
        case 1:
            Director::get().popScene();
            break;
        case 10:
            if (auto s = routedScene(SceneId::LevelScreen)) Director::get().replaceScene(s);
            break;
        // Another value changes no scene, and no further step is scheduled.
        default:
            break;
    }
}
