#include "engine/core/ActionScheduler.h"

#include <cassert>

#include "engine/nodes/Node.h"

namespace mg {
namespace {
// The node by weak reference, and its address, which needs no ownership: a node whose
// reference has not expired is alive, as nothing else runs meanwhile. Advancing a node
// that may run game code keeps it alive itself (Activity::advance).
struct Entry {
    std::weak_ptr<Node> ref;
    Node* node;
};
std::vector<Entry> g_nodes;
uint64_t g_resets = 0;
bool g_inUpdate = false;
}  // namespace

void ActionScheduler::add(const std::weak_ptr<Node>& node) {
    if (auto n = node.lock()) g_nodes.push_back({node, n.get()});
}
bool ActionScheduler::inUpdate() { return g_inUpdate; }
size_t ActionScheduler::registeredCount() { return g_nodes.size(); }
void ActionScheduler::reset() {
    g_nodes.clear();
    ++g_resets;
}

void ActionScheduler::update(float dt) {
    const uint64_t pass = ++pass_;
    g_inUpdate = true;
    const uint64_t resets = g_resets;
    // One walk advances every node and drops those that are gone or have nothing left to
    // run, so each node is touched once a frame. Nodes registered during this pass (at
    // the end of the list) start next frame.
    const size_t n = g_nodes.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (g_nodes[i].ref.expired()) continue;
        Node* node = g_nodes[i].node;
        Activity& activity = node->activity();
        if (node->isRunning()) {
            if (activity.stepsInPlace()) {
                // Nothing that steps in place can let the node go or reset this list.
                activity.stepInPlace(dt, pass);
            } else {
                node->advance(dt);
                if (resets != g_resets) break;
                // The node's own game code may have let it go, or stopped everything it ran.
                if (g_nodes[i].ref.expired()) continue;
            }
        }
        if (activity.idle()) {
            activity.leftScheduler();
            continue;
        }
        assert(kept <= i);
        if (kept != i) g_nodes[kept] = std::move(g_nodes[i]);
        ++kept;
    }
    g_inUpdate = false;
    if (resets != g_resets) return;  // a reset during the pass already emptied the list
    // (Never onto itself: a weak pointer moved onto itself comes out empty.)
    for (size_t i = n; i < g_nodes.size(); ++i, ++kept)
        if (kept != i) g_nodes[kept] = std::move(g_nodes[i]);
    g_nodes.resize(kept);
}

}  // namespace mg
