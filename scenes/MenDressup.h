// Level 13, the groom's dress-up: three outfit categories in a fixed column on the left,
// their items on a side panel that slides in from the right. The choices go to
// WhichBoyItems for the wedding and the house entry; Next leads to the Ganesh sthapana.
#pragma once
#include <array>

#include "scenes/dressup/PanelStudio.h"

class MenDressup : public PanelStudio {
public:
    MenDressup();
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<MenDressup>(); }
    std::string className() const override { return "MenDressup"; }

    void CreateBottomPanel();  // the category column
    void CreateSidePanel();
    void ChangeCharacterItem() override;
    // Outfit `category` (1..3) is used in this visit: its sprite is at opacity 254.
    bool outfitUsed(int category) const;

    mg::Sprite* groomFace = nullptr;
    std::array<mg::Sprite*, 4> outfitSprites{};  // by category, [0] unused
    mg::Layer* categoryLayer = nullptr;
    bool outfitDone = false;  // the completion effect has run in this visit

protected:
    bool layout() override;
    void beforeItemTap(int item) override;
    std::span<const LockRow> lockTable() const override;
};
