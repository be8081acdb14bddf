// Level 12, the bridal dress-up: the whole bride (dress and quarter-size head with her
// makeup) and six categories (hair, dress, nose ring, earring, necklace, tika) on the
// makeup scene's panels; when all six are used Next (to the groom's dress-up) pulses.
#pragma once
#include "scenes/dressup/PanelStudio.h"
#include "scenes/shared/BrideFace.h"

class DressupView : public PanelStudio {
public:
    // The six categories; all but the dress put a face part on.
    enum Category { Hair = 1, Dress, NoseRing, Earring, Necklace, Tika };

    DressupView();
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<DressupView>(); }
    std::string className() const override { return "DressupView"; }
    // Indices above 100 are the makeup scene's locks (index - 100), shared by both scenes.
    std::string lockKey(int n) const override;

    void CreateCharacter();
    void CreateBottomPanel();
    void CreateSidePanel();
    void InitMaintain();
    void ChangeCharacterItem() override;

    mg::Layer* bottomLayer = nullptr;
    BrideFigure figure;  // dress sprite, head layer and face parts
    bool dressupDone = false;

protected:
    bool layout() override;
    int itemsPerPage(int category) const override { return category == Dress ? 2 : 3; }
    std::span<const LockRow> lockTable() const override;
};
