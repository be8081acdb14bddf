// The haldi ritual: the coat laid in one continuous stroke over all 31 checkpoints (a lift
// loses the stroke but not the coat's colour, which stays within 0..255), the remover that
// enters only afterwards and cleans over any number of strokes, the probe that trails the
// finger, and Next to hand mehndi through the loading screen.
#include "scenes/Haldi.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "globals/Globals.h"
#include "tests/scenes/offering/RitualTestSupport.h"

using namespace mg;
using namespace ritual_test;

namespace {
struct Ritual {
    GameHarness h;
    Haldi* s = nullptr;
    std::unique_ptr<spa_test::Shots> shots;
    explicit Ritual(const Shape& shape = kShapes[0], bool drawn = false) : h(optionsFor(shape)) {
        useDevice(shape);
        if (drawn) shots = std::make_unique<spa_test::Shots>();
        h.show(Haldi::createScene());
        s = h.layer<Haldi>();
        h.wait(2.1);
    }
    // Where the part of each tool that touches the bride sits, from the finger.
    Vec2 leafReach() const {
        const Size z = s->dragLeaf->contentSize();
        return {z.width * 0.5f - 40, z.height * 0.5f + 100};
    }
    Vec2 removerReach() const {
        const Size z = s->remover->contentSize();
        return {z.width * 0.5f - 80, z.height * 0.5f + 80};
    }
    // The nearest point a finger can touch.
    static Vec2 onScreen(Vec2 p) {
        const Size screen = Director::get().canvasSize();
        return {std::clamp(p.x, 1.0f, screen.width - 1), std::clamp(p.y, 1.0f, screen.height - 1)};
    }
    // From the finger's position on `start`, sweeps the tool's reach over the checkpoints
    // in `order`, the finger staying on the screen (the probe's box still meets the lowest
    // checkpoints from the bottom edge); the probe trails one movement behind, so a last
    // short move follows.
    void sweep(Vec2 start, const std::vector<int>& order, Vec2 reach, bool lift = true) {
        h.down(start);
        Vec2 at = start;
        for (int k : order) {
            const Vec2 to = onScreen(canvasOf(s, s->checkpoints[k]->position() - reach));
            for (int step = 1; step <= 3; ++step) h.move(at + (to - at) * (step / 3.0f));
            at = to;
        }
        h.move(at + Vec2{0, 3});
        if (lift) h.up(at);
    }
    void coat(const std::vector<int>& order, bool lift = true) {
        sweep(centreOf(s->jarLeaf), order, leafReach(), lift);
    }
    void clean(const std::vector<int>& order) { sweep(centreOf(s->remover), order, removerReach()); }
};

int countState(const Haldi* s, uint8_t state) {
    int n = 0;
    for (Sprite* c : s->checkpoints) n += c->opacity() == state;
    return n;
}

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int k = from; k < to; ++k) v.push_back(k);
    return v;
}
// Head, left arm, right arm, feet: one path a finger can follow.
const std::vector<int> kPath = {0,  22, 23, 2,  24, 1,  21, 3,  28, 4,  27, 5,  29, 6,  7, 8,
                                14, 13, 30, 12, 11, 26, 10, 25, 9,  18, 19, 20, 17, 16, 15};
}  // namespace

namespace {
// Played by taps and drags alone, on one window shape, drawn, with a shot at the end.
void playToTheEnd(const Shape& shape) {
    Ritual t(shape, true);
    auto* s = t.s;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(whichLevel, 8);
    ASSERT_EQ(kPath.size(), 31u);
    t.coat(kPath, false);
    EXPECT_EQ(s->strokeCount, Haldi::kCoatingDone);
    EXPECT_FALSE(s->applying);
    EXPECT_EQ(s->haldiCoat->opacity(), 255);
    for (Sprite* c : s->checkpoints) EXPECT_EQ(c->opacity(), Haldi::Coated);
    EXPECT_TRUE(s->jarLeaf->isVisible());
    EXPECT_FALSE(s->dragLeaf->isVisible());
    EXPECT_GE(countSounds(t.h, "wax liquid rub.mp3"), 1);
    t.h.up(centreOf(s->girl));  // the lift after completion loses nothing
    EXPECT_EQ(s->strokeCount, Haldi::kCoatingDone);
    t.h.wait(1.1);
    saveShot(t.h, t.shots.get(), std::string("Haldi_coated_") + shape.name);
    EXPECT_GT(s->jarFront->positionX(), 2000);
    EXPECT_EQ(s->remover->position(), Vec2(672, 223));

    // Two strokes with a lift between: cleaned checkpoints stay cleaned.
    t.clean(range(0, 12));
    const int cleaned = countState(s, Haldi::Cleaned);
    EXPECT_GE(cleaned, 12);
    EXPECT_LT(cleaned, 31);
    EXPECT_EQ(s->strokeCount, Haldi::kCoatingDone + cleaned);
    EXPECT_EQ(s->remover->position(), Vec2(672, 223));
    EXPECT_EQ(s->haldiCoat->opacity(), 255 - cleaned * 5);
    expectNextClosed(t.h, s);
    t.clean(range(12, 31));
    EXPECT_EQ(s->strokeCount, Haldi::kRemovingDone);
    EXPECT_EQ(s->haldiCoat->opacity(), 0);
    for (Sprite* c : s->checkpoints) EXPECT_EQ(c->opacity(), Haldi::Cleaned);
    EXPECT_GE(countSounds(t.h, "applying_mask.mp3"), 1);
    EXPECT_EQ(countParticles(t.h, "PhaseCompleteParticle.plist"), 1);
    t.h.wait(1.1);
    EXPECT_GT(s->remover->positionX(), 1024);
    saveShot(t.h, t.shots.get(), std::string("Haldi_done_") + shape.name);
    t.h.tap(centreOf(s->nextButton));
    expectLoadingFor(t.h, 9);
}
}  // namespace

TEST(Haldi, CoatInOneStrokeThenCleanInTwoThenNextLeadsToHandMehndi) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        playToTheEnd(shape);
    }
}

TEST(Haldi, ALiftBeforeTheLastCheckpointLosesTheStrokeButNotTheCoat) {
    Ritual t;
    auto* s = t.s;
    // Lost strokes over the head and an arm: the coat grows by 5 per checkpoint and stops at 255.
    int coated = 0;
    for (int lost = 1; lost <= 4; ++lost) {
        t.coat(std::vector<int>(kPath.begin(), kPath.begin() + 12), false);
        const int inStroke = countState(s, Haldi::Coated);
        EXPECT_EQ(s->strokeCount, inStroke);
        ASSERT_LT(inStroke, 31);
        coated += inStroke;
        t.h.up(centreOf(s->girl));
        EXPECT_EQ(s->strokeCount, 0) << lost;
        EXPECT_FALSE(s->applying);
        for (Sprite* c : s->checkpoints) EXPECT_EQ(c->opacity(), Haldi::NotCoated);
        EXPECT_EQ(s->haldiCoat->opacity(), std::min(255, coated * 5)) << lost;
        EXPECT_TRUE(s->jarLeaf->isVisible());
        EXPECT_FALSE(s->dragLeaf->isVisible());
    }
    EXPECT_GT(coated * 5, 255);  // the bound was met
    t.coat(kPath);
    EXPECT_EQ(s->strokeCount, Haldi::kCoatingDone);
}

TEST(Haldi, ACheckpointCountsOncePerPhase) {
    Ritual t;
    auto* s = t.s;
    t.coat({5, 6, 5, 6, 5}, false);
    EXPECT_EQ(s->checkpoints[5]->opacity(), Haldi::Coated);
    const int counted = s->strokeCount;
    const uint8_t coat = s->haldiCoat->opacity();
    t.coat({5, 6, 5}, false);  // over the same two again, same stroke
    EXPECT_EQ(s->strokeCount, counted);
    EXPECT_EQ(s->haldiCoat->opacity(), coat);
}

TEST(Haldi, TheRemoverIsOutOfSightUntilCoatingEnds) {
    Ritual t;
    auto* s = t.s;
    EXPECT_GT(s->remover->positionX(), 1024);
    // Where the remover will come in, a stroke starts coating, never removing.
    t.h.down(canvasOf(s, {672, 223}));
    EXPECT_TRUE(s->applying);
    EXPECT_FALSE(s->removing);
    t.h.up(canvasOf(s, {672, 223}));
    // A stroke that starts on the bride starts nothing.
    t.h.down(centreOf(s->girl));
    EXPECT_FALSE(s->applying);
    EXPECT_FALSE(s->removing);
    t.h.up(centreOf(s->girl));
}

TEST(Haldi, TheProbeTrailsTheFingerAndIgnoresTinyMovements) {
    Ritual t;
    auto* s = t.s;
    const Vec2 reach = t.leafReach();
    const Vec2 a{300, 400}, b{340, 430};
    t.h.down(centreOf(s->jarLeaf));
    t.h.move(a);
    t.h.move(b);
    // About one point short of the previous position, plus the reach.
    EXPECT_LT(s->probe->position().distance(a + reach), 1.5f);
    EXPECT_GT(s->probe->position().distance(a + reach), 0.1f);
    EXPECT_EQ(s->dragLeaf->position(), b);
    const Vec2 probeAt = s->probe->position();
    t.h.move(b + Vec2{0.6f, 0.6f});  // under a point: the probe stays
    EXPECT_EQ(s->probe->position(), probeAt);
    t.h.up(b);
}

TEST(Haldi, TheJarTouchedWhileItLeavesDoesNotUndoTheCoat) {
    Ritual t;
    auto* s = t.s;
    // Coat, and lift the moment coating is complete: the jar starts sliding out.
    t.h.down(centreOf(s->jarLeaf));
    for (size_t k = 0; k <= kPath.size() && s->strokeCount < Haldi::kCoatingDone; ++k)
        t.h.move(Ritual::onScreen(
            canvasOf(s, s->checkpoints[kPath[std::min(k, kPath.size() - 1)]]->position() - t.leafReach()) +
            Vec2{0, float(k % 2)} * 3));
    t.h.up(centreOf(s->girl));
    ASSERT_EQ(s->strokeCount, Haldi::kCoatingDone);
    ASSERT_LT(s->jarFront->positionX(), 1024);  // still sliding out
    t.h.drag(centreOf(s->jarFront), centreOf(s->girl), 0.2);
    EXPECT_EQ(s->strokeCount, Haldi::kCoatingDone);
    for (Sprite* c : s->checkpoints) EXPECT_EQ(c->opacity(), Haldi::Coated);
    t.h.wait(1.0);
    t.clean(kPath);
    EXPECT_EQ(s->strokeCount, Haldi::kRemovingDone);
}

TEST(Haldi, TheRemoverTouchedWhileItLeavesStaysGone) {
    Ritual t;
    auto* s = t.s;
    t.coat(kPath);
    t.h.wait(1.1);
    t.clean(kPath);
    ASSERT_EQ(s->strokeCount, Haldi::kRemovingDone);
    ASSERT_LT(s->remover->positionX(), 1024);  // still sliding out
    // A finger caught by it, held until the slide is over, then lifted.
    const Vec2 caught = centreOf(s->remover);
    t.h.down(caught);
    t.h.move(caught + Vec2{-20, 0});
    EXPECT_FALSE(s->removing);
    t.h.wait(1.1);
    t.h.up(caught + Vec2{-20, 0});
    t.h.wait(0.1);
    EXPECT_GT(s->remover->positionX(), 1024);
    EXPECT_EQ(s->strokeCount, Haldi::kRemovingDone);
}

TEST(Haldi, EarlyTouchesNextAndTheBackKeyDoNothingAndMenuLeaves) {
    GameHarness h({.launch = false});
    h.show(Haldi::createScene());
    auto* s = h.layer<Haldi>();
    h.wait(1.8);
    h.down(centreOf(s->jarLeaf));
    EXPECT_FALSE(s->applying);
    h.up(centreOf(s->jarLeaf));
    h.wait(0.3);
    h.tap(canvasOf(s, s->nextButton->position()));
    EXPECT_EQ(s->menuButton->opacity(), 255);
    h.backKey();
    EXPECT_EQ(h.runningName(), "Haldi");
    expectMenuLeaves(h, s);
}
