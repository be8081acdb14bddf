// The sound job of the pack: each manifest sound from its best source. Music, chimes, sparkles
// and the perfume shimmer are played by FluidSynth from the written scores; the noisy effects,
// and any sound whose soundfont cannot be had, are synthesised.
#pragma once
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Manifest.h"

namespace mg::assets {

// Says once per kind of source that it could not be had and what is made instead; safe to
// share between the generator's threads.
class SourceWarnings {
public:
    explicit SourceWarnings(std::function<void(const std::string&)> sink);
    void warnOnce(const std::string& source, const std::string& message);

private:
    std::function<void(const std::string&)> sink_;
    std::mutex lock_;
    std::set<std::string> warned_;
};

// The GM soundfont found when the generator was built ("" when none was).
std::string defaultSoundfont();

// MP3 bit rates (CBR): the effects, and the music, which is worth a few more bits. LAME writes the
// Info tag only when it fits a frame: at 64 kbps and up at this rate (at 22.05 kHz, 48 kbps was
// too small).
constexpr int kSoundKbps = 64, kMusicKbps = 96;

// The samples of a manifest sound (kSampleRate, mono, soundSeconds(spec) long).
std::vector<float> makeSound(const SoundSpec& spec, const std::string& soundfont, SourceWarnings& warnings);

// Writes the manifest sound into `path` (its format from the name). Returns "" or an error.
std::string writeManifestSound(const SoundSpec& spec, const std::string& path, const std::string& soundfont,
                               SourceWarnings& warnings);

}  // namespace mg::assets
