// The third Ganesh stage: its item table, the tapped bowls and the jumps into the fire pit.
#include "scenes/GaneshSthapanView3.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"

using namespace mg;

namespace {
// Turns a table of seven items into the offerings of the base scene, with the first already risen
// and the others waiting below the panel. Items 3 and 4 are placed as soon as they are taken,
// while the others go through the base class and end in offeringPlaced. Both routes advance
// placedCount and raise the next item, so the table's order is the order of play.
struct HavanItem {
    const char* panelPicture;
    const char* usePicture;
    Vec2 place;
};
const HavanItem kItems[7] = {
    {"GV3_PanelItem1.png", "GV3_UseItem1.png", {390, 467}},
    {"GV3_PanelItem2.png", "GV3_UseItem2.png", {324, 564}},
    {"GV3_PanelItem1.png", "GV3_UseItem1.png", {383, 481}},
    {"GV2_PanelItem3.png", "GV2_Kanku.png", {324, 537}},
    {"GV2_PanelItem4.png", "GV2_Chokha.png", {324, 537}},
    {"GV3_PanelItem3.png", "GV3_UseItem3.png", {359, 477}},
    {"GV3_PanelItem4.png", "GV3_UseItem4.png", {455, 477}},
};
const Vec2 kBelowPanel{335, -392};
}  // namespace

bool GaneshSthapanView3::layout() {
    whichLevel = 14;
    riseHeight = 92;
    createBackground("G_bg.png");
    createAll();
    createButtons();
    return true;
}

void GaneshSthapanView3::createAll() {
    kundBack = createSprite(this, "GV3_KunduBack.png", {388, 389}, 1);
    kundFront = createSprite(this, "GV3_KunduFront.png", {388, 389}, 5);
    std::vector<Offering> rows;
    for (int i = 0; i < 7; ++i)
        rows.push_back({kItems[i].panelPicture, kItems[i].usePicture, i == 0 ? risenSpot() : kBelowPanel,
                        kItems[i].place});
    createOfferings({OFloat{384, 512}, -phonePosChange / 3}, rows);
}

void GaneshSthapanView3::takeOffering(int i) {
    if (!isTapItem(i)) return OfferingScene::takeOffering(i);
    panelItems[i]->setOpacity(0);
    placedItems[i]->setTag(2);
    placedItems[i]->setOpacity(255);
    setParticle(this, placedItems[i]->position(), false);
    // The count still holds the old value here: tapping item 3 with three items placed raises item
    // 4. No upper bound is needed, since neither tapped item is the last.
    rise(placedCount + 1);
    selectedItem = -1;
    ++placedCount;
}

void GaneshSthapanView3::offeringPlaced(int i) {
    if (i <= 2) placedItems[i]->runAction(jumpBy(0.2f, {0, 0}, 50, 1));
    panelItems[i]->setLocalZOrder(-1);
    const int p = placedCount++;
    // The seventh item has p = 6 and no successor to raise; placedCount is then 7, which ends the
    // stage.
    if (p <= 5) rise(p + 1);
    if (placedCount == 7) finishScene();
}
