// Buttons, busy lock and exits of the ritual scenes.
#include "scenes/offering/RitualScene.h"

using namespace mg;

Sprite* RitualScene::createBackground(const std::string& file) {
    return createSpriteBG(this, file, canvasCentre(), 0);
}

void RitualScene::createButtons() {
    menuButton = level::createMenuButton(this);
    nextButton = level::createNextButton(this);
    // At scale 0 the button's box is empty, so handleButtons() cannot take a touch for Next before
    // finishScene() starts its pulse.
    nextButton->setScale(0);
}

bool RitualScene::handleButtons() {
    // Ritual scenes have no locked items to consider, so the advertisement flag is fixed at true.
    return level::cornerButtonsTake(touchPoint, menuButton, nextButton, level::toNextScene(this, true));
}

void RitualScene::finishScene() {
    setParticle(this, {}, true);
    nextButton->runAction(nextPulse());
}
