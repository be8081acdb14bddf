// The spa mechanics: layout from the scene's tables, the panel pages, taking a tool, the
// move rules of soap, showers, towels, mask brush, nail cutter and file, and the way a
// tool goes back to the panel.
#include "scenes/spa/SpaScene.h"

#include <algorithm>

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;
using spa::Grip;
using spa::ToolKind;

namespace {
constexpr int kDropTag = 10;    // a spot that is a water drop
constexpr int kBrushedTag = 5;  // a spot the mask brush has passed
constexpr int kFoamTag = 1;     // a spot as every page starts it
constexpr int kUncutTag = -1, kCutTag = 1, kFiledTag = 2;

bool isShower(ToolKind k) { return k == ToolKind::ShowerDust || k == ToolKind::ShowerMask; }

ParticleSystem* addParticle(Node* parent, const char* file, int z) {
    auto ps = ParticleSystem::create(file);
    ParticleSystem* raw = ps.get();
    parent->addChild(std::move(ps), z);
    raw->stopSystem();
    return raw;
}
}  // namespace

namespace spa {

std::vector<ToolRow> careToolsAnd(std::vector<ToolRow> own) {
    const char* const shower = "SV_PanelShower.png";
    const char* const showerUse = "SV_UseShower.png";
    const char* const towel = "SV_PanelTowel.png";
    const char* const towelUse = "SV_UseTowel.png";
    std::vector<ToolRow> tools{
        {ToolKind::Soap, "SV_SoapPanel.png", "SV_SoapUse.png", {100, 120}, 0, Grip::Above, 255},
        {ToolKind::ShowerDust, shower, showerUse, {662, 108}, 0, Grip::LowerLeft, 100},
        {ToolKind::Towel, towel, towelUse, {389, 89}, 0, Grip::AtFinger, 100},
        {ToolKind::MaskBrush,
         "HS_SpaBrush1_Panel.png",
         "HS_SpaBrush1_Panel.png",
         {128, 140},
         1,
         Grip::LowerLeft,
         255},
        {ToolKind::ShowerMask, shower, showerUse, {662, 108}, 1, Grip::LowerLeft, 100},
        {ToolKind::Towel, towel, towelUse, {389, 89}, 1, Grip::AtFinger, 100},
        {ToolKind::NailCutter, "HS_NailCutterPanel.png", "HS_NailCutter1.png", {389, 149}, 2, Grip::AtFinger},
        {ToolKind::NailFile, "HS_NailShaper.png", "HS_NailShaperUse.png", {389, 119}, 3, Grip::Above},
    };
    tools.insert(tools.end(), own.begin(), own.end());
    return tools;
}

std::vector<UnderlayRow> careUnderlaysAnd(std::vector<UnderlayRow> own) {
    std::vector<UnderlayRow> underlays{
        {"SV_panel_plate1.png", {100, 120}, 0},  // the soap dish
        {"HS_MaskBottle1.png", {140, 114}, 1},   // beside the mask brush
    };
    underlays.insert(underlays.end(), own.begin(), own.end());
    return underlays;
}

}  // namespace spa

// --- layout ---------------------------------------------------------------------------

bool SpaScene::layout() {
    whichLevel = levelNumber();
    soundGuard = createSprite(this, "HS_bg.png", level::parked, 0);
    backgroundSprite = createSpriteBG(this, "HS_bg.png", canvasCentre(), 0);
    CreateAll();
    createPanel();
    createExtras();
    menuButton = level::createMenuButton(this);
    nextButton = level::createNextButton(this);
    nextButton->setScale(0);
    setPanel();
    return true;
}

void SpaScene::CreateAll() {
    const spa::SpaTables& t = tables();
    createBody();
    createSprite(this, t.nailOverlay.picture, t.nailOverlay.pos, 5);
    fileProbe = createSprite(this, "brush.png", {353, 470}, 0, 1.2f, 1.0f);
    fileProbe->setLocalZOrder(-5);  // behind the background: a hit box only
    maskSprite = createSprite(this, t.mask.picture, t.mask.pos, 2);
    maskSprite->setOpacity(0);
    dustSprite = createSprite(this, t.dust.picture, t.dust.pos, 5);
    spotPositions = t.spotPositions;
    for (Vec2 p : spotPositions) {
        spots.push_back(createSprite(this, "Bubble.png", p, 5));
        spots.back()->setOpacity(0);
    }
    nailPoints = t.nailPoints;
    nailToolPoints = t.nailToolPoints;
    for (int k = 0; k < 5; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, t.nailPattern, k + 1);
        Sprite* nail = createSprite(this, name, nailPoints[k], 6);
        nail->setOpacity(0);
        nail->setTag(kUncutTag);
        nailSprites.push_back(nail);
    }
    waterParticle = addParticle(this, "water1.plist", 11);
    waterParticle->setStartSize(10);
    waterParticle->setAngleVar(70);
    waterParticle->setSpeedVar(100);
    waterParticle->setGravity({-500, -500});
    waterParticle->setPosVar({20, 20});
    foamParticle = addParticle(this, "HM_CPar.plist", 8);
    foamParticle->setDuration(-1);
    perfumeParticle = addParticle(this, "pinklight1.plist", 9);
    maskProbe = createSprite(this, "brush.png", level::parked, 0);
    maskProbe->setLocalZOrder(-100);  // behind the background: a hit box only
}

void SpaScene::createPanel() {
    const spa::SpaTables& t = tables();
    toolPanel = createSprite(this, "panel.png", {OFloat{384, 512}.get(), -layoutPosChange() / 3}, 8);
    toolPanel->setAnchorPoint({0.5f, 0});
    for (const spa::UnderlayRow& u : t.underlays)
        panelUnderlays.push_back(createSprite(toolPanel, u.picture, u.pos, 0));
    for (const spa::ToolRow& row : t.tools) {
        Sprite* icon = createSprite(toolPanel, row.icon, row.iconPos, 8);
        panelTools.push_back(icon);
        Sprite* held = createSprite(this, row.inHand, level::parked, 10);
        if (row.kind == ToolKind::MaskBrush) held->setFlippedX(true);
        if (row.kind == ToolKind::NailFile) held->setRotation(30);
        toolsInHand.push_back(held);
    }
    // The soap lies in its box.
    const Size soap = panelTools[0]->contentSize();
    createSprite(panelTools[0], "SV_SoapBox1.png", {soap.width / 2, soap.height / 2}, 0);
}

void SpaScene::setPanel() {
    for (size_t i = 0; i < spots.size(); ++i) {
        Sprite* spot = spots[i];
        spot->stopAllActions();
        spot->setPosition(spotPositions[i]);
        const float k = i % 2 == 0 ? 1.0f : 2.0f;
        spot->runAction(repeatForever(sequence(scaleTo(0.3f * k, 0.95f), scaleTo(0.3f * (k + 1), 1.0f))));
        spot->setTag(kFoamTag);
        spot->setOpacity(0);
    }
    const spa::SpaTables& t = tables();
    for (Sprite* icon : panelTools) icon->setScale(0);
    for (Sprite* u : panelUnderlays) {
        u->setScale(0);
        u->setOpacity(255);
    }
    for (size_t i = 0; i < t.tools.size(); ++i) {
        if (t.tools[i].page != panelPage) continue;
        panelTools[i]->setScale(1);
        if (t.tools[i].shownOpacity >= 0) panelTools[i]->setOpacity(uint8_t(t.tools[i].shownOpacity));
    }
    for (size_t k = 0; k < t.underlays.size(); ++k)
        if (t.underlays[k].page == panelPage) panelUnderlays[k]->setScale(1);
}

Vec2 SpaScene::adjustPosition() const {
    Vec2 grip;
    if (selectedTool >= 0) {
        const Size s = toolsInHand[selectedTool]->contentSize();
        switch (tables().tools[selectedTool].grip) {
            case Grip::AtFinger:
                break;
            case Grip::Above:
                grip = {0, 100};
                break;
            case Grip::LowerLeft:
                grip = {-s.width / 2, s.height / 2};
                break;
        }
    }
    return grip + Vec2{0, layoutPosChange() / 3};
}

Vec2 SpaScene::iconPositionInLayer(int i) const {
    return convertToNodeSpace(toolPanel->convertToWorldSpace(panelTools[i]->position()));
}

// --- touch ------------------------------------------------------------------------------

bool SpaScene::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    if (level::cornerButtonsTake(touchPoint, menuButton, nextButton, level::toNextScene(this, true)))
        return true;
    if (!toolsOffered() || selectedTool != -1) return true;
    const Vec2 inPanel = toolPanel->convertToNodeSpace(convertToWorldSpace(touchPoint));
    for (size_t i = 0; i < panelTools.size(); ++i)
        if (panelTools[i]->boundingBox().containsPoint(inPanel) && panelTools[i]->opacity() == 255)
            takeTool(int(i));
    return true;
}

void SpaScene::takeTool(int i) {
    TapItem();
    selectedTool = i;
    const spa::ToolRow& row = tables().tools[i];
    if (row.kind == ToolKind::Tapped) {
        tapTool(i);
        selectedTool = -1;
        return;
    }
    if (row.kind == ToolKind::Own)
        takeOwnTool(i);
    else
        putInHand(i);
    Sprite* held = toolsInHand[i];
    if (row.kind == ToolKind::Soap) {
        foamParticle->setPosition(held->position() + Vec2{-15, 75});
        foamParticle->resetSystem();
    } else if (isShower(row.kind)) {
        loopSoundId = audio().playEffect("Shower.mp3", true, 1.0f, 0.0f, 1.0f);
        held->setFlippedX(false);
        waterParticle->setScaleX(1);
        waterParticle->setPosition(held->position() + Vec2{-35, 55});
        waterParticle->resetSystem();
    }
}

void SpaScene::putInHand(int i) {
    panelTools[i]->setOpacity(0);
    toolsInHand[i]->setPosition(touchPoint + adjustPosition());
    toolsInHand[i]->setLocalZOrder(10);
}

void SpaScene::onTouchMoved(Touch* touch) {
    SceneFrame::onTouchMoved(touch);
    const int t = selectedTool;
    if (t == -1) return;
    toolsInHand[t]->setPosition(touchPoint + adjustPosition());
    toolsInHand[t]->setLocalZOrder(10);
    switch (tables().tools[t].kind) {
        case ToolKind::Soap:
            soapMove(t);
            break;
        case ToolKind::ShowerDust:
        case ToolKind::ShowerMask:
            showerMove(t);
            break;
        case ToolKind::Towel:
            towelMove(t);
            break;
        case ToolKind::MaskBrush:
            brushMove(t, touch);
            break;
        case ToolKind::NailCutter:
            cutterMove(t);
            break;
        case ToolKind::NailFile:
            fileMove(t);
            break;
        case ToolKind::Own:
            moveOwnTool(t);
            break;
        case ToolKind::Tapped:
            break;
    }
}

void SpaScene::onTouchEnded(Touch* touch) {
    SceneFrame::onTouchEnded(touch);
    stopRubbing();
    audio().stopEffect(loopSoundId);
    toolTouchEnd();
}

// --- move rules -------------------------------------------------------------------------

void SpaScene::rubbingSound(const std::string& file, float coolDown) {
    if (soundGuard->numberOfRunningActions() != 0) return;
    soundGuard->runAction(delayTime(coolDown));
    playSFX(file);
}

// The rubbing sound ends with the stroke.
void SpaScene::stopRubbing() { audio().stopEffect(SFX); }

void SpaScene::afterStep(float delay, std::function<void()> then) {
    backgroundSprite->runAction(sequence(delayTime(delay), callFunc(std::move(then))));
}

void SpaScene::finishSpotStep(std::function<void()> then) {
    stopRubbing();
    setParticle(this, canvasCentre(), false);
    afterStep(0.6f, std::move(then));
    toolTouchEnd();
    HoldTouchOFF(1.0f);
}

void SpaScene::soapMove(int t) {
    Sprite* soap = toolsInHand[t];
    foamParticle->setPosition(soap->position() + Vec2{-15, 75});
    const Rect box = soap->boundingBox();
    for (Sprite* spot : spots) {
        if (!box.intersectsRect(spot->boundingBox())) continue;
        rubbingSound("applying_mask.mp3", 0.86f);
        if (spot->opacity() == 255) continue;
        const int foam = spot->opacity() + 60;
        if (foam <= 230) {
            spot->setOpacity(uint8_t(foam));
            continue;
        }
        spot->setOpacity(255);
        if (++soapCount != spa::kSoapSpotsNeeded) continue;
        setParticle(this, canvasCentre(), false);
        toolTouchEnd();
        const int page = tables().tools[t].page;  // this cancels the soap icon's way back
        for (size_t j = 0; j < panelTools.size(); ++j)
            if (tables().tools[j].page == page) panelTools[j]->stopAllActions();
        panelTools[t]->setOpacity(150);
        panelTools[t + 1]->setOpacity(255);
        return;
    }
}

void SpaScene::makeDrop(int i) {
    Sprite* spot = spots[i];
    spot->stopAllActions();
    spot->setTexture("Drop.png");
    spot->setTag(kDropTag);
    spot->setPosition(spotPositions[i]);
    spot->setOpacity(255);
    spot->setScale(1);
    spot->runAction(repeatForever(sequence(spawn(scaleTo(1, 1.0f), moveBy(1, {0, -5})),
                                           spawn(scaleTo(1, 0.0f), moveBy(1, {0, -5})), moveBy(0, {0, 10}))));
}

void SpaScene::showerMove(int t) {
    const ToolKind kind = tables().tools[t].kind;
    Sprite* shower = toolsInHand[t];
    shower->setFlippedX(false);
    waterParticle->setScaleX(1);
    waterParticle->setPosition(shower->position() + Vec2{-35, 55});
    const Vec2 p = shower->position();
    const Rect spray(p.x - 125, p.y - 50, 70, 70);
    bool pending = false;
    for (size_t i = 0; i < spots.size(); ++i) {
        if (spray.intersectsRect(spots[i]->boundingBox()) && spots[i]->tag() != kDropTag) {
            if (kind == ToolKind::ShowerDust && dustSprite->opacity() != 0) {
                const int dust = dustSprite->opacity() - 10;
                dustSprite->setOpacity(uint8_t(dust < 30 ? 0 : dust));
            }
            makeDrop(int(i));
            if (kind == ToolKind::ShowerMask && maskSprite->opacity() > 15) {
                maskSprite->setOpacity(maskSprite->opacity() - 6);
                pending = true;
                if (maskSprite->opacity() < 16) {
                    maskSprite->setOpacity(0);
                    pending = false;
                }
            }
        }
        if (spots[i]->tag() != kDropTag) pending = true;
    }
    if (pending) return;
    dustSprite->setOpacity(0);
    finishSpotStep([this, t, kind] {
        panelTools[t]->setOpacity(100);
        panelTools[t + 1]->setOpacity(255);
        if (kind == ToolKind::ShowerMask) maskSprite->setOpacity(0);
    });
}

void SpaScene::towelMove(int t) {
    const Vec2 p = toolsInHand[t]->position();
    const Rect box(p.x - 30, p.y - 30, 60, 70);
    bool wet = false;
    for (Sprite* spot : spots) {
        if (box.intersectsRect(spot->boundingBox()) && spot->opacity() == 255) {
            spot->setOpacity(0);
            rubbingSound("towel RUB.mp3", 0.79f);
        }
        wet = wet || spot->opacity() == 255;
    }
    if (wet) return;
    // Only the towel that dries the mask's rinse is dimmed; the others leave their page
    // as they are, never to be shown again.
    const bool dims = t > 0 && tables().tools[t - 1].kind == ToolKind::ShowerMask;
    finishSpotStep([this, t, dims] {
        if (dims) panelTools[t]->setOpacity(100);
        panelPage = tables().tools[t + 1].page;
        setPanel();
    });
}

void SpaScene::drawTexture(Touch* touch, Vec2 offset) {
    const Vec2 c = touchPoint;
    const Vec2 p = convertToNodeSpace(touch->previousLocation());
    const float d = c.distance(p);
    if (d <= 1) return;
    for (int m = 0; float(m) < d; ++m) maskProbe->setPosition(c + (p - c) * (float(m) / d) + offset);
}

void SpaScene::brushMove(int t, Touch* touch) {
    const Size brush = toolsInHand[t]->contentSize();
    drawTexture(touch, {35 - brush.width, brush.height - 25 + layoutPosChange() / 3});
    bool allBrushed = true;
    for (Sprite* spot : spots) {
        if (maskProbe->boundingBox().intersectsRect(spot->boundingBox()) && spot->tag() != kBrushedTag) {
            maskSprite->setOpacity(uint8_t(std::min(255, maskSprite->opacity() + 10)));
            spot->setTag(kBrushedTag);
            rubbingSound("wax liquid rub.mp3", 1.1f);
        }
        allBrushed = allBrushed && spot->tag() == kBrushedTag;
    }
    if (!allBrushed) return;
    maskSprite->setOpacity(255);
    finishSpotStep([this, t] {
        stopRubbing();
        panelTools[t]->setOpacity(100);
        panelTools[t + 1]->setOpacity(255);
    });
}

void SpaScene::cutterMove(int t) {
    Sprite* cutter = toolsInHand[t];
    for (int k = 0; k < 5; ++k) {
        if (!cutter->boundingBox().containsPoint(nailPoints[k]) || nailSprites[k]->tag() != kUncutTag)
            continue;
        playSound("plucker hair pick.mp3");
        nailSprites[k]->setOpacity(255);
        HoldTouchOFF(1.0f);
        cutter->stopAllActions();
        cutter->setPosition(nailToolPoints[k]);
        nailSprites[k]->setTag(kCutTag);
        cutter->runAction(
            animate(std::vector<std::string>{"HS_NailCutter1.png", "HS_NailCutter2.png"}, 0.1f, 2));
        nailTreated(t, 5);
        return;
    }
}

void SpaScene::fileMove(int t) {
    Sprite* file = toolsInHand[t];
    fileProbe->setPosition(touchPoint + Vec2{0, 100});
    for (int k = 0; k < 5; ++k) {
        Sprite* nail = nailSprites[k];
        if (!nail->boundingBox().intersectsRect(fileProbe->boundingBox()) || nail->tag() != kCutTag) continue;
        loopSoundId = audio().playEffect("SugInBowlSnd.mp3", true, 1.0f, 0.0f, 1.0f);
        nail->runAction(spawn(moveBy(1, {0, -50}), fadeOut(1)));
        HoldTouchOFF(1.0f);
        file->stopAllActions();
        const Vec2 rest = nailToolPoints[k];
        file->setPosition(rest + Vec2{-30, 50});
        nail->setTag(kFiledTag);
        file->runAction(
            repeat(sequence(moveTo(0.2f, rest + Vec2{-80, 30}), moveTo(0.2f, rest + Vec2{-30, 30})), 2));
        // The cutter counted 1..5 and left the count at 6, so the file finishes at 11.
        nailTreated(t, 11);
        return;
    }
}

void SpaScene::nailTreated(int t, int nailsWhenDone) {
    scheduleOnce([this](float) { toolTouchEnd(); }, 0.5f, "toolTouchEnd");
    if (++nailCount != nailsWhenDone) return;
    afterStep(1.0f, [this] { setParticle(this, spa::kNailBurstPoint, false); });
    panelPage = tables().tools[t + 1].page;
    nailCount = nailsWhenDone + 1;
    scheduleOnce([this](float) { setPanel(); }, 0.9f, "setPanel");
}

// --- back to the panel ------------------------------------------------------------------

void SpaScene::toolTouchEnd() {
    audio().stopEffect(loopSoundId);
    waterParticle->stopSystem();
    foamParticle->stopSystem();
    perfumeParticle->stopSystem();
    stopRubbing();
    if (selectedTool == -1) return;
    const int t = selectedTool;
    HoldTouchOFF(0.5f);
    Sprite* held = toolsInHand[t];
    held->stopAllActions();
    const Vec2 slot = iconPositionInLayer(t);
    auto comeBack = [] { return sequence(delayTime(0.49f), fadeTo(0, 255)); };
    panelTools[t]->runAction(comeBack());
    held->runAction(sequence(moveTo(0.5f, slot), place(level::parked)));
    const int underlay = tables().tools[t].underlay;
    if (underlay >= 0) panelUnderlays[underlay]->runAction(comeBack());
    selectedTool = -1;
}

void SpaScene::startNextPulse() {
    if (nextButton->numberOfRunningActions() == 0) nextButton->runAction(nextPulse());
}
