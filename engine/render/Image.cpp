// RGBA pictures in memory: SDL_image for decoding and PNG writing; see Image.h.
#include "engine/render/Image.h"

#include "engine/render/PngInfo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <cstdio>

#include <unistd.h>

#include "engine/io/FileUtils.h"

namespace mg {

Color4B Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

namespace {

int32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

// Width and height a BMP header claims (OS/2 and Windows headers), or false when short.
bool bmpSize(const std::vector<uint8_t>& b, int64_t& w, int64_t& h) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
    if (le32(b, 14) == 12) {
        w = b[18] | b[19] << 8;
        h = b[20] | b[21] << 8;
    } else {
        w = le32(b, 18);
        h = std::abs(int64_t(le32(b, 22)));  // negative: rows top to bottom
    }
    return true;
}

}  // namespace

bool pictureSizeAllowed(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

SDL_Surface* decodePicture(const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) return nullptr;
    // Only formats whose header tells the size before decoding: the decoders allocate the
    // whole picture from what the header claims, however short the file.
    SDL_Surface* (*decode)(SDL_RWops*) = nullptr;
    if (hasPngSignature(bytes)) {
        auto info = readPngInfo(bytes);
        if (!info || !pictureSizeAllowed(info->width, info->height)) return nullptr;
        decode = IMG_LoadPNG_RW;
    } else if (int64_t w = 0, h = 0; bmpSize(bytes, w, h)) {
        if (!pictureSizeAllowed(w, h)) return nullptr;
        decode = IMG_LoadBMP_RW;
    } else {
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = decode(rw);
    SDL_RWclose(rw);
    return s;
}

SDL_Surface* decodePictureFile(const std::string& path) {
    auto bytes = readFileBytes(path);
    return bytes ? decodePicture(*bytes) : nullptr;
}

std::optional<Image> loadImage(const std::string& path) {
    SDL_Surface* raw = decodePictureFile(path);
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Image img(s->w, s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        SDL_memcpy(&img.rgba[size_t(y) * size_t(s->w) * 4],
                   static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch, size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

bool savePngRgba(const std::string& path, const uint8_t* rgba, int width, int height, int pitch) {
    if (!rgba || width <= 0 || height <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32, pitch,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

int toPixels(float v) { return std::isfinite(v) && v > 0 ? int(std::lround(std::min(v, 16384.f))) : 0; }

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path) {
    // Through the regular-file check: a FIFO or device in place of a picture is refused
    // rather than waited on.
    constexpr uint64_t kMaxPicture = 64ull << 20;
    uint64_t size = 0;
    int fd = FileUtils::openRegular(path, kMaxPicture, nullptr, &size);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> out(size_t(size) + 1);  // one spare byte: the final read sees the end
    size_t got = 0;
    bool ok = true;
    while (ok) {
        if (got == out.size()) out.resize(std::min<size_t>(kMaxPicture + 1, out.size() * 2));  // it grew
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        got += size_t(n);
        ok = got <= kMaxPicture;
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    out.resize(got);
    return out;
}

}  // namespace mg
