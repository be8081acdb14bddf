// Quads batched for SDL; see QuadBatch.h.
#include "engine/render/QuadBatch.h"

#include <algorithm>

namespace mg {

QuadBatch::QuadBatch() { vertices_.reserve(4 * 1024); }

bool QuadBatch::outside(const Quad& q, float width, float height) {
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const Vec2& p : q.corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return x1 <= 0 || y1 <= 0 || x0 >= width || y0 >= height;  // covers no pixel's centre
}

SDL_BlendMode QuadBatch::blendFor(const Quad& q) {
    if (q.blend == BlendMode::Additive) return SDL_BLENDMODE_ADD;
    // An opaque picture drawn untinted covers what is under it: blending gives exactly its
    // own pixels, and a plain copy gives them several times faster. Only upright, unmirrored
    // and not enlarged, though: SDL's software copy of flipped, mirrored, turned or enlarged
    // pictures is slower without blending than with it (and unsafe for some turned ones).
    const Color4B& c = q.color;
    if (!q.texture || !q.texture->opaque() || c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255 || q.flipX ||
        q.flipY)
        return SDL_BLENDMODE_BLEND;
    const Vec2* p = q.corners;  // bottom-left, bottom-right, top-left, top-right
    const bool upright = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[2].x && p[1].x == p[3].x &&
                         p[1].x > p[0].x && p[2].y > p[0].y;
    if (!upright || p[1].x - p[0].x > q.source.size.width || p[2].y - p[0].y > q.source.size.height)
        return SDL_BLENDMODE_BLEND;
    return SDL_BLENDMODE_NONE;
}

void QuadBatch::add(SDL_Renderer* renderer, const Quad& q, SDL_Texture* texture, SDL_BlendMode blend,
                    float textureW, float textureH, float targetH) {
    if (texture != texture_ || blend != blend_) {
        flush(renderer);
        texture_ = texture;
        blend_ = blend;
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // v0 = top row
    if (q.texture) {
        u0 = q.source.minX() / textureW, u1 = q.source.maxX() / textureW;
        v0 = q.source.minY() / textureH, v1 = q.source.maxY() / textureH;
        if (q.flipX) std::swap(u0, u1);
        if (q.flipY) std::swap(v0, v1);
    }
    const SDL_Color c{q.color.r, q.color.g, q.color.b, q.color.a};
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
    for (int k = 0; k < 4; ++k) vertices_.push_back({{q.corners[k].x, targetH - q.corners[k].y}, c, uv[k]});
}

void QuadBatch::flush(SDL_Renderer* renderer) {
    if (vertices_.empty()) return;
    const int quads = int(vertices_.size() / 4);
    if (indices_.size() < size_t(quads) * 6) {
        // Two triangles per quad: bottom-left, bottom-right, top-left and bottom-right, top-right, top-left.
        for (int i = int(indices_.size() / 6); i < quads; ++i)
            for (int k : {0, 1, 2, 1, 3, 2}) indices_.push_back(4 * i + k);
    }
    if (texture_)
        SDL_SetTextureBlendMode(texture_, blend_);
    else
        SDL_SetRenderDrawBlendMode(renderer, blend_);
    SDL_RenderGeometry(renderer, texture_, vertices_.data(), int(vertices_.size()), indices_.data(), quads * 6);
    vertices_.clear();
}

}  // namespace mg
