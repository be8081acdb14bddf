// Level 15, the wedding rite at the sacred fire: the couple as the player dressed them,
// an animated fire, and six ritual steps taken one tool at a time from a sliding bottom
// panel (two of them full-screen pictures with particles); Next after step 6.
#pragma once
#include <array>
#include <string>

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "scenes/ceremony/Couple.h"
#include "toolkit/SceneFrame.h"

class WeddingView : public SceneFrame {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<WeddingView>(); }
    std::string className() const override { return "WeddingView"; }

    bool onTouchBegan(mg::Touch* touch) override;
    void onTouchEnded(mg::Touch* touch) override;

    void createBottomPanel();
    // Slides the plates and tools so that tool k (1..6) is in the panel; 7 clears it.
    void setPanelItem(int k);

    static constexpr int kSteps = 6;

    mg::Sprite* backgroundSprite = nullptr;
    mg::Sprite* carpetSprite = nullptr;
    mg::Layer* brideLayer = nullptr;
    mg::Layer* brideFaceLayer = nullptr;
    mg::Layer* groomLayer = nullptr;
    Couple couple;
    // Revealed by steps 1, 1, 2, 4 and 5: "WV_Use_1_Item_1", "_1_Item_2", "_2_", "_4_", "_5_".
    std::array<mg::Sprite*, 5> ritualItems{};
    std::array<mg::Sprite*, 2> ritualOverlays{};  // steps 3 and 6, scale 0 until shown
    mg::Sprite* fireSprite = nullptr;
    std::array<mg::Sprite*, 2> kalashSprites{};
    mg::Sprite* thaliSprite = nullptr;
    mg::Sprite* divoSprite = nullptr;
    mg::Sprite* ganeshSprite = nullptr;
    mg::ParticleSystem* sparkleParticles = nullptr;
    mg::ParticleSystem* flowerParticles = nullptr;
    mg::Sprite* panelSprite = nullptr;
    std::array<mg::Sprite*, kSteps> panelPlates{};
    std::array<mg::Sprite*, kSteps> panelTools{};
    int selectedTool = -1;
    mg::Sprite* menuButton = nullptr;
    mg::Sprite* nextButton = nullptr;

protected:
    // The couple and the fire are laid out upright only.
    bool fitsPortraitDesign() const override { return true; }
    bool layout() override;

private:
    void performStep(int step);
    // An overlay shown for two seconds, then `after`.
    void showOverlay(mg::Sprite* overlay, mg::ActionPtr after);
    bool overlayShowing() const;
};
