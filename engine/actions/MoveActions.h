// Actions that move a node: straight (move), in hops (jump) and along a cubic curve
// (bezier). The "To" forms aim at a point in the parent's space, the "By" forms at an
// offset from where the node is when the action starts. The last step lands exactly.
#pragma once
#include "engine/actions/IntervalAction.h"
#include "engine/base/Geometry.h"

namespace mg {

class MoveTo : public IntervalAction {
public:
    MoveTo(float duration, Vec2 end) : IntervalAction(duration), end_(end) {}
    void start(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<MoveTo>(duration_, end_); }

protected:
    Vec2 start_, end_;
};

class MoveBy : public MoveTo {
public:
    MoveBy(float duration, Vec2 delta) : MoveTo(duration, {}), delta_(delta) {}
    void start(Node* target) override;
    ActionPtr clone() const override { return std::make_unique<MoveBy>(duration_, delta_); }

private:
    Vec2 delta_;
};

// `jumps` parabolic hops of `height` points above the straight line from start to end.
class JumpTo : public IntervalAction {
public:
    JumpTo(float duration, Vec2 end, float height, int jumps)
        : IntervalAction(duration), end_(end), height_(height), jumps_(jumps) {}
    void start(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<JumpTo>(duration_, end_, height_, jumps_); }

protected:
    Vec2 start_, end_;
    float height_;
    int jumps_;
};

class JumpBy : public JumpTo {
public:
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : JumpTo(duration, {}, height, jumps), delta_(delta) {}
    void start(Node* target) override;
    ActionPtr clone() const override { return std::make_unique<JumpBy>(duration_, delta_, height_, jumps_); }

private:
    Vec2 delta_;
};

// Cubic curve from the start position through the pull of two control points to the end.
struct BezierConfig {
    Vec2 control1, control2, end;
};

class BezierTo : public IntervalAction {
public:
    BezierTo(float duration, BezierConfig c) : IntervalAction(duration), config_(c) {}
    void start(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<BezierTo>(duration_, config_); }

protected:
    BezierConfig config_;     // as given
    Vec2 p0_, p1_, p2_, p3_;  // absolute points of the running curve
};

// Control points and end are offsets from the start position.
class BezierBy : public BezierTo {
public:
    using BezierTo::BezierTo;
    void start(Node* target) override;
    ActionPtr clone() const override { return std::make_unique<BezierBy>(duration_, config_); }
};

IntervalPtr moveTo(float duration, Vec2 end);
IntervalPtr moveBy(float duration, Vec2 delta);
IntervalPtr jumpTo(float duration, Vec2 end, float height, int jumps);
IntervalPtr jumpBy(float duration, Vec2 delta, float height, int jumps);
IntervalPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
IntervalPtr bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);

}  // namespace mg
