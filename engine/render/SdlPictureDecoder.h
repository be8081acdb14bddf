// Picture files decoded by SDL_image into memory for the SDL renderer, on any thread: in the
// pixel format their texture will have, and knowing whether they are wholly opaque.
#pragma once
#include <SDL.h>

#include "engine/render/Renderer.h"

namespace mg {

// The SDL renderer's own pixel format: its canvas, its targets and its opaque pictures.
inline constexpr Uint32 kSdlPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// A picture as SDL_image decoded it, in the pixel format its texture will have: an opaque
// one already in the renderer's own format (so that its texture is filled by one copy and
// drawing it can be a plain copy too), others as decoded (blended exactly as before).
class SdlPicture final : public DecodedPicture {
public:
    SdlPicture(SDL_Surface* s, Uint32 format, bool opaque) : surface(s), format(format), opaque(opaque) {}
    ~SdlPicture() override { SDL_FreeSurface(surface); }
    SdlPicture(const SdlPicture&) = delete;
    SdlPicture& operator=(const SdlPicture&) = delete;
    SDL_Surface* surface;  // holds the pixels, in `format` whatever the surface's own label says
    Uint32 format;
    bool opaque;  // no pixel with any transparency
};

// The decoder making SdlPictures. SDL_image sets its PNG decoder up on first use, which is
// not safe from two threads at once: this does it, so call it on the drawing thread before
// any decoder runs elsewhere.
PictureDecoder sdlPictureDecoder();

}  // namespace mg
