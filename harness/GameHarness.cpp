/*
 * Runs a game session inside the test process and drives it one frame at a time. The constructor
 * gives the session factories for a null renderer, a recording host and recording audio, along
 * with its directories and a fixed seed. Input goes into the Director's queue and a frame is then
 * run to deliver it, while trace events collect in a list that tests query afterwards. The trace
 * sink and the host pointer tie the harness to its session, so the order of setup and teardown
 * matters.
 */
#include "harness/GameHarness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/AppDelegate.h"
#include "bridge/BridgeClass.h"
#include "engine/audio/Audio.h"
#include "engine/core/UserDefault.h"
#include "engine/platform/Trace.h"
#include "engine/render/NullRenderer.h"

namespace fs = std::filesystem;

namespace mg {

bool RecordingHost::callStatic(const std::string& method, const std::string& signature, const std::string* arg) {
    const bool found = !missing.count(method);
    // Calls to missing methods are recorded too, marked as not found; count() leaves those out.
    calls.push_back({method, signature, arg ? std::optional<std::string>(*arg) : std::nullopt, found});
    return found;
}

std::optional<bool> RecordingHost::isConnectedToInternet() {
    ++connectivityQueries;
    return online;
}

int RecordingHost::count(const std::string& method) const {
    int n = 0;
    for (auto& c : calls) n += c.method == method && c.found;
    return n;
}

static std::string makeTempDir(const char* what) {
    // mkdtemp writes the unique name over the X's in place, so it needs this mutable string.
    std::string tmpl = (fs::temp_directory_path() / (std::string("marigold-") + what + "-XXXXXX")).string();
    char* made = mkdtemp(tmpl.data());
    return made ? std::string(made) : tmpl;
}

std::string GameHarness::packDir() {
    // The environment variable wins over the path compiled in.
    if (const char* env = std::getenv("MG_PACK_DIR")) return env;
    return MG_PACK_DIR;
}

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {
    // Only a directory made here is deleted at the end; one passed in survives, so a later harness
    // can restart from its data.
    ownsDataDir_ = options_.dataDir.empty();
    dataDir_ = ownsDataDir_ ? makeTempDir("data") : options_.dataDir;
    overrideDir_ = makeTempDir("override");
    // Installed before the session exists, so events traced while it is being built are kept as
    // well.
    Trace::setSink([this](const nlohmann::json& e) { trace.push_back(e); });
    GameSession::Parts parts;
    parts.assets = overrideDir_;
    parts.pack = packDir();
    parts.data = dataDir_;
    parts.view = [w = options_.windowWidth, h = options_.windowHeight] {
        // The canvas follows the window's orientation, as the launch's would.
        return GameSession::View{std::make_unique<NullRenderer>(), {w, h}, w > h ? Size{1024, 768} : Size{768, 1024}};
    };
    parts.seed = [seed = options_.seed] { return seed; };
    parts.audio = [] { return std::make_unique<RecordingAudio>(); };
    parts.host = [this] {
        auto host = std::make_unique<RecordingHost>();
        // Ownership leaves with the return; this plain pointer stays behind for host().
        host_ = host.get();
        return host;
    };
    session_ = std::make_unique<GameSession>(std::move(parts));
    if (options_.launch) launch();
}

GameHarness::~GameHarness() {
    // The session goes first, while the sink and its directories still exist. The sink captures
    // this harness, so it must be cleared before the trace list dies.
    session_.reset();
    Trace::setSink(nullptr);
    // With an error code, remove_all reports file errors there instead of throwing out of the
    // destructor.
    std::error_code ec;
    if (ownsDataDir_) fs::remove_all(dataDir_, ec);
    fs::remove_all(overrideDir_, ec);
}

void GameHarness::launch() {
    session_->launch();
    frame();
}

void GameHarness::frame() { Director::get().mainLoop(1.0f / 60); }
void GameHarness::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}
// Rounds to the nearest frame: 0.51 s is 30.6 and runs 31 frames, while 0.008 s is 0.48 and runs
// none.
void GameHarness::wait(double seconds) { frames(int(std::lround(seconds * 60))); }

void GameHarness::down(Vec2 p, int id) { Director::get().queueTouch(TouchPhase::Began, id, p), frame(); }
void GameHarness::move(Vec2 p, int id) { Director::get().queueTouch(TouchPhase::Moved, id, p), frame(); }
void GameHarness::up(Vec2 p, int id) { Director::get().queueTouch(TouchPhase::Ended, id, p), frame(); }
void GameHarness::cancel(Vec2 p, int id) { Director::get().queueTouch(TouchPhase::Cancelled, id, p), frame(); }

void GameHarness::tap(Vec2 p) {
    down(p);
    up(p);
}

void GameHarness::drag(Vec2 from, Vec2 to, double seconds) {
    down(from);
    // Half a second gives 30 moves, so a 300-point drag advances 10 points a frame; with the press
    // and release it takes 32 frames. At least one move is made even for zero seconds, and the
    // last one lands on the end point.
    const int steps = std::max(1, int(std::lround(seconds * 60)));
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / steps));
    up(to);
}

void GameHarness::backKey() {
    Director::get().queueKey(KeyCode::Back, false);
    frame();
}
void GameHarness::hostBack() {
    callBackOnKeyBack();
    frame();
}
// Unlike hostBack, this runs no frame of its own.
void GameHarness::hostReward() { callSetRewardedVideoCompleted(); }
void GameHarness::background() {
    // Does nothing while there is no application.
    if (application()) application()->applicationDidEnterBackground();
}
void GameHarness::foreground() {
    if (application()) application()->applicationWillEnterForeground();
}

void GameHarness::show(std::shared_ptr<Scene> scene) {
    Director::get().replaceScene(std::move(scene));
    frame();
}

std::string GameHarness::runningName() const { return running() ? running()->layerClassName() : ""; }

// The cast is unchecked and relies on the audio factory set in the constructor making a
// RecordingAudio.
RecordingAudio& GameHarness::sound() { return static_cast<RecordingAudio&>(audio()); }
KeyValueStore& GameHarness::store() { return userDefault(); }

std::vector<nlohmann::json> GameHarness::events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    // An event without an "ev" field counts as having an empty name. Matches are copied out in the
    // order they were traced.
    for (auto& e : trace)
        if (e.value("ev", "") == ev) out.push_back(e);
    return out;
}

std::vector<std::string> GameHarness::sceneChanges() const {
    std::vector<std::string> out;
    for (auto& e : events("scene")) out.push_back(e.value("name", ""));
    return out;
}

}  // namespace mg
