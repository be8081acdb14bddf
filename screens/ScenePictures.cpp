#include "screens/ScenePictures.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/io/FileUtils.h"

namespace {

constexpr const char* kFileName = "ScenePictures.json";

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

struct Lists {
    std::string path;
    Stamp stamp;
    std::map<int, std::vector<std::string>> byScene;
};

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
    const auto text = stamp.exists ? mg::FileUtils::readFile(path) : std::nullopt;
    if (!text) return l;
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return l;
    for (const auto& [key, names] : j.items()) {
        if (!names.is_array()) continue;
        std::vector<std::string> list;
        for (const auto& n : names)
            if (n.is_string()) list.push_back(n.get<std::string>());
        l.byScene[std::atoi(key.c_str())] = std::move(list);
    }
    return l;
}

// Written through a temporary file, so a killed process leaves the old lists or the new.
// An unwritable directory keeps the lists for this launch only.
void save(Lists& l) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [id, names] : l.byScene) j[std::to_string(id)] = names;
    const std::string text = j.dump(), tmp = l.path + ".tmp";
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

const std::vector<std::string>& scenePictures(int sceneId) {
    static const std::vector<std::string> none;
    const Lists& l = current();
    auto it = l.byScene.find(sceneId);
    return it == l.byScene.end() ? none : it->second;
}

void rememberScenePictures(int sceneId, std::vector<std::string> names) {
    Lists& l = current();
    auto& list = l.byScene[sceneId];
    if (list == names) return;  // the usual case once a scene has been built: no file work
    list = std::move(names);
    save(l);
}
