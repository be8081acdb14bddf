// The third Ganesh stage: seven items rising strictly in order, five dragged into the fire
// pit (the first three jump once), the two bowls applied by a tap; Next leads through the
// loading screen to the wedding.
#include "scenes/GaneshSthapanView3.h"

#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "tests/scenes/offering/RitualTestSupport.h"

using namespace mg;
using namespace ritual_test;
using V3 = GaneshSthapanView3;

namespace {
struct Stage3 {
    GameHarness h;
    V3* s = nullptr;
    std::unique_ptr<spa_test::Shots> shots;
    explicit Stage3(const Shape& shape = kShapes[0], bool drawn = false) : h(optionsFor(shape)) {
        useDevice(shape);
        if (drawn) shots = std::make_unique<spa_test::Shots>();
        h.show(V3::createScene());
        s = h.layer<V3>();
        h.wait(2.1);
    }
    // Item i applied the way it is meant to be, then the next one has risen.
    void apply(int i) {
        if (V3::isTapItem(i))
            h.tap(centreOf(s->panelItems[i]));
        else
            placeOffering(h, s, i);
        h.wait(0.6);
    }
};
}  // namespace

namespace {
// Played by taps and drags alone, on one window shape, drawn, with a shot at the end.
void playToTheEnd(const Shape& shape) {
    Stage3 t(shape, true);
    auto* s = t.s;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(whichLevel, 14);
    for (int i = 0; i < 7; ++i) {
        expectNextClosed(t.h, s);
        EXPECT_EQ(s->placedCount, i);
        // Only item i is up; the later ones lie below the panel, out of reach.
        EXPECT_GT(centreOf(s->panelItems[i]).y, 0) << i;
        for (int later = i + 1; later < 7; ++later) EXPECT_LT(centreOf(s->panelItems[later]).y, 0) << later;
        t.apply(i);
        EXPECT_EQ(s->placedItems[i]->tag(), 2) << i;
        EXPECT_EQ(s->placedItems[i]->opacity(), 255) << i;
    }
    EXPECT_EQ(countParticles(t.h, "ToolCompleteParticle.plist"), 7);
    EXPECT_EQ(countParticles(t.h, "PhaseCompleteParticle.plist"), 1);
    expectPlacedOverThePanel(s);
    saveShot(t.h, t.shots.get(), std::string("GaneshSthapanView3_done_") + shape.name);
    ASSERT_GT(s->nextButton->numberOfRunningActions(), 0);
    t.h.wait(0.3);
    t.h.tap(centreOf(s->nextButton));
    expectLoadingFor(t.h, 15);
}
}  // namespace

TEST(GaneshSthapanView3, SevenItemsInOrderThenNextLeadsToTheWedding) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        playToTheEnd(shape);
    }
}

TEST(GaneshSthapanView3, TheFirstThreeJumpWhenPlacedAndTheOthersDoNot) {
    Stage3 t;
    auto* s = t.s;
    for (int i = 0; i < 7; ++i) {
        if (V3::isTapItem(i)) {
            t.apply(i);
            continue;
        }
        const Vec2 place = s->placedItems[i]->position();
        placeOffering(t.h, s, i);
        // 0.1 s later a jumping item is in the air; it lands where it was.
        t.h.wait(0.1);
        EXPECT_EQ(s->placedItems[i]->position().y > place.y + 10, i <= 2) << i;
        t.h.wait(0.5);
        EXPECT_EQ(s->placedItems[i]->position(), place) << i;
    }
}

TEST(GaneshSthapanView3, BowlsApplyByATapWithoutDragging) {
    Stage3 t;
    auto* s = t.s;
    for (int i = 0; i < 3; ++i) t.apply(i);
    for (int bowl : {3, 4}) {
        t.h.tap(centreOf(s->panelItems[bowl]));
        EXPECT_EQ(s->selectedItem, -1);
        EXPECT_EQ(s->placedItems[bowl]->opacity(), 255);
        EXPECT_EQ(s->panelItems[bowl]->opacity(), 0);
        EXPECT_EQ(s->dragItems[bowl]->position(), RitualScene::parked);
        t.h.wait(0.6);
    }
    // Both marks sit at one place, the chokha drawn over the kanku.
    EXPECT_EQ(s->placedItems[3]->position(), s->placedItems[4]->position());
    EXPECT_EQ(s->placedCount, 5);
    // The spot the bowls were tapped on now holds item 5: a tap picks it, never a bowl again.
    t.h.tap(centreOf(s->panelItems[4]));
    EXPECT_EQ(s->placedCount, 5);
    EXPECT_EQ(s->selectedItem, 5);
}

TEST(GaneshSthapanView3, AnItemReleasedOffItsPlaceGoesBackAndCanBePickedAgain) {
    Stage3 t;
    auto* s = t.s;
    const Vec2 home = centreOf(s->panelItems[0]);
    t.h.drag(home, {700, 900}, 0.3);
    EXPECT_EQ(s->placedItems[0]->tag(), -1);
    t.h.tap(home);  // inside the 0.5 s lock: nothing
    EXPECT_EQ(s->panelItems[0]->opacity(), 0);
    t.h.wait(0.5);
    EXPECT_EQ(s->selectedItem, -1);
    EXPECT_EQ(s->panelItems[0]->opacity(), 255);
    EXPECT_EQ(s->dragItems[0]->position(), RitualScene::parked);
    t.apply(0);
    EXPECT_EQ(s->placedItems[0]->tag(), 2);
}

TEST(GaneshSthapanView3, MenuLeavesAndTheBackKeyIsIgnored) {
    Stage3 t;
    t.h.backKey();
    EXPECT_EQ(t.h.runningName(), "GaneshSthapanView3");
    expectMenuLeaves(t.h, t.s);
}
