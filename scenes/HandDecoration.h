// Level 9, the hand mehndi: six design categories for the bride's hand, three of them
// behind a rewarded video; Next leads on to the leg mehndi at any time.
#pragma once
#include <vector>

#include "engine/nodes/Scene.h"
#include "scenes/mehndi/MehndiScene.h"

class HandDecoration : public MehndiScene {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<HandDecoration>(); }
    std::string className() const override { return "HandDecoration"; }
    const mehndi::MehndiTables& tables() const override;
    const std::vector<mg::Vec2>& jumpPoints() const override { return fingerPoints; }

    mg::Sprite* handSprite = nullptr;
    std::vector<mg::Vec2> fingerPoints{{197, 592}, {321, 385}, {377, 357}, {443, 382}, {518, 443}};

protected:
    int levelNumber() const override { return 9; }
    void createBody() override;
};
