// Level 16, the house entry: layout, the aarti close-up from a snapshot, the plate's
// circles, the kalash and the mother-in-law.
#include "scenes/GrahPravesh.h"

#include <algorithm>

#include "globals/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/RenderTexture.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
constexpr int kMenuPulseTag = 16;
constexpr int kPlateCircles = 4;
// The close-up's region of the snapshot, measured from the picture's lower-left corner.
const Rect kCloseUp{130, 598, 466, 434};
constexpr float kCloseUpScale = 1.431f;

OPoint panelSlot(float y) { return OPoint{{384, y}, {512, y}}; }

// The part of `region` (canvas points) that lies on the canvas: the snapshot holds only that,
// since nothing is drawn beyond the canvas and the close-up shows no more.
Rect keptOf(Rect region, Size canvas) {
    const float left = std::max(0.0f, region.minX()), right = std::min(canvas.width, region.maxX());
    const float bottom = std::max(0.0f, region.minY()), top = std::min(canvas.height, region.maxY());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// A sprite at z 2 of `parent` showing the snapshot of `kept` (the on-canvas part of
// `region`), placed so that it stays where the whole region, centred at `centre` and scaled,
// would show it. Our pictures keep their rows top-down, so no flip is needed.
Sprite* cutFromSnapshot(Node* parent, const TexturePtr& snapshot, Rect region, Rect kept, Vec2 centre, float scale) {
    const Vec2 shift{kept.midX() - region.midX(), kept.midY() - region.midY()};
    auto sprite = Sprite::createWithTexture(snapshot, Rect{0, 0, kept.size.width, kept.size.height});
    Sprite* raw = sprite.get();
    parent->addChild(sprite, 2);
    raw->setPosition(centre + shift * scale);
    raw->setScale(scale);
    return raw;
}
}  // namespace

bool GrahPravesh::layout() {
    whichLevel = 16;
    backgroundSprite = createSpriteBG(this, "GP_bg.png", canvasCentre(), 0);
    createSprite(this, "WV_Use_2_Item_1.png", {349.2f, 671.38f}, 0);
    couple = Couple::build(this, {60, 64.25f}, {-79.2f, 117.37f});
    brideLayer = couple.brideLayer;
    brideFaceLayer = couple.brideFaceLayer;
    groomLayer = couple.groomLayer;
    createSprite(this, "WV_Use_1_Item_1.png", {266.4f, 708.45f}, 0);
    createSprite(this, "WV_Use_1_Item_2.png", {452.4f, 714.63f}, 0);
    createSprite(this, "WV_Use_4_Item_1.png", {452.4f, 878.95f}, 0);
    createSprite(this, "WV_Use_5_Item_1.png", {454.8f, 756.63f}, 0);
    createPanel();
    CreateAartiLyr();

    auto flowers = ParticleSystem::create("flowerFall_Main.plist");
    flowerParticle = flowers.get();
    addChild(flowers, 11);
    flowerParticle->setDuration(-1);
    flowerParticle->setScaleY(-1);
    flowerParticle->setTotalParticles(60);
    flowerParticle->setPosition(OPoint{{384, 1024 + layoutPosChange()}, {512, 768 + layoutPosChange()}});
    flowerParticle->stopSystem();

    ladyKalash = createSprite(this, "GP_LadyKalash1.png", {492, 353}, 0);
    ladyKalash->setOpacity(0);
    panelItems[0]->runAction(moveTo(1, panelSlot(100)));  // the plate rises into view
    menuButton = level::createMenuButton(this);
    return true;
}

void GrahPravesh::createPanel() {
    toolPanel = createSprite(this, "panel.png", panelSlot(-layoutPosChange() / 3), 1);
    toolPanel->setAnchorPoint({0.5f, 0.0f});
    for (int n = 1; n <= 2; ++n)
        panelItems[n - 1] = createSprite(toolPanel, pictureName("GP_PanelItem%d.png", n), panelSlot(-350), 8);
}

void GrahPravesh::CreateAartiLyr() {
    auto layer = createDesignLayer();
    aartiLayer = layer.get();
    addChild(layer, 10);
    aartiLayer->setScale(0);

    // A snapshot of the scene as laid out so far, drawn at its own size. Only the close-up's
    // region is drawn: a whole-canvas picture would cost the frame that builds the scene a
    // second full draw, and the close-up shows nothing else of it.
    const Rect kept = keptOf(kCloseUp, designSize());
    auto snapshot = RenderTexture::create(int(kept.size.width), int(kept.size.height));
    const float sx = scaleX(), sy = scaleY();
    const Vec2 at = position();  // a fitted design sits off the origin
    setScale(1);
    setPosition(0, 0);
    snapshot->capture(*this, {0, 0, 0, 0}, kept.origin);
    setPosition(at);
    setScale(sx, sy);

    auto dim = LayerColor::create({0, 0, 0, 255});
    dim->setScale(fittedPortrait() ? 4 : 2);  // a fitted design is far narrower than the canvas
    dim->setOpacity(150);
    aartiLayer->addChild(dim, 0);
    aartiSnapshot = cutFromSnapshot(aartiLayer, snapshot->texture(), kCloseUp, kept, {384, 570}, kCloseUpScale);
    aartiPlate = createSprite(aartiLayer, "GP_AartiPopup2.png", {372, 389}, 2);
    createSprite(aartiLayer, "GP_AartiPopup3.png", {384, 570}, 2);
    aartiPath = {{372, 389}, {272, 430}, {472, 430}};
}

bool GrahPravesh::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    if (level::cornerButtonsTake(touchPoint, menuButton, nullptr, {})) return true;
    if (ladyKalash->opacity() == 255 && ladyKalash->boundingBox().containsPoint(touchPoint)) {
        offerKalash();
        return true;
    }
    if (aartiLayer->scaleX() != 0) return true;  // the close-up is open or closing
    const Vec2 inPanel = toolPanel->convertToNodeSpace(convertToWorldSpace(touchPoint));
    for (int i = 0; i < 2; ++i) {
        Sprite* item = panelItems[i];
        if (item->opacity() != 255 || !item->boundingBox().containsPoint(inPanel)) continue;
        TapItem();
        item->setOpacity(0);
        if (i == 0)
            performAarti();
        else
            callMotherInLaw();
        break;
    }
    return true;
}

void GrahPravesh::performAarti() {
    aartiLayer->runAction(scaleTo(0.5f, 1));
    aartiLayer->runAction(sequence(scaleTo(0.5f, 1), delayTime(7), scaleTo(0.3f, 0)));
    const Path path = aartiPath;
    aartiPlate->runAction(sequence(delayTime(1), callFunc([this] { flowerParticle->resetSystem(); }),
                                   repeat(bezierTo(1.5f, path.control1, path.control2, path.end), kPlateCircles),
                                   callFunc([this] {
                                       setParticle(this, canvasCentre(), false);
                                       flowerParticle->stopSystem();
                                       panelItems[1]->runAction(moveTo(1, panelSlot(100)));
                                   })));
}

void GrahPravesh::callMotherInLaw() {
    ladyKalash->setOpacity(255);
    ladyKalash->runAction(repeatForever(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.0f))));
}

void GrahPravesh::offerKalash() {
    TapItem();
    ladyKalash->stopAllActions();
    ladyKalash->runAction(pressBounce());
    ladyKalash->setTexture("GP_LadyKalash2.png");
    setParticle(this, {}, true);
    // Every further tap offers again; the Menu keeps one pulse.
    menuButton->stopActionByTag(kMenuPulseTag);
    ActionPtr pulse = nextPulse();
    pulse->setTag(kMenuPulseTag);
    menuButton->runAction(std::move(pulse));
}
