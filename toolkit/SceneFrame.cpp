#include "toolkit/SceneFrame.h"

#include "app/Globals.h"
#include "engine/core/Director.h"

using namespace mg;

bool SceneFrame::init() {
    if (!Layer::init()) return false;
    if (isPhone) {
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
void SceneFrame::onTouchCancelled(Touch* touch) { onTouchEnded(touch); }

void SceneFrame::DisableTouch() {
    if (touchListener) touchListener->setEnabled(false);
}
void SceneFrame::EnableTouch() {
    if (touchListener) touchListener->setEnabled(true);
}

void SceneFrame::HoldTouchOFF(float delay) {
    DisableTouch();
    unschedule("EnableTouch");
    scheduleOnce([this](float) { EnableTouch(); }, delay, "EnableTouch");
}
