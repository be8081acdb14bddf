#include "screens/LoadingScreen.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "bridge/BridgeClass.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "screens/ScenePictures.h"
#include "toolkit/Routes.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
// Freed memory goes back to the system while a loading screen shows, not from whichever
// free() happens to find a large free top of the heap: that was a scene's first frame (the
// loading screen's own pictures freed as the scene comes in), which then paid for returning
// the last scene's pictures page by page.
void holdFreedMemoryUntilLoading() {
#if defined(__GLIBC__)
    static const bool once = mallopt(M_TRIM_THRESHOLD, 1 << 30) != 0;
    (void)once;
#endif
}

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}  // namespace

namespace {
constexpr const char* kBackground = "LoadingScreen.png";
constexpr const char* kText = "LoadingText.png";
constexpr const char* kDot = "LoadingTextDot.png";
}  // namespace

std::vector<std::string> LoadingPanel::pictures() { return {kBackground, kText, kDot}; }

bool LoadingPanel::layout() {
    holdFreedMemoryUntilLoading();
    // On screen before every scene: its pictures stay made (and freeing the large picture
    // would cost the first frame of the scene that follows).
    TextureCache& textures = Director::get().textures();
    for (const std::string& picture : pictures()) textures.keep(picture);
    // At launch the background is being decoded off the game thread: the small pictures
    // are made first, here, while it is.
    textures.get(kText);
    textures.get(kDot);
    createSpriteBG(this, kBackground, OPoint{{384, 512}, {512, 384}}, 0);
    auto label = Label::createWithSystemFont("", "arial", 50, {}, TextHAlign::Center, TextVAlign::Center);
    label->enableShadow({0, 0, 0, 255}, {2, -2});
    statusLabel = label.get();
    addChild(label, 0);
    statusLabel->setPosition(OPoint{{384, 401}, {512, 316}});
    createSprite(this, kText, OPoint{{359, 341}, {487, 256}}, 0);
    // All three blink with a 0.8 s period: they appear one after another and vanish together.
    const float xs[3][2] = {{469, 597}, {484, 612}, {499, 627}};
    const float hidden[3] = {0.2f, 0.4f, 0.6f};
    for (int i = 0; i < 3; ++i) {
        Sprite* dot = createSprite(this, kDot, OPoint{{xs[i][0], 332}, {xs[i][1], 247}}, 0);
        dot->runAction(blink(hidden[i], 0.8f - hidden[i]));
    }
    showAd = false;
    return true;
}

bool LoadingPanel::online() { return BridgeClass::isConnectedToInternet(); }

bool LoadingScreen::layout() {
    LoadingPanel::layout();
    targetSceneId = SceneId::MainScreen;
    runAction(sequence(delayTime(1.0f), callFunc([this] { removeLoadingScreen(); })));
    return true;
}

std::shared_ptr<Scene> LoadingScreen::createScene(SceneId sceneId, bool advertisement) {
    auto scene = createSceneOf<LoadingScreen>();
    LoadingScreen* layer = layerOf<LoadingScreen>(scene);
    if (!layer) return scene;
    if (advertisement && online()) {
        layer->statusLabel->setString("Ad is");
        layer->showAd = true;
    } else {
        layer->statusLabel->setString("Resources are");
    }
    layer->targetSceneId = sceneId;
    return scene;
}

void LoadingScreen::removeLoadingScreen() {
    giveBackFreedMemory();  // half-way through the loading screen, the last scene long gone
    if (!userDefault().get<bool>("isTrakingPermissionShown", false)) {
        userDefault().set<bool>("isTrakingPermissionShown", true);
        userDefault().flush();
        BridgeClass::requestTrakingPermission();
    }
    statusLabel->runAction(scaleTo(1.0f, 0.0f));
    if (showAd) BridgeClass::showFullScreenAd();
    runAction(sequence(delayTime(1.0f), callFunc([this] { router(); })));
}

void LoadingScreen::onEnter() {
    LoadingPanel::onEnter();
    ScenePictures::preloadFor(targetSceneId);
    schedule([](float) { ScenePictures::uploadForOneFrame(); }, "preload");
}

void LoadingScreen::onExit() {
    ScenePictures::cancel();
    LoadingPanel::onExit();
}

void LoadingScreen::router() {
    if (showAd) {
        BridgeClass::showBannerAd();
        BridgeClass::requestFullScreenAd();
    }
    // What the scene asks for while it is built is what the next visit preloads.
    auto next = ScenePictures::record(targetSceneId, [this] { return routedScene(targetSceneId); });
    if (next) Director::get().replaceScene(next);
}
