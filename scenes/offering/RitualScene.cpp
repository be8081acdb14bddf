// Buttons, busy lock and exits of the ritual scenes.
#include "scenes/offering/RitualScene.h"

#include "app/Globals.h"
#include "engine/core/Director.h"
#include "screens/LoadingScreen.h"

using namespace mg;

Vec2 RitualScene::canvasCentre() { return opoint(384, 512, 512, 384); }

Sprite* RitualScene::createBackground(const std::string& file) {
    return createSpriteBG(this, file, canvasCentre(), 0);
}

void RitualScene::createButtons() {
    const float top = OFloat{964, 708}.get() + phonePosChange;
    menuButton = createSprite(this, "setting_Menu.png", {60, top}, 100);
    nextButton = createSprite(this, "setting_next.png", {OFloat{708, 964}.get(), top}, 100);
    nextButton->setScale(0);
}

void RitualScene::openThroughLoading(int sceneId) {
    Director::get().replaceScene(LoadingScreen::createScene(sceneId, true));
}

void RitualScene::leave(Sprite* button, std::function<void()> then) {
    TapButton();
    busyForever(menuButton);
    button->runAction(pressBounceThen(std::move(then)));
}

bool RitualScene::handleButtons() {
    if (!isIdle(menuButton)) return true;
    if (menuButton->boundingBox().containsPoint(touchPoint)) {
        leave(menuButton, [] { openThroughLoading(20); });
        return true;
    }
    if (nextButton->boundingBox().containsPoint(touchPoint)) {
        leave(nextButton, [this] { openNext(); });
        return true;
    }
    return false;
}

void RitualScene::finishScene() {
    setParticle(this, {}, true);
    nextButton->runAction(nextPulse());
}
