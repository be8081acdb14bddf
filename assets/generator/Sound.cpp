/*
 * Plays a sound from its score through the soundfont when it has one, falls back to synthesis when
 * there is no score or rendering fails, and writes the result as WAV or MP3.
 */
#include "Sound.h"

#include "Fluid.h"
#include "Music.h"
#include "Synth.h"

namespace mg::assets {

SourceWarnings::SourceWarnings(std::function<void(const std::string&)> sink) : sink_(std::move(sink)) {}

void SourceWarnings::warnOnce(const std::string& source, const std::string& message) {
    std::lock_guard<std::mutex> guard(lock_);
    // The lock is held through the sink call, so messages come one at a time and the sink must not
    // call warnOnce again.
    if (warned_.insert(source).second) sink_(message);
}

std::string defaultSoundfont() { return MG_SOUNDFONT; }

std::vector<float> makeSound(const SoundSpec& spec, const std::string& soundfont, SourceWarnings& warnings) {
    double seconds = soundSeconds(spec);
    if (std::optional<Score> score = scoreFor(spec, seconds)) {
        std::vector<float> samples;
        std::string err = renderScore(*score, spec.loop, soundfont, &samples);
        if (err.empty()) return samples;
        warnings.warnOnce("soundfont", "warning: " + err + "; the music, chimes and sparkles it would play are synthesised instead");
    }
    return synthesize(spec);
}

std::string writeManifestSound(const SoundSpec& spec, const std::string& path, const std::string& soundfont,
                               SourceWarnings& warnings) {
    // The format follows spec.name, not path; the size test keeps the subtraction from wrapping on
    // short names.
    bool wav = spec.name.size() >= 4 && spec.name.compare(spec.name.size() - 4, 4, ".wav") == 0;
    return writeSound(path, makeSound(spec, soundfont, warnings), !wav, spec.kind == "music" ? kMusicKbps : kSoundKbps);
}

}  // namespace mg::assets
