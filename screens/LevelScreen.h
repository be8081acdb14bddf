// Level selection (scene id 20): one large card per level with next and previous arrows
// and a Home button. Tapping the card starts that level through the loading screen; the
// screen opens on the card of the level the player came from.
#pragma once
#include <vector>

#include "engine/nodes/Sprite.h"
#include "toolkit/SceneFrame.h"

class LevelScreen : public SceneFrame {
public:
    static constexpr int kLevels = 16;
    // The card's tap area: this corner in the card's own space, this size in the layer's.
    static constexpr mg::Vec2 kTapCorner{37, 252};
    static constexpr mg::Size kTapSize{456, 628};

    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<LevelScreen>(); }
    std::string className() const override { return "LevelScreen"; }

    bool onTouchBegan(mg::Touch* touch) override;
    // Pops in the card at cardIndex and dims the arrows that have nothing in their direction.
    void NextPreviousMethod();
    // Stops all effects and opens level whichLevel through the loading screen, without an ad.
    void LevelRedirect();
    // The tap area of the card on show, in the layer's space.
    mg::Rect cardTapArea() const;

    mg::Sprite* backgroundSprite = nullptr;
    std::vector<std::shared_ptr<mg::Sprite>> levelCards;  // level 1 first; retained
    int cardIndex = 0;                                    // level = cardIndex + 1
    mg::Sprite* nextArrow = nullptr;
    mg::Sprite* prevArrow = nullptr;
    mg::Sprite* homeButton = nullptr;  // also the busy sprite

protected:
    bool layout() override;
    // Laid out upright only (the title and the cards would leave a landscape canvas): held
    // sideways, the upright design is fitted whole.
    bool fitsPortraitDesign() const override { return true; }

private:
    void browse(mg::Sprite* arrow, int step);
};
