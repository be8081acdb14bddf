/*
 * Installs the process-wide services for one run and takes them down again. The constructor first
 * clears the director, the trace clock and the globals, then sets the file paths, and only then
 * calls the supplied factories. Flags record which optional parts it installed, so the destructor
 * clears just those. Launching is a separate call for a session that is ready, because the
 * application's launch uses the director, store, sound and routes set up here.
 */
#include "app/Session.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppDelegate.h"
#include "app/Router.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Trace.h"
#include "globals/Globals.h"

namespace mg {
namespace {

// Asset search paths (the replacement directory first, then the pack) and the writable
// directory; earlier missing-file reports are forgotten.
void installFiles(const std::string& assets, const std::string& pack, const std::string& data) {
    FileUtils& files = FileUtils::get();
    std::vector<std::string> search;
    // An empty path is left out rather than handed on as a search directory.
    if (!assets.empty()) search.push_back(assets);
    search.push_back(pack);
    files.setSearchPaths(search);
    files.setWritablePath(data);
    files.forgetMissingReports();
}

// Every scene change as {"ev":"scene","op":..,"name":..}.
void traceSceneChange(const std::string& op, Scene* s) {
    Trace::emit({{"ev", "scene"}, {"op", op}, {"name", s ? s->layerClassName() : ""}});
}

}  // namespace

GameSession::GameSession(Parts parts) {
    Director& d = Director::get();
    d.reset();
    Trace::setGameTime(0);  // a run of its own
    resetGlobals();
    installFiles(parts.assets, parts.pack, parts.data);

    View view = parts.view ? parts.view() : View{};
    // ready_ stays false here, which also makes the destructor return at once.
    if (!view.renderer) return;
    d.setWindowSize(view.window);
    d.setRenderer(std::move(view.renderer));
    if (view.design) d.setDesignResolution(*view.design);
    if (!view.drawn) d.setDrawEnabled(false);

    Random::seed(parts.seed ? parts.seed() : 1);
    if (parts.platform) {
        Platform::set(parts.platform());
        platform_ = true;
    }
    // The path is built from the writable directory, so installFiles must have run before this.
    setUserDefault(std::make_unique<KeyValueStore>(FileUtils::get().writablePath() + "UserDefault.kv"));
    if (parts.audio) {
        setAudio(parts.audio());
        audio_ = true;
    }
    if (parts.host) {
        setHost(parts.host());
        host_ = true;
    }
    installRoutes();
    d.onSceneChange = traceSceneChange;
    ready_ = true;
}

GameSession::~GameSession() {
    if (!ready_) return;
    Director& d = Director::get();
    d.reset();
    d.afterUpdate = nullptr;
    // The application's destructor stops music and effects through audio(), so it has to run
    // before the sound engine is removed below.
    destroyApplication();
    // Cleared only after the reset, so the hook is still in place while the stage is emptied.
    d.onSceneChange = nullptr;
    if (host_) setHost(nullptr);
    if (audio_) setAudio(nullptr);
    setUserDefault(nullptr);  // writes what is still pending
    if (platform_) Platform::set(nullptr);
    d.setRenderer(nullptr);
    resetGlobals();
}

AppDelegate& GameSession::launch() {
    AppDelegate& app = createApplication();
    app.applicationDidFinishLaunching();
    return app;
}

void GameSession::traceDevice() {
    const Director& d = Director::get();
    const Size window = d.windowSize(), canvas = d.canvasSize();
    Trace::emit({{"ev", "device"},
                 {"window", {int(window.width), int(window.height)}},
                 {"canvas", {int(canvas.width), int(canvas.height)}},
                 {"isPhone", isPhone},
                 {"phoneScale", phoneScale},
                 {"phonePosChange", phonePosChange}});
}

}  // namespace mg
