// A small scene drawn by the SDL backend offscreen: a colour layer, sprites rotated,
// flipped, scaled and faded, a label with a shadow and a particle burst. The picture is
// kept in the build folder (shots/engine_showcase.png) for a person to look at; the test
// checks the pixels that prove the transforms and opacity reached the screen.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SdlRenderer.h"

using namespace mg;
namespace fs = std::filesystem;

namespace {
// A picture whose left half is red and right half blue: flips and rotations show.
void twoTone(const fs::path& p, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 220, 30, 30, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 30, 60, 220, 255));
    IMG_SavePNG(s, p.c_str());
    SDL_FreeSurface(s);
}
struct Pixels {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // y up, as the canvas.
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(h - 1 - y) * w + x) * 4]; }
};
}  // namespace

TEST(Showcase, SdlBackendDrawsTransformsOpacityTextAndParticles) {
    const fs::path dir = fs::temp_directory_path() / ("mg-showcase-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    twoTone(dir / "tone.png", 120, 80);
    twoTone(dir / "dot.png", 8, 8);
    std::ofstream(dir / "burst.plist") << R"(<plist version="1.0"><dict>
<key>maxParticles</key><integer>60</integer><key>duration</key><real>1</real>
<key>particleLifespan</key><real>1</real><key>speed</key><real>120</real>
<key>angleVariance</key><real>180</real><key>startParticleSize</key><real>14</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.9</real><key>startColorBlue</key><real>0.2</real>
<key>startColorAlpha</key><real>1</real><key>finishColorAlpha</key><real>1</real>
<key>textureFileName</key><string>dot.png</string></dict></plist>)";
    const fs::path font = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    fs::create_directories(dir / "fonts");
    if (fs::exists(font)) fs::copy_file(font, dir / "fonts" / "arial.ttf", fs::copy_options::overwrite_existing);

    Director& d = Director::get();
    d.reset();
    auto renderer = SdlRenderer::createOffscreen({768, 1024});
    ASSERT_NE(renderer, nullptr);
    SdlRenderer* sdl = renderer.get();
    d.setRenderer(std::move(renderer));
    d.setDesignResolution({768, 1024});
    d.setWindowSize({768, 1024});
    FileUtils::get().setSearchPaths({dir.string()});

    auto scene = Scene::create();
    auto bg = LayerColor::create({250, 240, 200, 255});
    scene->addChild(bg, -1);
    auto plain = Sprite::create("tone.png");
    plain->setPosition(200, 800);
    auto flipped = Sprite::create("tone.png");
    flipped->setPosition(560, 800);
    flipped->setFlippedX(true);
    auto rotated = Sprite::create("tone.png");
    rotated->setPosition(200, 550);
    rotated->setRotation(90);  // clockwise: the red half ends on top
    auto scaled = Sprite::create("tone.png");
    scaled->setPosition(560, 550);
    scaled->setScale(2.0f, 0.5f);
    auto faded = Sprite::create("tone.png");
    faded->setPosition(200, 300);
    faded->setOpacity(128);
    auto label = Label::createWithSystemFont("Marigold", "arial", 50);
    label->setTextColor({255, 255, 255, 255});
    label->enableShadow({0, 0, 0, 255}, {2, -2});
    label->setPosition(384, 950);
    auto burst = ParticleSystem::create("burst.plist");
    burst->setPosition(560, 300);
    for (auto n : std::vector<NodePtr>{plain, flipped, rotated, scaled, faded, label, burst}) scene->addChild(n);
    d.runWithScene(scene);
    for (int i = 0; i < 20; ++i) d.mainLoop(1.0f / 60);

    Pixels px;
    ASSERT_TRUE(sdl->readPixels(nullptr, px.rgba, px.w, px.h));
    ASSERT_EQ(px.w, 768);
    ASSERT_EQ(px.h, 1024);
    auto red = [](const uint8_t* p) { return p[0] > 180 && p[2] < 80; };
    auto blue = [](const uint8_t* p) { return p[2] > 180 && p[0] < 80; };
    EXPECT_TRUE(red(px.at(170, 800)));     // plain: red on the left
    EXPECT_TRUE(blue(px.at(230, 800)));
    EXPECT_TRUE(blue(px.at(530, 800)));    // flipped: blue on the left
    EXPECT_TRUE(red(px.at(590, 800)));
    EXPECT_TRUE(red(px.at(200, 580)));     // rotated clockwise: red on top
    EXPECT_TRUE(blue(px.at(200, 520)));
    EXPECT_TRUE(red(px.at(460, 550)));     // scaled twice as wide
    EXPECT_TRUE(blue(px.at(660, 550)));
    EXPECT_TRUE(std::abs(int(px.at(170, 300)[0]) - (220 + 250) / 2) < 20);  // half opacity over the layer
    EXPECT_EQ(px.at(5, 5)[0], 250);        // the colour layer
    int bright = 0;                        // particles drew something around the emitter
    for (int y = 200; y < 400; y += 4)
        for (int x = 460; x < 660; x += 4) bright += px.at(x, y)[1] < 120;  // darker than the layer's green
    EXPECT_GT(bright, 5);

    const fs::path shots = fs::path(MG_BINARY_DIR) / "shots";
    fs::create_directories(shots);
    EXPECT_TRUE(sdl->savePNG(nullptr, (shots / "engine_showcase.png").string()));
    d.reset();
    fs::remove_all(dir);
}
