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
    // While the lock is shut, a touch anywhere counts as taken, so callers stop before their own
    // rules.
    if (!isIdle(menu)) return true;
    if (menu->boundingBox().containsPoint(touchPoint)) {
        pressThenLeave(menu, menu, [] { openThroughLoading(SceneId::LevelScreen, true); });
        return true;
    }
    if (next && next->boundingBox().containsPoint(touchPoint)) {
        // Here neither the bounce nor the lock is started; `onNext` has to see to both if it needs
        // them.
        if (press == NextPress::SceneOwn) {
            onNext();
            return true;
        }
        // Menu is passed along even when Next is pressed, because its opacity is the lock for both
        // buttons.
        pressThenLeave(next, menu, std::move(onNext));
        return true;
    }
    return false;
}

// The class name is read now and the scene pointer is not captured, so the function does not touch
// the scene when it runs later.
std::function<void()> toNextScene(const Node* scene, bool advertisement) {
    return [name = scene->className(), advertisement] { openSceneAfter(name, advertisement); };
}

}  // namespace level
