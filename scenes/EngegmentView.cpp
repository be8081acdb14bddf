// Level 2, the engagement: layout, the four phases behind the Next button, the tool
// variants flying onto the rings and the two ring-exchange taps.
#include "scenes/EngegmentView.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
constexpr int kVariants = 10;
const Vec2 kOff{1000, 0};                                   // one slide off or onto the canvas
const Vec2 kToolSlots[3] = {{190, 62}, {336, 62}, {482, 62}};  // in the rotated panel
// The third tool waits here during phase 1, where no touch can fall inside its bounding box.
// nextTapped moves it into its slot for phase 2.
const Vec2 kParked{100000, 100000};
// The rotated panel runs down the left edge. On the portrait canvas it is centred at y 531; on
// the 768-high landscape canvas that would put the first tool under the Menu button (a tap
// meant for the tool would leave the level) and past the top edge, so there it sits 128 lower.
const OPoint kPanelStart{{-980, 531}, {-980, 403}};
// Ring-part pictures by phase: part number then variant.
const char* const kPartFormat[3] = {"", "EV_UseTool_1_%d_%d.png", "EV_UseTool_2_%d_%d.png"};
// Indexed by phase, as kPartFormat is. Phases start at 1, so entry 0 is an unused filler.
const char* const kToolFormat[3] = {"", "EV_Tool_1_%d.png", "EV_Tool_2_%d.png"};

// The creation call takes an unsigned z, and a cast of -1 would become a huge value. A negative z
// is therefore created at 0 and set afterwards.
Sprite* makeSprite(Node* parent, const std::string& file, Vec2 pos, int z, uint8_t opacity = 255) {
    Sprite* s = createSprite(parent, file, pos, unsigned(std::max(z, 0)));
    if (z < 0) s->setLocalZOrder(z);
    s->setOpacity(opacity);
    return s;
}
}  // namespace

// Places everything one slide outside the canvas, then sends in only what phase 1 needs: the ring
// box, the first ring and the tool panel. The second ring and the four hands stay outside until
// nextTapped moves them.
bool EngegmentView::layout() {
    whichLevel = 2;
    backgroundSprite = createSpriteBG(this, "RS_bg.png", canvasCentre(), 0);

    // The slide takes the box from x 1413 to 413 in one second, in step with the first ring and
    // the panel.
    ringBox = makeSprite(this, "EV_MainRingBox.png", {1413, 335}, 0);
    ringBox->runAction(moveBy(1, -kOff));

    // The ring parts start at opacity 0, and landTool raises them to 255 when a tool lands. That
    // opacity is also the record of which parts are done, so it must not be raised for looks
    // alone.
    Sprite* first = makeSprite(this, "EV_UseTool_1_1_1.png", {1351, 404}, 5, 0);
    first->setAnchorPoint({0.5f, 1.0f});
    first->runAction(moveBy(1, -kOff));
    firstRingParts = {first, makeSprite(first, "EV_UseTool_1_2_1.png", {72, 99}, 0, 0),
                      makeSprite(first, "EV_UseTool_1_3_1.png", {76, 103}, 0, 0)};

    // Parts 2 and 3 start with the same picture because the third tool dresses both of them. The
    // ring stays at x 1361 until phase 2 begins.
    Sprite* second = makeSprite(this, "EV_UseTool_2_1_1.png", {1361, 297}, 5, 0);
    secondRingParts = {second, makeSprite(second, "EV_UseTool_2_2_1.png", {77, 118}, 0, 0),
                       makeSprite(second, "EV_UseTool_2_3_1.png", {105, 174}, 0, 0),
                       makeSprite(second, "EV_UseTool_2_3_1.png", {13, 36}, 0, 0),
                       makeSprite(second, "EV_UseTool_2_4_1.png", {70, 96}, -1, 0)};

    toolPanel = makeSprite(this, "panel.png", kPanelStart, 10, 0);  // its tools stay visible
    toolPanel->setRotation(90);
    // The position now names the middle of the panel's bottom edge, and the panel turns about that
    // point.
    toolPanel->setAnchorPoint({0.5f, 0.0f});
    toolPanel->runAction(moveBy(1, kOff));
    for (int i = 0; i < 3; ++i) {
        // Tool 2 starts dimmed at 150, and panelToolsTouched accepts only 255, so the ring base
        // from tool 1 has to be chosen first.
        panelTools[i] = makeSprite(toolPanel, pictureName(kToolFormat[1], i + 1), i < 2 ? kToolSlots[i] : kParked, 0,
                              i == 1 ? 150 : 255);
        // The tag is raised before it is used, so the first tap on a tool brings variant 2, and
        // variant 1 comes up only after the count wraps.
        panelTools[i]->setTag(1);
    }

    brideHands[0] = makeSprite(this, "Hand_Back.png", {-887, 624}, 0);
    brideHands[1] = makeSprite(this, "EV_Girl_Hand.png", {-917, 423}, 2);
    brideHands[1]->setRotation(10);
    groomHands[0] = makeSprite(this, "EV_Men_Hand_2.png", {1578, 450}, 0);
    groomHands[0]->setRotation(10);
    groomHands[1] = makeSprite(this, "EV_Men_Hand_1.png", {1611, 652}, 0);

    menuButton = level::createMenuButton(this);
    nextButton = level::createNextButton(this);
    // This tag is what phase() reads, so it has to be set before the first touch is handled.
    nextButton->setTag(1);
    nextButton->setScale(0);
    return true;
}

// --- key lock ------------------------------------------------------------------------

void EngegmentView::DisableBackKey() {
    // The listener may not exist yet, in which case the call does nothing.
    if (keyboardListener) keyboardListener->setEnabled(false);
}
void EngegmentView::EnableBackKey() {
    if (keyboardListener) keyboardListener->setEnabled(true);
}
// A repeated call cancels the pending re-enable, so the latest delay counts: a hold of 2 s renewed
// after 1 s ends 3 s after the first call.
void EngegmentView::HoldKeyBackOFF(float delay) {
    DisableBackKey();
    unschedule("EnableBackKey");
    scheduleOnce([this](float) { EnableBackKey(); }, delay, "EnableBackKey");
}

// --- touch ---------------------------------------------------------------------------

bool EngegmentView::isBusy() const { return !isIdle(menuButton) || toolPanel->numberOfRunningActions() > 0; }

// Returns true on every path, so a touch made during a slide is swallowed here. The corner buttons
// are tried before the hands and the tools.
bool EngegmentView::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    if (isBusy()) return true;
    if (level::cornerButtonsTake(touchPoint, menuButton, nextButton, [this] { nextTapped(); },
                                 level::NextPress::SceneOwn))
        return true;
    // In phases 1 and 2 exchangeRing returns false without side effects, so the touch goes on to
    // the tools. In phases 3 and 4 a touch that misses the hand does nothing.
    if (!exchangeRing() && (phase() == 1 || phase() == 2)) panelToolsTouched();
    return true;
}

// Each landing after the ring is complete calls this again, and the check keeps a second pulse
// from being stacked on the running one.
void EngegmentView::startNextPulse() {
    if (nextButton->numberOfRunningActions() == 0) nextButton->runAction(nextPulse());
}

// Hides Next and changes the phase at once, before the slides have run. The Menu button's
// two-second fade keeps the touch lock on for as long as the longest slides started by nextTapped,
// which also take two seconds.
void EngegmentView::beginPhase(int next) {
    nextButton->stopAllActions();
    nextButton->setScale(0);
    menuButton->runAction(fadeIn(2));  // back from 254
    nextButton->setTag(next);
}

void EngegmentView::nextTapped() {
    TapButton();
    busyForever(menuButton);
    // Stopping the pulse leaves the scale wherever it was, so it is set back to 1 before the
    // bounce.
    nextButton->stopAllActions();
    nextButton->setScale(1);
    nextButton->runAction(pressBounce());
    Sprite* first = firstRingParts[0];
    Sprite* second = secondRingParts[0];
    // The phase is read here once, and beginPhase changes the tag only inside the chosen case.
    switch (phase()) {
        case 1: {  // the first ring leaves, the second ring's tools come in
            beginPhase(2);
            const Vec2 box = ringBox->position();
            // The box goes from x 413 to 1413 and back. The place step pins the turning point to
            // the saved position, so the box returns exactly to where it stood.
            ringBox->runAction(sequence(moveBy(1, kOff), place(box + kOff), moveBy(1, -kOff)));
            first->runAction(moveBy(1, kOff));
            // The one-second wait lets the first ring leave, and the second ring then comes in
            // together with the returning box.
            second->runAction(sequence(delayTime(1), moveBy(1, -kOff)));
            panelTools[2]->setPosition(kToolSlots[2]);
            panelTools[1]->setOpacity(150);
            panelTools[2]->setOpacity(150);
            // The pictures and variant counts change between the two slides, while the panel is
            // off the canvas, so the swap is not seen.
            toolPanel->runAction(sequence(moveBy(1, -kOff), callFunc([this] {
                                              for (int i = 0; i < 3; ++i) {
                                                  panelTools[i]->setTexture(pictureName(kToolFormat[2], i + 1));
                                                  panelTools[i]->setTag(1);
                                              }
                                          }),
                                          moveBy(1, kOff)));
            break;
        }
        case 2:  // the panel leaves for good; the groom's hand brings the second ring
            beginPhase(3);
            ringBox->runAction(moveBy(1, kOff));
            second->runAction(moveBy(1, kOff));
            toolPanel->runAction(sequence(moveBy(1, -kOff), callFunc([this, first, second] {
                                              // Both slides last one second, so the ring's own
                                              // slide could still take a last step and overwrite
                                              // the position set below.
                                              second->stopAllActions();  // its slide-out is over
                                              second->setScale(0.2f);
                                              second->setRotation(-20);
                                              // The ring is shrunk to hand size and slides from x
                                              // 1519 to 519 while the groom's hand comes from 1578
                                              // to 728. The first ring is only set aside on the
                                              // left, for phase 3.
                                              second->setPosition(1519, 577);
                                              first->setScale(0.135f);
                                              first->setRotation(90);
                                              first->setPosition(-573, 574);
                                              brideHands[0]->runAction(moveBy(1, kOff));
                                              groomHands[0]->runAction(moveBy(1, {-850, -80}));
                                              second->runAction(moveBy(1, -kOff));
                                          })));
            break;
        case 3:  // the bride's hand brings the first ring to the groom's hand
            beginPhase(4);
            first->setRotation(-30);
            first->setPosition(-661, 594);
            for (Sprite* n : {brideHands[0], groomHands[0], second, secondRingParts[1], secondRingParts[2]})
                n->runAction(fadeTo(0.5f, 0));
            brideHands[1]->runAction(moveBy(1, {1000, 50}));
            groomHands[1]->runAction(moveBy(1, -kOff));
            // The scale grows from the 0.135 set in the previous phase to 0.175.
            first->setScale(first->scaleX() + 0.04f);
            first->runAction(moveBy(1, kOff));
            break;
        // busyForever is not undone in this case, so no second tap can start another scene change
        // during the half second of waiting.
        default:  // done: on to the photo shoot
            nextButton->runAction(sequence(delayTime(0.5f), callFunc(level::toNextScene(this, true))));
            break;
    }
}

// Phase 3 waits for a tap on the groom's hand and phase 4 for one on the bride's. An opacity of
// 254 looks the same as 255 but marks the hand as used, so the exchange runs once in each phase.
bool EngegmentView::exchangeRing() {
    const bool groomGives = phase() == 3;
    if (!groomGives && phase() != 4) return false;
    Sprite* hand = groomGives ? groomHands[0] : brideHands[1];
    if (hand->opacity() != 255 || !hand->boundingBox().containsPoint(touchPoint)) return false;
    auto glow = ParticleSystem::create("FSPar_2.plist");
    glow->setPosition(canvasCentre());
    addChild(glow, 10);
    hand->setOpacity(254);  // done
    TapButton();
    busyFor(menuButton, 2);
    setParticle(this, {392, 642}, false);
    Sprite* vanishing;
    if (groomGives) {
        // The hand and its ring move by the same -80, so the ring stays in the grip while the
        // other hand comes 180 to meet it.
        brideHands[0]->runAction(moveBy(1, {180, 20}));
        groomHands[0]->runAction(moveBy(1, {-80, 0}));
        secondRingParts[0]->runAction(moveBy(1, {-80, 0}));
        vanishing = secondRingParts[4];
    } else {
        brideHands[1]->runAction(moveBy(1, {150, 0}));
        firstRingParts[0]->runAction(moveBy(1, {150, 0}));
        vanishing = firstRingParts[2];
    }
    // The fade has zero length, so the part disappears in one step 0.2 s into the move.
    vanishing->runAction(sequence(delayTime(0.2f), fadeOut(0)));
    // The one-second delay equals the length of the hand moves, so the celebration and Next appear
    // once the hands have met.
    runAction(sequence(delayTime(1), callFunc([this, groomGives] {
                           if (groomGives)
                               setParticle(this, canvasCentre(), false);
                           else
                               setParticle(this, {}, true);
                           startNextPulse();
                       })));
    return true;
}

void EngegmentView::panelToolsTouched() {
    const int ph = phase();
    // The tools' bounding boxes are in the space of the moved and rotated panel, so the touch goes
    // from scene space through world space into panel space.
    const Vec2 inPanel = toolPanel->convertToNodeSpace(convertToWorldSpace(touchPoint));
    for (int i = 0; i < 3; ++i) {
        Sprite* tool = panelTools[i];
        // A tool is skipped while its own bounce is running, which limits how fast its variants
        // can be stepped, and also while it is dimmed.
        if (!tool->boundingBox().containsPoint(inPanel) || tool->numberOfRunningActions() > 0 ||
            tool->opacity() != 255)
            continue;
        // Any accepted tap lights the other tools. In phase 1 the third one becomes bright too but
        // stays out of reach at its parking place.
        panelTools[1]->setOpacity(255);
        panelTools[2]->setOpacity(255);
        TapItem();
        tool->runAction(pressBounce());
        // Steps 1 to 2 and so on up to 10, then back to 1.
        const int v = tool->tag() < kVariants ? tool->tag() + 1 : 1;
        tool->setTag(v);
        const Vec2 base = (ph == 1 ? firstRingParts[0] : secondRingParts[0])->position();
        Sprite* flying = createSprite(this, pictureName(kPartFormat[ph], i + 1, v), touchPoint, 0, 0, 0);
        // The landing comes before the sprite goes, so the part changes as the flyer vanishes.
        flying->runAction(sequence(spawn(moveTo(0.4f, base), scaleTo(0.4f, 1)),
                                   callFunc([this, ph, i, v] { landTool(ph, i + 1, v); }), removeSelf()));
        setParticle(this, base - Vec2{0, 50}, false);
    }
}

// Dresses part i - 1 of the ring that the flight was launched for. The phase comes in as an
// argument, so a late flight still reaches its own ring after Next has changed the tag.
void EngegmentView::landTool(int ph, int i, int v) {
    if (ph == 1) {
        if (i == 1) {
            // Tool 1 brings this extra part along with the base, so the completion test below
            // needs only parts 0 and 1.
            firstRingParts[2]->setOpacity(255);
            if (v == kVariants) firstRingParts[2]->setTexture(pictureName("EV_UseTool_1_3_%d.png", v));
        }
        firstRingParts[i - 1]->setOpacity(255);
        // A flight that lands after Next was tapped must not show Next again for the new phase.
        if (phase() == ph && firstRingParts[0]->opacity() == 255 && firstRingParts[1]->opacity() == 255)
            startNextPulse();
        firstRingParts[i - 1]->setTexture(pictureName(kPartFormat[1], i, v));
    } else {
        if (i == 3) {
            // Tool 3 fills two places, part 2 through the common code below and part 3 here, both
            // with the same variant.
            secondRingParts[3]->setOpacity(255);
            secondRingParts[3]->setTexture(pictureName(kPartFormat[2], 3, v));
        }
        if (i == 1) {
            secondRingParts[4]->setOpacity(255);
            if (v == kVariants) secondRingParts[4]->setTexture(pictureName("EV_UseTool_2_4_%d.png", v));
        }
        secondRingParts[i - 1]->setOpacity(255);
        // Parts 3 and 4 appear together with tools 3 and 1, so checking the first three parts
        // covers all five.
        if (phase() == ph && secondRingParts[0]->opacity() == 255 && secondRingParts[1]->opacity() == 255 &&
            secondRingParts[2]->opacity() == 255)
            startNextPulse();
        secondRingParts[i - 1]->setTexture(pictureName(kPartFormat[2], i, v));
    }
}
