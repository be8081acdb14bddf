// The device glue: sets up the game session on the first surface (platform, files, settings,
// sound, renderer), launches the application object the entry point made, and turns
// the framework's events into the same calls the desktop runner makes.
#include "device/Glue.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "app/AppDelegate.h"
#include "app/Session.h"
#include "bridge/jni/NativeCallbacks.h"
#include "device/DevicePlatform.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

namespace mg::device {
namespace {

constexpr int kMaxSurface = 16384;       // pixels a side; beyond any screen
constexpr float kMaxPosition = 1e6f;     // pixels off the surface a touch may be reported at
constexpr float kMaxFrame = 1.0f;        // seconds; a longer stall is not one frame
constexpr int kMaxTouchId = 64;

struct State {
    std::string pack, data;
    AppDelegate* launched = nullptr;  // the application object that was launched
    std::unique_ptr<GameSession> session;  // once the first surface exists
    int exitCode = -1;
    std::set<std::string> refusals;  // one log line per kind of refused call
};

State& state() {
    static auto* s = new State;
    return *s;
}

bool refuse(const std::string& what) {
    if (state().refusals.insert(what).second) logLine("glue call refused: " + what);
    return false;
}

bool ended() { return state().exitCode >= 0; }

void installServices(int w, int h) {
    State& st = state();
    GameSession::Parts parts;
    parts.pack = st.pack;
    parts.data = st.data;
    // Off a device: the offscreen SDL renderer (shared pictures are real), else none.
    parts.view = [w, h]() -> GameSession::View {
        const Size canvas = classifyDevice(float(w), float(h)).canvas;
        const Size size{float(w), float(h)};
        // Nobody sees the frames; a capture draws for itself.
        if (auto r = SdlRenderer::createOffscreen(canvas)) return {std::move(r), size, std::nullopt, false};
        return {std::make_unique<NullRenderer>(canvas), size};
    };
    parts.seed = [] { return uint64_t(std::random_device{}()); };
    parts.platform = [] {
        return std::make_unique<DevicePlatform>([](int code) {
            state().exitCode = code;
            jni::setCallbacks({});  // after the exit, the host's callbacks do nothing
        });
    };
    parts.audio = [] { return std::make_unique<RecordingAudio>(); };  // no sound device off a device
    // The host is the entry point's, and so is the application object. The session lasts as
    // long as the library is loaded.
    st.session = std::make_unique<GameSession>(std::move(parts));
}

}  // namespace
}  // namespace mg::device

using namespace mg;
using namespace mg::device;

int marigold_glue_set_paths(const char* packDir, const char* dataDir) {
    if (state().session) return refuse("paths after the surface exists");
    if (!packDir || !dataDir || !*packDir || !*dataDir) return refuse("empty paths");
    state().pack = packDir;
    state().data = dataDir;
    return 1;
}

int marigold_glue_surface_created(int w, int h) {
    if (ended()) return 0;
    if (w <= 0 || h <= 0 || w > kMaxSurface || h > kMaxSurface)
        return refuse("surface size " + std::to_string(w) + "x" + std::to_string(h));
    AppDelegate* app = application();
    if (!app) return refuse("surface before the entry point");
    State& st = state();
    if (st.pack.empty()) return refuse("surface before the paths");
    if (!st.session) installServices(w, h);
    Director& d = Director::get();
    d.setWindowSize({float(w), float(h)});
    // A new application object (the entry point ran again) starts from a fresh director.
    if (st.launched != app) {
        if (st.launched) d.reset();
        app->applicationDidFinishLaunching();
        st.launched = app;
    }
    return 1;
}

int marigold_glue_frame(float seconds) {
    if (ended()) return state().exitCode;
    if (!state().launched) return refuse("frame before the game is launched"), -1;
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxFrame)
        return refuse("frame of " + std::to_string(seconds) + " s"), -1;
    Director::get().mainLoop(seconds);
    return state().exitCode;
}

int marigold_glue_touch(int phase, int id, float x, float y) {
    if (ended() || !state().launched) return 0;
    if (phase < 0 || phase > 3) return refuse("touch phase " + std::to_string(phase));
    if (id < 0 || id > kMaxTouchId) return refuse("touch id " + std::to_string(id));
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kMaxPosition || std::fabs(y) > kMaxPosition)
        return refuse("touch position not on any surface");
    Director& d = Director::get();
    d.queueTouch(TouchPhase(phase), id, d.convertToGL({x, y}));
    return 1;
}

void marigold_glue_back_key() {
    if (ended() || !state().launched) return;
    Director::get().queueKey(KeyCode::Back, false);
}

void marigold_glue_pause() {
    if (ended() || !state().launched || !application()) return;
    application()->applicationDidEnterBackground();
}

void marigold_glue_resume() {
    if (ended() || !state().launched || !application()) return;
    application()->applicationWillEnterForeground();
}
