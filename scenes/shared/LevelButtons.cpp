// Menu and Next of the spa, mehndi, haldi and Ganesh levels.
#include "scenes/shared/LevelButtons.h"

#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace level {

Sprite* createMenuButton(Node* layer) {
    return createCornerButton(layer, "setting_Menu.png", opoint(60, 964, 60, 708));
}
Sprite* createNextButton(Node* layer) {
    return createCornerButton(layer, "setting_next.png", opoint(708, 964, 964, 708));
}

bool cornerButtonsTake(Vec2 touchPoint, Sprite* menu, Sprite* next, std::function<void()> openNext) {
    if (!isIdle(menu)) return true;
    if (menu->boundingBox().containsPoint(touchPoint)) {
        leaveThroughLoading(menu, menu, 20, true);
        return true;
    }
    if (next->boundingBox().containsPoint(touchPoint)) {
        TapButton();
        busyForever(menu);
        next->runAction(pressBounceThen(std::move(openNext)));
        return true;
    }
    return false;
}

}  // namespace level
