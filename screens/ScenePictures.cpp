#include "screens/ScenePictures.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "screens/LoadingScreen.h"

using namespace mg;

namespace {

// Game-thread time per frame for making textures of preloaded pictures.
constexpr std::chrono::microseconds kUploadBudget{2000};

bool g_launchAhead = false;  // the first screen's pictures were started before the renderer

constexpr const char* kFileName = "ScenePictures.json";
constexpr const char* kShippedName = "FirstVisitPictures.json";

// Tells whether the file changed since it was last read or written (a new launch, or the
// file replaced from outside).
struct Stamp {
    bool exists = false;
    off_t size = 0;
    ino_t inode = 0;
    timespec modified{};
    bool operator==(const Stamp& o) const {
        return exists == o.exists && size == o.size && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

Stamp stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {true, st.st_size, st.st_ino, st.st_mtim};
}

using ByScene = std::map<int, std::vector<std::string>>;

struct Lists {
    std::string path;
    Stamp stamp;
    ByScene byScene;
};

// {"<scene id>": ["<picture>", ...], ...}; anything else in the file is skipped.
ByScene readLists(const std::string& path) {
    ByScene out;
    const auto text = mg::FileUtils::readFile(path);
    if (!text) return out;
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return out;
    for (const auto& [key, names] : j.items()) {
        if (!names.is_array()) continue;
        std::vector<std::string> list;
        for (const auto& n : names)
            if (n.is_string()) list.push_back(n.get<std::string>());
        int id = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (ec != std::errc() || end != key.data() + key.size()) continue;  // not a scene id
        out[id] = std::move(list);
    }
    return out;
}

Lists& lists() {
    static auto* l = new Lists;
    return *l;
}

// The lists of the file in the writable directory, read again when the file changed.
Lists& current() {
    Lists& l = lists();
    const std::string path = mg::FileUtils::get().writablePath() + kFileName;
    const Stamp stamp = stampOf(path);
    if (l.path == path && l.stamp == stamp) return l;
    l = Lists{path, stamp, {}};
    if (stamp.exists) l.byScene = readLists(path);
    return l;
}

// The lists shipped with the game, for scenes not built yet on this installation: what
// each scene asked for when built on a new installation, recorded when the pack was made.
const std::map<int, std::vector<std::string>>& shipped() {
    static auto* cache = new std::pair<std::string, std::map<int, std::vector<std::string>>>;
    const std::string path = mg::FileUtils::get().findQuietly(kShippedName);
    if (path != cache->first) *cache = {path, path.empty() ? ByScene{} : readLists(path)};
    return cache->second;
}

// Written through a temporary file, so a killed process leaves the old lists or the new.
// An unwritable directory keeps the lists for this launch only.
void save(Lists& l) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [id, names] : l.byScene) j[std::to_string(id)] = names;
    // A name that is not UTF-8 must not make the dump throw: it is written replaced.
    const std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), tmp = l.path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) == 0 && ok && std::rename(tmp.c_str(), l.path.c_str()) == 0) {
        l.stamp = stampOf(l.path);
    } else {
        std::remove(tmp.c_str());
    }
}

}  // namespace

void ScenePictures::preloadFor(Launch, PictureDecoder coming) {
    Director::get().textures().preloadAhead(LoadingPanel::pictures(), coming);
    g_launchAhead = coming != nullptr;
}

void ScenePictures::preloadFor(Launch) {
    Director& director = Director::get();
    if (!std::exchange(g_launchAhead, false) && director.hasRenderer())
        director.textures().preload(LoadingPanel::pictures());
}

void ScenePictures::preloadFor(SceneId scene) { Director::get().textures().preload(listFor(scene)); }

size_t ScenePictures::uploadForOneFrame() {
    return Director::get().textures().uploadPreloaded(kUploadBudget);
}

void ScenePictures::cancel() { Director::get().textures().cancelPreload(); }

std::shared_ptr<Scene> ScenePictures::record(SceneId scene, const Build& build) {
    TextureCache& textures = Director::get().textures();
    textures.startRecording();
    std::shared_ptr<Scene> built = build();
    std::vector<std::string> asked = textures.stopRecording();
    textures.cancelPreload();
    if (built) remember(scene, std::move(asked));
    return built;
}

const std::vector<std::string>& ScenePictures::listFor(SceneId scene) {
    static const std::vector<std::string> none;
    const int id = sceneNumber(scene);
    const Lists& l = current();
    if (auto it = l.byScene.find(id); it != l.byScene.end()) return it->second;
    const ByScene& first = shipped();
    auto it = first.find(id);
    return it == first.end() ? none : it->second;
}

void ScenePictures::remember(SceneId scene, std::vector<std::string> names) {
    const int id = sceneNumber(scene);
    Lists& l = current();
    auto it = l.byScene.find(id);
    if (it != l.byScene.end() && it->second == names) return;  // the usual case once a scene has been built
    // A first visit that asked for just the shipped list (the usual first visit): the next
    // visit preloads that list anyway, so no file work in the frame that builds the scene.
    if (it == l.byScene.end()) {
        auto first = shipped().find(id);
        if (first != shipped().end() && first->second == names) return;
    }
    l.byScene[id] = std::move(names);
    save(l);
}
