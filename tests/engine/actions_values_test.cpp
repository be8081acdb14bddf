// Values written by each timed action: the state halfway and the exact end state, the
// shortest way round for rotate-to, 8-bit fades, easing curves, frame animation, clones
// and durations. Actions are driven directly with start() and step().
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace mg {
namespace {

using Probe = std::vector<float>;

// The probes flatten a node's state into floats, so one comparison helper serves values with one,
// two or three components.
Probe positionOf(const Node& n) { return {n.positionX(), n.positionY()}; }
Probe scaleOf(const Node& n) { return {n.scaleX(), n.scaleY()}; }
// Both axes are read, since the x/y forms of rotateTo and rotateBy turn them by different amounts.
Probe rotationOf(const Node& n) { return {n.rotationSkewX(), n.rotationSkewY()}; }
// An 8-bit value converts to float without loss, so the exact end comparison still holds.
Probe opacityOf(const Node& n) { return {float(n.opacity())}; }
Probe colorOf(const Node& n) { return {float(n.color().r), float(n.color().g), float(n.color().b)}; }

// One row of the table: setup runs before the action starts, because the action takes its starting
// values from the node. The mid probe is compared with a tolerance, the end probe exactly.
struct ValueCase {
    std::string name;
    std::function<void(Node&)> setup;
    // A factory rather than a finished action, so the action is built when its row is run.
    std::function<ActionPtr()> make;  // every action here lasts 1 s
    std::function<Probe(const Node&)> probe;
    Probe mid, end;
};

std::vector<ValueCase> valueCases() {
    // These helpers return the setup functions. They capture by value because the returned
    // function is called after the helper's own parameters are gone.
    auto at = [](float x, float y) { return [=](Node& n) { n.setPosition(x, y); }; };
    auto scaled = [](float s) { return [=](Node& n) { n.setScale(s); }; };
    auto turned = [](float r) { return [=](Node& n) { n.setRotation(r); }; };
    auto faded = [](uint8_t o) { return [=](Node& n) { n.setOpacity(o); }; };
    // clang-format off
    return {
        {"moveTo", at(10, 20), [] { return moveTo(1, {110, -20}); }, positionOf, {60, 0}, {110, -20}},
        {"moveBy", at(10, 20), [] { return moveBy(1, {100, -40}); }, positionOf, {60, 0}, {110, -20}},
        // One hop: at half time the node is at the top of the hop, `height` above the line.
        {"jumpTo", at(0, 0), [] { return jumpTo(1, {100, 0}, 50, 1); }, positionOf, {50, 50}, {100, 0}},
        // Two hops: half time is the landing between them, on the straight line.
        {"jumpBy", at(10, 10), [] { return jumpBy(1, {100, 20}, 30, 2); }, positionOf, {60, 20}, {110, 30}},
        // B(1/2) = (P0 + 3 C1 + 3 C2 + P3) / 8.
        {"bezierTo", at(0, 0), [] { return bezierTo(1, {0, 100}, {100, 100}, {100, 0}); }, positionOf, {50, 75},
         {100, 0}},
        {"bezierBy", at(10, 10), [] { return bezierBy(1, {0, 100}, {100, 100}, {100, 0}); }, positionOf, {60, 85},
         {110, 10}},
        {"scaleTo", scaled(1), [] { return scaleTo(1, 3); }, scaleOf, {2, 2}, {3, 3}},
        {"scaleTo x/y", scaled(1), [] { return scaleTo(1, 2, 0); }, scaleOf, {1.5f, 0.5f}, {2, 0}},
        {"scaleBy", scaled(2), [] { return scaleBy(1, 0.5f); }, scaleOf, {1.5f, 1.5f}, {1, 1}},
        {"scaleBy x/y", scaled(2), [] { return scaleBy(1, 2, -1); }, scaleOf, {3, 0}, {4, -2}},
        {"rotateTo", turned(0), [] { return rotateTo(1, 90); }, rotationOf, {45, 45}, {90, 90}},
        {"rotateTo x/y", turned(0), [] { return rotateTo(1, 30, -60); }, rotationOf, {15, -30}, {30, -60}},
        {"rotateBy", turned(10), [] { return rotateBy(1, 360); }, rotationOf, {190, 190}, {370, 370}},
        {"rotateBy x/y", turned(0), [] { return rotateBy(1, 20, -40); }, rotationOf, {10, -20}, {20, -40}},
        {"fadeOut", faded(255), [] { return fadeOut(1); }, opacityOf, {127}, {0}},
        {"fadeIn", faded(0), [] { return fadeIn(1); }, opacityOf, {127}, {255}},
        {"fadeTo", faded(100), [] { return fadeTo(1, 200); }, opacityOf, {150}, {200}},
        {"tintTo", [](Node&) {}, [] { return tintTo(1, 0, 128, 255); }, colorOf, {127, 191, 255}, {0, 128, 255}},
        {"delayTime", at(5, 6), [] { return delayTime(1); }, positionOf, {5, 6}, {5, 6}},
    };
    // clang-format on
}

// A size mismatch leaves this helper at once, before the loop could index past the shorter list.
// The assertion ends the helper, not the calling test.
void expectProbe(const Probe& got, const Probe& want, float tol) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "component " << i;
}

TEST(ActionValues, HalfwayAndExactEnd) {
    for (const auto& c : valueCases()) {
        SCOPED_TRACE(c.name);
        auto node = Node::create();
        c.setup(*node);
        auto a = c.make();
        EXPECT_FLOAT_EQ(a->duration(), 1.0f);
        a->start(node.get());
        // Negative means still running, so the middle is probed before the action has written its
        // end state.
        EXPECT_LT(a->step(0.5f), 0);
        expectProbe(c.probe(*node), c.mid, 1e-3f);
        EXPECT_FALSE(a->isDone());
        // 0.5 + 0.75 = 1.25 s against a duration of 1 s.
        EXPECT_FLOAT_EQ(a->step(0.75f), 0.25f);  // the time past the end is handed back
        EXPECT_TRUE(a->isDone());
        EXPECT_EQ(c.probe(*node), c.end);  // exactly, not approximately
    }
}

TEST(ActionValues, EndIsExactFromAwkwardStarts) {
    // start + (end - start) is not always end in floating point; the action must land on end.
    auto node = Node::create();
    // Floats near 1e7 are 1 apart, so -0.7 - 1e7 rounds to -10000001, and adding the start back
    // gives -1 instead of -0.7. The end therefore has to be written directly.
    node->setPosition(0.1f, 1e7f);
    auto a = moveTo(0.3f, {0.3f, -0.7f});
    a->start(node.get());
    while (a->step(1.0f / 60) < 0) {
    }
    EXPECT_EQ(node->position(), Vec2(0.3f, -0.7f));
}

// Two hops in 2 s over 80 units make each hop 1 s long and 40 units wide, so the tops are at 0.5 s
// and 1.5 s, with x at 20 and 60.
TEST(ActionValues, JumpReachesItsHeightAtEachHopsMiddle) {
    auto node = Node::create();
    auto a = jumpBy(2, {80, 0}, 40, 2);
    a->start(node.get());
    a->step(0.5f);  // middle of the first hop
    EXPECT_NEAR(node->positionY(), 40, 1e-4);
    EXPECT_NEAR(node->positionX(), 20, 1e-4);
    a->step(1.0f);  // middle of the second hop
    EXPECT_NEAR(node->positionY(), 40, 1e-4);
    EXPECT_NEAR(node->positionX(), 60, 1e-4);
}

// The difference is brought to the shorter turn before the action moves. From 350 to 10 it is +20,
// so halfway is 360; from 0 to 270 it is -90, halfway -45; from 720 to 90 it is +90 after two full
// turns are added, halfway 765.
TEST(ActionValues, RotateToTakesTheShorterWayAndEndsOnItsTarget) {
    struct Case {
        float from, to, mid;
    } cases[] = {
        {350, 10, 360}, {10, 350, 0}, {0, 270, -45}, {-170, 170, -180}, {720, 90, 765}, {30, 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        auto node = Node::create();
        node->setRotationSkew(c.from, c.from);
        auto a = rotateTo(1, c.to);
        a->start(node.get());
        a->step(0.5f);
        EXPECT_NEAR(node->rotationSkewX(), c.mid, 1e-3);
        EXPECT_NEAR(node->rotationSkewY(), c.mid, 1e-3);
        a->step(0.5f);
        // The end is the target as it was given, not the equal angle the turn arrived at: the row
        // from 350 turns towards 370 but must finish reading 10.
        EXPECT_EQ(node->rotationSkewX(), c.to);
        EXPECT_EQ(node->rotationSkewY(), c.to);
    }
}

// The opacity may not show its target before the action is over. The steps sum to 0.999998 s,
// which puts the value at 254.999998. Floats just below 255 are about 0.000015 apart, so a sum
// done in float would already round to 255.
TEST(ActionValues, FadeUpByOneStaysBelowUntilTheLastStep) {
    auto node = Node::create();
    node->setOpacity(254);
    auto a = fadeIn(1.0f);
    a->start(node.get());
    for (float dt : {0.1f, 0.5f, 0.3f, 0.099998f}) {  // 254.999998 must not round up
        ASSERT_LT(a->step(dt), 0);
        EXPECT_EQ(node->opacity(), 254);
    }
    // This last step takes the total just past 1 s, which ends the fade and writes the target.
    EXPECT_GE(a->step(0.00001f), 0);
    EXPECT_EQ(node->opacity(), 255);
}

TEST(ActionValues, OvershootingEaseIsClampedToByteRange) {
    // Elastic curves leave 0..1 on the way (1.0156 and -0.0156 at half time with period 0.3):
    // the opacity stops at 0 rather than wrapping round to 252.
    auto node = Node::create();
    node->setOpacity(255);
    auto out = easeElasticOut(fadeOut(1), 0.3f);
    out->start(node.get());
    out->step(0.5f);
    EXPECT_EQ(node->opacity(), 0);
    // This fade starts from the opacity of 0 left by the first half. The curve dips below zero at
    // half time, so the value would be about -4 without the clamp.
    auto in = easeElasticIn(fadeIn(1), 0.3f);
    in->start(node.get());
    in->step(0.5f);
    EXPECT_EQ(node->opacity(), 0);
}

// A timed action can land on its target through a curve when the curve itself gives exactly 0 and
// 1. The elastic formula alone does not: with period 0.5, elastic-out at 1 comes to 1 - 1/1024, so
// its ends need separate handling.
TEST(Easing, EndpointsAreExact) {
    using Curve = float (*)(float, float);
    // A call through a function pointer has to pass both arguments, so the sine curve gets a 0
    // here although the test below calls it with one.
    const std::pair<Curve, float> curves[] = {
        {ease::elasticIn, 0.2f},  {ease::elasticIn, 0.3f},  {ease::elasticIn, 0.8f},
        {ease::elasticOut, 0.2f}, {ease::elasticOut, 0.5f}, {ease::elasticOut, 1.0f},
        {ease::in, 2.0f},         {ease::out, 3.0f},        {ease::sineInOut, 0},
    };
    for (auto [curve, p] : curves) {
        EXPECT_EQ(curve(0.0f, p), 0.0f);
        EXPECT_EQ(curve(1.0f, p), 1.0f);
    }
}

TEST(Easing, KnownMidValues) {
    // elastic-out(1/2, 0.3) = 2^-5 * sin((0.5 - 0.075) * 2pi / 0.3) + 1 = sin(5pi/6)/32 + 1.
    EXPECT_NEAR(ease::elasticOut(0.5f, 0.3f), 1.015625f, 1e-6);
    // Elastic-in is elastic-out turned round, 1 - out(1 - t), so at half time it is 1 - 1.015625.
    EXPECT_NEAR(ease::elasticIn(0.5f, 0.3f), -0.015625f, 1e-6);
    EXPECT_NEAR(ease::in(0.5f, 2), 0.25f, 1e-6);
    // Ease-out raises progress to 1/rate, where ease-in raises it to the rate: the square root of
    // 0.25 is 0.5, and 0.5 squared is 0.25.
    EXPECT_NEAR(ease::out(0.25f, 2), 0.5f, 1e-6);
    EXPECT_NEAR(ease::sineInOut(0.5f), 0.5f, 1e-6);
    // The curve is (1 - cos(pi * t)) / 2, and cos(pi / 4) is the square root of one half, which
    // gives about 0.146.
    EXPECT_NEAR(ease::sineInOut(0.25f), (1 - std::sqrt(0.5f)) / 2, 1e-6);
}

// The wrapper keeps the inner duration and changes just the progress handed on. At 0.4 of 0.8 s
// the curve gives 1.015625, so the move overshoots to 101.5625 before it comes back to land on
// 100.
TEST(Easing, WrapperBendsTheInnerProgressAndLandsExactly) {
    auto node = Node::create();
    auto a = easeElasticOut(moveTo(0.8f, {100, 0}), 0.3f);
    EXPECT_FLOAT_EQ(a->duration(), 0.8f);
    a->start(node.get());
    a->step(0.4f);
    EXPECT_NEAR(node->positionX(), 101.5625f, 1e-3);
    EXPECT_GE(a->step(0.4f), 0);
    EXPECT_EQ(node->position(), Vec2(100, 0));
}

// The animation test tells frames apart by pointer, so separate objects of any size are enough and
// no image has to be loaded.
struct FakeTexture : Texture {
    FakeTexture() : Texture(8, 8) {}
};

// Three frames at 0.1 s, shown twice, make six slots and 0.6 s. The first step goes to 0.05 s and
// the rest advance by a whole slot, so each check falls mid-slot, away from the edges where
// rounding could pick either neighbour.
TEST(Animate, ShowsEachFrameForItsDelayAndEndsOnTheLast) {
    std::vector<TexturePtr> frames = {std::make_shared<FakeTexture>(), std::make_shared<FakeTexture>(),
                                      std::make_shared<FakeTexture>()};
    auto sprite = Sprite::create();
    auto a = animate(frames, 0.1f, 2);
    EXPECT_FLOAT_EQ(a->duration(), 0.6f);
    a->start(sprite.get());
    for (int k = 0; k < 6; ++k) {
        a->step(k == 0 ? 0.05f : 0.1f);  // the middle of frame slot k
        EXPECT_EQ(sprite->texture(), frames[k % 3]) << "slot " << k;
    }
    // The final 0.05 s completes 0.6 s. The sprite must keep the third frame and not wrap round to
    // the first.
    EXPECT_GE(a->step(0.05f), 0);
    EXPECT_EQ(sprite->texture(), frames[2]);
}

TEST(Animate, FramesByNameFromAPattern) {
    // Both bounds are included: 1 to 4 gives four names.
    const auto names = frameNames("Fish_Animation%d.png", 1, 4);
    ASSERT_EQ(names, (std::vector<std::string>{"Fish_Animation1.png", "Fish_Animation2.png",
                                               "Fish_Animation3.png", "Fish_Animation4.png"}));
    auto sprite = Sprite::create();
    auto a = animate(names, 0.1f);
    a->start(sprite.get());
    // 0.25 s falls in the third slot, from 0.2 to 0.3 s, so the sprite shows the third name.
    a->step(0.25f);
    EXPECT_EQ(sprite->file(), "Fish_Animation3.png");
    a->step(1.0f);
    EXPECT_EQ(sprite->file(), "Fish_Animation4.png");
}

// The clone is taken while the original is halfway through its second child, the moment when
// copied progress would show. Both then run on different nodes, and neither may disturb the other.
TEST(ActionValues, CloneIsAFreshIndependentCopy) {
    int calls = 0;
    auto a = sequence(moveBy(1, {10, 0}), scaleTo(1, 2), callFunc([&] { ++calls; }));
    auto first = Node::create();
    first->setPosition(100, 0);
    a->start(first.get());
    a->step(1.5f);  // halfway through the scale

    // The copy must not inherit the 1.5 s already played: it is not done, has the same total
    // duration and begins at the first child when started.
    auto copy = a->clone();
    EXPECT_FALSE(copy->isDone());
    EXPECT_FLOAT_EQ(copy->duration(), a->duration());
    auto second = Node::create();
    copy->start(second.get());
    copy->step(0.5f);
    EXPECT_EQ(second->position(), Vec2(5, 0));  // from its own node's start, from the beginning
    EXPECT_EQ(first->position(), Vec2(110, 0));
    EXPECT_FLOAT_EQ(first->scale(), 1.5f);
    // The copy has now had 2.5 s for its 2 s, so it ends and makes the first call. The original
    // still waits at scale 1.5.
    EXPECT_GE(copy->step(2.0f), 0);
    EXPECT_EQ(calls, 1);  // the copy calls the same function
    EXPECT_FLOAT_EQ(first->scale(), 1.5f);
    // The original needs just its remaining 0.5 s, which shows that running the copy did not move
    // it on.
    EXPECT_GE(a->step(0.5f), 0);
    EXPECT_EQ(calls, 2);
}

// A sequence adds its children (0.25 + 0.25 + 0), a spawn takes the longest (0.7), a repeat
// multiplies (3 * 0.2, or 0 for no runs), and an easing keeps the inner duration.
TEST(ActionValues, Durations) {
    // These four pointers are null. The actions are not started in this test, and the duration
    // depends on the number of frames: 4 * 0.1 * 2 = 0.8.
    std::vector<TexturePtr> frames(4);
    const std::pair<ActionPtr, float> cases[] = {
        {moveTo(0.5f, {}), 0.5f},
        {sequence(moveBy(0.25f, {}), delayTime(0.25f), callFunc([] {})), 0.5f},
        {spawn(scaleTo(0.3f, 1), rotateBy(0.7f, 5)), 0.7f},
        {repeat(fadeOut(0.2f), 3), 0.6f},
        {repeat(fadeOut(0.2f), 0), 0.0f},
        {animate(frames, 0.1f, 2), 0.8f},
        {easeElasticIn(jumpTo(0.8f, {}, 50, 1), 0.8f), 0.8f},
        {place({1, 2}), 0.0f},
        {removeSelf(), 0.0f},
        {delayTime(1.5f), 1.5f},
    };
    for (const auto& [a, d] : cases) EXPECT_FLOAT_EQ(a->duration(), d);
    // An endless action reports a fixed marker, so it is compared exactly and not as a measured
    // length.
    EXPECT_EQ(repeatForever(moveBy(1, {}))->duration(), Action::kForever);
}

TEST(InstantActions, PlaceShowHideToggle) {
    auto node = Node::create();
    // Each action is handed 0.25 s and must give all of it back, which is what lets a sequence
    // pass the full time to the next child.
    auto run = [&](ActionPtr a) {
        a->start(node.get());
        EXPECT_FLOAT_EQ(a->step(0.25f), 0.25f);  // takes no time
        EXPECT_TRUE(a->isDone());
    };
    run(place({7, 8}));
    EXPECT_EQ(node->position(), Vec2(7, 8));
    // The steps below share one node and depend on their order: hide, toggle to visible, toggle to
    // hidden, then show. Checking both toggle directions rules out one that merely sets a fixed
    // state.
    run(hide());
    EXPECT_FALSE(node->isVisible());
    run(toggleVisibility());
    EXPECT_TRUE(node->isVisible());
    run(toggleVisibility());
    EXPECT_FALSE(node->isVisible());
    run(show());
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace mg
