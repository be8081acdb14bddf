// The invitation card opening: the envelope of the chosen design and the opening sequence.
#include "scenes/CardOpen.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "scenes/dressup/Studio.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {

// Builds a closed envelope around the card and plays its opening once. layout() stacks the pieces
// by z order, and onTouchBegan passes a tap on the opener to openCard. That method runs the flap
// and the card as two parallel actions, timed so that the card starts to rise when the flap is up.
// The card's last step celebrates with the Next button.
struct EnvelopeRow {
    const char* pattern;  // with WhichCardTouch
    Vec2 pos;
    int z;
};
const EnvelopeRow kEnvelope[3] = {
    {"CardOpen_Use_1_Item_%d.png", {383, 535}, 1},  // back
    {"CardOpen_Use_2_Item_%d.png", {383, 535}, 3},  // front
    {"CardOpen_Use_3_Item_%d.png", {383, 862}, 2},  // flap, hinged on its top edge
};
constexpr float kTouchBlock = 3.0f;
constexpr float kRise = 550;

}  // namespace

bool CardOpen::layout() {
    backgroundSprite = createSpriteBG(this, "Card_Bg.png", canvasCentre(), 0);
    whichLevel = 4;
    for (int i = 0; i < 3; ++i)
        envelopeParts[i] = createSprite(this, pictureName(kEnvelope[i].pattern, WhichCardTouch),
                                        kEnvelope[i].pos, unsigned(kEnvelope[i].z));
    cardSprite = createSprite(this, "Card_card.png", {384, 559}, 1);  // above the back, below the front
    // Scaling works about the anchor, so the flap folds upwards from its top edge; about its
    // centre it would flip in place.
    envelopeParts[2]->setAnchorPoint({0.5f, 1});
    openerSprite = createSprite(this, "Card_Opener.png", {384, 723}, 3);
    openerSprite->runAction(repeatForever(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.1f))));
    const studio::TopButtons b = studio::createTopButtons(this, "setting_Menu.png", "setting_next.png");
    menuButton = b.menu;
    nextButton = b.next;
    nextButton->setScale(0);
    return true;
}

bool CardOpen::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    if (level::cornerButtonsTake(touchPoint, menuButton, nextButton, level::toNextScene(this, true)))
        return true;
    // Opacity also records whether the card was opened: openCard sets it to 0, so a second tap
    // cannot restart the sequence.
    if (studio::hits(this, touchPoint, openerSprite) && openerSprite->opacity() == 255) openCard();
    return true;
}

void CardOpen::openCard() {
    TapItem();
    busyFor(menuButton, kTouchBlock);
    openerSprite->stopAllActions();
    openerSprite->setOpacity(0);
    envelopeParts[2]->runAction(scaleTo(1.0f, 1, -1));
    // The one second delay equals the flap's folding time. At z 2 the card is still behind the
    // front (z 3) while it rises from y 559 to 1109; z 5 then brings it down in front of
    // everything. The whole sequence takes 4.5 seconds.
    cardSprite->runAction(sequence(delayTime(1.0f), callFunc([this] { cardSprite->setLocalZOrder(2); }),
                                   moveBy(1.0f, {0, kRise}), scaleTo(0.5f, 1.1f),
                                   callFunc([this] { cardSprite->setLocalZOrder(5); }), moveBy(1.0f, {0, -kRise}),
                                   scaleTo(1.0f, 1.0f), callFunc([this] { studio::celebrate(this, nextButton); })));
}
