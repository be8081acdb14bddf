// Parts of a game session that the desktop and the browser runner make alike.
#pragma once
#include <memory>
#include <optional>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Platform.h"

struct SDL_Window;

namespace mg {

class DesktopHost;

// The sound device's engine, or recorded where nobody listens; traced either way.
std::unique_ptr<AudioEngine> runnerSound(bool device);
// The runner's platform (`window` may be null): the exit the game asks for is carried out by
// the runner, which finds its code in `exitCode`; the host (once there is one) stops its work.
std::unique_ptr<Platform> runnerPlatform(SDL_Window* window, std::optional<int>& exitCode, DesktopHost* const& host);

}  // namespace mg
