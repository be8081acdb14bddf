// Level 8, the haldi ritual: a leaf from the jar coats the bride with paste in one
// continuous stroke over 31 checkpoints (lifting the finger loses the stroke), then a
// remover wipes it off again over any number of strokes. Next leads to hand mehndi.
#pragma once
#include <array>

#include "scenes/offering/RitualScene.h"

class Haldi : public RitualScene {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<Haldi>(); }
    std::string className() const override { return "Haldi"; }

    // Checkpoint states, held in their opacity.
    enum : uint8_t { NotCoated = 0, Coated = 1, Cleaned = 2 };
    static constexpr int kCheckpoints = 31;
    static constexpr int kCoatingDone = 32;   // strokeCount once coating is complete
    static constexpr int kRemovingDone = 64;  // strokeCount once removing is complete

    mg::Sprite* girl = nullptr;
    mg::Sprite* haldiCoat = nullptr;  // its opacity shows the progress
    mg::Sprite* jarBack = nullptr;    // also the timer that spaces the rubbing sounds
    mg::Sprite* jarMixture = nullptr;
    mg::Sprite* jarFront = nullptr;
    mg::Sprite* jarLeaf = nullptr;
    mg::Sprite* dragLeaf = nullptr;
    mg::Sprite* remover = nullptr;
    mg::Sprite* probe = nullptr;  // never seen; its box is the part of the tool that touches
    std::array<mg::Sprite*, kCheckpoints> checkpoints{};
    int strokeCount = 0;
    bool applying = false;
    bool removing = false;

    bool onTouchBegan(mg::Touch* touch) override;
    void onTouchMoved(mg::Touch* touch) override;
    void onTouchEnded(mg::Touch* touch) override;

    // Moves the probe back along the finger's latest movement, plus `offset`, so that it
    // ends about one point short of the previous position; movements of 1 point or less
    // leave it where it is.
    void drawTexture(mg::Touch* touch, mg::Vec2 offset);
    void reSetDraw() {}

protected:
    // The bride stands the canvas's height; laid out upright only.
    bool fitsPortraitDesign() const override { return true; }
    bool layout() override;

private:
    void coat();
    void clean();
    // Rubbing sound, at most once per `spacing` seconds.
    void rubSound(const char* file, float spacing);
    void coatingDone();
    void removingDone();
};
