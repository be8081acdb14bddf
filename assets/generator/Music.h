// The pack's written music: the looping wedding tune and the bell and harp figures of the
// sparkles and chimes, as General MIDI note events. A score is played by FluidSynth with a GM
// soundfont (Fluid.h) or, without one, by the simple voices of the synthesiser (Synth.h).
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Manifest.h"

namespace mg::assets {

// GM programs and drum keys the scores use.
namespace gm {
constexpr int kCelesta = 8, kGlockenspiel = 9, kMusicBox = 10, kHarp = 46, kStrings = 48, kFlute = 73,
              kSitar = 104, kShehnai = 111;
constexpr int kDrumChannel = 9, kDrumBank = 128;
constexpr int kHiBongo = 60, kLowBongo = 61, kMuteHiConga = 62, kOpenHiConga = 63, kLowConga = 64,
              kTambourine = 54, kMaracas = 70;
}  // namespace gm

// One channel's instrument and mix (MIDI controller values 0..127).
struct Voice {
    int channel = 0;
    int program = 0;
    int bank = 0;
    int volume = 100;
    int reverb = 40;
};

struct Note {
    double time = 0;    // seconds from the start
    double length = 0;  // seconds held
    int channel = 0;
    int key = 60;       // MIDI key
    int velocity = 100;
};

struct Score {
    double seconds = 0;  // the sound's length; for a loop, its period
    std::vector<Voice> voices;
    std::vector<Note> notes;  // in time order
    double peak = 0.8;        // the level the rendered sound is brought to (0: as rendered, to compare parts)
    double tail = 0;          // how long the last notes ring past the end (folded onto the start of a loop)
};

// The wedding tune: sixteen bars in four phrases, A A' B A', so its opening motif returns; a
// shehnai and flute lead over a sitar figure, a string drone and a dholak-like keherwa on congas
// and bongos. The tempo fits the sixteen bars into `seconds`.
Score weddingTune(double seconds);

// A score for sounds played with instruments (music, sparkle, chime, shimmer); nothing for the
// noisy effects, which are only synthesised.
std::optional<Score> scoreFor(const SoundSpec& spec, double seconds);

}  // namespace mg::assets
