// Level 2, the engagement: two rings designed from a rotated tool panel (tools cycle
// through ten variants), then the ring exchange between the hands. The Next button's tag
// holds the phase 1..4; the Menu button's opacity and the sliding panel are the busy lock.
#pragma once
#include <array>
#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/SceneFrame.h"

class EngegmentView : public SceneFrame {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<EngegmentView>(); }
    std::string className() const override { return "EngegmentView"; }

    // This scene's name for the frame's delayed listener registration.
    void registerTouch() { setTouchRegister(); }
    // The key listener's counterparts of the touch lock; the scene's own flow does not use them.
    void HoldKeyBackOFF(float delay);
    void DisableBackKey();
    void EnableBackKey();

    bool onTouchBegan(mg::Touch* touch) override;

    int phase() const { return nextButton->tag(); }

    mg::Sprite* backgroundSprite = nullptr;
    mg::Sprite* menuButton = nullptr;
    mg::Sprite* nextButton = nullptr;  // tag = phase
    mg::Sprite* ringBox = nullptr;
    std::array<mg::Sprite*, 3> firstRingParts{};   // [0] base, [1..2] its children
    std::array<mg::Sprite*, 5> secondRingParts{};  // [0] base, [1..4] its children
    mg::Sprite* toolPanel = nullptr;
    std::array<mg::Sprite*, 3> panelTools{};  // tag = the tool's current variant 1..10
    std::array<mg::Sprite*, 2> brideHands{};  // [0] back of the hand, [1] the bride's hand
    std::array<mg::Sprite*, 2> groomHands{};  // [0] groom hand 2 (carries the ring), [1] groom hand 1

protected:
    bool layout() override;

private:
    bool isBusy() const;
    void nextTapped();
    void beginPhase(int phase);
    // Rules 3 and 4: a hand carries a ring to the other; true when the touch was taken.
    bool exchangeRing();
    void panelToolsTouched();
    void landTool(int phase, int tool, int variant);
    void startNextPulse();
};
