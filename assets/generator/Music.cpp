// The written music. The tune is in D (Sa = D), on the major scale, in eighth-note steps; the
// phrases are spelled as scale degrees so that they read like the sargam they were written in.
#include "Music.h"
#include "Seeded.h"

#include <algorithm>
#include <cmath>

namespace mg::assets {

namespace {

// Semitones above Sa for the sargam names; an apostrophe is the octave above, a trailing
// underscore the octave below.
enum : int { N_ = -1, S = 0, R = 2, G = 4, M = 5, P = 7, D = 9, N = 11, S2 = 12, R2 = 14, G2 = 16, P2 = 19, Rest = -99 };

struct Step {
    int degree;   // semitones above Sa, or Rest
    int eighths;  // length in eighth notes
    int grace;    // a quick grace note this many semitones above (a shehnai kan), 0: none
};
using Bar = std::vector<Step>;

// Phrase A: rises Sa Re Ga .. Pa, turns, climbs to the upper Sa and rests on Pa (open).
const std::vector<Bar> kPhraseA = {
    {{S, 1, 0}, {R, 1, 0}, {G, 2, 1}, {G, 1, 0}, {M, 1, 0}, {P, 2, 2}},
    {{P, 1, 0}, {D, 1, 0}, {P, 1, 0}, {M, 1, 0}, {G, 2, 1}, {R, 2, 0}},
    {{G, 1, 0}, {M, 1, 0}, {P, 2, 0}, {D, 1, 0}, {N, 1, 0}, {S2, 2, 2}},
    {{N, 1, 0}, {S2, 1, 0}, {D, 2, 0}, {P, 4, 2}},
};
// A' ends on Sa (closed).
const Bar kCloseBar = {{R, 1, 0}, {G, 1, 0}, {R, 1, 0}, {N_, 1, 0}, {S, 4, 2}};
// Phrase B: the answer, higher, around the upper Sa, falling back to Ga.
const std::vector<Bar> kPhraseB = {
    {{S2, 2, 2}, {S2, 1, 0}, {R2, 1, 0}, {S2, 1, 0}, {N, 1, 0}, {D, 2, 0}},
    {{P, 1, 0}, {D, 1, 0}, {N, 1, 0}, {S2, 1, 0}, {D, 2, 1}, {P, 2, 0}},
    {{M, 1, 0}, {P, 1, 0}, {D, 1, 0}, {P, 1, 0}, {M, 1, 0}, {G, 1, 0}, {R, 1, 0}, {G, 1, 0}},
    {{M, 2, 0}, {G, 1, 0}, {R, 1, 0}, {G, 4, 1}},
};

// The sitar figure of a bar around its root: root, fifth, octave, fifth with the
// in-between strokes lighter (semitones above the root, velocity).
const std::pair<int, int> kSitarFigure[8] = {{0, 82}, {7, 50}, {12, 64}, {7, 46}, {16, 60}, {7, 46}, {12, 62}, {7, 50}};

// Keherwa on the hand drums, per eighth: dha ge na ti | na ka dhi na.
struct Stroke {
    int eighth, key, velocity;
};
const Stroke kKeherwa[] = {
    {0, gm::kLowConga, 100}, {0, gm::kHiBongo, 72},  {1, gm::kLowBongo, 64},    {2, gm::kMuteHiConga, 74},
    {3, gm::kHiBongo, 58},   {4, gm::kMuteHiConga, 70}, {5, gm::kLowBongo, 56},  {6, gm::kLowConga, 88},
    {6, gm::kOpenHiConga, 78}, {7, gm::kHiBongo, 66},   {2, gm::kTambourine, 44}, {6, gm::kTambourine, 48},
    {1, gm::kMaracas, 30},   {3, gm::kMaracas, 26},   {5, gm::kMaracas, 30},   {7, gm::kMaracas, 26},
};

constexpr int kSa = 74;      // D5: the lead's Sa
constexpr int kLowSa = 50;   // D3: the sitar's and the drone's Sa
enum Channel : int { kLead = 0, kFluteCh = 1, kSitarCh = 2, kDroneCh = 3, kBellCh = 4 };

struct Writer {
    Score& score;
    double eighth;
    Rng rng{fnv1a("wedding tune")};
    void note(double eighths, double lengthEighths, int channel, int key, int velocity) {
        // A little life in the velocities, the same on every run.
        int v = std::clamp(velocity + int(rng.next() % 7) - 3, 1, 127);
        score.notes.push_back({eighths * eighth, lengthEighths * eighth, channel, key, v});
    }
};

// Writes a phrase on `channel`; `doubled` adds the flute in unison, softly.
void writePhrase(Writer& w, const std::vector<Bar>& bars, int firstBar, int channel, int velocity, bool doubled) {
    for (size_t b = 0; b < bars.size(); ++b) {
        double at = double(firstBar + int(b)) * 8;
        for (const Step& s : bars[b]) {
            if (s.degree != Rest) {
                double graceLength = s.grace ? 0.22 : 0;
                if (s.grace) w.note(at, graceLength + 0.05, channel, kSa + s.degree + s.grace, velocity - 16);
                // Legato: each note held to just before the next.
                w.note(at + graceLength, s.eighths - graceLength - 0.08, channel, kSa + s.degree,
                       velocity + (s.eighths >= 2 ? 6 : 0));
                if (doubled) w.note(at, s.eighths - 0.08, kFluteCh, kSa + s.degree, velocity - 30);
            }
            at += s.eighths;
        }
    }
}

}  // namespace

Score weddingTune(double seconds) {
    constexpr int kBars = 16;
    Score score;
    score.seconds = seconds;
    score.peak = 0.6;
    score.tail = 3.0;
    score.voices = {
        {kLead, gm::kShehnai, 0, 92, 36},  {kFluteCh, gm::kFlute, 0, 96, 44}, {kSitarCh, gm::kSitar, 0, 104, 40},
        {kDroneCh, gm::kStrings, 0, 58, 60}, {kBellCh, gm::kCelesta, 0, 80, 60},
        {gm::kDrumChannel, 0, gm::kDrumBank, 100, 24},
    };
    Writer w{score, seconds / (kBars * 8)};

    // A, A', B, A': the opening motif comes back twice.
    std::vector<Bar> closed = kPhraseA;
    closed.back() = kCloseBar;
    writePhrase(w, kPhraseA, 0, kLead, 92, false);
    writePhrase(w, closed, 4, kLead, 92, false);
    writePhrase(w, kPhraseB, 8, kFluteCh, 100, false);
    writePhrase(w, closed, 12, kLead, 94, true);

    // The sitar figure on the root of each bar (Sa, or Pa and Ma where the tune leans there).
    const int roots[kBars] = {S, S, S, P, S, S, S, S, S, P, M, S, S, S, S, S};
    for (int bar = 0; bar < kBars; ++bar)
        for (int e = 0; e < 8; ++e) {
            auto [interval, velocity] = kSitarFigure[e];
            int key = kLowSa + roots[bar] + interval;
            if (roots[bar] == P) key -= 12;  // Pa below, so the figure stays low
            w.note(bar * 8 + e, 1.6, kSitarCh, key, velocity);
        }

    // The drone: Sa and Pa held through each phrase.
    for (int phrase = 0; phrase < 4; ++phrase)
        for (int key : {kLowSa, kLowSa + 7, kLowSa + 12}) w.note(phrase * 32, 31.6, kDroneCh, key, key == kLowSa ? 64 : 48);

    // Keherwa in every bar; the last bar of each phrase ends on a roll into the next.
    for (int bar = 0; bar < kBars; ++bar) {
        bool roll = bar % 4 == 3;
        for (const Stroke& s : kKeherwa) {
            if (roll && s.eighth >= 6 && s.key != gm::kTambourine) continue;
            w.note(bar * 8 + s.eighth, 0.9, gm::kDrumChannel, s.key, s.velocity);
        }
        if (roll) {
            const int keys[] = {gm::kHiBongo, gm::kMuteHiConga, gm::kHiBongo, gm::kLowBongo};
            for (int k = 0; k < 4; ++k)
                w.note(bar * 8 + 6 + k * 0.5, 0.45, gm::kDrumChannel, keys[k], 58 + 8 * k);
        }
    }
    // A twinkle of the celesta where the phrases close (bars 8 and 16).
    for (int bar : {7, 15})
        for (int k = 0; k < 4; ++k) {
            const int up[] = {S2, G2, P2, S2 + 12};
            w.note(bar * 8 + 4 + k * 0.5, 2, kBellCh, kSa + up[k], 56 + 4 * k);
        }

    std::stable_sort(score.notes.begin(), score.notes.end(), [](const Note& a, const Note& b) { return a.time < b.time; });
    return score;
}

std::optional<Score> scoreFor(const SoundSpec& spec, double seconds) {
    if (spec.kind == "music") return weddingTune(seconds);
    const int transpose = int(std::lround(12 * std::log2(std::max(spec.pitch, 0.1))));
    const int penta[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    Rng rng(fnv1a(spec.name));
    Score score;
    score.seconds = seconds;
    if (spec.kind == "sparkle") {
        // A quick rising run on the celesta, its top doubled by the glockenspiel.
        score.voices = {{0, gm::kCelesta, 0, 110, 56}, {1, gm::kGlockenspiel, 0, 70, 56}};
        int step = int(rng.next() % 3);
        const int base = 84 + transpose;  // C6
        for (int i = 0; i < 5; ++i) {
            int key = base + penta[std::min(10, step + i + int(i > 2 && rng.next() % 2))];
            score.notes.push_back({i * 0.065, 0.5, 0, key, 92 - 5 * i});
            if (i == 4) score.notes.push_back({i * 0.065, 0.5, 1, key, 64});
        }
        score.tail = 1.0;
    } else if (spec.kind == "chime") {
        // Phase complete: a harp rolls up a major chord and a music box rings its top.
        score.voices = {{0, gm::kHarp, 0, 110, 50}, {1, gm::kMusicBox, 0, 100, 56}};
        const int base = 72 + transpose;  // C5
        const int chord[] = {0, 4, 7, 12};
        for (int i = 0; i < 4; ++i) score.notes.push_back({i * 0.055, 0.8, 0, base + chord[i], 84 + 4 * i});
        score.notes.push_back({0.24, 0.9, 1, base + 16, 90});
        score.notes.push_back({0.24, 0.9, 1, base + 24, 70});
        score.tail = 1.5;
    } else if (spec.kind == "shimmer") {
        // A loop of soft celesta twinkles, high and unhurried.
        score.voices = {{0, gm::kCelesta, 0, 90, 70}};
        score.peak = 0.6;  // it goes on while the child sprays: under the short effects
        const int base = 88 + transpose;  // E6
        for (double t = 0; t < seconds - 0.02; t += 0.11 + 0.08 * rng.unit())
            score.notes.push_back({t, 0.3, 0, base + penta[rng.next() % 8], 40 + int(rng.next() % 30)});
        score.tail = 1.5;
    } else {
        return std::nullopt;
    }
    return score;
}

}  // namespace mg::assets
