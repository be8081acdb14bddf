// The house entry: aarti, kalash and mother-in-law by taps to the pulsing Menu; the second
// item only after the close-up has shrunk back; the close-up cut from the snapshot; and
// the couple drawn from the choices.
#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "scenes/GrahPravesh.h"
#include "tests/scenes/ceremony/TestSupport.h"

using namespace mg;
using namespace ceremony_test;

namespace {
struct HouseEntry {
    GameHarness h;
    GrahPravesh* s = nullptr;
    std::unique_ptr<OffscreenShots> shots;
    // `beforeShow` runs once the harness has reset the globals (choices of earlier levels).
    explicit HouseEntry(bool withShots = false, void (*beforeShow)() = nullptr, HarnessOptions o = sceneOnly())
        : h(std::move(o)) {
        useWindowProfile();
        if (beforeShow) beforeShow();
        if (withShots) shots = std::make_unique<OffscreenShots>();
        h.show(GrahPravesh::createScene());
        s = h.layer<GrahPravesh>();
        h.wait(2.1);
    }
    int bursts() const { return countParticles(h, "PhaseCompleteParticle.plist"); }
};
}  // namespace

TEST(GrahPravesh, AartiKalashAndMotherInLawThenMenuPulses) {
    HouseEntry e(true);
    auto& s = *e.s;
    EXPECT_EQ(whichLevel, 16);
    tapOn(e.h, s.panelItems[0]);
    EXPECT_EQ(s.panelItems[0]->opacity(), 0);
    e.h.wait(0.6);
    EXPECT_FLOAT_EQ(s.aartiLayer->scaleX(), 1.0f);
    e.h.wait(0.6);  // 1.2 s: the plate circles and flowers fall
    EXPECT_TRUE(s.flowerParticle->isActive());
    e.shots->shot(e.h, "GrahPravesh_aarti");
    EXPECT_NE(s.aartiPlate->position(), s.aartiPath.end);
    e.h.wait(6.0);  // 7.2 s: four circles done, back at the end point
    EXPECT_EQ(s.aartiPlate->position(), s.aartiPath.end);
    EXPECT_FALSE(s.flowerParticle->isActive());
    e.h.wait(0.7);  // 7.9 s: the close-up has shrunk back
    EXPECT_FLOAT_EQ(s.aartiLayer->scaleX(), 0.0f);
    e.h.wait(0.2);  // the kalash has risen
    tapOn(e.h, s.panelItems[1]);
    EXPECT_EQ(s.panelItems[1]->opacity(), 0);
    EXPECT_EQ(s.ladyKalash->opacity(), 255);
    EXPECT_GT(s.ladyKalash->numberOfRunningActions(), 0);
    e.h.wait(0.5);
    EXPECT_EQ(s.menuButton->numberOfRunningActions(), 0);
    tapOn(e.h, s.ladyKalash);
    EXPECT_EQ(s.ladyKalash->file(), "GP_LadyKalash2.png");
    EXPECT_EQ(e.bursts(), 1);
    EXPECT_EQ(s.menuButton->numberOfRunningActions(), 1);
    e.h.wait(0.5);
    tapOn(e.h, s.ladyKalash);  // she takes every further tap
    EXPECT_EQ(e.bursts(), 2);
    EXPECT_EQ(s.menuButton->numberOfRunningActions(), 1) << "one pulse";
    e.h.wait(0.5);
    e.shots->shot(e.h, "GrahPravesh_end");
    expectNothingMissing(e.h);
    tapOn(e.h, s.menuButton);
    expectLoadingFor(e.h, 20);
}

TEST(GrahPravesh, ThePlateCirclesFourTimesAlongItsCurve) {
    HouseEntry e;
    auto& s = *e.s;
    tapOn(e.h, s.panelItems[0]);  // two frames; the plate starts its first circle 1 s after the tap
    // Each circle of 90 frames leaves the end point, swings out on the first control point's
    // side (x about 350 a third of the way), tops out half-way at (372, 419.75) and comes back
    // on the second's side (x about 394 at two thirds).
    int frame = 2;
    auto frameAt = [&](int at) {
        e.h.frames(at - frame);
        frame = at;
    };
    for (int circle = 0; circle < 4; ++circle) {
        SCOPED_TRACE(circle);
        const int start = 60 + 90 * circle;
        frameAt(start + 30);
        EXPECT_LT(s.aartiPlate->positionX(), 360);
        frameAt(start + 45);
        EXPECT_NEAR(s.aartiPlate->positionX(), 372, 2.5);
        EXPECT_NEAR(s.aartiPlate->positionY(), 419.75, 0.5);
        frameAt(start + 60);
        EXPECT_GT(s.aartiPlate->positionX(), 384);
    }
    frameAt(60 + 360 + 2);
    EXPECT_EQ(s.aartiPlate->position(), s.aartiPath.end);
    EXPECT_FALSE(s.flowerParticle->isActive()) << "the flowers stop with the last circle";
}

TEST(GrahPravesh, TheKalashCanBeTappedOnlyAfterTheCloseUpHasShrunkBack) {
    HouseEntry e;
    auto& s = *e.s;
    const Vec2 kalashBelow = centreOf(s.panelItems[1]);
    EXPECT_LT(kalashBelow.y, 0) << "below the visible panel at first";
    tapOn(e.h, s.panelItems[0]);
    // 7.7 s: the kalash is rising into view while the close-up closes.
    e.h.wait(7.7);
    ASSERT_GT(s.aartiLayer->scaleX(), 0.0f);
    const Rect box = s.panelItems[1]->boundingBox();
    const Vec2 visiblePart = s.toolPanel->convertToWorldSpace({box.midX(), box.maxY() - 5});
    ASSERT_GT(visiblePart.y, 0);
    e.h.tap(visiblePart);
    EXPECT_EQ(s.panelItems[1]->opacity(), 255);
    EXPECT_EQ(s.ladyKalash->opacity(), 0);
    e.h.wait(0.15);  // 7.8 s and a little
    ASSERT_FLOAT_EQ(s.aartiLayer->scaleX(), 0.0f);
    tapOn(e.h, s.panelItems[1]);
    EXPECT_EQ(s.ladyKalash->opacity(), 255);
}

TEST(GrahPravesh, TheCloseUpShowsTheCoupleCutFromTheSnapshot) {
    HouseEntry e;
    auto& s = *e.s;
    ASSERT_NE(s.aartiSnapshot, nullptr);
    ASSERT_NE(s.aartiSnapshot->texture(), nullptr);
    // The region 466 x 434 from (130, 598), less the 8 rows above the 1024-high canvas, is all
    // the snapshot holds, and the sprite shows all of it.
    EXPECT_EQ(s.aartiSnapshot->texture()->width(), 466);
    EXPECT_EQ(s.aartiSnapshot->texture()->height(), 1024 - 598);
    EXPECT_EQ(s.aartiSnapshot->textureRect(), (Rect{0, 0, 466, 1024 - 598}));
    EXPECT_FLOAT_EQ(s.aartiSnapshot->scaleX(), 1.431f);
    EXPECT_FALSE(s.aartiSnapshot->isFlippedY());
    // What is kept stays where the whole region, centred at (384, 570), would show it.
    const Rect box = s.aartiSnapshot->boundingBox();
    EXPECT_NEAR(box.minX(), 384 - 466 / 2.0 * 1.431, 0.01);
    EXPECT_NEAR(box.minY(), 570 - 434 / 2.0 * 1.431, 0.01);
    EXPECT_NEAR(box.size.height, (1024 - 598) * 1.431, 0.01);
    EXPECT_EQ(s.aartiSnapshot->parent(), s.aartiLayer);
    EXPECT_EQ(s.aartiLayer->localZOrder(), 10);
}

TEST(GrahPravesh, WithoutEarlierChoicesTheCoupleWearsTheDefaults) {
    HouseEntry e;
    expectDefaultCouple(e.s->brideLayer, e.s->groomLayer);
}

TEST(GrahPravesh, TheCoupleWearsTheChoicesOfTheDressUpLevels) {
    HouseEntry e(true, chooseForTheCouple);
    expectChosenCouple(e.s->brideLayer, e.s->groomLayer);
    tapOn(e.h, e.s->panelItems[0]);
    e.h.wait(1.0);
    e.shots->shot(e.h, "GrahPravesh_chosenAarti");
}

TEST(GrahPravesh, TouchesBeforeRegistrationAndTheBackKeyDoNothing) {
    GameHarness h(sceneOnly());
    h.show(GrahPravesh::createScene());
    auto* s = h.layer<GrahPravesh>();
    h.wait(1.5);
    tapOn(h, s->panelItems[0]);
    EXPECT_EQ(s->panelItems[0]->opacity(), 255);
    h.wait(0.6);
    h.backKey();
    EXPECT_FALSE(Director::get().hasPendingScene());
    tapOn(h, s->panelItems[0]);
    EXPECT_EQ(s->panelItems[0]->opacity(), 0);
}

TEST(GrahPravesh, InLandscapeTheHouseEntryCompletesAndTheCloseUpKeepsWhatTheSnapshotHolds) {
    HouseEntry e(true, nullptr, landscapeOnly());
    auto& s = *e.s;
    // The upright design is fitted into the wide canvas, so the snapshot holds what portrait
    // holds: the region up to the design's top edge, rows 598..1024.
    EXPECT_EQ(s.aartiSnapshot->texture()->height(), 1024 - 598);
    EXPECT_EQ(s.aartiSnapshot->textureRect(), (Rect{0, 0, 466, 1024 - 598}));
    EXPECT_NEAR(s.aartiSnapshot->boundingBox().minY(), 570 - 434 / 2.0 * 1.431, 0.01);
    tapOn(e.h, s.panelItems[0]);
    e.h.wait(2.0);
    e.shots->shot(e.h, "GrahPravesh_landscapeAarti");
    e.h.wait(6.2);
    tapOn(e.h, s.panelItems[1]);
    tapOn(e.h, s.ladyKalash);
    EXPECT_EQ(s.ladyKalash->file(), "GP_LadyKalash2.png");
    EXPECT_EQ(s.menuButton->numberOfRunningActions(), 1);
}

TEST(GrahPravesh, OnAPhoneTheHouseEntryCompletesWithItsItemsInReach) {
    HouseEntry e(true, chooseForTheCouple, phoneOnly());
    ASSERT_TRUE(isPhone);
    auto& s = *e.s;
    expectOnCanvas(s.panelItems[0], "aarti plate");
    tapOn(e.h, s.panelItems[0]);
    e.h.wait(2.0);
    e.shots->shot(e.h, "GrahPravesh_phone_aarti");
    e.h.wait(6.1);  // 8.1 s: the close-up has shrunk back and the kalash has risen
    expectOnCanvas(s.panelItems[1], "kalash");
    tapOn(e.h, s.panelItems[1]);
    expectInReach(s.ladyKalash, "mother-in-law");
    tapOn(e.h, s.ladyKalash);
    EXPECT_EQ(s.ladyKalash->file(), "GP_LadyKalash2.png");
    EXPECT_EQ(s.menuButton->numberOfRunningActions(), 1);
    expectOnCanvas(s.menuButton, "Menu");
    e.h.wait(0.5);
    e.shots->shot(e.h, "GrahPravesh_phone_end");
    expectNothingMissing(e.h);
    tapOn(e.h, s.menuButton);
    expectLoadingFor(e.h, 20);
}
