#include "toolkit/SceneExit.h"

#include <cassert>

#include "engine/core/Director.h"
#include "screens/LoadingScreen.h"
#include "app/Router.h"
#include "toolkit/Toolkit.h"

void openThroughLoading(SceneId id, bool advertisement) {
    mg::Director::get().replaceScene(LoadingScreen::createScene(id, advertisement));
}

void openSceneAfter(std::string_view scene, bool advertisement) {
    const LevelStop* next = stopAfter(scene);
    assert(next && "only a scene with a scene after it in the level order has a Next");
    if (!next) return;
    if (next->id)
        openThroughLoading(*next->id, advertisement);
    else
        mg::Director::get().replaceScene(next->create());
}

void pressThenLeave(mg::Node* button, mg::Node* busy, std::function<void()> leave) {
    TapButton();
    busyForever(busy);
    button->runAction(pressBounceThen(std::move(leave)));
}
