// Level 7, the leg spa: the hand spa's eight care tools over the bride's leg and foot, then
// the fish pedicure: a tank opens, six fish swim in and nibble away twelve specks, and Next
// pulses and leads on to the haldi paste making.
#pragma once
#include <array>
#include <vector>

#include "engine/nodes/Scene.h"
#include "scenes/spa/SpaScene.h"

class LegSpa : public SpaScene {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<LegSpa>(); }
    std::string className() const override { return "LegSpa"; }
    const spa::SpaTables& tables() const override;

    void CreateFishLayer();
    // Sends the six fish to their two stops each and then swimming about for good.
    void FishAnimation();

    mg::Sprite* legSprite = nullptr;
    mg::Layer* fishLayer = nullptr;
    std::vector<mg::Sprite*> fishSprites;
    std::vector<mg::Sprite*> fishDust;  // specks 1-6 at the first stops, 7-12 at the second
    std::array<mg::Vec2, 6> fishStopsFirst{}, fishStopsSecond{};

    static constexpr int kFish = 8;

protected:
    int levelNumber() const override { return 7; }
    void createBody() override;
    void createExtras() override;
    bool toolsOffered() const override { return fishLayer->scaleX() == 0; }
    void tapTool(int i) override;

private:
    void fishVisitDone(int k);
};
