// One line of a runner script turned into a command, as a pure function with no game state
// so it can be tested and fuzzed on its own. Coordinates are canvas points (y up); a
// malformed line gives an error text instead, and the caller reports it and carries on.
#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Geometry.h"

namespace mg::script {

enum class Op {
    Nothing,  // blank line or comment
    Wait,
    Tap,
    Down,
    Move,
    Up,
    Cancel,
    Drag,
    KeyBack,
    HostBack,
    HostReward,
    HostOnline,
    HostOffline,
    Background,
    Foreground,
    Screenshot,
    Dump,
    Quit,
};

struct Command {
    Op op = Op::Nothing;
    Vec2 from;            // tap/down/move/up/cancel point; drag start
    Vec2 to;              // drag end
    double seconds = 0;   // wait and drag duration
    std::string name;     // screenshot file name without ".png"
};

struct Error {
    std::string text;
};

// Longest wait or drag a line may ask for (one game day), so a typo cannot hang a run.
constexpr double kMaxSeconds = 86400;
// Farthest a point may lie from the origin on either axis, far outside any canvas: larger
// numbers do not fit a float, or overflow when a drag steps between two of them.
constexpr double kMaxCoordinate = 1e6;

[[nodiscard]] std::variant<Command, Error> parseScriptLine(std::string_view line);

// Frames of 1/60 s that a duration takes (rounded to the nearest frame).
int framesFor(double seconds);

}  // namespace mg::script
