// The engagement: both rings designed and exchanged by taps to the photo shoot, the tool
// variants and their extra parts, and the busy lock around the sliding panel and phases.
#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "engine/nodes/ParticleSystem.h"
#include "scenes/EngegmentView.h"
#include "tests/scenes/ceremony/TestSupport.h"
#include "toolkit/Toolkit.h"

using namespace mg;
using namespace ceremony_test;

namespace {
// Owns the harness and the running scene for one test. Members are destroyed in reverse order, so
// the screenshot helper goes before the harness it was used with.
struct Engagement {
    GameHarness h;
    EngegmentView* s = nullptr;
    std::unique_ptr<OffscreenShots> shots;
    explicit Engagement(bool withShots = false, HarnessOptions o = sceneOnly()) : h(std::move(o)) {
        // The window profile is applied before the scene is created, so the layout is built for
        // the shape given in the options.
        useWindowProfile();
        if (withShots) shots = std::make_unique<OffscreenShots>();
        h.show(EngegmentView::createScene());
        s = h.layer<EngegmentView>();
        // Outlasts the opening busy time, during which taps would be ignored.
        h.wait(2.1);
    }
    // Taps one tool and waits until it can be tapped again; without the wait a following tap on
    // the same tool would be lost to the press bounce.
    void tapTool(int i) {
        tapOn(h, s->panelTools[i]);
        h.wait(0.45);  // the press bounce and the flight are over
    }
    // Any running action on Next counts, so this is already true while the button is still
    // growing.
    bool nextPulsing() const { return s->nextButton->numberOfRunningActions() > 0; }
    // Next starts at scale 0, so a tap sent before it has grown would miss it.
    void tapNext() {
        h.wait(0.3);  // Next has grown into view
        tapOn(h, s->nextButton);
    }
    // Plays up to the start of `phase`, each phase's Next tapped and its busy time waited out.
    void playTo(int phase) {
        // The blocks add up: playTo(3) runs the first two and playTo(4) all three. Each ends with
        // 2.1 s of waiting, just over the two-second lock after a phase change.
        if (phase > 1) {
            tapTool(0), tapTool(1), tapNext(), h.wait(2.1);
        }
        // The second ring needs three tools where the first needed two, so leaving out tool 2
        // would keep Next hidden.
        if (phase > 2) {
            tapTool(0), tapTool(1), tapTool(2), tapNext(), h.wait(2.1);
        }
        if (phase > 3) {
            tapOn(h, s->groomHands[0]), h.wait(2.1), tapNext(), h.wait(2.1);
        }
        // A failed assertion returns only from this helper, not from the test that called it.
        ASSERT_EQ(s->phase(), phase);
    }
};
std::string fileOf(Sprite* s) { return s->file(); }
}  // namespace

TEST(EngegmentView, RingsDesignedAndExchangedThenOnToThePhotoShoot) {
    Engagement e(true);
    auto& s = *e.s;
    EXPECT_EQ(whichLevel, 2);
    EXPECT_EQ(s.phase(), 1);
    e.tapTool(0);
    EXPECT_FALSE(e.nextPulsing()) << "the first ring needs its stand and its band";
    EXPECT_EQ(s.firstRingParts[0]->opacity(), 255);
    // Tools start at variant 1 and a tap moves to the next, so the first tap already shows picture
    // 2.
    EXPECT_EQ(fileOf(s.firstRingParts[0]), "EV_UseTool_1_1_2.png");
    e.tapTool(1);
    EXPECT_TRUE(e.nextPulsing());
    EXPECT_EQ(fileOf(s.firstRingParts[1]), "EV_UseTool_1_2_2.png");
    e.shots->shot(e.h, "EngegmentView_firstRing");
    e.tapNext();
    EXPECT_EQ(s.phase(), 2);
    e.h.wait(2.1);
    EXPECT_EQ(fileOf(s.panelTools[2]), "EV_Tool_2_3.png");
    EXPECT_EQ(s.secondRingParts[0]->position(), (Vec2{361, 297}));
    // The panel's sprites are used again for the second ring, and their variant counters must
    // start over at 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.panelTools[i]->tag(), 1);
    e.tapTool(0), e.tapTool(1);
    EXPECT_FALSE(e.nextPulsing()) << "the second ring also needs its stone";
    e.tapTool(2);
    EXPECT_TRUE(e.nextPulsing());
    EXPECT_EQ(fileOf(s.secondRingParts[3]), "EV_UseTool_2_3_2.png");  // the stone's second place
    e.shots->shot(e.h, "EngegmentView_secondRing");
    e.tapNext();
    e.h.wait(2.1);
    EXPECT_EQ(s.phase(), 3);
    EXPECT_FALSE(e.nextPulsing());
    tapOn(e.h, s.groomHands[0]);
    // An opacity of 254 looks the same as 255 but marks the hand as used; the later tests read 255
    // as not taken.
    EXPECT_EQ(s.groomHands[0]->opacity(), 254);
    EXPECT_EQ(countParticles(e.h, "FSPar_2.plist"), 1);
    e.h.wait(1.1);
    EXPECT_EQ(s.secondRingParts[4]->opacity(), 0);
    EXPECT_TRUE(e.nextPulsing());
    e.shots->shot(e.h, "EngegmentView_groomGives");
    e.h.wait(1.0);
    e.tapNext();
    e.h.wait(2.1);
    EXPECT_EQ(s.phase(), 4);
    EXPECT_EQ(s.secondRingParts[0]->opacity(), 0);
    // Earlier phases may have left bursts of their own, so the exchange is checked as one more
    // than this count.
    const int phaseBursts = countParticles(e.h, "PhaseCompleteParticle.plist");
    tapOn(e.h, s.brideHands[1]);
    e.h.wait(1.1);
    EXPECT_EQ(s.firstRingParts[2]->opacity(), 0);
    EXPECT_EQ(countParticles(e.h, "PhaseCompleteParticle.plist"), phaseBursts + 1);
    e.h.wait(1.0);
    e.shots->shot(e.h, "EngegmentView_end");
    expectNothingMissing(e.h);
    e.tapNext();
    // The Menu drops to 254 as soon as Next is taken, which closes input while the scene leaves.
    EXPECT_EQ(s.menuButton->opacity(), 254);
    e.h.wait(0.3);
    expectLoadingFor(e.h, 3);
    e.h.wait(2.1);
    EXPECT_EQ(e.h.runningName(), "PhotoShoot");
}

TEST(EngegmentView, TenTapsBringAToolBackToVariantOneAndVariantTenChangesTheExtraPart) {
    struct Case {
        int phase;
        const char* extraDefault;
        const char* extraAtTen;
        const char* base;  // the stand's pictures, by variant
    };
    const Case kCases[] = {
        {1, "EV_UseTool_1_3_1.png", "EV_UseTool_1_3_10.png", "EV_UseTool_1_1_%d.png"},
        {2, "EV_UseTool_2_4_1.png", "EV_UseTool_2_4_10.png", "EV_UseTool_2_1_%d.png"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.phase);
        Engagement e;
        e.playTo(c.phase);
        Sprite* extra = c.phase == 1 ? e.s->firstRingParts[2] : e.s->secondRingParts[4];
        Sprite* base = c.phase == 1 ? e.s->firstRingParts[0] : e.s->secondRingParts[0];
        for (int tap = 1; tap <= 10; ++tap) {
            e.tapTool(0);
            // Variants run from 1 to 10 and wrap: tap 1 gives 2, tap 9 gives 10 and tap 10 gives
            // 10 % 10 + 1 = 1.
            const int variant = tap % 10 + 1;  // the first tap shows variant 2
            EXPECT_EQ(e.s->panelTools[0]->tag(), variant);
            EXPECT_EQ(extra->opacity(), 255);
            // The extra part changes when variant 10 is reached at tap 9 and keeps that picture at
            // tap 10, although the tool itself is back at variant 1.
            EXPECT_EQ(fileOf(extra), tap >= 9 ? c.extraAtTen : c.extraDefault) << tap;
            EXPECT_EQ(fileOf(base), pictureName(c.base, variant));
        }
    }
}

TEST(EngegmentView, AToolIsIgnoredWhileItsPressBounceRuns) {
    Engagement e;
    tapOn(e.h, e.s->panelTools[0]);
    // At 0.2 s the bounce still runs and the second tap is dropped, so the tag stays 2. At 0.5 s
    // the third tap counts and makes it 3.
    e.h.wait(0.2);
    tapOn(e.h, e.s->panelTools[0]);
    EXPECT_EQ(e.s->panelTools[0]->tag(), 2);
    e.h.wait(0.3);
    tapOn(e.h, e.s->panelTools[0]);
    EXPECT_EQ(e.s->panelTools[0]->tag(), 3);
}

TEST(EngegmentView, DimmedToolsWakeOnlyAfterTheFirstToolIsUsed) {
    Engagement e;
    EXPECT_EQ(e.s->panelTools[1]->opacity(), 150);
    // This tap comes before the first tool is used, so the variant must not move from 1.
    e.tapTool(1);
    EXPECT_EQ(e.s->panelTools[1]->tag(), 1) << "a dimmed tool takes no tap";
    e.tapTool(0);
    EXPECT_EQ(e.s->panelTools[1]->opacity(), 255);
    e.tapTool(1);
    EXPECT_EQ(e.s->panelTools[1]->tag(), 2);
}

TEST(EngegmentView, TouchesWhileThePanelSlidesAreIgnored) {
    Engagement e;
    e.tapTool(0), e.tapTool(1), e.tapNext();
    e.h.wait(1.5);  // the panel is sliding back in with the second ring's tools
    // Open the Menu's half of the lock so that only the sliding panel holds input.
    e.s->menuButton->stopAllActions();
    e.s->menuButton->setOpacity(255);
    // Confirms that the panel is still moving; otherwise the ignored tap below could have another
    // cause.
    ASSERT_GT(e.s->toolPanel->numberOfRunningActions(), 0);
    tapOn(e.h, e.s->menuButton);
    EXPECT_EQ(e.s->menuButton->opacity(), 255) << "Menu must not react while the panel slides";
    // Brings the total to 2.1 s after Next, when the slide is over and the tools answer again.
    e.h.wait(0.6);
    ASSERT_EQ(e.s->toolPanel->numberOfRunningActions(), 0);
    e.tapTool(0);
    EXPECT_EQ(e.s->panelTools[0]->tag(), 2);
}

TEST(EngegmentView, NothingIsTakenWithinTwoSecondsOfARingExchangeOrPhaseChange) {
    Engagement e;
    e.playTo(3);
    tapOn(e.h, e.s->groomHands[0]);
    // A pulsing Next does not mean input is open: at 1.2 s the tap is refused, and at 2.1 s the
    // same tap moves on to phase 4.
    e.h.wait(1.2);  // Next already pulses, but the Menu is still fading back in
    ASSERT_TRUE(e.nextPulsing());
    tapOn(e.h, e.s->nextButton);
    EXPECT_EQ(e.s->phase(), 3);
    e.h.wait(0.9);
    tapOn(e.h, e.s->nextButton);
    EXPECT_EQ(e.s->phase(), 4);
    // One second into phase 4 lies inside the new lock, so the bride's hand must keep its
    // untouched 255.
    e.h.wait(1.0);
    tapOn(e.h, e.s->brideHands[1]);
    EXPECT_EQ(e.s->brideHands[1]->opacity(), 255) << "still busy after the phase change";
}

TEST(EngegmentView, AHandThatHasGivenItsRingTakesNoSecondTap) {
    Engagement e;
    e.playTo(3);
    tapOn(e.h, e.s->groomHands[0]);
    // The busy time is waited out first, so the second tap is refused because the hand is used and
    // not because the scene is busy.
    e.h.wait(2.1);
    const Vec2 ring = e.s->secondRingParts[0]->position();
    tapOn(e.h, e.s->groomHands[0]);
    e.h.wait(1.1);
    EXPECT_EQ(countParticles(e.h, "FSPar_2.plist"), 1);
    EXPECT_EQ(e.s->secondRingParts[0]->position(), ring);
}

TEST(EngegmentView, HiddenNextCannotBeHit) {
    Engagement e;
    // The tap goes to the spot where Next will appear. At scale 0 the button has no area to hit,
    // and the Menu's 255 shows that nothing was set off.
    e.h.tap(e.s->nextButton->position());
    EXPECT_EQ(e.s->phase(), 1);
    EXPECT_EQ(e.s->menuButton->opacity(), 255);
}

TEST(EngegmentView, AToolLandingAfterNextDoesNotShowNextForTheSecondRing) {
    Engagement e;
    e.tapTool(0), e.tapTool(1);
    e.h.wait(0.3);
    tapOn(e.h, e.s->panelTools[0]);  // a third flight...
    // No time passes between the two taps, so the flight lands after the phase has changed. Its
    // landing must not count towards the second ring, which has no parts yet.
    tapOn(e.h, e.s->nextButton);     // ...still in the air when Next is tapped
    ASSERT_EQ(e.s->phase(), 2);
    // Long enough for both the landing and the change to the second ring's tools, so a Next shown
    // by mistake would be seen.
    e.h.wait(2.5);
    EXPECT_FLOAT_EQ(e.s->nextButton->scaleX(), 0.0f);
    EXPECT_FALSE(e.nextPulsing());
}

TEST(EngegmentView, MenuAndTheBackKey) {
    Engagement e;
    e.h.backKey();
    // The back key must not even queue a scene change, so the pending scene is checked as well as
    // the running one.
    EXPECT_FALSE(Director::get().hasPendingScene());
    EXPECT_EQ(e.h.runningName(), "EngegmentView");
    tapOn(e.h, e.s->menuButton);
    expectLoadingFor(e.h, 20);
}

TEST(EngegmentView, OnAPhoneAndInLandscapeBothRingsAreMadeAndExchangedWithEverythingInReach) {
    const std::pair<const char*, HarnessOptions> kShapes[] = {{"phone", phoneOnly()}, {"landscape", landscapeOnly()}};
    for (const auto& [shape, options] : kShapes) {
        SCOPED_TRACE(shape);
        Engagement e(true, options);
        auto& s = *e.s;
        expectOnCanvas(s.menuButton, "Menu");
        for (Sprite* tool : {s.panelTools[0], s.panelTools[1]}) expectOnCanvas(tool, "a first-ring tool");
        // Stops at phase 3 instead of playing to 4, so the reach of the groom's hand is checked
        // while it is the one to tap.
        e.playTo(3);
        expectInReach(s.groomHands[0], "groom hand");
        tapOn(e.h, s.groomHands[0]), e.h.wait(2.1), e.tapNext(), e.h.wait(2.1);
        ASSERT_EQ(s.phase(), 4);
        expectInReach(s.brideHands[1], "bride hand");
        tapOn(e.h, s.brideHands[1]);
        e.h.wait(2.1);
        // The exchange has to be complete before Next is checked, since until then it is at scale
        // 0.
        ASSERT_TRUE(e.nextPulsing());
        expectOnCanvas(s.nextButton, "Next");
        e.shots->shot(e.h, std::string("EngegmentView_") + shape + "_end");
        e.tapNext();
        e.h.wait(0.3);
        expectLoadingFor(e.h, 3);
    }
}
