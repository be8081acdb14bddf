// The easing curves (the usual exponential-decay elastic spring, power and sine curves)
// and the wrapper's start. Endpoints are returned as given so the inner action lands exactly.
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace mg {
namespace ease {

float elasticIn(float t, float period) {
    // The formula misses 0 slightly at the start: with period 0.3 it gives about -0.0005 at t = 0,
    // hence the early return.
    if (t == 0.0f || t == 1.0f) return t;
    // A quarter period of shift puts the sine at its peak when t = 1, where the curve has to meet
    // 1.
    const double s = period / 4.0;
    const double u = t - 1.0;
    return static_cast<float>(-std::pow(2.0, 10.0 * u) * std::sin((u - s) * 2.0 * std::numbers::pi / period));
}

float elasticOut(float t, float period) {
    if (t == 0.0f || t == 1.0f) return t;
    const double s = period / 4.0;
    // The spring decays around 1. At t = 0 the sine is -1, which cancels the added 1.
    return static_cast<float>(std::pow(2.0, -10.0 * t) * std::sin((t - s) * 2.0 * std::numbers::pi / period) +
                              1.0);
}

float in(float t, float rate) {
    if (t == 0.0f || t == 1.0f) return t;
    return std::pow(t, rate);
}

float out(float t, float rate) {
    if (t == 0.0f || t == 1.0f) return t;
    // With rate 2, progress 0.25 becomes 0.5, where in() gives 0.0625. The rate must not be 0.
    return std::pow(t, 1.0f / rate);
}

}  // namespace ease

void EaseAction::start(Node* target) {
    IntervalAction::start(target);
    // The inner action captures its own start state here; afterwards it gets only update() calls,
    // timed by the wrapper's clock.
    inner_->start(target);
}

IntervalPtr easeElasticIn(IntervalPtr a, float period) {
    return std::make_unique<EaseAction>(std::move(a), ease::elasticIn, period);
}
IntervalPtr easeElasticOut(IntervalPtr a, float period) {
    return std::make_unique<EaseAction>(std::move(a), ease::elasticOut, period);
}
IntervalPtr easeIn(IntervalPtr a, float rate) {
    return std::make_unique<EaseAction>(std::move(a), ease::in, rate);
}
IntervalPtr easeOut(IntervalPtr a, float rate) {
    return std::make_unique<EaseAction>(std::move(a), ease::out, rate);
}
IntervalPtr easeSineInOut(IntervalPtr a) {
    // The sine curve ignores its parameter, so 0 is only a filler.
    return std::make_unique<EaseAction>(std::move(a), ease::sineInOut, 0);
}

}  // namespace mg
