// The quads waiting for SDL: consecutive quads of one texture and blend mode are handed to
// SDL as one list of triangles (one SDL_RenderGeometry call), not one call each. Also how a
// quad is blended and whether it shows at all, which raw-SDL benchmarks choose the same way.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/Renderer.h"

namespace mg {

class QuadBatch {
public:
    QuadBatch();

    // How a quad is blended: additive, normal, or not at all for an opaque picture drawn
    // untinted and upright (blending would give its own pixels anyway).
    static SDL_BlendMode blendFor(const Quad& q);
    // Whether a quad lies wholly outside a target of this size (in points): nothing of it
    // would show, so it is not drawn at all.
    static bool outside(const Quad& q, float width, float height);

    // Queues a quad drawn with `texture` (null: a plain colour), whose picture is
    // textureW x textureH pixels, into a target targetH pixels high (SDL counts y down).
    // Quads of another texture or blend mode waiting before it go to SDL first.
    void add(SDL_Renderer* renderer, const Quad& q, SDL_Texture* texture, SDL_BlendMode blend, float textureW,
             float textureH, float targetH);
    // The waiting quads to SDL.
    void flush(SDL_Renderer* renderer);
    // The texture of the quads waiting or last handed over (null: plain colour).
    SDL_Texture* texture() const { return texture_; }

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // two triangles per quad, grown as needed and kept
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
};

}  // namespace mg
