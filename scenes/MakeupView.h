// Level 11, the bridal makeup: twelve categories of makeup and jewellery for the bride's
// face, chosen from a paged bottom panel and a sliding side panel; when every category has
// been used in the visit the scene celebrates and Next (to the bridal dress-up) pulses.
#pragma once
#include "scenes/dressup/PanelStudio.h"
#include "scenes/shared/BrideFace.h"

class MakeupView : public PanelStudio {
public:
    MakeupView();
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<MakeupView>(); }
    std::string className() const override { return "MakeupView"; }

    void CreateCharacter();
    void CreateBottomPanel();
    void CreateSidePanel();
    // Shows the choices kept from earlier visits (categoryUsed is left alone).
    void InitMaintain();
    void ChangeCharacterItem() override;

    BrideFace face;  // the character's sprites, by category
    bool makeupDone = false;

protected:
    bool layout() override;
    float registrationDelay() const override { return 1.0f; }
    std::span<const LockRow> lockTable() const override;
};
