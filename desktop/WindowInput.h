// What the window's events mean to the game: the left mouse button as the finger (touch 0),
// Escape and the system back key as the back key, the window's size, closing and losing
// focus, and (where a screen is touched) each finger as a touch of its own. A runner says
// which of these it follows; a script's run takes no player input.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace mg {

class DesktopHost;

// As on a phone: the scene sees the released back key first, then the host calls the
// back-key callback (after the frame that delivers the key).
void pressBackKey(DesktopHost* host);

class WindowInput {
public:
    struct Settings {
        bool followSize = true;  // a resized window resizes the game
        // Fingers are touches (and the mouse events SDL makes from them are ignored);
        // otherwise those mouse events are the mouse's.
        bool fingers = false;
        bool focusIsBackground = false;  // focus lost or minimised: the game goes to the background
    };
    struct Hooks {
        std::function<void()> back;
        std::function<void()> quit;  // the window is closed; empty: not followed
    };

    WindowInput(Settings settings, Hooks hooks) : settings_(settings), hooks_(std::move(hooks)) {}

    // Takes every pending event; `playerInput` false: only the window's size and closing.
    void pump(bool playerInput);
    // The application object enters the background or comes back; true when that changed.
    bool setBackground(bool background);

private:
    void finger(uint32_t type, int64_t fingerId, float x, float y);  // x, y: window pixels

    Settings settings_;
    Hooks hooks_;
    bool mouseDown_ = false;
    bool inBackground_ = false;
    std::vector<int64_t> fingers_;  // SDL finger ids by the game's touch id, -1 where free
};

}  // namespace mg
