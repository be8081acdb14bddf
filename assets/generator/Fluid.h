// Plays a score (Music.h) with FluidSynth and a General MIDI soundfont, offline: no audio
// driver, the synthesiser is run into a buffer at the pack's sample rate, one thread, chorus off,
// so the same score always gives the same samples.
#pragma once
#include <string>
#include <vector>

#include "Music.h"

namespace mg::assets {

// True when this generator was built with FluidSynth.
bool haveFluidSynth();

// Renders the score as mono samples at kSampleRate, brought to the score's peak. A loop is
// rendered with its tail, and the tail is folded back onto the start, as it sounds when the
// loop repeats. Returns "" or why it could not (no FluidSynth, the soundfont missing or unreadable).
std::string renderScore(const Score& score, bool loop, const std::string& soundfont, std::vector<float>* out);

}  // namespace mg::assets
