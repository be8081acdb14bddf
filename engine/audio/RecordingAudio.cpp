// The recording audio backend: state and an operation log, no sound.
#include "engine/audio/RecordingAudio.h"

#include <cstdio>

#include "engine/audio/Volume.h"
#include "engine/io/FileUtils.h"

namespace mg {
namespace {
// %g drops trailing zeros, so log lines read "0.5" or "1" and stay easy to compare.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}
}  // namespace

int RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Effect e;
    // effects_ never shrinks, not even when effects stop, so ids are not reused and the record of
    // id n sits at index n - 1.
    e.id = static_cast<int>(effects_.size()) + 1;
    e.file = file;
    e.path = FileUtils::get().fullPathFor(file);
    e.loop = loop;
    e.pitch = pitch;
    e.pan = pan;
    e.gain = gain;
    effects_.push_back(e);
    active_.insert(e.id);
    log_.push_back("effect " + file + " id=" + std::to_string(e.id) + " loop=" + (loop ? "1" : "0"));
    return e.id;
}

// The pointer leads into effects_, and a later playEffect() may move that storage, so don't keep
// it across calls.
const RecordingAudio::Effect* RecordingAudio::effect(int id) const {
    if (id < 1 || id > static_cast<int>(effects_.size())) return nullptr;
    return &effects_[id - 1];
}

// An id that isn't active changes no state, but the call is still logged.
void RecordingAudio::stopEffect(int id) {
    active_.erase(id);
    paused_.erase(id);
    log_.push_back("stop " + std::to_string(id));
}

void RecordingAudio::stopAllEffects() {
    active_.clear();
    paused_.clear();
    log_.push_back("stopAll");
}

void RecordingAudio::pauseAllEffects() {
    // A snapshot: effects started after this call count as playing, while those paused earlier
    // stay paused because active_ still holds them.
    paused_ = active_;
    log_.push_back("pauseAll");
}

void RecordingAudio::resumeAllEffects() {
    paused_.clear();
    log_.push_back("resumeAll");
}

void RecordingAudio::setEffectsVolume(float v) {
    // The clamped value is what gets stored and logged, not the argument.
    effectsVolume_ = clampVolume(v);
    log_.push_back("effectsVolume " + number(effectsVolume_));
}

std::vector<int> RecordingAudio::playingIds() const {
    std::vector<int> ids;
    for (int id : active_)
        if (!paused_.count(id)) ids.push_back(id);
    return ids;
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    // Replaces the whole record, so a new track also clears an earlier pause. It counts as playing
    // even if the file was not found; path is then empty.
    music_ = {file, FileUtils::get().fullPathFor(file), loop, true, false};
    log_.push_back("music " + file + " loop=" + (loop ? "1" : "0"));
}

// file, path and loop are kept, so the last track can still be inspected after it stops.
void RecordingAudio::stopBackgroundMusic() {
    music_.playing = false;
    music_.paused = false;
    log_.push_back("stopMusic");
}

void RecordingAudio::pauseBackgroundMusic() {
    // Pausing while no music plays leaves paused false.
    music_.paused = music_.playing;
    log_.push_back("pauseMusic");
}

void RecordingAudio::resumeBackgroundMusic() {
    music_.paused = false;
    log_.push_back("resumeMusic");
}

void RecordingAudio::setBackgroundMusicVolume(float v) {
    musicVolume_ = clampVolume(v);
    log_.push_back("musicVolume " + number(musicVolume_));
}

}  // namespace mg
