/*
 * Shows a rectangle of a texture as one quad. Setting a texture resets both the shown rectangle
 * and the content size to the whole picture, so a sub-rectangle has to be set after the texture.
 * draw() then takes the pixels from the rectangle and the corners from the content size.
 */
#include "engine/nodes/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/Director.h"

namespace mg {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
    auto s = std::make_shared<Sprite>();
    s->setTexture(file);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr tex) {
    auto s = std::make_shared<Sprite>();
    s->setTexture(std::move(tex));
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr tex, const Rect& rect) {
    auto s = createWithTexture(std::move(tex));
    s->setTextureRect(rect);
    return s;
}

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    // An empty name clears the picture without asking the texture cache.
    setTexture(file.empty() ? nullptr : Director::get().textures().get(file));
}

void Sprite::setTexture(TexturePtr tex) {
    texture_ = std::move(tex);
    const float w = texture_ ? float(texture_->width()) : 0.f, h = texture_ ? float(texture_->height()) : 0.f;
    rect_ = {0, 0, w, h};
    setContentSize({w, h});
}

void Sprite::setTextureRect(const Rect& r) {
    rect_ = r;
    setContentSize(r.size);
}

// The corners run row by row, not around the outline: origin, far x, far y, then the opposite
// corner.
void quadCorners(const AffineTransform& world, float w, float h, Vec2 out[4]) {
    out[0] = world.apply({0, 0});
    out[1] = world.apply({w, 0});
    out[2] = world.apply({0, h});
    out[3] = world.apply({w, h});
}

void Sprite::draw(Renderer& r, const AffineTransform& world) {
    if (!texture_ || opacity() == 0) return;
    Quad q;
    q.texture = texture_.get();
    q.source = rect_;
    quadCorners(world, contentSize().width, contentSize().height, q.corners);
    q.color = {color().r, color().g, color().b, opacity()};
    q.flipX = flipX_;
    q.flipY = flipY_;
    q.blend = blend_;
    r.draw(q);
}

void Sprite::dumpExtra(nlohmann::json& out) const {
    out["file"] = file_;
    // Flip keys are written only when set, so a missing key means not flipped.
    if (flipX_) out["flipX"] = true;
    if (flipY_) out["flipY"] = true;
}

}  // namespace mg
