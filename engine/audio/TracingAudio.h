// Decorator that forwards to any audio backend and writes what the game asked of it to the
// trace as {"ev":"sound","op":...} events: effects, stops, pause/resume all, music and
// volume changes (a volume event carries both current volumes).
#pragma once
#include <memory>

#include "engine/audio/AudioEngine.h"

namespace mg {

class TracingAudio : public AudioEngine {
public:
    explicit TracingAudio(std::unique_ptr<AudioEngine> inner);

    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float v) override;
    float effectsVolume() const override { return inner_->effectsVolume(); }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override { inner_->stopBackgroundMusic(); }
    void pauseBackgroundMusic() override { inner_->pauseBackgroundMusic(); }
    void resumeBackgroundMusic() override { inner_->resumeBackgroundMusic(); }
    void setBackgroundMusicVolume(float v) override;
    float backgroundMusicVolume() const override { return inner_->backgroundMusicVolume(); }

    AudioEngine& inner() { return *inner_; }

private:
    void emitVolumeIfChanged(float musicBefore, float effectsBefore);

    std::unique_ptr<AudioEngine> inner_;
};

}  // namespace mg
