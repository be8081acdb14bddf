#include "engine/core/ActionScheduler.h"

#include "engine/nodes/Node.h"

namespace mg {
namespace {
// The node by weak reference, and its address for the sweep, which needs no ownership: a
// node whose reference has not expired is alive, as nothing else runs meanwhile.
struct Entry {
    std::weak_ptr<Node> ref;
    Node* node;
};
std::vector<Entry> g_nodes;
uint64_t g_pass = 0;
bool g_inUpdate = false;
}  // namespace

void ActionScheduler::add(const std::weak_ptr<Node>& node) {
    if (auto n = node.lock()) g_nodes.push_back({node, n.get()});
}
uint64_t ActionScheduler::pass() { return g_pass; }
bool ActionScheduler::inUpdate() { return g_inUpdate; }
size_t ActionScheduler::registeredCount() { return g_nodes.size(); }
void ActionScheduler::reset() { g_nodes.clear(); }

void ActionScheduler::update(float dt) {
    ++g_pass;
    g_inUpdate = true;
    const size_t n = g_nodes.size();  // nodes registered during this pass start next frame
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<Node> node = g_nodes[i].ref.lock();
        if (node && node->isRunning()) node->advance(dt);
    }
    g_inUpdate = false;
    // Drop nodes that are gone or have nothing left to run.
    size_t w = 0;
    for (size_t i = 0; i < g_nodes.size(); ++i) {
        if (g_nodes[i].ref.expired()) continue;
        Node* node = g_nodes[i].node;
        if (node->actions_.empty() && node->timers_.empty()) {
            node->registered_ = false;
            continue;
        }
        if (w != i) g_nodes[w] = std::move(g_nodes[i]);
        ++w;
    }
    g_nodes.resize(w);
}

}  // namespace mg
