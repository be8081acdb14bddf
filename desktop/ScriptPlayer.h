// A script's lines carried out on the running game, the same way by every runner: each line
// becomes steps (frames to run; touches, the back key and the host's back key, each followed
// by one frame; the other commands) and ends in its {"ev":"ack","line":N}. The desktop runner
// plays a line's steps at once, the browser spreads them over its frames; the game and its
// trace cannot tell the two apart.
#pragma once
#include <deque>
#include <functional>
#include <limits>
#include <string>

#include "desktop/Script.h"
#include "engine/core/EventDispatcher.h"

namespace mg {

class DesktopHost;

class ScriptPlayer {
public:
    struct Settings {
        std::string shots;         // where screenshots go; empty: a screenshot is an error
        bool drawForShot = true;   // the frame is drawn first (nothing else draws it)
        DesktopHost* host = nullptr;
    };
    // What playing needs from the runner.
    struct Hooks {
        std::function<void()> frame;   // one game frame of 1/60 s, and what the runner does after one
        std::function<bool()> ended;   // the game asked to end, or the run was told to stop
        std::function<void()> quit;    // the `quit` command
        std::function<void()> acked;   // after each ack (may be empty)
    };

    ScriptPlayer(Settings settings, Hooks hooks);

    // Line number `line` (from 1): its steps are queued, the last one its ack.
    void add(const std::string& text, int line);
    // A line longer than `limit` bytes, of which `start` was kept: an error, then the ack.
    void addTooLong(const std::string& start, size_t limit, int line);

    // Carries out queued steps until none is left, the game has ended or `maxFrames` frames
    // have run; returns the frames run. Once the game has ended, the acks still queued are
    // written (the line that ended it is acknowledged too) and the other steps dropped.
    int play(int maxFrames = std::numeric_limits<int>::max());
    bool idle() const { return steps_.empty(); }

private:
    struct Step {
        enum Kind { Frames, Touch, Drag, BackKey, HostBack, Command, Error, Ack };
        Kind kind = Frames;
        int line = 0;
        int frames = 0;   // Frames: left to run; Drag: its moves
        int done = 0;     // Drag: touches made (began, the moves, ended)
        TouchPhase phase = TouchPhase::Began;
        Vec2 point, to;   // Touch: where; Drag: from, to
        script::Command command;
        std::string text;  // an error's
    };
    void queue(Step::Kind kind, int line);
    void queueTouch(TouchPhase phase, Vec2 point);
    bool carryOut(Step& s);  // false while a Frames or Drag step has more to do
    void frameUnlessEnded();
    void command(const script::Command& c, int line);
    void screenshot(const std::string& name, int line);
    void error(int line, const std::string& text);
    void ack(int line);

    Settings settings_;
    Hooks hooks_;
    std::deque<Step> steps_;
    int ran_ = 0;  // frames run by the current play()
};

}  // namespace mg
