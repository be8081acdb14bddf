// Screenshots of the spa and mehndi scenes from tests: the offscreen SDL renderer draws only
// when a picture is asked for, and the PNG lands in <build>/shots/ to be looked at.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "tests/harness/GameHarness.h"
#include "tests/scenes/ceremony/TestSupport.h"

namespace spa_test {

// Install before the scene is created, so its pictures are real textures.
class Shots {
public:
    Shots() {
        mg::Director& d = mg::Director::get();
        auto r = mg::SdlRenderer::createOffscreen(d.canvasSize());
        sdl_ = r.get();
        if (r) d.setRenderer(std::move(r));
        d.setDrawEnabled(false);
    }
    ~Shots() { mg::Director::get().setDrawEnabled(true); }
    // Draws one frame and saves it; false when no renderer could be made.
    bool take(mg::GameHarness& h, const std::string& name) {
        if (!sdl_) return false;
        mg::Director::get().setDrawEnabled(true);
        h.frame();
        mg::Director::get().setDrawEnabled(false);
        const std::filesystem::path dir = std::filesystem::path(MG_BINARY_DIR) / "shots";
        std::filesystem::create_directories(dir);
        return sdl_->savePNG(nullptr, (dir / (name + ".png")).string());
    }

private:
    mg::SdlRenderer* sdl_ = nullptr;
};

// A harness that shows one scene without the game's launch.
using ceremony_test::sceneOnly;

}  // namespace spa_test
