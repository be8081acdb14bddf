// Level 7, the leg spa: its tables, the leg, and the fish tank with its six fish.
#include "scenes/LegSpa.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/Toolkit.h"

using namespace mg;
using spa::Grip;
using spa::ToolKind;

namespace {
// Entry k belongs to fish k, and a speck lies at the same point: fishDust[k] for these stops,
// fishDust[k + 6] for the second ones.
const std::array<Vec2, 6> kFishStopsFirst{
    {{463, 692}, {373, 520}, {495, 629}, {337, 426}, {572, 581}, {419, 467}}};
const std::array<Vec2, 6> kFishStopsSecond{
    {{452, 536}, {537, 704}, {277, 431}, {422, 606}, {460, 422}, {528, 526}}};

// A random share strictly between 0 and 1, so 260 + 500 * u() gives heights between 260 and 760.
float u() { return Random::betweenOpen(0, 1); }
}  // namespace

// The fish tool follows the care tools, which puts it at index 8, the value of kFish. A row added
// before it would shift that index.
const spa::SpaTables& LegSpa::tables() const {
    static const spa::SpaTables t{
        .tools = spa::careToolsAnd(
            {{ToolKind::Tapped, "LS_FishPanel.png", "LS_FishPanel.png", {389, 119}, 4, Grip::AtFinger}}),
        .underlays = spa::careUnderlaysAnd({}),
        .spotPositions = {{{322, 547}, {376, 552}, {395, 584}, {347, 613}, {327, 610}, {327, 668},
                           {326, 735}, {328, 779}, {338, 813}, {356, 858}, {380, 642}, {370, 691},
                           {367, 741}, {320, 709}, {328, 645}, {376, 794}, {382, 848}, {359, 901},
                           {398, 908}, {326, 500}, {376, 514}}},
        .nailPoints = {{{329, 395}, {368, 391}, {384, 407}, {411, 434}, {429, 456}}},
        .nailToolPoints = {{{392, 341}, {434, 337}, {452, 359}, {476, 383}, {494, 405}}},
        .nailPattern = "LS_Nail%d.png",
        .nailOverlay = {"LS_Whitenail.png", {373, 425}},
        .mask = {"LS_BlueMask.png", {370, 753}},
        .dust = {"LS_dust.png", {357, 730}},
    };
    return t;
}

void LegSpa::createBody() { legSprite = createSprite(this, "LS_leg.png", {384, 762}, 2); }

void LegSpa::createExtras() {
    toolsInHand[kFish]->setLocalZOrder(-10);
    // A mirrored copy of the panel above the top edge, for the margins of phones.
    Sprite* top = createSprite(this, "panel.png", opoint(384, 1104, 512, 848), 50, 1, -1);
    top->setAnchorPoint({0.5f, 1});
    CreateFishLayer();
}

// Builds the tank in depth order: background 0, back 1, leg and specks 3, fish 4, front 6. The
// leg's 3 matters later, when fishVisitDone() lets the fish pass behind or before it.
void LegSpa::CreateFishLayer() {
    auto layer = createDesignLayer();
    fishLayer = layer.get();
    addChild(std::move(layer), 12);
    // Scale 0 hides the tank and also means closed: toolsOffered() reads it, so no tools are
    // offered once the tank starts to open.
    fishLayer->setScale(0);
    createSprite(fishLayer, "Fish_bg.png", canvasCentre(), 0);
    createSprite(fishLayer, "Fish_Back.png", {384, 413}, 1);
    createSprite(fishLayer, "Fish_leg.png", {450, 765}, 3);
    fishStopsFirst = kFishStopsFirst;
    fishStopsSecond = kFishStopsSecond;
    // The first stops must go in before the second, since FishAnimation() clears speck k at the
    // first stop and speck k + 6 at the second.
    for (const auto* stops : {&fishStopsFirst, &fishStopsSecond})
        for (Vec2 p : *stops) fishDust.push_back(createSprite(fishLayer, "Fish_Dust.png", p, 3));
    for (int k = 0; k < 6; ++k) {
        Sprite* fish = createSprite(fishLayer, "Fish_Animation1.png", level::parked, 4);
        fish->runAction(repeatForever(animate(frameNames("Fish_Animation%d.png", 1, 4), 0.1f)));
        fishSprites.push_back(fish);
    }
    createSprite(fishLayer, "Fish_Front.png", {384, 413}, 6);
}

// The tank opens in 0.3 seconds and the fish set out at 0.7, so they enter a tank that is fully
// open.
void LegSpa::tapTool(int i) {
    HoldTouchOFF(1.0f);
    fishLayer->runAction(scaleTo(0.3f, 1));
    scheduleOnce([this](float) { FishAnimation(); }, 0.7f, "FishAnimation");
}

void LegSpa::FishAnimation() {
    for (int k = 0; k < 6; ++k) {
        Sprite* fish = fishSprites[k];
        const bool fromLeft = k < 3;  // fish 1-3 come from the left, facing right
        fish->setFlippedX(fromLeft);
        // Starts beyond the left or right edge at a random height, so the fish swim into view.
        fish->setPosition(fromLeft ? -300.0f : 1300.0f, 260 + 500 * u());
        const float y = fishStopsSecond[k].y;
        // The swims' lengths are drawn last leg first, one statement each: drawn inside the
        // call's arguments, their order would be the compiler's choice.
        const float away = 5 + 5 * u();
        const float toSecond = 3 + 2 * u();
        const float toFirst = 3 + 2 * u();
        // Each speck vanishes on arrival, before the two-second stop. With both pauses the visit
        // takes between 3 + 2 + 3 + 2 + 5 = 15 and 5 + 2 + 5 + 2 + 10 = 24 seconds. The last leg
        // is level, at the height of the second stop.
        fish->runAction(sequence(
            moveTo(toFirst, fishStopsFirst[k]), callFunc([this, k] { fishDust[k]->setOpacity(0); }),
            delayTime(2), moveTo(toSecond, fishStopsSecond[k]),
            callFunc([this, k] { fishDust[k + 6]->setOpacity(0); }), delayTime(2),
            moveTo(away, {fromLeft ? 700.0f : 150.0f, y}), callFunc([this, k] { fishVisitDone(k); })));
    }
}

// Runs when fish k has finished its last leg. Fish 0 to 2 bring the celebration and Next; fish 3
// to 5 go straight on to swimming, so Next does not wait for them.
void LegSpa::fishVisitDone(int k) {
    Sprite* fish = fishSprites[k];
    const bool fromLeft = k < 3;
    if (fromLeft) {
        setParticle(this, {}, true);
        startNextPulse();
    }
    // Gives depth 2, 3 or 4 around the leg's 3: a remainder of 0 puts the fish behind the leg, 2
    // in front. The pointer is captured by value because the action outlives this call.
    auto newDepth = [fish] { fish->setLocalZOrder(int(Random::next32() % 3) + 2); };
    // Both end points and both swim times are drawn once per fish, so the endless loop repeats the
    // same path.
    const Vec2 leftSide{100 + 50 * u(), 260 + 500 * u()};
    const Vec2 rightSide{700 + 60 * u(), 260 + 500 * u()};
    const float firstSwim = 8 + 7 * u(), secondSwim = 8 + 7 * u();
    // Each turn mirrors the fish through its scale. A fish from the left ends at x 700 facing
    // right, so scale -1 turns it left for the swim to x 100 to 150, and scale 1 turns it back.
    fish->runAction(repeatForever(sequence(
        scaleTo(0.2f, -1, 1), callFunc(newDepth), moveTo(firstSwim, fromLeft ? leftSide : rightSide),
        scaleTo(0.2f, 1, 1), callFunc(newDepth), moveTo(secondSwim, fromLeft ? rightSide : leftSide))));
}
