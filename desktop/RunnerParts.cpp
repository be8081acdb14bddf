/*
 * Builds the sound engine and the platform a runner starts with; each factory hands ownership to
 * its caller.
 */
#include "desktop/RunnerParts.h"

#include "desktop/DesktopHost.h"
#include "desktop/DesktopPlatform.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/TracingAudio.h"

namespace mg {

std::unique_ptr<AudioEngine> runnerSound(bool device) {
    std::unique_ptr<AudioEngine> sound;
    if (device)
        sound = std::make_unique<SdlMixerAudio>();
    else
        sound = std::make_unique<RecordingAudio>();
    return std::make_unique<TracingAudio>(std::move(sound));
}

std::unique_ptr<Platform> runnerPlatform(SDL_Window* window, std::optional<int>& exitCode, DesktopHost* const& host) {
    // Both captures are references, so a host assigned after this call is still the one halted,
    // and both variables must outlive the platform.
    return std::make_unique<DesktopPlatform>(window, [&exitCode, &host](int code) {
        exitCode = code;
        if (host) host->halt();
    });
}

}  // namespace mg
