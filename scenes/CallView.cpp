// Level 1, the phone call: its lines, its layout and the conversation's timing.
#include "scenes/CallView.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
// Line i is spoken by bubble i mod 2. Line 5 ends with the one-character ellipsis.
const char* const kLines[] = {
    "Hey",
    "Hello,How are you?",
    "Am fine, and what about you?",
    "Am also fine.",
    "What you will do in evening time?",
    "Nothing special\u2026",
    "can you join our office party with me?",
    "Ok. But I don't know anyone in this party.so am not interested.",
    "Actually, my office friends want to meet you, so they organize party for you.",
    "Ok can you pick up me at home in the party time?",
    "Why Not!",
    "See you in the evening.",
    "Ok bye take care..!",
};
// Bubble 0 speaks from the upper left, bubble 1 (flipped) from the lower right. The portrait
// places would leave bubble 0's text above the top of the 768-high landscape canvas, so in
// landscape both bubbles move onto it, clear of the buttons on the right.
const OPoint kBubblePositions[2] = {{{195, 804}, {250, 560}}, {{562, 349}, {650, 250}}};
}  // namespace

bool CallView::layout() {
    whichLevel = 1;
    dialogueLines.assign(std::begin(kLines), std::end(kLines));
    backgroundSprite = createSpriteBG(this, "Call_bg.png", canvasCentre(), 0);
    for (int k = 0; k < 2; ++k) {
        auto layer = Layer::create();
        bubbleLayers[k] = layer.get();
        addChild(layer, 0);
        layer->setScale(k == 0 ? 1.0f : 0.0f);
        bubbleSprites[k] = createSprite(bubbleLayers[k], "Call_1_Popup.png", kBubblePositions[k], 0);
        bubbleSprites[k]->setFlippedX(k == 1);
        const Size s = bubbleSprites[k]->contentSize();
        auto label = Label::createWithSystemFont(dialogueLines[0], "Arial", 30, {s.width - 40, s.height},
                                                 TextHAlign::Center, TextVAlign::Top);
        label->setTextColor({0, 0, 255, 255});
        label->setPosition(s.width / 2, s.height / 2 - 100);
        bubbleLabels[k] = label.get();
        bubbleSprites[k]->addChild(label, 0);
    }
    menuButton = createCornerButton(this, "setting_Menu.png", opoint(708, 964, 964, 708));
    nextButton = createCornerButton(this, "setting_next.png", opoint(708, 864, 964, 608));
    nextButton->setScale(0);
    dialogueIndex = 0;
    scheduleOnce([this](float) { setDialogue(); }, 2.0f, "setDialogue");
    return true;
}

float CallView::lineDuration(const std::string& line) {
    const size_t n = line.size();
    return n <= 10 ? 1.5f : float(n) * 0.1f + 0.5f;
}

void CallView::setDialogue() {
    const int a = dialogueIndex;
    if (a + 1 >= int(dialogueLines.size())) {
        for (Layer* bubble : bubbleLayers) {
            bubble->stopAllActions();
            bubble->setScale(0);
        }
        setParticle(this, {}, true);
        nextButton->runAction(nextPulse());
        return;
    }
    bubbleLayers[a % 2]->runAction(scaleTo(0.1f, 0));
    bubbleLayers[(a + 1) % 2]->runAction(easeElasticOut(scaleTo(0.5f, 1.0f), 0.5f));
    dialogueIndex = a + 1;
    const std::string& line = dialogueLines[dialogueIndex];
    bubbleLabels[dialogueIndex % 2]->setString(line);
    runAction(sequence(delayTime(lineDuration(line)), callFunc([this] { setDialogue(); })));
}

bool CallView::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    level::cornerButtonsTake(touchPoint, menuButton, nextButton, level::toNextScene(this, true));
    return true;
}
