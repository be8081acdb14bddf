/*
 * Builds a screen's layer in a fixed order: decide whether a portrait design is being fitted,
 * scale the layer, run the derived layout, then schedule the listeners. The fitting decision is
 * published through a stack during init and through the running scene afterwards, so layout
 * helpers get the same answer in both phases.
 */
#include "toolkit/SceneFrame.h"

#include <vector>

#include "globals/Globals.h"
#include "engine/core/Director.h"

using namespace mg;

namespace {
// The layouts being built right now, innermost last: whether each is a fitted portrait design.
std::vector<bool> g_layingOut;

// Pushes on entry and pops on every return from init, failures included. A stack lets a screen
// built inside another's layout have its own answer without losing the outer one.
struct LayingOut {
    explicit LayingOut(bool fitted) { g_layingOut.push_back(fitted); }
    ~LayingOut() { g_layingOut.pop_back(); }
};

// Reads the window itself, since isLandscape() depends on the fitting decision that init makes
// from this. A square window counts as portrait.
bool windowIsLandscape() {
    const Size w = Director::get().windowSize();
    return w.width > w.height;
}
}  // namespace

bool SceneFrame::portraitDesignInUse() {
    // A layer in init is not yet in its scene, so the build in progress is asked before the
    // running scene.
    if (!g_layingOut.empty()) return g_layingOut.back();
    const Scene* running = Director::get().runningScene();
    if (!running || running->children().empty()) return false;
    const auto* frame = dynamic_cast<const SceneFrame*>(running->children().front().get());
    return frame && frame->fittedPortrait_;
}

// The 768 x 1024 design scaled to the canvas height about its centre, which sits at the
// canvas centre; on a phone the squeeze along x comes on top, as for any landscape layer.
void SceneFrame::fitPortraitDesign() {
    const Size canvas = Director::get().canvasSize();
    const Size design{768, 1024};
    const float fit = canvas.height / design.height;
    setContentSize(design);
    // For a 1024 x 768 canvas the fit is 0.75 and the position (128, -128); the design then covers
    // 576 x 768 before any phone squeeze.
    setPosition((canvas.width - design.width) / 2, (canvas.height - design.height) / 2);
    setScale(fit * (isPhone ? phoneScale : 1.0f), fit);
}

bool SceneFrame::init() {
    fittedPortrait_ = windowIsLandscape() && fitsPortraitDesign();
    LayingOut scope(fittedPortrait_);
    if (!Layer::init()) return false;
    if (fittedPortrait_) {
        fitPortraitDesign();
    } else if (isPhone) {
        // Along the canvas's long axis, about the layer's centre.
        const Size canvas = Director::get().canvasSize();
        if (canvas.width > canvas.height)
            setScaleX(phoneScale);
        else
            setScaleY(phoneScale);
    }
    if (!layout()) return false;
    const float delay = registrationDelay();
    if (delay >= 0) scheduleOnce([this](float) { setTouchRegister(); }, delay, "setTouchRegister");
    return true;
}

void SceneFrame::setTouchRegister() {
    if (touchListener) return;  // registered once
    touchListener = EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    touchListener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    touchListener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    touchListener->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    EventDispatcher::get().addEventListenerWithSceneGraphPriority(touchListener, this);
    keyboardListener = EventListenerKeyboard::create();
    keyboardListener->onKeyReleased = [this](KeyCode k) { onKeyReleased(k); };
    EventDispatcher::get().addEventListenerWithSceneGraphPriority(keyboardListener, this);
}

void SceneFrame::storeTouchPoint(Touch* touch) { touchPoint = convertToNodeSpace(touch->location()); }

bool SceneFrame::onTouchBegan(Touch* touch) {
    storeTouchPoint(touch);
    return true;
}
void SceneFrame::onTouchMoved(Touch* touch) { storeTouchPoint(touch); }
void SceneFrame::onTouchEnded(Touch* touch) { storeTouchPoint(touch); }
// Goes through the virtual onTouchEnded, so a screen's override of it also handles cancelled
// gestures.
void SceneFrame::onTouchCancelled(Touch* touch) { onTouchEnded(touch); }

void SceneFrame::DisableTouch() {
    // Keys stay active, and before registration the call has no effect.
    if (touchListener) touchListener->setEnabled(false);
}
void SceneFrame::EnableTouch() {
    if (touchListener) touchListener->setEnabled(true);
}

void SceneFrame::HoldTouchOFF(float delay) {
    DisableTouch();
    // Drops the earlier timer: calls at 0 s and 1 s with a 2 s delay turn touch on at 3 s, not 2
    // s.
    unschedule("EnableTouch");
    scheduleOnce([this](float) { EnableTouch(); }, delay, "EnableTouch");
}
