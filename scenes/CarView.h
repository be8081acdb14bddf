// Level 5, the car decoration: three decorations stepped through ten designs and then off
// by their buttons (two behind a rewarded video); the second decoration is drawn on both
// doors. Using all three celebrates; Next leads to the hand spa.
#pragma once
#include <array>

#include "scenes/dressup/DesignStudio.h"

class CarView : public DesignStudio {
public:
    CarView();
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<CarView>(); }
    std::string className() const override { return "CarView"; }

    void CreateCar();
    void CreateBottomPanel();
    // designNumbers[currentPart] + 1, then ChangeCharacterItem (11 means off).
    void BottomPanelTouchManage() override;
    void ChangeCharacterItem() override;

    mg::Sprite* carSprite = nullptr;
    std::array<mg::Sprite*, 4> carParts{};  // [3] is decoration 1's copy on the other door
    std::vector<mg::Sprite*>& carTools = designButtons;
    bool carDone = false;

protected:
    bool layout() override;
    float registrationDelay() const override { return 1.0f; }
};
