// The hand spa: played to its end by touch, and the rules at the edges of its steps (dimmed
// icons, the soap's twentieth spot, the two showers, the brush's short strokes, the nails
// in order, the perfume's two seconds, lifting mid-step) and its exits.
#include "scenes/HandSpa.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "scenes/shared/LevelButtons.h"
#include "tests/scenes/spa/Shots.h"
#include "tests/scenes/spa/SpaPlay.h"

using namespace mg;
using namespace spa_test;

namespace {

// These points are in the scene layer's own coordinates, like the positions Finger works with.
const Vec2 kIntoPourBox{403, 769};
const Vec2 kOverScentBox{503, 794};
const Vec2 kOutOfScentBox{250, 500};

// One step played to its end by touch.
void playStep(GameHarness& h, HandSpa* s, int t) {
    // The helper shared with the leg spa returns true when it has played the step. Only the bowl,
    // the plate and the perfume are left to handle here.
    if (playSharedStep(h, s, t)) return;
    Finger f(h, s);
    if (t == HandSpa::kBowl) {
        // The icon's point is converted because on a phone the layer is scaled, so layer and
        // window coordinates differ.
        h.tap(s->convertToWorldSpace(iconPoint(s, t)));
        h.wait(1.2);
    } else if (t == HandSpa::kPlate) {
        f.down(iconPoint(s, t));
        f.glide(kIntoPourBox);
        f.up();
        h.wait(4.5);
    } else if (t == HandSpa::kPerfume) {
        f.down(iconPoint(s, t));
        f.glide(kOverScentBox);
        // The perfume must stay over the box for two seconds, so the finger lifts only after 2.1
        // s.
        h.wait(2.1);
        f.up();
        h.wait(1.0);
    }
}

// The wait passes the moment when touches are registered: a tap at 1.9 s is still ignored, as the
// exits test shows.
HandSpa* start(GameHarness& h) {
    h.show(HandSpa::createScene());
    h.wait(2.1);
    return h.layer<HandSpa>();
}

// Plays steps 0 to tool - 1 and leaves the given tool as the next one to use. With 11, the perfume
// is the only step left.
void playUpTo(GameHarness& h, HandSpa* s, int tool) {
    for (int t = 0; t < tool; ++t) playStep(h, s, t);
}

int countSpots(const SpaScene* s, std::function<bool(const Sprite*)> pred) {
    int n = 0;
    for (const Sprite* spot : s->spots) n += pred(spot);
    return n;
}
int inState(const SpaScene* s, SpotState state) {
    int n = 0;
    for (int i = 0; i < int(s->spots.size()); ++i) n += s->spotState(i) == state;
    return n;
}
int drops(const SpaScene* s) { return inState(s, SpotState::Drop); }

}  // namespace

TEST(HandSpa, PlaysToTheEndByTapsAndDrags) {
    GameHarness h(sceneOnly());
    Shots shots;
    auto* s = start(h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(whichLevel, 6);
    shots.take(h, "HandSpa_start");
    // The panel page expected before each tool: the first two pages hold three tools each, and
    // from tool 6 on each tool has a page to itself.
    const int pages[12] = {0, 0, 0, 1, 1, 1, 2, 3, 4, 5, 6, 7};
    for (int t = 0; t < 12; ++t) {
        ASSERT_EQ(s->panelPage, pages[t]) << "before tool " << t;
        ASSERT_EQ(s->panelTools[t]->opacity(), 255) << "tool " << t << " is not usable";
        EXPECT_FLOAT_EQ(s->nextButton->scaleX(), 0.0f);
        playStep(h, s, t);
        if (t == 3 || t == 9) shots.take(h, "HandSpa_after" + std::to_string(t));
    }
    // The counter is not the number of nails treated: it stands at 6 once all five are cut and at
    // 12 once all five are filed.
    EXPECT_EQ(s->nailCount, 12);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s->nailState(k), NailState::Filed);
    for (auto* leaf : s->roseLeaves) EXPECT_EQ(leaf->opacity(), 255);
    EXPECT_EQ(countParticles(h, "ToolCompleteParticle.plist"), 10);  // the bowl has none
    EXPECT_EQ(countParticles(h, "PhaseCompleteParticle.plist"), 1);
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    shots.take(h, "HandSpa_done");
    for (auto& e : h.events("missing")) ADD_FAILURE() << "missing asset " << e.value("file", "");
    h.tap(s->nextButton->position());
    EXPECT_EQ(s->menuButton->opacity(), 254);
    expectLoadingFor(h, 7, true);
}

TEST(HandSpa, DimmedIconsAndTheHeldToolsIconTakeNothing) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    struct Case {
        int tool;
        uint8_t opacity;
    };
    for (Case c : {Case{1, 100}, Case{2, 100}}) {
        ASSERT_EQ(s->panelTools[c.tool]->opacity(), c.opacity);
        h.tap(iconPoint(s, c.tool));
        EXPECT_EQ(s->selectedTool, -1) << c.tool;
    }
    EXPECT_EQ(timesPlayed(h, "TapButton63.mp3"), 0);
    // A second finger on the icon of the soap in hand.
    h.down(iconPoint(s, 0), 0);
    ASSERT_EQ(s->selectedTool, 0);
    // The panel icon is hidden while its tool is in hand, and a second finger on that spot must
    // neither pick the tool up again nor play the sound.
    EXPECT_EQ(s->panelTools[0]->opacity(), 0);
    h.down(iconPoint(s, 0), 1);
    EXPECT_EQ(s->selectedTool, 0);
    EXPECT_EQ(timesPlayed(h, "TapButton63.mp3"), 1);
    h.up(iconPoint(s, 0), 1);  // a lift, whichever finger: the soap goes back
    h.up(iconPoint(s, 0), 0);
    h.wait(1.0);
    playStep(h, s, 0);
    ASSERT_EQ(s->panelTools[0]->opacity(), 150);  // the used soap
    h.tap(iconPoint(s, 0));
    EXPECT_EQ(s->selectedTool, -1);
    // The two sounds belong to the first pick-up and to the one inside playStep; the tap on the
    // used soap adds none.
    EXPECT_EQ(timesPlayed(h, "TapButton63.mp3"), 2);
}

// At the end of its step only the towel that dries the mask's rinse (icon 5) is dimmed;
// towels 2 and 10 leave pages that are never shown again as they were.
TEST(HandSpa, OnlyTheMaskRinseTowelIsDimmedAtTheEndOfItsStep) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    struct Case {
        int towel;
        uint8_t opacity;
    };
    // Steps 0 to 10 are played, so all three towels have finished their work when the opacities
    // are read.
    playUpTo(h, s, 11);
    for (Case c : {Case{2, 255}, Case{5, 100}, Case{10, 255}})
        EXPECT_EQ(s->panelTools[c.towel]->opacity(), c.opacity) << "towel " << c.towel;
}

TEST(HandSpa, SoapEndsAtTheTwentiethFullSpot) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    bool ended = false;
    // The callback runs after each move of the finger, which lets the test see the very move on
    // which the step ends.
    workSpots(h, s, 0, [&] {
        // After each move the soap's counter must equal the number of spots at full opacity; a
        // half-foamed spot does not count.
        const int full = countSpots(s, [](const Sprite* p) { return p->opacity() == 255; });
        EXPECT_EQ(full, s->soapCount);
        if (s->selectedTool == 0) {
            EXPECT_LT(s->soapCount, 20);
        } else if (!ended) {
            ended = true;
            EXPECT_EQ(s->soapCount, 20);
            EXPECT_EQ(s->panelTools[0]->opacity(), 150);
            EXPECT_EQ(s->panelTools[1]->opacity(), 255);
        }
    });
    ASSERT_TRUE(ended);
    // There are 21 spots and the step ends at the twentieth, so exactly one is left below full
    // opacity.
    EXPECT_EQ(countSpots(s, [](const Sprite* p) { return p->opacity() < 255; }), 1);
    EXPECT_EQ(s->panelTools[0]->opacity(), 150);  // its way back to 255 was cancelled
    // The shower turns the half-foamed spot into a drop all the same.
    playStep(h, s, 1);
    EXPECT_EQ(drops(s), 21);
}

TEST(HandSpa, FirstShowerEndsOnTheLastDropTheSecondOnTheMoveAfter) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    playUpTo(h, s, 1);
    // Moves are counted from 1, and -1 means that the event has not happened yet.
    int endedAtMove = -1, lastDropAtMove = -1, move = 0;
    workSpots(h, s, 1, [&] {
        ++move;
        // Both values are recorded only the first time: the move that turned the last of the 21
        // spots into a drop, and the move after which no tool was selected.
        if (lastDropAtMove < 0 && drops(s) == 21) lastDropAtMove = move;
        if (endedAtMove < 0 && s->selectedTool == -1) endedAtMove = move;
        if (endedAtMove < 0) {
            // While the shower is still at work the dust fades no lower than 45; it reaches 0 only
            // with the end of the step.
            EXPECT_GE(s->dustSprite->opacity(), 45);
        }
    });
    EXPECT_EQ(endedAtMove, lastDropAtMove);
    EXPECT_EQ(s->dustSprite->opacity(), 0);
    EXPECT_EQ(s->panelTools[1]->opacity(), 100);
    EXPECT_EQ(s->panelTools[2]->opacity(), 255);

    playUpTo(h, s, 0);
    // The towel and the mask brush come before the second shower, which needs the mask fully on.
    for (int t = 2; t < 4; ++t) playStep(h, s, t);
    EXPECT_EQ(s->maskSprite->opacity(), 255);
    endedAtMove = lastDropAtMove = -1;
    move = 0;
    workSpots(h, s, 4, [&] {
        ++move;
        if (lastDropAtMove < 0 && drops(s) == 21) lastDropAtMove = move;
        if (endedAtMove < 0 && s->selectedTool == -1) endedAtMove = move;
    });
    ASSERT_GT(lastDropAtMove, 0);
    // The last drop alone does not end this step: the finger has to move once more, so a test that
    // stopped at the last drop would leave the shower in hand.
    EXPECT_EQ(endedAtMove, lastDropAtMove + 1);
    EXPECT_EQ(s->maskSprite->opacity(), 0);  // rinsed off 0.6 s after the step
    EXPECT_EQ(s->panelTools[5]->opacity(), 255);
}

TEST(HandSpa, MaskRisesPerBrushedSpotAndShortStrokesBrushNothing) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    playUpTo(h, s, 3);
    ASSERT_EQ(s->panelPage, 1);
    Finger f(h, s);
    f.down(iconPoint(s, 3));
    ASSERT_EQ(s->selectedTool, 3);
    // The reach is the offset from the finger to the working point of the tool. To bring that
    // point onto a target, the finger goes to the target minus the reach.
    const Vec2 r = reach(s, 3);
    const Vec2 spot = s->spotPositions[19];  // the lowest spots, away from the others
    f.glide(spot - r - Vec2{0, 120});        // the probe comes to rest 120 pt below the spot
    const Vec2 probeAt = s->maskProbe->position();
    const uint8_t mask = s->maskSprite->opacity();
    ASSERT_NE(s->spotState(19), SpotState::Brushed);
    // The 120 moves cover the whole 120 points to the spot, but each one is too short to take the
    // probe along, so it stays where it was and nothing is brushed.
    for (int i = 0; i < 120; ++i) f.moveTo(f.at + Vec2{0, 1});  // one point at a time onto it
    EXPECT_EQ(s->maskProbe->position(), probeAt);
    EXPECT_EQ(s->spotState(19), SpotState::Clean);
    EXPECT_EQ(s->maskSprite->opacity(), mask);
    // A single move of two points is enough: the probe follows and the spot is brushed.
    f.moveTo(f.at + Vec2{0, 2});
    EXPECT_EQ(s->spotState(19), SpotState::Brushed);
    EXPECT_GT(s->maskSprite->opacity(), mask);
    f.up();
    h.wait(1.0);
    int most = 0;
    workSpots(h, s, 3, [&] {
        if (s->selectedTool == 3) {
            const int brushed = inState(s, SpotState::Brushed);
            // Each brushed spot adds 10 to the mask's opacity, so 7 spots give 70.
            EXPECT_EQ(s->maskSprite->opacity(), 10 * brushed);
            most = std::max(most, int(s->maskSprite->opacity()));
        }
    });
    // At most 20 of the 21 spots are brushed while the brush is still in hand, which gives 200.
    // The end of the step then takes the mask to 255.
    EXPECT_LE(most, 200);
    EXPECT_EQ(s->maskSprite->opacity(), 255);
}

TEST(HandSpa, NailsAreCutOnceInOrderAndFiledOnlyWhenCut) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    playUpTo(h, s, 6);
    ASSERT_EQ(s->panelPage, 2);
    // The cutter over nails 3 and 4 at once takes 3 first, then 4, then nothing.
    const Vec2 between = (s->nailPoints[2] + s->nailPoints[3]) * 0.5f;
    constexpr NailState U = NailState::Uncut, C = NailState::Cut;
    // One row for each pass of the cutter: the first cuts nail 3, the second nail 4, and the third
    // finds both already cut and changes nothing.
    const std::vector<std::vector<NailState>> statesAfter = {{U, U, C, U, U}, {U, U, C, C, U}, {U, U, C, C, U}};
    for (const auto& states : statesAfter) {
        Finger f(h, s);
        f.down(iconPoint(s, 6));
        ASSERT_EQ(s->selectedTool, 6);
        f.moveTo(between);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(s->nailState(k), states[k]) << "nail " << k + 1;
        f.up();
        // The cutter needs this time to return to its icon before the next pass can pick it up.
        h.wait(1.1);
    }
    EXPECT_EQ(s->nailCount, 2);
    EXPECT_EQ(timesPlayed(h, "plucker hair pick.mp3"), 2);
    // Cuts the three nails that are left, which ends the step and turns the panel to the file's
    // page.
    treatNails(h, s, 6);
    EXPECT_EQ(s->nailCount, 6);
    ASSERT_EQ(s->panelPage, 3);
    // The file over nails 3 and 4 files 3 first.
    Finger f(h, s);
    f.down(iconPoint(s, 7));
    // The finger is held 100 points lower than with the cutter so that the file comes over the
    // same two nails.
    f.moveTo(between - Vec2{0, 100});
    EXPECT_EQ(s->nailState(2), NailState::Filed);
    EXPECT_EQ(s->nailState(3), NailState::Cut);
    f.up();
    h.wait(1.1);
    treatNails(h, s, 7);
    EXPECT_EQ(s->nailCount, 12);
    EXPECT_EQ(s->panelPage, 4);
}

TEST(HandSpa, PerfumeLeavingTheScentBoxStartsItsTwoSecondsAgain) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    playUpTo(h, s, 11);
    ASSERT_EQ(s->panelPage, 7);
    Finger f(h, s);
    f.down(iconPoint(s, 11));
    ASSERT_EQ(s->selectedTool, 11);
    f.moveTo(kOverScentBox);
    h.wait(1.5);
    f.moveTo(kOutOfScentBox);
    f.moveTo(kOverScentBox);
    // The bottle has now spent 3 s over the box in all, but only 1.5 s since it came back, so the
    // step must still be open. The 0.6 s below brings that to 2.1 s and ends it.
    h.wait(1.5);
    EXPECT_EQ(s->selectedTool, 11);
    EXPECT_FLOAT_EQ(s->nextButton->scaleX(), 0.0f);
    h.wait(0.6);
    EXPECT_EQ(s->selectedTool, -1);
    EXPECT_EQ(s->panelTools[11]->position(), level::parked);
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    EXPECT_EQ(countParticles(h, "PhaseCompleteParticle.plist"), 1);
}

TEST(HandSpa, LiftingOrCancellingSendsTheToolBackAndKeepsTheProgress) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    // The first pass lifts the finger and the second cancels the touch. They work on different
    // spots, 0 and 19, so that the second still finds foam to add.
    for (bool cancel : {false, true}) {
        Finger f(h, s);
        f.down(iconPoint(s, 0));
        const int before = s->soapCount;
        f.glide(s->spotPositions[cancel ? 19 : 0] - reach(s, 0));
        f.jiggle(6);
        EXPECT_GT(s->soapCount, before);
        if (cancel)
            h.cancel(s->convertToWorldSpace(f.at));
        else
            f.up();
        EXPECT_EQ(s->selectedTool, -1);
        h.wait(0.5);
        EXPECT_EQ(s->toolsInHand[0]->position(), level::parked);
        EXPECT_EQ(s->panelTools[0]->opacity(), 255);
        h.wait(0.1);
    }
    const int kept = s->soapCount;
    // Picks the soap up again and goes on from the kept foam; the count still ends at exactly 20.
    playStep(h, s, 0);
    EXPECT_EQ(s->soapCount, 20);
    EXPECT_GT(kept, 0);
}

TEST(HandSpa, ExitsAndIgnoredInput) {
    {
        GameHarness h(sceneOnly());
        h.show(HandSpa::createScene());
        auto* s = h.layer<HandSpa>();
        h.wait(1.9);
        h.tap(iconPoint(s, 0));  // before the touch registration
        h.tap(s->menuButton->position());
        // Counts cannot be negative, so a sum of 0 shows that neither the soap nor the menu button
        // reacted.
        EXPECT_EQ(timesPlayed(h, "TapButton63.mp3") + timesPlayed(h, "buttonup.mp3"), 0);
        h.wait(0.2);
        h.backKey();
        h.tap(s->nextButton->position());  // at scale 0
        EXPECT_EQ(timesPlayed(h, "buttonup.mp3"), 0);
        EXPECT_FALSE(Director::get().hasPendingScene());
        h.tap(s->menuButton->position());
        EXPECT_EQ(s->menuButton->opacity(), 254);
        expectLoadingFor(h, 20, true);
    }
}

TEST(HandSpa, PlaysToTheEndOnAPhone) {
    GameHarness h(sceneOnly(720, 1280));
    h.launch();
    // Without this check the test could pass on a layout that is not the phone's and prove nothing
    // about it.
    ASSERT_TRUE(isPhone);
    ASSERT_GT(phonePosChange, 0);
    Shots shots;
    auto* s = start(h);
    EXPECT_NEAR(s->scaleY(), phoneScale, 1e-6);
    // Plays all twelve steps, 0 to 11, on the scaled layer.
    playUpTo(h, s, 12);
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    shots.take(h, "HandSpa_phone_done");
}
