// The photo shoot: completion only after both cycling buttons, with one burst; the cycles
// wrap after five and the backdrop's mirrored copies follow; the camera flash and its lock.
#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "scenes/PhotoShoot.h"
#include "tests/scenes/ceremony/TestSupport.h"

using namespace mg;
using namespace ceremony_test;

namespace {
// One running photo shoot for a test. The harness is declared first and so built first, because
// the constructor body already needs it to show the scene; the window profile is applied before
// the scene is created, and the scene has had 2.1 seconds when the test begins.
struct Shoot {
    GameHarness h;
    PhotoShoot* s = nullptr;
    std::unique_ptr<OffscreenShots> shots;
    explicit Shoot(bool withShots = false, HarnessOptions o = sceneOnly()) : h(std::move(o)) {
        useWindowProfile();
        if (withShots) shots = std::make_unique<OffscreenShots>();
        h.show(PhotoShoot::createScene());
        s = h.layer<PhotoShoot>();
        h.wait(2.1);
    }
    // Use this for presses that must count: a second tap on a button during its bounce is ignored,
    // so tapping in a row without the wait would lose presses.
    void press(Sprite* button) {
        tapOn(h, button);
        h.wait(0.45);  // its press bounce is over
    }
    int bursts() const { return countParticles(h, "PhaseCompleteParticle.plist"); }
};
}  // namespace

TEST(PhotoShoot, BothButtonsCompleteTheShootOnceThenNextLeadsToTheCard) {
    Shoot sh(true);
    EXPECT_EQ(whichLevel, 3);
    // Seven presses run past the five pictures, so even a full cycle of one button must leave Next
    // at scale 0 and bring no burst.
    for (int i = 0; i < 7; ++i) sh.press(sh.s->backdropButton);
    EXPECT_FLOAT_EQ(sh.s->nextButton->scaleX(), 0.0f);
    EXPECT_EQ(sh.bursts(), 0);
    EXPECT_EQ(sh.s->backdropButton->tag(), PhotoShoot::kUsed);
    sh.press(sh.s->poseButton);
    EXPECT_EQ(sh.bursts(), 1);
    // The button that finishes the pair becomes kCompleted, while the one used before it stays
    // kUsed, also after the further presses below.
    EXPECT_EQ(sh.s->poseButton->tag(), PhotoShoot::kCompleted);
    EXPECT_GT(sh.s->nextButton->numberOfRunningActions(), 0);
    for (int i = 0; i < 3; ++i) sh.press(sh.s->poseButton), sh.press(sh.s->backdropButton);
    EXPECT_EQ(sh.bursts(), 1);
    EXPECT_EQ(sh.s->backdropButton->tag(), PhotoShoot::kUsed);
    sh.shots->shot(sh.h, "PhotoShoot_end");
    expectNothingMissing(sh.h);
    tapOn(sh.h, sh.s->nextButton);
    expectLoadingFor(sh.h, 4);
}

TEST(PhotoShoot, CyclesWrapAfterFiveAndTheMirroredCopiesFollow) {
    Shoot sh;
    // Both indexes start at 1, so the first tap shows 2. The fifth tap wraps from 5 to 1, and the
    // sixth shows that the cycle carries on from there to 2.
    const int kShownAfterTap[6] = {2, 3, 4, 5, 1, 2};
    for (int tap = 0; tap < 6; ++tap) {
        sh.press(sh.s->backdropButton);
        sh.press(sh.s->poseButton);
        const int n = kShownAfterTap[tap];
        EXPECT_EQ(sh.s->backdropIndex, n);
        EXPECT_EQ(sh.s->poseIndex, n);
        const std::string backdrop = "PhotoShoot_Bkg" + std::to_string(n) + ".png";
        EXPECT_EQ(sh.s->backgroundSprite->file(), backdrop);
        // Checked fatally before the loop, which would pass without looking at anything if the
        // copies were gone.
        ASSERT_EQ(sh.s->backgroundSprite->children().size(), 2u);
        for (auto& copy : sh.s->backgroundSprite->children())
            EXPECT_EQ(static_cast<Sprite*>(copy.get())->file(), backdrop);
        EXPECT_EQ(sh.s->characterSprite->file(), "PhotoShoot_Character" + std::to_string(n) + ".png");
    }
}

TEST(PhotoShoot, AButtonIsIgnoredWhileItsPressBounceRuns) {
    Shoot sh;
    // A plain tap, since press() would wait until the bounce is over. The index goes from 1 to 2
    // with the first tap; 3 would mean that the second was taken as well.
    tapOn(sh.h, sh.s->poseButton);
    sh.h.wait(0.2);
    tapOn(sh.h, sh.s->poseButton);
    EXPECT_EQ(sh.s->poseIndex, 2);
}

TEST(PhotoShoot, TheCameraFlashesLocksInputForASecondAndDoesNotCount) {
    Shoot sh;
    tapOn(sh.h, sh.s->cameraButton);
    // Recounts the recorded effects on each call by adding up the matches, so the later call
    // includes the first flash: 1, then 2.
    auto heardCamera = [&] {
        int n = 0;
        for (auto& e : sh.h.sound().effects()) n += e.file == "camera.mp3";
        return n;
    };
    EXPECT_EQ(heardCamera(), 1);
    EXPECT_EQ(sh.s->menuButton->opacity(), 254);
    // The flash must be the last child, and its order of 1000 is checked with it. The loop further
    // down then finds no LayerColor among the children.
    ASSERT_EQ(sh.s->children().back()->className(), "LayerColor");
    EXPECT_EQ(sh.s->children().back()->localZOrder(), 1000);
    sh.h.wait(0.5);
    tapOn(sh.h, sh.s->backdropButton);
    EXPECT_EQ(sh.s->backdropIndex, 1) << "input is locked for a second";
    // With the half second above, more than a second has passed, so the next camera tap is
    // accepted again.
    sh.h.wait(0.6);
    for (auto& c : sh.s->children()) EXPECT_NE(c->className(), "LayerColor") << "the flash removes itself";
    tapOn(sh.h, sh.s->cameraButton);
    EXPECT_EQ(heardCamera(), 2);
    sh.h.wait(1.1);
    // Two flashes leave both cycling buttons unused and Next hidden, so the camera is no
    // substitute for either of them.
    EXPECT_EQ(sh.s->backdropButton->tag(), PhotoShoot::kUnused);
    EXPECT_EQ(sh.s->poseButton->tag(), PhotoShoot::kUnused);
    EXPECT_FLOAT_EQ(sh.s->nextButton->scaleX(), 0.0f);
}

TEST(PhotoShoot, MenuLeavesForLevelSelection) {
    Shoot sh;
    tapOn(sh.h, sh.s->menuButton);
    tapOn(sh.h, sh.s->poseButton);
    EXPECT_EQ(sh.s->poseIndex, 1) << "nothing is taken once leaving";
    expectLoadingFor(sh.h, 20);
}

TEST(PhotoShoot, InLandscapeTheButtonsMoveToTheRightEdgeAndTheShootStillCompletes) {
    Shoot sh(true, landscapeOnly());
    // Built after the scene because it reads the sprite pointers. The canvas is 1024 by 768, so
    // the right column at 964 mirrors the left one at 60.
    const std::pair<Sprite*, Vec2> kPlaces[] = {{sh.s->menuButton, {60, 708}},     {sh.s->cameraButton, {60, 608}},
                                                {sh.s->nextButton, {964, 708}},    {sh.s->backdropButton, {964, 284}},
                                                {sh.s->poseButton, {964, 184}},    {sh.s->backgroundSprite, {512, 384}}};
    for (auto& [sprite, place] : kPlaces) EXPECT_EQ(sprite->position(), place);
    sh.press(sh.s->backdropButton);
    sh.press(sh.s->poseButton);
    EXPECT_EQ(sh.bursts(), 1);
    sh.shots->shot(sh.h, "PhotoShoot_landscape");
    tapOn(sh.h, sh.s->nextButton);
    expectLoadingFor(sh.h, 4);
}

TEST(PhotoShoot, OnAPhoneTheButtonsAreInReachAndTheShootCompletes) {
    Shoot sh(true, phoneOnly());
    // Fatal, because the reach checks below would say nothing about phones under another profile.
    ASSERT_TRUE(isPhone);
    const std::pair<Sprite*, const char*> kButtons[] = {
        {sh.s->menuButton, "Menu"}, {sh.s->cameraButton, "camera"}, {sh.s->backdropButton, "backdrop"},
        {sh.s->poseButton, "pose"}};
    for (auto& [button, what] : kButtons) expectOnCanvas(button, what);
    sh.press(sh.s->cameraButton);
    // Together with the 0.45 seconds inside press() this outlasts the camera's one-second lock; a
    // shorter wait would lose the pose press.
    sh.h.wait(0.6);
    // Here the pose comes before the backdrop, the reverse of the first test, so completion must
    // not depend on the order.
    sh.press(sh.s->poseButton);
    sh.press(sh.s->backdropButton);
    EXPECT_EQ(sh.bursts(), 1);
    sh.h.wait(0.3);
    expectOnCanvas(sh.s->nextButton, "Next");
    sh.shots->shot(sh.h, "PhotoShoot_phone_end");
    tapOn(sh.h, sh.s->nextButton);
    expectLoadingFor(sh.h, 4);
}
