#include "toolkit/SceneExit.h"

#include "engine/core/Director.h"
#include "screens/LoadingScreen.h"
#include "toolkit/Toolkit.h"

void openThroughLoading(int sceneId, bool advertisement) {
    mg::Director::get().replaceScene(LoadingScreen::createScene(sceneId, advertisement));
}

void leaveThroughLoading(mg::Node* button, mg::Node* busy, int sceneId, bool advertisement) {
    TapButton();
    busyForever(busy);
    button->runAction(pressBounceThen([sceneId, advertisement] { openThroughLoading(sceneId, advertisement); }));
}
