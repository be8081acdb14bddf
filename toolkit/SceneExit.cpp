/*
 * Swaps the running scene using the installed routes, and gives a leaving button its sound, busy
 * mark and bounce before the swap.
 */
#include "toolkit/SceneExit.h"

#include <cassert>

#include "engine/core/Director.h"
#include "toolkit/Routes.h"
#include "toolkit/Toolkit.h"

void openThroughLoading(SceneId id, bool advertisement) {
    assert(routes().loadingScreen && "the game's start-up installs the routes");
    if (routes().loadingScreen) mg::Director::get().replaceScene(routes().loadingScreen(id, advertisement));
}

void openSceneAfter(std::string_view scene, bool advertisement) {
    assert(routes().stopAfter && "the game's start-up installs the routes");
    const LevelStop* next = routes().stopAfter ? routes().stopAfter(scene) : nullptr;
    assert(next && "only a scene with a scene after it in the level order has a Next");
    if (!next) return;
    // Having an id is what counts, not its value: MainScreen is 0 and still takes the loading
    // screen.
    if (next->id)
        openThroughLoading(*next->id, advertisement);
    else
        mg::Director::get().replaceScene(next->create());
}

void pressThenLeave(mg::Node* button, mg::Node* busy, std::function<void()> leave) {
    TapButton();
    // Marked before the 0.4 s bounce, so a second tap tested with isIdle is refused meanwhile.
    busyForever(busy);
    button->runAction(pressBounceThen(std::move(leave)));
}
