// Actions that scale or rotate a node. Scale forms take one factor for both axes or an
// x/y pair; "By" multiplies the scale the node has at the start. Rotation is in degrees,
// clockwise; one angle drives both skew angles, the x/y form drives them separately.
#pragma once
#include "engine/actions/IntervalAction.h"

namespace mg {

class ScaleTo : public IntervalAction {
public:
    ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), endX_(sx), endY_(sy) {}
    void start(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<ScaleTo>(duration_, endX_, endY_); }

protected:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

class ScaleBy : public ScaleTo {
public:
    ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, 1, 1), factorX_(fx), factorY_(fy) {}
    void start(Node* target) override;
    ActionPtr clone() const override { return std::make_unique<ScaleBy>(duration_, factorX_, factorY_); }

private:
    float factorX_, factorY_;
};

// Turns each skew angle the shorter way round to its target (a difference wrapped to
// [-180, 180]) and ends on exactly the angle asked for.
class RotateTo : public IntervalAction {
public:
    RotateTo(float duration, float ax, float ay) : IntervalAction(duration), endX_(ax), endY_(ay) {}
    void start(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<RotateTo>(duration_, endX_, endY_); }

private:
    float startX_ = 0, startY_ = 0, endX_, endY_, diffX_ = 0, diffY_ = 0;
};

// Turns by the given angles (any size: 360 is one full turn).
class RotateBy : public IntervalAction {
public:
    RotateBy(float duration, float dx, float dy) : IntervalAction(duration), deltaX_(dx), deltaY_(dy) {}
    void start(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<RotateBy>(duration_, deltaX_, deltaY_); }

private:
    float startX_ = 0, startY_ = 0, deltaX_, deltaY_;
};

IntervalPtr scaleTo(float duration, float s);
IntervalPtr scaleTo(float duration, float sx, float sy);
IntervalPtr scaleBy(float duration, float f);
IntervalPtr scaleBy(float duration, float fx, float fy);
IntervalPtr rotateTo(float duration, float angle);
IntervalPtr rotateTo(float duration, float angleX, float angleY);
IntervalPtr rotateBy(float duration, float angle);
IntervalPtr rotateBy(float duration, float angleX, float angleY);

}  // namespace mg
