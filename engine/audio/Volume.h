// Volume helpers shared by the audio backends: volumes are floats 0..1, and the smallest
// positive value (2^-126, the game's "sound off") must stay silent rather than round up.
#pragma once
#include <cmath>

namespace mg {

// 0..1; anything else (negative, above 1, NaN) is brought into range, NaN as silence.
inline float clampVolume(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// A 0..1 volume as a mixer level 0..max, rounded to nearest: 2^-126 gives 0, never 1.
inline int volumeLevel(float v, int max) { return static_cast<int>(std::lround(double(clampVolume(v)) * max)); }

}  // namespace mg
