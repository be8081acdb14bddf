// The small drawing seam between the node tree and a backend: load pictures, make text,
// draw textured quads in canvas points (y up), render into targets, save PNGs.
// Backends: SDL2 (window or offscreen surface) and null (no pixels, real picture sizes).
#pragma once
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace mg {

// A picture in the backend. Width and height are in pixels (= design points).
class Texture {
public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    // Every pixel fully opaque (a full-screen background, say): drawn untinted with normal
    // blending it simply covers what is under it, so a backend may copy instead of blend.
    bool opaque() const { return opaque_; }

protected:
    Texture(int w, int h, bool opaque = false) : width_(w), height_(h), opaque_(opaque) {}
    int width_, height_;
    bool opaque_;
};
using TexturePtr = std::shared_ptr<Texture>;

// A picture file decoded into memory by a backend's decoder, not yet a texture. Decoding
// is the slow half of loading a picture and may run on any thread; upload, which makes the
// texture, belongs to the thread that draws.
class DecodedPicture {
public:
    virtual ~DecodedPicture() = default;
};
using DecodedPicturePtr = std::unique_ptr<DecodedPicture>;
// A plain function touching no renderer: null for a missing or undecodable file.
using PictureDecoder = DecodedPicturePtr (*)(const std::string& fullPath);

enum class BlendMode { Normal, Additive };
enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

struct TextSpec {
    std::string fontPath;   // resolved font file; empty = backend default
    float fontSize = 12;
    std::string text;       // UTF-8
    Color4B color{255, 255, 255, 255};
    Size area;              // 0 x 0 = one line as wide as the text; else wrap inside this box
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
};

// One textured quad. Corners are in the current target's points, y up:
// [0] bottom-left, [1] bottom-right, [2] top-left, [3] top-right of the source rectangle.
struct Quad {
    const Texture* texture = nullptr;   // null = solid colour
    Rect source;                        // in texture pixels, y down from the texture's top-left
    Vec2 corners[4];
    Color4B color{255, 255, 255, 255};  // tint and opacity
    bool flipX = false, flipY = false;
    BlendMode blend = BlendMode::Normal;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Decoded picture, or nullptr when the file is missing or not a picture.
    [[nodiscard]] virtual TexturePtr loadTexture(const std::string& fullPath) {
        const PictureDecoder decode = pictureDecoder();
        DecodedPicturePtr picture = decode ? decode(fullPath) : nullptr;
        return picture ? upload(*picture) : nullptr;
    }
    // The two halves of loadTexture, so that decoding can run on another thread. upload
    // gives nullptr for a picture another kind of backend decoded, or one too big for the
    // backend. A backend without a decoder cannot have pictures decoded ahead.
    virtual PictureDecoder pictureDecoder() const { return nullptr; }
    virtual TexturePtr upload(const DecodedPicture& /*picture*/) { return nullptr; }
    // A picture of this size is still being decoded elsewhere and will be uploaded next: a
    // backend may make room for it now, while the drawing thread waits for the decoder.
    virtual void expectUpload(int /*width*/, int /*height*/) {}
    // Text rendered to a picture; its size is the label's content size.
    virtual TexturePtr createText(const TextSpec& spec) = 0;
    // An empty picture that can be drawn into (render-to-texture).
    virtual TexturePtr createTarget(int width, int height) = 0;

    // Frame drawing into the canvas (the design resolution, stretched to the window).
    virtual void beginFrame(Size canvas, Color4B clear) = 0;
    virtual void draw(const Quad& quad) = 0;
    virtual void endFrame() = 0;  // present to the window, if any

    // Redirect drawing into a target made by createTarget until endTarget.
    virtual void beginTarget(Texture* target, Color4B clear) = 0;
    virtual void endTarget() = 0;

    // PNG with alpha of a target, or of the last finished frame when target is null.
    [[nodiscard]] virtual bool savePNG(Texture* target, const std::string& path) = 0;

    // The window was resized (pixels); the canvas keeps its size and is stretched.
    virtual void setWindowSize(int /*w*/, int /*h*/) {}
};

}  // namespace mg
