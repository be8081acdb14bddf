// Pictures in main memory as 8-bit RGBA rows (top row first): loading any format SDL_image
// reads, writing PNG with alpha, and reading a whole file. Shared by the render backends,
// screenshots and tests; none of it needs a window or a video subsystem.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"

struct SDL_Surface;

namespace mg {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
    // (x, y) from the top-left; outside the picture gives transparent black.
    Color4B at(int x, int y) const;
};

// Decoded picture, or nullopt for a missing or undecodable file.
[[nodiscard]] std::optional<Image> loadImage(const std::string& path);

// Largest side of a picture that is decoded: far above any picture of the game, and low
// enough that a damaged header cannot make the decoder claim gigabytes.
constexpr int kMaxPictureSide = 8192;
bool pictureSizeAllowed(int64_t width, int64_t height);

// A PNG or BMP file's bytes decoded by SDL_image, or null (other formats, and pictures
// larger than kMaxPictureSide, are refused). A PNG must pass readPngInfo first: the decoder
// spins for ever on some damaged PNGs whose chunks run past the end of the file.
[[nodiscard]] SDL_Surface* decodePicture(const std::vector<uint8_t>& bytes);
// The same, read from a file.
[[nodiscard]] SDL_Surface* decodePictureFile(const std::string& path);

// PNG with alpha from RGBA rows (pitch in bytes); false when the file could not be written.
[[nodiscard]] bool savePngRgba(const std::string& path, const uint8_t* rgba, int width, int height, int pitch);
[[nodiscard]] inline bool savePng(const std::string& path, const Image& img) {
    return savePngRgba(path, img.rgba.data(), img.width, img.height, img.width * 4);
}

// Points to whole pixels: rounded, 0 for anything not positive and finite, at most 16384.
int toPixels(float points);

// The whole file, or nullopt when it cannot be read.
[[nodiscard]] std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path);

}  // namespace mg
