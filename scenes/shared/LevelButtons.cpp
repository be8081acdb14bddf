// Menu and Next of the spa, mehndi, haldi and Ganesh levels, and the ways out.
#include "scenes/shared/LevelButtons.h"

#include "app/Globals.h"
#include "engine/core/Director.h"
#include "screens/LoadingScreen.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace level {

Vec2 canvasCentre() { return OPoint{{384, 512}, {512, 384}}; }

static Sprite* cornerButton(Node* layer, const char* file, OPoint pos) {
    return createSprite(layer, file, pos.get() + Vec2{0, phonePosChange}, 100);
}

Sprite* createMenuButton(Node* layer) {
    return cornerButton(layer, "setting_Menu.png", opoint(60, 964, 60, 708));
}
Sprite* createNextButton(Node* layer) {
    return cornerButton(layer, "setting_next.png", opoint(708, 964, 964, 708));
}

void openThroughLoading(int sceneId, bool advertisement) {
    Director::get().replaceScene(LoadingScreen::createScene(sceneId, advertisement));
}

static void leave(Sprite* button, Sprite* busy, std::function<void()> then) {
    TapButton();
    busyForever(busy);
    button->runAction(pressBounceThen(std::move(then)));
}

bool cornerButtonsTake(Vec2 touchPoint, Sprite* menu, Sprite* next, std::function<void()> openNext) {
    if (!isIdle(menu)) return true;
    if (menu->boundingBox().containsPoint(touchPoint)) {
        leave(menu, menu, [] { openThroughLoading(20, true); });
        return true;
    }
    if (next->boundingBox().containsPoint(touchPoint)) {
        leave(next, menu, std::move(openNext));
        return true;
    }
    return false;
}

}  // namespace level
