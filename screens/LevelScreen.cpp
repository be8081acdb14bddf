// Level selection: the sixteen cards, the arrows with their dimming, Home, and the card's
// tap area that starts the chosen level half a second after the tap.
#include "screens/LevelScreen.h"

#include <algorithm>
#include <cstdio>

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
// Any value below 255 also switches an arrow off, as onTouchBegan accepts only fully opaque
// arrows.
constexpr uint8_t kDimmed = 150;
}

bool LevelScreen::layout() {
    keyBackPopupAction = 0;
    const float ppc = layoutPosChange();

    backgroundSprite = createSpriteBG(this, "level bg.png", OPoint{{384, 512}, {512, 384}}, 0);
    // Cards are numbered from 1 in the file names but from 0 in levelCards, so Level1.png is card
    // 0.
    for (int n = 1; n <= kLevels; ++n) {
        char file[32];
        std::snprintf(file, sizeof file, "Level%d.png", n);
        Sprite* card = createSprite(this, file, {384, 512}, 0, 0, 0);  // hidden until shown
        levelCards.push_back(std::static_pointer_cast<Sprite>(card->self()));
    }

    const Size canvas = Director::get().canvasSize();
    const Vec2 centre{canvas.width / 2, canvas.height / 2};
    nextArrow = createSprite(this, "Next.png", centre, 0);
    nextArrow->setPosition(713, 528);
    nextArrow->runAction(wobble(0.5f, 1.0f, 1, 5));
    prevArrow = createSprite(this, "Next.png", centre, 0);
    prevArrow->setFlippedX(true);
    prevArrow->setPosition(56, 528);
    prevArrow->setOpacity(kDimmed);
    prevArrow->runAction(wobble(0.5f, 1.0f, 1, 5));
    homeButton = createSprite(this, "home.png", centre, 0);
    homeButton->setPosition(OPoint{{70, 954 + ppc}, {70, 698 + ppc}});
    homeButton->runAction(wobble(1, 2, 1, 5));

    // Open on the card of the level the player came from (none from the title screen).
    if (whichLevel != 0) cardIndex = std::clamp(whichLevel - 1, 0, kLevels - 1);
    // whichLevel counts from 1: level 16 opens card 15, and the clamp keeps larger values on the
    // last card. With 0, cardIndex keeps the value it had.
    levelCards[cardIndex]->setScale(1);
    if (cardIndex > 0) {
        prevArrow->setOpacity(255);
        if (cardIndex >= kLevels - 1) nextArrow->setOpacity(kDimmed);
    }
    return true;
}

// All cards are reset, not just the last one shown, because quick browsing may leave a card still
// growing. cardIndex must already hold the new card.
void LevelScreen::NextPreviousMethod() {
    for (auto& card : levelCards) {
        card->stopAllActions();
        card->setScale(0);
    }
    nextArrow->setOpacity(cardIndex == kLevels - 1 ? kDimmed : 255);
    prevArrow->setOpacity(cardIndex == 0 ? kDimmed : 255);
    levelCards[cardIndex]->runAction(easeElasticOut(scaleTo(1.0f, 1.0f), 1.0f));
}

void LevelScreen::LevelRedirect() {
    audio().stopAllEffects();
    openThroughLoading(levelSceneId(whichLevel), false);
}

// Only the corner is converted from the card's space to the layer's; the size is used as it is and
// doesn't follow the card's scale.
Rect LevelScreen::cardTapArea() const {
    const Sprite& card = *levelCards[cardIndex];
    const Vec2 corner = convertToNodeSpace(card.convertToWorldSpace(kTapCorner));
    return {corner.x, corner.y, kTapSize.width, kTapSize.height};
}

bool LevelScreen::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    // The Home button serves as the lock for the whole screen: browsing keeps it busy for 0.5 s,
    // and choosing a card keeps it busy for good.
    if (!isIdle(homeButton)) return true;
    if (homeButton->boundingBox().containsPoint(touchPoint)) {
        pressThenLeave(homeButton, homeButton, [] { openThroughLoading(SceneId::MainScreen, false); });
    } else if (nextArrow->boundingBox().containsPoint(touchPoint) && nextArrow->opacity() == 255) {
        browse(nextArrow, +1);
    } else if (prevArrow->boundingBox().containsPoint(touchPoint) && prevArrow->opacity() == 255) {
        browse(prevArrow, -1);
    } else if (cardTapArea().containsPoint(touchPoint)) {
        setParticle(this, levelCards[cardIndex]->position(), false);
        keyBackPopupAction = 10;
        whichLevel = cardIndex + 1;
        // Locked before the 0.5 s wait, so a second tap can't change whichLevel before
        // LevelRedirect reads it.
        busyForever(homeButton);
        homeButton->runAction(sequence(delayTime(0.5f), callFunc([this] { LevelRedirect(); })));
    }
    return true;
}

// The index isn't checked here. The caller's opacity test keeps it in range: on card 15 the next
// arrow is dimmed, so +1 isn't asked for, and on card 0 the same holds for -1.
void LevelScreen::browse(Sprite* arrow, int step) {
    TapButton();
    busyFor(homeButton, 0.5f);
    arrow->runAction(pressBounce());
    cardIndex += step;
    NextPreviousMethod();
}
