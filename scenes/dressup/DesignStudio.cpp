// The design studio's panel, touch rules and completion, shared by the car and the card.
#include "scenes/dressup/DesignStudio.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "scenes/dressup/Studio.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/Toolkit.h"

using namespace mg;

// An index outside the lock list counts as free, so a short list simply leaves the later buttons
// unlocked.
int DesignStudio::getToolNo(int, int item) const {
    return item >= 0 && item < int(buttonLocks_.size()) ? buttonLocks_[item] : 0;
}


void DesignStudio::createTopButtons() {
    const studio::TopButtons b = studio::createTopButtons(this, "Menu.png", "next.png");
    menuButton = b.menu;
    nextButton = b.next;
}

void DesignStudio::createButtonPanel(float panelY, const char* pattern, std::span<const Vec2> positions) {
    studio::createBottomPanelPicture(bottomLayer, panelY, 0);
    designButtons.clear();
    for (size_t i = 0; i < positions.size(); ++i)
        designButtons.push_back(createSprite(bottomLayer, pictureName(pattern, int(i) + 1), positions[i], 0));
    for (size_t i = 0; i < positions.size(); ++i)
        if (const int lock = getToolNo(0, int(i))) addToolLock(designButtons[i], lock);
    // Sized by the buttons just made, so completion waits for exactly these parts.
    partUsed.assign(positions.size(), false);
}

void DesignStudio::completeWhenAllUsed(bool& done) {
    for (bool used : partUsed)
        if (!used) return;
    // The caller's flag keeps the celebration to one run, however often parts are used again.
    if (done) return;
    done = true;
    studio::celebrate(this, nextButton);
}

bool DesignStudio::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    // The car's Next: a lock met when the scene was built means no advertisement, even once
    // unlocked (the card opens its follow-up directly).
    if (level::cornerButtonsTake(touchPoint, menuButton, nextButton, level::toNextScene(this, allItemsUnlocked)))
        return true;
    for (int i = 0; i < int(designButtons.size()); ++i) {
        Sprite* button = designButtons[i];
        // A button still playing its press, or shrunk to half size or less, ignores the tap, so a
        // quick double tap moves the design on once.
        if (!studio::hits(this, touchPoint, button) || button->numberOfRunningActions() != 0 ||
            button->scaleX() <= 0.5f)
            continue;
        TapItem();
        // A locked button leaves currentPart and its design as they were and ends the search
        // through the buttons.
        if (tapLockedItem(getToolNo(0, i))) return false;
        // Set before BottomPanelTouchManage, which works on the part named here.
        currentPart = i;
        button->runAction(sequence(scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1.0f)));
        BottomPanelTouchManage();
    }
    return true;
}
