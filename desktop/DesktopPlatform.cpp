// The runner's operating-system seam; see DesktopPlatform.h.
#include "desktop/DesktopPlatform.h"

#include <cstdio>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Trace.h"

namespace mg {

// Leaves a trace event for each request, and a stderr line for all but the exit, whether or not a
// window exists; the window only adds a dialog or an opened address on top.
void DesktopPlatform::log(const std::string& tag, const std::string& text) {
    std::fprintf(stderr, "[%s] %s\n", tag.c_str(), text.c_str());
    Trace::emit({{"ev", "log"}, {"tag", tag}, {"text", text}});
}

void DesktopPlatform::messageBox(const std::string& title, const std::string& text) {
    Trace::emit({{"ev", "messagebox"}, {"title", title}, {"text", text}});
    std::fprintf(stderr, "[message] %s: %s\n", title.c_str(), text.c_str());
    // Blocks until the player dismisses the box, so the trace event and stderr line come first.
    if (window_) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_);
}

void DesktopPlatform::openURL(const std::string& address) {
    Trace::emit({{"ev", "url"}, {"address", address}});
    std::fprintf(stderr, "[url] %s\n", address.c_str());
    if (window_ && SDL_OpenURL(address.c_str()) != 0)
        std::fprintf(stderr, "[url] could not open %s: %s\n", address.c_str(), SDL_GetError());
}

void DesktopPlatform::exitProcess(int code) {
    Trace::emit({{"ev", "exit"}, {"code", code}});
    // Control returns to the caller afterwards; with no callback set, the request is only traced.
    if (onExit_) onExit_(code);
}

}  // namespace mg
