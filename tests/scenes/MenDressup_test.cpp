// The groom's dress-up: the three outfits put on by taps, the completion once all three are
// used in the visit, the headwear's face swap (locked items too), outfits hidden until
// chosen and not kept on screen across visits, and the forward exit's advertisement flag.
#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "scenes/MenDressup.h"
#include "scenes/dressup/Studio.h"
#include "tests/scenes/dressup/StudioTest.h"

using namespace mg;
using namespace studio_test;

namespace {

constexpr int kColumn = 0;  // the categories are a fixed column

// Shows the scene directly instead of through the loading screen, and lets 2.05 seconds pass
// before handing it to the test.
MenDressup* open(GameHarness& h) {
    h.show(MenDressup::createScene());
    h.wait(2.05);
    return h.layer<MenDressup>();
}

}  // namespace

TEST(MenDressup, AllThreeOutfitsCelebrateOnceAndNextLeadsToTheGaneshSthapana) {
    GameHarness h({.launch = false});
    SdlRenderer* sdl = drawOffscreen();
    // Drawing stays off during the taps and comes back for one frame just before the shot, so the
    // picture holds the finished scene.
    Director::get().setDrawEnabled(false);
    auto* s = openThroughRouter<MenDressup>(h, 13, 2.0);
    ASSERT_NE(s, nullptr) << h.runningName();
    EXPECT_EQ(whichLevel, 13);
    EXPECT_EQ(s->sidePanelLayer->positionX(), 1300);
    EXPECT_TRUE(s->outfitSprites[1]->isVisible());
    EXPECT_FALSE(s->outfitSprites[2]->isVisible());
    EXPECT_FALSE(s->outfitSprites[3]->isVisible());
    // Entry 0 is only padding, so that categories 1 to 3 index directly. The numbers differ, so an
    // item stored under the wrong category shows: c = 2 must store 10 and display
    // MDV_Panel2_UI10.png.
    const int kItem[4] = {0, 7, 10, 4};
    for (int c = 1; c <= 3; ++c) {
        chooseItem(h, s, c, kItem[c], kColumn);
        EXPECT_EQ(WhichBoyItems[c], kItem[c]);
        EXPECT_TRUE(s->outfitSprites[c]->isVisible());
        EXPECT_TRUE(s->outfitUsed(c));
        EXPECT_EQ(s->outfitSprites[c]->file(), pictureName("MDV_Panel%d_UI%d.png", c, kItem[c]));
        EXPECT_EQ(lastSmallBurst(h), Vec2(382, 759));
        EXPECT_EQ(s->groomFace->file(), c == 3 ? "MD_Face.png" : "MD_Face1.png");
        EXPECT_EQ(completionBursts(h), c == 3 ? 1 : 0) << c;
    }
    EXPECT_EQ(s->sidePanelLayer->positionX(), 0);
    EXPECT_TRUE(s->outfitDone);
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    chooseItem(h, s, 1, 1, kColumn);  // a further choice does not celebrate again
    EXPECT_EQ(completionBursts(h), 1);
    Director::get().setDrawEnabled(true);
    h.frame();
    // Without a renderer there is nothing to save, so a failed shot counts only when sdl is set.
    EXPECT_TRUE(saveShot(sdl, "MenDressup_complete") || !sdl);
    tapOn(h, s->nextButton);
    expectLoadingFor(h, 14, true);
}

TEST(MenDressup, AnyHeadwearTapSwapsTheFaceEvenWhenTheItemIsLocked) {
    GameHarness h({.launch = false});
    setLocks("MenDressup", 12, true);
    MenDressup* s = open(h);
    EXPECT_FALSE(s->allItemsUnlocked);
    EXPECT_EQ(s->lockBadges.size(), 12u);
    openCategory(h, s, 3, kColumn);
    EXPECT_EQ(s->groomFace->file(), "MD_Face1.png");
    // The unrewarded video leaves the item off and the stored choice at 0, yet the face has
    // already changed: the swap follows the tap, not the wearing.
    watchVideoFor(h, s->sideItems[3][3], false);  // lock 8
    EXPECT_EQ(s->groomFace->file(), "MD_Face.png");
    EXPECT_FALSE(s->outfitSprites[3]->isVisible());
    EXPECT_EQ(WhichBoyItems[3], 0);
    watchVideoFor(h, s->sideItems[3][3], true);
    // The fallback is true, so a missing entry fails here too; the rewarded video must really have
    // stored false.
    EXPECT_FALSE(h.store().get<bool>("MenDressup_8", true));
    tapOn(h, s->sideItems[3][3]);
    EXPECT_EQ(WhichBoyItems[3], 3);
}

TEST(MenDressup, ANewVisitShowsTheDefaultOutfitAndNeedsAllThreeAgain) {
    GameHarness h({.launch = false});
    // Set after the harness, whose construction resets the globals, and before the scene opens, so
    // that it meets an earlier visit's choices.
    WhichBoyItems[1] = 5;
    WhichBoyItems[2] = 6;
    WhichBoyItems[3] = 7;
    MenDressup* s = open(h);
    EXPECT_EQ(s->outfitSprites[1]->file(), "MDV_Panel1_UI0.png");
    EXPECT_FALSE(s->outfitSprites[2]->isVisible());
    EXPECT_FALSE(s->outfitSprites[3]->isVisible());
    for (int c = 1; c <= 3; ++c) EXPECT_FALSE(s->outfitUsed(c));
    chooseItem(h, s, 1, 2, kColumn);
    chooseItem(h, s, 2, 2, kColumn);
    // Two categories are used in this visit; the 7 left over in the third must not count as the
    // missing one.
    EXPECT_EQ(completionBursts(h), 0);
    EXPECT_EQ(WhichBoyItems[3], 7);  // kept, though not shown
}

TEST(MenDressup, NextAsksForAnAdvertisementOnlyWhenNothingWasLocked) {
    for (bool locked : {false, true}) {
        GameHarness h({.launch = false});
        setLocks("MenDressup", 12, false);
        // All twelve locks are cleared first, so this single one decides the case: one locked item
        // is enough to drop the advertisement. It must be stored before the scene opens.
        if (locked) userDefault().set<bool>("MenDressup_12", true);
        MenDressup* s = open(h);
        tapOn(h, s->nextButton);
        tapOn(h, s->bottomTools[1]);  // the scene is leaving: ignored
        EXPECT_EQ(s->categoryIndex, 0);
        expectLoadingFor(h, 14, !locked);
    }
}
