// Level 3, the photo shoot: layout, the two cycling buttons and the camera flash.
#include "scenes/PhotoShoot.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

bool PhotoShoot::layout() {
    whichLevel = 3;
    backgroundSprite = createSpriteBG(this, "PhotoShoot_Bkg1.png", canvasCentre(), 0);
    characterSprite = createSprite(this, "PhotoShoot_Character1.png", {410, 429}, 0);
    menuButton = level::createMenuButton(this);
    cameraButton = createCornerButton(this, "Setting_Camera.png", opoint(60, 864, 60, 608));
    nextButton = level::createNextButton(this);
    // Next stays at scale 0 until cycle() starts its pulse.
    nextButton->setScale(0);
    // Neither cycling button is given a tag here, so cycle() relies on a new node's tag being -1,
    // the value of kUnused.
    backdropButton = createSprite(this, "photoshoot next.png", opoint(708, 412, 964, 284), 0);
    poseButton = createSprite(this, "PhotoshootButton_character.png", opoint(708, 312, 964, 184), 0);
    return true;
}

// Corner buttons come first, then the camera, backdrop and pose buttons. A cycling button ignores
// taps while its bounce is still running.
bool PhotoShoot::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    if (level::cornerButtonsTake(touchPoint, menuButton, nextButton, level::toNextScene(this, true)))
        return true;
    auto hit = [this](Sprite* s) { return s->boundingBox().containsPoint(touchPoint); };
    if (hit(cameraButton)) {
        takePhoto();
    } else if (hit(backdropButton) && backdropButton->numberOfRunningActions() == 0) {
        backdropIndex = cycle(backdropButton, poseButton, backdropIndex);
        const std::string file = pictureName("PhotoShoot_Bkg%d.png", backdropIndex);
        backgroundSprite->setTexture(file);
        // The mirrored copies at the margins must change too, or they would keep showing the old
        // backdrop beside the new one.
        for (auto& copy : backgroundSprite->children())
            if (auto* s = dynamic_cast<Sprite*>(copy.get())) s->setTexture(file);
        setParticle(this, canvasCentre(), false);
    } else if (hit(poseButton) && poseButton->numberOfRunningActions() == 0) {
        poseIndex = cycle(poseButton, backdropButton, poseIndex);
        characterSprite->setTexture(pictureName("PhotoShoot_Character%d.png", poseIndex));
        setParticle(this, canvasCentre(), false);
    }
    return true;
}

int PhotoShoot::cycle(Sprite* button, Sprite* other, int index) {
    // A button leaves kUnused on its first tap and does not come back, so this block runs once per
    // button. If the backdrop is tapped first it becomes kUsed; the first pose tap then finds it
    // so, becomes kCompleted and celebrates.
    if (button->tag() == kUnused) {
        button->setTag(kUsed);
        if (other->tag() == kUsed) {
            button->setTag(kCompleted);
            setParticle(this, {}, true);
            nextButton->runAction(nextPulse());
        }
    }
    TapItem();
    button->runAction(pressBounce());
    // Wraps within 1 to 5: 1 gives 2, and 5 gives 5 % 5 + 1 = 1.
    return index % kChoices + 1;
}

void PhotoShoot::takePhoto() {
    playSound("camera.mp3");
    busyFor(menuButton, 1.0f);
    cameraButton->runAction(pressBounce());
    auto flash = LayerColor::create({255, 255, 255, 255});
    flash->setScale(5);
    // The flicker lasts 0.1 + 0.05 + 0.09 + 0.11 + 0.07 + 0.1 = 0.52 seconds, then the layer
    // removes itself, so no member has to keep track of it.
    flash->runAction(sequence(fadeOut(0.1f), fadeIn(0.05f), fadeOut(0.09f), fadeIn(0.11f), fadeOut(0.07f),
                              fadeIn(0.1f), removeSelf()));
    addChild(flash, 1000);
}
