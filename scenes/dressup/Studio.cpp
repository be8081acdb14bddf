// The studio scenes' corner buttons, exits, hit tests and bursts.
#include "scenes/dressup/Studio.h"

#include "app/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "screens/LoadingScreen.h"

using namespace mg;

namespace studio {

Vec2 canvasCentre() { return OPoint{{384, 512}, {512, 384}}; }

TopButtons createTopButtons(Node* layer, const std::string& menuFile, const std::string& nextFile) {
    const float top = OFloat{964, 708}.get() + phonePosChange;
    return {createSprite(layer, menuFile, {60, top}, 100),
            createSprite(layer, nextFile, {OFloat{708, 964}.get(), top}, 100)};
}

Layer* addLayer(Node* parent, Vec2 pos, int z) {
    auto layer = Layer::create();
    layer->init();
    Layer* raw = layer.get();
    parent->addChild(std::move(layer), z);
    raw->setPosition(pos);
    return raw;
}

void leaveThen(Node* button, Node* busy, std::function<void()> then) {
    TapButton();
    busyForever(busy);
    button->runAction(pressBounceThen(std::move(then)));
}

void leaveThroughLoading(Node* button, Node* busy, int sceneId, bool advertisement) {
    leaveThen(button, busy, [sceneId, advertisement] {
        Director::get().replaceScene(LoadingScreen::createScene(sceneId, advertisement));
    });
}

bool hits(const Node* layer, Vec2 layerPoint, const Node* n) {
    if (!n) return false;
    const Vec2 world = layer->convertToWorldSpace(layerPoint);
    const Vec2 local = n->parent() ? n->parent()->convertToNodeSpace(world) : world;
    return n->boundingBox().containsPoint(local);
}

void burstAt(Node* layer, const Node* n) {
    const Vec2 world = n->parent() ? n->parent()->convertToWorldSpace(n->position()) : n->position();
    setParticle(layer, layer->convertToNodeSpace(world), false);
}

void celebrate(Node* layer, Node* next) {
    setParticle(layer, canvasCentre(), true);
    next->runAction(nextPulse());
}

}  // namespace studio
