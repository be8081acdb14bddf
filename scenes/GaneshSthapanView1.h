// Level 14, first stage of the Ganesh sthapana: six offerings dragged, in any order, from
// the panel to their blinking places around the idol; Next then opens the second stage.
#pragma once
#include "scenes/offering/OfferingScene.h"

class GaneshSthapanView1 : public OfferingScene {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<GaneshSthapanView1>(); }
    std::string className() const override { return "GaneshSthapanView1"; }

    mg::Sprite* character = nullptr;  // "G_character.png"

    void createAll();

protected:
    bool layout() override;
    void offeringPlaced(int i) override;
};
