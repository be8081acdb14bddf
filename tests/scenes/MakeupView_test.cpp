// The bridal makeup: all twelve categories put on by taps alone up to the completion, the
// controls that must ignore taps, the side pages, kept choices on re-entry, the locks and
// the advertisement flag of the forward exit, and the eyes following the finger.
#include <gtest/gtest.h>

#include <cmath>

#include "globals/Globals.h"
#include "scenes/MakeupView.h"
#include "tests/scenes/dressup/StudioTest.h"

using namespace mg;
using namespace studio_test;

namespace {

constexpr int kPerPage = 2;

MakeupView* open(GameHarness& h) {
    h.show(MakeupView::createScene());
    h.wait(1.05);
    return h.layer<MakeupView>();
}

}  // namespace

TEST(MakeupView, EveryCategoryUsedCelebratesOnceAndNextLeadsToTheDressUp) {
    GameHarness h({.launch = false});
    SdlRenderer* sdl = drawOffscreen();
    Director::get().setDrawEnabled(false);
    auto* s = openThroughRouter<MakeupView>(h, 11, 1.0);
    ASSERT_NE(s, nullptr) << h.runningName();
    EXPECT_EQ(whichLevel, 11);
    EXPECT_EQ(s->sidePanelLayer->positionX(), -1300);
    // Items from every side page, so every page of every category is reached.
    const int kItem[13] = {0, 4, 7, 10, 1, 5, 9, 2, 6, 8, 3, 10, 4};
    for (int c = 1; c <= 12; ++c) {
        chooseItem(h, s, c, kItem[c], kPerPage);
        EXPECT_EQ(*BrideFace::choiceOf(c), kItem[c]) << c;
        EXPECT_TRUE(s->face.part(c)->isVisible()) << c;
        EXPECT_EQ(s->face.part(c)->file(), BrideFace::pictureFor(c, kItem[c])) << c;
        EXPECT_TRUE(s->categoryUsed[c]);
        EXPECT_EQ(s->makeupDone, c == 12) << c;
        EXPECT_EQ(completionBursts(h), c == 12 ? 1 : 0) << c;
    }
    EXPECT_EQ(s->sidePanelLayer->positionX(), 0);
    EXPECT_EQ(smallBursts(h), 13);  // one per item, and a second one for the eye colour
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    Director::get().setDrawEnabled(true);
    h.frame();
    EXPECT_TRUE(saveShot(sdl, "MakeupView_complete") || !sdl);
    tapOn(h, s->nextButton);
    EXPECT_EQ(s->menuButton->opacity(), 254);
    expectLoadingFor(h, 12, true);
}

TEST(MakeupView, HiddenGrowingAndDimmedControlsIgnoreTaps) {
    GameHarness h({.launch = false});
    MakeupView* s = open(h);
    // Tool 3 is at scale 0 on page 0: a point in its place, clear of tool 1, does nothing.
    h.tap(320, 202);
    EXPECT_EQ(s->categoryIndex, 0);
    EXPECT_EQ(effectsHeard(h, "TapButton63.mp3"), 0);
    // The previous arrow is dimmed on page 0.
    tapOn(h, s->bottomPrevButton);
    EXPECT_EQ(s->bottomPage, 0);
    EXPECT_EQ(effectsHeard(h, "buttonup.mp3"), 0);
    // Tool 3 while it grows (its box already holds its centre) is ignored; once grown it opens.
    tapOn(h, s->bottomNextButton);
    Sprite* tool3 = s->bottomTools[3];
    for (int f = 0; f < 12 && !(std::abs(tool3->scaleX()) > 0.1f && tool3->numberOfRunningActions() > 0); ++f)
        h.frame();
    ASSERT_GT(tool3->numberOfRunningActions(), 0);
    h.tap(tool3->position());
    EXPECT_EQ(s->categoryIndex, 0);
    h.wait(0.45);
    EXPECT_FLOAT_EQ(tool3->scaleX(), 1.1f);
    tapOn(h, tool3);
    EXPECT_EQ(s->categoryIndex, 3);
    // The next arrow is dimmed on the last page.
    h.wait(1.1);
    while (s->bottomPage < 5) {
        tapOn(h, s->bottomNextButton);
        h.wait(0.45);
    }
    EXPECT_EQ(s->bottomNextButton->opacity(), 150);
    tapOn(h, s->bottomNextButton);
    EXPECT_EQ(s->bottomPage, 5);
    // The side up arrow is dimmed on page 0, the down arrow on page 3.
    tapOn(h, s->sideUpButton);
    EXPECT_EQ(s->sidePage, 0);
    showItem(h, s, 10);
    EXPECT_EQ(s->sidePage, 3);
    tapOn(h, s->sideDownButton);
    EXPECT_EQ(s->sidePage, 3);
}

TEST(MakeupView, SidePageThreeShowsOnlyItemTenInTheFirstSlot) {
    GameHarness h({.launch = false});
    MakeupView* s = open(h);
    openCategory(h, s, 1, kPerPage);
    EXPECT_EQ(s->sideUpButton->opacity(), 150);
    showItem(h, s, 10);
    EXPECT_EQ(s->firstShownItem, 10);
    EXPECT_EQ(s->lastShownItem, 10);
    EXPECT_EQ(s->sideDownButton->opacity(), 150);
    EXPECT_EQ(s->sideUpButton->opacity(), 255);
    EXPECT_EQ(s->sideItems[1][10]->position(), Vec2(74, 687));
    for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(s->sideItems[1][i]->scaleX(), i == 10 ? 1.0f : 0.0f) << i;
}

TEST(MakeupView, ACategoryTappedWhileItemsGrowRestartsAtItsFirstPage) {
    GameHarness h({.launch = false});
    MakeupView* s = open(h);
    openCategory(h, s, 1, kPerPage);
    tapOn(h, s->sideDownButton);  // items 4-6 of hair start growing
    h.wait(0.2);
    ASSERT_GT(s->sideItems[1][4]->numberOfRunningActions(), 0);
    tapOn(h, s->bottomTools[2]);
    EXPECT_EQ(s->categoryIndex, 2);
    EXPECT_EQ(s->sidePage, 0);
    h.wait(0.9);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_FLOAT_EQ(s->sideItems[1][i]->scaleX(), 0.0f) << i;
        EXPECT_FLOAT_EQ(s->sideItems[2][i]->scaleX(), i <= 3 ? 1.0f : 0.0f) << i;
    }
}

TEST(MakeupView, ReentryShowsKeptChoicesButCompletionNeedsAllTwelveAgain) {
    GameHarness h({.launch = false});
    for (int c = 1; c <= 12; ++c) *BrideFace::choiceOf(c) = c % 10 + 1;
    MakeupView* s = open(h);
    for (int c = 1; c <= 12; ++c) {
        EXPECT_TRUE(s->face.part(c)->isVisible()) << c;
        EXPECT_EQ(s->face.part(c)->file(), BrideFace::pictureFor(c, c % 10 + 1)) << c;
        EXPECT_FALSE(s->categoryUsed[c]) << c;
    }
    for (int c = 1; c <= 11; ++c) chooseItem(h, s, c, 1, kPerPage);
    EXPECT_FALSE(s->makeupDone);
    EXPECT_EQ(completionBursts(h), 0);
    chooseItem(h, s, 12, 1, kPerPage);
    EXPECT_TRUE(s->makeupDone);
    EXPECT_EQ(completionBursts(h), 1);
}

TEST(MakeupView, TheSameItemTwiceBurstsEachTimeAndChangesNothingElse) {
    GameHarness h({.launch = false});
    MakeupView* s = open(h);
    chooseItem(h, s, 1, 2, kPerPage);
    const int bursts = smallBursts(h);
    chooseItem(h, s, 1, 2, kPerPage);
    EXPECT_EQ(smallBursts(h), bursts + 1);
    EXPECT_EQ(WhichHairTouch, 2);
    EXPECT_EQ(s->face.part(facecat::Hair)->file(), "MV_Hair2.png");
    EXPECT_FALSE(s->makeupDone);
}

TEST(MakeupView, LockedItemsWaitForTheVideoAndEyebrowsHaveNone) {
    GameHarness h({.launch = false});
    setLocks("MakeupView", 62, true);
    MakeupView* s = open(h);
    EXPECT_FALSE(s->allItemsUnlocked);
    EXPECT_EQ(s->lockBadges.size(), 36u);
    for (auto& [n, badge] : s->lockBadges) EXPECT_TRUE(badge->isVisible()) << n;
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(s->getToolNo(facecat::EyeBrow, i), 0) << i;
        EXPECT_TRUE(s->sideItems[facecat::EyeBrow][i]->children().empty()) << i;
    }
    EXPECT_EQ(s->getToolNo(facecat::Hair, 5), 2);
    EXPECT_EQ(s->getToolNo(facecat::Tika, 10), 36);
    // Hair item 5 has lock 2: closed early, it stays locked and the hair stays as it was.
    openCategory(h, s, 1, kPerPage);
    showItem(h, s, 5);
    Sprite* item = s->sideItems[1][5];
    watchVideoFor(h, item, false);
    EXPECT_EQ(WhichHairTouch, 0);
    EXPECT_EQ(s->lockBadges[2]->opacity(), 255);
    EXPECT_TRUE(h.store().get<bool>("MakeupView_2", false));
    // Watched: the badge goes and the key is cleared; the next tap puts the hair on.
    watchVideoFor(h, item, true);
    EXPECT_EQ(s->pendingLockIndex, 2);
    EXPECT_EQ(s->lockBadges[2]->opacity(), 0);
    EXPECT_FALSE(h.store().get<bool>("MakeupView_2", true));
    EXPECT_EQ(WhichHairTouch, 0);
    tapOn(h, item);
    EXPECT_EQ(WhichHairTouch, 5);
}

TEST(MakeupView, NextAsksForAnAdvertisementOnlyWhenNothingWasLocked) {
    struct Case {
        int lockedKey;  // 0: every lock cleared
        bool advertisement;
    };
    for (Case c : {Case{0, true}, Case{36, false}, Case{1, false}}) {
        GameHarness h({.launch = false});
        setLocks("MakeupView", 62, false);
        if (c.lockedKey) userDefault().set<bool>("MakeupView_" + std::to_string(c.lockedKey), true);
        MakeupView* s = open(h);
        EXPECT_EQ(s->allItemsUnlocked, c.advertisement) << c.lockedKey;
        tapOn(h, s->nextButton);
        tapOn(h, s->bottomTools[1]);  // the scene is leaving: ignored
        EXPECT_EQ(s->categoryIndex, 0);
        expectLoadingFor(h, 12, c.advertisement);
    }
}

TEST(MakeupView, MenuLeavesForLevelSelectionOnlyOnceTouchIsLive) {
    GameHarness h({.launch = false});
    h.show(MakeupView::createScene());
    auto* s = h.layer<MakeupView>();
    h.wait(0.9);
    tapOn(h, s->menuButton);
    EXPECT_EQ(s->menuButton->opacity(), 255);
    h.wait(0.2);
    tapOn(h, s->menuButton);
    EXPECT_EQ(s->menuButton->opacity(), 254);
    tapOn(h, s->nextButton);
    expectLoadingFor(h, 20, true);
}

TEST(MakeupView, EyesDriftAHundredthTowardsTheFingerAndSettleOnLift) {
    GameHarness h({.launch = false});
    MakeupView* s = open(h);
    Sprite* eye = s->face.part(facecat::EyeBall);
    const Vec2 rest = s->eyeBallRestPosition;
    EXPECT_EQ(rest, Vec2(406, 595));
    eye->setRotation(12);
    h.down({600, 900});
    h.move({706, 995});
    EXPECT_NEAR(eye->positionX(), 409, 1e-3);
    EXPECT_NEAR(eye->positionY(), 599, 1e-3);
    h.cancel({706, 995});
    EXPECT_EQ(eye->position(), rest);
    EXPECT_EQ(eye->rotation(), 0);
}

// Jewellery must show where it is worn: the nose ring's box takes in the nostril (7 pt right
// of the face's centre line, 103 pt below the face's centre), and the necklace reaches well
// above the bottom panel, so a chosen necklace is seen in this scene and not hidden under it.
TEST(MakeupView, NoseRingMeetsTheNostrilAndTheNecklaceShowsAboveThePanel) {
    GameHarness h({.launch = false});
    MakeupView* s = open(h);
    const Vec2 nostril = s->face.face->position() + Vec2{7, -103};
    EXPECT_TRUE(s->face.part(facecat::NoseRing)->boundingBox().containsPoint(nostril));
    float panelTop = -1;
    for (const auto& child : s->children())
        if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && sprite->file() == "panel.png")
            panelTop = sprite->boundingBox().maxY();
    ASSERT_GT(panelTop, 0);
    EXPECT_GT(s->face.part(facecat::Necklace)->boundingBox().maxY(), panelTop + 40);
}
