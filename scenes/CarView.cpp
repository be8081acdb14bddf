// Level 5, the car decoration: the car, its decorations, buttons and locks.
#include "scenes/CarView.h"

#include "globals/Globals.h"
#include "engine/audio/Audio.h"
#include "scenes/dressup/Studio.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {

// Steps each car decoration through its designs as its button is tapped. layout() places the car
// with its decorations hidden, then the buttons. After that BottomPanelTouchManage advances the
// counter of currentPart, and ChangeCharacterItem wraps it, updates the sprites and checks for
// completion. Both methods work on whichever part currentPart names, so it must be set before they
// run.
struct DecorationRow {
    const char* file;
    Vec2 pos;
    int z;
};
// Decoration i shows "Car_UseItm%d_%d.png" with i + 1 and its design; row 3 copies row 1.
const DecorationRow kDecorations[4] = {
    {"Car_UseItm1_1.png", {382, 399}, 1},
    {"Car_UseItm2_1.png", {292, 362}, 2},
    {"Car_UseItm3_1.png", {494, 463}, 2},
    {"Car_UseItm2_1.png", {447, 362}, 2},
};
constexpr int kCopied = 1, kCopy = 3;
// Buttons 1..3, lowered by phonePosChange / 3; buttons 1 and 3 carry locks 1 and 2.
const Vec2 kButtons[3] = {{178, 97}, {352, 97}, {546, 97}};
constexpr int kDesigns = 10;

}  // namespace

CarView::CarView() : DesignStudio({1, 0, 2}) {}

bool CarView::layout() {
    audio().stopAllEffects();
    allItemsUnlocked = true;
    designNumbers = {0, 0, 0};
    backgroundSprite = createSpriteBG(this, "Car_bg.png", canvasCentre(), 0);
    whichLevel = 5;
    CreateCar();
    CreateBottomPanel();
    createTopButtons();
    currentPart = 0;
    return true;
}

void CarView::CreateCar() {
    carSprite = createSprite(this, "Car_car.png", {386, 388}, 0);
    for (int i = 0; i < 4; ++i) {
        carParts[i] = createSprite(this, kDecorations[i].file, kDecorations[i].pos, unsigned(kDecorations[i].z));
        // Matches the starting design number 0, which means off.
        carParts[i]->setVisible(false);
    }
}

void CarView::CreateBottomPanel() {
    const float k = phonePosChange / 3;
    bottomLayer = studio::addLayer(this, {0, 0}, 3);
    std::vector<Vec2> positions;
    // With phonePosChange at 30, k is 10 and a button at y 97 lands at 87.
    for (Vec2 p : kButtons) positions.push_back(p + Vec2{0, -k});
    createButtonPanel(-k, "Car_PanelTool_%d.png", positions);
}

void CarView::BottomPanelTouchManage() {
    ++designNumbers[currentPart];
    ChangeCharacterItem();
}

void CarView::ChangeCharacterItem() {
    partUsed[currentPart] = true;
    int& design = designNumbers[currentPart];
    // The reference stores the wrap: after design 10 the counter reaches 11, becomes 0 and hides
    // the part, and the next tap gives 1. This must come before the picture name is built.
    if (design > kDesigns) design = 0;
    const bool on = design > 0;
    // Part 1 also updates sprite 3, while -1 means no copy. The name uses currentPart rather than
    // i, so design 4 puts Car_UseItm2_4.png on both.
    for (int i : {currentPart, currentPart == kCopied ? kCopy : -1}) {
        if (i < 0) continue;
        carParts[i]->setVisible(on);
        if (on) carParts[i]->setTexture(pictureName("Car_UseItm%d_%d.png", currentPart + 1, design));
    }
    studio::burstAt(this, carParts[currentPart]);
    completeWhenAllUsed(carDone);
}
