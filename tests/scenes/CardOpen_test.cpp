// The card opening: the envelope of the design kept in WhichCardTouch, one tap on the opener
// playing the whole opening (flap, card out and back in front, touches blocked for 3 s),
// Next appearing only once the card is back and leading to the car, and the menu.
#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "engine/audio/Audio.h"
#include "scenes/CardOpen.h"
#include "tests/scenes/dressup/StudioTest.h"
#include "toolkit/Toolkit.h"

using namespace mg;
using namespace studio_test;

namespace {

CardOpen* open(GameHarness& h) {
    h.show(CardOpen::createScene());
    h.wait(2.05);
    return h.layer<CardOpen>();
}

}  // namespace

TEST(CardOpen, TheEnvelopeFollowsTheKeptCardDesign) {
    struct Case {
        int kept;  // 0: WhichCardTouch at its starting value
        int design;
    };
    for (Case c : {Case{0, 1}, Case{6, 6}, Case{10, 10}}) {
        GameHarness h({.launch = false});
        if (c.kept) WhichCardTouch = c.kept;
        h.show(CardOpen::createScene());
        auto* s = h.layer<CardOpen>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(whichLevel, 4);
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(s->envelopeParts[part]->file(), pictureName("CardOpen_Use_%d_Item_%d.png", part + 1, c.design));
        EXPECT_EQ(s->envelopeParts[2]->anchorPoint(), Vec2(0.5f, 1));
        EXPECT_EQ(s->nextButton->scaleX(), 0);
        EXPECT_GT(s->openerSprite->numberOfRunningActions(), 0);
    }
}

TEST(CardOpen, OneTapOnTheOpenerBringsTheCardOutAndBackThenNextLeadsToTheCar) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        GameHarness h({.windowWidth = phone ? 640.0f : 768.0f, .windowHeight = phone ? 1136.0f : 1024.0f});
        ASSERT_EQ(isPhone, phone);
        WhichCardTouch = 3;
        SdlRenderer* sdl = phone ? nullptr : drawOffscreen();
        h.show(CardOpen::createScene());
        auto* s = h.layer<CardOpen>();
        ASSERT_NE(s, nullptr);
        // Touch is live only after 2.0 s.
        h.wait(1.8);
        tapOn(h, s->openerSprite);
        EXPECT_EQ(s->openerSprite->opacity(), 255);
        h.wait(0.25);
        // Next is at scale 0 before the opening: a tap where it sits does nothing.
        tapOn(h, s->nextButton);
        EXPECT_EQ(h.runningName(), "CardOpen");
        EXPECT_EQ(s->menuButton->opacity(), 255);

        const Vec2 cardRest = s->cardSprite->position();
        tapOn(h, s->openerSprite);
        EXPECT_EQ(effectsHeard(h, "TapButton63.mp3"), 1);
        EXPECT_EQ(s->openerSprite->opacity(), 0);
        EXPECT_EQ(s->openerSprite->numberOfRunningActions(), 0);
        EXPECT_EQ(s->menuButton->opacity(), 254);
        h.wait(1.05);
        // The flap has folded open about its top edge; the card starts to rise behind the front.
        EXPECT_FLOAT_EQ(s->envelopeParts[2]->scaleX(), 1);
        EXPECT_FLOAT_EQ(s->envelopeParts[2]->scaleY(), -1);
        EXPECT_EQ(s->cardSprite->localZOrder(), 2);
        h.wait(1.0);
        EXPECT_NEAR(s->cardSprite->positionY(), cardRest.y + 550, 1e-3);
        // Touches are blocked for the first 3 s: the menu does not leave.
        tapOn(h, s->menuButton);
        EXPECT_EQ(h.runningName(), "CardOpen");
        h.wait(0.55);
        EXPECT_EQ(s->cardSprite->localZOrder(), 5);  // now in front of the envelope
        h.wait(0.5);
        EXPECT_EQ(s->menuButton->opacity(), 255);
        // The card is on its way down: Next is still hidden and a second opener tap does nothing.
        EXPECT_EQ(s->nextButton->scaleX(), 0);
        tapOn(h, s->nextButton);
        tapOn(h, s->openerSprite);
        EXPECT_EQ(h.runningName(), "CardOpen");
        EXPECT_EQ(effectsHeard(h, "TapButton63.mp3"), 1);
        EXPECT_EQ(completionBursts(h), 0);
        h.wait(1.6);
        EXPECT_EQ(s->cardSprite->position(), cardRest);
        EXPECT_FLOAT_EQ(s->cardSprite->scaleX(), 1.0f);
        EXPECT_EQ(completionBursts(h), 1);
        EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
        h.wait(0.3);
        EXPECT_GT(s->nextButton->scaleX(), 0.5f);
        if (sdl) EXPECT_TRUE(saveShot(sdl, "CardOpen_complete"));
        tapOn(h, s->openerSprite);
        EXPECT_EQ(completionBursts(h), 1);
        tapOn(h, s->nextButton);
        EXPECT_EQ(s->menuButton->opacity(), 254);
        expectLoadingFor(h, 5, true);
    }
}

TEST(CardOpen, MenuLeavesForLevelSelectionBeforeTheOpening) {
    GameHarness h({.launch = false});
    CardOpen* s = open(h);
    tapOn(h, s->menuButton);
    tapOn(h, s->openerSprite);  // the scene is leaving: ignored
    EXPECT_EQ(s->openerSprite->opacity(), 255);
    expectLoadingFor(h, 20, true);
}

TEST(CardOpen, KeepsSoundsThatArePlayingWhenItOpens) {
    GameHarness h({.launch = false});
    const int id = audio().playEffect("sparkle.mp3");
    open(h);
    EXPECT_TRUE(h.sound().isPlaying(id));
}
