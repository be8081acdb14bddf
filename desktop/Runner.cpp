// The desktop runner; see Runner.h.
#include "desktop/Runner.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "app/AppDelegate.h"
#include "app/Session.h"
#include "desktop/DesktopHost.h"
#include "desktop/RunnerParts.h"
#include "desktop/ScriptPlayer.h"
#include "desktop/ScriptSource.h"
#include "desktop/TraceWriter.h"
#include "desktop/WindowInput.h"
#include "engine/core/Director.h"
#include "engine/platform/Trace.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "screens/ScenePictures.h"

namespace fs = std::filesystem;

namespace mg {
namespace {

constexpr float kFrame = 1.0f / 60;
volatile std::sig_atomic_t g_signal = 0;

void onSignal(int sig) { g_signal = sig; }

void say(const std::string& text) { std::fprintf(stderr, "marigold: %s\n", text.c_str()); }

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool makeDir(const std::string& dir, const char* what) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (fs::is_directory(dir, ec)) return true;
    say(std::string("cannot create the ") + what + " directory " + dir);
    return false;
}

// A yes/no question in a dialog over the window.
std::optional<bool> askInDialog(SDL_Window* window, const std::string& title, const std::string& text,
                                const std::string& yes, const std::string& no) {
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
                                                {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, title.c_str(), text.c_str(), 2, buttons, nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return std::nullopt;
    return pressed == 1;
}

}  // namespace

void Runner::installSignalHandlers() {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Past a file-size limit a write fails (and is logged, as on a full disk) instead of the
    // process being killed with nothing flushed.
    std::signal(SIGXFSZ, SIG_IGN);
}

Runner::Runner(RunnerOptions options) : o_(std::move(options)) {}

Runner::~Runner() { shutdown(); }

int Runner::run() {
    if (!prepare()) return 2;
    launch();
    if (script_) playScript();
    // After a script a window stays open for the player; headless the run is over.
    if (!stopping() && (window_ || !script_)) playRealTime();
    shutdown();
    if (exitCode_) return *exitCode_;
    return g_signal ? 128 + int(g_signal) : 0;
}

// --- setting up -------------------------------------------------------------------------

bool Runner::prepare() {
    headless_ = o_.headless;
    if (!headless_ && !hasDisplay()) {
        say("no display (DISPLAY and WAYLAND_DISPLAY are unset): running headless");
        headless_ = true;
    }
    // A writable directory that cannot be made is no reason to stop: the game plays on
    // without keeping its settings, and the failure is logged when the game sets it up.
    if (!o_.shots.empty() && !makeDir(o_.shots, "screenshot")) return false;
    std::error_code ec;
    if (!fs::is_directory(o_.pack, ec)) say("no asset pack at " + o_.pack + ": every picture and sound is missing");
    if (!o_.trace.empty()) {
        std::string why;
        trace_ = TraceWriter::open(o_.trace, why);
        if (!trace_) {
            say(why);
            return false;
        }
        Trace::setSink([this](const nlohmann::json& e) { trace_->write(e); });
    }
    if (!o_.script.empty()) {
        script_ = ScriptSource::open(o_.script);
        if (!script_) {
            say("cannot read the script " + o_.script);
            return false;
        }
    }
    session_ = std::make_unique<GameSession>(sessionParts());
    if (!session_->ready()) return false;
    if (window_) {
        WindowInput::Settings settings;
        settings.focusIsBackground = true;
        input_ = std::make_unique<WindowInput>(settings, WindowInput::Hooks{[this] { pressBackKey(host_); },
                                                                            [this] { quit_ = true; }});
    }
    installSignalHandlers();
    return true;
}

GameSession::Parts Runner::sessionParts() {
    GameSession::Parts parts;
    parts.assets = o_.assets;
    parts.pack = o_.pack;
    parts.data = o_.data;
    parts.view = [this] { return makeView(); };
    // Repeatable unless a player plays freely in a window.
    parts.seed = [this]() -> uint64_t {
        if (o_.seed) return *o_.seed;
        return window_ && !script_ ? std::random_device{}() : 1;
    };
    parts.platform = [this] { return runnerPlatform(window_, exitCode_, host_); };
    // Without a device the sounds are still recorded, and traced either way.
    parts.audio = [this] { return runnerSound(!headless_); };
    parts.host = [this] {
        DesktopHost::Settings settings;
        settings.online = !o_.offline;
        settings.storeUrl = o_.storeUrl;
        settings.rewards = o_.rewards.value_or(window_ ? RewardMode::Ask : RewardMode::Skip);
        if (settings.rewards == RewardMode::Ask && !window_) {
            say("--rewards ask needs a window: rewarded videos are skipped");
            settings.rewards = RewardMode::Skip;
        }
        DesktopHostHooks hooks = DesktopHostHooks::forApplication();
        if (window_)
            hooks.ask = [w = window_](const std::string& title, const std::string& text, const std::string& yes,
                                      const std::string& no) { return askInDialog(w, title, text, yes, no); };
        auto host = std::make_unique<DesktopHost>(settings, std::move(hooks));
        host_ = host.get();
        return host;
    };
    return parts;
}

// Made once the files are in place: the loading screen's pictures start decoding before the window.
GameSession::View Runner::makeView() {
    const Size canvas = classifyDevice(float(o_.width), float(o_.height)).canvas;
    const Size size{float(o_.width), float(o_.height)};
    // An SDL renderer is on its way (a window, or offscreen for screenshots): its decoder can
    // start on the first screen's pictures now, alongside SDL's own start. Should no SDL
    // renderer come, the null renderer's decoder differs and the early pictures are dropped.
    if (!headless_ || !o_.shots.empty()) ScenePictures::preloadFor(ScenePictures::kLaunch, SdlRenderer::decoder());
    if (!headless_) {
        // No vsync under a script: it plays in game time, as fast as the machine allows.
        auto r = SdlRenderer::createWindow(AppDelegate::kWindowTitle, o_.width, o_.height, canvas, o_.script.empty());
        if (r) {
            window_ = r->window();
            int w = o_.width, h = o_.height;
            SDL_GetWindowSize(window_, &w, &h);
            return {std::move(r), {float(w), float(h)}};
        }
        say("cannot open a window: running headless");
        headless_ = true;
    }
    if (!o_.shots.empty()) {
        // Nobody sees the frames in between: only a screenshot draws (drawing changes nothing).
        if (auto r = SdlRenderer::createOffscreen(canvas)) return {std::move(r), size, std::nullopt, false};
        say("cannot make the offscreen renderer needed for screenshots");
        return {};
    }
    return {std::make_unique<NullRenderer>(canvas), size};
}

void Runner::launch() {
    session_->launch();
    GameSession::traceDevice();
    step();  // the first scene takes the stage
    if (trace_) trace_->flush();
}

void Runner::shutdown() {
    // The trace ends with the run: what tearing down does is no part of it.
    if (trace_) trace_->flush();
    Trace::setSink(nullptr);
    input_.reset();
    session_.reset();
    host_ = nullptr;
    window_ = nullptr;
    trace_.reset();
    script_.reset();
}

// --- playing ----------------------------------------------------------------------------

bool Runner::stopping() const { return quit_ || exitCode_ || g_signal; }

void Runner::step() {
    Director::get().mainLoop(kFrame);
    if (!exitCode_ && host_) host_->poll();
}

// A script's lines are carried out as they arrive, each at once, in game time.
void Runner::playScript() {
    ScriptPlayer::Settings settings{o_.shots, !window_, host_};  // headless frames are drawn only for a shot
    ScriptPlayer::Hooks hooks;
    hooks.frame = [this] {
        step();
        if (input_) input_->pump(false);
    };
    hooks.ended = [this] { return stopping(); };
    hooks.quit = [this] { quit_ = true; };
    hooks.acked = [this] {
        if (trace_) trace_->flush();
    };
    ScriptPlayer player(std::move(settings), std::move(hooks));
    int line = 0;
    std::string text;
    while (!stopping()) {
        const ScriptSource::Status st = script_->next(text, std::chrono::milliseconds(50));
        if (st == ScriptSource::Status::End) break;
        if (st == ScriptSource::Status::Pending) {
            if (input_) input_->pump(false);
            continue;
        }
        if (st == ScriptSource::Status::TooLong)
            player.addTooLong(text, ScriptSource::kMaxLine, ++line);
        else
            player.add(text, ++line);
        player.play();
    }
}

void Runner::playRealTime() {
    const double freq = double(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    double due = 0;
    while (!stopping()) {
        if (input_) input_->pump(true);
        const uint64_t now = SDL_GetPerformanceCounter();
        due = std::min(due + double(now - last) / freq, 4.0 * kFrame);  // after a stall (a dialog), no sprint
        last = now;
        bool ran = false;
        while (due >= kFrame && !stopping()) {
            step();
            due -= kFrame;
            ran = true;
        }
        if (!ran) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (trace_) trace_->flush();
    }
}

}  // namespace mg
