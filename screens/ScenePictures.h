// The pictures each scene asked for the last time it was built, by scene id: the loading
// screen decodes them ahead while it shows, so building the scene again costs little more
// than a frame. The lists come from the scenes themselves (nothing to keep in step with
// their tables) and are kept in a small file in the writable directory, so a launch knows
// what the last one saw. Lost or damaged lists only mean pictures load when asked for.
// The first visit of each scene uses a list shipped with the game instead.
#pragma once
#include <string>
#include <vector>

// For a scene not built yet on this installation, the list shipped in the pack
// ("FirstVisitPictures.json", made by tools/first_visit_pictures when the pack is built);
// empty when there is none.
const std::vector<std::string>& scenePictures(int sceneId);
void rememberScenePictures(int sceneId, std::vector<std::string> names);
