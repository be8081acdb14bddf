// Composite actions: time carried from one child into the next, exact repeat counts,
// repeat-forever that does not drift over thousands of loops, spawn, and zero-time
// children that run in order within one step. Driven directly with start() and step().
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace mg {
namespace {

// The return value of step() carries the protocol: negative while the action still runs, otherwise
// the time it did not use. The first 0.3 s spends 0.25 s on the first move and passes 0.05 s on,
// which is a fifth of the second move, so y is 20.
TEST(Sequence, TimePastAChildsEndFlowsIntoTheNext) {
    auto node = Node::create();
    auto a = sequence(moveTo(0.25f, {100, 0}), moveTo(0.25f, {100, 100}));
    a->start(node.get());
    EXPECT_LT(a->step(0.3f), 0);
    EXPECT_NEAR(node->positionY(), 20, 1e-3);  // second move at 0.05 / 0.25 of its way
    // The comparison is exact because the first move must write its end value before the second
    // reads its start. A start at 99.99 would show up here.
    EXPECT_EQ(node->positionX(), 100);
    // Two steps give 0.6 s to a sequence of 0.5 s, so 0.1 s is left over.
    EXPECT_NEAR(a->step(0.3f), 0.1f, 1e-6);
    EXPECT_EQ(node->position(), Vec2(100, 100));
}

// Even a step of 0 must run the whole chain. The third callback sees (4, 5) because place sets (3,
// 4) and the zero-length moveBy still applies its full (1, 1) before the callback runs.
TEST(Sequence, ZeroTimeChildrenRunInOrderWithinOneStep) {
    auto node = Node::create();
    std::vector<int> order;
    Vec2 seenAtThird;
    auto a = sequence(callFunc([&] { order.push_back(1); }), place({3, 4}),
                      callFunc([&] { order.push_back(2); }), moveBy(0, {1, 1}), callFunc([&] {
                          order.push_back(3);
                          seenAtThird = node->position();
                      }));
    a->start(node.get());
    // Zero means ended with nothing left over; a negative value would mean that the sequence still
    // wanted time.
    EXPECT_FLOAT_EQ(a->step(0.0f), 0.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(seenAtThird, Vec2(4, 5));
}

// Checks that leftover time crosses from one run into the next. With 3 runs of 0.25 s and dt 0.1,
// the total is 0.75 s: the eighth step ends it with 0.05 s left. With dt 1.0, one step must
// perform all three runs and return 0.25.
TEST(Repeat, EndsExactlyAfterTimesTheDuration) {
    struct Case {
        int times;
        float duration, dt;
    } cases[] = {
        {3, 0.25f, 0.1f}, {3, 0.25f, 0.25f}, {3, 0.25f, 1.0f}, {5, 0.2f, 1.0f / 60}, {1, 0.5f, 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.times << " x " << c.duration << " s, dt " << c.dt);
        auto node = Node::create();
        int runs = 0;
        // The callback comes after the move, so it counts completed runs, not started ones.
        auto a = repeat(sequence(moveBy(c.duration, {10, 0}), callFunc([&] { ++runs; })), c.times);
        a->start(node.get());
        const double total = double(c.times) * c.duration;
        // The small subtraction keeps rounding noise in the quotient from adding a step when the
        // total is a whole number of steps: 60.000001 still gives 60.
        const int expectSteps = static_cast<int>(std::ceil(total / c.dt - 1e-4));
        int steps = 0;
        float left = -1;
        // Starting left at -1 lets the loop begin, and the cap turns a repeat that never ends into
        // a failure instead of a hang.
        while (left < 0 && steps < 1000) {
            left = a->step(c.dt);
            ++steps;
        }
        EXPECT_EQ(steps, expectSteps);
        EXPECT_NEAR(left, steps * double(c.dt) - total, 1e-5);
        EXPECT_EQ(runs, c.times);
        EXPECT_FLOAT_EQ(node->positionX(), 10.0f * c.times);  // each run starts where the last ended
    }
}

// With no runs to do, no time is used, so the whole 0.5 s comes back and the callback stays
// uncalled.
TEST(Repeat, ZeroTimesEndsAtOnceWithoutRunning) {
    auto node = Node::create();
    int runs = 0;
    auto a = repeat(callFunc([&] { ++runs; }), 0);
    a->start(node.get());
    EXPECT_FLOAT_EQ(a->step(0.5f), 0.5f);
    EXPECT_EQ(runs, 0);
}

// One loop lasts 1 s and the frame length does not divide it, so nearly every loop ends inside a
// step. If the overshoot were dropped there, the error would grow with each loop.
TEST(RepeatForever, DoesNotDriftOverTenThousandSteps) {
    auto node = Node::create();
    int loops = 0;
    auto a =
        repeatForever(sequence(moveTo(0.5f, {200, 0}), moveTo(0.5f, {0, 0}), callFunc([&] { ++loops; })));
    a->start(node.get());
    const float dt = 0.01237f;
    for (int i = 0; i < 10000; ++i) ASSERT_LT(a->step(dt), 0);
    const double t = 10000.0 * dt;  // 123.7 s: 123 loops, then 0.7 s into the next
    const double phase = t - std::floor(t);
    // The position is a triangle wave moving at 400 units per second: out to 200 in the first
    // half, back in the second. At phase 0.7 it is 400 * 0.3 = 120.
    const double x = phase < 0.5 ? 400 * phase : 400 * (1 - phase);
    EXPECT_EQ(loops, static_cast<int>(std::floor(t)));
    // At 400 units per second, a tolerance of 0.01 allows a total timing error of 25 microseconds
    // after 123 loops.
    EXPECT_NEAR(node->positionX(), x, 0.01);
}

// An inner action that uses no time would loop without end inside one step if leftover time alone
// decided when to stop. One pass per step is the rule: five steps with two callbacks make 10, and
// a step of 0 adds 2 more.
TEST(RepeatForever, ZeroTimeInnerRunsOncePerStep) {
    auto node = Node::create();
    int calls = 0;
    auto a = repeatForever(sequence(callFunc([&] { ++calls; }), callFunc([&] { ++calls; })));
    a->start(node.get());
    for (int i = 0; i < 5; ++i) EXPECT_LT(a->step(0.1f), 0);
    EXPECT_EQ(calls, 10);
    EXPECT_LT(a->step(0.0f), 0);
    EXPECT_EQ(calls, 12);
}

// Children get the same step and end separately. At 0.5 s the rotation is long finished and holds
// 90, the move has just landed, and the scale is halfway from 1 to 3.
TEST(Spawn, RunsSideBySideAndEndsWithTheLongest) {
    auto node = Node::create();
    auto a = spawn(moveTo(0.5f, {100, 0}), scaleTo(1.0f, 3), rotateBy(0.25f, 90));
    a->start(node.get());
    EXPECT_LT(a->step(0.5f), 0);
    EXPECT_EQ(node->position(), Vec2(100, 0));
    EXPECT_EQ(node->rotation(), 90);
    EXPECT_NEAR(node->scale(), 2, 1e-5);
    // The leftover is measured from the longest child: 1.1 s given less 1.0 s.
    EXPECT_NEAR(a->step(0.6f), 0.1f, 1e-6);
    EXPECT_EQ(node->scale(), 3);
}

// The delay makes the spawn last 1.0 s, so 0.25 s reaches the next move and y is 25. Taking the
// leftover from the shorter move would give 0.75 s and y 75.
TEST(Spawn, LeftoverCarriesIntoTheNextChildOfASequence) {
    auto node = Node::create();
    auto a = sequence(spawn(moveTo(0.5f, {100, 0}), delayTime(1.0f)), moveBy(1.0f, {0, 100}));
    a->start(node.get());
    a->step(1.25f);
    EXPECT_EQ(node->positionX(), 100);
    EXPECT_NEAR(node->positionY(), 25, 1e-3);
}

// One step of 0.8 s covers four runs of 0.2 s. Each restart must reset the position in the
// sequence and take the current rotation as its new start, or the turns would not add up to 40.
TEST(Composites, StartAgainBeginsFromTheFirstChild) {
    // A recipe inside a repeat is restarted each time; the same must hold for nested sequences.
    auto node = Node::create();
    int calls = 0;
    auto a = repeat(sequence(delayTime(0.1f), callFunc([&] { ++calls; }), rotateBy(0.1f, 10)), 4);
    a->start(node.get());
    EXPECT_GE(a->step(0.8f), 0);
    EXPECT_EQ(calls, 4);
    EXPECT_NEAR(node->rotation(), 40, 1e-4);
}

}  // namespace
}  // namespace mg
