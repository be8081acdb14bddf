// The mehndi loop: the panel with its paging arrows and category buttons, the designs on
// the body, the locked categories and the one-time celebration.
#include "scenes/mehndi/MehndiScene.h"

#include <algorithm>
#include <cstdio>

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
// `category` counts from 1 but the pictures count from 0, so category 3 with design 7 fills the
// pattern with 2 and 7. The pattern must take two ints in that order, and a name beyond 95
// characters is cut short.
std::string designPicture(const char* pattern, int category, int design) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, category - 1, design);
    return name;
}
}  // namespace

bool MehndiScene::layout() {
    // allItemsUnlocked has to be true before CreateAll() runs, because the locks are added in
    // there and onTouchBegan() later hands the flag to the Next button.
    whichLevel = levelNumber();
    allItemsUnlocked = true;
    CreateAll();
    return true;
}

void MehndiScene::CreateAll() {
    createSpriteBG(this, "HD_bg.png", canvasCentre(), 0);
    // The panel, its arrows and its category buttons all take the same shift of a third of
    // layoutPosChange(), so they keep their places relative to each other.
    const float panelY = -layoutPosChange() / 3;
    toolPanel = createSprite(this, "panel.png", {OFloat{384, 512}.get(), panelY}, 0);
    toolPanel->setAnchorPoint({0.5f, 0});
    bottomNextButton = createSprite(this, "Next.png", {718, panelY + 250}, 4);
    bottomPrevButton = createSprite(this, "Next.png", {49, panelY + 250}, 4);
    bottomPrevButton->setFlippedX(true);
    // Opacity 150 is also what shuts an arrow: arrowTapped() accepts only 255. Paging starts on
    // page 0, where there is nothing before.
    bottomPrevButton->setOpacity(150);
    const mehndi::MehndiTables& t = tables();
    for (const mehndi::CategoryRow& row : t.categories) {
        Sprite* button = createSprite(this, row.button, row.buttonPos - Vec2{0, layoutPosChange() / 3}, 0);
        // Buttons of page 1 are created too, at scale 0, so that index i in bottomTools is
        // category i + 1 on both pages.
        if (row.page != 0) button->setScale(0);
        bottomTools.push_back(button);
    }
    createBody();
    for (int c = 1; c <= 6; ++c) {
        const mehndi::CategoryRow& row = t.categories[c - 1];
        Sprite* item = createSprite(this, designPicture(row.designPattern, c, 1), row.itemPos,
                                    unsigned(row.z), row.scale, row.scale);
        item->setOpacity(0);
        handItems.push_back(item);
    }
    // Category 1 is visible from the start, but at 255 and not kApplied (254), so it does not
    // count towards the celebration until it has been tapped.
    handItems[0]->setTexture(t.startPicture);
    handItems[0]->setOpacity(255);
    for (int i = 0; i < 6; ++i)
        if (t.categories[i].lockIndex > 0) addToolLock(bottomTools[i], t.categories[i].lockIndex);
    menuButton = level::createMenuButton(this);
    nextButton = level::createNextButton(this);
}

// The lookup goes by `item` alone; an item outside 0..5 counts as never locked.
int MehndiScene::getToolNo(int category, int item) const {
    return item >= 0 && item < 6 ? tables().categories[item].lockIndex : 0;
}

void MehndiScene::BPNextPreviousManage() {
    for (Sprite* button : bottomTools) {
        // A bounce still running would go on setting the scale after it was zeroed, so it is
        // stopped first. The buttons of the shown page then grow from 0 and settle at 1.1.
        button->stopAllActions();
        button->setScale(0);
    }
    bottomNextButton->setOpacity(bottomPage == 1 ? 150 : 255);
    bottomPrevButton->setOpacity(bottomPage == 0 ? 150 : 255);
    for (size_t i = 0; i < bottomTools.size(); ++i)
        if (tables().categories[i].page == bottomPage)
            bottomTools[i]->runAction(easeElasticIn(scaleTo(0.2f, 1.1f), 0.2f));
}

bool MehndiScene::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    // A lock met when the scene was built means no advertisement, even once unlocked.
    if (level::cornerButtonsTake(touchPoint, menuButton, nextButton, level::toNextScene(this, allItemsUnlocked)))
        return true;
    if (arrowTapped(bottomNextButton, +1) || arrowTapped(bottomPrevButton, -1)) return true;
    for (int i = 0; i < int(bottomTools.size()); ++i) {
        Sprite* button = bottomTools[i];
        // The scale test skips the buttons of the other page, and the action test ignores a button
        // that is still bouncing or growing in.
        if (!button->boundingBox().containsPoint(touchPoint) || button->numberOfRunningActions() != 0 ||
            button->scaleX() <= 0)
            continue;
        if (!applyCategory(i)) return false;
    }
    return true;
}

// Only an arrow at full opacity turns the page, which keeps bottomPage at 0 or 1: on page 1 Next
// stands at 150, so no step to 2 can happen. A refused tap returns false and goes on to the
// category buttons.
bool MehndiScene::arrowTapped(Sprite* arrow, int step) {
    if (!arrow->boundingBox().containsPoint(touchPoint) || arrow->opacity() != 255 ||
        arrow->numberOfRunningActions() != 0)
        return false;
    TapButton();
    arrow->runAction(pressBounce());
    bottomPage += step;
    BPNextPreviousManage();
    return true;
}

bool MehndiScene::applyCategory(int i) {
    const int c = i + 1;
    // The category is noted and the tap sounds before the lock is tested, so both happen for a
    // locked category as well; its counter and design stay as they were.
    categoryIndex = c;
    TapItem();
    if (tapLockedItem(getToolNo(c, i))) return false;
    bottomTools[i]->runAction(pressBounce());
    // Steps 0 to 1, 9 to 10, and 10 back to 1, since 10 % 10 + 1 = 1.
    designCounters[c] = designCounters[c] % mehndi::kDesigns + 1;
    Sprite* item = handItems[i];
    item->setOpacity(mehndi::kApplied);
    // The jump comes before the burst below, which reads the item's position. jumpPoints() must
    // hold at least one point, as its size is the divisor.
    if (c == 3) {
        const std::vector<Vec2>& points = jumpPoints();
        item->setPosition(points[Random::next32() % points.size()]);
    }
    setParticle(this, item->position(), false);
    item->setTexture(designPicture(tables().categories[i].designPattern, c, designCounters[c]));
    const bool allApplied = std::all_of(handItems.begin(), handItems.end(),
                                        [](const Sprite* s) { return s->opacity() == mehndi::kApplied; });
    // The running pulse of Next doubles as the mark that the celebration has begun, so further
    // taps with all six applied do not start it again.
    if (allApplied && nextButton->numberOfRunningActions() == 0) {
        nextButton->runAction(nextPulse());
        setParticle(this, {}, true);
    }
    return true;
}
