#include "app/AppDelegate.h"

#include <cstdio>

#include "globals/Globals.h"
#include "bridge/BridgeClass.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/platform/Platform.h"
#include "screens/ScenePictures.h"
#include "toolkit/SceneExit.h"

namespace mg {

std::function<std::unique_ptr<Renderer>(const std::string&)> AppDelegate::renderViewFactory;

namespace {
std::unique_ptr<AppDelegate>& slot() {
    static auto* s = new std::unique_ptr<AppDelegate>;
    return *s;
}
}  // namespace

AppDelegate* application() { return slot().get(); }
AppDelegate& createApplication() {
    slot() = std::make_unique<AppDelegate>();
    return *slot();
}
void destroyApplication() { slot().reset(); }

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() {
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
}

GLContextAttrs AppDelegate::glContextAttrs() { return {}; }

DeviceProfile classifyDevice(float w, float h) {
    DeviceProfile p;
    const bool landscape = w > h;
    const float r = landscape ? h / w : w / h;
    p.canvas = landscape ? Size{1024, 768} : Size{768, 1024};
    if (r < 0.75f) {
        p.isPhone = true;
        p.phoneScale = r / 0.75f;
        p.phonePosChange = (1024 - 1024 * p.phoneScale) / 2;
    }
    return p;
}

std::vector<std::string> lockKeysInSeedOrder() {
    std::vector<std::string> keys;
    char buf[64];
    auto add = [&](const char* scene, int n) {
        std::snprintf(buf, sizeof buf, "%s_%d", scene, n);
        keys.emplace_back(buf);
    };
    for (int n = 1; n <= 62; ++n) {
        add("MakeupView", n);
        if (n <= 2) add("CardView", n), add("CarView", n);
        if (n <= 3) add("HandDecoration", n), add("LegDecoration", n);
        if (n <= 12) add("MenDressup", n);
        if (n <= 4) add("DressupView", n);
    }
    return keys;
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director& director = Director::get();
    // 1. The render view.
    if (!director.hasRenderer() && renderViewFactory) director.setRenderer(renderViewFactory(kWindowTitle));
    // The first screen's pictures decode while the launch steps run.
    ScenePictures::preloadFor(ScenePictures::kLaunch);
    // 2. Frame statistics off, 60 frames per second, 2D projection.
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    // 3. Device profile and design canvas.
    const Size window = director.windowSize();
    const DeviceProfile p = classifyDevice(window.width, window.height);
    isPhone = p.isPhone;
    phoneScale = p.phoneScale;
    phonePosChange = p.phonePosChange;
    director.setDesignResolution(p.canvas);
    // 4. Preload a rewarded video and a full-screen advertisement.
    BridgeClass::requestRewardedVideo();
    BridgeClass::requestFullScreenAd();
    // 5-7. Persisted keys; every rewarded unlock is locked again at each launch.
    KeyValueStore& store = userDefault();
    store.set<bool>("isFirstLoad", true);
    store.flush();
    for (const std::string& key : lockKeysInSeedOrder()) {
        store.set<bool>(key, true);
        store.flush();
    }
    store.set<float>("AdScaleRatio", 1.0f);
    store.flush();
    // 8. Background music, looping.
    audio().playBackgroundMusic("music.mp3", true);
    // 9. The first scene.
    openThroughLoading(SceneId::MainScreen, false);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::get().pause();
    audio().pauseBackgroundMusic();
    audio().pauseAllEffects();
    audio().setBackgroundMusicVolume(muteVolume);
    audio().setEffectsVolume(muteVolume);
    userDefault().sync();  // the process may be killed while in the background
}

void AppDelegate::applicationWillEnterForeground() {
    Director::get().resume();
    audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
    if (Music == 1) {
        audio().setBackgroundMusicVolume(1.0f);
        audio().setEffectsVolume(1.0f);
    }
}

void callBackOnKeyBack() {
    Director& director = Director::get();
    // Under the rewarded-video screen the level waits paused; leaving must take it too, or
    // it would stay on the scene stack, paused, for good.
    if (keyBackPopupAction != -1)
        while (director.stackDepth() > 1) director.popScene();
    switch (keyBackPopupAction) {
        case 0:
            openThroughLoading(SceneId::MainScreen, false);
            break;
        case -1:
            userDefault().sync();
            director.reset();
            Platform::get().exitProcess(0);
            break;
        default:
            // Inside a level: back to level selection, with an advertisement. (An id the
            // router does not know would leave the loading screen on display for good.)
            openThroughLoading(SceneId::LevelScreen, true);
            break;
    }
}

}  // namespace mg
