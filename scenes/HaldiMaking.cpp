// Haldi paste making: the layout table, the four pours and the stirring.
#include "scenes/HaldiMaking.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"

using namespace mg;

namespace {
// Lets the player drag ingredients to a mixing jar in a fixed order and then stir. A touch selects
// an item, moving it into kDropTarget starts its pour, and the callback at the end of that pour
// makes the next ingredient usable or brings in the spoon. The order is held in the sprites
// themselves: full opacity means usable and tag 2 means used. selectedItem links the touch
// handlers and is cleared as soon as a pour or the stirring starts, so the rest of that touch has
// no effect.
struct Ingredient {
    const char* picture;
    Vec2 home;
    float scale;
};
const Ingredient kIngredients[4] = {
    {"HMK_Mainjar.png", {83, 642}, 0.5f},
    {"HMK_Mainjar.png", {84, 302}, 0.5f},
    {"HMK_PanelItem3.png", {705, 665}, 1.0f},
    {"HMK_PanelItem4.png", {708, 320}, 1.0f},
};
const Vec2 kStands[4] = {{97, 571}, {97, 230}, {674, 571}, {674, 230}};
// On the 768-high landscape canvas the upper stands would put ingredient 0 under the Menu
// button (a grab at its top left the level): there the upper row, stands 0 and 2 with
// ingredients 0 and 2, stands this much lower.
constexpr float kUpperRowDropInLandscape = 90;
// Stands and ingredients share the index k, so each pair shifts together: in landscape, stand 0
// goes from y 571 to 481 and ingredient 0 from 642 to 552.
Vec2 laidOut(int k, Vec2 p) {
    const bool upperRow = k == 0 || k == 2;
    return upperRow && isLandscape() ? p - Vec2{0, kUpperRowDropInLandscape} : p;
}
const char* const kPowders[2] = {"HMK_Haldi1.png", "HMK_Haldi2Full.png"};
const Vec2 kPowderInJar{149, 289};
const Vec2 kPouringSpot{232, 483};  // where an ingredient tilts over the jar
const Vec2 kBurstSpot{374, 388};

Sprite* childAt(Sprite* parent, const char* file, Vec2 pos, int z, uint8_t opacity) {
    Sprite* s = createSprite(parent, file, pos, 0);
    s->setLocalZOrder(z);
    s->setOpacity(opacity);
    return s;
}
}  // namespace

std::shared_ptr<HaldiMaking> HaldiMaking::create() {
    auto layer = std::make_shared<HaldiMaking>();
    return layer->init() ? layer : nullptr;
}

bool HaldiMaking::layout() {
    whichLevel = 8;
    selectedItem = -1;
    createBackground("H_bg.png");
    CreateAll();
    createButtons();
    return true;
}

void HaldiMaking::CreateAll() {
    for (int k = 0; k < 4; ++k) {
        stands[k] = createSprite(this, "HMK_stand.png", laidOut(k, kStands[k]), 0);
        stands[k]->setFlippedX(k >= 2);
    }
    for (int i = 0; i < 4; ++i) {
        const Ingredient& row = kIngredients[i];
        itemHomes[i] = laidOut(i, row.home);
        panelItems[i] = createSprite(this, row.picture, itemHomes[i], 6, row.scale, row.scale);
        // Only ingredient 0 starts usable. The value 150 both dims the others and makes them fail
        // the test for 255 in onTouchBegan.
        const uint8_t opacity = i == 0 ? 255 : 150;
        panelItems[i]->setOpacity(opacity);
        if (i < 2) {
            const Size s = panelItems[i]->contentSize();
            jarBacks[i] = childAt(panelItems[i], "HMK_JarBack.png", {s.width / 2, s.height / 2}, -1, opacity);
            jarContents[i] = childAt(panelItems[i], kPowders[i], kPowderInJar, -1, opacity);
        }
    }
    bigJarBack = createSprite(this, "HMK_JarBack.png", {386, 239}, 1);
    bigJar = createSprite(this, "HMK_Mainjar.png", {386, 239}, 4);
    bigJarHaldi = createSprite(this, "HMK_Haldi1.png", {380, 378}, 3);
    bigJarHaldi->setOpacity(0);
    bigJarUpper = createSprite(this, "HMK_Haldi2Upper.png", {380, 378}, 1);
    bigJarUpper->setOpacity(0);
    mixture = createSprite(this, "HMK_Mixture1.png", {380, 362}, 2);
    mixture->setOpacity(0);
    // The frames loop from the start, unseen at opacity 0, so stir only has to fade the mixture
    // in.
    mixture->runAction(repeatForever(animate(frameNames("HMK_Mixture%d.png", 1, 4), 0.1f)));
    auto particle = ParticleSystem::create("pinkPouring.plist");
    particle->setPosition(321, 536);
    particle->setDuration(-1);
    particle->setStartColor({1, 1, 1, 1});
    particle->setEndColor({1, 1, 1, 1});
    addChild(particle, 2);
    // The system has no time limit, so it is stopped here and waits for resetSystem in pourLiquid.
    // The scene owns it through addChild; pouringParticle is a plain pointer to it.
    particle->stopSystem();
    pouringParticle = particle.get();
    spoon = createSprite(this, "HMK_spoon.png", {1519, 577}, 2);
}

// --- touch rules ----------------------------------------------------------------------------

bool HaldiMaking::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    if (handleButtons()) return true;
    // A running action means the spoon is sliding in, returning home, stirring or leaving;
    // grabbing it then would set the drag against that movement.
    if (spoon->boundingBox().containsPoint(touchPoint) && spoon->numberOfRunningActions() == 0) {
        TapItem();
        selectedItem = kSpoon;
        return true;
    }
    // A used ingredient (tag 2) stays at full opacity while it pours: it is not picked again.
    for (int i = 0; i < 4; ++i)
        if (panelItems[i]->boundingBox().containsPoint(touchPoint) && panelItems[i]->opacity() == 255 &&
            panelItems[i]->tag() != 2) {
            TapItem();
            selectedItem = i;
        }
    return true;
}

void HaldiMaking::onTouchMoved(Touch* touch) {
    SceneFrame::onTouchMoved(touch);
    if (selectedItem == kSpoon) {
        spoon->setPosition(touchPoint + Vec2{0, 60});
        if (spoon->boundingBox().intersectsRect(kDropTarget)) {
            // Cleared before stirring so that later moves do not drag the spoon and the lift does
            // not send it home.
            selectedItem = -1;
            stir();
        }
    } else if (selectedItem >= 0) {
        Sprite* item = panelItems[selectedItem];
        item->setPosition(touchPoint + Vec2{0, 100});
        if (item->boundingBox().intersectsRect(kDropTarget) && item->tag() != 2) pour(selectedItem);
    }
}

void HaldiMaking::onTouchEnded(Touch* touch) {
    SceneFrame::onTouchEnded(touch);
    if (selectedItem == kSpoon)
        spoon->runAction(moveTo(0.3f, spoonHome));
    else if (selectedItem >= 0)
        panelItems[selectedItem]->setPosition(itemHomes[selectedItem]);
    selectedItem = -1;
}

// --- the pours ------------------------------------------------------------------------------

void HaldiMaking::pour(int i) {
    Sprite* item = panelItems[i];
    // Goes from z 6 to 1, below the big jar at 4, so that the jar is drawn over the tilted
    // ingredient.
    item->setLocalZOrder(1);
    // Set before the animation starts: the opacity stays at 255 for part of the pour and cannot
    // yet mark the item as used.
    item->setTag(2);
    item->setPosition(kPouringSpot);
    selectedItem = -1;
    if (i < 2)
        pourPowder(i);
    else
        pourLiquid(i);
}

// The two small jars: the powder slides out of the tilted jar into the big one.
void HaldiMaking::pourPowder(int i) {
    const bool first = i == 0;
    HoldTouchOFF(first ? 1.0f : 2.0f);
    panelItems[i]->runAction(sequence(rotateTo(1, 45), delayTime(0.7f), fadeTo(first ? 0.5f : 1.0f, 150),
                                      rotateTo(0.2f, 0), moveTo(0.2f, itemHomes[i])));
    // The powder is a child of the jar, so this offset is measured in the jar's own space and
    // turns and scales with it.
    jarContents[i]->runAction(spawn(moveBy(1, {500, -100}), fadeOut(1.5f)));
    // This chain ends after 1.5 s and unlocks the next ingredient, while the emptied jar is still
    // on its way back: the first one needs 1 + 0.7 + 0.5 + 0.2 + 0.2 = 2.6 s.
    bigJarHaldi->runAction(sequence(delayTime(0.5f), fadeIn(1), callFunc([this, first] {
                                        if (!first) bigJarHaldi->setTexture("HMK_Haldi2.png");
                                        setParticle(this, kBurstSpot, false);
                                        if (first) {
                                            panelItems[1]->setOpacity(255);
                                            jarBacks[1]->setOpacity(255);
                                            jarContents[1]->setOpacity(255);
                                        } else {
                                            panelItems[2]->setOpacity(255);
                                            bigJarUpper->setOpacity(255);
                                        }
                                    })));
    jarBacks[i]->setOpacity(150);
}

// The two bottles: a stream poured for 1.3 s; the water (ingredient 3) also sounds.
void HaldiMaking::pourLiquid(int i) {
    const bool water = i == 3;
    // The stream starts when the tilt ends, at 0.7 s for the water and 1.0 s for the other bottle,
    // and the separate timer below stops it 1.3 s after the pour began. It therefore runs for 0.6
    // s or 0.3 s. Keep the tilt shorter than that timer: otherwise the stop would come first, and
    // neither the endless stream nor the looping water sound would be ended.
    panelItems[i]->runAction(sequence(rotateTo(water ? 0.7f : 1.0f, 45), callFunc([this, water] {
                                          if (water) waterSoundId = audio().playEffect("GS_Water.mp3", true);
                                          pouringParticle->resetSystem();
                                      }),
                                      delayTime(0.7f), fadeTo(0.2f, 150), rotateTo(0.2f, 0),
                                      moveTo(0.2f, itemHomes[i])));
    runAction(sequence(delayTime(1.3f), callFunc([this, water] {
                           pouringParticle->stopSystem();
                           setParticle(this, kBurstSpot, false);
                           if (!water) {
                               panelItems[3]->setOpacity(255);
                               return;
                           }
                           audio().stopEffect(waterSoundId);
                           panelItems[3]->setLocalZOrder(5);
                           // The last pour brings the spoon from x 1519 to 519; it can be grabbed
                           // once this move is over.
                           spoon->runAction(moveTo(0.3f, spoonHome));
                       })));
}

void HaldiMaking::stir() {
    spoon->setPosition(450, 510);
    spoon->runAction(repeatForever(sequence(moveTo(1, {380, 480}), moveTo(1, {450, 480}))));
    bigJarHaldi->runAction(fadeTo(3, 0));
    bigJarUpper->runAction(fadeTo(3, 0));
    mixture->runAction(sequence(fadeTo(3, 255), callFunc([this] {
                                    // The stirring repeats forever, so it must be stopped before
                                    // the spoon is sent away, or the two movements would compete.
                                    // Stopping the mixture's actions also freezes its frame loop.
                                    spoon->stopAllActions();
                                    mixture->stopAllActions();
                                    spoon->runAction(moveTo(1, spoonHome + Vec2{3000, 0}));
                                    finishScene();
                                })));
}
