/*
 * Ranks the registered listeners by their nodes' place in the draw order under a root, then calls
 * them from the top-most down. A touch-began walks that ranking and records a claim for a listener
 * that returns true; later phases of the same touch id go to the claimants without ranking again.
 * Dispatch walks its own list of shared pointers, so a callback may add or remove listeners, and
 * live() is asked again just before a call.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/nodes/Node.h"

namespace mg {

EventDispatcher& EventDispatcher::get() {
    static EventDispatcher* d = new EventDispatcher;  // outlives every node, even at exit
    return *d;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(std::shared_ptr<EventListener> listener, Node* node) {
    if (!listener || !node) return;
    listener->node_ = node;
    listener->removed_ = false;
    node->listeners().push_back(listener);
    listeners_.push_back(std::move(listener));
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener) return;
    // Flagged before the erase because a dispatch under way may still hold this listener in its
    // own list. Claims are left alone: their weak pointers expire, or lead to a listener that
    // live() refuses.
    listener->removed_ = true;
    listener->node_ = nullptr;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const auto& l) { return l.get() == listener; }),
                     listeners_.end());
}

void EventDispatcher::removeAll() {
    for (auto& l : listeners_) l->removed_ = true;
    listeners_.clear();
    claims_.clear();
}

namespace {
// Visit order (what is drawn last comes last), so reversing it gives top-most first.
void collectOrder(Node* n, std::unordered_map<const Node*, size_t>& order, size_t& next) {
    n->sortChildren();
    const auto& kids = n->children();
    size_t i = 0;
    // This loop stops at the first child not below zero, so it relies on the children being
    // sorted. With childless children at -1, 0 and 2, the numbers are 0 for the first, 1 for the
    // node, then 2 and 3.
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) collectOrder(kids[i].get(), order, next);
    order[n] = next++;
    for (; i < kids.size(); ++i) collectOrder(kids[i].get(), order, next);
}
}  // namespace

std::vector<std::shared_ptr<EventListener>> EventDispatcher::orderedFor(Node* root) const {
    std::vector<std::shared_ptr<EventListener>> out;
    if (!root) return out;
    std::unordered_map<const Node*, size_t> order;
    size_t next = 0;
    collectOrder(root, order, next);
    std::vector<std::pair<size_t, std::shared_ptr<EventListener>>> ranked;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        // A listener whose node is not under root, such as one in a scene pushed under, has no
        // rank and drops out.
        auto it = order.find(listeners_[i]->node_);
        if (it != order.end()) ranked.emplace_back(it->second, listeners_[i]);
    }
    // Stable, so listeners on the same node keep the order they were added in.
    std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& r : ranked) out.push_back(r.second);
    return out;
}

static bool live(const EventListener& l) { return !l.removed() && l.isEnabled() && l.node() && l.node()->isRunning(); }

void EventDispatcher::dispatchTouch(Node* root, TouchPhase phase, Touch& touch) {
    if (phase == TouchPhase::Began) {
        claims_.erase(std::remove_if(claims_.begin(), claims_.end(), [&](auto& c) { return c.touchId == touch.id_; }),
                      claims_.end());
        for (auto& l : orderedFor(root)) {
            auto* t = dynamic_cast<EventListenerTouchOneByOne*>(l.get());
            if (!t || !live(*l) || !t->onTouchBegan) continue;
            if (onDeliver) onDeliver(l.get());
            if (t->onTouchBegan(&touch)) {
                claims_.push_back({touch.id_, l});
                // Without swallowing, one touch can have several claimants: if a plain listener
                // claims and a swallowing one below it claims too, both get the later phases and
                // nothing further down is asked.
                if (t->swallowTouches) break;
            }
        }
        return;
    }
    std::vector<std::shared_ptr<EventListener>> claimed;
    for (auto& c : claims_)
        if (c.touchId == touch.id_)
            if (auto l = c.listener.lock()) claimed.push_back(l);
    if (phase != TouchPhase::Moved)
        claims_.erase(std::remove_if(claims_.begin(), claims_.end(), [&](auto& c) { return c.touchId == touch.id_; }),
                      claims_.end());
    for (auto& l : claimed) {
        if (!live(*l)) continue;
        // The cast needs no check, as claims are made for touch listeners alone.
        auto* t = static_cast<EventListenerTouchOneByOne*>(l.get());
        auto& fn = phase == TouchPhase::Moved ? t->onTouchMoved
                   : phase == TouchPhase::Ended ? t->onTouchEnded
                                                 : t->onTouchCancelled;
        if (!fn) continue;
        if (onDeliver) onDeliver(l.get());
        fn(&touch);
    }
}

void EventDispatcher::dispatchKey(Node* root, KeyCode key, bool pressed) {
    for (auto& l : orderedFor(root)) {
        auto* k = dynamic_cast<EventListenerKeyboard*>(l.get());
        if (!k || !live(*l)) continue;
        auto& fn = pressed ? k->onKeyPressed : k->onKeyReleased;
        if (!fn) continue;
        if (onDeliver) onDeliver(l.get());
        fn(key);
    }
}

}  // namespace mg
