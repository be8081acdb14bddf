/*
 * Draws a node tree into an offscreen target created at the node's own size, through the
 * Director's renderer. With no target, capture() does nothing and saveToFile() returns false.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/core/Director.h"

namespace mg {

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    auto rt = std::make_shared<RenderTexture>();
    rt->setAnchorPoint({0.5f, 0.5f});
    rt->texture_ = Director::get().renderer().createTarget(width, height);
    rt->setContentSize({float(width), float(height)});
    return rt;
}

void RenderTexture::capture(Node& root, Color4B clear, Vec2 origin) {
    if (!texture_) return;
    Renderer& r = Director::get().renderer();
    r.beginTarget(texture_.get(), clear);
    AffineTransform shift;
    // With origin (100, 50), the point (100, 50) of root's parent space moves to (0, 0).
    shift.tx = -origin.x;
    shift.ty = -origin.y;
    root.visit(r, shift);
    r.endTarget();
}

bool RenderTexture::saveToFile(const std::string& fullPath) {
    return texture_ && Director::get().renderer().savePNG(texture_.get(), fullPath);
}

}  // namespace mg
