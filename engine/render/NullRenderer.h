// The backend that draws nothing: for tests, scripted runs and benchmarks of game logic.
// Pictures still have their real sizes (read from the file header) and texts the sizes
// SDL's backend would give them, so layout and hit tests behave as on screen. Saved
// pictures are transparent PNGs of the right size. It counts what it is asked to draw.
#pragma once
#include <cstdint>

#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"

namespace mg {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Size canvas = {1024, 768}) : canvas_(canvas) {}

    PictureDecoder pictureDecoder() const override;
    TexturePtr upload(const DecodedPicture& picture) override;
    TexturePtr createText(const TextSpec& spec) override;
    TexturePtr createTarget(int width, int height) override;

    void beginFrame(Size canvas, Color4B clear) override;
    void draw(const Quad&) override { ++quads_; }
    void endFrame() override { ++frames_; }

    void beginTarget(Texture*, Color4B) override { ++targets_; }
    void endTarget() override {}

    [[nodiscard]] bool savePNG(Texture* target, const std::string& path) override;

    uint64_t quadsDrawn() const { return quads_; }
    uint64_t framesDrawn() const { return frames_; }
    uint64_t targetsBegun() const { return targets_; }
    void resetCounters() { quads_ = frames_ = targets_ = 0; }
    Size canvasSize() const { return canvas_; }

private:
    FontCache fonts_;
    Size canvas_;
    uint64_t quads_ = 0, frames_ = 0, targets_ = 0;
};

}  // namespace mg
