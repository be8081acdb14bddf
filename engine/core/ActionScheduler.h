// Drives every node's actions and timers once per frame. Nodes register themselves when
// they get their first action or timer; the list holds weak references, so a destroyed
// node simply drops out. Work started during a frame's update waits for the next frame.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace mg {

class Node;

class ActionScheduler {
public:
    static void add(const std::weak_ptr<Node>& node);
    // One update pass: every running node's timers, then its actions.
    static void update(float dt);
    // Number of the update pass in progress (or of the last one).
    static uint64_t pass() { return pass_; }
    static bool inUpdate();
    static size_t registeredCount();
    static void reset();  // tests: forget every node

private:
    static inline uint64_t pass_ = 0;
};

}  // namespace mg
