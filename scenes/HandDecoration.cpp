// Level 9, the hand mehndi: its categories and the hand.
#include "scenes/HandDecoration.h"

#include "toolkit/Toolkit.h"

using namespace mg;

// Supplies the level's mehndi categories and start picture as one table, and builds the hand they
// are shown on. The table is built on the first call and lives until the program ends, so the
// returned reference stays valid.
const mehndi::MehndiTables& HandDecoration::tables() const {
    static const char* const kDesign = "HD_HandItem%d_%d.png";
    static const mehndi::MehndiTables t{
        .categories = {{
            {"HD_PanelItem1.png", {136, 160}, 0, 1, kDesign, {355, 471}, 1, 0},
            {"HD_PanelItem2.png", {293, 160}, 0, 0, kDesign, {355, 471}, 1, 0},
            {"HD_PanelItem3.png", {470, 168}, 0, 0, kDesign, {590, 755}, 1, 0},
            {"HD_PanelItem4.png", {626, 191}, 0, 2, kDesign, {438, 537}, 1, 4},
            {"HD_PanelItem5.png", {266, 196}, 1, 3, kDesign, {370, 693}, 1, 0},
            {"HD_PanelItem6.png", {515, 176}, 1, 0, kDesign, {418, 905}, 1, 0},
        }},
        .startPicture = "HD_HandItem0_0.png",
    };
    return t;
}

void HandDecoration::createBody() {
    handSprite = createSprite(this, "HD_hand.png", {354, 762}, 0);
    shineSprite = createSprite(this, "HD_shining.png", {354, 474}, 3);
    const Size hand = handSprite->contentSize();
    // The negative y scale flips this copy about its top edge, which sits on the hand's top edge,
    // so it continues the hand upwards for another full height.
    Sprite* mirrored = createSprite(handSprite, "HD_hand.png", {hand.width / 2, hand.height}, 0, 1, -1);
    mirrored->setAnchorPoint({0.5f, 1});
}
