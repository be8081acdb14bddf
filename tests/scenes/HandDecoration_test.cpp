// The hand mehndi: played to its end by taps (locked categories through the rewarded
// video), the design counters, category 3's jumps, the panel's pages and arrows, the locks
// and the advertisement flag of Next.
#include "scenes/HandDecoration.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Director.h"
#include "tests/scenes/mehndi/MehndiPlay.h"
#include "tests/scenes/spa/Shots.h"
#include "tests/scenes/spa/SpaPlay.h"

using namespace mg;
using namespace mehndi_test;
using spa_test::countParticles;
using spa_test::expectLoadingFor;
using spa_test::sceneOnly;
using spa_test::timesPlayed;

namespace {

// Anything a test puts in the store, such as a lock, must be set before this call, because the
// locks are read while the scene is being built. The 2.1 s wait lets the scene begin to take
// touches; an earlier tap could be lost.
HandDecoration* start(GameHarness& h) {
    h.show(HandDecoration::createScene());
    h.wait(2.1);
    return h.layer<HandDecoration>();
}

}  // namespace

namespace {
// Played by taps alone, the locked categories through their videos, with shots.
void playToTheEnd(GameHarness& h, HandDecoration* s, spa_test::Shots& shots, const std::string& shot) {
    // ASSERT_NE leaves only this helper, and it compiles only in a function that returns void.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(whichLevel, 9);
    EXPECT_FALSE(s->allItemsUnlocked);
    // The badges are keyed by lock index 1 to 3, not by category number; category 4, for instance,
    // has lock 2.
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(s->lockBadges.at(n)->isVisible()) << n;
    shots.take(h, shot + "_start");
    applyEveryCategory(h, s);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(s->lockBadges.at(n)->opacity(), 0) << n;
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    // The phase particle comes once for the whole scene, the tool particle once for each of the
    // six categories.
    EXPECT_EQ(countParticles(h, "PhaseCompleteParticle.plist"), 1);
    EXPECT_EQ(countParticles(h, "ToolCompleteParticle.plist"), 6);
    shots.take(h, shot + "_done");
    for (auto& e : h.events("missing")) ADD_FAILURE() << "missing asset " << e.value("file", "");
    h.tap(at(s, s->nextButton));
    expectLoadingFor(h, 10, false);  // a lock was set when the scene was built
}
}  // namespace

TEST(HandDecoration, PlaysToTheEndByTaps) {
    playOnEveryWindow("HandDecoration", [](GameHarness& h, spa_test::Shots& shots, const std::string& shot) {
        playToTheEnd(h, start(h), shots, shot);
    });
}

TEST(HandDecoration, DesignsCycleOneToTenAndCategoryThreeJumpsToAFinger) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    // Category 1 wears picture 0 from the start at full opacity, though it has not been applied
    // yet. Its first tap moves it on to picture 1.
    EXPECT_EQ(pictureOf(s->handItems[0]), "HD_HandItem0_0.png");
    EXPECT_EQ(s->handItems[0]->opacity(), 255);
    tapCategory(h, s, 1);
    EXPECT_EQ(pictureOf(s->handItems[0]), "HD_HandItem0_1.png");
    std::set<std::pair<float, float>> visited;
    for (int tap = 1; tap <= 12; ++tap) {
        tapCategory(h, s, 3);
        // Designs run 1 to 10 and then start over: tap 10 gives 9 % 10 + 1 = 10, tap 11 gives 1
        // and tap 12 gives 2. The counters are indexed by the category itself, the items by
        // category minus one.
        const int design = (tap - 1) % 10 + 1;
        EXPECT_EQ(s->designCounters[3], design);
        EXPECT_EQ(pictureOf(s->handItems[2]), "HD_HandItem2_" + std::to_string(design) + ".png");
        const Vec2 p = s->handItems[2]->position();
        EXPECT_NE(std::find(s->fingerPoints.begin(), s->fingerPoints.end(), p), s->fingerPoints.end());
        visited.insert({p.x, p.y});
    }
    // The order of the fingers is not fixed here, so the test asks only that twelve taps reach at
    // least two different points.
    EXPECT_GE(visited.size(), 2u);
    EXPECT_EQ(s->categoryIndex, 3);
    EXPECT_EQ(s->designCounters[2], 0);  // untouched categories show nothing
    EXPECT_EQ(s->handItems[1]->opacity(), 0);
}

TEST(HandDecoration, CompletesOnceWhenTheLastUnappliedCategoryIsTapped) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    for (int c : {2, 3, 4, 5, 6}) tapCategory(h, s, c);
    EXPECT_EQ(countParticles(h, "PhaseCompleteParticle.plist"), 0);  // category 1 is only shown
    EXPECT_EQ(s->nextButton->numberOfRunningActions(), 0);
    tapCategory(h, s, 1);
    EXPECT_EQ(countParticles(h, "PhaseCompleteParticle.plist"), 1);
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    // A second round over all six categories must not celebrate again, so the particle count stays
    // at 1.
    for (int c = 1; c <= 6; ++c) tapCategory(h, s, c);
    EXPECT_EQ(countParticles(h, "PhaseCompleteParticle.plist"), 1);
    h.tap(at(s, s->nextButton));
    expectLoadingFor(h, 10, true);  // nothing was locked
}

TEST(HandDecoration, TapsDuringABounceOnTheHiddenPageOrOnADimmedArrowDoNothing) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    // During the press bounce.
    h.tap(at(s, s->bottomTools[0]));
    // Only 0.2 s after the first tap the icon is still bouncing, so the second tap is dropped and
    // the counter stays at 1.
    h.wait(0.2);
    h.tap(at(s, s->bottomTools[0]));
    EXPECT_EQ(s->designCounters[1], 1);
    // Category 5 on the hidden page, and the dimmed previous arrow.
    h.wait(0.3);
    h.tap(at(s, s->bottomTools[4]));
    h.tap(at(s, s->bottomPrevButton));
    EXPECT_EQ(s->designCounters[5], 0);
    EXPECT_EQ(s->bottomPage, 0);
    // One tap on an arrow, with the page and the two arrow opacities expected after it; 150 is a
    // dimmed arrow, 255 a usable one.
    struct Turn {
        Sprite* arrow;
        int page;
        uint8_t next, prev;
    };
    // The second turn taps Next while it is already dimmed on page 1 and must change nothing. With
    // the tap on the dimmed previous arrow above, that makes four arrow taps but only two sounds.
    for (Turn t : {Turn{s->bottomNextButton, 1, 150, 255}, Turn{s->bottomNextButton, 1, 150, 255},
                   Turn{s->bottomPrevButton, 0, 255, 150}}) {
        h.tap(at(s, t.arrow));
        h.wait(0.45);
        EXPECT_EQ(s->bottomPage, t.page);
        EXPECT_EQ(s->bottomNextButton->opacity(), t.next);
        EXPECT_EQ(s->bottomPrevButton->opacity(), t.prev);
        // An icon has a scale above zero exactly when its category belongs to the page being
        // shown.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(s->bottomTools[i]->scaleX() > 0, s->tables().categories[i].page == t.page) << i;
    }
    EXPECT_EQ(timesPlayed(h, "buttonup.mp3"), 2);  // the dimmed arrow gave no sound
}

TEST(HandDecoration, ALockedCategoryAppliesOnlyAfterItsVideo) {
    struct Case {
        const char* name;
        std::optional<bool> online;
        bool watched;
        bool unlocked;
    };
    for (Case c : {Case{"offline", false, false, false}, Case{"closed early", true, false, false},
                   Case{"watched", true, true, true}}) {
        SCOPED_TRACE(c.name);
        GameHarness h(sceneOnly());
        h.host().online = c.online;
        // The lock has to be in the store before start(), or the scene would be built with
        // everything unlocked.
        h.store().set<bool>("HandDecoration_2", true);
        auto* s = start(h);
        EXPECT_FALSE(s->allItemsUnlocked);
        tapCategory(h, s, 4);
        EXPECT_EQ(s->categoryIndex, 4);
        EXPECT_EQ(s->pendingLockIndex, 2);
        videoThenBack(h, c.watched);
        // Even a watched video applies no design by itself. It only clears the lock, and the next
        // tap on the category brings the counter to 1.
        EXPECT_EQ(s->designCounters[4], 0);
        EXPECT_EQ(s->lockBadges.at(2)->opacity(), c.unlocked ? 0 : 255);
        EXPECT_EQ(h.store().get<bool>("HandDecoration_2", false), !c.unlocked);
        tapCategory(h, s, 4);
        EXPECT_EQ(h.runningName(), c.unlocked ? "HandDecoration" : "LoadingVideo");
        EXPECT_EQ(s->designCounters[4], c.unlocked ? 1 : 0);
    }
}

TEST(HandDecoration, MenuAndNextLeaveAtAnyTime) {
    struct Case {
        bool menu;
        int scene;
    };
    for (Case c : {Case{true, 20}, Case{false, 10}}) {
        GameHarness h(sceneOnly());
        auto* s = start(h);
        // With one category of six applied the mehndi is unfinished, yet Next must already work.
        tapCategory(h, s, 2);
        h.backKey();
        EXPECT_FALSE(Director::get().hasPendingScene());
        h.tap(at(s, c.menu ? s->menuButton : s->nextButton));
        // The menu button goes to 254 whichever of the two buttons was tapped.
        EXPECT_EQ(s->menuButton->opacity(), 254);
        expectLoadingFor(h, c.scene, true);
    }
}
