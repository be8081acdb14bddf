// Level 8, making the haldi paste: four ingredients dragged one at a time, in a fixed
// order, onto the mouth of the mixing jar and poured in; then the spoon stirs the paste.
// Next opens the haldi ritual directly.
#pragma once
#include <array>

#include "engine/nodes/ParticleSystem.h"
#include "scenes/offering/RitualScene.h"

class HaldiMaking : public RitualScene {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<HaldiMaking>(); }
    // The layer alone: its initialiser run, or nothing when it fails.
    static std::shared_ptr<HaldiMaking> create();
    std::string className() const override { return "HaldiMaking"; }

    static constexpr int kSpoon = 6;  // selectedItem while the spoon is held
    // Where ingredients and the spoon are poured or stirred, in the layer's space.
    static constexpr mg::Rect kDropTarget{348, 484, 50, 50};

    std::array<mg::Sprite*, 4> stands{};
    std::array<mg::Sprite*, 4> panelItems{};  // the ingredients; opacity 255 = usable, tag 2 = used
    std::array<mg::Vec2, 4> itemHomes{};
    std::array<mg::Sprite*, 2> jarBacks{};     // backs of the two small jars (ingredients 0, 1)
    std::array<mg::Sprite*, 2> jarContents{};  // the powder in them
    mg::Sprite* bigJar = nullptr;
    mg::Sprite* bigJarBack = nullptr;
    mg::Sprite* bigJarHaldi = nullptr;
    mg::Sprite* bigJarUpper = nullptr;
    mg::Sprite* mixture = nullptr;
    mg::Sprite* spoon = nullptr;
    mg::Vec2 spoonHome{519, 577};
    mg::ParticleSystem* pouringParticle = nullptr;
    int waterSoundId = 0;
    int selectedItem = -1;  // -1 none, 0..3 an ingredient, kSpoon the spoon

    bool onTouchBegan(mg::Touch* touch) override;
    void onTouchMoved(mg::Touch* touch) override;
    void onTouchEnded(mg::Touch* touch) override;

    void CreateAll();

protected:
    bool layout() override;

private:
    void pour(int i);
    void pourPowder(int i);
    void pourLiquid(int i);
    void stir();
};
