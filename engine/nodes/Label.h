// Text in a named system font ("arial" resolves to fonts/arial.ttf in the asset pack):
// size, colour, alignment, an optional text area with word wrap, and a drop shadow.
// Its content size is the rendered text's size and follows every change.
#pragma once
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace mg {

class Label : public Node {
public:
    Label();
    static std::shared_ptr<Label> createWithSystemFont(const std::string& text, const std::string& font, float size,
                                                       Size area = {}, TextHAlign h = TextHAlign::Left,
                                                       TextVAlign v = TextVAlign::Top);
    std::string className() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& string() const { return spec_.text; }
    void setSystemFontSize(float s);
    float systemFontSize() const { return spec_.fontSize; }
    void setDimensions(float w, float h);
    void setAlignment(TextHAlign h, TextVAlign v);
    void setTextColor(Color4B c);
    void enableShadow(Color4B c, Size offset);
    void disableShadow() { shadow_ = false; }
    bool hasShadow() const { return shadow_; }
    Size shadowOffset() const { return shadowOffset_; }

    void draw(Renderer& r, const AffineTransform& world) override;
    void dumpExtra(nlohmann::json& out) const override;

private:
    void rebuild();
    std::string fontName_;
    TextSpec spec_;
    Color4B textColor_{255, 255, 255, 255};
    TexturePtr texture_;
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_;
};

}  // namespace mg
