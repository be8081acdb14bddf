// Pictures decoded for the SDL renderer; see SdlPictureDecoder.h.
#include "engine/render/SdlPictureDecoder.h"

#include <SDL_image.h>

#include "engine/render/Image.h"

namespace mg {

namespace {

// Every pixel fully opaque? For 32-bit pixels with the alpha in the top byte of the word:
// kSdlPixelFormat, and RGBA bytes on a little-endian machine.
bool allOpaque(const SDL_Surface* s) {
    const uint32_t mask = 0xff000000u;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        uint32_t all = mask;
        for (int x = 0; x < s->w; ++x) all &= row[x];
        if (all != mask) return false;
    }
    return true;
}

// RGBA bytes (as SDL_image decodes a PNG with alpha) to kSdlPixelFormat, in place: no second
// picture-size buffer.
void rgbaToNativeInPlace(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x) {
            const uint32_t p = row[x];  // A B G R from the top byte down
            row[x] = (p & 0xff00ff00u) | (p & 0xffu) << 16 | (p >> 16 & 0xffu);
        }
    }
}

DecodedPicturePtr decodeSurface(const std::string& fullPath) {
    static_assert(kSdlPixelFormat == SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* s = decodePictureFile(fullPath);
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32 && SDL_BYTEORDER == SDL_LIL_ENDIAN && !SDL_MUSTLOCK(s) &&
        !SDL_HasColorKey(s)) {
        if (!allOpaque(s)) return std::make_unique<SdlPicture>(s, SDL_PIXELFORMAT_RGBA32, false);
        rgbaToNativeInPlace(s);
        return std::make_unique<SdlPicture>(s, kSdlPixelFormat, true);
    }
    // Other layouts (grey, palette, no alpha, a colour key): one conversion, which also
    // turns a colour key into transparency.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, kSdlPixelFormat, 0);
    SDL_FreeSurface(s);
    if (!c) return nullptr;
    return std::make_unique<SdlPicture>(c, kSdlPixelFormat, allOpaque(c));
}

}  // namespace

PictureDecoder sdlPictureDecoder() {
    IMG_Init(IMG_INIT_PNG);
    return &decodeSurface;
}

}  // namespace mg
