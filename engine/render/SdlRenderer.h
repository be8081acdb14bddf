// The SDL2 backend: a resizable window showing the canvas stretched to it on each axis
// (exact fit), or an offscreen software renderer needing no display or video subsystem.
// Either way the frame is drawn into a canvas-size target, which keeps the last finished
// frame readable. Quads of the same texture and blend mode go to SDL in one batch
// (QuadBatch.h); pictures are decoded by SdlPictureDecoder.h.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace mg {

class SdlRenderer : public Renderer {
public:
    // A resizable window of windowW x windowH pixels; nullptr (and a log line) when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> createWindow(const std::string& title, int windowW, int windowH,
                                                     Size canvas = {1024, 768}, bool vsync = true);
    // Pixels only, on an SDL surface; nullptr when SDL cannot make the renderer.
    static std::unique_ptr<SdlRenderer> createOffscreen(Size canvas = {1024, 768});

    // The decoder every SDL renderer has, to be had before one exists (decoding while the
    // window is being made). Call it on the drawing thread.
    static PictureDecoder decoder();

    // The window shown; null offscreen.
    virtual SDL_Window* window() const = 0;
    // The RGBA pixels (rows top down) of a target, or of the last finished frame when null.
    [[nodiscard]] virtual bool readPixels(Texture* target, std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    // Those pixels as a PNG file.
    [[nodiscard]] bool savePNG(Texture* target, const std::string& path) override;

protected:
    SdlRenderer() = default;
};

}  // namespace mg
