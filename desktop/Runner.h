// The desktop runner: wires the game to a window (or to nothing, headless), the desktop host,
// sound, the writable directory and the trace, launches it, then plays a script in game time
// and/or lets a player play in real time at 60 frames per second.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/Session.h"
#include "desktop/Options.h"

struct SDL_Window;

namespace mg {

class DesktopHost;
class ScriptSource;
class TraceWriter;
class WindowInput;

class Runner {
public:
    explicit Runner(RunnerOptions options);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Runs until the script ends (headless), the player closes the window, the game exits
    // or `quit`; returns the process exit code (2 when the run could not be set up).
    int run();

    // SIGINT/SIGTERM end the run in order (flushing what is pending); SIGXFSZ is ignored.
    // Called first thing in main, so a signal in the first moments is not lost.
    static void installSignalHandlers();

private:
    bool prepare();
    GameSession::Parts sessionParts();
    GameSession::View makeView();
    void launch();
    void shutdown();

    void playScript();
    void playRealTime();
    void step();  // one frame of 1/60 s, then the host's queued work
    bool stopping() const;

    RunnerOptions o_;
    bool headless_ = false;
    SDL_Window* window_ = nullptr;
    DesktopHost* host_ = nullptr;  // owned by the host slot
    std::unique_ptr<TraceWriter> trace_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<ScriptSource> script_;
    std::unique_ptr<WindowInput> input_;  // with a window
    std::optional<int> exitCode_;
    bool quit_ = false;
};

}  // namespace mg
