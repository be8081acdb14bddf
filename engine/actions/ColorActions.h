// Actions on a node's look: opacity (fade) and colour (tint). Values are 8-bit; between
// start and end they are truncated toward zero, so a fade from 254 to 255 reads 254
// until its last step writes exactly 255 (the busy lock relies on that).
#pragma once
#include <cstdint>

#include "engine/actions/IntervalAction.h"
#include "engine/base/Color.h"

namespace mg {

class FadeTo : public IntervalAction {
public:
    FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), end_(opacity) {}
    void start(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<FadeTo>(duration_, end_); }

private:
    uint8_t start_ = 255, end_;
};

class TintTo : public IntervalAction {
public:
    TintTo(float duration, Color3B color) : IntervalAction(duration), end_(color) {}
    void start(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<TintTo>(duration_, end_); }

private:
    Color3B start_, end_;
};

IntervalPtr fadeTo(float duration, uint8_t opacity);
IntervalPtr fadeIn(float duration);   // to 255
IntervalPtr fadeOut(float duration);  // to 0
IntervalPtr tintTo(float duration, Color3B color);
IntervalPtr tintTo(float duration, uint8_t r, uint8_t g, uint8_t b);

}  // namespace mg
