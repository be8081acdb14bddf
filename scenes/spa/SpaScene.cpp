// The spa mechanics: layout from the scene's tables, the panel pages, taking a tool, one
// move of a tool in hand by its spot or nail rule (SpaRules), and the way a tool goes back
// to the panel.
#include "scenes/spa/SpaScene.h"

#include <algorithm>
#include <cassert>

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;
using spa::Grip;
using spa::NailState;
using spa::SpotState;
using spa::ToolKind;

namespace {
bool isShower(ToolKind k) { return k == ToolKind::ShowerDust || k == ToolKind::ShowerMask; }

// The parent takes ownership when the pointer is moved into addChild, so the raw pointer is
// fetched first and stays usable only while the parent keeps the child. The system is stopped at
// once, so nothing is emitted until resetSystem is called on it.
ParticleSystem* addParticle(Node* parent, const char* file, int z) {
    auto ps = ParticleSystem::create(file);
    ParticleSystem* raw = ps.get();
    parent->addChild(std::move(ps), z);
    raw->stopSystem();
    return raw;
}
}  // namespace

namespace spa {

// The order of the rows drives the steps: a finished step lights row t + 1 or turns to that row's
// page, and a towel looks at row t - 1 to tell which shower came before it. The scene's own rows
// start at index 8, and at least one is needed, because finishing with the nail file at index 7
// reads the row after it.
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
    // setPanel walks the spots made here and the icons made by createPanel, so it has to come
    // after both.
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
        nail->setTag(int(NailState::Uncut));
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
    // Row i of the table, panelTools[i] and toolsInHand[i] describe the same tool. One index,
    // selectedTool, is used for all three, so rows, icons and held sprites must be added in step.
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
    // Relies on the soap being row 0 of the table. The box is a child of the icon, so it scales
    // with it when pages change.
    createSprite(panelTools[0], "SV_SoapBox1.png", {soap.width / 2, soap.height / 2}, 0);
}

// Besides showing a page, this wipes the spots, so a page turn loses whatever the previous page
// left on them. The old actions are stopped first, otherwise a drop's endless drip would go on
// moving the spot under the new pulse.
void SpaScene::setPanel() {
    assert(spots.size() == spotPositions.size());
    for (size_t i = 0; i < spots.size(); ++i) {
        Sprite* spot = spots[i];
        spot->stopAllActions();
        spot->setPosition(spotPositions[i]);
        // Neighbouring spots pulse out of step: even ones shrink in 0.3 s and grow in 0.6 s, odd
        // ones take 0.6 s and 0.9 s.
        const float k = i % 2 == 0 ? 1.0f : 2.0f;
        spot->runAction(repeatForever(sequence(scaleTo(0.3f * k, 0.95f), scaleTo(0.3f * (k + 1), 1.0f))));
        setSpotState(int(i), SpotState::Clean);
        spot->setOpacity(0);
    }
    const spa::SpaTables& t = tables();
    assert(t.tools.size() == panelTools.size() && t.underlays.size() == panelUnderlays.size());
    // Every icon is shrunk to nothing before the current page's icons are scaled back to 1. This
    // is how icons of other pages stay out of sight and out of reach, as onTouchBegan tests all
    // icons without looking at their page.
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

// Reads selectedTool, so that must be set before a tool is placed; with -1 only the layout shift
// is returned. For Grip::LowerLeft a tool of 200 x 300 gives (-100, 150): its position lies 100
// left of the finger and 150 above it, plus the shift.
Vec2 SpaScene::adjustPosition() const {
    Vec2 grip;
    if (selectedTool >= 0) {
        assert(size_t(selectedTool) < toolsInHand.size());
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

// The icon's position is in the panel's space while the held tool is a child of the layer, so the
// point goes through world space to be usable as the tool's target.
Vec2 SpaScene::iconPositionInLayer(int i) const {
    assert(i >= 0 && size_t(i) < panelTools.size());
    return convertToNodeSpace(toolPanel->convertToWorldSpace(panelTools[i]->position()));
}

SpotState SpaScene::spotState(int i) const {
    assert(i >= 0 && size_t(i) < spots.size());
    return SpotState(spots[i]->tag());
}

void SpaScene::setSpotState(int i, SpotState state) {
    assert(i >= 0 && size_t(i) < spots.size());
    spots[i]->setTag(int(state));
}

NailState SpaScene::nailState(int k) const {
    assert(k >= 0 && size_t(k) < nailSprites.size());
    return NailState(nailSprites[k]->tag());
}

// --- touch ------------------------------------------------------------------------------

bool SpaScene::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    if (level::cornerButtonsTake(touchPoint, menuButton, nextButton, level::toNextScene(this, true)))
        return true;
    // One tool at a time: until toolTouchEnd sets selectedTool back to -1, no other can be taken.
    // An icon must also be fully opaque, which shuts out dimmed icons (100) and the one whose tool
    // is away (0).
    if (!toolsOffered() || selectedTool != -1) return true;
    const Vec2 inPanel = toolPanel->convertToNodeSpace(convertToWorldSpace(touchPoint));
    for (size_t i = 0; i < panelTools.size(); ++i)
        if (panelTools[i]->boundingBox().containsPoint(inPanel) && panelTools[i]->opacity() == 255)
            takeTool(int(i));
    return true;
}

// selectedTool is set before the hooks run because putInHand places the tool through
// adjustPosition. A tapped tool clears it again at once, so no flight back follows. The particles
// are aimed last, since they take their place from the held sprite.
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
        aimParticles(row.kind, held);
        foamParticle->resetSystem();
    } else if (isShower(row.kind)) {
        loopSoundId = audio().playEffect("Shower.mp3", true, 1.0f, 0.0f, 1.0f);
        aimParticles(row.kind, held);
        waterParticle->resetSystem();
    }
}

void SpaScene::aimParticles(ToolKind kind, Sprite* held) {
    if (kind == ToolKind::Soap) {
        foamParticle->setPosition(held->position() + Vec2{-15, 75});
    } else if (isShower(kind)) {
        held->setFlippedX(false);
        waterParticle->setScaleX(1);
        waterParticle->setPosition(held->position() + Vec2{-35, 55});
    }
}

void SpaScene::putInHand(int i) {
    // Hidden by opacity, not scale, so that the icon keeps its slot and toolTouchEnd can bring it
    // back by opacity alone.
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
    const ToolKind kind = tables().tools[t].kind;
    if (const spa::SpotRule* rule = spa::spotRuleFor(kind)) {
        aimParticles(kind, toolsInHand[t]);
        // The probe has to be moved before workSpots reads its box. The offset carries the same
        // third of the layout shift as adjustPosition: for a 100 x 200 brush and a shift of 30 it
        // is (-65, 185).
        if (rule->reach == spa::Reach::MaskProbe) {
            const Size brush = toolsInHand[t]->contentSize();
            drawTexture(touch, {35 - brush.width, brush.height - 25 + layoutPosChange() / 3});
        }
        workSpots(t, *rule);
    } else if (const spa::NailRule* rule = spa::nailRuleFor(kind)) {
        workNails(t, *rule);
    } else if (kind == ToolKind::Own) {
        moveOwnTool(t);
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

// The wait runs on the background because toolTouchEnd stops the held tool's own actions, which
// would cancel the follow-up with them.
void SpaScene::afterStep(float delay, std::function<void()> then) {
    backgroundSprite->runAction(sequence(delayTime(delay), callFunc(std::move(then))));
}

void SpaScene::finishSpotStep(std::function<void()> then) {
    stopRubbing();
    setParticle(this, canvasCentre(), false);
    // The 0.6 s must stay longer than the 0.49 s after which toolTouchEnd makes the icon opaque
    // again; a shorter wait would let that undo the dimming done in `then`.
    afterStep(0.6f, std::move(then));
    toolTouchEnd();
    HoldTouchOFF(1.0f);
}

// The pulse is stopped before the drip starts, as both scale the spot. The state is set here too,
// so passOver doesn't set it for drops.
void SpaScene::makeDrop(int i) {
    Sprite* spot = spots[i];
    spot->stopAllActions();
    spot->setTexture("Drop.png");
    setSpotState(i, SpotState::Drop);
    spot->setPosition(spotPositions[i]);
    spot->setOpacity(255);
    spot->setScale(1);
    // The moves add up to zero (-5 - 5 + 10), so the drop doesn't creep down however long it
    // repeats. The jump back up comes while the scale is 0 and can't be seen; the next round then
    // grows the drop again as it falls.
    spot->runAction(repeatForever(sequence(spawn(scaleTo(1, 1.0f), moveBy(1, {0, -5})),
                                           spawn(scaleTo(1, 0.0f), moveBy(1, {0, -5})), moveBy(0, {0, 10}))));
}

void SpaScene::drawTexture(Touch* touch, Vec2 offset) {
    const Vec2 c = touchPoint;
    const Vec2 p = convertToNodeSpace(touch->previousLocation());
    const float d = c.distance(p);
    if (d <= 1) return;
    // The probe comes to rest within one point of the previous finger position, offset added: for
    // a move of 10.5 points the last m is 10. That resting place is what reachOf reads.
    for (int m = 0; float(m) < d; ++m) maskProbe->setPosition(c + (p - c) * (float(m) / d) + offset);
}

// Each spot is tested twice: once to give it a pass, then again to see whether the rule would
// still take it, which keeps the step open. Spots outside the reach count in the second test as
// well, so a step without spotsNeeded can't end just because the tool is away from them.
void SpaScene::workSpots(int t, const spa::SpotRule& rule) {
    const Rect reach = reachOf(rule, t);
    bool unfinished = false;
    for (size_t i = 0; i < spots.size(); ++i) {
        const bool covered = reach.intersectsRect(spots[i]->boundingBox());
        // The sound's name isn't checked for null here, so a rule with rubsAnyCovered must have
        // one.
        if (covered && rule.rubsAnyCovered) rubbingSound(rule.rubbing, rule.coolDown);
        if (covered && spa::takes(rule, spotState(int(i)))) {
            const bool changed = passOver(rule, int(i), unfinished);
            // soapCount goes up only when a spot has really turned and the rule counts spots, so
            // the order of these conditions matters. The return is needed because spotStepDone has
            // already sent the tool back.
            if (changed && rule.spotsNeeded > 0 && ++soapCount == rule.spotsNeeded) {
                spotStepDone(t, rule);
                return;
            }
            if (rule.rubbing && !rule.rubsAnyCovered) rubbingSound(rule.rubbing, rule.coolDown);
        }
        if (spa::takes(rule, spotState(int(i)))) unfinished = true;
    }
    if (rule.spotsNeeded == 0 && !unfinished) spotStepDone(t, rule);
}

Rect SpaScene::reachOf(const spa::SpotRule& rule, int t) const {
    switch (rule.reach) {
        case spa::Reach::ToolBox:
            return toolsInHand[t]->boundingBox();
        case spa::Reach::Around: {
            const Vec2 p = toolsInHand[t]->position();
            // The rule's origin is relative to the tool: with the tool at (300, 400) and an origin
            // of (-50, -20), the box starts at (250, 380).
            return {p.x + rule.around.origin.x, p.y + rule.around.origin.y, rule.around.size.width,
                    rule.around.size.height};
        }
        case spa::Reach::MaskProbe:
            break;
    }
    return maskProbe->boundingBox();
}

bool SpaScene::passOver(const spa::SpotRule& rule, int i, bool& unfinished) {
    Sprite* spot = spots[i];
    if (rule.buildUp > 0) {
        // The opacity doubles as the foam counter. With a buildUp of 50 the passes give 50, 100,
        // 150 and 200; the fifth would give 250, above 230, so the spot turns. Earlier passes
        // return false and aren't counted.
        const int coat = spot->opacity() + rule.buildUp;
        if (coat <= 230) {
            spot->setOpacity(uint8_t(coat));
            return false;
        }
    }
    if (rule.rinses == spa::Coat::Dust && dustSprite->opacity() != 0) {
        // Values under 30 go straight to 0 (35 becomes 25, so 0), which also keeps a negative
        // result out of the uint8_t. From 255, 21 spots leave 45, and spotStepDone clears that
        // rest.
        const int dust = dustSprite->opacity() - 10;
        dustSprite->setOpacity(uint8_t(dust < 30 ? 0 : dust));
    }
    if (rule.to == SpotState::Drop) {
        makeDrop(i);
    } else {
        if (rule.to == SpotState::Foamed) spot->setOpacity(255);
        // Only hidden: the drip goes on unseen until setPanel stops it.
        if (rule.to == SpotState::Dried) spot->setOpacity(0);
        setSpotState(i, rule.to);
    }
    if (rule.rinses == spa::Coat::Mask && maskSprite->opacity() > 15) {
        // Turning 21 spots once takes a full mask from 255 to 129, not to 0; the follow-up in
        // spotStepDone removes what is left.
        maskSprite->setOpacity(maskSprite->opacity() - 6);
        unfinished = true;  // still rinsing: the step goes on to the next move at least
        if (maskSprite->opacity() < 16) {
            maskSprite->setOpacity(0);
            unfinished = false;
        }
    }
    // From 0, 21 spots reach 210, and spotStepDone fills the coat up to 255.
    if (rule.paints == spa::Coat::Mask) maskSprite->setOpacity(uint8_t(std::min(255, maskSprite->opacity() + 10)));
    return true;
}

// A step that counts spots switches the icons at once; the others do it in a follow-up after the
// tool has flown back. Both need a row after t, to light it or to take its page.
void SpaScene::spotStepDone(int t, const spa::SpotRule& rule) {
    const auto& tools = tables().tools;
    assert(size_t(t) + 1 < tools.size() && size_t(t) + 1 < panelTools.size());
    if (rule.spotsNeeded > 0) {
        // Ended at once, mid-stroke: the burst, the tool back, the next icon lit.
        setParticle(this, canvasCentre(), false);
        toolTouchEnd();
        const int page = tools[t].page;  // this cancels the tool icon's way back
        // Has to come after toolTouchEnd, which has just started the action that would make the
        // used icon opaque again 0.49 s later and undo its dimming.
        for (size_t j = 0; j < panelTools.size(); ++j)
            if (tools[j].page == page) panelTools[j]->stopAllActions();
        panelTools[t]->setOpacity(rule.usedOpacity);
        panelTools[t + 1]->setOpacity(255);
        return;
    }
    if (rule.rinses != spa::Coat::None) dustSprite->setOpacity(0);
    if (rule.paints == spa::Coat::Mask) maskSprite->setOpacity(255);
    // Only the towel that dries the mask's rinse is dimmed; the others leave their page
    // as they are, never to be shown again.
    const bool dims = rule.end == spa::StepEnd::LightNext || (t > 0 && tools[t - 1].kind == ToolKind::ShowerMask);
    // The follow-up runs 0.6 s later and keeps only this pointer, so the rule must live on after
    // this call; a temporary rule would leave it dangling.
    const spa::SpotRule* r = &rule;
    finishSpotStep([this, t, r, dims] {
        if (r->paints != spa::Coat::None) stopRubbing();  // the brush's last stroke is cut again
        if (dims) panelTools[t]->setOpacity(r->usedOpacity);
        if (r->end == spa::StepEnd::TurnPage) {
            panelPage = tables().tools[t + 1].page;
            setPanel();
        } else {
            panelTools[t + 1]->setOpacity(255);
        }
        if (r->rinses == spa::Coat::Mask) maskSprite->setOpacity(0);
    });
}

// Treats at most one nail per move, the lowest index that is both under the tool and in the rule's
// `from` state. Nails already treated no longer match and are passed over.
void SpaScene::workNails(int t, const spa::NailRule& rule) {
    Sprite* tool = toolsInHand[t];
    if (rule.reach == spa::NailReach::NailUnderProbe) fileProbe->setPosition(touchPoint + Vec2{0, 100});
    assert(nailSprites.size() == nailPoints.size() && nailSprites.size() == nailToolPoints.size());
    for (int k = 0; k < int(nailSprites.size()); ++k) {
        Sprite* nail = nailSprites[k];
        const bool under = rule.reach == spa::NailReach::ToolOverPoint
                               ? tool->boundingBox().containsPoint(nailPoints[k])
                               : nail->boundingBox().intersectsRect(fileProbe->boundingBox());
        if (!under || nailState(k) != rule.from) continue;
        if (rule.soundLoops)
            loopSoundId = audio().playEffect(rule.sound, true, 1.0f, 0.0f, 1.0f);
        else
            playSound(rule.sound);
        rule.nailLook(nail);
        // Touch is held off so that a moving finger doesn't drag the tool from its resting place
        // while its motion plays; nailTreated sends it back after 0.5 s.
        HoldTouchOFF(1.0f);
        tool->stopAllActions();
        const Vec2 rest = nailToolPoints[k];
        tool->setPosition(rest + rule.restOffset);
        nail->setTag(int(rule.to));
        tool->runAction(rule.toolMotion(rest));
        nailTreated(t, rule.nailsWhenDone);
        return;
    }
}

void SpaScene::nailTreated(int t, int nailsWhenDone) {
    assert(size_t(t) + 1 < tables().tools.size());
    scheduleOnce([this](float) { toolTouchEnd(); }, 0.5f, "toolTouchEnd");
    if (++nailCount != nailsWhenDone) return;
    afterStep(1.0f, [this] { setParticle(this, spa::kNailBurstPoint, false); });
    panelPage = tables().tools[t + 1].page;
    // One counter serves both nail steps. If the cutter ends at 5, it leaves 6 here, and the
    // file's five nails then count 7 to 11. The extra one also means a later nail can't hit the
    // same end value again.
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
    assert(size_t(t) < panelTools.size() && size_t(t) < toolsInHand.size());
    HoldTouchOFF(0.5f);
    Sprite* held = toolsInHand[t];
    held->stopAllActions();
    const Vec2 slot = iconPositionInLayer(t);
    // The icon appears 0.01 s before the 0.5 s flight ends, so the slot isn't seen empty. Each
    // call builds a new action, as the icon and the underlay need one each.
    auto comeBack = [] { return sequence(delayTime(0.49f), fadeTo(0, 255)); };
    panelTools[t]->runAction(comeBack());
    held->runAction(sequence(moveTo(0.5f, slot), place(level::parked)));
    const int underlay = tables().tools[t].underlay;
    if (underlay >= 0) panelUnderlays[underlay]->runAction(comeBack());
    // Cleared while the tool is still flying, so further moves of the same touch don't pull it
    // back to the finger.
    selectedTool = -1;
}

void SpaScene::startNextPulse() {
    if (nextButton->numberOfRunningActions() == 0) nextButton->runAction(nextPulse());
}
