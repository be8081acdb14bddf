// A picture on the canvas, anchored at its centre. Its content size is the picture's size
// (or the sub-rectangle shown) and follows a texture change; a missing picture gives an
// empty sprite of size 0 that still takes part in the tree.
#pragma once
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace mg {

class Sprite : public Node {
public:
    Sprite();
    static std::shared_ptr<Sprite> create();                        // empty sprite
    static std::shared_ptr<Sprite> create(const std::string& file);  // picture by name
    static std::shared_ptr<Sprite> createWithTexture(TexturePtr tex);
    static std::shared_ptr<Sprite> createWithTexture(TexturePtr tex, const Rect& rect);
    std::string className() const override { return "Sprite"; }

    void setTexture(const std::string& file);
    void setTexture(TexturePtr tex);
    const TexturePtr& texture() const { return texture_; }
    const std::string& file() const { return file_; }
    // Shows only this rectangle of the texture (pixels, y down from the top-left).
    void setTextureRect(const Rect& r);
    Rect textureRect() const { return rect_; }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendMode(BlendMode b) { blend_ = b; }

    void draw(Renderer& r, const AffineTransform& world) override;
    void dumpExtra(nlohmann::json& out) const override;

private:
    TexturePtr texture_;
    std::string file_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

using SpritePtr = std::shared_ptr<Sprite>;

// Corners of a w x h content rectangle under a world transform, in Quad order.
void quadCorners(const AffineTransform& world, float w, float h, Vec2 out[4]);

}  // namespace mg
