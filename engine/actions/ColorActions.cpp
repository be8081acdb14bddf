// 8-bit interpolation for fades and tints, computed in double so that a progress just
// below 1 can never round up to the end value early.
#include "engine/actions/ColorActions.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.h"

namespace mg {
namespace {
uint8_t channel(uint8_t from, uint8_t to, float t) {
    if (t == 1.0f) return to;
    const double v = from + (double(to) - from) * t;  // a fade up reaches `to` only at t = 1
    return static_cast<uint8_t>(std::clamp(std::trunc(v), 0.0, 255.0));
}
}  // namespace

void FadeTo::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->opacity();
}

void FadeTo::update(float t) { target_->setOpacity(channel(start_, end_, t)); }

void TintTo::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->color();
}

void TintTo::update(float t) {
    target_->setColor(
        {channel(start_.r, end_.r, t), channel(start_.g, end_.g, t), channel(start_.b, end_.b, t)});
}

IntervalPtr fadeTo(float d, uint8_t opacity) { return std::make_unique<FadeTo>(d, opacity); }
IntervalPtr fadeIn(float d) { return std::make_unique<FadeTo>(d, 255); }
IntervalPtr fadeOut(float d) { return std::make_unique<FadeTo>(d, 0); }
IntervalPtr tintTo(float d, Color3B c) { return std::make_unique<TintTo>(d, c); }
IntervalPtr tintTo(float d, uint8_t r, uint8_t g, uint8_t b) {
    return std::make_unique<TintTo>(d, Color3B{r, g, b});
}

}  // namespace mg
