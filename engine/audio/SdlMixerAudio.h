// Audio backend on SDL2_mixer. The device is opened on first use; without one (a headless
// machine) everything stays silent but ids are still handed out. Effects are cached by path;
// each id remembers its channel, and a channel knows which id it plays, so an old id never
// stops a later effect that reused the channel. Pitch is accepted and ignored (always 1.0).
// One live instance per process: SDL_mixer's state is global.
#pragma once
#include <memory>

#include "engine/audio/AudioEngine.h"

namespace mg {

class SdlMixerAudio : public AudioEngine {
public:
    SdlMixerAudio();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float v) override;
    float effectsVolume() const override;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float v) override;
    float backgroundMusicVolume() const override;

    // Inspection, for tests and diagnostics.
    bool deviceOpen();               // opens the device if not tried yet
    bool isPlaying(int id) const;    // the id still owns its channel and it is sounding (or paused)
    int channelOf(int id) const;     // -1 when the id plays nowhere (missing file, stopped, reused)
    int channelCount() const;
    int mixerVolumeOf(int id) const; // channel level 0..128, -1 when the id plays nowhere
    int musicMixerVolume() const;    // 0..128, -1 without a device
    bool musicPlaying() const;       // a track is loaded and not finished (paused counts)
    bool musicPaused() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mg
