#include "app/Session.h"

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Trace.h"

namespace mg::session {

void installFiles(const std::string& assets, const std::string& pack, const std::string& data) {
    FileUtils& files = FileUtils::get();
    std::vector<std::string> search;
    if (!assets.empty()) search.push_back(assets);
    search.push_back(pack);
    files.setSearchPaths(search);
    files.setWritablePath(data);
    files.forgetMissingReports();
}

void installStore() {
    setUserDefault(std::make_unique<KeyValueStore>(FileUtils::get().writablePath() + "UserDefault.kv"));
}

void traceSceneChanges() {
    Director::get().onSceneChange = [](const std::string& op, Scene* s) {
        Trace::emit({{"ev", "scene"}, {"op", op}, {"name", s ? s->layerClassName() : ""}});
    };
}

}  // namespace mg::session
