// Easing: pure curves from progress 0..1 to eased progress (exactly 0 at 0 and 1 at 1),
// and the wrapper that lays one over any timed action. Elastic curves overshoot on the way;
// their period is in units of the action's progress (0.3 is the classic spring).
#pragma once
#include <cmath>
#include <numbers>

#include "engine/actions/IntervalAction.h"

namespace mg {

namespace ease {
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float in(float t, float rate);   // t^rate
float out(float t, float rate);  // t^(1/rate)
// sineInOut for t below 1 (or not a number), which a running wrapper knows it has.
inline float sineInOutBelowOne(float t) {
    if (t == 0.0f) return t;
    return static_cast<float>(-0.5 * (std::cos(std::numbers::pi * t) - 1.0));
}
// Inline: the wrapper calls it directly when it is its curve (see EaseAction::bend).
inline float sineInOut(float t, float = 0) {
    if (t == 1.0f) return t;
    return sineInOutBelowOne(t);
}
}  // namespace ease

// Runs the inner action with its progress bent by a curve; same duration as the inner.
class EaseAction final : public IntervalAction {
public:
    using Curve = float (*)(float t, float param);
    EaseAction(IntervalPtr inner, Curve curve, float param)
        : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(curve), param_(param) {}
    void start(Node* target) override;
    // The interval clock with update() written in: one virtual call less on every frame.
    float step(float dt) override {
        return advanceClock(dt,
                            [this](float t, bool last) { inner_->update(last ? bend(t) : bendBelowOne(t)); });
    }
    void update(float t) override { inner_->update(bend(t)); }
    void stop() override { inner_->stop(); }
    bool runsGameCode() const override { return inner_->runsGameCode(); }
    ActionPtr clone() const override {
        return std::make_unique<EaseAction>(inner_->cloneInterval(), curve_, param_);
    }

private:
    // The sine curve, the most common one (every looping sway), is called directly; the
    // result is the same as through the pointer.
    float bend(float t) const { return curve_ == ease::sineInOut ? ease::sineInOut(t) : curve_(t, param_); }
    float bendBelowOne(float t) const {
        return curve_ == ease::sineInOut ? ease::sineInOutBelowOne(t) : curve_(t, param_);
    }

    IntervalPtr inner_;
    Curve curve_;
    float param_;
};

IntervalPtr easeElasticIn(IntervalPtr action, float period = 0.3f);
IntervalPtr easeElasticOut(IntervalPtr action, float period = 0.3f);
IntervalPtr easeIn(IntervalPtr action, float rate);
IntervalPtr easeOut(IntervalPtr action, float rate);
IntervalPtr easeSineInOut(IntervalPtr action);

}  // namespace mg
