// Menu and Next of every level.
#include "scenes/shared/LevelButtons.h"

#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace level {

Sprite* createMenuButton(Node* layer, const std::string& file) {
    return createCornerButton(layer, file, opoint(60, 964, 60, 708));
}
Sprite* createNextButton(Node* layer, const std::string& file) {
    return createCornerButton(layer, file, opoint(708, 964, 964, 708));
}

bool cornerButtonsTake(Vec2 touchPoint, Sprite* menu, Sprite* next, std::function<void()> onNext,
                       NextPress press) {
    if (!isIdle(menu)) return true;
    if (menu->boundingBox().containsPoint(touchPoint)) {
        leaveThroughLoading(menu, menu, 20, true);
        return true;
    }
    if (next && next->boundingBox().containsPoint(touchPoint)) {
        if (press == NextPress::SceneOwn) {
            onNext();
            return true;
        }
        TapButton();
        busyForever(menu);
        next->runAction(pressBounceThen(std::move(onNext)));
        return true;
    }
    return false;
}

}  // namespace level
