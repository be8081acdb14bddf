// Level 14, third stage of the Ganesh sthapana, the havan: seven items rise in a fixed
// order; five are dragged into the fire pit (the first three jump when they land) and the
// kanku and chokha bowls mark it with a tap. Next leads to the wedding.
#pragma once
#include "scenes/offering/OfferingScene.h"

class GaneshSthapanView3 : public OfferingScene {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<GaneshSthapanView3>(); }
    std::string className() const override { return "GaneshSthapanView3"; }

    mg::Sprite* kundBack = nullptr;   // "GV3_KunduBack.png", behind the placed items
    mg::Sprite* kundFront = nullptr;  // "GV3_KunduFront.png", in front of them

    // Items applied by a tap on the panel instead of a drag.
    static bool isTapItem(int i) { return i == 3 || i == 4; }

    void createAll();

protected:
    bool layout() override;
    void takeOffering(int i) override;
    void offeringPlaced(int i) override;
};
