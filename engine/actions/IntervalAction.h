// Base of every action that takes time: it turns elapsed seconds into progress 0..1,
// hands that to update(), and on the step that reaches the end writes progress exactly 1
// and returns the time left over, so the caller can carry it into what comes next.
#pragma once
#include "engine/actions/Action.h"

namespace mg {

class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration)
        : duration_(duration > 0 ? duration : 0), perSecond_(duration_ > 0 ? 1.0 / duration_ : 0) {}

    void start(Node* target) override;
    float step(float dt) override;
    float duration() const override { return duration_; }
    // update() sets the target's own properties; a subclass that calls out says so.
    bool runsGameCode() const override { return false; }

    // Applies progress t (0 at the start, exactly 1 at the end; eased values may leave
    // 0..1 on the way). Called by step() and by easing wrappers.
    virtual void update(float t) = 0;

    // Seconds run since start().
    double elapsed() const { return elapsed_; }
    // clone(), typed, for wrappers that need an interval back.
    std::unique_ptr<IntervalAction> cloneInterval() const;

protected:
    float duration_;
    double perSecond_;  // 1 / duration: progress is a product, not a division, every frame
    double elapsed_ = 0;
};

using IntervalPtr = std::unique_ptr<IntervalAction>;

// Waits; a sprite running one serves as a cool-down timer.
class DelayTime : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void update(float) override {}
    ActionPtr clone() const override { return std::make_unique<DelayTime>(duration_); }
};

IntervalPtr delayTime(float duration);

}  // namespace mg
