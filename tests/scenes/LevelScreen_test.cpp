// Level selection: the opening card, browsing with the arrows and their dimming, the busy
// lock that ignores arrows while a card pops in, starting a level from the card's tap area,
// Home, and the back key here and inside a level.
#include "screens/LevelScreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "globals/Globals.h"
#include "screens/LoadingScreen.h"
#include "harness/GameHarness.h"

using namespace mg;

namespace {
// A node's position is in its parent's space, so the parent does the conversion; the result stays
// right when the parent is moved or scaled. The node must already have a parent.
Vec2 onScreen(const Node* n) { return n->parent()->convertToWorldSpace(n->position()); }

// whichLevel is set before the scene is created because the opening card is chosen from it. The
// 2.05 s pass before a test makes its first tap.
LevelScreen* openLevels(GameHarness& h, int fromLevel) {
    whichLevel = fromLevel;
    h.show(LevelScreen::createScene());
    h.wait(2.05);
    return h.layer<LevelScreen>();
}

// A picture of a known size in the override directory.
void writePicture(const std::string& dir, const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // ASSERT_NE returns from the function it stands in, so this helper has to be void, and a
    // failure here ends the helper but not the calling test by itself.
    ASSERT_NE(s, nullptr);
    IMG_SavePNG(s, (dir + "/" + name).c_str());
    // Saving does not take over the surface, so it is freed here once the file is written.
    SDL_FreeSurface(s);
}

// The three host calls are summed, so a single comparison with 0 rules out the full-screen, the
// banner and the request call together.
int adCalls(const RecordingHost& host) {
    return host.count("ShowFullScreenAd") + host.count("showBannerAd") + host.count("requestFullScreenAd");
}
}  // namespace

TEST(LevelScreen, OpensOnTheCardOfTheLevelThePlayerCameFrom) {
    // whichLevel counts from 1 and cardIndex from 0: 5 opens index 4 and 16 opens index 15, while
    // 0 (no level yet) also opens index 0. Opacity 150 marks the arrow that has no further card on
    // its side.
    struct Case {
        int from, index;
        uint8_t prev, next;
    } cases[] = {{0, 0, 150, 255}, {5, 4, 255, 255}, {16, 15, 255, 150}};
    for (const Case& c : cases) {
        GameHarness h({.launch = false});
        // A value other than 0 is put in first, so the check after opening proves that the screen
        // writes 0 itself.
        keyBackPopupAction = 10;
        LevelScreen* s = openLevels(h, c.from);
        EXPECT_EQ(keyBackPopupAction, 0);
        // This has to stop the test on failure, because the loop below indexes all sixteen cards.
        ASSERT_EQ(s->levelCards.size(), 16u);
        EXPECT_EQ(s->cardIndex, c.index);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(s->levelCards[i]->file(), "Level" + std::to_string(i + 1) + ".png");
            // All cards exist at the same time; scale alone decides which one is seen, so exactly
            // one may stand at 1.
            EXPECT_EQ(s->levelCards[i]->scaleX(), i == c.index ? 1.0f : 0.0f) << c.from << " card " << i;
        }
        EXPECT_EQ(s->prevArrow->opacity(), c.prev) << c.from;
        EXPECT_EQ(s->nextArrow->opacity(), c.next) << c.from;
        EXPECT_TRUE(s->prevArrow->isFlippedX());
    }
}

TEST(LevelScreen, ArrowsAreIgnoredDuringTheBusyLockWhileTheCardPopsIn) {
    GameHarness h({.launch = false});
    LevelScreen* s = openLevels(h, 0);
    h.tap(onScreen(s->nextArrow));
    // The index moves on with the tap itself, before the new card has finished growing.
    EXPECT_EQ(s->cardIndex, 1);
    // Opacity 254 on the Home button is the busy mark: practically invisible to the player, but
    // distinct from the idle 255.
    EXPECT_EQ(s->homeButton->opacity(), 254);
    EXPECT_EQ(s->levelCards[0]->scaleX(), 0.0f);
    // 0.2 s after the accepted tap the lock still holds, so neither arrow may move the index away
    // from 1.
    h.wait(0.2);
    h.tap(onScreen(s->nextArrow));
    h.tap(onScreen(s->prevArrow));
    EXPECT_EQ(s->cardIndex, 1);
    h.wait(1.0);
    EXPECT_EQ(s->levelCards[1]->scaleX(), 1.0f);
    EXPECT_EQ(s->levelCards[1]->numberOfRunningActions(), 0);
    h.tap(onScreen(s->nextArrow));
    EXPECT_EQ(s->cardIndex, 2);
}

TEST(LevelScreen, BrowsingStopsAtBothEnds) {
    GameHarness h({.launch = false});
    LevelScreen* s = openLevels(h, 0);
    h.tap(onScreen(s->prevArrow));  // dimmed
    EXPECT_EQ(s->cardIndex, 0);
    // Still 255: a tap on a dimmed arrow does not even take the busy lock.
    EXPECT_EQ(s->homeButton->opacity(), 255);
    for (int i = 1; i <= 15; ++i) {
        h.tap(onScreen(s->nextArrow));
        // 0.55 s outlasts the lock. With a shorter wait the next tap would be ignored and the
        // index would fall behind i.
        h.wait(0.55);
        ASSERT_EQ(s->cardIndex, i);
    }
    EXPECT_EQ(s->nextArrow->opacity(), 150);
    EXPECT_EQ(s->prevArrow->opacity(), 255);
    h.tap(onScreen(s->nextArrow));
    EXPECT_EQ(s->cardIndex, 15);
    h.tap(onScreen(s->prevArrow));
    EXPECT_EQ(s->cardIndex, 14);
    // One step back from the last card is enough to light the next arrow again.
    EXPECT_EQ(s->nextArrow->opacity(), 255);
}

TEST(LevelScreen, TapInTheCardAreaStartsTheLevelHalfASecondLater) {
    // Level 1 gets a 100 by 100 picture, too small to reach the tap at (600, 800), so only a hit
    // test against cardTapArea can start it. Level 16 keeps its own picture, which does cover the
    // tap.
    struct Case {
        int from;
        bool smallPicture;  // a card picture that does not cover its tap area
        Vec2 tap;
    } cases[] = {{0, true, {600, 800}}, {16, false, {384, 512}}};
    for (const Case& c : cases) {
        GameHarness h({.launch = false});
        // The picture has to be in place before openLevels builds the cards that use it.
        if (c.smallPicture) writePicture(h.overrideDir(), "Level1.png", 100, 100);
        LevelScreen* s = openLevels(h, c.from);
        const int level = s->cardIndex + 1;
        ASSERT_TRUE(s->cardTapArea().containsPoint(c.tap));
        // Confirms the setup: the tap lies outside the small picture and inside the normal one.
        ASSERT_EQ(s->levelCards[s->cardIndex]->boundingBox().containsPoint(c.tap), !c.smallPicture);
        h.tap(c.tap);
        EXPECT_EQ(whichLevel, level);
        EXPECT_EQ(keyBackPopupAction, 10);
        EXPECT_EQ(s->homeButton->opacity(), 254);
        // 0.4 s is short of the half-second delay; the further 0.15 s makes 0.55 s and passes it.
        h.wait(0.4);
        EXPECT_EQ(h.runningName(), "LevelScreen");
        h.wait(0.15);
        auto* loading = h.layer<LoadingScreen>();
        ASSERT_NE(loading, nullptr) << c.from;
        EXPECT_EQ(sceneNumber(loading->targetSceneId), level);
        EXPECT_FALSE(loading->showAd);
        EXPECT_EQ(h.host().connectivityQueries, 0);
        const auto& log = h.sound().log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "stopAll"), 1);
        auto bursts = h.events("particle");
        // There is one burst, at (384, 512), the middle of the 768 by 1024 canvas, even when the
        // tap was at (600, 800).
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]["file"], "ToolCompleteParticle.plist");
        EXPECT_EQ(bursts[0]["x"], 384);
        EXPECT_EQ(bursts[0]["y"], 512);
    }
}

TEST(LevelScreen, TapOnThePictureOutsideTheTapAreaDoesNothing) {
    GameHarness h({.launch = false});
    LevelScreen* s = openLevels(h, 0);
    // The reverse of the small-picture case: this point is on the picture but outside cardTapArea,
    // so the picture's own box must not count as a hit.
    const Vec2 corner{130, 100};
    ASSERT_TRUE(s->levelCards[0]->boundingBox().containsPoint(corner));
    ASSERT_FALSE(s->cardTapArea().containsPoint(corner));
    h.tap(corner);
    h.wait(1);
    EXPECT_EQ(h.runningName(), "LevelScreen");
    EXPECT_EQ(whichLevel, 0);
    EXPECT_EQ(s->homeButton->opacity(), 255);
}

TEST(LevelScreen, HomeAndTheBackKeyReturnToTheTitleWithoutAnAdvertisement) {
    for (bool viaBackKey : {false, true}) {
        GameHarness h({.launch = false});
        LevelScreen* s = openLevels(h, 4);
        // The back key is expected to bring up the loading screen at once, whereas Home first
        // takes the busy lock and needs 0.45 s.
        if (viaBackKey) {
            h.hostBack();
        } else {
            h.tap(onScreen(s->homeButton));
            EXPECT_EQ(s->homeButton->opacity(), 254);
            h.wait(0.45);
        }
        auto* loading = h.layer<LoadingScreen>();
        ASSERT_NE(loading, nullptr) << viaBackKey;
        EXPECT_EQ(sceneNumber(loading->targetSceneId), 0);
        EXPECT_FALSE(loading->showAd);
        h.wait(2.1);
        EXPECT_EQ(h.runningName(), "MainScreen") << viaBackKey;
        EXPECT_EQ(h.host().connectivityQueries, 0);
        EXPECT_EQ(adCalls(h.host()), 0);
    }
}

TEST(LevelScreen, BackKeyInsideALevelLeadsThroughAnAdvertisementToLevelSelection) {
    GameHarness h({.launch = false});
    LevelScreen* s = openLevels(h, 3);
    // Opened from level 3, the card at index 2 is in front, so this tap starts level 3.
    h.tap(onScreen(s->levelCards[2].get()));
    h.wait(2.7);  // 0.5 s, then the loading screen's 2 s: the level is running
    ASSERT_EQ(keyBackPopupAction, 10);
    h.hostBack();
    auto* loading = h.layer<LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->showAd);
    EXPECT_EQ(sceneNumber(loading->targetSceneId), 20);
    h.wait(2.1);
    ASSERT_EQ(h.runningName(), "LevelScreen");
    EXPECT_EQ(h.host().count("ShowFullScreenAd"), 1);
    EXPECT_EQ(h.host().count("showBannerAd"), 1);
    // whichLevel still holds 3 on return, so the card of the level just left is shown again, and
    // the back action goes from 10 to 0.
    EXPECT_EQ(h.layer<LevelScreen>()->cardIndex, 2);
    EXPECT_EQ(keyBackPopupAction, 0);
}
