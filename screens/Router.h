// Scene ids to scenes: 0 title, 1-16 the levels, 20 level selection. Any other id opens
// nothing (the loading screen stays on display).
#pragma once
#include <memory>

namespace mg {
class Scene;
}

// The scene for `id`, or null when the id names no scene.
std::shared_ptr<mg::Scene> createSceneForId(int id);
bool isRoutableSceneId(int id);
