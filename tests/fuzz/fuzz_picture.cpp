// Fuzz target: picture loading — the PNG header reader of the null backend and the
// image backend's decoder that the SDL renderer uses.
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/PngInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)mg::readPngInfo(std::span<const uint8_t>(data, size));
    if (SDL_Surface* s = mg::decodePicture(std::vector<uint8_t>(data, data + size))) SDL_FreeSurface(s);
    return 0;
}
