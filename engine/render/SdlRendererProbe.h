// A look inside the SDL renderer, for tests and benchmarks only: SDL's own handles (to draw
// the same pictures through raw SDL), how many quads were drawn, and a switch between
// copying and blending opaque pictures (to compare the two ways' pixels).
#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/render/SdlRenderer.h"

namespace mg {

class SdlRendererProbe {
public:
    virtual SDL_Renderer* sdl() const = 0;
    // SDL's handle of one of the renderer's pictures (null when not its own or without pixels).
    virtual SDL_Texture* sdlTexture(const Texture* t) const = 0;
    // The canvas target frames are drawn into, and its size in pixels.
    virtual SDL_Texture* canvasTexture() const = 0;
    virtual Size canvasSize() const = 0;
    // Quads drawn since the renderer was made (those left out for not showing not counted).
    virtual uint64_t quadsDrawn() const = 0;
    // On by default; off, every picture is blended.
    virtual void setCopyOpaque(bool on) = 0;

protected:
    ~SdlRendererProbe() = default;
};

// The probe of an SDL renderer (every one has it).
SdlRendererProbe& probe(SdlRenderer& renderer);

}  // namespace mg
