// Scene toolkit: sprites placed in one call, mirrored backgrounds in both orientations,
// one playSFX sound at a time, celebration bursts and their sounds, corner buttons and
// leaving a screen through the loading screen.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "globals/Globals.h"
#include "engine/base/Random.h"
#include "engine/nodes/ParticleSystem.h"
#include "harness/GameHarness.h"
#include "screens/LoadingScreen.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
// A picture of a known size in the override directory.
void writePicture(const std::string& dir, const std::string& name, int w, int h) {
    // Only the size matters to the tests, so the pixels stay as SDL creates them. The ASSERT below
    // needs a function returning void.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    IMG_SavePNG(s, (dir + "/" + name).c_str());
    SDL_FreeSurface(s);
}
}  // namespace

// With no picture the content size is zero, yet parent, z order 3, position and the separate
// scales 2 and 0.5 must still be applied.
TEST(Toolkit, CreateSpriteWithEmptyNameIsStillPlacedAndScaled) {
    GameHarness h({.launch = false});
    auto parent = Node::create();
    Sprite* s = createSprite(parent.get(), "", {10, 20}, 3, 2, 0.5f);
    EXPECT_EQ(s->parent(), parent.get());
    EXPECT_EQ(s->localZOrder(), 3);
    EXPECT_EQ(s->position(), (Vec2{10, 20}));
    EXPECT_EQ(s->scaleX(), 2);
    EXPECT_EQ(s->scaleY(), 0.5f);
    EXPECT_EQ(s->contentSize(), (Size{0, 0}));
}

// The expected positions are in the background's own space, where the centre of the 100 x 40
// picture is (50, 20). Landscape moves one width each way, 50 - 100 = -50 and 50 + 100 = 150;
// portrait moves one height, 20 - 40 = -20 and 20 + 40 = 60. The background's own place, (300,
// 300), does not enter.
TEST(Toolkit, MirroredBackgroundCopiesSitOneSpriteAwayInBothOrientations) {
    struct Case {
        float ww, wh;
        Vec2 first, second;
        bool flipX;
    } cases[] = {
        {1024, 768, {-50, 20}, {150, 20}, true},   // landscape: left and right
        {768, 1024, {50, -20}, {50, 60}, false},   // portrait: below and above
    };
    for (const Case& c : cases) {
        // The window size is given when the harness is built, so each case has its own, and the
        // picture is written again into that harness's override directory.
        GameHarness h({.windowWidth = c.ww, .windowHeight = c.wh, .launch = false});
        writePicture(h.overrideDir(), "bg_test.png", 100, 40);
        auto parent = Node::create();
        Sprite* bg = createSpriteBG(parent.get(), "bg_test.png", {300, 300}, 0);
        ASSERT_EQ(bg->children().size(), 2u);
        auto* a = static_cast<Sprite*>(bg->children()[0].get());
        auto* b = static_cast<Sprite*>(bg->children()[1].get());
        EXPECT_EQ(a->position(), c.first);
        EXPECT_EQ(b->position(), c.second);
        // A copy is flipped only along the axis it is shifted on, so that the edges that touch
        // show the same pixels.
        for (Sprite* copy : {a, b}) {
            EXPECT_EQ(copy->file(), "bg_test.png");
            EXPECT_EQ(copy->isFlippedX(), c.flipX);
            EXPECT_EQ(copy->isFlippedY(), !c.flipX);
        }
    }
}

TEST(Toolkit, PlaySfxCutsOffThePreviousOne) {
    GameHarness h({.launch = false});
    playSFX("a.mp3");
    // SFX holds the id of the latest playSFX sound and the next call overwrites it, so the first
    // id is copied here.
    const int first = SFX;
    playSFX("b.mp3");
    EXPECT_NE(SFX, first);
    EXPECT_FALSE(h.sound().isPlaying(first));
    EXPECT_TRUE(h.sound().isPlaying(SFX));
    playSound("c.mp3");  // other sounds are not affected
    EXPECT_TRUE(h.sound().isPlaying(SFX));
}

TEST(Toolkit, BurstsPickTheirSoundAndPlace) {
    GameHarness h({.launch = false});
    auto parent = Node::create();
    const char* phase[4] = {"Sparkle93.mp3", "Sparkle73.mp3", "Sparkle95.mp3", "Sparkle73.mp3"};
    const char* tool[4] = {"sparkle.mp3", "Sparkle68.mp3", "Sparkle72.mp3", "Sparkle77.mp3"};
    for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        for (bool phaseComplete : {true, false}) {
            // Seeding twice with the same value replays the draw: k is the number setParticle gets
            // from its own first below(4), and so the index of the sound it must pick. An extra
            // draw before that one in setParticle would break the match.
            Random::seed(seed);
            const uint32_t k = Random::below(4);
            Random::seed(seed);
            ParticleSystem* p = setParticle(parent.get(), {10, 20}, phaseComplete);
            EXPECT_EQ(h.sound().effects().back().file, phaseComplete ? phase[k] : tool[k]);
            EXPECT_EQ(p->localZOrder(), 1000);
            if (phaseComplete) {
                EXPECT_EQ(p->file(), "PhaseCompleteParticle.plist");
                EXPECT_EQ(p->position(), (Vec2{384, 1144}));  // the given position is ignored
                EXPECT_EQ(p->scaleY(), -1);
            } else {
                EXPECT_EQ(p->file(), "ToolCompleteParticle.plist");
                EXPECT_EQ(p->position(), (Vec2{10, 20}));
            }
        }
    }
}

TEST(Toolkit, RandomRangesMapAsDocumented) {
    // below(k) = v * k / 2^32 and between(a, b) = a + v / (2^32 - 1) * (b - a)
    Random::seed(42);
    // The raw draw behind both helpers; the generator is seeded again before each call so that
    // each starts from this same v.
    const uint32_t v = Random::next32();
    Random::seed(42);
    // The product needs 64 bits, as v * 4 can exceed 32. For v = 2^31 the result is 2^33 >> 32 =
    // 2, the start of the upper half of 0 to 3; between(5, 8) would give about 6.5.
    EXPECT_EQ(Random::below(4), uint32_t((uint64_t(v) * 4) >> 32));
    Random::seed(42);
    EXPECT_FLOAT_EQ(Random::between(5, 8), 5 + float(double(v) / 4294967295.0) * 3);
}

TEST(Toolkit, CornerButtonsRiseByThePhoneOffsetAndTheCentreFollowsTheOrientation) {
    struct Case {
        float ww, wh, posChange;
        Vec2 centre, button;
    };
    // opoint takes the portrait pair first, (60, 964), then the landscape pair, (60, 708). In the
    // third case the offset raises only the button, 964 + 127.5 = 1091.5, while the centre stays
    // at (384, 512).
    const Case kCases[] = {{768, 1024, 0, {384, 512}, {60, 964}},
                           {1024, 768, 0, {512, 384}, {60, 708}},
                           {640, 1136, 127.5f, {384, 512}, {60, 1091.5f}}};
    for (const Case& c : kCases) {
        GameHarness h({.windowWidth = c.ww, .windowHeight = c.wh, .launch = false});
        // Set after the harness is up and before the button is made, so that the button is placed
        // with this case's offset.
        phonePosChange = c.posChange;
        auto layer = Node::create();
        Sprite* b = createCornerButton(layer.get(), "setting_Menu.png", opoint(60, 964, 60, 708));
        EXPECT_EQ(canvasCentre(), c.centre) << c.ww;
        EXPECT_EQ(b->position(), c.button) << c.ww;
        EXPECT_EQ(b->localZOrder(), 100);
    }
}

// Nothing may open during the press: the loading screen is still absent after 0.3 seconds and must
// be there after 0.5.
TEST(Toolkit, LeavingThroughLoadingLocksInputThenOpensTheLoadingScreenAfterThePress) {
    for (bool advertisement : {true, false}) {
        GameHarness h({.launch = false});
        h.show(Scene::create());
        auto busy = Sprite::create();
        auto button = Sprite::create();
        h.running()->addChild(busy);
        h.running()->addChild(button);
        pressThenLeave(button.get(), busy.get(), [advertisement] { openThroughLoading(SceneId::LegSpa, advertisement); });
        // Opacity 254 is the mark of the lock checked here. It and the sound must be there at
        // once, before any frame has passed.
        EXPECT_EQ(busy->opacity(), 254);
        EXPECT_EQ(h.sound().effects().back().file, "buttonup.mp3");
        h.wait(0.3);
        EXPECT_EQ(h.layer<LoadingScreen>(), nullptr) << "not before the press bounce ends";
        h.wait(0.2);
        auto* loading = h.layer<LoadingScreen>();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(sceneNumber(loading->targetSceneId), 7);
        EXPECT_EQ(loading->showAd, advertisement);
        // The test's own reference keeps the sprite alive although its scene has been replaced, so
        // its opacity can still be read.
        EXPECT_EQ(busy->opacity(), 254) << "no fade back in";
    }
}
