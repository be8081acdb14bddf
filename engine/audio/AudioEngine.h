// Sound playback seam: effects with ids and one background music track.
// Backends: SDL2_mixer for play, and a recording backend for tests and traces.
#pragma once
#include <string>

namespace mg {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // Starts an effect and returns its id (> 0). A missing or undecodable file is silent
    // but still gets an id, so callers never see a failure.
    virtual int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                           float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(int id) = 0;  // id 0 or unknown: nothing
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float v) = 0;
    virtual float effectsVolume() const = 0;

    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float v) = 0;
    virtual float backgroundMusicVolume() const = 0;
};

}  // namespace mg
