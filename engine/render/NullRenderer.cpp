// The drawing-free backend; see NullRenderer.h.
#include "engine/render/NullRenderer.h"

#include <SDL_image.h>

#include <climits>

#include "engine/render/Image.h"
#include "engine/render/PngInfo.h"
#include "engine/render/TextRaster.h"

namespace mg {
namespace {

// Texture's constructor is protected, so making one takes a concrete type. Only the size is
// stored, and opaque() stays false whatever the picture holds.
class NullTexture final : public Texture {
public:
    NullTexture(int w, int h) : Texture(w, h) {}
};

// What the null backend keeps of a decoded picture: its size.
class NullPicture final : public DecodedPicture {
public:
    NullPicture(int w, int h) : width(w), height(h) {}
    int width, height;
};

// Handed out as a plain function pointer that may run on a loading thread, so it touches no
// renderer state. A PNG is never decoded here: its chunks are walked and its size comes from the
// header.
DecodedPicturePtr decodeSize(const std::string& fullPath) {
    auto bytes = readFileBytes(fullPath);
    if (!bytes) return nullptr;
    if (hasPngSignature(*bytes)) {
        auto info = readPngInfo(*bytes);
        if (!info || !pictureSizeAllowed(info->width, info->height)) return nullptr;  // as the SDL backend
        return std::make_unique<NullPicture>(info->width, info->height);
    }
    // A BMP: let SDL_image decode it once for its size.
    SDL_Surface* s = decodePicture(*bytes);
    // Also the way out for files that are neither PNG nor BMP, which decodePicture refuses.
    if (!s) return nullptr;
    auto picture = std::make_unique<NullPicture>(s->w, s->h);
    SDL_FreeSurface(s);
    return picture;
}

}  // namespace

PictureDecoder NullRenderer::pictureDecoder() const { return &decodeSize; }

TexturePtr NullRenderer::upload(const DecodedPicture& picture) {
    // A picture decoded by another kind of backend fails this cast and gives nullptr, as
    // Renderer::upload promises.
    auto* p = dynamic_cast<const NullPicture*>(&picture);
    return p ? std::make_shared<NullTexture>(p->width, p->height) : nullptr;
}

TexturePtr NullRenderer::createText(const TextSpec& spec) {
    // The box is not checked for zero sides, so unlike createTarget this returns a texture even
    // for an empty one.
    const TextBox box = measureText(fonts_, spec);
    return std::make_shared<NullTexture>(box.width, box.height);
}

TexturePtr NullRenderer::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_shared<NullTexture>(width, height);
}

void NullRenderer::beginFrame(Size canvas, Color4B) {
    // A side that rounds to 0 (0.4, say) or is not finite leaves the previous canvas in place,
    // which savePNG then uses.
    if (toPixels(canvas.width) > 0 && toPixels(canvas.height) > 0) canvas_ = canvas;
}

bool NullRenderer::savePNG(Texture* target, const std::string& path) {
    const int w = target ? target->width() : toPixels(canvas_.width);
    const int h = target ? target->height() : toPixels(canvas_.height);
    if (w <= 0 || h <= 0) return false;
    // Image fills its bytes with zeros, which is transparent black; 1024 x 768 takes 3,145,728
    // bytes.
    const Image blank(w, h);
    return savePng(path, blank);
}

}  // namespace mg
