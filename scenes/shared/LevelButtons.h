// The corner buttons of the spa and mehndi levels: Menu at the top left, Next at the top
// right, both lifted by phonePosChange to the visible edge of a phone, and leaving a level
// through the loading screen with the busy lock (Menu's opacity) shut for good.
#pragma once
#include "engine/nodes/Sprite.h"

namespace spa {

// Where sprites not in use wait, out of sight.
inline constexpr mg::Vec2 parked{100000, 100000};
// The centre of the design canvas in the current orientation.
mg::Vec2 canvasCentre();

mg::Sprite* createMenuButton(mg::Node* layer);  // "setting_Menu.png", z 100
mg::Sprite* createNextButton(mg::Node* layer);  // "setting_next.png", z 100

// The button sound, the busy sprite at 254, the press bounce on the button and then the
// loading screen for `sceneId` with or without an advertisement.
void leaveThroughLoading(mg::Node* button, mg::Node* busy, int sceneId, bool advertisement);

}  // namespace spa
