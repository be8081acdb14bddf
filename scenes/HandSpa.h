// Level 6, the hand spa: twelve tools in turn over the bride's hand (soap, shower, towel,
// mask brush, shower, towel, nail cutter, nail file, rose-water bowl, rose-petal plate,
// towel, perfume); after the perfume Next pulses and leads on to the leg spa.
#pragma once
#include <vector>

#include "scenes/spa/SpaScene.h"

class HandSpa : public SpaScene {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<HandSpa>(); }
    std::string className() const override { return "HandSpa"; }

    mg::Sprite* handSprite = nullptr;
    mg::Sprite* bowlSprite = nullptr;
    mg::Sprite* bowlWaterSprite = nullptr;
    std::vector<mg::Sprite*> roseLeaves;
    mg::Sprite* plateRose = nullptr;
    mg::ParticleSystem* petalParticle = nullptr;

    static constexpr int kBowl = 8, kPlate = 9, kPerfume = 11;

    const spa::SpaTables& tables() const override;

protected:
    int levelNumber() const override { return 6; }
    void createBody() override;
    void createExtras() override;
    void tapTool(int i) override;
    void takeOwnTool(int i) override;
    void moveOwnTool(int i) override;

private:
    void pourPetals();
    void petalsPoured();
    void perfumeMove();
};
