// The ways out of a screen that the layers above the toolkit provide: the scene for an id,
// the level order's next stop, the loading screen and the rewarded-video screen. Whoever
// starts the game fills them once (the app's installRoutes); the toolkit, the screens and
// the scenes ask here, so none of them includes the router or a screen above it.
#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "toolkit/SceneId.h"

namespace mg {
class Scene;
}

using SceneFactory = std::shared_ptr<mg::Scene> (*)();

// One stop of the level order: the scene's class, the id the loading screen opens it by
// (none for a scene the stop before it opens directly) and its factory.
struct LevelStop {
    const char* scene;
    std::optional<SceneId> id;
    SceneFactory create;
};

struct Routes {
    // The scene for `id`, or null when the id names no scene.
    std::shared_ptr<mg::Scene> (*sceneFor)(SceneId id) = nullptr;
    // The stop a pressed Next leads to from the scene of class `scene`; null when none.
    const LevelStop* (*stopAfter)(std::string_view scene) = nullptr;
    // The loading screen that opens `id`, with a full-screen advertisement or not.
    std::shared_ptr<mg::Scene> (*loadingScreen)(SceneId id, bool advertisement) = nullptr;
    // The rewarded-video screen with its exit action (0 title, 1 pop back, 10 level selection).
    std::shared_ptr<mg::Scene> (*rewardedVideo)(int exitAction, bool advertisement) = nullptr;
};

void setRoutes(const Routes& routes);
// What was filled; every slot is null until the game's start-up fills it.
const Routes& routes();
// routes().sceneFor(id), or null when the id names no scene or nothing was filled.
std::shared_ptr<mg::Scene> routedScene(SceneId id);
