// Level 15, the wedding: layout, the bottom panel that brings one tool at a time, and
// what each of the six steps reveals.
#include "scenes/WeddingView.h"

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
// Indices into ritualItems, so the order here must suit that array.
enum Item { Garland1, Garland2, Knot, Sindoor, Mangalsutra };
const Color4F kYellow{1, 1, 0, 1};

// Makes an item that is in place but invisible; performStep() reveals it by setting opacity 255.
Sprite* hiddenItem(Node* parent, const char* file, Vec2 pos) {
    Sprite* s = createSprite(parent, file, pos, 0);
    s->setOpacity(0);
    return s;
}
}  // namespace

bool WeddingView::layout() {
    whichLevel = 15;
    const Vec2 centre = canvasCentre();
    backgroundSprite = createSpriteBG(this, "WV_Bg.png", centre, 0);
    carpetSprite = createSprite(this, "WV_BgCarpet.png", {383, 231}, 0);
    // The knot is added before the couple and the garlands after it. At equal depth the order of
    // adding decides what is drawn on top, so moving these lines changes what covers what.
    ritualItems[Knot] = hiddenItem(this, "WV_Use_2_Item_1.png", {348, 585});
    couple = Couple::build(this, {94.8f, 54.86f}, {-85.2f, 107.49f});
    brideLayer = couple.brideLayer;
    brideFaceLayer = couple.brideFaceLayer;
    groomLayer = couple.groomLayer;
    ganeshSprite = createSprite(this, "GV1_UseItem1.png", {213, 307}, 0, 0.8f, 0.8f);
    divoSprite = createSprite(this, "WV_Divo.png", {166, 326}, 0);
    ritualItems[Garland1] = hiddenItem(this, "WV_Use_1_Item_1.png", {261, 694});
    ritualItems[Garland2] = hiddenItem(this, "WV_Use_1_Item_2.png", {490, 707});
    // The two zeros are the scale, so the overlay starts closed. overlayShowing() reads that scale
    // to tell whether a full-screen picture is up.
    ritualOverlays[0] = createSpriteBG(this, "WV_Use_3_Item_1.png", centre, 5, 0, 0);
    ritualItems[Sindoor] = hiddenItem(this, "WV_Use_4_Item_1.png", {489.6f, 867.83f});
    ritualItems[Mangalsutra] = hiddenItem(this, "WV_Use_5_Item_1.png", {490, 746});
    ritualOverlays[1] = createSpriteBG(this, "WV_Use_6_Item_1.png", centre, 5, 0, 0);
    fireSprite = createSprite(this, "WV_Havan_1.png", {380, 310}, 0);
    // Five frames of 0.2 seconds make a one-second loop.
    fireSprite->runAction(repeatForever(animate(frameNames("WV_Havan_%d.png", 1, 5), 0.2f)));
    kalashSprites = {createSprite(this, "WV_Kalsh1.png", {288, 253}, 0),
                     createSprite(this, "WV_Kalsh2.png", {503, 230}, 0)};
    thaliSprite = createSprite(this, "WV_Thali.png", {581, 251}, 0);

    // A point at the top edge for either layout, raised by the layout's extra height, so both
    // effects start above the scene.
    const Vec2 sky = OPoint{{384, 1024 + layoutPosChange()}, {512, 768 + layoutPosChange()}};
    auto sparkle = ParticleSystem::create("wed_finish.plist");
    sparkleParticles = sparkle.get();
    addChild(sparkle, 12);
    sparkleParticles->setPosition(sky);
    // A duration of -1 emits without end, so the sparkles go on until stopSystem() is called.
    sparkleParticles->setDuration(-1);
    sparkleParticles->setSpeed(1.5f);
    sparkleParticles->setStartColor(kYellow);
    sparkleParticles->setEndColor(kYellow);
    sparkleParticles->stopSystem();
    auto flowers = ParticleSystem::create("flowerFall_Main.plist");
    flowerParticles = flowers.get();
    addChild(flowers, 11);
    flowerParticles->setPosition(sky);
    flowerParticles->setDuration(-1);
    flowerParticles->setScaleY(-1);
    flowerParticles->setTotalParticles(60);
    // Both effects are built stopped; performStep() starts them with resetSystem() for the
    // full-screen steps.
    flowerParticles->stopSystem();

    createBottomPanel();
    menuButton = level::createMenuButton(this);
    nextButton = level::createNextButton(this);
    nextButton->setScale(0);
    return true;
}

void WeddingView::createBottomPanel() {
    const float bottom = -layoutPosChange() / 3;
    panelSprite = createSprite(this, "panel.png", OPoint{{384, bottom}, {512, bottom}}, 2);
    panelSprite->setAnchorPoint({0.5f, 0.0f});
    // Tools and plates wait 1000 to the right of the panel, so the first setPanelItem() call
    // slides the first pair in.
    const Vec2 waiting = panelSprite->position() + Vec2{1000, 150};
    for (int n = 1; n <= kSteps; ++n) {
        panelPlates[n - 1] = createSprite(this, "SV_panel_plate.png", waiting, 2);
        panelTools[n - 1] = createSprite(this, pictureName("WV_PanelTool_%d.png", n), waiting, 2);
        panelTools[n - 1]->setAnchorPoint({0.5f, 0.2f});
    }
    for (int i = 2; i < kSteps; ++i) panelPlates[i]->setLocalZOrder(-10);
    setPanelItem(1);
}

// Brings tool k, counted from 1, to the panel. Tools before it go 1000 to the left and those after
// it 1000 to the right. With k = 7 no tool is current, so all six leave to the left and the panel
// is empty.
void WeddingView::setPanelItem(int k) {
    const Vec2 p = panelSprite->position();
    for (int i = 0; i < kSteps; ++i) {
        // For k = 3, indices 0 and 1 get -1000, index 2 gets 0 and indices 3 to 5 get 1000.
        const float x = i < k - 1 ? -1000.0f : i == k - 1 ? 0.0f : 1000.0f;
        const float lift = i == k - 1 ? 0 : 30;  // the current tool sits lower, on the panel
        // The move takes one second, during which onTouchBegan() ignores the tool because it has a
        // running action.
        panelPlates[i]->runAction(moveTo(1.0f, p + Vec2{x, 100 + lift}));
        panelTools[i]->runAction(moveTo(1.0f, p + Vec2{x, 70 + lift}));
    }
}

// True from the first growth of an overlay until it has shrunk back. The exact comparison with 0
// works because the closing scaleTo ends on 0.
bool WeddingView::overlayShowing() const {
    return ritualOverlays[0]->scaleX() != 0 || ritualOverlays[1]->scaleX() != 0;
}

// The corner buttons are asked first, so they respond even while an overlay hides the scene; the
// tools do not.
bool WeddingView::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    if (level::cornerButtonsTake(touchPoint, menuButton, nextButton, level::toNextScene(this, true)))
        return true;
    selectedTool = -1;
    if (overlayShowing()) return false;
    for (int i = 0; i < kSteps; ++i) {
        Sprite* tool = panelTools[i];
        // The other tools stand 1000 to the side, so a tap finds the current one, and the
        // running-action test makes it wait until it has settled.
        if (tool->boundingBox().containsPoint(touchPoint) && tool->opacity() == 255 &&
            tool->numberOfRunningActions() == 0) {
            TapItem();
            selectedTool = i;
            // Tools are indexed from 0 but steps are counted from 1.
            performStep(i + 1);
            break;
        }
    }
    return true;
}

void WeddingView::onTouchEnded(Touch* touch) {
    SceneFrame::onTouchEnded(touch);
    selectedTool = -1;
}

// The overlay takes 0.1 + 2 + 0.1 = 2.2 seconds. The follow-up runs last, when the scale is 0
// again and the tools can be tapped.
void WeddingView::showOverlay(Sprite* overlay, ActionPtr after) {
    overlay->runAction(sequence(scaleTo(0.1f, 1), delayTime(2), scaleTo(0.1f, 0), std::move(after)));
}

// Each step reveals its result and brings the next tool. Steps 1, 2, 4 and 5 do so at once; steps
// 3 and 6 wait for their overlay to close.
void WeddingView::performStep(int step) {
    const Vec2 centre = canvasCentre();
    switch (step) {
        case 1:  // garlands
            ritualItems[Garland1]->setOpacity(255);
            ritualItems[Garland2]->setOpacity(255);
            setParticle(this, {380, 746}, false);
            setPanelItem(2);
            break;
        case 2:  // the knot
            ritualItems[Knot]->setOpacity(255);
            setParticle(this, ritualItems[Knot]->position(), false);
            setPanelItem(3);
            break;
        case 3:  // the rounds of the fire, full screen
            sparkleParticles->resetSystem();
            flowerParticles->resetSystem();
            // The centre is captured by value, since this runs about 2.2 seconds after
            // performStep() has returned.
            showOverlay(ritualOverlays[0], callFunc([this, centre] {
                            setParticle(this, centre, false);
                            sparkleParticles->stopSystem();
                            flowerParticles->stopSystem();
                            setPanelItem(4);
                        }));
            break;
        case 4:
        case 5: {
            setPanelItem(step + 1);
            // Steps 4 and 5 differ in nothing but the item they reveal.
            Sprite* item = ritualItems[step == 4 ? Sindoor : Mangalsutra];
            item->setOpacity(255);
            setParticle(this, item->position(), false);
            break;
        }
        default:  // the blessing, full screen, then the celebration and Next
            flowerParticles->resetSystem();
            showOverlay(ritualOverlays[1],
                        sequence(callFunc([this, centre] {
                                     setParticle(this, centre, false);
                                     // There is no seventh tool, so this clears the panel.
                                     setPanelItem(7);
                                 }),
                                 delayTime(1), callFunc([this] {
                                     // If Next is already pulsing, the celebration is not repeated
                                     // and no second pulse is added. Otherwise it comes 2.2 + 1 =
                                     // 3.2 seconds after the tap.
                                     if (nextButton->numberOfRunningActions() > 0) return;
                                     flowerParticles->stopSystem();
                                     setParticle(this, {}, true);
                                     nextButton->runAction(nextPulse());
                                 })));
            selectedTool = -1;
            break;
    }
}
