// The car decoration: all three decorations put on by taps up to the completion (tablet in
// both orientations and a phone), each decoration's cycle through ten designs and off, the
// door decoration's two copies, the two locked buttons and the forward exit's advertisement.
#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "scenes/CarView.h"
#include "tests/scenes/dressup/StudioTest.h"
#include "toolkit/Toolkit.h"

using namespace mg;
using namespace studio_test;

namespace {

constexpr int kDoor = 1;      // the decoration drawn on both doors
constexpr int kDoorCopy = 3;  // its copy in carParts

CarView* open(GameHarness& h) {
    h.show(CarView::createScene());
    h.wait(1.05);
    return h.layer<CarView>();
}

// One tap on button i, then its 0.2 s press ends.
void press(GameHarness& h, CarView* s, int i) {
    tapOn(h, s->carTools[i]);
    h.wait(0.25);
}

}  // namespace

TEST(CarView, AllThreeDecorationsCelebrateOnceAndNextLeadsToTheHandSpa) {
    struct Case {
        const char* name;
        float width, height;
    };
    for (Case c : {Case{"portrait", 768, 1024}, Case{"landscape", 1024, 768}, Case{"phone", 640, 1136}}) {
        SCOPED_TRACE(c.name);
        GameHarness h({.windowWidth = c.width, .windowHeight = c.height});
        setLocks("CarView", 2, false);  // the launch locked them
        const bool portrait = c.height > c.width;
        SdlRenderer* sdl = portrait && !isPhone ? drawOffscreen() : nullptr;
        Director::get().setDrawEnabled(false);
        CarView* s = open(h);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(whichLevel, 5);
        EXPECT_TRUE(s->allItemsUnlocked);
        EXPECT_EQ(s->designNumbers, (std::vector<int>{0, 0, 0}));
        for (Sprite* part : s->carParts) EXPECT_FALSE(part->isVisible());  // a bare car on every visit
        for (int i = 0; i < 3; ++i) {
            press(h, s, i);
            EXPECT_EQ(s->designNumbers[i], 1);
            EXPECT_TRUE(s->carParts[i]->isVisible()) << i;
            EXPECT_EQ(s->carParts[i]->file(), pictureName("Car_UseItm%d_%d.png", i + 1, 1));
            EXPECT_TRUE(nearPoint(lastSmallBurst(h), s->convertToWorldSpace(s->carParts[i]->position()))) << i;
            EXPECT_EQ(s->carDone, i == 2);
            EXPECT_EQ(completionBursts(h), i == 2 ? 1 : 0);
        }
        EXPECT_TRUE(s->carParts[kDoorCopy]->isVisible());
        // Further designs do not celebrate again.
        for (int i = 0; i < 3; ++i)
            for (int t = 0; t < 3; ++t) press(h, s, i);
        EXPECT_EQ(completionBursts(h), 1);
        EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
        if (sdl) {
            Director::get().setDrawEnabled(true);
            h.frame();
            EXPECT_TRUE(saveShot(sdl, "CarView_complete"));
        }
        tapOn(h, s->nextButton);
        EXPECT_EQ(s->menuButton->opacity(), 254);
        tapOn(h, s->carTools[2]);  // the scene is leaving: ignored
        EXPECT_EQ(s->designNumbers[2], 4);
        expectLoadingFor(h, 6, true);
    }
}

TEST(CarView, ElevenTapsShowTenDesignsThenRemoveTheDecorationAndTheTwelfthStartsAgain) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameHarness h({.launch = false});
        CarView* s = open(h);
        for (int t = 1; t <= 12; ++t) {
            const int bursts = smallBursts(h);
            press(h, s, i);
            const int design = t <= 10 ? t : t - 11;  // 1..10, off, 1
            EXPECT_EQ(s->designNumbers[i], design) << "tap " << t;
            EXPECT_EQ(s->carParts[i]->isVisible(), design > 0) << "tap " << t;
            if (design > 0) EXPECT_EQ(s->carParts[i]->file(), pictureName("Car_UseItm%d_%d.png", i + 1, design));
            // The door decoration and its copy go together, with the same picture.
            EXPECT_EQ(s->carParts[kDoorCopy]->isVisible(), i == kDoor && design > 0) << "tap " << t;
            if (i == kDoor && design > 0) EXPECT_EQ(s->carParts[kDoorCopy]->file(), s->carParts[kDoor]->file());
            // Removing still bursts at the decoration's place and counts as using it.
            EXPECT_EQ(smallBursts(h), bursts + 1) << "tap " << t;
            EXPECT_EQ(lastSmallBurst(h), s->carParts[i]->position());
            EXPECT_TRUE(s->partUsed[i]);
        }
        for (int other = 0; other < 3; ++other)
            if (other != i) EXPECT_FALSE(s->partUsed[other]);
        EXPECT_FALSE(s->carDone);
    }
}

TEST(CarView, TheFirstTapThatRemovesADecorationStillCompletesTheCar) {
    GameHarness h({.launch = false});
    CarView* s = open(h);
    for (int t = 0; t < 11; ++t) press(h, s, 0);  // on through ten designs, then off
    press(h, s, 1);
    EXPECT_FALSE(s->carDone);
    press(h, s, 2);
    EXPECT_TRUE(s->carDone);
    EXPECT_FALSE(s->carParts[0]->isVisible());
    EXPECT_EQ(completionBursts(h), 1);
}

TEST(CarView, LockedButtonsChangeNothingUntilTheirVideoIsWatched) {
    GameHarness h({.launch = false});
    setLocks("CarView", 2, true);
    CarView* s = open(h);
    EXPECT_FALSE(s->allItemsUnlocked);
    EXPECT_EQ(s->getToolNo(0, 0), 1);
    EXPECT_EQ(s->getToolNo(0, 1), 0);
    EXPECT_EQ(s->getToolNo(0, 2), 2);
    ASSERT_EQ(s->lockBadges.size(), 2u);
    EXPECT_TRUE(s->lockBadges.at(1)->isVisible());
    EXPECT_EQ(s->lockBadges.at(1)->parent(), s->carTools[0]);
    EXPECT_EQ(s->lockBadges.at(2)->parent(), s->carTools[2]);
    press(h, s, 1);
    watchVideoFor(h, s->carTools[0], false);  // closed early
    EXPECT_EQ(s->designNumbers[0], 0);
    EXPECT_FALSE(s->carParts[0]->isVisible());
    EXPECT_FALSE(s->partUsed[0]);
    EXPECT_EQ(s->lockBadges.at(1)->opacity(), 255);
    EXPECT_TRUE(h.store().get<bool>("CarView_1", false));
    watchVideoFor(h, s->carTools[0], true);
    EXPECT_EQ(s->lockBadges.at(1)->opacity(), 0);
    EXPECT_FALSE(h.store().get<bool>("CarView_1", true));
    EXPECT_EQ(s->designNumbers[0], 0);  // watching does not apply it
    press(h, s, 0);
    EXPECT_EQ(s->designNumbers[0], 1);
    EXPECT_FALSE(s->carDone);  // button 3 is still locked
    watchVideoFor(h, s->carTools[2], true);
    press(h, s, 2);
    EXPECT_TRUE(s->carDone);
    // Something was locked when the scene opened: Next asks for no advertisement.
    tapOn(h, s->nextButton);
    expectLoadingFor(h, 6, false);
}

TEST(CarView, NextAsksForAnAdvertisementOnlyWhenNoButtonWasLockedAtCreation) {
    struct Case {
        int lockedKey;  // 0: both locks cleared
        bool advertisement;
    };
    for (Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        GameHarness h({.launch = false});
        setLocks("CarView", 2, false);
        if (c.lockedKey) userDefault().set<bool>("CarView_" + std::to_string(c.lockedKey), true);
        CarView* s = open(h);
        EXPECT_EQ(s->allItemsUnlocked, c.advertisement) << c.lockedKey;
        tapOn(h, s->nextButton);  // before completion too
        expectLoadingFor(h, 6, c.advertisement);
    }
}

TEST(CarView, MenuLeavesForLevelSelectionOnceTouchIsLiveAndTheRouterOpensTheCar) {
    GameHarness h({.launch = false});
    expectMenuLeavesOnceTouchIsLive(h, 5, "CarView", 1);
}
