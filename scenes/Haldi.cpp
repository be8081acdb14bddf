// The haldi ritual: its layout, the coating stroke and the cleaning strokes.
#include "scenes/Haldi.h"

#include <algorithm>

#include "globals/Globals.h"
#include "engine/actions/Actions.h"

using namespace mg;

namespace {
// Runs a two-phase rubbing game in which an unseen probe follows the dragged tool and is tested
// against a fixed set of spots. Each touch move places the probe first and then calls coat or
// clean, which advance every spot the probe's box meets by one state. strokeCount runs through
// both phases and decides which tool may be picked up. Finishing the coat sends the jar away and
// brings in the remover; finishing the cleaning ends the scene.
const Vec2 kCheckpointSpots[Haldi::kCheckpoints] = {
    {376, 924}, {343, 842}, {412, 845}, {257, 591}, {253, 551}, {247, 508}, {246, 464}, {241, 421},
    {242, 376}, {494, 594}, {499, 555}, {503, 513}, {510, 474}, {512, 430}, {514, 389}, {347, 182},
    {343, 144}, {344, 110}, {399, 191}, {398, 159}, {396, 120}, {344, 841}, {358, 923}, {406, 920},
    {412, 833}, {498, 578}, {501, 531}, {247, 527}, {254, 574}, {248, 484}, {511, 452}};
const Vec2 kRemoverSpot{672, 223};
const Vec2 kRemoverAway{1672, 223};
constexpr int kCoatStep = 5;  // coat opacity per checkpoint

Sprite* hidden(Sprite* s) {
    s->setVisible(false);
    return s;
}
}  // namespace

bool Haldi::layout() {
    whichLevel = 8;
    const float bottom = -layoutPosChange() / 3;
    createBackground("H_bg.png");
    jarBack = createSprite(this, "HMK_JarBack.png", {665, 103 + bottom}, 6, 0.6f, 0.6f);
    jarMixture = createSprite(this, "HMK_Mixture4.png", {662, 177 + bottom}, 9, 0.6f, 0.6f);
    jarFront = createSprite(this, "HMK_Mainjar.png", {665, 103 + bottom}, 9, 0.6f, 0.6f);
    jarLeaf = createSprite(this, "H_lefe.png", {672, 223 + bottom}, 8);
    jarLeaf->setFlippedY(true);
    remover = createSprite(this, "H_haldiremover.png", {kRemoverAway.x, kRemoverAway.y + bottom}, 8);
    girl = createSprite(this, "H_girl.png", {375, 538}, 0);
    probe = createSprite(this, "brush.png", parked, 0);
    probe->setLocalZOrder(-100);
    haldiCoat = createSprite(this, "H_haldi.png", {375, 510}, 0);
    haldiCoat->setOpacity(0);
    dragLeaf = hidden(createSprite(this, "H_lefe.png", {393, 549}, 6));
    for (int k = 0; k < kCheckpoints; ++k) {
        checkpoints[k] = createSprite(this, "brush.png", kCheckpointSpots[k], 15);
        // The opacity serves as the state, so these sprites must not be faded or shown: values 0
        // to 2 out of 255 are practically invisible even at z 15.
        checkpoints[k]->setOpacity(NotCoated);
    }
    createButtons();
    return true;
}

// --- touch rules ----------------------------------------------------------------------------

bool Haldi::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    if (handleButtons()) return true;
    // The jar and the remover can be touched while they slide away at the end of their
    // phase: that must not start a stroke whose lift would undo the finished coat or bring
    // the remover back.
    const bool coatingOpen = strokeCount < kCoatingDone;
    // This also holds while coating; what keeps the remover out of play then is its resting place
    // at x 1672.
    const bool removingOpen = strokeCount < kRemovingDone;
    if (coatingOpen && (jarFront->boundingBox().containsPoint(touchPoint) ||
                        jarLeaf->boundingBox().containsPoint(touchPoint)))
        applying = true;
    else if (removingOpen && remover->boundingBox().containsPoint(touchPoint))
        removing = true;
    return true;
}

void Haldi::drawTexture(Touch* touch, Vec2 offset) {
    const Vec2 current = convertToNodeSpace(touch->location());
    const Vec2 previous = convertToNodeSpace(touch->previousLocation());
    const float d = current.distance(previous);
    if (d <= 1) return;
    // The callers read the probe's box after this loop, so its last step is the one they test: for
    // a 10-point move m ends at 9, nine tenths of the way back to the previous location.
    for (float m = 0; m < d; m += 1) probe->setPosition(current + (previous - current) * (m / d) + offset);
}

void Haldi::onTouchMoved(Touch* touch) {
    SceneFrame::onTouchMoved(touch);
    if (applying) {
        jarLeaf->setVisible(false);
        dragLeaf->setVisible(true);
        dragLeaf->setPosition(touchPoint + Vec2{0, isPhone ? 50.0f : 0.0f});
        const Size s = dragLeaf->contentSize();
        drawTexture(touch, {s.width * 0.5f - 40, s.height * 0.5f + 100});
        coat();
    } else if (removing) {
        remover->setPosition(touchPoint + Vec2{0, 50});
        const Size s = remover->contentSize();
        drawTexture(touch, {s.width * 0.5f - 80, s.height * 0.5f + 80});
        clean();
    }
}

void Haldi::onTouchEnded(Touch* touch) {
    SceneFrame::onTouchEnded(touch);
    if (applying) {
        // The stroke is lost; the coat keeps what it showed.
        applying = false;
        // The count and the checkpoint states must be reset together. With spots left Coated, the
        // next stroke would skip them and its count could not reach 31.
        strokeCount = 0;
        jarLeaf->setVisible(true);
        dragLeaf->setVisible(false);
        for (Sprite* c : checkpoints) c->setOpacity(NotCoated);
    } else if (removing) {
        removing = false;
        remover->setPosition(kRemoverSpot);
    }
}

// --- coating and cleaning --------------------------------------------------------------------

void Haldi::rubSound(const char* file, float spacing) {
    // The delay does nothing but keep jarBack busy, and calls made meanwhile are dropped. The
    // jar's one-second slide after coating counts as busy too, so the first cleaning sounds wait
    // until it ends.
    if (jarBack->numberOfRunningActions() != 0) return;
    jarBack->runAction(delayTime(spacing));
    playSFX(file);
}

void Haldi::coat() {
    const Rect tool = probe->boundingBox();
    for (Sprite* c : checkpoints) {
        if (c->opacity() != NotCoated || !c->boundingBox().intersectsRect(tool)) continue;
        rubSound("wax liquid rub.mp3", 0.73f);
        // Saturates at 255: strokes lost and begun again keep adding to the coat.
        haldiCoat->setOpacity(uint8_t(std::min(255, haldiCoat->opacity() + kCoatStep)));
        c->setOpacity(Coated);
        // Each spot counts once per stroke, so 31 means that all are coated. The rest of the loop
        // then finds none left in NotCoated.
        if (++strokeCount == kCheckpoints) coatingDone();
    }
}

void Haldi::coatingDone() {
    // One unbroken stroke adds only 31 x 5 = 155, so the coat is brought to full here.
    haldiCoat->setOpacity(255);
    setParticle(this, {384, 512}, false);
    // With applying cleared, lifting the finger skips the reset in onTouchEnded; the count of 32
    // keeps a new coating stroke from starting.
    applying = false;
    strokeCount = kCoatingDone;
    dragLeaf->setVisible(false);
    jarLeaf->setVisible(true);
    const Vec2 away = jarLeaf->position() + Vec2{2000, 0};
    for (Sprite* s : {jarLeaf, jarBack, jarMixture, jarFront}) s->runAction(moveTo(1, away));
    remover->runAction(moveTo(1, kRemoverSpot));
}

void Haldi::clean() {
    const Rect tool = probe->boundingBox();
    for (Sprite* c : checkpoints) {
        if (c->opacity() != Coated || !c->boundingBox().intersectsRect(tool)) continue;
        rubSound("applying_mask.mp3", 0.86f);
        c->setOpacity(Cleaned);
        haldiCoat->setOpacity(uint8_t(std::max(0, haldiCoat->opacity() - kCoatStep)));
        // Cleaning counts on from 32, so the 31st cleaned spot gives 63, one below kRemovingDone.
        // The coat has by then dropped from 255 to 100, and removingDone clears the remainder.
        if (++strokeCount == kRemovingDone - 1) removingDone();
    }
}

void Haldi::removingDone() {
    haldiCoat->setOpacity(0);
    finishScene();
    strokeCount = kRemovingDone;
    // Without this, lifting the finger would put the remover back at kRemoverSpot while it is
    // leaving.
    removing = false;
    dragLeaf->setVisible(false);
    jarLeaf->setVisible(true);
    remover->runAction(moveTo(1, kRemoverAway));
}
