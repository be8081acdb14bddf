// The first Ganesh stage: six offerings placed in any order, each only on its own place;
// a missed drop flies back to where it was picked up; Next opens the second stage directly.
#include "scenes/GaneshSthapanView1.h"

#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "tests/scenes/offering/RitualTestSupport.h"

using namespace mg;
using namespace ritual_test;

namespace {
struct Stage1 {
    GameHarness h;
    GaneshSthapanView1* s = nullptr;
    std::unique_ptr<spa_test::Shots> shots;
    explicit Stage1(const Shape& shape = kShapes[0], bool drawn = false) : h(optionsFor(shape)) {
        useDevice(shape);
        if (drawn) shots = std::make_unique<spa_test::Shots>();
        h.show(GaneshSthapanView1::createScene());
        s = h.layer<GaneshSthapanView1>();
        h.wait(2.1);
    }
};
}  // namespace

namespace {
// Played by taps and drags alone, on one window shape, drawn, with a shot at the end.
void playToTheEnd(const Shape& shape) {
    Stage1 t(shape, true);
    auto* s = t.s;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(whichLevel, 14);
    EXPECT_FLOAT_EQ(s->toolPanel->positionY(), -phonePosChange / 3);  // slid up by now
    const int order[6] = {4, 0, 5, 2, 1, 3};
    for (int n = 0; n < 6; ++n) {
        expectNextClosed(t.h, s);
        const int i = order[n];
        placeOffering(t.h, s, i);
        EXPECT_EQ(s->placedItems[i]->tag(), 2) << i;
        EXPECT_EQ(s->placedItems[i]->opacity(), 255) << i;
        EXPECT_EQ(s->placedItems[i]->numberOfRunningActions(), 0) << i;
        EXPECT_EQ(s->dragItems[i]->position(), RitualScene::parked) << i;
        EXPECT_EQ(s->selectedItem, -1);
        EXPECT_EQ(s->placedCount, n + 1);
    }
    EXPECT_EQ(countParticles(t.h, "ToolCompleteParticle.plist"), 6);
    EXPECT_EQ(countParticles(t.h, "PhaseCompleteParticle.plist"), 1);
    // A placed offering cannot be picked again.
    t.h.tap(centreOf(s->panelItems[0]));
    EXPECT_EQ(s->selectedItem, -1);
    EXPECT_GT(expectPlacedOverThePanel(s), 0);  // the low places stand where the panel is
    saveShot(t.h, t.shots.get(), std::string("GaneshSthapanView1_done_") + shape.name);
    expectNextOpensDirectly(t.h, s, "GaneshSthapanView2");
}
}  // namespace

TEST(GaneshSthapanView1, SixOfferingsInAnyOrderThenNextOpensTheSecondStage) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        playToTheEnd(shape);
    }
}

TEST(GaneshSthapanView1, EachOfferingFitsOnlyItsOwnPlace) {
    Stage1 t;
    auto* s = t.s;
    const struct { int offering, place; } kCases[] = {{0, 1}, {1, 0}, {2, 3}, {5, 4}, {3, 5}};
    for (auto c : kCases) {
        const Vec2 pickedAt = t.s->convertToNodeSpace(centreOf(s->panelItems[c.offering]));
        t.h.down(centreOf(s->panelItems[c.offering]));
        EXPECT_EQ(s->selectedItem, c.offering);
        EXPECT_EQ(s->placedItems[c.offering]->numberOfRunningActions(), 1);  // its place blinks
        const Vec2 over = canvasOf(s, s->placedItems[c.place]->position() - Vec2{0, 100});
        t.h.move(over);
        EXPECT_TRUE(
            s->dragItems[c.offering]->boundingBox().containsPoint(s->placedItems[c.place]->position()));
        t.h.up(over);
        EXPECT_EQ(s->placedItems[c.offering]->tag(), -1);
        EXPECT_EQ(s->placedItems[c.place]->tag(), -1);
        EXPECT_EQ(s->placedItems[c.offering]->opacity(), 0);
        // Back where it was picked up after 0.2 s; the panel picture shows again after 0.23 s.
        Vec2 lastInSight;
        for (int f = 0; f < 12 && s->dragItems[c.offering]->position() != RitualScene::parked; ++f) {
            lastInSight = s->dragItems[c.offering]->position();
            t.h.frame();
        }
        // One frame's step (1/12 of the way) before it lands.
        EXPECT_LE(lastInSight.distance(pickedAt),
                  s->placedItems[c.place]->position().distance(pickedAt) / 12 + 1);
        EXPECT_EQ(s->dragItems[c.offering]->position(), RitualScene::parked);
        EXPECT_EQ(s->panelItems[c.offering]->opacity(), 0);
        t.h.wait(0.05);
        EXPECT_EQ(s->panelItems[c.offering]->opacity(), 255);
        // Touch stays locked until 0.5 s after the release.
        t.h.down(centreOf(s->panelItems[c.offering]));
        t.h.up(centreOf(s->panelItems[c.offering]));
        EXPECT_EQ(s->selectedItem, -1);
        t.h.wait(0.3);
    }
    EXPECT_EQ(s->placedCount, 0);
    // After the lock, the same offering still goes to its own place.
    placeOffering(t.h, s, 0);
    EXPECT_EQ(s->placedItems[0]->tag(), 2);
}

TEST(GaneshSthapanView1, TheDropNeedsThePlaceCentreInsideTheHeldPicture) {
    // The copy is held 100 points above the finger; its box must hold the place's centre.
    for (float past : {-2.0f, 2.0f}) {
        Stage1 t;
        auto* s = t.s;
        Sprite* drag = s->dragItems[1];
        const float halfWidth = drag->contentSize().width / 2;
        const Vec2 place = s->placedItems[1]->position();
        // Come in from the right, away from the place, then stop just beside or over it.
        const Vec2 finger = canvasOf(s, place + Vec2{halfWidth + past, -100});
        t.h.down(centreOf(s->panelItems[1]));
        t.h.move(finger + Vec2{200, 0});
        t.h.move(finger);
        t.h.up(finger);
        EXPECT_EQ(s->placedItems[1]->tag() == 2, past < 0) << past;
    }
}

TEST(GaneshSthapanView1, PickingAnotherOfferingStopsTheEarlierBlink) {
    Stage1 t;
    auto* s = t.s;
    t.h.down(centreOf(s->panelItems[2]));
    t.h.up(centreOf(s->panelItems[2]));  // released on the panel: flies back
    t.h.wait(0.6);
    t.h.down(centreOf(s->panelItems[4]));
    EXPECT_EQ(s->placedItems[2]->numberOfRunningActions(), 0);
    EXPECT_EQ(s->placedItems[2]->opacity(), 0);
    EXPECT_EQ(s->placedItems[4]->numberOfRunningActions(), 1);
    t.h.up(centreOf(s->panelItems[4]));
}

TEST(GaneshSthapanView1, EarlyTouchesAndNextAreIgnoredAndMenuLeaves) {
    GameHarness h({.launch = false});
    h.show(GaneshSthapanView1::createScene());
    auto* s = h.layer<GaneshSthapanView1>();
    h.wait(1.6);  // the panel is up, touch not yet registered
    h.down(centreOf(s->panelItems[0]));
    EXPECT_EQ(s->selectedItem, -1);
    h.up(centreOf(s->panelItems[0]));
    h.wait(0.5);
    h.tap(canvasOf(s, s->nextButton->position()));
    EXPECT_EQ(s->menuButton->opacity(), 255);
    h.backKey();
    EXPECT_EQ(h.runningName(), "GaneshSthapanView1");
    expectMenuLeaves(h, s);
}
