// Menu and Next of the spa and mehndi levels, and the way out through the loading screen.
#include "scenes/spa/LevelButtons.h"

#include "app/Globals.h"
#include "engine/core/Director.h"
#include "screens/LoadingScreen.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace spa {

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

void leaveThroughLoading(Node* button, Node* busy, int sceneId, bool advertisement) {
    TapButton();
    busyForever(busy);
    button->runAction(pressBounceThen([sceneId, advertisement] {
        Director::get().replaceScene(LoadingScreen::createScene(sceneId, advertisement));
    }));
}

}  // namespace spa
