// The corner buttons of every level: Menu at the top left and Next at the top right (moved
// by the phone offset towards the edge, see createCornerButton), and the first rule of every
// touch on them.
#pragma once
#include <functional>
#include <string>

#include "engine/nodes/Sprite.h"

namespace level {

// Where sprites not in use wait, out of sight.
inline constexpr mg::Vec2 parked{100000, 100000};

mg::Sprite* createMenuButton(mg::Node* layer, const std::string& file = "setting_Menu.png");  // z 100
mg::Sprite* createNextButton(mg::Node* layer, const std::string& file = "setting_next.png");  // z 100

// How a pressed Next behaves: it bounces and then `onNext` runs (the level is left), or
// `onNext` runs at once and does the press itself (a Next that leads on within the level).
enum class NextPress { BounceThenLeave, SceneOwn };

// The first rules of every touch of a level: nothing while the busy lock (Menu's opacity)
// is shut; Menu leaves for level selection through the loading screen with an
// advertisement; Next (none when null; at scale 0 its box is empty) is pressed as `press`
// says. A press that leaves shuts the busy lock for good. True when they took the touch.
bool cornerButtonsTake(mg::Vec2 touchPoint, mg::Sprite* menu, mg::Sprite* next, std::function<void()> onNext,
                       NextPress press = NextPress::BounceThenLeave);

// Where a level's Next leads: on from `scene` to the scene after it in the level order
// (openSceneAfter), with `advertisement` as decided now.
std::function<void()> toNextScene(const mg::Node* scene, bool advertisement);

}  // namespace level
