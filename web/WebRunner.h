// The browser runner: the game on the page's canvas, one fixed 1/60 s frame per browser frame
// (or as many as real time asks, at most four), mouse and touch pointers as the finger,
// Escape and the browser's back as the back key, a hidden page as the background. A script
// in the desktop runner's language can be handed to the page; it then plays in game time,
// a few frames per browser frame, and its trace (the desktop's JSON lines) is kept for the
// page's scripts to read.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Session.h"
#include "desktop/DesktopHost.h"
#include "desktop/Script.h"
#include "engine/core/EventDispatcher.h"

struct SDL_Window;

namespace mg {

struct WebOptions {
    int width = 0, height = 0;   // the game's window in pixels; 0 = the page's size
    std::string script;          // the script's text; empty = a player plays
    std::optional<uint64_t> seed;
    std::optional<RewardMode> rewards;
    bool offline = false;
    int framesPerTick = 1;       // game frames per browser frame while a script plays
    bool storage = true;         // false when the browser refused persistent storage
};

class WebRunner {
public:
    explicit WebRunner(WebOptions options);
    // Sets everything up and launches the game; false (and a message on the page) when the
    // page cannot show it.
    bool start();
    // One browser frame.
    void tick(double nowSeconds);

    void setHidden(bool hidden);
    void backKey();

private:
    struct Step {
        enum Kind { Frames, Touch, Key, HostBack, Command, Ack };
        Kind kind = Frames;
        explicit Step(Kind k) : kind(k) {}
        int frames = 0;
        TouchPhase phase = TouchPhase::Began;
        Vec2 point;
        script::Command command;
        int line = 0;
    };
    GameSession::Parts sessionParts();
    void launch();
    void frame();
    void queueScriptLine(const std::string& text, int line);
    void carryOut(const script::Command& c, int line);
    void playScript();
    void pumpEvents(bool playerInput);
    void setBackground(bool background);
    void syncStorage();
    void error(int line, const std::string& text);

    WebOptions o_;
    std::unique_ptr<GameSession> session_;
    SDL_Window* window_ = nullptr;
    DesktopHost* host_ = nullptr;
    std::vector<std::string> lines_;
    size_t nextLine_ = 0;
    std::deque<Step> steps_;
    bool scriptDone_ = false;
    bool quit_ = false;
    std::optional<int> exitCode_;
    bool inBackground_ = false;
    bool mouseDown_ = false;
    double last_ = -1, due_ = 0;
    uint64_t storeBytes_ = 0;
    std::vector<int64_t> fingers_;  // SDL finger ids by the game's touch id
};

}  // namespace mg
