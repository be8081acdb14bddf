// The studio scenes' corner buttons, direct exits, hit tests and bursts.
#include "scenes/dressup/Studio.h"

#include "engine/actions/Actions.h"
#include "scenes/shared/LevelButtons.h"

using namespace mg;

namespace studio {

TopButtons createTopButtons(Node* layer, const std::string& menuFile, const std::string& nextFile) {
    return {level::createMenuButton(layer, menuFile), level::createNextButton(layer, nextFile)};
}

Sprite* createBottomPanelPicture(Node* parent, float y, int z) {
    // Only x depends on the orientation; y is the picture's lower edge because of the
    // bottom-centre anchor set next.
    Sprite* panel = createSprite(parent, "panel.png", {OFloat{384, 512}.get(), y}, unsigned(z));
    panel->setAnchorPoint({0.5f, 0});
    return panel;
}

Layer* addLayer(Node* parent, Vec2 pos, int z) {
    auto layer = createDesignLayer();
    // Taken before the move below, which gives up the local handle.
    Layer* raw = layer.get();
    parent->addChild(std::move(layer), z);
    raw->setPosition(pos);
    return raw;
}

bool hits(const Node* layer, Vec2 layerPoint, const Node* n) {
    // Lets callers pass buttons their scene does not have.
    if (!n) return false;
    const Vec2 world = layer->convertToWorldSpace(layerPoint);
    // A bounding box is in its parent's coordinates, so the point goes from the layer to the world
    // and then into that parent. This keeps the test right for buttons inside a moved panel.
    const Vec2 local = n->parent() ? n->parent()->convertToNodeSpace(world) : world;
    return n->boundingBox().containsPoint(local);
}

void burstAt(Node* layer, const Node* n) {
    // The node's position is relative to its parent, so it passes through world space to reach the
    // layer's own coordinates.
    const Vec2 world = n->parent() ? n->parent()->convertToWorldSpace(n->position()) : n->position();
    setParticle(layer, layer->convertToNodeSpace(world), false);
}

void celebrate(Node* layer, Node* next) {
    setParticle(layer, canvasCentre(), true);
    next->runAction(nextPulse());
}

}  // namespace studio
