// Records, for every scene the loading screen can open, the pictures the scene asks for
// while it is built on a new installation, and writes them as the pack's
// "FirstVisitPictures.json": the loading screen preloads from it on a scene's first visit,
// before the installation has a record of its own. Each scene is reached as the game
// reaches it, through the loading screen, in the in-process game (null renderer), and its
// list is the one the game itself will preload on the scene's next visit.
// Usage: first_visit_pictures OUT.json
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "screens/LoadingScreen.h"
#include "app/Router.h"
#include "screens/ScenePictures.h"
#include "harness/GameHarness.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.json\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1], tmp = out + ".tmp";
    nlohmann::json lists = nlohmann::json::object();
    for (const SceneId scene : routedSceneIds()) {
        const int id = sceneNumber(scene);
        // A new installation for each scene, so no list depends on another scene's visit.
        mg::GameHarness h({.launch = false});
        h.show(LoadingScreen::createScene(scene, false));
        h.wait(2.1);
        // What the loading screen will preload next time: the list the game recorded, or the
        // shipped one when the scene asked for exactly that (then nothing is written).
        const std::vector<std::string>& record = ScenePictures::listFor(scene);
        if (record.empty()) {
            std::fprintf(stderr, "scene %d recorded no pictures\n", id);
            return 1;
        }
        lists[std::to_string(id)] = record;
    }
    const std::string text = lists.dump(1);
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    const bool written = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (!f || std::fclose(f) != 0 || !written || std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
