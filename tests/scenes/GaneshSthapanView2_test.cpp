// The second Ganesh stage: the pot poured on its target, fifteen drops dried by the towel,
// nine offerings rising strictly in order (with incense and smoke), the two bowls tapped
// alternately while they pulse; Next opens the third stage directly.
#include "scenes/GaneshSthapanView2.h"

#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "tests/scenes/offering/RitualTestSupport.h"

using namespace mg;
using namespace ritual_test;
using V2 = GaneshSthapanView2;

namespace {
constexpr Vec2 kPourTarget{399, 857};  // centre of the pour target rectangle

struct Stage2 {
    GameHarness h;
    V2* s = nullptr;
    std::unique_ptr<spa_test::Shots> shots;
    explicit Stage2(const Shape& shape = kShapes[0], bool drawn = false) : h(optionsFor(shape)) {
        useDevice(shape);
        if (drawn) shots = std::make_unique<spa_test::Shots>();
        h.show(V2::createScene());
        s = h.layer<V2>();
        h.wait(2.1);
    }
    // The pot carried over the target: the pour runs 1.4 s and the towel rises.
    void pour() {
        dragOfferingTo(h, s, V2::Pot, kPourTarget);
        h.wait(2.0);
    }
    // The towel wiped over every drop, in two strokes with a lift between them.
    void dry() {
        const Vec2 start = centreOf(s->panelItems[V2::Towel]);
        h.down(start);
        for (int k = 0; k < 15; ++k) {
            if (k == 8) {  // lift halfway: dried drops stay dried, the towel flies home
                h.up(start);
                h.wait(0.6);
                h.down(start);
            }
            const Vec2 drop = s->waterDrops[k]->position();
            h.move(canvasOf(s, drop - Vec2{0, 100}));
            h.move(canvasOf(s, drop - Vec2{0, 98}));
        }
        h.up(start);
        h.wait(0.6);
    }
    void placeOfferings() {
        for (int i = V2::BowlA; i <= V2::LastOffering; ++i) {
            placeOffering(h, s, i);
            h.wait(0.6);  // the next one rises
        }
    }
};

bool risen(const V2* s, int i) {
    return s->panelItems[i]->position() == s->panelItems[0]->position() || i == 0;
}
}  // namespace

namespace {
// Played by taps and drags alone, on one window shape, drawn, with a shot at the end.
void playToTheEnd(const Shape& shape) {
    Stage2 t(shape, true);
    auto* s = t.s;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(whichLevel, 14);
    EXPECT_EQ(s->placedCount, 2);
    // The pour: the pot tilts at (286, 835), the water loops and the drops appear.
    dragOfferingTo(t.h, s, V2::Pot, kPourTarget);
    EXPECT_EQ(s->dragItems[V2::Pot]->position(), Vec2(286, 835));
    ASSERT_EQ(t.h.sound().effects().back().file, "GS_Water.mp3");
    const int water = t.h.sound().effects().back().id;
    EXPECT_TRUE(t.h.sound().effects().back().loop);
    EXPECT_TRUE(s->waterParticle->isActive());
    for (Sprite* drop : s->waterDrops) EXPECT_EQ(drop->opacity(), 255);
    t.h.wait(1.5);
    EXPECT_FALSE(t.h.sound().isPlaying(water));
    EXPECT_FALSE(s->waterParticle->isActive());
    EXPECT_EQ(s->panelItems[V2::Pot]->localZOrder(), -1);
    t.h.wait(0.5);
    EXPECT_EQ(s->dragItems[V2::Pot]->opacity(), 0);
    EXPECT_TRUE(risen(s, V2::Towel));

    t.dry();
    EXPECT_EQ(s->driedCount, 16);
    for (Sprite* drop : s->waterDrops) EXPECT_EQ(drop->tag(), 2);
    EXPECT_EQ(s->panelItems[V2::Towel]->localZOrder(), -1);
    EXPECT_EQ(s->dragItems[V2::Towel]->position(), RitualScene::parked);
    EXPECT_GE(countSounds(t.h, "towel RUB.mp3"), 1);

    t.placeOfferings();
    EXPECT_EQ(s->placedCount, 11);
    EXPECT_TRUE(s->smokeParticle->isActive());
    for (auto* incense : s->incenseParticles) EXPECT_TRUE(incense->isActive());

    // Kanku and chokha: A, B, A, B.
    Sprite* a = s->placedItems[V2::BowlA];
    Sprite* b = s->placedItems[V2::BowlB];
    const struct {
        Sprite* bowl;
        int mark;
    } kTaps[] = {{a, 0}, {b, 1}, {a, 2}, {b, 3}};
    for (auto tap : kTaps) {
        expectNextClosed(t.h, s);
        EXPECT_EQ(tap.bowl->numberOfRunningActions(), 1);
        t.h.tap(centreOf(tap.bowl));
        EXPECT_EQ(s->tilakMarks[tap.mark]->opacity(), 255) << tap.mark;
        t.h.wait(0.3);
    }
    EXPECT_EQ(a->tag(), 5);
    EXPECT_EQ(b->tag(), 5);
    EXPECT_EQ(countParticles(t.h, "PhaseCompleteParticle.plist"), 1);
    EXPECT_GT(expectPlacedOverThePanel(s), 0);  // the low places stand where the panel is
    saveShot(t.h, t.shots.get(), std::string("GaneshSthapanView2_done_") + shape.name);
    expectNextOpensDirectly(t.h, s, "GaneshSthapanView3");
}
}  // namespace

TEST(GaneshSthapanView2, PourDryPlaceAndMarkThenNextOpensTheThirdStage) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        playToTheEnd(shape);
    }
}

TEST(GaneshSthapanView2, OnlyTheRisenItemCanBePicked) {
    Stage2 t;
    auto* s = t.s;
    // Items still below the panel cannot be reached; the pot is the one that is up.
    for (int i = 1; i <= V2::LastOffering; ++i) EXPECT_LT(centreOf(s->panelItems[i]).y, 0) << i;
    t.pour();
    // The used pot's spot (now the towel's) picks the towel, never the pot again.
    t.h.down(centreOf(s->panelItems[V2::Towel]));
    EXPECT_EQ(s->selectedItem, V2::Towel);
    t.h.up(centreOf(s->panelItems[V2::Towel]));
    t.h.wait(0.6);
    t.dry();
    // Each offering rises only after the one before is placed: placedCount is the one up.
    for (int i = V2::BowlA; i <= V2::LastOffering; ++i) {
        EXPECT_EQ(s->placedCount, i);
        for (int later = i + 1; later <= V2::LastOffering; ++later)
            EXPECT_LT(centreOf(s->panelItems[later]).y, 0);
        placeOffering(t.h, s, i);
        EXPECT_EQ(s->placedItems[i]->tag(), 2);
        EXPECT_EQ(s->panelItems[i]->localZOrder(), -1);
        t.h.wait(0.6);
    }
}

TEST(GaneshSthapanView2, APotTappedWhilePouringIsNotPickedAgain) {
    Stage2 t;
    auto* s = t.s;
    const Vec2 potSpot = centreOf(s->panelItems[V2::Pot]);
    dragOfferingTo(t.h, s, V2::Pot, kPourTarget);
    t.h.wait(0.3);
    t.h.down(potSpot);  // the empty panel spot, mid-pour
    EXPECT_EQ(s->selectedItem, -1);
    t.h.up(potSpot);
    t.h.wait(1.5);
    EXPECT_TRUE(risen(s, V2::Towel));  // the pour ended as usual
}

TEST(GaneshSthapanView2, AnOfferingReleasedOffItsPlaceReturnsToThePanel) {
    Stage2 t;
    auto* s = t.s;
    t.pour();
    t.dry();
    const Vec2 home = centreOf(s->panelItems[V2::BowlA]);
    t.h.drag(home, {700, 700}, 0.3);
    EXPECT_EQ(s->placedItems[V2::BowlA]->opacity(), 0);
    EXPECT_EQ(s->selectedItem, V2::BowlA);  // until it lands
    t.h.down(home);                         // touch is locked meanwhile
    t.h.up(home);
    EXPECT_EQ(s->panelItems[V2::BowlA]->opacity(), 0);
    t.h.wait(0.5);
    EXPECT_EQ(s->selectedItem, -1);
    EXPECT_EQ(s->dragItems[V2::BowlA]->position(), RitualScene::parked);
    EXPECT_EQ(s->panelItems[V2::BowlA]->opacity(), 255);
    placeOffering(t.h, s, V2::BowlA);
    EXPECT_EQ(s->placedCount, 3);
}

TEST(GaneshSthapanView2, ABowlRespondsOnlyWhilePulsing) {
    Stage2 t;
    auto* s = t.s;
    t.pour();
    t.dry();
    Sprite* a = s->placedItems[V2::BowlA];
    Sprite* b = s->placedItems[V2::BowlB];
    t.placeOfferings();
    // B is still: nothing happens.
    t.h.tap(centreOf(b));
    EXPECT_EQ(s->tilakMarks[1]->opacity(), 0);
    EXPECT_EQ(b->tag(), 2);
    t.h.tap(centreOf(a));
    EXPECT_EQ(s->tilakMarks[0]->opacity(), 255);
    // A stopped: a second tap on A does nothing until B was tapped.
    t.h.tap(centreOf(a));
    EXPECT_EQ(s->tilakMarks[2]->opacity(), 0);
    EXPECT_EQ(a->tag(), 4);
    t.h.tap(centreOf(b));
    t.h.tap(centreOf(a));
    t.h.tap(centreOf(b));
    EXPECT_EQ(s->tilakMarks[3]->opacity(), 255);
    // Both done: neither responds any more.
    const int taps = countSounds(t.h, "TapButton63.mp3");
    t.h.tap(centreOf(a));
    t.h.tap(centreOf(b));
    EXPECT_EQ(countSounds(t.h, "TapButton63.mp3"), taps);
}

TEST(GaneshSthapanView2, MenuLeavesAndTheBackKeyIsIgnored) {
    Stage2 t;
    t.h.backKey();
    EXPECT_EQ(t.h.runningName(), "GaneshSthapanView2");
    expectMenuLeaves(t.h, t.s);
}
