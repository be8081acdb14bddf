// Deterministic randomness for the generator: a name hash to seed from, and a small
// xorshift source, so the same manifest always paints and synthesises the same bytes.
#pragma once
#include <cstdint>
#include <string>

namespace mg::assets {

// FNV-1a of a name.
inline uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // In [0, 1), on a grid of 2^-24 (exact in float as in double).
    double unit() { return double(next() >> 8) / double(1u << 24); }
    double noise() { return unit() * 2 - 1; }
};

}  // namespace mg::assets
