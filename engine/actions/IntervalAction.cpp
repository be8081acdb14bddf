// Progress bookkeeping shared by all timed actions; the clock is kept in double so that
// a loop of thousands of short children adds up to the same time as the frames that ran.
#include "engine/actions/IntervalAction.h"

namespace mg {

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

float IntervalAction::step(float dt) {
    return advanceClock(dt, [this](float t, bool) { update(t); });
}

IntervalPtr IntervalAction::cloneInterval() const {
    // Every interval's clone() returns an object of its own type.
    return IntervalPtr(static_cast<IntervalAction*>(clone().release()));
}

IntervalPtr delayTime(float duration) { return std::make_unique<DelayTime>(duration); }

}  // namespace mg
