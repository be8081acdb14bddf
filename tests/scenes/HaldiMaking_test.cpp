// Haldi paste making: four ingredients poured in their fixed order (only the one at full
// opacity can be picked), the spoon that slides in and stirs, the touch locks after the
// first two pours, the missed drops, and Next opening the ritual directly.
#include "scenes/HaldiMaking.h"

#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "tests/scenes/offering/RitualTestSupport.h"

using namespace mg;
using namespace ritual_test;

namespace {
const Vec2 kTargetCentre{HaldiMaking::kDropTarget.midX(), HaldiMaking::kDropTarget.midY()};

struct Making {
    GameHarness h;
    HaldiMaking* s = nullptr;
    std::unique_ptr<spa_test::Shots> shots;
    explicit Making(const Shape& shape = kShapes[0], bool drawn = false) : h(optionsFor(shape)) {
        useDevice(shape);
        if (drawn) shots = std::make_unique<spa_test::Shots>();
        h.show(HaldiMaking::createScene());
        s = h.layer<HaldiMaking>();
        h.wait(2.1);
    }
    // Ingredient i carried (100 points above the finger) onto the drop target.
    void pour(int i) { h.drag(centreOf(s->panelItems[i]), canvasOf(s, kTargetCentre - Vec2{0, 100}), 0.3); }
    // The spoon (60 points above the finger) onto the drop target.
    void stir() { h.drag(centreOf(s->spoon), canvasOf(s, kTargetCentre - Vec2{0, 60}), 0.3); }
    // What each pour needs before the next step can be taken (unlock and touch lock).
    void pourAndWait(int i) {
        const double kWait[4] = {1.6, 2.1, 1.4, 1.7};
        pour(i);
        h.wait(kWait[i]);
    }
};
}  // namespace

namespace {
// Played by taps and drags alone, on one window shape, drawn, with a shot at the end.
void playToTheEnd(const Shape& shape) {
    Making t(shape, true);
    auto* s = t.s;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(whichLevel, 8);
    for (int i = 0; i < 4; ++i) {
        expectNextClosed(t.h, s);
        EXPECT_EQ(s->panelItems[i]->opacity(), 255) << i;
        t.pour(i);
        EXPECT_EQ(s->panelItems[i]->tag(), 2) << i;
        EXPECT_EQ(s->selectedItem, -1);
        EXPECT_GT(s->panelItems[i]->numberOfRunningActions(), 0) << i;  // tilting
        t.h.wait(1.1);
        if (i >= 2) {
            EXPECT_TRUE(s->pouringParticle->isActive()) << i;  // the bottles pour a stream
        }
        // Until the ingredient has faded and the next step is open.
        const double kRest[4] = {1.2, 1.7, 0.9, 0.6};
        t.h.wait(kRest[i]);
        EXPECT_EQ(s->panelItems[i]->opacity(), 150) << i;  // used: faded
        if (i < 3) {
            EXPECT_EQ(s->panelItems[i + 1]->opacity(), 255) << i;
        }
    }
    EXPECT_FALSE(s->pouringParticle->isActive());
    EXPECT_EQ(s->bigJarHaldi->file(), "HMK_Haldi2.png");
    EXPECT_EQ(s->bigJarUpper->opacity(), 255);
    EXPECT_EQ(s->spoon->position(), s->spoonHome);
    EXPECT_EQ(countParticles(t.h, "ToolCompleteParticle.plist"), 4);
    // The water sounded while it poured, and stopped.
    const auto& fx = t.h.sound().effects();
    auto water = std::find_if(fx.begin(), fx.end(), [](auto& e) { return e.file == "GS_Water.mp3"; });
    ASSERT_NE(water, fx.end());
    EXPECT_TRUE(water->loop);
    EXPECT_FALSE(t.h.sound().isPlaying(water->id));

    t.stir();
    EXPECT_EQ(s->selectedItem, -1);
    t.h.wait(1.0);
    EXPECT_GT(s->spoon->numberOfRunningActions(), 0);  // stirring: cannot be picked
    t.h.down(centreOf(s->spoon));
    EXPECT_EQ(s->selectedItem, -1);
    t.h.up(centreOf(s->spoon));
    expectNextClosed(t.h, s);
    t.h.wait(2.1);
    EXPECT_EQ(s->mixture->opacity(), 255);
    EXPECT_EQ(s->mixture->numberOfRunningActions(), 0);  // the frames stopped where they were
    EXPECT_EQ(s->bigJarHaldi->opacity(), 0);
    EXPECT_EQ(countParticles(t.h, "PhaseCompleteParticle.plist"), 1);
    t.h.wait(1.0);
    EXPECT_EQ(s->spoon->position(), s->spoonHome + Vec2(3000, 0));
    saveShot(t.h, t.shots.get(), std::string("HaldiMaking_done_") + shape.name);
    expectNextOpensDirectly(t.h, s, "Haldi");
}
}  // namespace

TEST(HaldiMaking, FourPoursAndTheStirThenNextOpensTheRitual) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        playToTheEnd(shape);
    }
}

TEST(HaldiMaking, NoIngredientLiesUnderTheButtons) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Making t(shape);
        // The buttons' boxes at full size (Next is at scale 0 until it pulses).
        auto fullBox = [](const Sprite* b) {
            const Size z = b->contentSize();
            return Rect(b->position().x - z.width / 2, b->position().y - z.height / 2, z.width, z.height);
        };
        for (int i = 0; i < 4; ++i) {
            const Rect item = t.s->panelItems[i]->boundingBox();
            EXPECT_FALSE(item.intersectsRect(fullBox(t.s->menuButton))) << i;
            EXPECT_FALSE(item.intersectsRect(fullBox(t.s->nextButton))) << i;
            EXPECT_GE(t.s->stands[i]->boundingBox().minY(), 0) << i;
        }
    }
}

TEST(HaldiMaking, AnIngredientBelowFullOpacityCannotBePicked) {
    // After `done` pours, every ingredient but the next is at 150 (waiting or used).
    for (int done = 0; done < 4; ++done) {
        Making t;
        auto* s = t.s;
        for (int i = 0; i < done; ++i) t.pourAndWait(i);
        t.h.wait(1.2);  // the last used one has faded
        for (int i = 0; i < 4; ++i) {
            const bool usable = i == done;
            EXPECT_EQ(s->panelItems[i]->opacity(), usable ? 255 : 150) << done << " " << i;
            t.h.down(centreOf(s->panelItems[i]));
            EXPECT_EQ(s->selectedItem, usable ? i : -1) << done << " " << i;
            t.h.up(centreOf(s->panelItems[i]));
        }
    }
}

TEST(HaldiMaking, AnIngredientStillPouringCannotBeTakenAgain) {
    // The bottles lock no touch and stay at full opacity until they fade, 1.7 s after the
    // drop: a finger on one mid-pour must not pull it off the jar.
    for (int bottle : {2, 3}) {
        Making t;
        auto* s = t.s;
        for (int i = 0; i < bottle; ++i) t.pourAndWait(i);
        t.pour(bottle);
        t.h.wait(0.8);
        ASSERT_EQ(s->panelItems[bottle]->opacity(), 255) << bottle;
        const Vec2 tilted = s->panelItems[bottle]->position();
        t.h.drag(centreOf(s->panelItems[bottle]), {600, 900}, 0.2);
        EXPECT_EQ(s->selectedItem, -1) << bottle;
        EXPECT_NE(s->panelItems[bottle]->position(), s->itemHomes[bottle]) << bottle;  // still over the jar
        EXPECT_LT(s->panelItems[bottle]->position().distance(tilted), 1.0f) << bottle;
        t.h.wait(1.5);
        EXPECT_EQ(s->panelItems[bottle]->position(), s->itemHomes[bottle]) << bottle;  // home after the pour
    }
}

TEST(HaldiMaking, AMissedIngredientGoesHomeAtOnceButTheSpoonSlidesBack) {
    Making t;
    auto* s = t.s;
    const Vec2 home = s->itemHomes[0];
    t.h.drag(centreOf(s->panelItems[0]), {560, 700}, 0.3);
    EXPECT_EQ(s->panelItems[0]->position(), home);
    EXPECT_EQ(s->panelItems[0]->tag(), -1);
    EXPECT_EQ(s->selectedItem, -1);
    for (int i = 0; i < 4; ++i) t.pourAndWait(i);
    t.h.drag(centreOf(s->spoon), {600, 800}, 0.3);
    EXPECT_NE(s->spoon->position(), s->spoonHome);
    t.h.wait(0.15);
    const float halfway = s->spoon->position().distance(s->spoonHome);
    EXPECT_GT(halfway, 1.0f);
    t.h.wait(0.2);
    EXPECT_EQ(s->spoon->position(), s->spoonHome);
    EXPECT_EQ(s->mixture->opacity(), 0);  // no stirring
}

TEST(HaldiMaking, TouchIsBlockedAfterTheFirstTwoPours) {
    // Pour i locks touch for `lock` seconds: a pick of the next ingredient fails just before
    // and works just after (it is unlocked by then).
    const struct {
        int pour;
        double lock;
    } kCases[] = {{0, 1.0}, {1, 2.0}};
    for (auto c : kCases) {
        Making t;
        auto* s = t.s;
        for (int i = 0; i < c.pour; ++i) t.pourAndWait(i);
        // One move onto the target: the pour, and its lock, start at that frame.
        const Vec2 onTarget = canvasOf(s, kTargetCentre - Vec2{0, 100});
        t.h.down(centreOf(s->panelItems[c.pour]));
        t.h.move(onTarget);
        ASSERT_EQ(s->panelItems[c.pour]->tag(), 2);
        t.h.up(onTarget);
        const Vec2 next = centreOf(s->panelItems[c.pour + 1]);
        t.h.wait(c.lock - 0.1 - 2.0 / 60);
        s->panelItems[c.pour + 1]->setOpacity(255);  // unlock now, to see the touch lock alone
        t.h.down(next);
        EXPECT_EQ(s->selectedItem, -1) << c.pour;
        t.h.up(next);
        t.h.wait(0.2);
        t.h.down(next);
        EXPECT_EQ(s->selectedItem, c.pour + 1) << c.pour;
        t.h.up(next);
    }
}

TEST(HaldiMaking, EarlyTouchesNextAndTheBackKeyDoNothingAndMenuLeaves) {
    GameHarness h({.launch = false});
    h.show(HaldiMaking::createScene());
    auto* s = h.layer<HaldiMaking>();
    h.wait(1.8);
    h.down(centreOf(s->panelItems[0]));
    EXPECT_EQ(s->selectedItem, -1);
    h.up(centreOf(s->panelItems[0]));
    h.wait(0.3);
    h.tap(canvasOf(s, s->nextButton->position()));
    EXPECT_EQ(s->menuButton->opacity(), 255);
    h.backKey();
    EXPECT_EQ(h.runningName(), "HaldiMaking");
    expectMenuLeaves(h, s);
}
