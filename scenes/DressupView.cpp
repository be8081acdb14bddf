// Level 12, the bridal dress-up: its categories, layout tables and shared locks.
#include "scenes/DressupView.h"

#include "globals/Globals.h"
#include "engine/audio/Audio.h"
#include "scenes/dressup/Studio.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {

const PanelStudio::Rules kRules{
    .categories = 6,
    .toolsPerPage = 2,
    .toolGrowScale = 1.0f,
    .firstToolOnly = true,
    .sideHiddenX = -1300,
    .stopSideBeforeSlide = false,
    .keepRangeOnBadPage = true,
    .eyeRotationReset = false,
    .nextAlwaysAsksAd = true,
};

// faceCategory also picks the way an item is put on: a non-zero value goes through figure.face,
// while 0 sends the item to the dress sprite.
struct CategoryRow {
    int faceCategory;  // 0 for the dress
    const char* toolFile;
    const char* itemPattern;  // side items, by item number
    Vec2 toolPos;             // lowered by phonePosChange / 3
    Vec2 burst;
};
// Indexed directly by Category, so the empty row 0 fills the gap before Hair = 1. Its file names
// are null and must not reach pictureName or the panel.
const CategoryRow kCategories[7] = {
    {},
    {facecat::Hair, "MV_panel_tools_1.png", "MV_panelItem_1_%d.png", {213, 190}, {388, 906}},
    {0, "DV_Panel_item_2.png", "DV_SidePanel2_Item%d.png", {501, 190}, {389, 545}},
    {facecat::NoseRing, "MV_panel_tools_2.png", "MV_panelItem_2_%d.png", {245, 162}, {396, 882}},
    {facecat::Earring, "MV_panel_tools_4.png", "MV_panelItem_4_%d.png", {508, 180}, {397, 888}},
    {facecat::Necklace, "MV_panel_tools_9.png", "MV_panelItem_9_%d.png", {219, 160}, {396, 829}},
    {facecat::Tika, "MV_panel_tools_12.png", "MV_panelItem_12_%d.png", {504, 184}, {397, 958}},
};

// The slots of one side page from top to bottom. The two array lengths have to agree with
// itemsPerPage, which gives 3 here and 2 for the dress.
const Vec2 kSideSlots[3] = {{74, 687}, {74, 537}, {74, 387}};
const Vec2 kDressSlots[2] = {{73, 651}, {73, 407}};

// Badged in this order; indices above 100 are makeup locks.
const PanelStudio::LockRow kLocks[] = {
    {101, 1, 3}, {102, 1, 5},  {103, 1, 10}, {133, 6, 2}, {134, 6, 5}, {135, 6, 7}, {136, 6, 10}, {1, 2, 3},
    {2, 2, 5},   {3, 2, 7},    {4, 2, 9},    {104, 3, 3}, {105, 3, 4}, {106, 3, 8}, {109, 4, 2},  {110, 4, 4},
    {111, 4, 8}, {112, 4, 9},  {125, 5, 3},  {126, 5, 6}, {127, 5, 7}, {128, 5, 9},
};

}  // namespace

DressupView::DressupView() : PanelStudio(kRules) {}

// The span points into a table with static storage, so it stays valid however long the caller
// keeps it.
std::span<const PanelStudio::LockRow> DressupView::lockTable() const { return kLocks; }

// Lock 103 becomes MakeupView_3 while lock 3 becomes DressupView_3. The test is strictly above
// 100, so 100 itself would still be a dress-up key.
std::string DressupView::lockKey(int n) const {
    return n > 100 ? "MakeupView_" + std::to_string(n - 100) : "DressupView_" + std::to_string(n);
}

// CreateCharacter has to run before InitMaintain, because the kept choices are applied to the
// figure it builds.
bool DressupView::layout() {
    audio().stopAllEffects();
    allItemsUnlocked = true;
    whichLevel = 12;
    backgroundSprite = createSpriteBG(this, "DV_Bg.png", canvasCentre(), 0);
    CreateCharacter();
    CreateBottomPanel();
    CreateSidePanel();
    createTopButtons();
    InitMaintain();
    return true;
}

void DressupView::CreateCharacter() {
    characterLayer = studio::addLayer(this, isPhone ? Vec2{-15, -30} : Vec2{0, 0}, 0);
    figure = BrideFigure::buildDefault(characterLayer);
    followingEye = figure.face.part(facecat::EyeBall);
    eyeBallRestPosition = figure.face.eyeBallRestPosition;
}

void DressupView::CreateBottomPanel() {
    bottomLayer = studio::addLayer(this, {0, 0}, 0);
    std::vector<std::string> files;
    std::vector<Vec2> positions;
    // Categories count from 1 but the vectors from 0, so category n lands at index n - 1. The
    // bound has to match kRules.categories and the rows of kCategories.
    for (int n = 1; n <= 6; ++n) {
        files.push_back(kCategories[n].toolFile);
        positions.push_back(kCategories[n].toolPos);
    }
    createPagedBottomPanel(bottomLayer, 0, files, positions);
}

void DressupView::CreateSidePanel() {
    createSidePanelLayer({76, 536}, false, {74, 780}, {74, 280}, 150);
    // The slot repeats on each page: dress item 3 gives (3 - 1) % 2 = 0, the upper dress slot, and
    // necklace item 5 gives (5 - 1) % 3 = 1, the middle one.
    createSideItems([](int c, int i) { return pictureName(kCategories[c].itemPattern, i); },
                    [](int c, int i) { return c == Dress ? kDressSlots[(i - 1) % 2] : kSideSlots[(i - 1) % 3]; }, 0);
    addLockBadges();
    allItemsUnlocked = true;  // Next always asks for an advertisement here
}

void DressupView::InitMaintain() { figure.applyKept(); }

// Puts selectedItem of the current category on the bride. The category is marked used before the
// closing completeWhenAllUsed call, so the choice that completes the set is counted at once.
void DressupView::ChangeCharacterItem() {
    const CategoryRow& row = kCategories[categoryIndex];
    categoryUsed[categoryIndex] = true;
    Sprite* part = row.faceCategory ? figure.face.part(row.faceCategory) : figure.dress;
    if (categoryIndex == Tika) part->setVisible(false);
    setParticle(this, row.burst, false);
    if (row.faceCategory) {
        figure.face.choose(row.faceCategory, selectedItem);
    } else {
        part->setVisible(true);
        part->setTexture(BrideFigure::dressPicture(selectedItem));
        // The dress choice is also stored outside the scene's own members, next to the texture
        // change, so the two have to stay in step.
        WhichDressTouch = selectedItem;
    }
    completeWhenAllUsed(dressupDone);
}
