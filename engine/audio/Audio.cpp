// The global audio engine slot.
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudio.h"

namespace mg {
namespace {
std::unique_ptr<AudioEngine>& slot() {
    // Built on first use, so audio() has an engine to return even when it is called before
    // setAudio().
    static std::unique_ptr<AudioEngine> engine = std::make_unique<RecordingAudio>();
    return engine;
}
}  // namespace

AudioEngine& audio() { return *slot(); }

void setAudio(std::unique_ptr<AudioEngine> engine) {
    slot() = engine ? std::move(engine) : std::make_unique<RecordingAudio>();
}

}  // namespace mg
