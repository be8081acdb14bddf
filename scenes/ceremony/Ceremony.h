// What the ceremony scenes share: the canvas centre, the corner buttons and leaving a
// scene through the loading screen with the busy lock shut for good.
#pragma once
#include <string>

#include "engine/nodes/Sprite.h"
#include "toolkit/Toolkit.h"

namespace ceremony {

// The centre of the design canvas in the current orientation.
mg::Vec2 canvasCentre();

// A button near the canvas's top edge at z-order 100, lifted by phonePosChange so that it
// stays at the visible edge on phones.
mg::Sprite* createCornerButton(mg::Node* layer, const std::string& file, OPoint pos);

// Menu or Next pressed: the button sound, the busy sprite at 254 for good, the press
// bounce on the button and then the loading screen for `sceneId` with an advertisement.
void leaveThroughLoading(mg::Node* button, mg::Node* busy, int sceneId);

// Replaces the running scene with the loading screen for `sceneId` with an advertisement.
void openThroughLoading(int sceneId);

// The toolkit's printf-style picture names, under the name the ceremony scenes use.
using ::pictureName;

}  // namespace ceremony
