// The title screen: its layout, the drop-in and idle animations, the touch rules in their
// fixed order (Play, more apps, share, sound, title) and the back key's exit dialog.
#include "screens/MainScreen.h"

#include "globals/Globals.h"
#include "bridge/BridgeClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
// The drop-in of the title and Play: one elastic jump onto the resting place.
ActionPtr dropIn(Vec2 to) { return easeElasticOut(jumpTo(0.8f, to, 50, 1), 0.8f); }

// Forever: two bounces, a pause of [5, 8] s, then a tilt one way, the other way and back.
ActionPtr titleIdle() {
    const float pause = Random::between(5, 8);
    const float a = Random::betweenOpen(10, 20), b = Random::betweenOpen(10, 20);
    return repeatForever(sequence(scaleTo(0.2f, 1.0f), scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1.0f),
                                  scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1.0f), delayTime(pause),
                                  rotateTo(0.2f, a, 0), rotateTo(0.2f, 0, b), rotateTo(0.2f, 0, 0)));
}

// Forever: a squash, a rock from side to side, a pause of [1, 2) s.
ActionPtr playIdle() {
    const float pause = Random::betweenOpen(1, 2);
    return repeatForever(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1.0f),
                                  rotateTo(0.2f, -5), rotateTo(0.2f, 5), rotateTo(0.2f, 0),
                                  delayTime(pause)));
}

bool hits(const Node* n, Vec2 p) { return n->boundingBox().containsPoint(p); }
}  // namespace

bool MainScreen::layout() {
    whichLevel = 0;
    keyBackPopupAction = -1;
    const float ppc = layoutPosChange();

    backgroundSprite = createSpriteBG(this, "MS_background.png", OPoint{{384, 512}, {512, 384}}, 0);

    auto flowers = ParticleSystem::create("flowerFall_Main.plist");
    flowerFall = flowers.get();
    addChild(std::move(flowers), 100);
    flowerFall->setPosition(OPoint{{384, 1124 + ppc}, {512, 868 + ppc}});
    flowerFall->setScaleY(-1);  // emitted upwards above the top edge, so they fall
    flowerFall->setTotalParticles(50);

    titleSprite = createSprite(this, "Ms_title.png", {60, 1866 + ppc}, 1);
    titleSprite->runAction(dropIn({508, 795}));
    titleSprite->runAction(titleIdle());

    playButton = createSprite(this, "MS_play-button.png", {60, 1190 + ppc}, 7);
    playButton->runAction(dropIn({536, 446}));
    playButton->runAction(playIdle());
    const Size play = playButton->contentSize();
    raysSprite = createSprite(playButton, "MS_rays.png", {play.width / 2, play.height / 2}, 0);
    raysSprite->setLocalZOrder(-7);  // behind the button
    raysSprite->runAction(repeatForever(rotateBy(6, 360)));

    moreAppsButton = createSprite(this, "more-appss.png", OPoint{{55, 969 + ppc}, {55, 713 + ppc}}, 5);
    moreAppsButton->runAction(wobble(1, 2, 1, 5));
    shareButton = createSprite(this, "share.png", OPoint{{55, 869 + ppc}, {55, 613 + ppc}}, 5);
    shareButton->runAction(wobbleAndSettle(0.2f, 1.0f, 1, 30));

    const Size canvas = Director::get().canvasSize();
    soundButton = createSprite(this, Music == 1 ? "Sound-On.png" : "Sound-OFF.png",
                               {canvas.width / 2, canvas.height / 2}, 0);
    soundButton->setPosition(OPoint{{55, 769 + ppc}, {55, 513 + ppc}});
    soundButton->setLocalZOrder(5);
    soundButton->runAction(wobbleAndSettle(0.2f, 1.0f, 1, 40));
    return true;
}

bool MainScreen::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    if (!isIdle(playButton)) return true;
    if (hits(playButton, touchPoint))
        playTapped();
    else if (hits(moreAppsButton, touchPoint))
        moreAppsTapped();
    else if (hits(shareButton, touchPoint))
        shareTapped();
    else if (hits(soundButton, touchPoint) && soundButton->opacity() == 255)
        soundTapped();
    else if (hits(titleSprite, touchPoint) && titleSprite->opacity() == 255)
        titleTapped();
    return true;
}

void MainScreen::playTapped() {
    playSound("sparkle.mp3");
    busyForever(playButton);
    setParticle(this, playButton->position(), false);
    playButton->runAction(pressBounceThen([] { openThroughLoading(SceneId::LevelScreen, true); }));
}

void MainScreen::moreAppsTapped() {
    TapButton();
    busyFor(playButton, 1.0f);
    moreAppsButton->runAction(pressBounce());
    BridgeClass::moreApps();
}

void MainScreen::shareTapped() {
    TapButton();
    busyFor(playButton, 1.0f);
    shareButton->runAction(pressBounce());
    // The shared picture shows the screen without the side buttons and without the phone stretch.
    Sprite* const sideButtons[] = {moreAppsButton, shareButton, soundButton};
    for (Sprite* b : sideButtons) b->setVisible(false);
    // The phone squeeze is along the canvas's long axis; the other axis holds the plain scale
    // (1, or the fit of the upright design into a landscape canvas).
    const float sx = scaleX(), sy = scaleY();
    const Size canvas = Director::get().canvasSize();
    setScale(canvas.width > canvas.height ? sy : sx);
    BridgeClass::shareImage();
    setScale(sx, sy);
    for (Sprite* b : sideButtons) b->setVisible(true);
}

void MainScreen::soundTapped() {
    TapButton();
    soundButton->runAction(pressBounce());
    // The music keeps playing while off; only the volumes change.
    const bool turnOff = Music == 1;
    Music = turnOff ? 0 : 1;
    soundButton->setTexture(turnOff ? "Sound-OFF.png" : "Sound-On.png");
    const float volume = turnOff ? muteVolume : 1.0f;
    audio().setBackgroundMusicVolume(volume);
    audio().setEffectsVolume(volume);
}

void MainScreen::titleTapped() {
    titleSprite->setOpacity(254);
    playSound("Sparkle86.mp3");
    // The fade-in brings the opacity back to 255 and re-arms the tap.
    titleSprite->runAction(sequence(scaleTo(0.2f, 0.5f), scaleTo(0.5f, 1.0f), fadeIn(0.5f)));
}

void MainScreen::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || !isIdle(playButton)) return;
    busyFor(playButton, 1.0f);
    BridgeClass::exitGameAdPopup();
}
