// Progress bookkeeping shared by all timed actions; the clock is kept in double so that
// a loop of thousands of short children adds up to the same time as the frames that ran.
#include "engine/actions/IntervalAction.h"

#include <algorithm>

namespace mg {
namespace {
// Frames of 1/60 s must add up to whole durations (the node timers use the same margin).
constexpr double kTimeEpsilon = 1e-6;
constexpr float kJustBelowOne = 0x1.fffffep-1f;  // the float before 1
}  // namespace

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

float IntervalAction::step(float dt) {
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        done_ = true;
        update(1.0f);
        return static_cast<float>(std::max(0.0, elapsed_ - duration_));
    }
    // A ratio just below 1 may round to 1.0f; keep "exactly 1" for the finishing step.
    float t = static_cast<float>(elapsed_ * perSecond_);
    if (t >= 1.0f) t = kJustBelowOne;
    update(t);
    return -1;
}

IntervalPtr IntervalAction::cloneInterval() const {
    // Every interval's clone() returns an object of its own type.
    return IntervalPtr(static_cast<IntervalAction*>(clone().release()));
}

IntervalPtr delayTime(float duration) { return std::make_unique<DelayTime>(duration); }

}  // namespace mg
