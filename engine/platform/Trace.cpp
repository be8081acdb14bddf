/*
 * Stamps events with the current game time and passes them to one global sink, dropping them when
 * none is set.
 */
#include "engine/platform/Trace.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace mg {
namespace {
Trace::Sink g_sink;
double g_time = 0;
}  // namespace

void Trace::setSink(Sink sink) { g_sink = std::move(sink); }
bool Trace::enabled() { return static_cast<bool>(g_sink); }
void Trace::setGameTime(double seconds) { g_time = seconds; }
double Trace::gameTime() { return g_time; }

void Trace::emit(nlohmann::json event) {
    if (!g_sink) return;
    // Rounded to four decimals: 1.23456 becomes 1.2346.
    event["t"] = std::round(g_time * 1e4) / 1e4;
    g_sink(event);
}

}  // namespace mg
