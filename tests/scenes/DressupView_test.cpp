// The bridal dress-up: all six categories put on by taps up to the completion, the dress's
// two-item pages, the makeup locks shared with the makeup scene, the kept face and dress,
// the eyes, and the phone layout.
#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "scenes/DressupView.h"
#include "scenes/MakeupView.h"
#include "tests/scenes/dressup/StudioTest.h"

using namespace mg;
using namespace studio_test;

namespace {

// Handed to openCategory and chooseItem as the page size of the side panel. With two items a page
// and pages counted from 0, item 9 sits on page (9 - 1) / 2 = 4.
constexpr int kPerPage = 2;

// Shows the scene directly instead of through the router, then lets 2.05 s pass so that callers
// start with a scene that has settled.
DressupView* open(GameHarness& h) {
    h.show(DressupView::createScene());
    h.wait(2.05);
    return h.layer<DressupView>();
}

}  // namespace

TEST(DressupView, EveryCategoryUsedCelebratesOnceAndNextAlwaysAsksForAnAdvertisement) {
    GameHarness h({.launch = false});
    setLocks("DressupView", 4, false);
    // Three of the scene's own locks are open and only number 4 is closed, so the final check
    // proves that one remaining lock is enough for Next to ask.
    userDefault().set<bool>("DressupView_4", true);  // a lock left: Next still asks
    SdlRenderer* sdl = drawOffscreen();
    // Drawing stays off while the taps are played and comes back for one frame before the
    // screenshot.
    Director::get().setDrawEnabled(false);
    auto* s = openThroughRouter<DressupView>(h, 12, 2.0);
    ASSERT_NE(s, nullptr) << h.runningName();
    EXPECT_EQ(whichLevel, 12);
    struct Step {
        int category, item;
        // Pointers rather than values, because the table is built before any tap and each global
        // is read after its own step.
        int* global;
        Sprite* part;
        std::string picture;
        Vec2 burst;
    };
    BrideFace& face = s->figure.face;
    // Tika must stay the last row: the loop expects dressupDone to be false after the first five
    // categories and true only once the sixth is used.
    const Step kSteps[] = {
        {DressupView::Hair, 4, &WhichHairTouch, face.part(facecat::Hair), "MV_Hair4.png", {388, 906}},
        {DressupView::Dress, 8, &WhichDressTouch, s->figure.dress, "DV_Dress8.png", {389, 545}},
        {DressupView::NoseRing, 2, &WhichNoseRingTouch, face.part(facecat::NoseRing), "MV_Nosering2.png", {396, 882}},
        {DressupView::Earring, 10, &WhichEaringTouch, face.part(facecat::Earring), "MV_Earing10.png", {397, 888}},
        {DressupView::Necklace, 5, &WhichNecklaceTouch, face.part(facecat::Necklace), "MV_Necklace5.png", {396, 829}},
        {DressupView::Tika, 9, &WhichTikaTouch, face.part(facecat::Tika), "MV_Tika9.png", {397, 958}},
    };
    for (const Step& step : kSteps) {
        chooseItem(h, s, step.category, step.item, kPerPage);
        EXPECT_EQ(*step.global, step.item) << step.category;
        EXPECT_TRUE(step.part->isVisible()) << step.category;
        EXPECT_EQ(step.part->file(), step.picture);
        EXPECT_EQ(lastSmallBurst(h), step.burst) << step.category;
        EXPECT_EQ(s->dressupDone, step.category == DressupView::Tika);
    }
    EXPECT_EQ(completionBursts(h), 1);
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    Director::get().setDrawEnabled(true);
    h.frame();
    // Without a renderer no picture can be saved, so a failed save counts only when sdl is set.
    EXPECT_TRUE(saveShot(sdl, "DressupView_complete") || !sdl);
    tapOn(h, s->nextButton);
    expectLoadingFor(h, 13, true);
}

TEST(DressupView, DressPagesHoldTwoItemsAndTheLastOneDimsTheDownArrow) {
    GameHarness h({.launch = false});
    DressupView* s = open(h);
    openCategory(h, s, DressupView::Dress, kPerPage);
    EXPECT_EQ(s->lastShownItem, 2);
    // Item 9 opens the fifth page, index 4, which holds items 9 and 10 and is the last one.
    showItem(h, s, 9);
    EXPECT_EQ(s->sidePage, 4);
    EXPECT_EQ(s->firstShownItem, 9);
    EXPECT_EQ(s->lastShownItem, 10);
    EXPECT_EQ(s->sideDownButton->opacity(), 150);
    // The first item of a page takes the upper slot and the second the lower one, 244 points
    // below.
    EXPECT_EQ(s->sideItems[DressupView::Dress][9]->position(), Vec2(73, 651));
    EXPECT_EQ(s->sideItems[DressupView::Dress][10]->position(), Vec2(73, 407));
    // Items off the current page stay in the panel at scale 0, so only 9 and 10 have full size
    // here.
    for (int i = 1; i <= 10; ++i)
        EXPECT_FLOAT_EQ(s->sideItems[DressupView::Dress][i]->scaleX(), i >= 9 ? 1.0f : 0.0f) << i;
    // The dimmed arrow must not page past the end, so the page index stays 4.
    tapOn(h, s->sideDownButton);
    EXPECT_EQ(s->sidePage, 4);
}

TEST(DressupView, MakeupLocksAreSharedWithTheMakeupScene) {
    GameHarness h({.launch = false});
    // Everything starts locked in both scenes, so each open lock found later comes from a change
    // this test made.
    setLocks("MakeupView", 62, true);
    setLocks("DressupView", 4, true);
    userDefault().set<bool>("MakeupView_4", false);  // nose ring item 3, unlocked in the makeup scene
    DressupView* s = open(h);
    // Numbers above 100 stand for makeup locks: 104 is stored as MakeupView_4, while a small
    // number such as 1 is the dress-up's own lock.
    EXPECT_EQ(s->getToolNo(DressupView::NoseRing, 3), 104);
    EXPECT_FALSE(s->lockBadges.at(104)->isVisible());
    EXPECT_TRUE(s->lockBadges.at(101)->isVisible());
    EXPECT_TRUE(s->lockBadges.at(1)->isVisible());  // the dress's own lock
    EXPECT_EQ(s->lockBadges.size(), 22u);
    chooseItem(h, s, DressupView::NoseRing, 3, kPerPage);
    EXPECT_EQ(WhichNoseRingTouch, 3);
    // Hair item 5 is dress-up lock 102, makeup lock 2: unlocked here, it is unlocked there.
    EXPECT_EQ(s->getToolNo(DressupView::Hair, 5), 102);
    openCategory(h, s, DressupView::Hair, kPerPage);
    showItem(h, s, 5);
    // The video is watched to its reward, which must open the lock in the store as well as fade
    // the badge.
    watchVideoFor(h, s->sideItems[DressupView::Hair][5], true);
    EXPECT_EQ(s->lockBadges.at(102)->opacity(), 0);
    // The fallback is true, so a missing key would fail here; the unlock must really have been
    // written as false.
    EXPECT_FALSE(h.store().get<bool>("MakeupView_2", true));
    // No second copy may appear under the dress-up's own name, or the two scenes could disagree
    // about the same item.
    EXPECT_EQ(h.store().values().count("DressupView_102"), 0u);
    // The makeup scene is created only now, so its badges come from the stored locks: 2 and 4 are
    // open, 1 and 5 still closed.
    h.show(MakeupView::createScene());
    auto* makeup = h.layer<MakeupView>();
    EXPECT_FALSE(makeup->lockBadges.at(2)->isVisible());
    EXPECT_FALSE(makeup->lockBadges.at(4)->isVisible());
    EXPECT_TRUE(makeup->lockBadges.at(1)->isVisible());
    EXPECT_TRUE(makeup->lockBadges.at(5)->isVisible());
}

// Item 6 of a three-item category is on side page 1; on page 0 it is at scale 0 in the slot
// that item 3 shows in, so a tap there is item 3's (locked or not) until the panel pages.
TEST(DressupView, HairItemSixIsReachedOnTheSecondSidePage) {
    for (bool item3Locked : {false, true}) {
        SCOPED_TRACE(item3Locked);
        GameHarness h({.launch = false});
        // Written before the scene opens, so that the badge and the tap both see the chosen state
        // of item 3.
        userDefault().set<bool>("MakeupView_1", item3Locked);  // dress-up lock 101, hair item 3
        DressupView* s = open(h);
        openCategory(h, s, DressupView::Hair, kPerPage);
        h.wait(0.1);
        Sprite* item6 = s->sideItems[DressupView::Hair][6];
        EXPECT_FLOAT_EQ(item6->scaleX(), 0);
        EXPECT_EQ(item6->position(), s->sideItems[DressupView::Hair][3]->position());
        tapOn(h, item6);
        // A tap on the locked item 3 leaves for the video scene; the test waits until the dress-up
        // is running again before it goes on with the same pointers.
        if (item3Locked) {
            EXPECT_EQ(h.runningName(), "LoadingVideo");
            h.wait(2.5);
            ASSERT_EQ(h.runningName(), "DressupView");
        }
        h.wait(0.45);
        // A locked item 3 leaves the choice at 0, and an open one is put on. Item 6 is chosen in
        // neither case.
        EXPECT_EQ(WhichHairTouch, item3Locked ? 0 : 3);
        showItem(h, s, 6);
        tapOn(h, item6);
        h.wait(0.45);
        EXPECT_EQ(WhichHairTouch, 6);
        EXPECT_EQ(s->figure.face.part(facecat::Hair)->file(), "MV_Hair6.png");
    }
}

TEST(DressupView, TheFaceAndDressShowWhatWasKept) {
    struct Case {
        int hair, dress;
        const char* hairPicture;
        const char* dressPicture;
    };
    for (Case c : {Case{0, 0, "MV_Hair0.png", "DV_Dress0.png"}, Case{7, 3, "MV_Hair7.png", "DV_Dress3.png"}}) {
        GameHarness h({.launch = false});
        // The kept choices are set before the scene is built, because the pictures checked below
        // must be there without a tap.
        WhichHairTouch = c.hair;
        WhichDressTouch = c.dress;
        WhichLipstickTouch = c.hair;  // a makeup-only choice shows on the head too
        DressupView* s = open(h);
        EXPECT_EQ(s->figure.face.part(facecat::Hair)->file(), c.hairPicture);
        EXPECT_EQ(s->figure.dress->file(), c.dressPicture);
        EXPECT_EQ(s->figure.face.part(facecat::Lipstick)->file(), BrideFace::pictureFor(facecat::Lipstick, c.hair));
        EXPECT_EQ(s->figure.face.body, nullptr);
        EXPECT_EQ(s->figure.face.face->position(), Vec2(407, 604));
        EXPECT_EQ(s->figure.headLayer->scaleX(), 0.25f);
        // A dress chosen before any makeup sits under the default face.
        chooseItem(h, s, DressupView::Dress, 2, kPerPage);
        EXPECT_EQ(s->figure.dress->file(), "DV_Dress2.png");
        EXPECT_EQ(s->figure.face.part(facecat::Hair)->file(), c.hairPicture);
    }
}

TEST(DressupView, EyesResetTheirPlaceButNotTheirRotationOnLift) {
    GameHarness h({.launch = false});
    DressupView* s = open(h);
    Sprite* eye = s->figure.face.part(facecat::EyeBall);
    // A rotation set by hand makes it visible whether the lift touches it: 12 must survive while
    // the position goes back to rest.
    eye->setRotation(12);
    h.down({600, 900});
    h.move({706, 995});
    // The eye has followed the finger, which slid 106 points right and 95 up, so the reset checked
    // after the lift starts from a moved eye.
    EXPECT_NEAR(eye->positionX(), 409, 1e-3);
    h.up({706, 995});
    EXPECT_EQ(eye->position(), s->eyeBallRestPosition);
    EXPECT_EQ(eye->rotation(), 12);
}

TEST(DressupView, OnAPhoneTheBrideMovesAndTheCornerButtonsStillTakeTaps) {
    GameHarness h({.windowWidth = 640, .windowHeight = 1136});
    // The window size must have selected the phone layout, otherwise the shifted character layer
    // below would prove nothing.
    ASSERT_TRUE(isPhone);
    DressupView* s = open(h);
    EXPECT_EQ(s->characterLayer->position(), Vec2(-15, -30));
    tapOn(h, s->menuButton);
    expectLoadingFor(h, 20, true);
}
