// Render-to-texture: draws a node tree into an offscreen picture that can be saved as a
// PNG with alpha (the shared picture) or shown by sprites (the aarti close-up).
#pragma once
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace mg {

class RenderTexture : public Node {
public:
    static std::shared_ptr<RenderTexture> create(int width, int height);
    std::string className() const override { return "RenderTexture"; }

    // Clears the picture and draws `root` (with its own transform) into it. `origin` is the
    // point of root's parent space that lands on the picture's lower-left corner, so a
    // picture smaller than the canvas can hold just one region of it.
    void capture(Node& root, Color4B clear = {0, 0, 0, 0}, Vec2 origin = {0, 0});
    // PNG with alpha; false when the picture could not be written.
    [[nodiscard]] bool saveToFile(const std::string& fullPath);
    const TexturePtr& texture() const { return texture_; }

private:
    TexturePtr texture_;
};

}  // namespace mg
