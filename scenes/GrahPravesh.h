// Level 16, the house entry and the game's last level: the couple at the door of the new
// home, the aarti (a dimmed close-up made from a snapshot of the scene, with the plate
// circling over it), then the mother-in-law with the kalash; Menu pulses at the end.
#pragma once
#include <array>
#include <string>

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "scenes/ceremony/Couple.h"
#include "toolkit/SceneFrame.h"

class GrahPravesh : public SceneFrame {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<GrahPravesh>(); }
    std::string className() const override { return "GrahPravesh"; }

    bool onTouchBegan(mg::Touch* touch) override;

    void createPanel();
    void CreateAartiLyr();

    // The plate's curve: end point, then the two control points.
    struct Path {
        mg::Vec2 end, control1, control2;
    };

    mg::Sprite* backgroundSprite = nullptr;
    mg::Sprite* menuButton = nullptr;
    mg::Sprite* toolPanel = nullptr;
    std::array<mg::Sprite*, 2> panelItems{};  // [0] the aarti plate, [1] the kalash
    mg::Layer* aartiLayer = nullptr;          // the close-up; hidden while its scale is 0
    mg::Sprite* aartiSnapshot = nullptr;      // the couple, cut from the snapshot
    mg::Sprite* aartiPlate = nullptr;
    Path aartiPath;
    mg::ParticleSystem* flowerParticle = nullptr;
    mg::Sprite* ladyKalash = nullptr;
    mg::Layer* brideLayer = nullptr;
    mg::Layer* brideFaceLayer = nullptr;
    mg::Layer* groomLayer = nullptr;
    Couple couple;

protected:
    // The couple and the close-up are laid out upright only.
    bool fitsPortraitDesign() const override { return true; }
    bool layout() override;

private:
    void performAarti();
    void callMotherInLaw();
    void offerKalash();
};
