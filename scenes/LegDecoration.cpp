// Level 10, the leg mehndi: its categories, the leg and the mirrored panel above the top edge.
#include "scenes/LegDecoration.h"

#include "toolkit/Toolkit.h"

using namespace mg;

const mehndi::MehndiTables& LegDecoration::tables() const {
    static const char* const kLeg = "LD_HandItem%d_%d.png";
    static const char* const kHand = "HD_HandItem%d_%d.png";
    static const mehndi::MehndiTables t{
        .categories = {{
            {"HD_PanelItem1.png", {136, 160}, 0, 1, kLeg, {368, 402}, 1, 0},
            {"HD_PanelItem2.png", {293, 160}, 0, 0, kLeg, {368, 403}, 1, 0},
            {"HD_PanelItem3.png", {470, 168}, 0, 2, kHand, {590, 755}, 0.8f, 0},
            {"LD_PanelItem3.png", {626, 191}, 0, 0, kHand, {388, 439}, 0.6f, 4},
            {"LD_PanelItem4.png", {266, 196}, 1, 0, kLeg, {356, 625}, 1, 0},
            {"LD_PanelItem5.png", {515, 176}, 1, 3, kLeg, {391, 849}, 1, 0},
        }},
        .startPicture = "LD_HandItem0_0.png",
    };
    return t;
}

void LegDecoration::createBody() {
    // A mirrored copy of the panel above the top edge, for the margins of phones.
    Sprite* top = createSprite(this, "panel.png", opoint(384, 1104, 512, 848), 50, 1, -1);
    top->setAnchorPoint({0.5f, 1});
    legSprite = createSprite(this, "LD_Leg.png", {384, 762}, 0);
    shineSprite = createSprite(this, "LD_shining.png", {366, 402}, 3);
}
