// Level 13, the groom's dress-up: its layout tables, locks and how an outfit is put on.
#include "scenes/MenDressup.h"

#include "globals/Globals.h"
#include "scenes/dressup/Studio.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {

// With toolsPerPage at 0 the categories stand in a fixed column instead of pages, and the positive
// sideHiddenX matches a side panel at the right edge.
const PanelStudio::Rules kRules{
    .categories = 3,
    .toolsPerPage = 0,
    .toolGrowScale = 1.0f,
    .firstToolOnly = false,
    .sideHiddenX = 1300,
    .stopSideBeforeSlide = false,
    .keepRangeOnBadPage = false,
    .eyeRotationReset = false,
    .nextAlwaysAsksAd = false,
};

struct OutfitRow {
    const char* file;  // picture at creation
    Vec2 pos;
    bool shown;
};
// Row 0 is empty so that categories 1 to 3 index the table directly.
const OutfitRow kOutfits[4] = {
    {},
    {"MDV_Panel1_UI0.png", {328, 454}, true},
    {"MDV_Panel2_UI1.png", {325, 704}, false},
    {"MDV_Panel3_UI1.png", {325, 903}, false},
};

const Vec2 kColumn[3] = {{74, 687}, {74, 487}, {74, 317}};
const Vec2 kSideSlots[3] = {{683, 702}, {683, 522}, {683, 342}};
const Vec2 kItemBurst{382, 759};
constexpr int kHeadwear = 3;  // its items sit above the face and swap the face picture

const PanelStudio::LockRow kLocks[] = {
    {1, 1, 2}, {2, 1, 4}, {3, 1, 8}, {4, 1, 10}, {5, 2, 3},  {6, 2, 5},
    {7, 2, 9}, {8, 3, 3}, {9, 3, 5}, {10, 3, 7}, {11, 3, 9}, {12, 3, 10},
};

}  // namespace

MenDressup::MenDressup() : PanelStudio(kRules) {}

std::span<const PanelStudio::LockRow> MenDressup::lockTable() const { return kLocks; }

// Builds the groom first, then the column, the side panel and the top buttons.
bool MenDressup::layout() {
    whichLevel = 13;
    allItemsUnlocked = true;
    backgroundSprite = createSpriteBG(this, "MD_Bg.png", canvasCentre(), 0);
    // The layer is shifted 50 to the right, so the face at x 329 shows at 379, close to the item
    // burst at 382.
    characterLayer = studio::addLayer(this, {50, 0}, 0);
    groomFace = createSprite(characterLayer, "MD_Face1.png", {329, 843}, 2);
    for (int c = 1; c <= 3; ++c) {
        // Outfits at depth 3 cover the face at depth 2.
        outfitSprites[c] = createSprite(characterLayer, kOutfits[c].file, kOutfits[c].pos, 3);
        outfitSprites[c]->setVisible(kOutfits[c].shown);
    }
    CreateBottomPanel();
    CreateSidePanel();
    createTopButtons();
    return true;
}

void MenDressup::CreateBottomPanel() {
    categoryLayer = studio::addLayer(this, {0, 0}, 0);
    createSprite(categoryLayer, "SP_panel.png", {86, 531}, 0);
    std::vector<std::string> files;
    for (int c = 1; c <= 3; ++c) files.push_back(pictureName("MDV_Panel_item_%d.png", c));
    createCategoryButtons(categoryLayer, 0, files, kColumn, 3);
}

void MenDressup::CreateSidePanel() {
    createSidePanelLayer({685, 531}, false, {683, 845}, {683, 199}, 150);
    // Items share three slots in turn: item 5 gives (5 - 1) % 3 = 1, the middle slot at y 522.
    createSideItems([](int c, int i) { return pictureName("MDV_Panel%d_Thumb%d.png", c, i); },
                    [](int, int i) { return kSideSlots[(i - 1) % 3]; }, 1);
    addLockBadges();
}

// Headwear needs the other face picture, and this puts it on before the item is. Nothing here
// changes it back for the other categories.
void MenDressup::beforeItemTap(int) {
    if (categoryIndex == kHeadwear) groomFace->setTexture("MD_Face.png");
}

// Visibility cannot serve as the mark, since outfit 1 is visible from the start. Opacity 254 looks
// the same as the initial 255 but tells a chosen outfit apart, so other code must not change these
// sprites' opacity.
bool MenDressup::outfitUsed(int category) const { return outfitSprites[category]->opacity() == 254; }

void MenDressup::ChangeCharacterItem() {
    setParticle(this, kItemBurst, false);
    Sprite* outfit = outfitSprites[categoryIndex];
    outfit->setOpacity(254);
    // Outfits 2 and 3 are hidden until their first choice.
    outfit->setVisible(true);
    outfit->setTexture(pictureName("MDV_Panel%d_UI%d.png", categoryIndex, selectedItem));
    // Stored before the completion check can return, so choices made after the celebration are
    // kept too.
    WhichBoyItems[categoryIndex] = selectedItem;
    // Completion once all three outfits have been chosen in this visit (Next works at any time).
    if (outfitDone || !outfitUsed(1) || !outfitUsed(2) || !outfitUsed(3)) return;
    // Set before celebrating, so later choices return at the check above and the effect runs once.
    outfitDone = true;
    studio::celebrate(this, nextButton);
}
