// The window's input mapping; see WindowInput.h.
#include "desktop/WindowInput.h"

#include <algorithm>

#include <SDL.h>

#include "app/AppDelegate.h"
#include "desktop/DesktopHost.h"
#include "engine/core/Director.h"

namespace mg {

void pressBackKey(DesktopHost* host) {
    Director::get().queueKey(KeyCode::Back, false);
    // Posted, because the queued key has not reached the scene yet and a direct call would come
    // first. Without a host only the key is sent.
    if (host) host->post([] { callBackOnKeyBack(); });
}

void WindowInput::pump(bool playerInput) {
    Director& d = Director::get();
    // SDL gives finger positions as fractions of the window, 0 to 1, so they are scaled by this
    // size; mouse positions are not.
    const Size win = d.windowSize();
    // With fingers followed, the mouse events SDL makes from them are not the mouse's.
    auto fromMouse = [&](uint32_t which) { return !settings_.fingers || which != SDL_TOUCH_MOUSEID; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (hooks_.quit) hooks_.quit();
                break;
            case SDL_WINDOWEVENT:
                // Stands before the playerInput check, so a script's run can follow resizing too.
                // Sides below 1 are raised to 1, so no empty size reaches the Director.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && settings_.followSize)
                    d.setWindowSize({float(std::max(1, e.window.data1)), float(std::max(1, e.window.data2))});
                // A script's run must not depend on where the focus is.
                if (!playerInput || !settings_.focusIsBackground) break;
                // One minimising can bring both events; setBackground() ignores the second since
                // the state already matches.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    setBackground(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    setBackground(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (playerInput && e.button.button == SDL_BUTTON_LEFT && fromMouse(e.button.which)) {
                    mouseDown_ = true;
                    d.queueTouch(TouchPhase::Began, 0, d.convertToGL({float(e.button.x), float(e.button.y)}));
                }
                break;
            case SDL_MOUSEMOTION:
                if (playerInput && mouseDown_ && fromMouse(e.motion.which))
                    d.queueTouch(TouchPhase::Moved, 0, d.convertToGL({float(e.motion.x), float(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was not taken here is dropped, so the mouse sends no Ended
                // without its Began.
                if (playerInput && mouseDown_ && e.button.button == SDL_BUTTON_LEFT && fromMouse(e.button.which)) {
                    mouseDown_ = false;
                    d.queueTouch(TouchPhase::Ended, 0, d.convertToGL({float(e.button.x), float(e.button.y)}));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (playerInput && settings_.fingers)
                    finger(e.type, e.tfinger.fingerId, e.tfinger.x * win.width, e.tfinger.y * win.height);
                break;
            case SDL_KEYUP:
                // Acts on release, matching the released key that pressBackKey() queues. The hook
                // is called without a test, so the runner must supply it.
                if (playerInput && !e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    hooks_.back();
                break;
            default: break;
        }
    }
}

// Each finger keeps the smallest free touch id for as long as it is down.
void WindowInput::finger(uint32_t type, int64_t fingerId, float x, float y) {
    auto it = std::find(fingers_.begin(), fingers_.end(), fingerId);
    if (it == fingers_.end()) {
        // Motion or release of a finger whose press was not taken, for instance while player input
        // was off, has no id and is ignored.
        if (type != SDL_FINGERDOWN) return;
        it = std::find(fingers_.begin(), fingers_.end(), int64_t(-1));
        if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), -1);
        *it = fingerId;
    }
    // The slot's index is the touch id. Fingers A and B get 0 and 1; when A lifts, slot 0 becomes
    // -1 and the next finger C gets 0 while B keeps 1.
    const int id = int(it - fingers_.begin());
    const TouchPhase phase = type == SDL_FINGERDOWN ? TouchPhase::Began
                             : type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
    Director& d = Director::get();
    d.queueTouch(phase, id, d.convertToGL({x, y}));
    if (type == SDL_FINGERUP) *it = -1;
}

bool WindowInput::setBackground(bool background) {
    // With no application object the flag is left as it was, so the same request takes effect once
    // there is one.
    if (background == inBackground_ || !application()) return false;
    inBackground_ = background;
    if (background)
        application()->applicationDidEnterBackground();
    else
        application()->applicationWillEnterForeground();
    return true;
}

}  // namespace mg
