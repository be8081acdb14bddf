// Audio backend that plays nothing and remembers everything: what tests and headless runs
// inspect. Effects get ids 1, 2, 3...; files are still looked up so missing ones are reported.
// There is no clock: an effect, looping or not, counts as playing until it is stopped.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace mg {

class RecordingAudio : public AudioEngine {
public:
    struct Effect {
        int id = 0;
        std::string file;  // the name as asked for
        std::string path;  // where it was found, "" when missing
        bool loop = false;
        float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
    };
    struct Music {
        std::string file;  // last track asked for
        std::string path;  // where it was found, "" when missing
        bool loop = false;
        bool playing = false;
        bool paused = false;
    };

    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float v) override;
    float effectsVolume() const override { return effectsVolume_; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float v) override;
    float backgroundMusicVolume() const override { return musicVolume_; }

    // Every effect ever started, in order.
    const std::vector<Effect>& effects() const { return effects_; }
    // The record of an id, or nullptr when the id was never handed out.
    const Effect* effect(int id) const;
    bool isPlaying(int id) const { return active_.count(id) && !paused_.count(id); }
    bool isPaused(int id) const { return paused_.count(id) > 0; }
    std::vector<int> playingIds() const;  // started, not stopped, not paused; ascending
    std::vector<int> pausedIds() const { return {paused_.begin(), paused_.end()}; }
    const Music& music() const { return music_; }
    // One line per call, e.g. "effect a.mp3 id=1 loop=0", "stop 1", "effectsVolume 0.5".
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    std::vector<Effect> effects_;
    std::set<int> active_;  // started and not stopped (paused ones included)
    std::set<int> paused_;
    Music music_;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::vector<std::string> log_;
};

}  // namespace mg
