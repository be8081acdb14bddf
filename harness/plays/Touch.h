// Where a finger touches a node: the centre of its box, in canvas points.
#pragma once
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "harness/GameHarness.h"

namespace play {

// The centre of a node's box in canvas points.
inline mg::Vec2 centreOf(const mg::Node* n) {
    const mg::Rect b = n->boundingBox();
    const mg::Vec2 local{b.midX(), b.midY()};
    return n->parent() ? n->parent()->convertToWorldSpace(local) : local;
}
inline void tapOn(mg::GameHarness& h, const mg::Node* n) { h.tap(centreOf(n)); }

}  // namespace play
