// Base of every action that takes time: it turns elapsed seconds into progress 0..1,
// hands that to update(), and on the step that reaches the end writes progress exactly 1
// and returns the time left over, so the caller can carry it into what comes next.
#pragma once
#include <algorithm>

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
    // step()'s clock: advances by dt and hands the progress to `apply(t, last)` (update(), or
    // what a wrapper does in its place without the virtual call); `last` says t is exactly 1,
    // otherwise t is below 1. Returns what step() returns.
    template <typename Apply>
    float advanceClock(float dt, Apply&& apply) {
        elapsed_ += dt;
        if (elapsed_ + kTimeEpsilon >= duration_) {
            done_ = true;
            apply(1.0f, true);
            return static_cast<float>(std::max(0.0, elapsed_ - duration_));
        }
        // A ratio just below 1 may round to 1.0f; keep "exactly 1" for the finishing step.
        float t = static_cast<float>(elapsed_ * perSecond_);
        if (t >= 1.0f) t = kJustBelowOne;
        apply(t, false);
        return -1;
    }

    // Frames of 1/60 s must add up to whole durations (the node timers use the same margin).
    static constexpr double kTimeEpsilon = 1e-6;
    static constexpr float kJustBelowOne = 0x1.fffffep-1f;  // the float before 1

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
