// Timed actions: immutable-looking recipes that a node runs. runAction() takes ownership;
// to run the same recipe on several nodes, clone() it. Time that overshoots the end of a
// child inside a sequence or repeat is carried into the next child, so loops never drift,
// and a finished action has written its exact final value.
#pragma once
#include <limits>
#include <memory>

namespace mg {

class Node;

class Action {
public:
    virtual ~Action() = default;

    // Captures the target's start state. Called once when the node starts running it
    // (and again by sequences/repeats each time a child starts).
    virtual void start(Node* target);
    // Advances by dt seconds (dt >= 0). Returns the time left over when the action finished
    // during this step (>= 0), or a negative value while it is still running.
    virtual float step(float dt) = 0;
    // Called when the action is removed before finishing (stopAllActions, stopAction).
    virtual void stop() {}

    virtual std::unique_ptr<Action> clone() const = 0;
    // Total duration; infinity for repeat-forever. Instant actions have 0.
    virtual float duration() const = 0;
    // Whether stepping may run game code or change the node tree (a callback, removing the
    // target). Only then does the scheduler keep the node alive across the step and walk a
    // copy of its action list; actions that only set their target's own properties say no.
    virtual bool runsGameCode() const { return true; }

    bool isDone() const { return done_; }
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    static constexpr float kForever = std::numeric_limits<float>::infinity();

protected:
    Node* target_ = nullptr;
    bool done_ = false;
    int tag_ = -1;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace mg
