// The operating-system seam for the runner: log lines to stderr and the trace, message boxes
// and web addresses in the window when there is one, and an exit that the runner carries out
// after the current step so the trace is flushed and the store closed before the process ends.
#pragma once
#include <functional>
#include <string>

#include "engine/platform/Platform.h"

struct SDL_Window;

namespace mg {

class DesktopPlatform : public Platform {
public:
    // `window` may be null (headless); `onExit` receives the exit code the game asked for.
    DesktopPlatform(SDL_Window* window, std::function<void(int)> onExit)
        : window_(window), onExit_(std::move(onExit)) {}

    void log(const std::string& tag, const std::string& text) override;
    void messageBox(const std::string& title, const std::string& text) override;
    void openURL(const std::string& address) override;
    void exitProcess(int code) override;

private:
    SDL_Window* window_;
    std::function<void(int)> onExit_;
};

}  // namespace mg
