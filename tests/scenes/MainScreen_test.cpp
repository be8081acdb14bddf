// The title screen: where everything starts and comes to rest, one transition per Play
// however fast it is tapped, the sound toggle, the side buttons' busy lock, the exit
// dialog, and sharing on a phone without the side buttons and without the stretch.
#include "screens/MainScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "globals/Globals.h"
#include "engine/io/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngInfo.h"
#include "screens/LoadingScreen.h"
#include "harness/GameHarness.h"

using namespace mg;

namespace {
// Where a finger touches a node: its position in canvas points.
Vec2 onScreen(const Node* n) { return n->parent()->convertToWorldSpace(n->position()); }

MainScreen* openMain(GameHarness& h) {
    h.show(MainScreen::createScene());
    h.wait(2.05);  // input is registered after 2 s
    return h.layer<MainScreen>();
}

int played(const GameHarness& h, const std::string& file) {
    // The const_cast lets a const harness be passed in; the effects are only read through it.
    const auto& all = const_cast<GameHarness&>(h).sound().effects();
    return int(std::count_if(all.begin(), all.end(), [&](auto& e) { return e.file == file; }));
}

// Counts how often a scene of this name was entered, which tells one transition from two that end
// on the same screen.
int changesTo(const GameHarness& h, const std::string& name) {
    auto all = h.sceneChanges();
    return int(std::count(all.begin(), all.end(), name));
}

// Keeps the quads drawn into render targets (the shared picture).
class CapturingRenderer : public NullRenderer {
public:
    // Clearing here means that captured holds the quads of the latest target only. They outlast
    // endTarget, so a test can read them after the drawing is over.
    void beginTarget(Texture* t, Color4B c) override {
        NullRenderer::beginTarget(t, c);
        capturing = true;
        captured.clear();
    }
    void endTarget() override {
        capturing = false;
        NullRenderer::endTarget();
    }
    void draw(const Quad& q) override {
        NullRenderer::draw(q);
        // Quads drawn straight to the screen are passed on but not kept.
        if (capturing) captured.push_back(q);
    }
    bool capturing = false;
    std::vector<Quad> captured;
};
}  // namespace

TEST(MainScreen, FollowsTheLoadingScreenAtLaunch) {
    GameHarness h;
    // Both globals get values the title screen does not use, so the checks at the end show that it
    // resets them to 0 and -1.
    whichLevel = 7;
    keyBackPopupAction = 10;
    // 1.9 s and then 0.2 s bracket the two-second loading screen from both sides.
    h.wait(1.9);
    EXPECT_EQ(h.runningName(), "LoadingScreen");
    h.wait(0.2);
    EXPECT_EQ(h.runningName(), "MainScreen");
    EXPECT_EQ(whichLevel, 0);
    EXPECT_EQ(keyBackPopupAction, -1);
}

TEST(MainScreen, DropsInAndRestsWhereItsLayoutSays) {
    // Held sideways the upright design is fitted whole: its own positions, no phone offset.
    struct Case {
        // phoneOffset is the expected phonePosChange, ppc the part of it that the layout applies.
        // They differ for 1920 by 1080: it counts as a phone with 128, but the sideways layout
        // adds 0.
        float w, h, phoneOffset, ppc;
        bool landscape;
    } cases[] = {{768, 1024, 0, 0, false}, {1080, 1920, 128, 128, false}, {1024, 768, 0, 0, false},
                 {1920, 1080, 128, 0, false}};
    for (const Case& c : cases) {
        GameHarness h({.windowWidth = c.w, .windowHeight = c.h});
        ASSERT_FLOAT_EQ(phonePosChange, c.phoneOffset);
        // The layer is fetched before the scene is shown, because the starting positions can only
        // be read until the drop-in begins to move the nodes.
        auto scene = MainScreen::createScene();
        auto* s = SceneFrame::layerOf<MainScreen>(scene);
        EXPECT_EQ(s->titleSprite->position(), (Vec2{60, 1866 + c.ppc}));
        EXPECT_EQ(s->playButton->position(), (Vec2{60, 1190 + c.ppc}));
        h.show(scene);
        h.wait(1.0);  // the drop-in takes 0.8 s
        // The side buttons hang from the top of the canvas: 1024 - 969 and 768 - 713 are both 55.
        // The next two follow 100 apart, so on the upright phone the share button rests at 969 -
        // 100 + 128 = 997.
        const float y0 = c.landscape ? 713 : 969;
        struct Rest {
            Node* node;
            Vec2 at;
            int z;
        } rests[] = {
            {s->backgroundSprite, c.landscape ? Vec2{512, 384} : Vec2{384, 512}, 0},
            {s->flowerFall, {c.landscape ? 512.f : 384.f, (c.landscape ? 868 : 1124) + c.ppc}, 100},
            {s->titleSprite, {508, 795}, 1},
            {s->playButton, {536, 446}, 7},
            {s->moreAppsButton, {55, y0 + c.ppc}, 5},
            {s->shareButton, {55, y0 - 100 + c.ppc}, 5},
            {s->soundButton, {55, y0 - 200 + c.ppc}, 5},
        };
        for (const Rest& r : rests) {
            // The positions are the end of a movement, so they are compared with a small
            // tolerance; the drawing order is compared exactly.
            EXPECT_NEAR(r.node->positionX(), r.at.x, 1e-3) << r.node->className() << " " << c.w;
            EXPECT_NEAR(r.node->positionY(), r.at.y, 1e-3) << r.node->className() << " " << c.w;
            EXPECT_EQ(r.node->localZOrder(), r.z);
        }
        EXPECT_EQ(s->raysSprite->parent(), s->playButton);
        EXPECT_EQ(s->raysSprite->localZOrder(), -7);
        EXPECT_EQ(s->flowerFall->file(), "flowerFall_Main.plist");
        EXPECT_EQ(s->flowerFall->scaleY(), -1);
        EXPECT_EQ(s->flowerFall->totalParticles(), 50);
        EXPECT_EQ(s->soundButton->file(), "Sound-On.png");
    }
}

TEST(MainScreen, RapidDoubleTapOnPlayStartsOneTransition) {
    GameHarness h({.launch = false});
    MainScreen* s = openMain(h);
    h.tap(onScreen(s->playButton));
    EXPECT_EQ(s->playButton->opacity(), 254);
    h.tap(onScreen(s->playButton));  // finds the opacity at 254
    h.wait(0.5);  // the press bounce ends: the loading screen for level selection, with an ad
    auto* loading = h.layer<LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(sceneNumber(loading->targetSceneId), 20);
    EXPECT_TRUE(loading->showAd);
    h.wait(2.1);
    EXPECT_EQ(h.runningName(), "LevelScreen");
    // Reaching level selection alone would not show a doubled transition, so the loading screens
    // and the bursts are counted too.
    EXPECT_EQ(changesTo(h, "LoadingScreen"), 1);
    int bursts = 0;
    for (auto& e : h.events("particle")) bursts += e.value("file", "") == "ToolCompleteParticle.plist";
    EXPECT_EQ(bursts, 1);
}

TEST(MainScreen, SoundTappedTwiceRestoresPictureAndVolumeWithoutStoppingMusic) {
    GameHarness h;
    h.wait(2.1);
    MainScreen* s = h.layer<MainScreen>();
    ASSERT_NE(s, nullptr);
    // The title screen was reached through the real launch, so its own two seconds before input
    // have to pass as well.
    h.wait(2.05);
    h.tap(onScreen(s->soundButton));
    EXPECT_EQ(Music, 0);
    EXPECT_EQ(s->soundButton->file(), "Sound-OFF.png");
    // Muting works through the two volumes only. The music keeps playing underneath, which is why
    // the log must show neither a stop nor a pause.
    EXPECT_EQ(h.sound().backgroundMusicVolume(), muteVolume);
    EXPECT_EQ(h.sound().effectsVolume(), muteVolume);
    h.wait(0.5);
    h.tap(onScreen(s->soundButton));
    EXPECT_EQ(Music, 1);
    EXPECT_EQ(s->soundButton->file(), "Sound-On.png");
    EXPECT_EQ(h.sound().backgroundMusicVolume(), 1.0f);
    EXPECT_EQ(h.sound().effectsVolume(), 1.0f);
    EXPECT_TRUE(h.sound().music().playing);
    const auto& log = h.sound().log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "stopMusic"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "pauseMusic"), 0);
}

TEST(MainScreen, SideButtonsLockInputForOneSecond) {
    struct Case {
        // A pointer to member lets one test body serve both buttons; s->*c.button picks the button
        // out of the current screen.
        Sprite* MainScreen::*button;
        const char* hostMethod;
    } cases[] = {{&MainScreen::moreAppsButton, "moreApps"}, {&MainScreen::shareButton, "shareImage"}};
    for (const Case& c : cases) {
        GameHarness h({.launch = false});
        MainScreen* s = openMain(h);
        h.tap(onScreen(s->*c.button));
        EXPECT_EQ(h.host().count(c.hostMethod), 1) << c.hostMethod;
        // At 0.9 s the lock still holds and the tap on Play is lost. After another 0.5 s, at about
        // 1.4 s, the same tap goes through and leads to the loading screen.
        h.wait(0.9);
        h.tap(onScreen(s->playButton));
        h.wait(0.5);
        EXPECT_EQ(h.runningName(), "MainScreen") << c.hostMethod;
        h.tap(onScreen(s->playButton));
        h.wait(0.5);
        EXPECT_EQ(h.runningName(), "LoadingScreen") << c.hostMethod;
    }
}

TEST(MainScreen, BackKeyTwiceWithinASecondOpensTheExitDialogOnce) {
    GameHarness h({.launch = false});
    openMain(h);
    h.backKey();
    // The second press comes 0.5 s after the first and is swallowed; the third comes at about 1.1
    // s, past the one-second lock, and opens the dialog again.
    h.wait(0.5);
    h.backKey();
    EXPECT_EQ(h.host().count("exitGameAdPopup"), 1);
    h.wait(0.6);
    h.backKey();
    EXPECT_EQ(h.host().count("exitGameAdPopup"), 2);
    EXPECT_EQ(h.runningName(), "MainScreen");
}

TEST(MainScreen, TitleTapRearmsWhenItsFadeInEnds) {
    GameHarness h({.launch = false});
    MainScreen* s = openMain(h);
    h.tap(onScreen(s->titleSprite));
    // 254 serves as the busy mark of the title itself: a tap counts only while the opacity is 255.
    EXPECT_EQ(s->titleSprite->opacity(), 254);
    EXPECT_EQ(played(h, "Sparkle86.mp3"), 1);
    // 0.3 s is in the middle of the 1.2 s sequence, so this tap plays nothing. The following 1.0 s
    // brings the total to 1.3 s, when the fade-in has ended and the title answers again.
    h.wait(0.3);
    h.tap(onScreen(s->titleSprite));
    EXPECT_EQ(played(h, "Sparkle86.mp3"), 1);
    h.wait(1.0);  // 0.2 + 0.5 + 0.5 s
    EXPECT_EQ(s->titleSprite->opacity(), 255);
    h.tap(onScreen(s->titleSprite));
    EXPECT_EQ(played(h, "Sparkle86.mp3"), 2);
}

TEST(MainScreen, ShareOnALandscapePhoneDrawsTheUnstretchedScreenWithoutSideButtons) {
    GameHarness h({.windowWidth = 1920, .windowHeight = 1080});
    ASSERT_TRUE(isPhone);
    auto renderer = std::make_unique<CapturingRenderer>();
    // The plain pointer is taken before the move, since the Director owns the renderer from then
    // on and the unique_ptr here is left empty.
    CapturingRenderer* r = renderer.get();
    Director::get().setRenderer(std::move(renderer));
    MainScreen* s = openMain(h);
    // The 1024 high design fits into 768 at 0.75, and the horizontal squeeze multiplies the width
    // by 0.75 again: 0.5625.
    ASSERT_FLOAT_EQ(s->scaleX(), 0.5625f);  // the upright design fitted (0.75), then squeezed
    h.tap(onScreen(s->shareButton));
    ASSERT_EQ(h.host().count("shareImage"), 1);
    ASSERT_FALSE(r->captured.empty());
    // Sprites are recognised in the captured quads by their texture, so the three textures that
    // must be absent are collected first.
    const Texture* hidden[] = {s->moreAppsButton->texture().get(), s->shareButton->texture().get(),
                               s->soundButton->texture().get()};
    bool playDrawn = false, backgroundUnstretched = false;
    for (const Quad& q : r->captured) {
        for (const Texture* t : hidden) EXPECT_NE(q.texture, t);
        // Proves that the capture holds the real screen; without it, a picture with nothing but a
        // background would pass the check for hidden buttons.
        playDrawn |= q.texture == s->playButton->texture().get();
        // The fitted 768-wide background spans 224..800 unstretched (296..728 squeezed).
        const auto [lo, hi] = std::minmax({q.corners[0].x, q.corners[1].x, q.corners[2].x, q.corners[3].x});
        // At 0.75 the background is 576 wide and centred on 512, hence 224 to 800. Squeezed it
        // would be 432 wide, 296 to 728, and fail both comparisons.
        if (q.texture == s->backgroundSprite->texture().get() && std::abs(lo - 224) < 0.01f &&
            std::abs(hi - 800) < 0.01f)
            backgroundUnstretched = true;
    }
    EXPECT_TRUE(playDrawn);
    EXPECT_TRUE(backgroundUnstretched);
    auto bytes = FileUtils::readFile(FileUtils::get().writablePath() + "imageNameToSave.png");
    ASSERT_TRUE(bytes.has_value());
    // The span only points into bytes, which must therefore stay alive while the header is read.
    auto info = readPngInfo(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 1024);
    EXPECT_EQ(info->height, 768);
    // The screen is as before.
    EXPECT_FLOAT_EQ(s->scaleX(), 0.5625f);
    // Height carries only the fit of 0.75, so after sharing the two scales must differ again.
    EXPECT_FLOAT_EQ(s->scaleY(), 0.75f);
    // The buttons are left out for the picture only and have to be visible again once the tap has
    // been handled.
    for (Sprite* b : {s->moreAppsButton, s->shareButton, s->soundButton}) EXPECT_TRUE(b->isVisible());
}
