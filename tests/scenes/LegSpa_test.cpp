// The leg spa: played to its end by touch, the fish pedicure (the tank shuts the panel, each
// fish eats the specks at its two stops, Next only after the first of fish 1-3), its exits.
#include "scenes/LegSpa.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "tests/scenes/spa/Shots.h"
#include "tests/scenes/spa/SpaPlay.h"

using namespace mg;
using namespace spa_test;

namespace {

LegSpa* start(GameHarness& h) {
    h.show(LegSpa::createScene());
    h.wait(2.1);
    return h.layer<LegSpa>();
}

// The eight care steps, played by touch.
void playCare(GameHarness& h, LegSpa* s) {
    for (int t = 0; t < LegSpa::kFish; ++t) {
        ASSERT_EQ(s->panelTools[t]->opacity(), 255) << "tool " << t << " is not usable";
        ASSERT_TRUE(playSharedStep(h, s, t));
    }
    ASSERT_EQ(s->panelPage, 4);
}

void openTank(GameHarness& h, LegSpa* s) {
    h.tap(s->convertToWorldSpace(iconPoint(s, LegSpa::kFish)));
    ASSERT_EQ(s->fishLayer->numberOfRunningActions(), 1);
}

}  // namespace

TEST(LegSpa, PlaysToTheEndByTapsAndDrags) {
    GameHarness h(sceneOnly());
    Shots shots;
    auto* s = start(h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(whichLevel, 7);
    shots.take(h, "LegSpa_start");
    for (int t = 0; t < LegSpa::kFish; ++t) {
        ASSERT_EQ(s->panelTools[t]->opacity(), 255) << "tool " << t << " is not usable";
        ASSERT_TRUE(playSharedStep(h, s, t));
        if (t == 0 || t == 3) shots.take(h, "LegSpa_after" + std::to_string(t));
    }
    EXPECT_EQ(s->nailCount, 12);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s->nailState(k), NailState::Filed);
    openTank(h, s);
    h.wait(0.5);
    shots.take(h, "LegSpa_tank");  // open, the fish not yet in
    h.wait(11.5);
    shots.take(h, "LegSpa_fish");
    h.wait(13);
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    for (auto* speck : s->fishDust) EXPECT_EQ(speck->opacity(), 0);
    EXPECT_EQ(countParticles(h, "PhaseCompleteParticle.plist"), 3);  // one for each of fish 1-3
    shots.take(h, "LegSpa_done");
    for (auto& e : h.events("missing")) ADD_FAILURE() << "missing asset " << e.value("file", "");
    h.tap(s->nextButton->position());
    expectLoadingFor(h, 8, true);
}

// As in the hand spa, only the mask-rinse towel (icon 5) is dimmed at the end of its step.
TEST(LegSpa, OnlyTheMaskRinseTowelIsDimmedAtTheEndOfItsStep) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    playCare(h, s);
    EXPECT_EQ(s->panelTools[2]->opacity(), 255);
    EXPECT_EQ(s->panelTools[5]->opacity(), 100);
}

TEST(LegSpa, OnceTheTankIsOpenNoToolIsTakenAndEverySpeckIsEaten) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    playCare(h, s);
    openTank(h, s);
    const int taps = timesPlayed(h, "TapButton63.mp3");
    h.wait(1.1);
    EXPECT_FLOAT_EQ(s->fishLayer->scaleX(), 1.0f);
    for (int t = 0; t <= LegSpa::kFish; ++t) {
        h.tap(s->convertToWorldSpace(iconPoint(s, t)));
        EXPECT_EQ(s->selectedTool, -1);
    }
    EXPECT_EQ(timesPlayed(h, "TapButton63.mp3"), taps);
    // Each speck goes when its fish reaches the stop over it.
    std::vector<bool> gone(12, false);
    for (int frame = 0; frame < 60 * 30; ++frame) {
        h.frame();
        for (int k = 0; k < 12; ++k) {
            if (gone[k] || s->fishDust[k]->opacity() != 0) continue;
            gone[k] = true;
            const Vec2 stop = k < 6 ? s->fishStopsFirst[k] : s->fishStopsSecond[k - 6];
            EXPECT_EQ(s->fishSprites[k % 6]->position(), stop) << "speck " << k + 1;
        }
    }
    EXPECT_EQ(std::count(gone.begin(), gone.end(), true), 12);
}

TEST(LegSpa, NextAppearsWhenTheFirstOfFishOneToThreeHasSwumThrough) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    playCare(h, s);
    openTank(h, s);
    h.wait(0.7);  // the fish set off
    double t = 0;
    const Vec2 next = s->nextButton->position();
    while (s->nextButton->scaleX() == 0 && t < 30) {
        if (int(t * 60) % 120 == 0) h.tap(next);  // nothing to hit yet
        h.frame();
        t += 1.0 / 60;
    }
    EXPECT_EQ(timesPlayed(h, "buttonup.mp3"), 0);
    EXPECT_GE(t, 15.0 - 0.1);
    EXPECT_LE(t, 24.0 + 0.1);
    int arrived = 0;
    for (int k = 0; k < 3; ++k) arrived += s->fishSprites[k]->positionX() == 700;
    EXPECT_GE(arrived, 1);
    h.wait(0.4);
    h.tap(next);
    expectLoadingFor(h, 8, true);
}

TEST(LegSpa, MenuWorksOverTheOpenTankAndTheBackKeyDoesNothing) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    playCare(h, s);
    openTank(h, s);
    h.wait(1.1);
    h.backKey();
    EXPECT_FALSE(Director::get().hasPendingScene());
    EXPECT_EQ(h.runningName(), "LegSpa");
    h.tap(s->menuButton->position());
    EXPECT_EQ(s->menuButton->opacity(), 254);
    expectLoadingFor(h, 20, true);
}

TEST(LegSpa, PlaysToTheEndOnAPhone) {
    GameHarness h(sceneOnly(720, 1280));
    h.launch();
    ASSERT_TRUE(isPhone);
    Shots shots;
    auto* s = start(h);
    playCare(h, s);
    shots.take(h, "LegSpa_phone_care_done");
    openTank(h, s);
    h.wait(25);
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    shots.take(h, "LegSpa_phone_done");
}
