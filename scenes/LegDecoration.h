// Level 10, the leg mehndi: the hand mehndi's loop for the bride's leg and foot, with two
// categories wearing the hand's designs; Next leads on to the bridal makeup at any time.
#pragma once
#include <vector>

#include "engine/nodes/Scene.h"
#include "scenes/mehndi/MehndiScene.h"

class LegDecoration : public MehndiScene {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<LegDecoration>(); }
    std::string className() const override { return "LegDecoration"; }
    const mehndi::MehndiTables& tables() const override;
    const std::vector<mg::Vec2>& jumpPoints() const override { return toePoints; }

    mg::Sprite* legSprite = nullptr;
    std::vector<mg::Vec2> toePoints{{324, 380}, {361, 372}};

protected:
    int levelNumber() const override { return 10; }
    void createBody() override;
};
