// One run of the game in this process: the process-wide services every way of running it
// needs (director, globals, files, settings store, renderer, random seed, platform, sound,
// host, routes, the scene-change trace), installed in one fixed order when the session is
// made and torn down in the reverse order when it ends. Whoever runs the game says only
// what differs: where the files are and how to make each part.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bridge/Host.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace mg {

class AppDelegate;

class GameSession {
public:
    // What the game is shown on.
    struct View {
        View() = default;
        View(std::unique_ptr<Renderer> r, Size w, std::optional<Size> d = std::nullopt, bool shown = true)
            : renderer(std::move(r)), window(w), design(d), drawn(shown) {}
        std::unique_ptr<Renderer> renderer;  // none: the session cannot start
        Size window;                         // pixels
        std::optional<Size> design;          // a canvas other than the renderer's
        bool drawn = true;                   // false: frames are not drawn (nobody sees them)
    };
    struct Parts {
        std::string assets;  // replacement files searched before the pack; empty = none
        std::string pack;    // the asset pack
        std::string data;    // the writable directory ("UserDefault.kv" lives there)
        // Made in this order once the files are in place (a renderer may start reading the
        // first pictures), each after the ones before it exist. A part left empty keeps
        // whatever is installed already and is left alone at the end; only the view is needed.
        std::function<View()> view;
        std::function<uint64_t()> seed;  // empty: 1
        std::function<std::unique_ptr<Platform>()> platform;
        std::function<std::unique_ptr<AudioEngine>()> audio;
        std::function<std::unique_ptr<Host>()> host;
    };

    explicit GameSession(Parts parts);
    // The stage is emptied and the application object destroyed first, while every service
    // is still there; the store writes what is still pending.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when no renderer could be made: nothing past the files was installed.
    bool ready() const { return ready_; }

    // Creates the application object and launches it (the first scene is on its way).
    AppDelegate& launch();
    // The window, canvas and phone numbers as {"ev":"device",...}, once the launch has set them.
    static void traceDevice();

private:
    bool ready_ = false;
    bool platform_ = false, audio_ = false, host_ = false;
};

}  // namespace mg
