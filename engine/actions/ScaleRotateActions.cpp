// Interpolation of scale and rotation. Ends are written exactly: std::lerp is exact at
// t = 1, and rotate-to writes its target angle itself rather than start + wrapped turn.
#include "engine/actions/ScaleRotateActions.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace mg {
namespace {
// Shortest signed turn from a to b, in [-180, 180].
float shortestTurn(float from, float to) {
    // remainder() subtracts the nearest whole number of turns. From 350 to 10 the difference is
    // -340, which becomes +20, so the node turns forward through 360 instead of almost all the way
    // back.
    return static_cast<float>(std::remainder(double(to) - from, 360.0));
}
}  // namespace

// The start scale is read here and not at construction, so the action picks up whatever earlier
// steps left on the node.
void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
}

// The end is worked out anew at each start, so repeats compound: scale 2 with factor 1.5 ends at
// 3, and the next run ends at 4.5. The end of 1 given to the base constructor is overwritten here.
void ScaleBy::start(Node* target) {
    ScaleTo::start(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

void RotateTo::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->rotationSkewX();
    startY_ = target->rotationSkewY();
    diffX_ = shortestTurn(startX_, endX_);
    diffY_ = shortestTurn(startY_, endY_);
}

void RotateTo::update(float t) {
    // Start plus turn may be a whole turn away from the requested angle: 350 to 10 arrives at 370.
    // Writing the end values stores 10, which looks the same.
    if (t == 1.0f) {
        target_->setRotationSkew(endX_, endY_);
        return;
    }
    target_->setRotationSkew(startX_ + diffX_ * t, startY_ + diffY_ * t);
}

void RotateBy::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->rotationSkewX();
    startY_ = target->rotationSkewY();
}

// No wrapping here, so large turns are played in full: 360 from a start of 90 passes through 270
// halfway and leaves the angle at 450.
void RotateBy::update(float t) {
    target_->setRotationSkew(std::lerp(startX_, startX_ + deltaX_, t),
                             std::lerp(startY_, startY_ + deltaY_, t));
}

IntervalPtr scaleTo(float d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
IntervalPtr scaleTo(float d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy); }
IntervalPtr scaleBy(float d, float f) { return std::make_unique<ScaleBy>(d, f, f); }
IntervalPtr scaleBy(float d, float fx, float fy) { return std::make_unique<ScaleBy>(d, fx, fy); }
IntervalPtr rotateTo(float d, float a) { return std::make_unique<RotateTo>(d, a, a); }
IntervalPtr rotateTo(float d, float ax, float ay) { return std::make_unique<RotateTo>(d, ax, ay); }
IntervalPtr rotateBy(float d, float a) { return std::make_unique<RotateBy>(d, a, a); }
IntervalPtr rotateBy(float d, float ax, float ay) { return std::make_unique<RotateBy>(d, ax, ay); }

}  // namespace mg
