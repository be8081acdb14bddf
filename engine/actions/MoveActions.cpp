// Position interpolation for move, jump and bezier. std::lerp and the curve's weights are
// exact at t = 1, so the last step writes the end point itself, not a rounded neighbour.
#include "engine/actions/MoveActions.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace mg {
namespace {
// Blends each axis on its own. Both ends are fixed when the action starts, so every frame is
// computed afresh and rounding doesn't pile up.
Vec2 lerp(Vec2 a, Vec2 b, float t) { return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)}; }

// One axis of a cubic Bézier, with weights that sum to 1. At t = 0.5 they are 1/8, 3/8, 3/8, 1/8,
// so points 0, 0, 8, 8 give 3 + 1 = 4. At t = 1, u is 0 and d alone remains.
float cubic(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}
}  // namespace

void MoveTo::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->position();
}

void MoveTo::update(float t) { target_->setPosition(lerp(start_, end_, t)); }

// MoveTo::start() must run first, because it reads the start_ that end_ is built on. From (10, 0)
// with delta (5, 0) the end is (15, 0); started again from there, it goes on to (20, 0).
void MoveBy::start(Node* target) {
    MoveTo::start(target);
    end_ = start_ + delta_;
}

void JumpTo::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->position();
}

void JumpTo::update(float t) {
    // Each hop is a parabola 0 → height → 0 over its share of the time.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // hop * (1 - hop) peaks at 1/4, so the factor 4 makes the peak equal height_. With 2 jumps of
    // height 40, t = 0.25 gives hop 0.5 and lift 40; t = 1 gives hop 0 and no lift. Zero jumps
    // leave a straight move.
    const float lift = jumps_ > 0 ? 4 * height_ * hop * (1 - hop) : 0;
    Vec2 p = lerp(start_, end_, t);
    p.y += lift;
    target_->setPosition(p);
}

void JumpBy::start(Node* target) {
    JumpTo::start(target);
    end_ = start_ + delta_;
}

void BezierTo::start(Node* target) {
    IntervalAction::start(target);
    p0_ = target->position();
    p1_ = config_.control1;
    p2_ = config_.control2;
    p3_ = config_.end;
}

void BezierTo::update(float t) {
    target_->setPosition({cubic(p0_.x, p1_.x, p2_.x, p3_.x, t), cubic(p0_.y, p1_.y, p2_.y, p3_.y, t)});
}

// The base start() fills p0_ and copies the offsets as if they were absolute; they are then
// replaced by real points. config_ itself stays unchanged, so clones and restarts still see
// offsets.
void BezierBy::start(Node* target) {
    BezierTo::start(target);
    p1_ = p0_ + config_.control1;
    p2_ = p0_ + config_.control2;
    p3_ = p0_ + config_.end;
}

IntervalPtr moveTo(float d, Vec2 end) { return std::make_unique<MoveTo>(d, end); }
IntervalPtr moveBy(float d, Vec2 delta) { return std::make_unique<MoveBy>(d, delta); }
IntervalPtr jumpTo(float d, Vec2 end, float h, int n) { return std::make_unique<JumpTo>(d, end, h, n); }
IntervalPtr jumpBy(float d, Vec2 delta, float h, int n) { return std::make_unique<JumpBy>(d, delta, h, n); }
IntervalPtr bezierTo(float d, Vec2 c1, Vec2 c2, Vec2 end) {
    return std::make_unique<BezierTo>(d, BezierConfig{c1, c2, end});
}
IntervalPtr bezierBy(float d, Vec2 c1, Vec2 c2, Vec2 end) {
    return std::make_unique<BezierBy>(d, BezierConfig{c1, c2, end});
}

}  // namespace mg
