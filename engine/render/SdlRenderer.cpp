// The SDL2 backend; see SdlRenderer.h.
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/TextRaster.h"

namespace mg {

// A picture in SDL's hands. It outlives its renderer harmlessly: SDL frees a renderer's
// textures with it, so the handle is destroyed here only while the renderer lives.
class SdlTexture final : public Texture {
public:
    SdlTexture(std::weak_ptr<SdlRenderer::Owner> owner, SDL_Texture* handle, int w, int h, bool target, bool opaque)
        : Texture(w, h, opaque), owner(std::move(owner)), handle(handle), isTarget(target) {}
    ~SdlTexture() override {
        if (auto o = owner.lock()) o->renderer->release(*this);
    }
    std::weak_ptr<SdlRenderer::Owner> owner;
    SDL_Texture* handle;  // null for a text with no pixels
    bool isTarget;
};

namespace {
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

void logSdl(const char* what) { logLine(std::string(what) + ": " + SDL_GetError()); }
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, int windowW, int windowH,
                                                       Size canvas, bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logSdl("no video");
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    r->ownsVideo_ = true;
    r->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, windowW),
                         std::max(1, windowH), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!r->window_) {
        logSdl("no window");
        return nullptr;
    }
    return r->init(vsync, canvas) ? std::move(r) : nullptr;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(Size canvas) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    const int w = std::max(1, toPixels(canvas.width)), h = std::max(1, toPixels(canvas.height));
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat);
    if (!r->surface_) {
        logSdl("no offscreen surface");
        return nullptr;
    }
    return r->init(false, canvas) ? std::move(r) : nullptr;
}

bool SdlRenderer::init(bool vsync, Size canvas) {
    if (window_) {
        const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_SOFTWARE);
    } else {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (!renderer_) {
        logSdl("no renderer");
        return false;
    }
    owner_ = std::make_shared<Owner>(Owner{this});
    white_ = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 whitePixel = 0xffffffffu;
    if (white_) SDL_UpdateTexture(white_, nullptr, &whitePixel, 4);
    vertices_.reserve(4 * 1024);
    return makeCanvas(std::max(1, toPixels(canvas.width)), std::max(1, toPixels(canvas.height)));
}

SdlRenderer::~SdlRenderer() {
    owner_.reset();
    if (renderer_) {
        SDL_SetRenderTarget(renderer_, nullptr);  // SDL leaks a little when a target is still bound
        SDL_DestroyRenderer(renderer_);           // frees every texture made by it
    }
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlRenderer::makeCanvas(int w, int h) {
    SDL_Texture* c = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!c) {
        logSdl("no canvas");
        return false;
    }
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = c;
    canvasW_ = w;
    canvasH_ = h;
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer_, canvas_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    rebind();
    return true;
}

TexturePtr SdlRenderer::wrap(SDL_Texture* tex, int w, int h, bool target, bool opaque) {
    lastTexture_ = nullptr;  // a new texture may reuse the address of a freed one
    return std::make_shared<SdlTexture>(owner_, tex, w, h, target, opaque);
}

void SdlRenderer::release(SdlTexture& t) {
    if (lastTexture_ == &t) lastTexture_ = nullptr;
    if (!t.handle) return;
    if (batchTexture_ == t.handle) flush();
    bool wasBound = false;
    for (auto& b : targets_)
        if (b.texture == t.handle) {
            b.texture = nullptr;
            wasBound = true;
        }
    SDL_DestroyTexture(t.handle);
    if (wasBound) rebind();
}

SDL_Texture* SdlRenderer::handleOf(const Texture* t) const {
    auto* st = dynamic_cast<const SdlTexture*>(t);
    return st && st->owner.lock() == owner_ ? st->handle : nullptr;
}

namespace {
// A picture as SDL_image decoded it, in the pixel format its texture will have: an opaque
// one already in the renderer's own format (so that its texture is filled by one copy and
// drawing it can be a plain copy too), others as decoded (blended exactly as before).
class SdlPicture final : public DecodedPicture {
public:
    SdlPicture(SDL_Surface* s, Uint32 format, bool opaque) : surface(s), format(format), opaque(opaque) {}
    ~SdlPicture() override { SDL_FreeSurface(surface); }
    SDL_Surface* surface;  // holds the pixels, in `format` whatever the surface's own label says
    Uint32 format;
    bool opaque;  // no pixel with any transparency
};

// Every pixel fully opaque? For 32-bit pixels with the alpha in the top byte of the word:
// kFormat, and RGBA bytes on a little-endian machine.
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

// RGBA bytes (as SDL_image decodes a PNG with alpha) to kFormat, in place: no second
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
    static_assert(kFormat == SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* s = decodePictureFile(fullPath);
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32 && SDL_BYTEORDER == SDL_LIL_ENDIAN && !SDL_MUSTLOCK(s) &&
        !SDL_HasColorKey(s)) {
        if (!allOpaque(s)) return std::make_unique<SdlPicture>(s, SDL_PIXELFORMAT_RGBA32, false);
        rgbaToNativeInPlace(s);
        return std::make_unique<SdlPicture>(s, kFormat, true);
    }
    // Other layouts (grey, palette, no alpha, a colour key): one conversion, which also
    // turns a colour key into transparency.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, kFormat, 0);
    SDL_FreeSurface(s);
    if (!c) return nullptr;
    return std::make_unique<SdlPicture>(c, kFormat, allOpaque(c));
}
}  // namespace

PictureDecoder SdlRenderer::decoder() {
    // SDL_image sets its PNG decoder up on first use, which is not safe from two threads at
    // once: do it here, on the drawing thread, before any decoder runs elsewhere.
    IMG_Init(IMG_INIT_PNG);
    return &decodeSurface;
}

PictureDecoder SdlRenderer::pictureDecoder() const { return decoder(); }

TexturePtr SdlRenderer::upload(const DecodedPicture& picture) {
    auto* p = dynamic_cast<const SdlPicture*>(&picture);
    if (!p) return nullptr;
    SDL_Surface* s = p->surface;
    SDL_Texture* tex = nullptr;
    if (room_ && roomW_ == s->w && roomH_ == s->h) {
        std::swap(tex, room_);  // made for this picture: used if it has the format
        if (p->format != kFormat) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
    }
    if (!tex) tex = SDL_CreateTexture(renderer_, p->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (!tex) {
        logSdl("picture too big for the renderer");
        return nullptr;
    }
    if (SDL_UpdateTexture(tex, nullptr, s->pixels, s->pitch) != 0) {
        logSdl("picture could not be uploaded");
        SDL_DestroyTexture(tex);
        return nullptr;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return wrap(tex, s->w, s->h, false, p->opaque);
}

void SdlRenderer::expectUpload(int width, int height) {
    // Making a large texture is mostly the system handing over and clearing fresh memory:
    // done now, it overlaps the decoding. One such texture waits at a time.
    if (room_ && roomW_ == width && roomH_ == height) return;
    if (room_) SDL_DestroyTexture(room_);
    room_ = width > 0 && height > 0 ? SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, width, height)
                                    : nullptr;
    roomW_ = width;
    roomH_ = height;
}

TexturePtr SdlRenderer::createText(const TextSpec& spec) {
    TextBox box;
    SDL_Surface* s = renderText(fonts_, spec, &box);
    SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return wrap(tex, box.width, box.height, false);
}

TexturePtr SdlRenderer::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    flush();
    SDL_Texture* tex = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex) {
        logSdl("no render target");
        return nullptr;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer_, tex);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    rebind();
    return wrap(tex, width, height, true);
}

void SdlRenderer::rebind() {
    if (targets_.empty()) {
        SDL_SetRenderTarget(renderer_, canvas_);
        targetW_ = canvasW_;
        targetH_ = canvasH_;
    } else {
        SDL_SetRenderTarget(renderer_, targets_.back().texture ? targets_.back().texture : canvas_);
        targetW_ = targets_.back().width;
        targetH_ = targets_.back().height;
    }
}

void SdlRenderer::bindTarget(SDL_Texture* target, int width, int height) {
    flush();
    targets_.push_back({target, width, height});
    rebind();
    lastTexture_ = nullptr;
}

void SdlRenderer::beginFrame(Size canvas, Color4B clear) {
    flush();
    const int w = toPixels(canvas.width), h = toPixels(canvas.height);
    if (w > 0 && h > 0 && (w != canvasW_ || h != canvasH_)) makeCanvas(w, h);
    targets_.clear();
    bindTarget(canvas_, canvasW_, canvasH_);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    flush();
    targets_.clear();
    if (!window_) {
        rebind();
        SDL_RenderFlush(renderer_);
        return;
    }
    // Exact fit: the whole canvas onto the whole window, each axis on its own.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::beginTarget(Texture* target, Color4B clear) {
    auto* st = dynamic_cast<SdlTexture*>(target);
    SDL_Texture* tex = st && st->isTarget ? handleOf(st) : nullptr;
    if (!tex) logLine("drawing into a picture that is not a render target of this renderer");
    bindTarget(tex, target ? target->width() : 0, target ? target->height() : 0);
    if (!tex) return;
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endTarget() {
    flush();
    if (!targets_.empty()) targets_.pop_back();
    rebind();
    lastTexture_ = nullptr;
}

bool SdlRenderer::outside(const Quad& q, float width, float height) {
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const Vec2& p : q.corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return x1 <= 0 || y1 <= 0 || x0 >= width || y0 >= height;  // covers no pixel's centre
}

SDL_BlendMode SdlRenderer::blendFor(const Quad& q) {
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

void SdlRenderer::draw(const Quad& q) {
    if (targets_.empty() || !targets_.back().texture) return;
    SDL_Texture* tex = nullptr;
    // SDL's software path fills untextured quads with plain blending whatever the mode, so
    // additive colour quads use a white pixel instead.
    if (!q.texture && q.blend == BlendMode::Additive) {
        tex = white_;
    } else if (q.texture) {
        if (q.texture != lastTexture_) {
            lastTexture_ = q.texture;
            lastHandle_ = handleOf(q.texture);
            lastW_ = float(std::max(1, q.texture->width()));
            lastH_ = float(std::max(1, q.texture->height()));
        }
        tex = lastHandle_;
        if (!tex) return;
    }
    // Nothing of it would show (a background's mirrored copies past the canvas edges): SDL
    // would still copy and flip the whole picture for it.
    if (outside(q, float(targetW_), float(targetH_))) return;
    ++quads_;
    const SDL_BlendMode blend = copyOpaque_                       ? blendFor(q)
                                : q.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                                 : SDL_BLENDMODE_BLEND;
    if (tex != batchTexture_ || blend != batchBlend_) {
        flush();
        batchTexture_ = tex;
        batchBlend_ = blend;
    }

    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // v0 = top row
    if (q.texture) {
        u0 = q.source.minX() / lastW_, u1 = q.source.maxX() / lastW_;
        v0 = q.source.minY() / lastH_, v1 = q.source.maxY() / lastH_;
        if (q.flipX) std::swap(u0, u1);
        if (q.flipY) std::swap(v0, v1);
    }
    const SDL_Color c{q.color.r, q.color.g, q.color.b, q.color.a};
    const float H = float(targetH_);
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
    for (int k = 0; k < 4; ++k) vertices_.push_back({{q.corners[k].x, H - q.corners[k].y}, c, uv[k]});
}

void SdlRenderer::flush() {
    if (vertices_.empty()) return;
    const int quads = int(vertices_.size() / 4);
    if (indices_.size() < size_t(quads) * 6) {
        // Two triangles per quad: bottom-left, bottom-right, top-left and bottom-right, top-right, top-left.
        for (int i = int(indices_.size() / 6); i < quads; ++i)
            for (int k : {0, 1, 2, 1, 3, 2}) indices_.push_back(4 * i + k);
    }
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    else
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       quads * 6);
    vertices_.clear();
}

bool SdlRenderer::readPixels(Texture* target, std::vector<uint8_t>& rgba, int& width, int& height) {
    SDL_Texture* tex = canvas_;
    width = canvasW_;
    height = canvasH_;
    if (target) {
        auto* st = dynamic_cast<SdlTexture*>(target);
        tex = st && st->isTarget ? handleOf(st) : nullptr;
        width = target->width();
        height = target->height();
    }
    if (!tex || width <= 0 || height <= 0) return false;
    flush();
    rgba.resize(size_t(width) * size_t(height) * 4);
    SDL_SetRenderTarget(renderer_, tex);
    const bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
    if (!ok) logSdl("pixels could not be read");
    rebind();
    return ok;
}

bool SdlRenderer::savePNG(Texture* target, const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    return readPixels(target, rgba, w, h) && savePngRgba(path, rgba.data(), w, h, w * 4);
}

void SdlRenderer::setWindowSize(int w, int h) {
    if (!window_ || w <= 0 || h <= 0) return;
    int cw = 0, ch = 0;
    SDL_GetWindowSize(window_, &cw, &ch);
    if (cw != w || ch != h) SDL_SetWindowSize(window_, w, h);
}

}  // namespace mg
