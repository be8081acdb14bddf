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
#include "app/Router.h"
#include "globals/Globals.h"
#include "app/Session.h"
#include "bridge/BridgeClass.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/ScriptSource.h"
#include "desktop/TraceWriter.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/TracingAudio.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/NodeDump.h"
#include "engine/nodes/Scene.h"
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

// The start of a script line, for an error message (a line can be 64 KiB long).
std::string excerpt(const std::string& text) {
    constexpr size_t kShown = 120;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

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
    installFiles();  // first: the loading screen's pictures start decoding before the window
    if (!makeRenderer()) return false;
    installServices();
    installSignalHandlers();
    return true;
}

bool Runner::makeRenderer() {
    Director& d = Director::get();
    const Size canvas = classifyDevice(float(o_.width), float(o_.height)).canvas;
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
            d.setWindowSize({float(w), float(h)});
            d.setRenderer(std::move(r));
            return true;
        }
        say("cannot open a window: running headless");
        headless_ = true;
    }
    d.setWindowSize({float(o_.width), float(o_.height)});
    if (!o_.shots.empty()) {
        if (auto r = SdlRenderer::createOffscreen(canvas)) {
            d.setRenderer(std::move(r));
            // Nobody sees the frames in between: only a screenshot draws (drawing changes nothing).
            d.setDrawEnabled(false);
            return true;
        }
        say("cannot make the offscreen renderer needed for screenshots");
        return false;
    }
    d.setRenderer(std::make_unique<NullRenderer>(canvas));
    return true;
}

void Runner::installFiles() { session::installFiles(o_.assets, o_.pack, o_.data); }

void Runner::installServices() {
    Platform::set(std::make_unique<DesktopPlatform>(window_, [this](int code) {
        exitCode_ = code;
        if (host_) host_->halt();
    }));

    session::installStore();

    // Without a device the sounds are still recorded, and traced either way.
    std::unique_ptr<AudioEngine> sound;
    if (headless_)
        sound = std::make_unique<RecordingAudio>();
    else
        sound = std::make_unique<SdlMixerAudio>();
    setAudio(std::make_unique<TracingAudio>(std::move(sound)));

    // Repeatable unless a player plays freely in a window.
    if (o_.seed)
        Random::seed(*o_.seed);
    else
        Random::seed(window_ && !script_ ? std::random_device{}() : 1);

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
    setHost(std::move(host));

    session::traceSceneChanges();
}

void Runner::launch() {
    installRoutes();
    createApplication().applicationDidFinishLaunching();
    launched_ = true;
    const Director& d = Director::get();
    const Size window = d.windowSize(), canvas = d.canvasSize();
    Trace::emit({{"ev", "device"},
                 {"window", {int(window.width), int(window.height)}},
                 {"canvas", {int(canvas.width), int(canvas.height)}},
                 {"isPhone", isPhone},
                 {"phoneScale", phoneScale},
                 {"phonePosChange", phonePosChange}});
    step();  // the first scene takes the stage
    if (trace_) trace_->flush();
}

void Runner::shutdown() {
    // The trace ends with the run: what tearing down does is no part of it.
    if (trace_) trace_->flush();
    Trace::setSink(nullptr);
    if (!launched_ && !host_) return;  // nothing was installed, or already torn down
    launched_ = false;
    Director& d = Director::get();
    d.reset();
    d.onSceneChange = nullptr;
    destroyApplication();
    setUserDefault(nullptr);  // writes what is still pending
    setHost(nullptr);
    host_ = nullptr;
    setAudio(nullptr);
    d.setRenderer(nullptr);
    window_ = nullptr;
    Platform::set(nullptr);
    trace_.reset();
    script_.reset();
}

// --- playing ----------------------------------------------------------------------------

bool Runner::stopping() const { return quit_ || exitCode_ || g_signal; }

void Runner::step() {
    Director::get().mainLoop(kFrame);
    if (!exitCode_ && host_) host_->poll();
}

void Runner::steps(int n) {
    for (int i = 0; i < n && !stopping(); ++i) {
        step();
        if (window_) pumpWindowEvents(false);
    }
}

void Runner::touch(TouchPhase phase, Vec2 point) {
    Director::get().queueTouch(phase, 0, point);
    steps(1);
}

void Runner::playScript() {
    int line = 0;
    std::string text;
    while (!stopping()) {
        const ScriptSource::Status st = script_->next(text, std::chrono::milliseconds(50));
        if (st == ScriptSource::Status::End) break;
        if (st == ScriptSource::Status::Pending) {
            if (window_) pumpWindowEvents(false);
            continue;
        }
        ++line;
        if (st == ScriptSource::Status::TooLong) {
            error(line, "line longer than " + std::to_string(ScriptSource::kMaxLine) + " bytes: " + excerpt(text));
        } else {
            auto parsed = script::parseScriptLine(text);
            if (auto* e = std::get_if<script::Error>(&parsed))
                error(line, e->text + ": " + excerpt(text));
            else
                carryOut(std::get<script::Command>(parsed), line);
        }
        Trace::emit({{"ev", "ack"}, {"line", line}});
        if (trace_) trace_->flush();
    }
}

void Runner::carryOut(const script::Command& c, int line) {
    using script::Op;
    Director& d = Director::get();
    switch (c.op) {
        case Op::Nothing: break;
        case Op::Wait: steps(script::framesFor(c.seconds)); break;
        case Op::Tap:
            touch(TouchPhase::Began, c.from);
            touch(TouchPhase::Ended, c.from);
            break;
        case Op::Down: touch(TouchPhase::Began, c.from); break;
        case Op::Move: touch(TouchPhase::Moved, c.from); break;
        case Op::Up: touch(TouchPhase::Ended, c.from); break;
        case Op::Cancel: touch(TouchPhase::Cancelled, c.from); break;
        case Op::Drag: {
            touch(TouchPhase::Began, c.from);
            const int n = std::max(1, script::framesFor(c.seconds));
            for (int i = 1; i <= n && !stopping(); ++i) touch(TouchPhase::Moved, c.from + (c.to - c.from) * (float(i) / n));
            touch(TouchPhase::Ended, c.to);
            break;
        }
        case Op::KeyBack:
            d.queueKey(KeyCode::Back, false);
            steps(1);
            break;
        case Op::HostBack:
            callBackOnKeyBack();
            steps(1);
            break;
        case Op::HostReward: callSetRewardedVideoCompleted(); break;
        case Op::HostOnline: host_->setOnline(true); break;
        case Op::HostOffline: host_->setOnline(false); break;
        case Op::Background:
            if (application()) application()->applicationDidEnterBackground();
            break;
        case Op::Foreground:
            if (application()) application()->applicationWillEnterForeground();
            break;
        case Op::Screenshot: screenshot(c.name, line); break;
        case Op::Dump: {
            Scene* s = d.runningScene();
            Trace::emit({{"ev", "dump"}, {"tree", s ? dumpTree(*s) : nlohmann::json()}});
            break;
        }
        case Op::Quit: quit_ = true; break;
    }
}

void Runner::screenshot(const std::string& name, int line) {
    if (o_.shots.empty()) return error(line, "screenshot needs --shots DIR");
    const std::string path = (fs::path(o_.shots) / (name + ".png")).string();
    if (!window_) Director::get().drawFrame();  // headless frames are drawn only for this
    if (!Director::get().renderer().savePNG(nullptr, path)) return error(line, "could not save " + path);
    Trace::emit({{"ev", "screenshot"}, {"file", path}});
}

void Runner::error(int line, const std::string& text) {
    std::fprintf(stderr, "marigold: script line %d: %s\n", line, text.c_str());
    Trace::emit({{"ev", "error"}, {"line", line}, {"text", text}});
}

void Runner::playRealTime() {
    const double freq = double(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    double due = 0;
    while (!stopping()) {
        if (window_) pumpWindowEvents(true);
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

void Runner::pumpWindowEvents(bool playerInput) {
    Director& d = Director::get();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    d.setWindowSize({float(std::max(1, e.window.data1)), float(std::max(1, e.window.data2))});
                if (!playerInput) break;  // a script's run must not depend on where the focus is
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    setBackground(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    setBackground(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (playerInput && e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown_ = true;
                    d.queueTouch(TouchPhase::Began, 0, d.convertToGL({float(e.button.x), float(e.button.y)}));
                }
                break;
            case SDL_MOUSEMOTION:
                if (playerInput && mouseDown_)
                    d.queueTouch(TouchPhase::Moved, 0, d.convertToGL({float(e.motion.x), float(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (playerInput && mouseDown_ && e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown_ = false;
                    d.queueTouch(TouchPhase::Ended, 0, d.convertToGL({float(e.button.x), float(e.button.y)}));
                }
                break;
            case SDL_KEYUP:
                if (playerInput && !e.key.repeat &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                    // As on a phone: the scene sees the released key first, then the activity
                    // calls the back-key callback (after the frame that delivers the key).
                    d.queueKey(KeyCode::Back, false);
                    host_->post([] { callBackOnKeyBack(); });
                }
                break;
            default: break;
        }
    }
}

void Runner::setBackground(bool background) {
    if (background == inBackground_ || !application()) return;
    inBackground_ = background;
    if (background)
        application()->applicationDidEnterBackground();
    else
        application()->applicationWillEnterForeground();
}

}  // namespace mg
