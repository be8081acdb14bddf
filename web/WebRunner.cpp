// The browser runner; see WebRunner.h. A script's commands are carried out exactly as the
// desktop runner carries them out (the same frames, touches and trace lines, in the same
// order), only spread over browser frames.
#include "web/WebRunner.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "app/AppDelegate.h"
#include "globals/Globals.h"
#include "app/Router.h"
#include "app/Session.h"
#include "bridge/BridgeClass.h"
#include "desktop/DesktopPlatform.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/TracingAudio.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/nodes/NodeDump.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Trace.h"
#include "engine/render/SdlRenderer.h"
#include "screens/ScenePictures.h"

namespace mg {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kPack = "/pack";
constexpr const char* kData = "/data/";
constexpr const char* kShots = "/shots";

// The page's side (web/shell.html): the trace buffer, the end of a script, messages on the
// page, and writing the data directory to the browser's storage.
EM_JS(void, mg_web_trace, (const char* line), { Module.marigoldTrace.push(UTF8ToString(line)); });
EM_JS(void, mg_web_script_done, (), { Module.marigoldDone = true; });
EM_JS(void, mg_web_message, (const char* text), {
    if (Module.showMessage) Module.showMessage(UTF8ToString(text));
});
EM_JS(void, mg_web_sync, (), { if (Module.syncStorage) Module.syncStorage(); });
EM_JS(int, mg_web_confirm, (const char* text), { return confirm(UTF8ToString(text)) ? 1 : 0; });

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end == text.size() && start == end) break;  // no line after the last newline
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

WebRunner::WebRunner(WebOptions options) : o_(std::move(options)) {
    o_.framesPerTick = std::clamp(o_.framesPerTick, 1, 600);
}

bool WebRunner::start() {
    Trace::setSink([](const nlohmann::json& e) {
        mg_web_trace(e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    });
    if (!o_.script.empty()) lines_ = splitLines(o_.script);
    session::installFiles("", kPack, kData);
    const bool scripted = !o_.script.empty();
    // The first screen's pictures are read while the canvas is being set up.
    ScenePictures::preloadFor(ScenePictures::kLaunch, SdlRenderer::decoder());
    const Size canvas = classifyDevice(float(o_.width), float(o_.height)).canvas;
    auto r = SdlRenderer::createWindow(AppDelegate::kWindowTitle, o_.width, o_.height, canvas, false);
    if (!r) {
        mg_web_message("This game needs WebGL, which this browser does not offer (or has turned off).");
        Trace::setSink(nullptr);
        return false;
    }
    window_ = r->window();
    Director& d = Director::get();
    d.setWindowSize({float(o_.width), float(o_.height)});
    d.setRenderer(std::move(r));
    if (scripted) ::mkdir(kShots, 0755);

    Platform::set(std::make_unique<DesktopPlatform>(scripted ? nullptr : window_, [this](int code) {
        exitCode_ = code;
        if (host_) host_->halt();
    }));
    session::installStore();
    if (!o_.storage) logLine("browser storage refused: the game plays without saving");
    storeBytes_ = userDefault().bytesWritten();
    // A script's run records its sounds, as the desktop runner's headless one does.
    std::unique_ptr<AudioEngine> sound;
    if (scripted)
        sound = std::make_unique<RecordingAudio>();
    else
        sound = std::make_unique<SdlMixerAudio>();
    setAudio(std::make_unique<TracingAudio>(std::move(sound)));
    Random::seed(o_.seed ? *o_.seed : scripted ? 1 : std::random_device{}());

    DesktopHost::Settings settings;
    settings.online = !o_.offline;
    settings.rewards = o_.rewards.value_or(RewardMode::Skip);
    if (settings.rewards == RewardMode::Ask) settings.rewards = RewardMode::Skip;  // no dialog on a page
    DesktopHostHooks hooks = DesktopHostHooks::forApplication();
    // A player is asked on the page (the exit dialog); a script's run asks nobody.
    if (!scripted)
        hooks.ask = [](const std::string& title, const std::string& text, const std::string&,
                       const std::string&) -> std::optional<bool> { return mg_web_confirm((title + "\n\n" + text).c_str()) != 0; };
    auto host = std::make_unique<DesktopHost>(settings, std::move(hooks));
    host_ = host.get();
    setHost(std::move(host));
    session::traceSceneChanges();
    launch();
    return true;
}

void WebRunner::launch() {
    installRoutes();
    createApplication().applicationDidFinishLaunching();
    const Director& d = Director::get();
    const Size window = d.windowSize(), canvas = d.canvasSize();
    Trace::emit({{"ev", "device"},
                 {"window", {int(window.width), int(window.height)}},
                 {"canvas", {int(canvas.width), int(canvas.height)}},
                 {"isPhone", isPhone},
                 {"phoneScale", phoneScale},
                 {"phonePosChange", phonePosChange}});
    frame();  // the first scene takes the stage
}

void WebRunner::frame() {
    Director::get().mainLoop(kFrame);
    if (!exitCode_ && host_) host_->poll();
}

void WebRunner::tick(double now) {
    if (quit_ || exitCode_) {
        // A page cannot close itself: it says the game has ended.
        emscripten_cancel_main_loop();
        if (exitCode_) mg_web_message("The game has ended. Reload the page to play again.");
        syncStorage();
        return;
    }
    if (!scriptDone_ && !o_.script.empty()) {
        // A script's frames run unseen, as the desktop's headless ones; the page shows the
        // last of each browser frame.
        Director& d = Director::get();
        pumpEvents(false);
        d.setDrawEnabled(false);
        playScript();
        d.setDrawEnabled(true);
        if (!quit_ && !exitCode_) d.drawFrame();
        last_ = now;
    } else {
        pumpEvents(true);
        if (last_ < 0) last_ = now;
        due_ = std::min(due_ + (now - last_), 4.0 * kFrame);  // after a stall, no sprint
        last_ = now;
        while (due_ >= kFrame && !exitCode_) {
            frame();
            due_ -= kFrame;
        }
    }
    syncStorage();
}

// --- scripts ------------------------------------------------------------------------------

void WebRunner::playScript() {
    int frames = 0;
    while (frames < o_.framesPerTick && !quit_ && !exitCode_) {
        if (steps_.empty()) {
            if (nextLine_ >= lines_.size()) break;
            const int line = int(nextLine_) + 1;
            queueScriptLine(lines_[nextLine_++], line);
            continue;
        }
        Step& s = steps_.front();
        switch (s.kind) {
            case Step::Frames:
                if (s.frames > 0) {
                    frame();
                    ++frames;
                    if (--s.frames > 0) continue;
                }
                break;
            case Step::Touch:
                Director::get().queueTouch(s.phase, 0, s.point);
                frame();
                ++frames;
                break;
            case Step::Key:
                Director::get().queueKey(KeyCode::Back, false);
                frame();
                ++frames;
                break;
            case Step::HostBack:
                callBackOnKeyBack();
                frame();
                ++frames;
                break;
            case Step::Command: carryOut(s.command, s.line); break;
            case Step::Ack: Trace::emit({{"ev", "ack"}, {"line", s.line}}); break;
        }
        steps_.pop_front();
    }
    if (quit_ || exitCode_) {
        // The line that ended the game is still acknowledged, as on the desktop.
        for (const Step& s : steps_)
            if (s.kind == Step::Ack) Trace::emit({{"ev", "ack"}, {"line", s.line}});
        steps_.clear();
    }
    if (quit_ || exitCode_ || (steps_.empty() && nextLine_ >= lines_.size())) {
        // The trace ends with the script, as the desktop's ends with its run.
        scriptDone_ = true;
        Trace::setSink(nullptr);
        mg_web_script_done();
    }
}

// A script line as the steps the desktop runner takes for it, each ending in one frame.
void WebRunner::queueScriptLine(const std::string& text, int line) {
    using script::Op;
    auto parsed = script::parseScriptLine(text);
    if (auto* e = std::get_if<script::Error>(&parsed)) {
        error(line, e->text + ": " + (text.size() <= 120 ? text : text.substr(0, 120) + "..."));
    } else {
        const script::Command& c = std::get<script::Command>(parsed);
        auto touch = [&](TouchPhase phase, Vec2 p) {
            Step s(Step::Touch);
            s.phase = phase;
            s.point = p;
            steps_.push_back(s);
        };
        switch (c.op) {
            case Op::Wait: {
                Step s(Step::Frames);
                s.frames = script::framesFor(c.seconds);
                steps_.push_back(s);
                break;
            }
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
                for (int i = 1; i <= n; ++i) touch(TouchPhase::Moved, c.from + (c.to - c.from) * (float(i) / n));
                touch(TouchPhase::Ended, c.to);
                break;
            }
            case Op::KeyBack: steps_.push_back(Step(Step::Key)); break;
            case Op::HostBack: steps_.push_back(Step(Step::HostBack)); break;
            default: {
                Step s(Step::Command);
                s.command = c;
                s.line = line;
                steps_.push_back(s);
            }
        }
    }
    Step ack(Step::Ack);
    ack.line = line;
    steps_.push_back(ack);
}

void WebRunner::carryOut(const script::Command& c, int line) {
    using script::Op;
    switch (c.op) {
        case Op::HostReward: callSetRewardedVideoCompleted(); break;
        case Op::HostOnline: host_->setOnline(true); break;
        case Op::HostOffline: host_->setOnline(false); break;
        case Op::Background:
            if (application()) application()->applicationDidEnterBackground();
            break;
        case Op::Foreground:
            if (application()) application()->applicationWillEnterForeground();
            break;
        case Op::Screenshot: {
            const std::string path = std::string(kShots) + "/" + c.name + ".png";
            Director::get().drawFrame();
            if (!Director::get().renderer().savePNG(nullptr, path)) return error(line, "could not save " + path);
            Trace::emit({{"ev", "screenshot"}, {"file", path}});
            break;
        }
        case Op::Dump: {
            Scene* s = Director::get().runningScene();
            Trace::emit({{"ev", "dump"}, {"tree", s ? dumpTree(*s) : nlohmann::json()}});
            break;
        }
        case Op::Quit: quit_ = true; break;
        default: break;
    }
}

void WebRunner::error(int line, const std::string& text) {
    std::fprintf(stderr, "marigold: script line %d: %s\n", line, text.c_str());
    Trace::emit({{"ev", "error"}, {"line", line}, {"text", text}});
}

// --- the page -----------------------------------------------------------------------------

void WebRunner::pumpEvents(bool playerInput) {
    Director& d = Director::get();
    const Size win = d.windowSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && o_.script.empty())
                    d.setWindowSize({float(std::max(1, e.window.data1)), float(std::max(1, e.window.data2))});
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (playerInput && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = true;
                    d.queueTouch(TouchPhase::Began, 0, d.convertToGL({float(e.button.x), float(e.button.y)}));
                }
                break;
            case SDL_MOUSEMOTION:
                if (playerInput && mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                    d.queueTouch(TouchPhase::Moved, 0, d.convertToGL({float(e.motion.x), float(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (playerInput && mouseDown_ && e.button.button == SDL_BUTTON_LEFT &&
                    e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = false;
                    d.queueTouch(TouchPhase::Ended, 0, d.convertToGL({float(e.button.x), float(e.button.y)}));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!playerInput) break;
                // Each finger keeps the smallest free touch id for as long as it is down.
                auto it = std::find(fingers_.begin(), fingers_.end(), int64_t(e.tfinger.fingerId));
                if (it == fingers_.end()) {
                    if (e.type != SDL_FINGERDOWN) break;
                    it = std::find(fingers_.begin(), fingers_.end(), int64_t(-1));
                    if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), -1);
                    *it = e.tfinger.fingerId;
                }
                const int id = int(it - fingers_.begin());
                const Vec2 p = d.convertToGL({e.tfinger.x * win.width, e.tfinger.y * win.height});
                const TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                d.queueTouch(phase, id, p);
                if (e.type == SDL_FINGERUP) *it = -1;
                break;
            }
            case SDL_KEYUP:
                if (playerInput && !e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    backKey();
                break;
            default: break;
        }
    }
}

void WebRunner::backKey() {
    if (!o_.script.empty() && !scriptDone_) return;  // a script's run depends on nothing else
    // As on a phone: the scene sees the released key first, then the back-key callback.
    Director::get().queueKey(KeyCode::Back, false);
    if (host_) host_->post([] { callBackOnKeyBack(); });
}

void WebRunner::setHidden(bool hidden) {
    if (!o_.script.empty() && !scriptDone_) return;
    setBackground(hidden);
}

void WebRunner::setBackground(bool background) {
    if (background == inBackground_ || !application()) return;
    inBackground_ = background;
    if (background)
        application()->applicationDidEnterBackground();
    else
        application()->applicationWillEnterForeground();
    syncStorage();
}

// What the store wrote since the last look goes to the browser's storage.
void WebRunner::syncStorage() {
    if (!o_.storage) return;
    const uint64_t bytes = userDefault().bytesWritten();
    if (bytes == storeBytes_) return;
    storeBytes_ = bytes;
    mg_web_sync();
}

}  // namespace mg
