// Level 14, second stage of the Ganesh sthapana: the water pot poured over the idol, a
// towel drying the fifteen drops, nine offerings rising one by one (with dhoop smoke and
// incense), then the kanku and chokha bowls tapped in turn; Next opens the third stage.
#pragma once
#include <array>

#include "engine/nodes/ParticleSystem.h"
#include "scenes/offering/OfferingScene.h"

class GaneshSthapanView2 : public OfferingScene {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<GaneshSthapanView2>(); }
    std::string className() const override { return "GaneshSthapanView2"; }

    // Panel items in the order they come up.
    enum : int { Pot = 0, Towel = 1, BowlA = 2, BowlB = 3, LastOffering = 10 };

    mg::Sprite* character = nullptr;  // also the timer that spaces the towel sound
    // Kanku and chokha at the idol, kanku and chokha at the second place.
    std::array<mg::Sprite*, 4> tilakMarks{};
    std::array<mg::Sprite*, 15> waterDrops{};  // tag 2 once dried
    mg::ParticleSystem* waterParticle = nullptr;
    mg::ParticleSystem* smokeParticle = nullptr;
    std::array<mg::ParticleSystem*, 4> incenseParticles{};
    int waterSoundId = 0;
    int driedCount = 0;

    void createAll();

protected:
    bool layout() override;
    bool tapRules() override;
    bool canPick(int i) const override;
    void takeOffering(int i) override;
    void dragMoved(int i) override;
    void offeringPlaced(int i) override;

private:
    void pourWater();
    void endPour();
    void dryDrops();
    void markTilak(int k);
};
