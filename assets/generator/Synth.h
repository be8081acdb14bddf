// Synthesised sounds: short pleasant effects (pops, taps, chimes, sparkles, water, rubbing) and
// the written tune played by simple voices, as mono float samples. The noisy effects are always
// made here; the music, chimes and sparkles too when no soundfont can be had. Deterministic: the
// same manifest entry always gives the same samples.
#pragma once
#include <string>
#include <vector>

#include "Manifest.h"

namespace mg::assets {

// The game's audio device runs at 44.1 kHz (SdlMixerAudio). SDL_mixer converts a chunk to the
// device rate when it loads it and, when it has to resample, drops the converter's last ~1024
// frames, so a loop at another rate would come out 23 ms short and jump on every repeat.
constexpr int kSampleRate = 44100;

// The sound's length: the manifest's seconds, else its kind's own.
double soundSeconds(const SoundSpec& spec);

// Samples in [-1, 1] at kSampleRate, soundSeconds(spec) long. Looping sounds wrap their tails around, so the last
// sample flows into the first.
std::vector<float> synthesize(const SoundSpec& spec);

// The file bytes for the name's format: MP3 (LAME, mono, CBR, with the Info tag that gives the
// encoder delay and padding; needs kbps >= 64) or RIFF PCM 16-bit WAV.
// Returns "" or an error message.
std::string writeSound(const std::string& path, const std::vector<float>& samples, bool mp3, int kbps);

}  // namespace mg::assets
