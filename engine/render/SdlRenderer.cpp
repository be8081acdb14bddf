// The SDL2 backend; see SdlRenderer.h.
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/platform/Platform.h"
#include "engine/render/FontCache.h"
#include "engine/render/Image.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SdlPictureDecoder.h"
#include "engine/render/SdlRendererProbe.h"
#include "engine/render/TextRaster.h"

namespace mg {

namespace {

constexpr Uint32 kFormat = kSdlPixelFormat;

void logSdl(const char* what) { logLine(std::string(what) + ": " + SDL_GetError()); }

class SdlTexture;

// The renderer itself: the window or offscreen surface, the canvas and the targets drawn
// into, the pictures it made, and the batch of quads waiting for SDL.
class SdlBackend final : public SdlRenderer, public SdlRendererProbe {
public:
    struct Owner {
        SdlBackend* renderer;
    };

    [[nodiscard]] bool openWindow(const std::string& title, int windowW, int windowH);
    [[nodiscard]] bool openSurface(int w, int h);
    [[nodiscard]] bool init(bool vsync, Size canvas);
    ~SdlBackend() override;

    PictureDecoder pictureDecoder() const override { return decoder(); }
    TexturePtr upload(const DecodedPicture& picture) override;
    void expectUpload(int width, int height) override;
    TexturePtr createText(const TextSpec& spec) override;
    TexturePtr createTarget(int width, int height) override;

    void beginFrame(Size canvas, Color4B clear) override;
    void draw(const Quad& quad) override;
    void endFrame() override;

    void beginTarget(Texture* target, Color4B clear) override;
    void endTarget() override;

    void setWindowSize(int w, int h) override;

    SDL_Window* window() const override { return window_; }
    [[nodiscard]] bool readPixels(Texture* target, std::vector<uint8_t>& rgba, int& width, int& height) override;

    SDL_Renderer* sdl() const override { return renderer_; }
    SDL_Texture* sdlTexture(const Texture* t) const override { return handleOf(t); }
    SDL_Texture* canvasTexture() const override { return canvas_; }
    Size canvasSize() const override { return {float(canvasW_), float(canvasH_)}; }
    uint64_t quadsDrawn() const override { return quads_; }
    void setCopyOpaque(bool on) override { copyOpaque_ = on; }

    void release(SdlTexture& t);  // a texture of ours is going away

private:
    bool makeCanvas(int w, int h);
    SDL_Texture* handleOf(const Texture* t) const;  // null when not ours or without pixels
    void flush() { batch_.flush(renderer_); }
    void bindTarget(SDL_Texture* target, int width, int height);
    TexturePtr wrap(SDL_Texture* tex, int w, int h, bool target, bool opaque = false);
    TexturePtr drawText(const TextSpec& spec);
    void rebind();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen base
    SDL_Renderer* renderer_ = nullptr;
    bool ownsVideo_ = false;
    std::shared_ptr<Owner> owner_;  // textures free their pixels only while this renderer lives
    FontCache fonts_;
    // Text on a texture that something still shows is shared, not drawn again: a scene
    // often makes several labels of one line (the call's two bubbles), each in the frame
    // that builds it. Keyed by everything that shapes the pixels.
    using TextKey = std::tuple<std::string, float, std::string, uint32_t, float, float, int, int>;
    std::map<TextKey, std::weak_ptr<Texture>> texts_;

    SDL_Texture* canvas_ = nullptr;
    SDL_Texture* white_ = nullptr;  // one white pixel
    int canvasW_ = 0, canvasH_ = 0;
    struct Bound {
        SDL_Texture* texture;
        int width, height;
    };
    std::vector<Bound> targets_;  // the canvas below, pushed targets above
    int targetW_ = 0, targetH_ = 0;  // size of what is drawn into now (height: y flip)

    QuadBatch batch_;
    const Texture* lastTexture_ = nullptr;  // handle lookups are cached per texture run
    SDL_Texture* lastHandle_ = nullptr;
    float lastW_ = 1, lastH_ = 1;
    uint64_t quads_ = 0;
    bool copyOpaque_ = true;
    SDL_Texture* room_ = nullptr;  // made by expectUpload, not yet filled
    int roomW_ = 0, roomH_ = 0;
};

// A picture in SDL's hands. It outlives its renderer harmlessly: SDL frees a renderer's
// textures with it, so the handle is destroyed here only while the renderer lives.
class SdlTexture final : public Texture {
public:
    SdlTexture(std::weak_ptr<SdlBackend::Owner> owner, SDL_Texture* handle, int w, int h, bool target, bool opaque)
        : Texture(w, h, opaque), owner(std::move(owner)), handle(handle), isTarget(target) {}
    ~SdlTexture() override {
        if (auto o = owner.lock()) o->renderer->release(*this);
    }
    std::weak_ptr<SdlBackend::Owner> owner;
    SDL_Texture* handle;  // null for a text with no pixels
    bool isTarget;
};

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, int windowW, int windowH,
                                                       Size canvas, bool vsync) {
    auto r = std::make_unique<SdlBackend>();
    if (!r->openWindow(title, windowW, windowH)) return nullptr;
    return r->init(vsync, canvas) ? std::move(r) : nullptr;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(Size canvas) {
    auto r = std::make_unique<SdlBackend>();
    if (!r->openSurface(std::max(1, toPixels(canvas.width)), std::max(1, toPixels(canvas.height)))) return nullptr;
    return r->init(false, canvas) ? std::move(r) : nullptr;
}

PictureDecoder SdlRenderer::decoder() { return sdlPictureDecoder(); }

bool SdlRenderer::savePNG(Texture* target, const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    return readPixels(target, rgba, w, h) && savePngRgba(path, rgba.data(), w, h, w * 4);
}

SdlRendererProbe& probe(SdlRenderer& renderer) { return dynamic_cast<SdlRendererProbe&>(renderer); }

namespace {

bool SdlBackend::openWindow(const std::string& title, int windowW, int windowH) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logSdl("no video");
        return false;
    }
    ownsVideo_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, windowW),
                               std::max(1, windowH), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        logSdl("no window");
        return false;
    }
    return true;
}

bool SdlBackend::openSurface(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat);
    if (!surface_) {
        logSdl("no offscreen surface");
        return false;
    }
    return true;
}

bool SdlBackend::init(bool vsync, Size canvas) {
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
    return makeCanvas(std::max(1, toPixels(canvas.width)), std::max(1, toPixels(canvas.height)));
}

SdlBackend::~SdlBackend() {
    owner_.reset();
    if (renderer_) {
        SDL_SetRenderTarget(renderer_, nullptr);  // SDL leaks a little when a target is still bound
        SDL_DestroyRenderer(renderer_);           // frees every texture made by it
    }
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::makeCanvas(int w, int h) {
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

TexturePtr SdlBackend::wrap(SDL_Texture* tex, int w, int h, bool target, bool opaque) {
    lastTexture_ = nullptr;  // a new texture may reuse the address of a freed one
    return std::make_shared<SdlTexture>(owner_, tex, w, h, target, opaque);
}

void SdlBackend::release(SdlTexture& t) {
    if (lastTexture_ == &t) lastTexture_ = nullptr;
    if (!t.handle) return;
    if (batch_.texture() == t.handle) flush();
    bool wasBound = false;
    for (auto& b : targets_)
        if (b.texture == t.handle) {
            b.texture = nullptr;
            wasBound = true;
        }
    SDL_DestroyTexture(t.handle);
    if (wasBound) rebind();
}

SDL_Texture* SdlBackend::handleOf(const Texture* t) const {
    auto* st = dynamic_cast<const SdlTexture*>(t);
    return st && st->owner.lock() == owner_ ? st->handle : nullptr;
}

TexturePtr SdlBackend::upload(const DecodedPicture& picture) {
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

void SdlBackend::expectUpload(int width, int height) {
    // Making a large texture is mostly the system handing over and clearing fresh memory:
    // done now, it overlaps the decoding. One such texture waits at a time.
    if (room_ && roomW_ == width && roomH_ == height) return;
    if (room_) SDL_DestroyTexture(room_);
    room_ = width > 0 && height > 0 ? SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, width, height)
                                    : nullptr;
    roomW_ = width;
    roomH_ = height;
}

TexturePtr SdlBackend::createText(const TextSpec& spec) {
    const Color4B c = spec.color;
    const uint32_t rgba = uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a;
    const TextKey key{spec.fontPath,   spec.fontSize,     spec.text,        rgba,
                      spec.area.width, spec.area.height, int(spec.hAlign), int(spec.vAlign)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        if (TexturePtr shown = it->second.lock()) return shown;
        texts_.erase(it);
    }
    TexturePtr tex = drawText(spec);
    if (tex) {
        // Forget what nothing shows any more, so the map stays as small as what is on stage.
        std::erase_if(texts_, [](const auto& entry) { return entry.second.expired(); });
        texts_.emplace(key, tex);
    }
    return tex;
}

TexturePtr SdlBackend::drawText(const TextSpec& spec) {
    TextBox box;
    SDL_Surface* s = renderText(fonts_, spec, &box);
    SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return wrap(tex, box.width, box.height, false);
}

TexturePtr SdlBackend::createTarget(int width, int height) {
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

void SdlBackend::rebind() {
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

void SdlBackend::bindTarget(SDL_Texture* target, int width, int height) {
    flush();
    targets_.push_back({target, width, height});
    rebind();
    lastTexture_ = nullptr;
}

void SdlBackend::beginFrame(Size canvas, Color4B clear) {
    flush();
    const int w = toPixels(canvas.width), h = toPixels(canvas.height);
    if (w > 0 && h > 0 && (w != canvasW_ || h != canvasH_)) makeCanvas(w, h);
    targets_.clear();
    bindTarget(canvas_, canvasW_, canvasH_);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlBackend::endFrame() {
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

void SdlBackend::beginTarget(Texture* target, Color4B clear) {
    auto* st = dynamic_cast<SdlTexture*>(target);
    SDL_Texture* tex = st && st->isTarget ? handleOf(st) : nullptr;
    if (!tex) logLine("drawing into a picture that is not a render target of this renderer");
    bindTarget(tex, target ? target->width() : 0, target ? target->height() : 0);
    if (!tex) return;
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlBackend::endTarget() {
    flush();
    if (!targets_.empty()) targets_.pop_back();
    rebind();
    lastTexture_ = nullptr;
}

void SdlBackend::draw(const Quad& q) {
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
    if (QuadBatch::outside(q, float(targetW_), float(targetH_))) return;
    ++quads_;
    const SDL_BlendMode blend = copyOpaque_                       ? QuadBatch::blendFor(q)
                                : q.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                                 : SDL_BLENDMODE_BLEND;
    batch_.add(renderer_, q, tex, blend, lastW_, lastH_, float(targetH_));
}

bool SdlBackend::readPixels(Texture* target, std::vector<uint8_t>& rgba, int& width, int& height) {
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

void SdlBackend::setWindowSize(int w, int h) {
    if (!window_ || w <= 0 || h <= 0) return;
    int cw = 0, ch = 0;
    SDL_GetWindowSize(window_, &cw, &ch);
    if (cw != w || ch != h) SDL_SetWindowSize(window_, w, h);
}

}  // namespace

}  // namespace mg
