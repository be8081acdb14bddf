// The invitation card design: five layers changed by taps up to the completion, each
// layer's ten-design cycle, the two locked buttons, and Next opening the card directly.
#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "scenes/CardOpen.h"
#include "scenes/CardView.h"
#include "scenes/dressup/Studio.h"
#include "tests/scenes/dressup/StudioTest.h"

using namespace mg;
using namespace studio_test;

namespace {

// Waits just over a second before handing back the layer, so that the taps in the tests come once
// touch is live.
CardView* open(GameHarness& h) {
    h.show(CardView::createScene());
    h.wait(1.05);
    return h.layer<CardView>();
}

// One tap on button i, then its 0.2 s press ends.
void press(GameHarness& h, CardView* s, int i) {
    tapOn(h, s->cardTools[i]);
    h.wait(0.25);
}

}  // namespace

TEST(CardView, AllFiveLayersChangedCelebrateOnceAndNextOpensTheCardDirectly) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        GameHarness h({.windowWidth = phone ? 640.0f : 768.0f, .windowHeight = phone ? 1136.0f : 1024.0f});
        ASSERT_EQ(isPhone, phone);
        setLocks("CardView", 2, false);  // the launch locked them
        SdlRenderer* sdl = phone ? nullptr : drawOffscreen();
        // Drawing stays off during the taps and is switched on again for the one frame that the
        // tablet screenshot needs.
        Director::get().setDrawEnabled(false);
        CardView* s = open(h);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(whichLevel, 4);
        // Layer 0 starts on design 1 and is already visible; the other four start at 0, which
        // means hidden.
        EXPECT_EQ(s->designNumbers, (std::vector<int>{1, 0, 0, 0, 0}));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(s->cardParts[i]->isVisible(), i == 0) << i;
            press(h, s, i);
            EXPECT_TRUE(s->cardParts[i]->isVisible()) << i;
            // The first press moves layer 0 from design 1 to 2, while the other layers go from 0
            // to 1.
            EXPECT_EQ(s->cardParts[i]->file(), pictureName("Card_Use_%d_Item_%d.png", i + 1, i == 0 ? 2 : 1));
            // The parts are placed in cardLayer's coordinates, so the position is converted to
            // world space before it is compared with the burst.
            EXPECT_TRUE(nearPoint(lastSmallBurst(h), s->cardLayer->convertToWorldSpace(s->cardParts[i]->position())))
                << i;
            EXPECT_EQ(s->cardDone, i == 4);
        }
        // Layer 0 goes from design 2 to 3, which WhichCardTouch must follow, and the finished card
        // must not celebrate a second time.
        press(h, s, 0);
        EXPECT_EQ(WhichCardTouch, 3);
        EXPECT_EQ(completionBursts(h), 1);
        EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
        if (sdl) {
            Director::get().setDrawEnabled(true);
            h.frame();
            EXPECT_TRUE(saveShot(sdl, "CardView_complete"));
        }
        // Counted before the tap, so that a loading screen in between would show up as a second
        // scene change.
        const size_t changesBefore = h.sceneChanges().size();
        tapOn(h, s->nextButton);
        EXPECT_EQ(s->menuButton->opacity(), 254);
        h.wait(0.5);
        EXPECT_EQ(h.runningName(), "CardOpen");
        // Straight to the opening: no loading screen in between.
        EXPECT_EQ(h.sceneChanges().size(), changesBefore + 1);
        EXPECT_EQ(h.layer<CardOpen>()->envelopeParts[0]->file(), "CardOpen_Use_1_Item_3.png");
    }
}

TEST(CardView, EachLayerCyclesThroughTenDesignsBackToTheFirst) {
    for (int i = 0; i < 5; ++i) {
        GameHarness h({.launch = false});
        CardView* s = open(h);
        // Ten taps take layer 0 through 2 to 10 and back to 1; the others need eleven, for 1 to 10
        // and then 1. No layer passes through an empty state on the way.
        const int taps = i == 0 ? 10 : 11;  // layer 0 starts at design 1
        std::vector<int> shown;
        for (int t = 0; t < taps; ++t) {
            press(h, s, i);
            shown.push_back(s->designNumbers[i]);
            EXPECT_EQ(s->cardParts[i]->file(), pictureName("Card_Use_%d_Item_%d.png", i + 1, shown.back()));
        }
        std::vector<int> expected;
        for (int d = i == 0 ? 2 : 1; d <= 10; ++d) expected.push_back(d);
        expected.push_back(1);
        EXPECT_EQ(shown, expected) << "button " << i;
        // Layer 0 has come back to design 1; the other layers never write it.
        EXPECT_EQ(WhichCardTouch, 1) << "button " << i;
    }
}

TEST(CardView, LockedButtonsChangeNothingUntilTheirVideoIsWatched) {
    GameHarness h({.launch = false});
    setLocks("CardView", 2, true);
    CardView* s = open(h);
    // The result is the button's lock number, or 0 for a button without a lock: here the second
    // and third buttons hold locks 1 and 2.
    EXPECT_EQ(s->getToolNo(0, 1), 1);
    EXPECT_EQ(s->getToolNo(0, 2), 2);
    EXPECT_EQ(s->getToolNo(0, 0), 0);
    // Uses up the three buttons without locks first, so that only the two locked layers can keep
    // the card from being done.
    for (int i : {0, 3, 4}) press(h, s, i);
    // With false the video brings no reward, so the layer stays hidden and does not count as used.
    watchVideoFor(h, s->cardTools[1], false);
    watchVideoFor(h, s->cardTools[2], false);
    EXPECT_FALSE(s->cardParts[1]->isVisible());
    EXPECT_FALSE(s->partUsed[1]);
    EXPECT_FALSE(s->cardDone);
    watchVideoFor(h, s->cardTools[1], true);
    EXPECT_EQ(s->lockBadges.at(1)->opacity(), 0);
    // The default of true makes this fail if the key is absent, so the unlocking must really have
    // been stored as false.
    EXPECT_FALSE(h.store().get<bool>("CardView_1", true));
    press(h, s, 1);
    EXPECT_TRUE(s->cardParts[1]->isVisible());
    EXPECT_FALSE(s->cardDone);  // button 3 is still locked
    watchVideoFor(h, s->cardTools[2], true);
    press(h, s, 2);
    EXPECT_TRUE(s->cardDone);
}

TEST(CardView, NextBeforeCompletionStillOpensTheCardWithTheLastFirstLayerDesign) {
    struct Case {
        int keptDesign;  // WhichCardTouch from an earlier visit
        int pressesOfLayer0;
        int expected;
    };
    // Opening the scene puts layer 0 on design 1 but leaves WhichCardTouch alone, so a kept 7
    // survives when layer 0 is not pressed. Two presses count from 1 and not from 7: 1, 2, 3, and
    // the card opens with 3.
    for (Case c : {Case{1, 0, 1}, Case{7, 0, 7}, Case{7, 2, 3}}) {
        GameHarness h({.launch = false});
        // Set before the scene opens, as a value left by an earlier visit would be.
        WhichCardTouch = c.keptDesign;
        CardView* s = open(h);
        for (int t = 0; t < c.pressesOfLayer0; ++t) press(h, s, 0);
        tapOn(h, s->nextButton);
        tapOn(h, s->cardTools[3]);  // the scene is leaving: ignored
        EXPECT_FALSE(s->partUsed[3]);
        h.wait(0.5);
        EXPECT_EQ(WhichCardTouch, c.expected);
        auto* card = h.layer<CardOpen>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->envelopeParts[2]->file(), pictureName("CardOpen_Use_3_Item_%d.png", c.expected));
    }
}

TEST(CardView, MenuLeavesForLevelSelectionOnceTouchIsLiveAndTheRouterOpensTheCard) {
    GameHarness h({.launch = false});
    // The 4 is the level number this scene sets in whichLevel.
    expectMenuLeavesOnceTouchIsLive(h, 4, "CardView", 0);
}
