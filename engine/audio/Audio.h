// The game's one audio engine, reached from anywhere on the game thread. Until a runner
// installs a real backend it is a RecordingAudio, so tests and headless runs need no device.
#pragma once
#include <memory>

#include "engine/audio/AudioEngine.h"

namespace mg {

AudioEngine& audio();
// Replaces the engine (the previous one is destroyed); nullptr installs a fresh RecordingAudio.
void setAudio(std::unique_ptr<AudioEngine> engine);

}  // namespace mg
