// The title screen (scene id 0): title and Play drop in with a bounce, three small buttons
// down the left edge (more apps, share, sound on/off), falling flowers. Play leads to level
// selection; the back key opens the host's exit dialog.
#pragma once
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/SceneFrame.h"

class MainScreen : public SceneFrame {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<MainScreen>(); }
    std::string className() const override { return "MainScreen"; }

    bool onTouchBegan(mg::Touch* touch) override;
    void onKeyReleased(mg::KeyCode key) override;

    mg::Sprite* backgroundSprite = nullptr;
    mg::ParticleSystem* flowerFall = nullptr;
    mg::Sprite* titleSprite = nullptr;
    mg::Sprite* playButton = nullptr;  // also the busy sprite
    mg::Sprite* raysSprite = nullptr;
    mg::Sprite* moreAppsButton = nullptr;
    mg::Sprite* shareButton = nullptr;
    mg::Sprite* soundButton = nullptr;

protected:
    bool layout() override;
    // Laid out upright only (the title and the cards would leave a landscape canvas): held
    // sideways, the upright design is fitted whole.
    bool fitsPortraitDesign() const override { return true; }

private:
    void playTapped();
    void moreAppsTapped();
    void shareTapped();
    void soundTapped();
    void titleTapped();
};
