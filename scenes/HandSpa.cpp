// Level 6, the hand spa: its tables, the hand and the rose-water bowl, and the rules of its
// own tools (the bowl, the petal plate and the perfume).
#include "scenes/HandSpa.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/Toolkit.h"

using namespace mg;
using spa::Grip;
using spa::ToolKind;

namespace {
// In the bowl water's own space.
const Vec2 kLeafPositions[11] = {{230, 607}, {562, 606}, {691, 437}, {388, 446}, {122, 371}, {229, 203},
                                 {569, 188}, {399, 105}, {518, 341}, {396, 638}, {252, 357}};
// Spans x 228 to 578 and y 644 to 894. pourPetals() starts the pour as soon as the plate's
// bounding box touches it, so the plate need not be wholly inside.
const Rect kPourBox{228, 644, 350, 250};
const Rect kScentBox{403, 694, 200, 200};
}  // namespace

// The table is built on the first call and shared by later ones. The order of the rows is a rule:
// the care tools come first, so the bowl lands at index 8, the plate at 9, the towel at 10 and the
// perfume at 11, which kBowl, kPlate and kPerfume rely on.
const spa::SpaTables& HandSpa::tables() const {
    static const spa::SpaTables t{
        .tools = spa::careToolsAnd({
            {ToolKind::Tapped, "HS_PanelBowl.png", "HS_PanelBowl.png", {389, 119}, 4, Grip::AtFinger},
            {ToolKind::Own, "SV_panel_plate.png", "SV_panel_plate.png", {389, 89}, 5, Grip::AtFinger, -1, 2},
            {ToolKind::Towel, "SV_PanelTowel.png", "SV_UseTowel.png", {389, 89}, 6, Grip::AtFinger},
            {ToolKind::Own, "HS_Perfume.png", "HS_perfumeUse.png", {389, 149}, 7, Grip::AtFinger},
        }),
        .underlays = spa::careUnderlaysAnd({{"HS_PanelRose.png", {389, 129}, 5}}),  // the rose on the plate
        .spotPositions = {{{344, 725}, {348, 682}, {362, 627}, {359, 588}, {420, 593}, {465, 616},
                           {415, 658}, {465, 668}, {399, 712}, {460, 727}, {374, 771}, {423, 783},
                           {449, 779}, {386, 828}, {445, 834}, {389, 878}, {446, 879}, {390, 924},
                           {446, 934}, {393, 981}, {448, 992}}},
        .nailPoints = {{{180, 575}, {319, 365}, {375, 334}, {440, 358}, {519, 423}}},
        .nailToolPoints = {{{247, 528}, {382, 316}, {440, 283}, {506, 308}, {587, 373}}},
        .nailPattern = "HS_Nail%d.png",
        .nailOverlay = {"HS_Nailwhite.png", {353, 470}},
        .mask = {"HS_BlueMask.png", {396, 790}},
        .dust = {"HS_dust.png", {408, 806}},
    };
    return t;
}

// The depths make the hand look dipped: bowl at 1, hand at 2, water at 6. Bowl and water stay at
// scale 0 until tapTool() opens them.
void HandSpa::createBody() {
    const Vec2 c = canvasCentre();
    bowlSprite = createSprite(this, "HS_BowlUse.png", c, 1);
    bowlSprite->setScale(0);
    handSprite = createSprite(this, "HD_hand.png", {354, 762}, 2);
    const Size hand = handSprite->contentSize();
    Sprite* mirrored = createSprite(handSprite, "HD_hand.png", {hand.width / 2, hand.height}, 0, 1, -1);
    // Flipped around its top edge, the copy grows upward from the hand's upper end and lengthens
    // the arm. With a centred anchor it would cover the hand's upper half.
    mirrored->setAnchorPoint({0.5f, 1});
    bowlWaterSprite = createSprite(this, "HS_Bowlwater.png", c, 6);
    bowlWaterSprite->runAction(repeatForever(rotateBy(6, 360)));
    bowlWaterSprite->setScale(0);
    for (Vec2 p : kLeafPositions) {
        Sprite* leaf = createSprite(bowlWaterSprite, "HS_RoseLeaf.png", p, 0);
        leaf->setLocalZOrder(-5);
        leaf->setOpacity(0);
        // The slowest leaf turns 300 degrees in 8 seconds (37.5 a second), the fastest 360 in 6
        // (60 a second), on top of the turning of the water that carries them.
        const float angle = Random::betweenOpen(300, 360), seconds = Random::betweenOpen(6, 8);
        leaf->runAction(repeatForever(rotateBy(seconds, angle)));
        roseLeaves.push_back(leaf);
    }
}

// Needs the panel underlays and the tools in hand to exist already, as it restacks one and hangs
// the rose and the petals on another.
void HandSpa::createExtras() {
    panelUnderlays[2]->setLocalZOrder(10);  // over the plate icon
    Sprite* plate = toolsInHand[kPlate];
    const Size s = plate->contentSize();
    plateRose = createSprite(plate, "HS_PanelRose.png", {s.width / 2, s.height / 2 + 40}, 0);
    auto petals = ParticleSystem::create("mani_Rose_par.plist");
    // The plain pointer is taken before the move hands the particle system to the plate, which
    // then carries it along.
    petalParticle = petals.get();
    plate->addChild(std::move(petals), 11);
    petalParticle->setPosition(s.width / 2 + 40, s.height / 2);
    petalParticle->stopSystem();
}

void HandSpa::tapTool(int i) {
    // The bowl is set down at once; the plate's page follows.
    HoldTouchOFF(1.0f);
    bowlSprite->runAction(scaleTo(0.7f, 1));
    bowlWaterSprite->runAction(scaleTo(0.7f, 1));
    // Moves on to the next tool's page, for the bowl (8) that of the plate, page 5. The panel
    // itself changes a second later, after the 0.7 second opening.
    panelPage = tables().tools[i + 1].page;
    scheduleOnce([this](float) { setPanel(); }, 1.0f, "setPanel");
}

void HandSpa::takeOwnTool(int i) {
    if (i == kPlate) {
        // The plate icon stays; its rose leaves with the plate in hand, placed at the first move.
        panelUnderlays[tables().tools[i].underlay]->setOpacity(0);
        // Leaves before putInHand() and the looping sound, which are for the perfume.
        return;
    }
    putInHand(i);
    loopSoundId = audio().playEffect("Sparkle101.mp3", true, 1.0f, 0.0f, 1.0f);
    perfumeParticle->resetSystem();
}

// An index other than kPlate is treated as the perfume, here and in takeOwnTool(), so a further
// tool of this kind needs its own branch in both.
void HandSpa::moveOwnTool(int i) {
    if (i == kPlate)
        pourPetals();
    else
        perfumeMove();
}

void HandSpa::pourPetals() {
    Sprite* plate = toolsInHand[kPlate];
    // Tag 2 marks a pour that has begun. Without it, further moves inside the box would start the
    // sequences again.
    if (!plate->boundingBox().intersectsRect(kPourBox) || plate->tag() == 2) return;
    // Four seconds outlast the pour, which ends in petalsPoured() after 0.5 + 3.0 + 0.2 = 3.7
    // seconds.
    HoldTouchOFF(4.0f);
    plate->setTag(2);
    plate->setPosition(138, 664);
    // After the half-second tilt the plate sweeps between x 138 and 438. The four sweeps would
    // last until 4.5 seconds, so petalsPoured() cuts the fourth short.
    plate->runAction(sequence(rotateTo(0.5f, 30), callFunc([this] { petalParticle->resetSystem(); }),
                              moveBy(1, {300, 0}), moveBy(1, {-300, 0}), moveBy(1, {300, 0}),
                              moveBy(1, {-300, 0})));
    for (Sprite* leaf : roseLeaves) leaf->runAction(sequence(delayTime(1.0f), fadeIn(2.0f)));
    // The closing call runs on the rose, whose sequence sets the length of the pour, and not on
    // the plate, whose sweeps take longer.
    plateRose->runAction(
        sequence(delayTime(0.5f), scaleTo(3.0f, 0), delayTime(0.2f), callFunc([this] { petalsPoured(); })));
}

void HandSpa::petalsPoured() {
    toolsInHand[kPlate]->setRotation(0);
    setParticle(this, canvasCentre(), false);
    toolTouchEnd();  // also stops the plate's remaining sweeps
    petalParticle->stopSystem();
    panelPage = tables().tools[kPlate + 1].page;
    setPanel();
    // The leaves are children of the water, so they shrink away with it.
    bowlSprite->runAction(scaleTo(0.2f, 0));
    bowlWaterSprite->runAction(scaleTo(0.2f, 0));
    // The rose water is on the hand now: drops for the last towel.
    for (int i = 0; i < int(spots.size()); ++i) makeDrop(i);
}

// Runs on the perfume's moves: the spray follows the bottle, and two unbroken seconds in the scent
// box finish the level.
void HandSpa::perfumeMove() {
    Sprite* perfume = toolsInHand[kPerfume];
    perfumeParticle->setPosition(perfume->position());
    if (!perfume->boundingBox().intersectsRect(kScentBox)) {
        perfume->stopAllActions();  // left the scent box: the two seconds start again
        return;
    }
    // A running action means the two seconds are already being counted; without this check further
    // moves would stack up more countdowns.
    if (perfume->numberOfRunningActions() != 0) return;
    perfume->runAction(sequence(delayTime(2.0f), callFunc([this] {
                                    audio().stopEffect(SFX);
                                    setParticle(this, {}, true);
                                    toolTouchEnd();
                                    panelTools[kPerfume]->setPosition(level::parked);
                                    startNextPulse();
                                })));
}
