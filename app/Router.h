// Scene ids to scenes, and the level order: the levels as Next leads through them, each
// followed by the scenes it opens directly (the card opening, the haldi ritual, the later
// Ganesh stages). An id the router does not know opens nothing (the loading screen stays
// on display).
#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/Routes.h"

std::span<const LevelStop> levelOrder();
// The stop a pressed Next leads to from the scene of class `scene`; null after the last
// level and for a scene outside the level order.
const LevelStop* stopAfter(std::string_view scene);

// The scene for `id`, or null when the id names no scene.
std::shared_ptr<mg::Scene> createSceneForId(SceneId id);
bool isRoutableSceneId(SceneId id);
// Every id the router opens, in increasing order.
std::vector<SceneId> routedSceneIds();

// Fills the toolkit's routes (toolkit/Routes.h) with this router, the loading screen and the
// rewarded-video screen. Whoever starts the game calls it before the first scene.
void installRoutes();
