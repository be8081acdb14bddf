// Easing: pure curves from progress 0..1 to eased progress (exactly 0 at 0 and 1 at 1),
// and the wrapper that lays one over any timed action. Elastic curves overshoot on the way;
// their period is in units of the action's progress (0.3 is the classic spring).
#pragma once
#include "engine/actions/IntervalAction.h"

namespace mg {

namespace ease {
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float in(float t, float rate);   // t^rate
float out(float t, float rate);  // t^(1/rate)
float sineInOut(float t, float unused = 0);
}  // namespace ease

// Runs the inner action with its progress bent by a curve; same duration as the inner.
class EaseAction : public IntervalAction {
public:
    using Curve = float (*)(float t, float param);
    EaseAction(IntervalPtr inner, Curve curve, float param)
        : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(curve), param_(param) {}
    void start(Node* target) override;
    void update(float t) override { inner_->update(curve_(t, param_)); }
    void stop() override { inner_->stop(); }
    bool runsGameCode() const override { return inner_->runsGameCode(); }
    ActionPtr clone() const override {
        return std::make_unique<EaseAction>(inner_->cloneInterval(), curve_, param_);
    }

private:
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
