// A node tree as JSON, for the runner's `dump` and for tests that look for pictures on
// screen: class, file/text, position, z, tag, scale, rotation, opacity, visible, running
// actions, box in canvas points, children in drawing order.
#pragma once
#include <nlohmann/json_fwd.hpp>

namespace mg {

class Node;

nlohmann::json dumpTree(const Node& node);

}  // namespace mg
