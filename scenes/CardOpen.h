// The second half of level 4: the finished invitation in its envelope (the design chosen
// for the card's first layer). One tap on the pulsing opener folds the flap open, slides
// the card out and in front of the envelope, then celebrates and shows Next (to the car).
#pragma once
#include <array>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/SceneFrame.h"

class CardOpen : public SceneFrame {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<CardOpen>(); }
    std::string className() const override { return "CardOpen"; }

    bool onTouchBegan(mg::Touch* touch) override;
    // The flap opens, the card comes out and back in front; then the completion.
    void openCard();

    mg::Sprite* backgroundSprite = nullptr;
    std::array<mg::Sprite*, 3> envelopeParts{};  // back, front, flap
    mg::Sprite* cardSprite = nullptr;
    mg::Sprite* openerSprite = nullptr;
    mg::Sprite* menuButton = nullptr;
    mg::Sprite* nextButton = nullptr;  // at scale 0 until the card is back

protected:
    // The envelope opens upwards; it is laid out upright only.
    bool fitsPortraitDesign() const override { return true; }
    bool layout() override;
};
