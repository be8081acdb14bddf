// Level 1, the phone call: thirteen lines shown in two alternating speech bubbles, each
// staying for a time that grows with its length in bytes; after the last line the bubbles
// close, the scene celebrates and Next (to the engagement) starts to pulse.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/SceneFrame.h"

class CallView : public SceneFrame {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<CallView>(); }
    std::string className() const override { return "CallView"; }

    bool onTouchBegan(mg::Touch* touch) override;
    // Shows the next line, or ends the conversation after the last one.
    void setDialogue();
    // Seconds a line stays on show: 1.5 for up to 10 bytes, else 0.1 per byte plus 0.5.
    static float lineDuration(const std::string& line);

    mg::Sprite* backgroundSprite = nullptr;
    std::array<mg::Layer*, 2> bubbleLayers{};
    std::array<mg::Sprite*, 2> bubbleSprites{};
    std::array<mg::Label*, 2> bubbleLabels{};
    std::vector<std::string> dialogueLines;
    int dialogueIndex = 0;
    mg::Sprite* menuButton = nullptr;
    mg::Sprite* nextButton = nullptr;

protected:
    bool layout() override;
};
