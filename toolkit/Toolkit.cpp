/*
 * Shared helpers for building and animating screens. Layout helpers choose between the landscape
 * and portrait designs by asking SceneFrame whether a portrait design is being fitted, so
 * positions follow the design in use rather than the window. Sprite and particle helpers hand
 * ownership to the parent node and return a plain pointer. A node's opacity doubles as the busy
 * flag: 255 is idle, 254 is busy.
 */
#include "toolkit/Toolkit.h"

#include <cstdio>

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "toolkit/SceneFrame.h"

using namespace mg;

// Describes the layout, not the window: a portrait design fitted into a 1024 x 768 window gives
// false, and designSize() is then 768 x 1024.
bool isLandscape() {
    const Size w = Director::get().windowSize();
    return w.width > w.height && !SceneFrame::portraitDesignInUse();
}

Size designSize() { return isLandscape() ? Size{1024, 768} : Size{768, 1024}; }

float layoutPosChange() { return SceneFrame::portraitDesignInUse() ? 0.0f : phonePosChange; }

Vec2 canvasCentre() { return OPoint{{384, 512}, {512, 384}}; }

std::shared_ptr<Layer> createDesignLayer() {
    auto layer = Layer::create();
    layer->setContentSize(designSize());
    return layer;
}

Sprite* createSprite(Node* parent, const std::string& file, Vec2 pos, unsigned z, float sx, float sy) {
    auto sprite = file.empty() ? Sprite::create() : Sprite::create(file);
    // Taken before the move below empties the shared pointer; the parent then owns the sprite.
    Sprite* raw = sprite.get();
    if (parent) parent->addChild(std::move(sprite), int(z));
    raw->setPosition(pos);
    raw->setScale(sx, sy);
    return raw;
}

std::string pictureName(const char* format, int a) {
    char buf[128];
    // Names longer than 127 characters are cut off.
    std::snprintf(buf, sizeof buf, format, a);
    return buf;
}

std::string pictureName(const char* format, int a, int b) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

Sprite* createSpriteBG(Node* parent, const std::string& file, Vec2 pos, unsigned z, float sx, float sy) {
    Sprite* main = createSprite(parent, file, pos, z, sx, sy);
    const float w = main->contentSize().width, h = main->contentSize().height;
    const bool landscape = Director::get().canvasSize().width > Director::get().canvasSize().height;
    // The copies are children of the main picture, so these are points in its own space and its
    // scale applies to them. A 1024 x 768 picture on a landscape canvas gets copies centred at x
    // -512 and 1536, y 384, each touching one side.
    const Vec2 first = landscape ? Vec2{-w / 2, h / 2} : Vec2{w / 2, -h / 2};
    const Vec2 second = landscape ? Vec2{1.5f * w, h / 2} : Vec2{w / 2, 1.5f * h};
    for (Vec2 p : {first, second}) {
        Sprite* copy = createSprite(main, file, p, 0);
        // Mirroring makes the touching edges match, so the picture continues without a visible
        // seam.
        if (landscape)
            copy->setFlippedX(true);
        else
            copy->setFlippedY(true);
    }
    return main;
}

Vec2 cornerButtonPosition(OPoint pos) {
    const Vec2 p = pos.get();
    const float shift = layoutPosChange();
    if (!isLandscape()) return p + Vec2{0, shift};
    // Landscape moves the button sideways, away from the middle for a positive shift: with a shift
    // of 40, x 80 becomes 40 and x 940 becomes 980.
    return p + Vec2{p.x < designSize().width / 2 ? -shift : shift, 0};
}

Sprite* createCornerButton(Node* layer, const std::string& file, OPoint pos) {
    return createSprite(layer, file, cornerButtonPosition(pos), 100);
}

void playSound(const std::string& file) { audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void playSFX(const std::string& file) {
    // Stops the effect last started here, so these sounds replace one another, while those from
    // playSound overlap.
    audio().stopEffect(SFX);
    SFX = audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void TapButton() { playSound("buttonup.mp3"); }
void TapItem() { playSound("TapButton63.mp3"); }

ParticleSystem* setParticle(Node* parent, Vec2 pos, bool phaseComplete) {
    static const char* const kPhaseSounds[4] = {"Sparkle93.mp3", "Sparkle73.mp3", "Sparkle95.mp3", "Sparkle73.mp3"};
    static const char* const kToolSounds[4] = {"sparkle.mp3", "Sparkle68.mp3", "Sparkle72.mp3", "Sparkle77.mp3"};
    const uint32_t k = Random::below(4);
    auto ps = ParticleSystem::create(phaseComplete ? "PhaseCompleteParticle.plist" : "ToolCompleteParticle.plist");
    ParticleSystem* raw = ps.get();
    playSound(phaseComplete ? kPhaseSounds[k] : kToolSounds[k]);
    if (parent) parent->addChild(std::move(ps), 1000);
    if (phaseComplete) {
        raw->setScaleY(-1);
        // The caller's pos is ignored here: the burst sits centred 120 above the top edge of
        // either design, 1024 + 120 or 768 + 120.
        raw->setPosition(OPoint{{384, 1144}, {512, 888}});
    } else {
        raw->setPosition(pos);
    }
    return raw;
}

ActionPtr pressBounce() { return sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.0f)); }

ActionPtr pressBounceThen(std::function<void()> atEnd) {
    return sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.0f), callFunc(std::move(atEnd)));
}

// Times and angles are drawn once, when the action is built, so each repeat swings the same way.
// With draws of 6 and 8 the node turns to 6, then -8; settle adds a one-second return to 0 before
// the next round.
static ActionPtr wobblePair(float d0, float d1, float a0, float a1, bool settle) {
    const float t1 = Random::between(d0, d1), t2 = Random::between(d0, d1);
    const float alpha1 = Random::betweenOpen(a0, a1), alpha2 = Random::betweenOpen(a0, a1);
    if (settle) return repeatForever(sequence(rotateTo(t1, alpha1), rotateTo(t2, -alpha2), rotateTo(1.0f, 0.0f)));
    return repeatForever(sequence(rotateTo(t1, alpha1), rotateTo(t2, -alpha2)));
}

ActionPtr wobble(float d0, float d1, float a0, float a1) { return wobblePair(d0, d1, a0, a1, false); }
ActionPtr wobbleAndSettle(float d0, float d1, float a0, float a1) { return wobblePair(d0, d1, a0, a1, true); }

ActionPtr blink(float hidden, float shown) {
    // Fades of zero length switch at once, so blink(0.5, 1) hides for 0.5 s and shows for 1 s.
    return repeatForever(sequence(fadeOut(0), delayTime(hidden), fadeIn(0), delayTime(shown)));
}

ActionPtr nextPulse() { return repeatForever(sequence(scaleTo(0.3f, 0.9f), scaleTo(0.3f, 1.0f))); }

// A null node counts as busy.
bool isIdle(const Node* busy) { return busy && busy->opacity() == 255; }

void busyFor(Node* busy, float seconds) {
    if (!busy) return;
    // One step below full looks the same but fails isIdle; the fade brings it back to 255 by the
    // end of the given time.
    busy->setOpacity(254);
    busy->runAction(fadeIn(seconds));
}

void busyForever(Node* busy) {
    if (busy) busy->setOpacity(254);
}
