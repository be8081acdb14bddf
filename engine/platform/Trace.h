// The run's observable record: subsystems emit JSON events ("ev" plus fields) and the
// runner writes them as JSON lines with "t", the game seconds since launch. With no sink
// installed emitting costs one branch. Callers that build events include <nlohmann/json.hpp>.
#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace mg {

class Trace {
public:
    using Sink = std::function<void(const nlohmann::json&)>;
    static void setSink(Sink sink);
    static bool enabled();
    // Adds "t" (game time) and hands the event to the sink.
    static void emit(nlohmann::json event);
    static void setGameTime(double seconds);
    static double gameTime();
};

}  // namespace mg
