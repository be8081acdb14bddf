// Frame-by-frame values of eased, nested and repeated actions run through the frame loop,
// down to the last bit: every frame's position, scale, rotation and opacity of each node is
// folded into one hash, stored here. Reworking how actions step must leave these unchanged;
// a change that moves any node by a rounding step changes the hash.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/ActionScheduler.h"
#include "engine/nodes/Node.h"

namespace mg {
namespace {

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void add(uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
    void add(float f) { add(std::bit_cast<uint32_t>(f)); }
};

void fold(Fnv& f, const Node& n) {
    f.add(n.positionX());
    f.add(n.positionY());
    f.add(n.scaleX());
    f.add(n.scaleY());
    f.add(n.rotationSkewX());
    f.add(n.rotationSkewY());
    f.add(uint32_t(n.opacity()));
    f.add(uint32_t(n.numberOfRunningActions()));
}

class Trajectory : public testing::Test {
protected:
    void SetUp() override {
        ActionScheduler::reset();
        root = Node::create();
        root->onEnter();
    }
    void TearDown() override {
        root->onExit();
        root->cleanup();
        ActionScheduler::reset();
    }
    NodePtr add(float x, float y, ActionPtr a) {
        auto n = Node::create();
        n->setPosition(x, y);
        root->addChild(n);
        n->runAction(std::move(a));
        nodes.push_back(n);
        return n;
    }
    // Runs `frames` frames of `dt` (every seventh a longer one when `uneven`) and hashes them.
    uint64_t run(int frames, float dt, bool uneven) {
        Fnv f;
        for (int i = 0; i < frames; ++i) {
            ActionScheduler::update(uneven && i % 7 == 3 ? dt * 3.7f : dt);
            for (const auto& n : nodes) fold(f, *n);
        }
        return f.h;
    }

    NodePtr root;
    std::vector<NodePtr> nodes;
};

ActionPtr thereAndBack() {
    const Vec2 d{100, 40};
    return repeatForever(sequence(easeSineInOut(moveBy(0.5f, d)), easeSineInOut(moveBy(0.5f, -d))));
}

TEST_F(Trajectory, RepeatedEasedMovesAtSixtyFrames) {
    for (int i = 0; i < 5; ++i) add(float(i * 13 % 100), float(i * 7), thereAndBack());
    EXPECT_EQ(run(600, 1.0f / 60, false), 0xadd5601aa0807e3bull);
}

TEST_F(Trajectory, RepeatedEasedMovesAtUnevenFrames) {
    add(-3.25f, 1e4f, thereAndBack());
    add(0, 0, thereAndBack());
    EXPECT_EQ(run(500, 0.01237f, true), 0x4ac95b52b48cbf6dull);
}

TEST_F(Trajectory, EveryEasingInsideNestedComposites) {
    add(10, 20,
        repeat(sequence(easeElasticOut(scaleTo(0.3f, 2)), easeIn(rotateBy(0.4f, 90), 2.5f),
                        easeOut(moveTo(0.35f, {5, 5}), 3), easeElasticIn(moveBy(0.2f, {1, 1}), 0.4f),
                        delayTime(0.05f)),
               9));
    add(-40, 7,
        repeatForever(spawn(easeSineInOut(jumpBy(0.6f, {30, 0}, 20, 2)), easeElasticOut(fadeTo(0.45f, 17)),
                            sequence(easeIn(scaleBy(0.2f, 1.5f), 1.7f), easeOut(rotateTo(0.3f, -75), 2)))));
    add(3, 3,
        sequence(easeSineInOut(bezierBy(0.7f, {0, 50}, {50, 50}, {50, 0})),
                 easeElasticIn(moveTo(0.5f, {0, 0}))));
    EXPECT_EQ(run(400, 1.0f / 60, true), 0x531e91a8ee87263eull);
}

}  // namespace
}  // namespace mg
