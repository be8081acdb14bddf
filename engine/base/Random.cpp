#include "engine/base/Random.h"

namespace mg {
namespace {
// xorshift64*: small, fast, good enough for effects and wobbles, and fully determined by its seed.
uint64_t g_state = 0x9E3779B97F4A7C15ull;
}

void Random::seed(uint64_t s) { g_state = s ? s * 0x9E3779B97F4A7C15ull : 0x9E3779B97F4A7C15ull; }

uint32_t Random::next32() {
    g_state ^= g_state >> 12;
    g_state ^= g_state << 25;
    g_state ^= g_state >> 27;
    return static_cast<uint32_t>((g_state * 2685821657736338717ull) >> 32);
}

}  // namespace mg
