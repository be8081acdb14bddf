// Synthesised placeholder sounds: short pleasant effects (pops, taps, chimes, sparkles, water,
// rubbing) and a gentle looping music track, as mono float samples. Deterministic: the same
// manifest entry always gives the same samples.
#pragma once
#include <string>
#include <vector>

#include "Manifest.h"

namespace mg::assets {

constexpr int kSampleRate = 22050;

// Samples in [-1, 1] at kSampleRate. Looping sounds wrap their tails around, so the last
// sample flows into the first.
std::vector<float> synthesize(const SoundSpec& spec);

// The file bytes for the name's format: MP3 (LAME, mono, CBR) or RIFF PCM 16-bit WAV.
// Returns "" or an error message.
std::string writeSound(const std::string& path, const std::vector<float>& samples, bool mp3, int kbps);

}  // namespace mg::assets
