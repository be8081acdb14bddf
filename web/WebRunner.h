// The browser runner: the game on the page's canvas, one fixed 1/60 s frame per browser frame
// (or as many as real time asks, at most four), mouse and touch pointers as the finger,
// Escape and the browser's back as the back key, a hidden page as the background. A script
// in the desktop runner's language can be handed to the page; it then plays in game time,
// a few frames per browser frame, and its trace (the desktop's JSON lines) is kept for the
// page's scripts to read.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Session.h"
#include "desktop/DesktopHost.h"
#include "desktop/ScriptPlayer.h"
#include "desktop/WindowInput.h"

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
    GameSession::Parts sessionParts();
    void makeInputAndPlayer();
    void launch();
    void frame();
    bool ended() const { return quit_ || exitCode_.has_value(); }
    void playScript();
    void setBackground(bool background);
    void syncStorage();

    WebOptions o_;
    std::unique_ptr<GameSession> session_;
    SDL_Window* window_ = nullptr;
    DesktopHost* host_ = nullptr;
    std::unique_ptr<WindowInput> input_;
    std::unique_ptr<ScriptPlayer> player_;  // while a script is handed to the page
    std::vector<std::string> lines_;
    size_t nextLine_ = 0;
    bool scriptDone_ = false;
    bool quit_ = false;
    std::optional<int> exitCode_;
    double last_ = -1, due_ = 0;
    uint64_t storeBytes_ = 0;
};

}  // namespace mg
