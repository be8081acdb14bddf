// The SDL2 backend: a resizable window showing the canvas stretched to it on each axis
// (exact fit), or an offscreen software renderer needing no display or video subsystem.
// Either way the frame is drawn into a canvas-size target, which keeps the last finished
// frame readable. Quads of the same texture and blend mode go to SDL in one batch.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"

namespace mg {

class SdlTexture;

class SdlRenderer : public Renderer {
public:
    // A resizable window of windowW x windowH pixels; nullptr (and a log line) when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> createWindow(const std::string& title, int windowW, int windowH,
                                                     Size canvas = {1024, 768}, bool vsync = true);
    // Pixels only, on an SDL surface; nullptr when SDL cannot make the renderer.
    static std::unique_ptr<SdlRenderer> createOffscreen(Size canvas = {1024, 768});
    ~SdlRenderer() override;

    PictureDecoder pictureDecoder() const override;
    // The decoder every SDL renderer has, to be had before one exists (decoding while the
    // window is being made). Call it on the drawing thread.
    static PictureDecoder decoder();
    TexturePtr upload(const DecodedPicture& picture) override;
    void expectUpload(int width, int height) override;
    TexturePtr createText(const TextSpec& spec) override;
    TexturePtr createTarget(int width, int height) override;

    void beginFrame(Size canvas, Color4B clear) override;
    void draw(const Quad& quad) override;
    void endFrame() override;

    void beginTarget(Texture* target, Color4B clear) override;
    void endTarget() override;

    [[nodiscard]] bool savePNG(Texture* target, const std::string& path) override;
    void setWindowSize(int w, int h) override;

    // The pixels of a target, or of the last finished frame when null (tests, screenshots).
    [[nodiscard]] bool readPixels(Texture* target, std::vector<uint8_t>& rgba, int& width, int& height);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // SDL's handle of one of our pictures (null when not ours or without pixels), and the
    // canvas target frames are drawn into: for benchmarks that draw the same pictures raw.
    SDL_Texture* sdlTexture(const Texture* t) const { return handleOf(t); }
    SDL_Texture* canvasTexture() const { return canvas_; }
    Size canvasSize() const { return {float(canvasW_), float(canvasH_)}; }
    uint64_t quadsDrawn() const { return quads_; }
    // How a quad is blended: additive, normal, or not at all for an opaque picture drawn
    // untinted and upright (blending would give its own pixels anyway). Benchmarks drawing
    // the same quads through raw SDL use it too.
    static SDL_BlendMode blendFor(const Quad& q);
    // Whether a quad lies wholly outside a target of this size (in points): nothing of it
    // would show, so it is not drawn at all.
    static bool outside(const Quad& q, float width, float height);
    // On by default; off, every picture is blended (to compare the two ways' pixels).
    void setCopyOpaque(bool on) { copyOpaque_ = on; }

private:
    friend class SdlTexture;
    struct Owner {
        SdlRenderer* renderer;
    };
    SdlRenderer() = default;
    [[nodiscard]] bool init(bool vsync, Size canvas);
    bool makeCanvas(int w, int h);
    SDL_Texture* handleOf(const Texture* t) const;  // null when not ours or without pixels
    void flush();
    void bindTarget(SDL_Texture* target, int width, int height);
    TexturePtr wrap(SDL_Texture* tex, int w, int h, bool target, bool opaque = false);
    void release(SdlTexture& t);  // a texture of ours is going away
    void rebind();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen base
    SDL_Renderer* renderer_ = nullptr;
    bool ownsVideo_ = false;
    std::shared_ptr<Owner> owner_;  // textures free their pixels only while this renderer lives
    FontCache fonts_;

    SDL_Texture* canvas_ = nullptr;
    SDL_Texture* white_ = nullptr;  // one white pixel
    int canvasW_ = 0, canvasH_ = 0;
    struct Bound {
        SDL_Texture* texture;
        int width, height;
    };
    std::vector<Bound> targets_;  // the canvas below, pushed targets above
    int targetW_ = 0, targetH_ = 0;  // size of what is drawn into now (height: y flip)

    // The batch waiting for SDL.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    const Texture* lastTexture_ = nullptr;  // handle lookups are cached per texture run
    SDL_Texture* lastHandle_ = nullptr;
    float lastW_ = 1, lastH_ = 1;
    uint64_t quads_ = 0;
    bool copyOpaque_ = true;
    SDL_Texture* room_ = nullptr;  // made by expectUpload, not yet filled
    int roomW_ = 0, roomH_ = 0;
};

}  // namespace mg
