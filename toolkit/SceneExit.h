// Leaving a screen. Every change between top-level scenes goes through the loading screen
// (openThroughLoading); a pressed Next leads to the scene after this one in the level order
// (openSceneAfter), which is how the few scenes that open their follow-up directly do it too.
#pragma once
#include <functional>
#include <string_view>

#include "engine/nodes/Node.h"
#include "toolkit/SceneId.h"

// Replaces the running scene with the loading screen for `id` (at launch, with no scene
// yet, the loading screen is the first scene).
void openThroughLoading(SceneId id, bool advertisement);

// Leaves the scene of class `scene` for the one after it in the level order: a follow-up
// scene opens at once, any other through the loading screen with `advertisement`.
void openSceneAfter(std::string_view scene, bool advertisement);

// `button` pressed to leave: TapButton, `busy` at 254 for good (the screen is on its way
// out), the press bounce on `button`, then `leave`.
void pressThenLeave(mg::Node* button, mg::Node* busy, std::function<void()> leave);
