// Level 4, the invitation card design: its card layers, buttons and locks.
#include "scenes/CardView.h"

#include "globals/Globals.h"
#include "engine/audio/Audio.h"
#include "scenes/dressup/Studio.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {

// Cycles each layer of the invitation through its designs as its button is tapped. layout() builds
// the card before the panel and starts with only the first layer and the name showing. Each tap
// then goes through BottomPanelTouchManage, which picks the next design for currentPart, to
// ChangeCharacterItem, which shows it. The first layer's design is also kept in WhichCardTouch,
// from which CardOpen picks the matching envelope.
struct LayerRow {
    const char* file;
    Vec2 pos;
    int z;
    bool shown;
};
// Layer i shows "Card_Use_%d_Item_%d.png" with i + 1 and its design.
const LayerRow kCardLayers[5] = {
    {"Card_Use_1_Item_1.png", {383, 535}, 1, true},  {"Card_Use_2_Item_10.png", {541, 681}, 3, false},
    {"Card_Use_3_Item_1.png", {380, 595}, 3, false}, {"Card_Use_4_Item_1.png", {527, 336}, 3, false},
    {"Card_Use_5_Item_1.png", {252, 715}, 3, false},
};
// Buttons 1..5, lowered by phonePosChange / 3; buttons 2 and 3 carry locks 1 and 2.
const Vec2 kButtons[5] = {{73, 97}, {235, 93}, {394, 91}, {539, 95}, {685, 101}};
constexpr int kDesigns = 10;

}  // namespace

CardView::CardView() : DesignStudio({0, 1, 2, 0, 0}) {}

bool CardView::layout() {
    audio().stopAllEffects();
    // The first layer already shows design 1, so its first tap gives 2; the others start at 0, so
    // theirs gives 1.
    designNumbers = {1, 0, 0, 0, 0};
    whichLevel = 4;
    backgroundSprite = createSpriteBG(this, "Card_Bg.png", canvasCentre(), 0);
    CreateCard();
    CreateBottomPanel();
    createTopButtons();
    currentPart = 0;
    return true;
}

void CardView::CreateCard() {
    cardLayer = studio::addLayer(this, {0, 0}, 0);
    for (int i = 0; i < 5; ++i) {
        cardParts[i] = createSprite(cardLayer, kCardLayers[i].file, kCardLayers[i].pos, unsigned(kCardLayers[i].z));
        cardParts[i]->setVisible(kCardLayers[i].shown);
    }
    cardName = createSprite(cardLayer, "Card_name.png", {380, 594}, 3);
}

void CardView::CreateBottomPanel() {
    const float k = phonePosChange / 3;
    bottomLayer = studio::addLayer(this, {0, 0}, 0);
    std::vector<Vec2> positions;
    // Each button drops by the same k, which keeps their small differences in height.
    for (Vec2 p : kButtons) positions.push_back(p + Vec2{0, -k});
    createButtonPanel(1 - k, "Card_PanelTool_%d.png", positions);
}

void CardView::BottomPanelTouchManage() {
    int& design = designNumbers[currentPart];
    // Design 10 goes back to 1, not 0, so a layer once shown is never hidden again and the picture
    // number stays within 1 to 10.
    design = design >= kDesigns ? 1 : design + 1;
    ChangeCharacterItem();
}

void CardView::ChangeCharacterItem() {
    partUsed[currentPart] = true;
    const int design = designNumbers[currentPart];
    if (currentPart == 0) WhichCardTouch = design;
    Sprite* part = cardParts[currentPart];
    part->setVisible(true);
    // Replaces the table's starting picture: the second layer is created with design 10, but its
    // first tap loads Card_Use_2_Item_1.png.
    part->setTexture(pictureName("Card_Use_%d_Item_%d.png", currentPart + 1, design));
    studio::burstAt(this, part);
    completeWhenAllUsed(cardDone);
}
