/*
 * Renders text into a texture once and then draws it as a tinted quad. Changes to text, font size,
 * area or alignment go through rebuild(), which replaces the texture and the content size, while
 * colour and shadow are applied in draw() and need no new texture.
 */
#include "engine/nodes/Label.h"

#include <nlohmann/json.hpp>

#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Sprite.h"

namespace mg {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& font, float size,
                                                   Size area, TextHAlign h, TextVAlign v) {
    auto l = std::make_shared<Label>();
    // The spec is filled in directly rather than through the setters, so the text is rendered once
    // instead of once per setting.
    l->fontName_ = font;
    l->spec_.fontPath = font.empty() ? "" : FileUtils::get().fullPathFor("fonts/" + font + ".ttf");
    l->spec_.fontSize = size;
    l->spec_.text = text;
    l->spec_.area = area;
    l->spec_.hAlign = h;
    l->spec_.vAlign = v;
    l->rebuild();
    return l;
}

void Label::rebuild() {
    spec_.color = {255, 255, 255, 255};  // white text, tinted when drawn (the shadow reuses it)
    // Empty text without an area width gets no texture; the content size then falls back to the
    // area.
    texture_ = spec_.text.empty() && spec_.area.width == 0 ? nullptr : Director::get().renderer().createText(spec_);
    setContentSize(texture_ ? Size(float(texture_->width()), float(texture_->height())) : spec_.area);
}

void Label::setString(const std::string& text) {
    if (text == spec_.text) return;
    spec_.text = text;
    rebuild();
}
void Label::setSystemFontSize(float s) {
    spec_.fontSize = s;
    rebuild();
}
void Label::setDimensions(float w, float h) {
    spec_.area = {w, h};
    rebuild();
}
void Label::setAlignment(TextHAlign h, TextVAlign v) {
    spec_.hAlign = h;
    spec_.vAlign = v;
    rebuild();
}
void Label::setTextColor(Color4B c) { textColor_ = c; }
void Label::enableShadow(Color4B c, Size offset) {
    shadow_ = true;
    shadowColor_ = c;
    shadowOffset_ = offset;
}

void Label::draw(Renderer& r, const AffineTransform& world) {
    if (!texture_ || spec_.text.empty() || opacity() == 0) return;
    Quad q;
    q.texture = texture_.get();
    q.source = {0, 0, float(texture_->width()), float(texture_->height())};
    const float w = contentSize().width, h = contentSize().height;
    // Scales by the node's opacity with integer division: 200 at opacity 128 gives 25600 / 255 =
    // 100.
    auto alpha = [&](uint8_t a) { return uint8_t(int(a) * opacity() / 255); };
    if (shadow_) {
        AffineTransform shifted = world;
        // The offset goes through the linear part of the transform, so it turns and scales with
        // the node: at scale 2 an offset of (3, -2) moves the shadow by (6, -4).
        shifted.tx += world.a * shadowOffset_.width + world.c * shadowOffset_.height;
        shifted.ty += world.b * shadowOffset_.width + world.d * shadowOffset_.height;
        quadCorners(shifted, w, h, q.corners);
        q.color = {shadowColor_.r, shadowColor_.g, shadowColor_.b, alpha(shadowColor_.a)};
        r.draw(q);
    }
    quadCorners(world, w, h, q.corners);
    const Color3B c = color();
    q.color = {uint8_t(textColor_.r * c.r / 255), uint8_t(textColor_.g * c.g / 255), uint8_t(textColor_.b * c.b / 255),
               alpha(textColor_.a)};
    r.draw(q);
}

void Label::dumpExtra(nlohmann::json& out) const {
    out["text"] = spec_.text;
    // The name as given to createWithSystemFont, not the resolved path.
    out["font"] = fontName_;
    out["size"] = spec_.fontSize;
}

}  // namespace mg
