// The panel studio's touch rules, paging and slide-in, shared by the makeup, bridal
// dress-up and groom dress-up scenes.
#include "scenes/dressup/PanelStudio.h"

#include <algorithm>

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "scenes/dressup/Studio.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
constexpr int kItemsPerCategory = 10;
bool still(const Node* n) { return n->numberOfRunningActions() == 0; }
}  // namespace

// The first matching row wins, and a pair without a row is free.
int PanelStudio::getToolNo(int category, int item) const {
    for (const LockRow& row : lockTable())
        if (row.category == category && row.item == item) return row.index;
    return 0;
}

// --- building blocks -------------------------------------------------------------------


void PanelStudio::createCategoryButtons(Node* parent, int z, std::span<const std::string> files,
                                        std::span<const Vec2> positions, int shownAtStart) {
    // Slot 0 stays null so that the index of a button is its category number.
    bottomTools.assign(1, nullptr);
    for (size_t n = 0; n < files.size(); ++n) {
        const float s = int(n) < shownAtStart ? 1.0f : 0.0f;
        bottomTools.push_back(createSprite(parent, files[n], positions[n], unsigned(z), s, s));
    }
    firstShownTool = 1;
    lastShownTool = shownAtStart;
}

void PanelStudio::createPagedBottomPanel(Node* parent, int z, std::span<const std::string> files,
                                         std::span<const Vec2> positions) {
    // With a layoutPosChange() of 90, k is 30: the panel's lower edge sits at -30 and the arrows
    // at 120 instead of 150.
    const float k = layoutPosChange() / 3;
    studio::createBottomPanelPicture(parent, -k, z);
    bottomNextButton = createSprite(parent, "Next.png", {718, 150 - k}, unsigned(z));
    bottomPrevButton = createSprite(parent, "Next.png", {49, 150 - k}, unsigned(z));
    bottomPrevButton->setFlippedX(true);
    // Dimming also switches the arrow off, since arrowTakes accepts only opacity 255; there is no
    // page before the first.
    bottomPrevButton->setOpacity(150);
    std::vector<Vec2> lowered;
    for (Vec2 p : positions) lowered.push_back(p + Vec2{0, -k});
    createCategoryButtons(parent, z, files, lowered, rules_.toolsPerPage);
}

void PanelStudio::createSidePanelLayer(Vec2 panelPos, bool mirrored, Vec2 upPos, Vec2 downPos, uint8_t upOpacity) {
    // The panel, arrows and items are children of this layer, so moving it to x 0 brings them all
    // in together.
    sidePanelLayer = studio::addLayer(this, {rules_.sideHiddenX, 0}, 0);
    createSprite(sidePanelLayer, "SP_panel.png", panelPos, 0)->setFlippedX(mirrored);
    sideUpButton = createSprite(sidePanelLayer, "Next.png", upPos, 0);
    sideUpButton->setRotation(-90);
    sideUpButton->setOpacity(upOpacity);
    sideDownButton = createSprite(sidePanelLayer, "Next.png", downPos, 0);
    sideDownButton->setRotation(90);
}

void PanelStudio::createSideItems(const std::function<std::string(int, int)>& file,
                                  const std::function<Vec2(int, int)>& slot, float startScale) {
    // Row 0 stays empty and each later row starts with a null, so both indexes count from 1; loops
    // over whole rows must skip the nulls.
    sideItems.assign(rules_.categories + 1, {});
    for (int c = 1; c <= rules_.categories; ++c) {
        sideItems[c].assign(1, nullptr);
        for (int i = 1; i <= kItemsPerCategory; ++i)
            sideItems[c].push_back(createSprite(sidePanelLayer, file(c, i), slot(c, i), 0, startScale, startScale));
    }
    categoryUsed.assign(rules_.categories + 1, false);
}

void PanelStudio::addLockBadges() {
    // Indexes sideItems directly, so createSideItems has to run first and table rows must name
    // existing categories and items.
    for (const LockRow& row : lockTable()) addToolLock(sideItems[row.category][row.item], row.index);
}

void PanelStudio::createTopButtons() {
    const studio::TopButtons b = studio::createTopButtons(this, "Menu.png", "next.png");
    menuButton = b.menu;
    nextButton = b.next;
}

void PanelStudio::completeWhenAllUsed(bool& done) {
    // Starts at 1 because slot 0 is never a real category; testing it would hold completion back
    // for good.
    for (int c = 1; c <= rules_.categories; ++c)
        if (!categoryUsed[c]) return;
    if (done) return;
    done = true;
    studio::celebrate(this, nextButton);
}

// --- paging ----------------------------------------------------------------------------

void PanelStudio::BPNextPreviousManage() {
    const int perPage = rules_.toolsPerPage;
    // A fixed column has no pages or arrows, and the division below needs a non-zero divisor.
    if (perPage <= 0) return;
    // Pages count from 0: eight categories at two per page give 8 / 2 - 1 = 3. This relies on
    // toolsPerPage dividing the category count evenly.
    const int lastPage = rules_.categories / perPage - 1;
    for (size_t n = 1; n < bottomTools.size(); ++n) {
        // A grow or press bounce still running would set the scale again after it is zeroed, so
        // actions are stopped first.
        bottomTools[n]->stopAllActions();
        bottomTools[n]->setScale(0);
    }
    // Page 1 at two per page shows buttons 3 and 4.
    firstShownTool = bottomPage * perPage + 1;
    lastShownTool = std::min(firstShownTool + perPage - 1, rules_.categories);
    // The opacities also guard the range: a dimmed arrow takes no tap, so bottomPage cannot step
    // past either end.
    bottomNextButton->setOpacity(bottomPage >= lastPage ? 150 : 255);
    bottomPrevButton->setOpacity(bottomPage == 0 ? 150 : 255);
    for (int n = std::max(firstShownTool, 1); n <= lastShownTool; ++n)
        bottomTools[n]->runAction(easeElasticIn(scaleTo(0.2f, rules_.toolGrowScale), 0.2f));
}

void PanelStudio::BottomPanelTouchManage() {
    // Once the slide has ended at x 0, later calls only change the items. The touch hold lasts as
    // long as the slide, one second.
    if (sidePanelLayer->positionX() != 0) {
        if (rules_.stopSideBeforeSlide) sidePanelLayer->stopAllActions();
        HoldTouchOFF(1.0f);
        sidePanelLayer->runAction(moveTo(1.0f, {0, 0}));
    }
    // Every category is cleared, not just the last one shown, because categoryIndex may already
    // name the new category.
    for (auto& row : sideItems)
        for (Sprite* item : row)
            if (item) {
                item->stopAllActions();
                item->setScale(0);
            }
    sideUpButton->setOpacity(sidePage != 0 ? 255 : 150);
    const int perPage = itemsPerPage(categoryIndex);
    // Rounds up so that a partly filled page counts: ten items at three per page give 12 / 3 - 1 =
    // 3, so pages run 0 to 3.
    const int lastPage = (kItemsPerCategory + perPage - 1) / perPage - 1;
    if (sidePage < 0 || sidePage > lastPage) {
        if (!rules_.keepRangeOnBadPage) {
            firstShownItem = 1;
            lastShownItem = perPage;
        }
        sideDownButton->setOpacity(255);
    } else {
        firstShownItem = sidePage * perPage + 1;
        // Cuts the last page short: page 3 at three per page starts at item 10 and would otherwise
        // run on to 12.
        lastShownItem = std::min(firstShownItem + perPage - 1, kItemsPerCategory);
        sideDownButton->setOpacity(sidePage == lastPage ? 150 : 255);
    }
    if (categoryIndex < 1 || categoryIndex > rules_.categories) return;
    for (int i = firstShownItem; i <= lastShownItem; ++i)
        sideItems[categoryIndex][i]->runAction(easeElasticOut(scaleTo(0.8f, 1.0f), 0.8f));
}

// --- touch -----------------------------------------------------------------------------

bool PanelStudio::hit(const Node* n) const { return studio::hits(this, touchPoint, n); }

// A null arrow, as in a fixed column, is refused here, so callers need not check. Waiting for the
// bounce to finish keeps one press from turning two pages.
bool PanelStudio::arrowTakes(const Node* arrow) const {
    return arrow && hit(arrow) && arrow->opacity() == 255 && still(arrow);
}

bool PanelStudio::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    const bool nextAd = rules_.nextAlwaysAsksAd || allItemsUnlocked;
    if (level::cornerButtonsTake(touchPoint, menuButton, nextButton, level::toNextScene(this, nextAd)))
        return true;
    for (Sprite* arrow : {bottomNextButton, bottomPrevButton}) {
        if (!arrowTakes(arrow)) continue;
        TapButton();
        arrow->runAction(pressBounce());
        // The page moves first, because BPNextPreviousManage draws whatever bottomPage says.
        bottomPage += arrow == bottomNextButton ? 1 : -1;
        BPNextPreviousManage();
        return true;
    }
    for (int n = 1; n < int(bottomTools.size()); ++n) {
        Sprite* tool = bottomTools[n];
        // Buttons of other pages remain in place at scale 0, so the scale test keeps them from
        // taking taps.
        if (!hit(tool) || !still(tool) || tool->scaleX() <= 0.5f) continue;
        TapItem();
        categoryIndex = n;
        tool->runAction(pressBounce());
        // A newly tapped category, or the same one tapped again, opens at its first page; both
        // fields must be set before the panel is redrawn.
        sidePage = 0;
        BottomPanelTouchManage();
        if (rules_.firstToolOnly) break;
    }
    // Until a category is chosen there are no items to test, and row 0 of sideItems is empty, so
    // tapSideItems must not index it.
    if (categoryIndex == 0) return true;
    for (Sprite* arrow : {sideDownButton, sideUpButton}) {
        if (!arrowTakes(arrow)) continue;
        TapButton();
        arrow->runAction(pressBounce());
        sidePage += arrow == sideDownButton ? 1 : -1;
        BottomPanelTouchManage();
        return true;
    }
    // Also reached after a category tap in the same touch; the items just shown are still growing,
    // so they refuse it.
    return tapSideItems();
}

// A tap on a shown item: a locked one opens the rewarded video and leaves the gesture
// unclaimed; a free one is put on the character.
bool PanelStudio::tapSideItems() {
    for (int i = 1; i <= kItemsPerCategory; ++i) {
        Sprite* item = sideItems[categoryIndex][i];
        if (!hit(item) || !still(item) || item->scaleX() <= 0) continue;
        item->setOpacity(255);
        beforeItemTap(i);
        TapItem();
        // Returning here keeps selectedItem and the character unchanged for a locked item.
        if (tapLockedItem(getToolNo(categoryIndex, i))) return false;
        // Stored before ChangeCharacterItem, which reads it together with categoryIndex.
        selectedItem = i;
        item->runAction(pressBounce());
        ChangeCharacterItem();
    }
    return true;
}

void PanelStudio::onTouchMoved(Touch* touch) {
    SceneFrame::onTouchMoved(touch);
    // The eye moves one hundredth of the finger's distance from the rest point: 200 units to the
    // right shifts it by 2. Measuring from rest keeps moves from adding up.
    if (followingEye) followingEye->setPosition(eyeBallRestPosition + (touchPoint - eyeBallRestPosition) * 0.01f);
}

void PanelStudio::onTouchEnded(Touch* touch) {
    SceneFrame::onTouchEnded(touch);
    if (!followingEye) return;
    followingEye->setPosition(eyeBallRestPosition);
    if (rules_.eyeRotationReset) followingEye->setRotation(0);
}
