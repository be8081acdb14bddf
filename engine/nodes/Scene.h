// Scenes and layers cover the canvas: their position is their lower-left corner while
// scaling and rotation happen about their centre (the phone stretch depends on this).
// A colour layer fills its area with one colour.
#pragma once
#include "engine/nodes/Node.h"

namespace mg {

class Layer : public Node {
public:
    Layer();
    static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }
    std::string className() const override { return "Layer"; }
    // Framework initialisation: canvas size, anchor at the centre, position = lower-left.
    virtual bool init();
};

class LayerColor : public Layer {
public:
    static std::shared_ptr<LayerColor> create(Color4B c);
    static std::shared_ptr<LayerColor> create(Color4B c, float w, float h);
    std::string className() const override { return "LayerColor"; }
    void draw(Renderer& r, const AffineTransform& world) override;
    void dumpExtra(nlohmann::json& out) const override;
};

class Scene : public Node {
public:
    Scene();
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
    std::string className() const override { return "Scene"; }
    // The class name of the scene's first child (its screen layer), for traces.
    std::string layerClassName() const;
};

}  // namespace mg
