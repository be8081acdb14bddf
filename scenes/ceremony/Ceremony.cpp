// The ceremony scenes' shared buttons and exits.
#include "scenes/ceremony/Ceremony.h"

#include "app/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "screens/LoadingScreen.h"

namespace ceremony {

mg::Vec2 canvasCentre() { return OPoint{{384, 512}, {512, 384}}; }

mg::Sprite* createCornerButton(mg::Node* layer, const std::string& file, OPoint pos) {
    const mg::Vec2 p = pos;
    // The conversion to Vec2 has already picked the point for the current orientation, so the lift
    // is added to whichever height that gave.
    return createSprite(layer, file, {p.x, p.y + phonePosChange}, 100);
}

void openThroughLoading(int sceneId) {
    mg::Director::get().replaceScene(LoadingScreen::createScene(sceneId, true));
}

void leaveThroughLoading(mg::Node* button, mg::Node* busy, int sceneId) {
    TapButton();
    busyForever(busy);
    // The scene id is captured by value because the lambda runs at the end of the bounce, after
    // this call has returned.
    button->runAction(pressBounceThen([sceneId] { openThroughLoading(sceneId); }));
}

}  // namespace ceremony
