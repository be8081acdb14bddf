// Level 4, the invitation card design: five stacked card layers, each stepped through ten
// designs by its button (two buttons behind a rewarded video). Using all five celebrates;
// Next opens the card-opening scene directly.
#pragma once
#include <array>

#include "scenes/dressup/DesignStudio.h"

class CardView : public DesignStudio {
public:
    CardView();
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<CardView>(); }
    std::string className() const override { return "CardView"; }

    void CreateCard();
    void CreateBottomPanel();
    // designNumbers[currentPart] + 1, from 10 back to 1, then ChangeCharacterItem.
    void BottomPanelTouchManage() override;
    void ChangeCharacterItem() override;

    mg::Layer* cardLayer = nullptr;
    std::array<mg::Sprite*, 5> cardParts{};
    mg::Sprite* cardName = nullptr;
    std::vector<mg::Sprite*>& cardTools = designButtons;
    bool cardDone = false;

protected:
    bool layout() override;
    float registrationDelay() const override { return 1.0f; }
};
