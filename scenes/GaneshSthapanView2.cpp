// The second Ganesh stage: its tables, the pour, the drying and the two bowls.
#include "scenes/GaneshSthapanView2.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"

using namespace mg;

namespace {
// Places of panel items 0..10 (the pot's and the towel's are never shown).
const Vec2 kPlaces[11] = {{271, 320}, {419, 312}, {213, 264}, {291, 255}, {401, 543}, {402, 501},
                          {140, 371}, {661, 379}, {372, 256}, {559, 262}, {464, 255}};
// The length has to match waterDrops, the loop in createAll and the count of 15 that ends the
// drying.
const Vec2 kDrops[15] = {{381, 664}, {379, 728}, {434, 710}, {434, 610}, {329, 590},
                         {317, 521}, {308, 449}, {345, 403}, {399, 366}, {407, 444},
                         {468, 421}, {494, 475}, {457, 534}, {536, 576}, {416, 769}};
const Vec2 kIncense[4] = {{602, 445}, {628, 445}, {680, 453}, {722, 438}};
const Vec2 kIdolMark{401, 682}, kSecondMark{143, 333};
const Rect kPourTarget{374, 832, 50, 50};
// Where the items after the pot wait, in panel space, until rise brings them up.
const Vec2 kBelowPanel{335, -492};
constexpr int kOverPanel = 8;  // the panel's own z: added after it, so drawn over it

// The emitter is stopped at once and stays idle until resetSystem starts it. The returned pointer
// does not own it and is good only while the parent keeps the child.
ParticleSystem* addStoppedParticle(Node* parent, const std::string& file, Vec2 pos) {
    auto ps = ParticleSystem::create(file);
    ps->setPosition(pos);
    parent->addChild(ps, 9);
    ps->stopSystem();
    return ps.get();
}

// Forever: scale to 0.9 over 0.2 s, then to `upTo` over 0.2 s.
ActionPtr bowlPulse(float upTo) { return repeatForever(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, upTo))); }

// Forever: grow while sliding down 5, shrink while sliding down 5, back up 10 at once.
ActionPtr drip() {
    // The two slides of -5 and the jump of +10 add up to zero, so a drop does not drift however
    // many cycles it runs.
    return repeatForever(sequence(spawn(scaleTo(1, 1), moveBy(1, {0, -5})),
                                  spawn(scaleTo(1, 0), moveBy(1, {0, -5})), moveBy(0, {0, 10})));
}
}  // namespace

bool GaneshSthapanView2::layout() {
    whichLevel = 14;
    // The pot and the towel count as already placed, so placedCount is the index of the next
    // offering, starting with BowlA = 2.
    placedCount = 2;
    createBackground("G_bg.png");
    createAll();
    createButtons();
    return true;
}

void GaneshSthapanView2::createAll() {
    character = createSprite(this, "GV2_character.png", {398, 540}, 0);
    tilakMarks[0] = createSprite(this, "GV2_Kanku.png", kIdolMark, 0);
    tilakMarks[1] = createSprite(this, "GV2_Chokha.png", kIdolMark, 0);
    std::vector<Offering> rows;
    // Only the pot starts at the risen spot. File numbers are one above the index, so item 0 uses
    // GV2_PanelItem1.png.
    for (int i = 0; i <= LastOffering; ++i)
        rows.push_back({"GV2_PanelItem" + std::to_string(i + 1) + ".png",
                        "GV2_UseItem" + std::to_string(i + 1) + ".png", i == 0 ? risenSpot() : kBelowPanel,
                        kPlaces[i]});
    // Places as low as y 255 lie where the panel stands: shown over it, under the dragged copy.
    createOfferings({OFloat{384, 512}, -phonePosChange / 3}, rows, kOverPanel);
    // Created after the offerings and at the same z, so these two marks are drawn over the placed
    // items.
    tilakMarks[2] = createSprite(this, "GV2_Kanku.png", kSecondMark, 8);
    tilakMarks[3] = createSprite(this, "GV2_Chokha.png", kSecondMark, 8);
    for (Sprite* mark : tilakMarks) mark->setOpacity(0);
    smokeParticle = addStoppedParticle(this, "GS2Smoke.plist", {371, 294});
    for (int k = 0; k < 4; ++k)
        incenseParticles[k] = addStoppedParticle(this, "GS2Smoke1.plist", kIncense[k]);
    waterParticle = addStoppedParticle(this, "GS2WatPar.plist", {359, 845});
    for (int k = 0; k < 15; ++k) {
        waterDrops[k] = createSprite(this, "Drop.png", kDrops[k], 0);
        waterDrops[k]->setOpacity(0);
        // The drops drip from the start while invisible, so pourWater only has to raise their
        // opacity.
        waterDrops[k]->runAction(drip());
    }
}

// --- touch rules --------------------------------------------------------------------------

bool GaneshSthapanView2::tapRules() {
    Sprite* a = placedItems[BowlA];
    Sprite* b = placedItems[BowlB];
    // The tag alone is not enough: after its first tap bowl A already has tag 4 but must wait for
    // B. Requiring exactly one running action accepts a bowl only while it pulses.
    auto pulsingUnderFinger = [this](Sprite* bowl) {
        return bowl->boundingBox().containsPoint(touchPoint) && (bowl->tag() == 3 || bowl->tag() == 4) &&
               bowl->numberOfRunningActions() == 1;
    };
    // The bowls alternate A, B, A, B. The first tap sets A to 4 and B to 3 and shows mark 0; B
    // then goes to 4 with mark 1. The second tap on A sets it to 5, keeps B at 4 and shows mark 2,
    // and the last tap on B shows mark 3 and ends the stage. Each tap but the last starts the
    // other bowl's pulse.
    if (pulsingUnderFinger(a)) {
        TapItem();
        a->stopAllActions();
        const bool first = a->tag() == 3;
        a->setTag(first ? 4 : 5);
        b->setTag(first ? 3 : 4);
        markTilak(first ? 0 : 2);
        b->runAction(bowlPulse(1.0f));
        return true;
    }
    if (pulsingUnderFinger(b)) {
        TapItem();
        b->stopAllActions();
        if (b->tag() == 3) {
            b->setTag(4);
            markTilak(1);
            a->runAction(bowlPulse(1.0f));
        } else {
            b->setTag(5);
            tilakMarks[3]->setOpacity(255);
            finishScene();
        }
        return true;
    }
    return false;
}

void GaneshSthapanView2::markTilak(int k) {
    tilakMarks[k]->setOpacity(255);
    setParticle(this, tilakMarks[k]->position(), false);
}

bool GaneshSthapanView2::canPick(int i) const {
    // A z order of -1 marks a used panel item, so it cannot be picked again.
    return OfferingScene::canPick(i) && panelItems[i]->localZOrder() > 0;
}

void GaneshSthapanView2::takeOffering(int i) {
    startDrag(i);
    // The pot and the towel act on contact during the drag, so they have no place to blink.
    if (i >= BowlA) placedItems[i]->runAction(placeBlink());
}

// The pot and the towel work while they are being moved; the remaining items follow the usual
// placing rule.
void GaneshSthapanView2::dragMoved(int i) {
    if (i == Pot)
        pourWater();
    else if (i == Towel)
        dryDrops();
    else
        OfferingScene::dragMoved(i);
}

// --- the pour and the towel -----------------------------------------------------------------

void GaneshSthapanView2::pourWater() {
    Sprite* pot = dragItems[Pot];
    // Runs on every drag step, so tag 2 makes sure the pour starts only once.
    if (!pot->boundingBox().intersectsRect(kPourTarget) || pot->tag() == 2) return;
    // Ends the drag, so the finger no longer moves the pot during its animation.
    selectedItem = -1;
    // Used from the drop on, so a tap on its empty panel spot cannot pick the pouring pot.
    panelItems[Pot]->setLocalZOrder(-1);
    pot->setTag(2);
    pot->setPosition(286, 835);
    // The id is kept because endPour needs it to stop the sound.
    waterSoundId = audio().playEffect("GS_Water.mp3", true);
    waterParticle->resetSystem();
    // Tilting, holding and righting take 0.2 + 1 + 0.2 = 1.4 s, and only then does endPour bring
    // up the towel.
    pot->runAction(
        sequence(rotateTo(0.2f, 45), delayTime(1), rotateTo(0.2f, 0), callFunc([this] { endPour(); })));
    for (Sprite* drop : waterDrops) drop->setOpacity(255);
}

void GaneshSthapanView2::endPour() {
    audio().stopEffect(waterSoundId);
    waterParticle->stopSystem();
    dragItems[Pot]->runAction(sequence(moveTo(0.5f, {-286, 835}), fadeOut(0)));
    panelItems[Pot]->setLocalZOrder(-1);
    rise(Towel);
}

void GaneshSthapanView2::dryDrops() {
    Sprite* towel = dragItems[Towel];
    for (Sprite* drop : waterDrops) {
        // Dried drops are skipped, so each one is counted once however often the towel crosses it.
        if (drop->tag() == 2 || !drop->boundingBox().intersectsRect(towel->boundingBox())) continue;
        // The empty 0.79 s action serves as a timer: while it runs, further drops dry without
        // starting the sound again.
        if (character->numberOfRunningActions() == 0) {
            character->runAction(delayTime(0.79f));
            playSFX("towel RUB.mp3");
        }
        drop->stopAllActions();
        drop->setTag(2);
        drop->setOpacity(0);
        // The last drop ends the drag, hides and parks the towel and brings up the first bowl.
        if (++driedCount == 15) {
            panelItems[Towel]->setLocalZOrder(-1);
            driedCount = 16;
            setParticle(this, canvasCentre(), false);
            selectedItem = -1;
            towel->setOpacity(0);
            towel->setPosition(parked);
            rise(BowlA);
        }
    }
}

// --- offerings ------------------------------------------------------------------------------

void GaneshSthapanView2::offeringPlaced(int i) {
    panelItems[i]->setLocalZOrder(-1);
    // p is the count before this item. The third offering has p = 2, raises the count to 3 and
    // brings up item 3. The last has p = 10 and raises it to 11, so nothing more rises and bowl A
    // starts the tapping round.
    const int p = placedCount++;
    if (p == 8) smokeParticle->resetSystem();
    if (p == 7)
        for (ParticleSystem* incense : incenseParticles) incense->resetSystem();
    if (placedCount <= LastOffering) rise(placedCount);
    if (placedCount == LastOffering + 1) {
        // Tag 3 together with the pulse is what tapRules waits for, so until now taps on the bowls
        // have no effect there.
        placedItems[BowlA]->setTag(3);
        placedItems[BowlA]->runAction(bowlPulse(1.1f));
    }
}
