// The script player; see ScriptPlayer.h.
#include "desktop/ScriptPlayer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/AppDelegate.h"
#include "bridge/BridgeClass.h"
#include "desktop/DesktopHost.h"
#include "engine/core/Director.h"
#include "engine/nodes/NodeDump.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Trace.h"

namespace fs = std::filesystem;

namespace mg {
namespace {

// The start of a script line, for an error message (a line can be 64 KiB long).
std::string excerpt(const std::string& text) {
    constexpr size_t kShown = 120;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

}  // namespace

ScriptPlayer::ScriptPlayer(Settings settings, Hooks hooks) : settings_(std::move(settings)), hooks_(std::move(hooks)) {}

// Only kind and line are set here; add() fills the rest through steps_.back() straight after, so
// nothing may be queued in between.
void ScriptPlayer::queue(Step::Kind kind, int line) {
    Step s;
    s.kind = kind;
    s.line = line;
    steps_.push_back(std::move(s));
}

void ScriptPlayer::queueTouch(TouchPhase phase, Vec2 point) {
    Step s;
    s.kind = Step::Touch;
    s.phase = phase;
    s.point = point;
    steps_.push_back(std::move(s));
}

// Parsing happens now, but even a parse error becomes a step, so it is reported in its turn, after
// the work of earlier lines. Every line ends in one Ack, blank and faulty ones included. "tap 10
// 20" becomes Began, Ended and Ack, which take two frames to play.
void ScriptPlayer::add(const std::string& text, int line) {
    using script::Op;
    auto parsed = script::parseScriptLine(text);
    if (auto* e = std::get_if<script::Error>(&parsed)) {
        queue(Step::Error, line);
        steps_.back().text = e->text + ": " + excerpt(text);
    } else {
        const script::Command& c = std::get<script::Command>(parsed);
        switch (c.op) {
            case Op::Nothing: break;
            case Op::Wait:
                queue(Step::Frames, line);
                steps_.back().frames = script::framesFor(c.seconds);
                break;
            case Op::Tap:
                queueTouch(TouchPhase::Began, c.from);
                queueTouch(TouchPhase::Ended, c.from);
                break;
            case Op::Down: queueTouch(TouchPhase::Began, c.from); break;
            case Op::Move: queueTouch(TouchPhase::Moved, c.from); break;
            case Op::Up: queueTouch(TouchPhase::Ended, c.from); break;
            case Op::Cancel: queueTouch(TouchPhase::Cancelled, c.from); break;
            case Op::Drag:  // its touches are made as it plays: a day-long drag is millions
                queue(Step::Drag, line);
                steps_.back().point = c.from;
                steps_.back().to = c.to;
                // Even a drag of 0 seconds gets one move, which lands on the end point before the
                // release.
                steps_.back().frames = std::max(1, script::framesFor(c.seconds));
                break;
            case Op::KeyBack: queue(Step::BackKey, line); break;
            case Op::HostBack: queue(Step::HostBack, line); break;
            default:
                queue(Step::Command, line);
                steps_.back().command = c;
        }
    }
    queue(Step::Ack, line);
}

void ScriptPlayer::addTooLong(const std::string& start, size_t limit, int line) {
    queue(Step::Error, line);
    steps_.back().text = "line longer than " + std::to_string(limit) + " bytes: " + excerpt(start);
    queue(Step::Ack, line);
}

int ScriptPlayer::play(int maxFrames) {
    ran_ = 0;
    // carryOut() runs at most one frame a call, so the limit is never overshot. An unfinished step
    // stays at the front with its progress, and the next play() goes on from there. Once the limit
    // is reached even an ack waits for the next call.
    while (!steps_.empty() && ran_ < maxFrames && !hooks_.ended())
        if (carryOut(steps_.front())) steps_.pop_front();
    if (hooks_.ended()) {
        for (const Step& s : steps_)
            if (s.kind == Step::Ack) ack(s.line);
        steps_.clear();
    }
    return ran_;
}

// Cases that break share the single frame at the bottom; those that return have run their own or
// need none.
bool ScriptPlayer::carryOut(Step& s) {
    Director& d = Director::get();
    switch (s.kind) {
        case Step::Frames:
            // A wait that rounds to no frames is done at once; counting it down would pass zero
            // and go on.
            if (s.frames == 0) return true;
            hooks_.frame();
            ++ran_;
            return --s.frames == 0;
        case Step::Touch: d.queueTouch(s.phase, 0, s.point); break;
        // A drag of n moves takes n + 2 frames. With n = 2 from (0, 0) to (10, 0): Began at 0,
        // Moved at 5, Moved at 10, Ended at 10; i is then 3, past n, and the step is done.
        case Step::Drag: {
            // Down at the start, one move a frame along the line, up at the end.
            const int i = s.done++, n = s.frames;
            if (i == 0)
                d.queueTouch(TouchPhase::Began, 0, s.point);
            else if (i <= n)
                d.queueTouch(TouchPhase::Moved, 0, s.point + (s.to - s.point) * (float(i) / n));
            else
                d.queueTouch(TouchPhase::Ended, 0, s.to);
            frameUnlessEnded();
            return i > n;
        }
        case Step::BackKey: d.queueKey(KeyCode::Back, false); break;
        case Step::HostBack: callBackOnKeyBack(); break;
        case Step::Command: command(s.command, s.line); return true;
        case Step::Error: error(s.line, s.text); return true;
        case Step::Ack: ack(s.line); return true;
    }
    frameUnlessEnded();
    return true;
}

// What was queued reaches the game in the frame that follows (unless the game has ended).
void ScriptPlayer::frameUnlessEnded() {
    if (hooks_.ended()) return;
    hooks_.frame();
    ++ran_;
}

void ScriptPlayer::command(const script::Command& c, int line) {
    using script::Op;
    switch (c.op) {
        case Op::HostReward: callSetRewardedVideoCompleted(); break;
        case Op::HostOnline: settings_.host->setOnline(true); break;
        case Op::HostOffline: settings_.host->setOnline(false); break;
        case Op::Background:
            if (application()) application()->applicationDidEnterBackground();
            break;
        case Op::Foreground:
            if (application()) application()->applicationWillEnterForeground();
            break;
        case Op::Screenshot: screenshot(c.name, line); break;
        case Op::Dump: {
            Scene* s = Director::get().runningScene();
            // Without a running scene the tree is null, so the dump still yields its event.
            Trace::emit({{"ev", "dump"}, {"tree", s ? dumpTree(*s) : nlohmann::json()}});
            break;
        }
        case Op::Quit: hooks_.quit(); break;
        default: break;
    }
}

void ScriptPlayer::screenshot(const std::string& name, int line) {
    if (settings_.shots.empty()) return error(line, "screenshot needs --shots DIR");
    // The parser took off one trailing ".png" and refused separators, so the suffix is put back
    // here and the file stays directly in the chosen directory.
    const std::string path = (fs::path(settings_.shots) / (name + ".png")).string();
    Director& d = Director::get();
    if (settings_.drawForShot) d.drawFrame();
    if (!d.renderer().savePNG(nullptr, path)) return error(line, "could not save " + path);
    Trace::emit({{"ev", "screenshot"}, {"file", path}});
}

// Goes to stderr, so a trace on standard output stays pure JSON lines, and also into the trace;
// playing goes on with the next step.
void ScriptPlayer::error(int line, const std::string& text) {
    std::fprintf(stderr, "marigold: script line %d: %s\n", line, text.c_str());
    Trace::emit({{"ev", "error"}, {"line", line}, {"text", text}});
}

void ScriptPlayer::ack(int line) {
    // Emitted before the hook, so a runner that flushes there sends this ack too.
    Trace::emit({{"ev", "ack"}, {"line", line}});
    if (hooks_.acked) hooks_.acked();
}

}  // namespace mg
