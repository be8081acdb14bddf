// The leg mehndi: played to its end by taps (locked categories through the rewarded video),
// the hand's designs on categories 3 and 4, category 3's two toes, its own locks and Next.
#include "scenes/LegDecoration.h"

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

namespace {

// Locks must be in the store before this call, since the scene reads them while it is built. The
// wait lets it begin to take touches.
LegDecoration* start(GameHarness& h) {
    h.show(LegDecoration::createScene());
    h.wait(2.1);
    return h.layer<LegDecoration>();
}

}  // namespace

namespace {
// Played by taps alone, the locked categories through their videos, with shots.
void playToTheEnd(GameHarness& h, LegDecoration* s, spa_test::Shots& shots, const std::string& shot) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(whichLevel, 10);
    EXPECT_FALSE(s->allItemsUnlocked);
    EXPECT_EQ(pictureOf(s->handItems[0]), "LD_HandItem0_0.png");
    shots.take(h, shot + "_start");
    applyEveryCategory(h, s);
    // One video for each locked category: 1, 3 and 6.
    EXPECT_EQ(h.host().count("ShowRewardedVideo"), 3);
    EXPECT_GT(s->nextButton->numberOfRunningActions(), 0);
    EXPECT_EQ(countParticles(h, "PhaseCompleteParticle.plist"), 1);
    shots.take(h, shot + "_done");
    for (auto& e : h.events("missing")) ADD_FAILURE() << "missing asset " << e.value("file", "");
    h.tap(at(s, s->nextButton));
    expectLoadingFor(h, 11, false);  // locks were set when the scene was built
}
}  // namespace

TEST(LegDecoration, PlaysToTheEndByTaps) {
    playOnEveryWindow("LegDecoration", [](GameHarness& h, spa_test::Shots& shots, const std::string& shot) {
        playToTheEnd(h, start(h), shots, shot);
    });
}

TEST(LegDecoration, EachCategoryWearsItsOwnPicturesAtItsOwnScale) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    struct Case {
        int category;
        const char* picture;  // after the first tap
        float scale;
    };
    // Categories 3 and 4 borrow the hand's pictures, shrunk to 0.8 and 0.6 to fit the leg, while
    // the other four wear the leg's own at full size.
    for (Case c : {Case{1, "LD_HandItem0_1.png", 1}, Case{2, "LD_HandItem1_1.png", 1},
                   Case{3, "HD_HandItem2_1.png", 0.8f}, Case{4, "HD_HandItem3_1.png", 0.6f},
                   Case{5, "LD_HandItem4_1.png", 1}, Case{6, "LD_HandItem5_1.png", 1}}) {
        tapCategory(h, s, c.category);
        const Sprite* item = s->handItems[c.category - 1];
        EXPECT_EQ(pictureOf(item), c.picture);
        EXPECT_FLOAT_EQ(item->scaleX(), c.scale);
        EXPECT_FLOAT_EQ(item->scaleY(), c.scale);
    }
    // With no locks set, one tap on each of the six categories is enough to complete the scene.
    EXPECT_EQ(countParticles(h, "PhaseCompleteParticle.plist"), 1);
    h.tap(at(s, s->nextButton));
    expectLoadingFor(h, 11, true);  // nothing was locked
}

TEST(LegDecoration, CategoryThreeLandsOnOneOfTheTwoToes) {
    GameHarness h(sceneOnly());
    auto* s = start(h);
    // The x coordinate alone tells the toes apart, because the check in the loop has already made
    // sure that the point is one of the two.
    std::set<float> toes;
    for (int tap = 0; tap < 10; ++tap) {
        tapCategory(h, s, 3);
        const Vec2 p = s->handItems[2]->position();
        ASSERT_TRUE(p == s->toePoints[0] || p == s->toePoints[1]) << p.x << "," << p.y;
        toes.insert(p.x);
    }
    // Ten taps must have landed on both toes, not on the same one each time.
    EXPECT_EQ(toes.size(), 2u);
    EXPECT_EQ(s->designCounters[3], 10);
}

TEST(LegDecoration, OnlyCategoriesOneThreeAndSixAreLocked) {
    GameHarness h(sceneOnly());
    // Keys 0 to 6 are all set, but only 1, 2 and 3 may lead to a badge: index 0 is never locked,
    // and no category uses 4, 5 or 6.
    for (int n = 0; n <= 6; ++n) h.store().set<bool>("LegDecoration_" + std::to_string(n), true);
    auto* s = start(h);
    EXPECT_EQ(s->lockBadges.size(), 3u);
    // The lock index of each category in order, with 0 for a free one. Category 3 has lock 2 and
    // category 6 has lock 3, so the two numbers must not be mixed up.
    const int locks[6] = {1, 0, 2, 0, 0, 3};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(s->getToolNo(c, c - 1), locks[c - 1]);
        tapCategory(h, s, c);
        const bool locked = locks[c - 1] > 0;
        EXPECT_EQ(h.runningName(), locked ? "LoadingVideo" : "LegDecoration") << c;
        // A free category applies its design at once; a locked one opens the video screen and its
        // counter stays at 0.
        EXPECT_EQ(s->designCounters[c], locked ? 0 : 1) << c;
        if (locked) {
            EXPECT_EQ(s->pendingLockIndex, locks[c - 1]);
            // Closing the video early brings the leg scene back with the lock still set, so that
            // the next category can be tapped.
            videoThenBack(h, false);
        }
    }
}
