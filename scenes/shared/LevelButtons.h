// The corner buttons of the spa, mehndi, haldi and Ganesh levels: Menu at the top left and
// Next at the top right (both lifted on phones), and the first rule of every touch on them.
#pragma once
#include <functional>

#include "engine/nodes/Sprite.h"

namespace level {

// Where sprites not in use wait, out of sight.
inline constexpr mg::Vec2 parked{100000, 100000};

mg::Sprite* createMenuButton(mg::Node* layer);  // "setting_Menu.png", z 100
mg::Sprite* createNextButton(mg::Node* layer);  // "setting_next.png", z 100

// The first rules of every touch of a level: nothing while the busy lock (Menu's opacity)
// is shut; Menu leaves for level selection through the loading screen with an
// advertisement; Next runs `openNext` after its press bounce (a Next at scale 0 has an empty
// box). Either press shuts the busy lock for good. True when they took the touch.
bool cornerButtonsTake(mg::Vec2 touchPoint, mg::Sprite* menu, mg::Sprite* next, std::function<void()> openNext);

}  // namespace level
