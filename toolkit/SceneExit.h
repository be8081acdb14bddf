// Leaving a screen through the loading screen, as the Menu and Next buttons do: the button
// sound, the busy lock shut for good (the screen is on its way out), the press bounce on the
// button and then the change of scene.
#pragma once
#include "engine/nodes/Node.h"

// Replaces the running scene with the loading screen for `sceneId`.
void openThroughLoading(int sceneId, bool advertisement);

// `button` pressed: TapButton, `busy` at 254 for good, the press bounce on `button`, then
// openThroughLoading(sceneId, advertisement).
void leaveThroughLoading(mg::Node* button, mg::Node* busy, int sceneId, bool advertisement);
