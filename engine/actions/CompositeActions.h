// Actions made of actions: one after another (sequence), side by side (spawn), n times
// (repeat) and for ever. Time that runs past a child's end flows into the next child in
// the same step, so loops do not drift. A callback child may stop, replace or remove the
// node: once stopped, a composite touches nothing more.
#pragma once
#include <concepts>
#include <vector>

#include "engine/actions/Action.h"

namespace mg {

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions)
        : actions_(std::move(actions)), current_(actions_.empty() ? nullptr : actions_[0].get()) {}
    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    ActionPtr clone() const override;
    float duration() const override;
    bool runsGameCode() const override;

private:
    friend class RepeatForever;
    // step() itself, written into a repeat-forever's step too, which calls it directly.
    [[gnu::always_inline]] inline float stepChildren(float dt);

    std::vector<ActionPtr> actions_;
    size_t index_ = 0;
    Action* current_;  // actions_[index_], or null past the end: one load less every frame
    bool stopped_ = false;
};

// Runs every child from the same moment; ends when the longest has ended.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}
    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    ActionPtr clone() const override;
    float duration() const override;
    bool runsGameCode() const override;

private:
    std::vector<ActionPtr> actions_;
    std::vector<bool> finished_;
    bool stopped_ = false;
};

// Runs its action `times` times (0 or fewer: ends at once without running it). Each run
// starts afresh from the node's state at that moment, so a repeated move-by adds up.
class Repeat : public Action {
public:
    Repeat(ActionPtr action, int times) : action_(std::move(action)), times_(times) {}
    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    ActionPtr clone() const override { return std::make_unique<Repeat>(action_->clone(), times_); }
    float duration() const override { return times_ > 0 ? action_->duration() * times_ : 0; }
    bool runsGameCode() const override { return action_->runsGameCode(); }

private:
    ActionPtr action_;
    int times_;
    int count_ = 0;
    bool stopped_ = false;
};

// Never ends. An inner action that takes no time runs at most once per step.
class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr action)
        : action_(std::move(action)), ofSequence_(dynamic_cast<Sequence*>(action_.get()) != nullptr) {}
    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    ActionPtr clone() const override { return std::make_unique<RepeatForever>(action_->clone()); }
    float duration() const override { return kForever; }
    bool runsGameCode() const override { return action_->runsGameCode(); }

private:
    ActionPtr action_;
    // action_ is a sequence, the usual loop: stepped by a direct call, not a virtual one
    // (a flag, not a pointer, keeps the object as small as it was).
    bool ofSequence_;
    bool stopped_ = false;
};

ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

// sequence(a, b, c...) and spawn(a, b, c...) with any action pointers.
template <std::convertible_to<ActionPtr>... A>
ActionPtr sequence(A&&... actions) {
    std::vector<ActionPtr> v;
    v.reserve(sizeof...(A));
    (v.emplace_back(std::forward<A>(actions)), ...);
    return sequence(std::move(v));
}

template <std::convertible_to<ActionPtr>... A>
ActionPtr spawn(A&&... actions) {
    std::vector<ActionPtr> v;
    v.reserve(sizeof...(A));
    (v.emplace_back(std::forward<A>(actions)), ...);
    return spawn(std::move(v));
}

}  // namespace mg
