// The frame every screen is built on: a factory that makes a scene holding one layer of
// the screen's class, the phone stretch about the layer's centre, touch and key listeners
// registered once after the screen's delay, touch on/off, and touch points converted into
// the layer's own space. A screen brings its layout, its delay and its touch rules.
#pragma once
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/nodes/Scene.h"

class SceneFrame : public mg::Layer {
public:
    SceneFrame() = default;
    std::string className() const override { return "SceneFrame"; }

    // Framework init, phone stretch (or the portrait design fitted into a landscape canvas),
    // layout(), then registration after registrationDelay().
    bool init() override;

    // True while a portrait design fitted into a landscape canvas is being laid out or runs:
    // its layout values, hit tests and touch points are then those of portrait.
    static bool portraitDesignInUse();
    // This layer holds a portrait design fitted into a landscape canvas.
    bool fittedPortrait() const { return fittedPortrait_; }

    // Touch handlers; each starts by storing touchPoint. Began always claims the gesture.
    virtual bool onTouchBegan(mg::Touch* touch);
    virtual void onTouchMoved(mg::Touch* touch);
    virtual void onTouchEnded(mg::Touch* touch);
    virtual void onTouchCancelled(mg::Touch* touch);  // a cancelled gesture is a lift
    virtual void onKeyReleased(mg::KeyCode key) {}

    void setTouchRegister();
    void DisableTouch();
    void EnableTouch();
    // Touch off now, back on after `delay`; a second call restarts the delay.
    void HoldTouchOFF(float delay);

    std::shared_ptr<mg::EventListenerTouchOneByOne> touchListener;
    std::shared_ptr<mg::EventListenerKeyboard> keyboardListener;
    mg::Vec2 touchPoint;

    // The scene of a new layer of class T: init() failing gives a scene without a layer.
    template <typename T>
    static std::shared_ptr<mg::Scene> createSceneOf() {
        auto scene = mg::Scene::create();
        auto layer = std::make_shared<T>();
        if (layer->init()) scene->addChild(layer);
        return scene;
    }
    template <typename T>
    static T* layerOf(const std::shared_ptr<mg::Scene>& scene) {
        return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children().front().get()) : nullptr;
    }

protected:
    // The screen's own sprites; false makes creation fail.
    virtual bool layout() { return true; }
    // True for a screen whose layout is written for portrait only: in a landscape window the
    // whole design is scaled to the canvas height, centred, and its background fills the sides.
    virtual bool fitsPortraitDesign() const { return false; }
    // Seconds from creation until touches and keys are accepted; negative = never.
    virtual float registrationDelay() const { return 2.0f; }
    // Stores the touch location in the layer's space.
    void storeTouchPoint(mg::Touch* touch);

private:
    void fitPortraitDesign();
    bool fittedPortrait_ = false;
};
