/*
 * Gives scenes and layers the canvas size and a centred anchor, and draws a colour layer as a
 * single quad. The size is read from the Director at construction, so nothing here follows a later
 * change of canvas until a layer's init() runs again.
 */
#include "engine/nodes/Scene.h"

#include <nlohmann/json.hpp>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace mg {

static void coverCanvas(Node& n) {
    n.setIgnoreAnchorPointForPosition(true);
    n.setAnchorPoint({0.5f, 0.5f});
    n.setContentSize(Director::get().canvasSize());
}

Layer::Layer() { coverCanvas(*this); }

bool Layer::init() {
    coverCanvas(*this);
    return true;
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B c) {
    Size s = Director::get().canvasSize();
    return create(c, s.width, s.height);
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B c, float w, float h) {
    auto l = std::make_shared<LayerColor>();
    // Replaces the canvas size set by the Layer constructor; the centred anchor stays.
    l->setContentSize({w, h});
    l->setColor({c.r, c.g, c.b});
    l->setOpacity(c.a);
    return l;
}

void LayerColor::draw(Renderer& r, const AffineTransform& world) {
    Quad q;
    const Size s = contentSize();
    // Same corner order as quadCorners().
    q.corners[0] = world.apply({0, 0});
    q.corners[1] = world.apply({s.width, 0});
    q.corners[2] = world.apply({0, s.height});
    q.corners[3] = world.apply({s.width, s.height});
    // Read from the node at each draw, so later colour or opacity changes show.
    q.color = {color().r, color().g, color().b, opacity()};
    r.draw(q);
}

void LayerColor::dumpExtra(nlohmann::json& out) const {
    out["color"] = {color().r, color().g, color().b};
}

Scene::Scene() { coverCanvas(*this); }

std::string Scene::layerClassName() const {
    return children().empty() ? className() : children().front()->className();
}

}  // namespace mg
