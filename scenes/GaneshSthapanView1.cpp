// The first Ganesh stage: its six offerings and the panel that slides up at the start.
#include "scenes/GaneshSthapanView1.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"

using namespace mg;

namespace {
// Panel slot (panel space) and place (layer space) of offerings 1..6.
const Vec2 kPanelSlots[6] = {{72, 124}, {191, 119}, {294, 95}, {408, 158}, {527, 100}, {682, 102}};
const Vec2 kPlaces[6] = {{271, 320}, {419, 312}, {370, 223}, {493, 263}, {592, 258}, {696, 245}};
constexpr int kOverPanel = 8;  // the panel's own z: added after it, so drawn over it
}  // namespace

bool GaneshSthapanView1::layout() {
    whichLevel = 14;
    returnFlight = {false, 0.2f, 0.23f};
    createBackground("G_bg.png");
    createAll();
    createButtons();
    return true;
}

void GaneshSthapanView1::createAll() {
    character = createSprite(this, "G_character.png", {370, 448}, 0);
    std::vector<Offering> rows;
    for (int k = 1; k <= 6; ++k)
        rows.push_back({"GV1_PanelItem" + std::to_string(k) + ".png",
                        "GV1_UseItem" + std::to_string(k) + ".png", kPanelSlots[k - 1], kPlaces[k - 1]});
    const float x = OFloat{384, 512};
    // Places as low as y 223 lie where the panel stands: shown over it, under the dragged copy.
    createOfferings({x, -350}, rows, kOverPanel);
    toolPanel->runAction(sequence(delayTime(0.5f), moveTo(1.0f, {x, -phonePosChange / 3})));
}

void GaneshSthapanView1::offeringPlaced(int) {
    if (++placedCount == 6) finishScene();
}
