// The pictures each scene asked for the last time it was built, by scene id: the loading
// screen decodes them ahead while it shows, so building the scene again costs little more
// than a frame. The lists come from the scenes themselves (nothing to keep in step with
// their tables) and are kept in a small file in the writable directory, so a launch knows
// what the last one saw. Lost or damaged lists only mean pictures load when asked for.
#pragma once
#include <string>
#include <vector>

// Empty for a scene not built yet (on this installation).
const std::vector<std::string>& scenePictures(int sceneId);
void rememberScenePictures(int sceneId, std::vector<std::string> names);
