// The dump of a node tree, from each node's public state and its class's dumpExtra.
#include "engine/nodes/NodeDump.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/nodes/Node.h"

namespace mg {

// Recurses depth first. The position, scale and rotation keys are the node's own values, while
// "box" is its content rectangle carried through the world transform.
nlohmann::json dumpTree(const Node& node) {
    const Size size = node.contentSize();
    const Rect box = node.nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    // Two decimals: 12.3456 becomes 1234.56, rounds to 1235 and comes out as 12.35.
    auto round2 = [](float v) { return std::round(v * 100.f) / 100.f; };
    nlohmann::json j = {{"class", node.className()},
                        {"x", round2(node.positionX())},
                        {"y", round2(node.positionY())},
                        {"z", node.localZOrder()},
                        {"tag", node.tag()},
                        {"sx", round2(node.scaleX())},
                        {"sy", round2(node.scaleY())},
                        {"rot", round2(node.rotationSkewX())},
                        {"opacity", node.opacity()},
                        {"visible", node.isVisible()},
                        {"actions", node.numberOfRunningActions()},
                        {"box", {round2(box.origin.x), round2(box.origin.y), round2(box.size.width),
                                 round2(box.size.height)}}};
    // Runs after the common keys are set and before "children", so a class can replace a common
    // key, but anything it puts under "children" is overwritten below.
    node.dumpExtra(j);
    nlohmann::json kids = nlohmann::json::array();
    // Must come before the loop, which takes the children in their stored order.
    const_cast<Node&>(node).sortChildren();  // drawing order; sorting changes nothing else
    for (auto& c : node.children()) kids.push_back(dumpTree(*c));
    j["children"] = std::move(kids);
    return j;
}

}  // namespace mg
