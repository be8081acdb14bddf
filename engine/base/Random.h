// The one seedable uniform 32-bit random source of the game. Tests and scripted runs
// fix the seed so a run is repeatable; the toolkit maps values into ranges.
#pragma once
#include <cstdint>

namespace mg {

class Random {
public:
    static void seed(uint64_t s);
    static uint32_t next32();
    // [0, k): value * k / 2^32
    static uint32_t below(uint32_t k) { return static_cast<uint32_t>((uint64_t(next32()) * k) >> 32); }
    // [a, b]: a + value / (2^32 - 1) * (b - a)
    static float between(float a, float b) { return a + float(double(next32()) / 4294967295.0) * (b - a); }
    // [a, b): a + value / 2^32 * (b - a)
    static float betweenOpen(float a, float b) { return a + float(double(next32()) / 4294967296.0) * (b - a); }
};

}  // namespace mg
