// Node semantics the scenes rely on: transforms about the anchor, layers positioned by
// their corner and scaled about their centre, bounding boxes, z-order ties, opacity that
// does not cascade and is clamped when computed out of range, and node <-> world conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

using namespace mg;

namespace {
// Sets size, anchor, position, scale and rotation on bare nodes and compares the resulting boxes,
// matrices, child order, opacity and scheduling with values worked out by hand. Geometry is
// compared within 1e-3 because it passes through float trigonometry. Two tests reach shared state:
// the layer test sets the Director's design resolution, and the opacity test installs a handler
// common to all nodes, which it has to take away again.
NodePtr box(float w, float h, Vec2 anchor = {0.5f, 0.5f}) {
    auto n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint(anchor);
    return n;
}
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}
}  // namespace

// With the anchor in the middle, an unrotated box starts at the position minus half the scaled
// size: at scale (2, 0.5) the 100x40 node becomes 200x20, so its origin is (100 - 100, 100 - 10) =
// (0, 90). A quarter turn swaps the sides, giving 40x100 from (80, 50).
TEST(Node, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        Vec2 pos;
        float sx, sy, rot;
        Rect expected;
    } cases[] = {
        {{100, 100}, 1, 1, 0, {50, 80, 100, 40}},
        {{100, 100}, 2, 0.5f, 0, {0, 90, 200, 20}},
        {{100, 100}, -1, 1, 0, {50, 80, 100, 40}},  // mirrored, same box
        {{100, 100}, 1, 1, 90, {80, 50, 40, 100}},
        {{0, 0}, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto n = box(100, 40);
        n->setPosition(c.pos);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rot);
        Rect b = n->boundingBox();
        EXPECT_NEAR(b.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(b.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(b.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(b.size.height, c.expected.size.height, 1e-3);
    }
}

TEST(Node, ScaleZeroBoxContainsNoPoint) {
    auto n = box(100, 100);
    n->setPosition(50, 50);
    // Scale 0 collapses the box onto (50, 50), the very point asked about, so a box without area
    // must not contain even its own origin.
    n->setScale(0);
    EXPECT_FALSE(n->boundingBox().containsPoint({50, 50}));
}

TEST(Node, RotationIsClockwiseAndSkewAnglesAreSeparate) {
    auto n = box(10, 10, {0, 0});
    n->setRotation(90);
    expectNear(n->nodeToParentTransform().apply({1, 0}), {0, -1});  // x axis turns down
    // This replaces the 90 degrees set above, or (1, 0) would not map to itself. With 30 for the y
    // axis, (0, 1) lands on (sin 30, cos 30) = (0.5, 0.866).
    n->setRotationSkew(30, 0);  // only the y axis leans
    expectNear(n->nodeToParentTransform().apply({1, 0}), {1, 0});
    Vec2 up = n->nodeToParentTransform().apply({0, 1});
    EXPECT_NEAR(up.x, 0.5f, 1e-3);
    EXPECT_NEAR(up.y, 0.8660f, 1e-3);
}

TEST(Node, LayerIsPlacedByCornerAndScaledAboutCentre) {
    // The expected points depend on this size: the centre is (512, 384), and x = 1024 lies 512
    // from it, which 0.75 shortens to 384.
    Director::get().setDesignResolution({1024, 768});
    auto layer = Layer::create();
    layer->setScaleX(0.75f);
    // The centre stays put; the right edge moves in by an eighth of the width.
    expectNear(layer->nodeToParentTransform().apply({512, 384}), {512, 384});
    expectNear(layer->nodeToParentTransform().apply({1024, 0}), {512 + 384, 0});
    layer->setPosition(10, 20);
    expectNear(layer->nodeToParentTransform().apply({512, 384}), {522, 404});
}

TEST(Node, WorldConversionRoundTripsThroughNestedTransforms) {
    auto root = box(200, 200);
    root->setPosition(300, 300);
    root->setRotation(30);
    // The negative y scale mirrors the root, so the way back has to undo a flip and an uneven
    // scale as well as both rotations.
    root->setScale(2, -1);
    auto child = box(40, 40);
    child->setPosition(10, 20);
    child->setRotation(-45);
    Node* c = child.get();
    root->addChild(child);
    Vec2 world = c->convertToWorldSpace({5, 7});
    expectNear(c->convertToNodeSpace(world), {5, 7});
}

TEST(Node, ChildrenDrawByZThenArrivalAndReorderGoesLast) {
    auto parent = Node::create();
    auto a = Node::create(), b = Node::create(), c = Node::create();
    Node *pa = a.get(), *pb = b.get(), *pc = c.get();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->sortChildren();
    ASSERT_EQ(parent->children().size(), 3u);
    EXPECT_EQ(parent->children()[0].get(), pb);
    EXPECT_EQ(parent->children()[1].get(), pa);
    EXPECT_EQ(parent->children()[2].get(), pc);
    // A setter that returned early on an unchanged value would leave the order b, a, c; the
    // expected one is b, c, a.
    pa->setLocalZOrder(1);  // same z, but now the latest arrival
    parent->sortChildren();
    EXPECT_EQ(parent->children()[2].get(), pa);
}

TEST(Node, OpacityDoesNotCascade) {
    auto parent = Node::create();
    auto child = Node::create();
    Node* c = child.get();
    parent->addChild(child);
    parent->setOpacity(0);
    EXPECT_EQ(c->opacity(), 255);
}

// A computed opacity outside 0..255 is clamped, not wrapped, and reported as a fault.
TEST(Node, ComputedOpacityOutOfRangeIsClampedAndReported) {
    struct Case {
        double value;
        int stored;
        bool reported;
    };
    // NaN compares false with any bound, yet must end at 0. 254.9 is in range and loses its
    // fraction instead of rounding up to 255.
    const Case cases[] = {{-6, 0, true}, {300, 255, true}, {std::nan(""), 0, true},
                          {0, 0, false}, {254.9, 254, false}, {255, 255, false}};
    auto n = Node::create();
    std::vector<double> reports;
    Node::opacityOutOfRange = [&](Node* who, double v) {
        EXPECT_EQ(who, n.get());
        reports.push_back(v);
    };
    for (const Case& c : cases) {
        reports.clear();
        // 200 is in range and must report nothing, so the count below belongs to c.value alone. It
        // also differs from each expected result, so a second call that stored nothing would show.
        n->setOpacity(200);
        n->setOpacity(c.value);
        EXPECT_EQ(n->opacity(), c.stored) << c.value;
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u) << c.value;
    }
    reports.clear();
    // The last case left 255, so the sum is -45; wrapped to eight bits it would be stored as 211.
    n->setOpacity(int(n->opacity()) - 300);  // an int sum below zero
    EXPECT_EQ(n->opacity(), 0);
    EXPECT_EQ(reports.size(), 1u);
    // The handler holds references to n and reports, which die with this test, so it must not
    // outlive them. The checks above are EXPECTs, which do not return early and skip this line.
    Node::opacityOutOfRange = nullptr;
}

TEST(Node, RemovedChildWithCleanupRunsNothingMore) {
    auto parent = Node::create();
    // Entered before the child is added, so that the child joins a running parent and the
    // isRunning check after removal means something.
    parent->onEnter();
    auto child = Node::create();
    int calls = 0;
    child->schedule([&](float) { ++calls; }, "tick");
    Node* c = child.get();
    parent->addChild(child);
    c->advance(0.1f);
    EXPECT_EQ(calls, 1);
    child->removeFromParent(true);
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(child->isScheduled("tick"));
}
