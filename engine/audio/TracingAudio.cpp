// The tracing audio decorator: one trace event per game-visible sound operation.
#include "engine/audio/TracingAudio.h"

#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudio.h"
#include "engine/platform/Trace.h"

namespace mg {
namespace {
// For operations with nothing to report but their name; the others build their own event.
void emitOp(const char* op) { Trace::emit({{"ev", "sound"}, {"op", op}}); }
}  // namespace

// A null backend is replaced by a RecordingAudio, so the other methods dereference inner_ without
// a check.
TracingAudio::TracingAudio(std::unique_ptr<AudioEngine> inner)
    : inner_(inner ? std::move(inner) : std::make_unique<RecordingAudio>()) {}

int TracingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // The backend runs first because the event carries the id it returns; pitch, pan and gain are
    // forwarded but not traced.
    int id = inner_->playEffect(file, loop, pitch, pan, gain);
    Trace::emit({{"ev", "sound"}, {"op", "effect"}, {"file", file}, {"id", id}, {"loop", loop}});
    return id;
}

void TracingAudio::stopEffect(int id) {
    inner_->stopEffect(id);
    Trace::emit({{"ev", "sound"}, {"op", "stop"}, {"id", id}});
}

void TracingAudio::stopAllEffects() {
    inner_->stopAllEffects();
    emitOp("stopAll");
}

void TracingAudio::pauseAllEffects() {
    inner_->pauseAllEffects();
    emitOp("pauseAll");
}

void TracingAudio::resumeAllEffects() {
    inner_->resumeAllEffects();
    emitOp("resumeAll");
}

void TracingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    inner_->playBackgroundMusic(file, loop);
    Trace::emit({{"ev", "sound"}, {"op", "music"}, {"file", file}, {"loop", loop}});
}

void TracingAudio::setEffectsVolume(float v) {
    // Both volumes must be read before the setter runs, as emitVolumeIfChanged compares them with
    // what the backend reports afterwards.
    float music = inner_->backgroundMusicVolume(), effects = inner_->effectsVolume();
    inner_->setEffectsVolume(v);
    emitVolumeIfChanged(music, effects);
}

void TracingAudio::setBackgroundMusicVolume(float v) {
    float music = inner_->backgroundMusicVolume(), effects = inner_->effectsVolume();
    inner_->setBackgroundMusicVolume(v);
    emitVolumeIfChanged(music, effects);
}

// Compares what the backend reports, not what was requested: if it holds 1.0 and clamps a request
// for 1.5, nothing changed and no event is written. Exact float comparison is enough, since both
// sides come from the same getters.
void TracingAudio::emitVolumeIfChanged(float musicBefore, float effectsBefore) {
    float music = inner_->backgroundMusicVolume(), effects = inner_->effectsVolume();
    if (music == musicBefore && effects == effectsBefore) return;
    Trace::emit({{"ev", "sound"}, {"op", "volume"}, {"music", music}, {"effects", effects}});
}

}  // namespace mg
