// The browser runner; see WebRunner.h. A script's commands are carried out by the desktop
// runner's script player (the same frames, touches and trace lines, in the same order),
// only spread over browser frames.
#include "web/WebRunner.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <random>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "app/AppDelegate.h"
#include "app/Session.h"
#include "desktop/RunnerParts.h"
#include "desktop/ScriptPlayer.h"
#include "desktop/ScriptSource.h"
#include "desktop/WindowInput.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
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
    session_ = std::make_unique<GameSession>(sessionParts());
    if (!session_->ready()) {
        Trace::setSink(nullptr);
        return false;
    }
    makeInputAndPlayer();
    if (!o_.script.empty()) ::mkdir(kShots, 0755);
    if (!o_.storage) logLine("browser storage refused: the game plays without saving");
    storeBytes_ = userDefault().bytesWritten();
    launch();
    return true;
}

GameSession::Parts WebRunner::sessionParts() {
    const bool scripted = !o_.script.empty();
    GameSession::Parts parts;
    parts.pack = kPack;
    parts.data = kData;
    parts.view = [this]() -> GameSession::View {
        // The first screen's pictures are read while the canvas is being set up.
        ScenePictures::preloadFor(ScenePictures::kLaunch, SdlRenderer::decoder());
        const Size canvas = classifyDevice(float(o_.width), float(o_.height)).canvas;
        auto r = SdlRenderer::createWindow(AppDelegate::kWindowTitle, o_.width, o_.height, canvas, false);
        if (!r) {
            mg_web_message("This game needs WebGL, which this browser does not offer (or has turned off).");
            return {};
        }
        window_ = r->window();
        return {std::move(r), {float(o_.width), float(o_.height)}};
    };
    parts.seed = [this, scripted]() -> uint64_t { return o_.seed ? *o_.seed : scripted ? 1 : std::random_device{}(); };
    parts.platform = [this, scripted] { return runnerPlatform(scripted ? nullptr : window_, exitCode_, host_); };
    // A script's run records its sounds, as the desktop runner's headless one does.
    parts.audio = [scripted] { return runnerSound(!scripted); };
    parts.host = [this, scripted] {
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
        return host;
    };
    return parts;
}

void WebRunner::makeInputAndPlayer() {
    WindowInput::Settings settings;
    settings.followSize = o_.script.empty();
    settings.fingers = true;
    input_ = std::make_unique<WindowInput>(settings, WindowInput::Hooks{[this] { backKey(); }, nullptr});
    if (o_.script.empty()) return;
    ScriptPlayer::Hooks hooks;
    hooks.frame = [this] { frame(); };
    hooks.ended = [this] { return ended(); };
    hooks.quit = [this] { quit_ = true; };
    player_ = std::make_unique<ScriptPlayer>(ScriptPlayer::Settings{kShots, true, host_}, std::move(hooks));
}

void WebRunner::launch() {
    session_->launch();
    GameSession::traceDevice();
    frame();  // the first scene takes the stage
}

void WebRunner::frame() {
    Director::get().mainLoop(kFrame);
    if (!exitCode_ && host_) host_->poll();
}

void WebRunner::tick(double now) {
    if (ended()) {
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
        input_->pump(false);
        d.setDrawEnabled(false);
        playScript();
        d.setDrawEnabled(true);
        if (!ended()) d.drawFrame();
        last_ = now;
    } else {
        input_->pump(true);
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

// The script's steps, framesPerTick frames of them per browser frame.
void WebRunner::playScript() {
    int frames = 0;
    while (frames < o_.framesPerTick && !ended()) {
        if (player_->idle()) {
            if (nextLine_ >= lines_.size()) break;
            const std::string& text = lines_[nextLine_++];
            const int line = int(nextLine_);
            // As the desktop reads a script: a line is cut at the same length.
            if (text.size() > ScriptSource::kMaxLine)
                player_->addTooLong(text.substr(0, ScriptSource::kMaxLine), ScriptSource::kMaxLine, line);
            else
                player_->add(text, line);
            continue;
        }
        frames += player_->play(o_.framesPerTick - frames);
    }
    if (ended() || (player_->idle() && nextLine_ >= lines_.size())) {
        // The trace ends with the script, as the desktop's ends with its run.
        scriptDone_ = true;
        Trace::setSink(nullptr);
        mg_web_script_done();
    }
}

// --- the page -----------------------------------------------------------------------------

void WebRunner::backKey() {
    if (!o_.script.empty() && !scriptDone_) return;  // a script's run depends on nothing else
    pressBackKey(host_);
}

void WebRunner::setHidden(bool hidden) {
    if (!o_.script.empty() && !scriptDone_) return;
    setBackground(hidden);
}

void WebRunner::setBackground(bool background) {
    if (input_ && input_->setBackground(background)) syncStorage();  // none when the page cannot show the game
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
