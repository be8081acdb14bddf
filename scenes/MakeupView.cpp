// Level 11, the bridal makeup: its layout tables, its locks and how a choice is put on.
#include "scenes/MakeupView.h"

#include "globals/Globals.h"
#include "engine/audio/Audio.h"
#include "scenes/dressup/Studio.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {

// Two tools a page spread the twelve categories over six pages. The negative sideHiddenX matches a
// side panel that stands at the left edge.
const PanelStudio::Rules kRules{
    .categories = 12,
    .toolsPerPage = 2,
    .toolGrowScale = 1.1f,
    .firstToolOnly = false,
    .sideHiddenX = -1300,
    .stopSideBeforeSlide = true,
    .keepRangeOnBadPage = false,
    .eyeRotationReset = true,
    .nextAlwaysAsksAd = false,
};

// Category buttons 1..12 ("MV_panel_tools_%d.png"), lowered by phonePosChange / 3.
const Vec2 kToolPositions[12] = {{213, 210}, {501, 170}, {245, 202}, {508, 200}, {219, 160}, {504, 214},
                                 {221, 175}, {527, 209}, {221, 209}, {527, 179}, {221, 159}, {527, 199}};
// Side slots of items 1, 2, 3 (then 4, 5, 6 and so on).
const Vec2 kSideSlots[3] = {{74, 687}, {74, 537}, {74, 387}};

// In the order the badges are placed.
const PanelStudio::LockRow kLocks[] = {
    {1, 1, 3},   {2, 1, 5},   {3, 1, 10},  {4, 2, 3},   {5, 2, 4},   {6, 2, 8},   {7, 3, 2},   {8, 3, 7},
    {9, 4, 2},   {10, 4, 4},  {11, 4, 8},  {12, 4, 9},  {13, 5, 5},  {14, 5, 7},  {15, 6, 3},  {16, 6, 5},
    {17, 6, 10}, {18, 7, 2},  {19, 7, 5},  {20, 7, 7},  {21, 7, 9},  {22, 7, 10}, {23, 8, 5},  {24, 8, 9},
    {25, 9, 3},  {26, 9, 6},  {27, 9, 7},  {28, 9, 9},  {29, 10, 3}, {30, 10, 4}, {31, 10, 6}, {32, 10, 9},
    {33, 12, 2}, {34, 12, 5}, {35, 12, 7}, {36, 12, 10},
};

const Vec2 kItemBurst{399, 581};
const Vec2 kEyeBurst{454, 627};

}  // namespace

MakeupView::MakeupView() : PanelStudio(kRules) {}

// The span is a view, not a copy; it stays valid because kLocks lives as long as the program.
std::span<const PanelStudio::LockRow> MakeupView::lockTable() const { return kLocks; }

// The order matters: CreateCharacter() fills face, and InitMaintain() at the end puts the kept
// choices on those sprites.
bool MakeupView::layout() {
    audio().stopAllEffects();
    allItemsUnlocked = true;
    whichLevel = 11;
    backgroundSprite = createSpriteBG(this, "Makeup bg.png", canvasCentre(), 0);
    CreateCharacter();
    CreateBottomPanel();
    CreateSidePanel();
    createTopButtons();
    InitMaintain();
    return true;
}

// Hands the eyeball and its resting place to the base class's members, so both must come from the
// face just built.
void MakeupView::CreateCharacter() {
    characterLayer = studio::addLayer(this, {0, 0}, 0);
    face = BrideFace::buildDefault(characterLayer, BrideFace::Style::WithBody);
    followingEye = face.part(facecat::EyeBall);
    eyeBallRestPosition = face.eyeBallRestPosition;
}

void MakeupView::CreateBottomPanel() {
    std::vector<std::string> files;
    // Picture n goes in at index n - 1, the same index as its place in kToolPositions.
    for (int n = 1; n <= 12; ++n) files.push_back(pictureName("MV_panel_tools_%d.png", n));
    createPagedBottomPanel(this, 4, files, kToolPositions);
}

void MakeupView::CreateSidePanel() {
    createSidePanelLayer({76, 536}, true, {74, 790}, {74, 280}, 255);
    // Items repeat the three slots: item 4 gives (4 - 1) % 3 = 0 and shares the top slot at y 687
    // with item 1, item 6 the lowest with item 3.
    createSideItems([](int c, int i) { return pictureName("MV_panelItem_%d_%d.png", c, i); },
                    [](int, int i) { return kSideSlots[(i - 1) % 3]; }, 0);
    addLockBadges();
}

void MakeupView::InitMaintain() { face.applyKept(); }

// Puts the selected item of the current category on the face. An eyeball choice gets a second
// burst, at the eye.
void MakeupView::ChangeCharacterItem() {
    setParticle(this, kItemBurst, false);
    // Must be marked before completeWhenAllUsed() below; otherwise the twelfth category would not
    // count until a further choice.
    categoryUsed[categoryIndex] = true;
    if (categoryIndex == facecat::EyeBall) setParticle(this, kEyeBurst, false);
    face.choose(categoryIndex, selectedItem);
    completeWhenAllUsed(makeupDone);
}
