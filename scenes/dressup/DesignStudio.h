// The design-cycling mechanics of the car and invitation card scenes: a bottom panel with
// one button per part, each tap (0.8 / 1.0 press) moves that part to its next design, some
// buttons are behind a rewarded video, and using every part once celebrates the visit.
#pragma once
#include <functional>
#include <span>
#include <vector>

#include "toolkit/ItemLockScene.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

class DesignStudio : public ItemLockScene {
public:
    // Lock index of button `item` (0-based); `category` is not used.
    int getToolNo(int category, int item) const;
    // Moves designNumbers[currentPart] on and shows it.
    virtual void BottomPanelTouchManage() = 0;
    // Shows the design of currentPart, records its use and celebrates once all are used.
    virtual void ChangeCharacterItem() = 0;

    bool onTouchBegan(mg::Touch* touch) override;

    mg::Sprite* backgroundSprite = nullptr;
    mg::Layer* bottomLayer = nullptr;
    std::vector<mg::Sprite*> designButtons;  // the bottom panel's buttons, by part
    std::vector<int> designNumbers;  // current design of each part
    int currentPart = 0;
    std::vector<bool> partUsed;
    mg::Sprite* menuButton = nullptr;
    mg::Sprite* nextButton = nullptr;

protected:
    // `buttonLocks[i]` is the lock index of button i (0 = free).
    explicit DesignStudio(std::vector<int> buttonLocks) : buttonLocks_(std::move(buttonLocks)) {}

    void createTopButtons();
    // "panel.png" anchored at its bottom centre at height `panelY`, then button i from
    // pattern (i + 1) at positions[i]; the locked ones get their badges.
    void createButtonPanel(float panelY, const char* pattern, std::span<const mg::Vec2> positions);
    // Sets `done` and celebrates once every part is in partUsed.
    void completeWhenAllUsed(bool& done);

private:
    const std::vector<int> buttonLocks_;
};
