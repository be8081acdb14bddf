// Pictures decoded straight into the SDL renderer's own pixel format, whatever their file's
// layout, and opaque pictures copied instead of blended: the pixels must be the same as
// blending everything gives, on a few scenes of the game's own pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/render/Image.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlRendererProbe.h"
#include "tests/engine/TestDir.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

constexpr Color4B kWhite{255, 255, 255, 255};

Quad quadAt(const Texture& t, Vec2 bottomLeft, float w, float h) {
    Quad q;
    q.texture = &t;
    q.source = {0, 0, float(t.width()), float(t.height())};
    q.corners[0] = bottomLeft;
    q.corners[1] = {bottomLeft.x + w, bottomLeft.y};
    q.corners[2] = {bottomLeft.x, bottomLeft.y + h};
    q.corners[3] = {bottomLeft.x + w, bottomLeft.y + h};
    return q;
}

// Turns a quad by `degrees` about its centre.
Quad turned(Quad q, float degrees) {
    const float a = degrees * float(M_PI) / 180, c = std::cos(a), s = std::sin(a);
    const Vec2 mid{(q.corners[0].x + q.corners[3].x) / 2, (q.corners[0].y + q.corners[3].y) / 2};
    for (Vec2& p : q.corners) {
        const Vec2 d{p.x - mid.x, p.y - mid.y};
        p = {mid.x + d.x * c - d.y * s, mid.y + d.x * s + d.y * c};
    }
    return q;
}

class OpaquePictureTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir_.path(name); }
    static std::string pack(const std::string& name) { return std::string(MG_BINARY_DIR) + "/assets/pack/" + name; }
    TestDir dir_{"mg_opaque_"};
};

// Every layout a picture file may have: drawn alone onto grey, it shows its own pixels over
// the grey, and says it is opaque exactly when no pixel lets the grey through.
TEST_F(OpaquePictureTest, EveryFileLayoutDrawsItsOwnPixelsAndKnowsWhetherItIsOpaque) {
    constexpr int W = 16, H = 8;
    auto pattern = [](int x, int y) { return Color4B{uint8_t(x * 16), uint8_t(y * 32), uint8_t(255 - x * 8), 255}; };
    // Writes a picture of SDL pixel format `format` (pixels from `pixel`) with `save`.
    auto write = [&](const std::string& name, Uint32 format, std::function<Color4B(int, int)> pixel, bool bmp) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Color4B p = pixel(x, y);
                std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, &p, 4);
            }
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, format, 0);
        SDL_FreeSurface(s);
        const int rc = bmp ? SDL_SaveBMP(c, path(name).c_str()) : IMG_SavePNG(c, path(name).c_str());
        SDL_FreeSurface(c);
        EXPECT_EQ(rc, 0) << name;
        return path(name);
    };
    struct Case {
        const char* name;
        Uint32 format;
        std::function<Color4B(int, int)> pixel;
        bool bmp, opaque;
    } cases[] = {
        {"rgba_opaque.png", SDL_PIXELFORMAT_RGBA32, pattern, false, true},
        {"rgba_one_see_through.png", SDL_PIXELFORMAT_RGBA32,
         [&](int x, int y) { return x == 3 && y == 5 ? Color4B{10, 20, 30, 0} : pattern(x, y); }, false, false},
        {"rgba_one_half.png", SDL_PIXELFORMAT_RGBA32,
         [&](int x, int y) { return x == 15 && y == 7 ? Color4B{200, 100, 50, 128} : pattern(x, y); }, false, false},
        {"rgb.png", SDL_PIXELFORMAT_RGB24, pattern, false, true},
        {"rgb.bmp", SDL_PIXELFORMAT_BGR24, pattern, true, true},
        {"argb.bmp", SDL_PIXELFORMAT_ARGB8888,
         [&](int x, int y) { return y == 0 ? Color4B{255, 255, 255, 64} : pattern(x, y); }, true, false},
    };
    constexpr Color4B grey{100, 100, 100, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = write(c.name, c.format, c.pixel, c.bmp);
        auto expected = loadImage(file);  // SDL's own reading of the file, as RGBA
        ASSERT_TRUE(expected);
        auto r = SdlRenderer::createOffscreen({W, H});
        ASSERT_TRUE(r);
        TexturePtr tex = r->loadTexture(file);
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->opaque(), c.opaque);
        r->beginFrame({W, H}, grey);
        r->draw(quadAt(*tex, {0, 0}, W, H));
        r->endFrame();
        Image got;
        ASSERT_TRUE(r->readPixels(nullptr, got.rgba, got.width, got.height));
        int worstWhole = 0, worstPart = 0;  // pixels opaque or clear; partly see-through ones
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Color4B e = expected->at(x, y), g = got.at(x, y);
                auto over = [&](uint8_t s, uint8_t d) { return (int(s) * e.a + int(d) * (255 - e.a)) / 255.0; };
                const double want[3] = {over(e.r, grey.r), over(e.g, grey.g), over(e.b, grey.b)};
                const uint8_t have[3] = {g.r, g.g, g.b};
                int& worst = e.a == 0 || e.a == 255 ? worstWhole : worstPart;
                for (int k = 0; k < 3; ++k) worst = std::max(worst, int(std::lround(std::fabs(want[k] - have[k]))));
            }
        EXPECT_EQ(worstWhole, 0);
        EXPECT_LE(worstPart, 2);  // SDL's blending rounds a little
    }
}

// Room made ahead for a picture still being decoded is used only by a picture of its size,
// and either way the picture shows its own pixels.
TEST_F(OpaquePictureTest, RoomMadeAheadHoldsThePictureItWasMadeFor) {
    for (bool opaque : {true, false})
    for (auto [w, h] : {std::pair{16, 8}, {8, 16}, {0, 0}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (opaque ? " opaque" : " see-through"));
        Image img(16, 8);
        for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = uint8_t(i % 4 == 3 ? 255 : i * 7);
        if (!opaque) img.rgba[4 * 20 + 3] = 0;  // one clear pixel
        ASSERT_TRUE(savePng(path("p.png"), img));
        ASSERT_EQ(loadImage(path("p.png"))->at(4, 1).a, opaque ? 255 : 0);
        if (!opaque) {  // what is expected there: the black under it
            std::memset(&img.rgba[4 * 20], 0, 3);
            img.rgba[4 * 20 + 3] = 255;
        }
        auto r = SdlRenderer::createOffscreen({16, 8});
        ASSERT_TRUE(r);
        r->expectUpload(w, h);
        r->expectUpload(w, h);  // said twice: still one
        TexturePtr tex = r->loadTexture(path("p.png"));
        ASSERT_TRUE(tex);
        r->beginFrame({16, 8}, {0, 0, 0, 255});
        r->draw(quadAt(*tex, {0, 0}, 16, 8));
        r->endFrame();
        Image got;
        ASSERT_TRUE(r->readPixels(nullptr, got.rgba, got.width, got.height));
        EXPECT_EQ(got.rgba, img.rgba);
    }
}

// Quads lying wholly outside what is drawn into are left out (SDL would still copy and flip
// the whole picture for them); any that reaches inside is drawn.
TEST_F(OpaquePictureTest, QuadsWhollyOutsideTheTargetAreLeftOut) {
    auto r = SdlRenderer::createOffscreen({64, 64});
    ASSERT_TRUE(r);
    Image img(8, 8);
    for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = i % 4 == 0 || i % 4 == 3 ? 255 : 0;  // red
    ASSERT_TRUE(savePng(path("red.png"), img));
    TexturePtr red = r->loadTexture(path("red.png"));
    TexturePtr target = r->createTarget(16, 16);
    ASSERT_TRUE(red && target);
    struct Case {
        const char* what;
        bool intoTarget;
        Quad quad;
        bool drawn;
    } cases[] = {
        {"above the canvas", false, quadAt(*red, {0, 64}, 64, 64), false},
        {"left of it, touching its edge", false, quadAt(*red, {-8, 10}, 8, 8), false},
        {"below and right of it", false, quadAt(*red, {64, -20}, 8, 8), false},
        {"half in", false, quadAt(*red, {0, 32}, 64, 64), true},
        {"turned, one corner in", false, turned(quadAt(*red, {-6, -6}, 12, 12), 45), true},
        {"inside the canvas but past a small target", true, quadAt(*red, {20, 20}, 8, 8), false},
        {"inside the small target", true, quadAt(*red, {4, 4}, 8, 8), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r->beginFrame({64, 64}, {0, 0, 255, 255});
        const uint64_t before = probe(*r).quadsDrawn();
        if (c.intoTarget) r->beginTarget(target.get(), {0, 0, 0, 0});
        r->draw(c.quad);
        if (c.intoTarget) r->endTarget();
        r->endFrame();
        EXPECT_EQ(probe(*r).quadsDrawn() - before, c.drawn ? 1u : 0u);
        if (c.intoTarget) continue;
        Image got;
        ASSERT_TRUE(r->readPixels(nullptr, got.rgba, got.width, got.height));
        size_t redPixels = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) redPixels += got.at(x, y).r == 255;
        EXPECT_EQ(redPixels > 0, c.drawn);
    }
}

// Which quads of an opaque picture are copied: only untinted, upright, unmirrored and not
// enlarged ones; anything see-through, tinted, turned, flipped or additive is blended.
TEST_F(OpaquePictureTest, OnlyUntintedUprightOpaqueQuadsAreCopied) {
    auto r = SdlRenderer::createOffscreen({64, 64});
    ASSERT_TRUE(r);
    Image solid(32, 32), holed(32, 32);
    for (size_t i = 0; i < solid.rgba.size(); ++i) solid.rgba[i] = holed.rgba[i] = i % 4 == 3 ? 255 : 200;
    holed.rgba[3] = 254;
    ASSERT_TRUE(savePng(path("solid.png"), solid));
    ASSERT_TRUE(savePng(path("holed.png"), holed));
    TexturePtr o = r->loadTexture(path("solid.png")), t = r->loadTexture(path("holed.png"));
    ASSERT_TRUE(o && t);
    ASSERT_TRUE(o->opaque());
    ASSERT_FALSE(t->opaque());
    const Quad plain = quadAt(*o, {5, 7}, 32, 32);
    auto with = [&](std::function<void(Quad&)> change) {
        Quad q = plain;
        change(q);
        return q;
    };
    struct Case {
        const char* what;
        Quad quad;
        SDL_BlendMode want;
    } cases[] = {
        {"one to one", plain, SDL_BLENDMODE_NONE},
        {"made smaller", quadAt(*o, {0, 0}, 20, 31), SDL_BLENDMODE_NONE},
        {"part of the picture", with([](Quad& q) { q.source = {4, 4, 8, 8}; }), SDL_BLENDMODE_BLEND},
        {"enlarged", quadAt(*o, {0, 0}, 40, 32), SDL_BLENDMODE_BLEND},
        {"tinted", with([](Quad& q) { q.color = {255, 200, 255, 255}; }), SDL_BLENDMODE_BLEND},
        {"faded", with([](Quad& q) { q.color = {255, 255, 255, 254}; }), SDL_BLENDMODE_BLEND},
        {"flipped", with([](Quad& q) { q.flipY = true; }), SDL_BLENDMODE_BLEND},
        {"mirrored by its corners", with([](Quad& q) {
             std::swap(q.corners[0], q.corners[1]);
             std::swap(q.corners[2], q.corners[3]);
         }),
         SDL_BLENDMODE_BLEND},
        {"turned", turned(plain, 10), SDL_BLENDMODE_BLEND},
        {"additive", with([](Quad& q) { q.blend = BlendMode::Additive; }), SDL_BLENDMODE_ADD},
        {"not opaque", quadAt(*t, {5, 7}, 32, 32), SDL_BLENDMODE_BLEND},
        {"no picture", with([](Quad& q) { q.texture = nullptr; }), SDL_BLENDMODE_BLEND},
    };
    for (const Case& c : cases) EXPECT_EQ(QuadBatch::blendFor(c.quad), c.want) << c.what;
}

// A few scenes of the game's own pictures (a full-screen background, see-through pictures
// over it, the same background again smaller, turned, flipped and tinted, inside a render
// target too), drawn with opaque pictures copied and with everything blended: same pixels.
TEST_F(OpaquePictureTest, CopyingOpaquePicturesGivesTheSamePixelsAsBlendingThem) {
    struct Scene {
        const char* background;
        const char* overlays[2];
    } scenes[] = {
        {"LoadingScreen.png", {"LoadingText.png", "LoadingTextDot.png"}},
        {"Call_bg.png", {"Call_1_Popup.png", "Bubble.png"}},
        {"Car_bg.png", {"LoadingText.png", "Bubble.png"}},
    };
    constexpr float W = 768, H = 1024;
    int scenesWithACopy = 0;
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.background);
        Image shots[2];
        for (int copy = 0; copy < 2; ++copy) {
            auto r = SdlRenderer::createOffscreen({W, H});
            ASSERT_TRUE(r);
            probe(*r).setCopyOpaque(copy == 1);
            TexturePtr bg = r->loadTexture(pack(s.background));
            ASSERT_TRUE(bg);
            if (copy == 1 && bg->opaque()) ++scenesWithACopy;
            TexturePtr target = r->createTarget(300, 200);
            ASSERT_TRUE(target);
            r->beginTarget(target.get(), {0, 0, 0, 0});
            r->draw(quadAt(*bg, {10, 10}, 280, 180));
            r->endTarget();
            r->beginFrame({W, H}, {20, 30, 40, 255});
            const float bw = float(bg->width()), bh = float(bg->height());
            r->draw(quadAt(*bg, {(W - bw) / 2, (H - bh) / 2}, bw, bh));
            r->draw(quadAt(*bg, {(W - bw) / 2, (H - bh) / 2 + bh}, bw, bh));  // above the canvas
            for (const char* name : s.overlays) {
                TexturePtr o = r->loadTexture(pack(name));
                ASSERT_TRUE(o) << name;
                r->draw(quadAt(*o, {100, 600}, float(o->width()), float(o->height())));
            }
            r->draw(quadAt(*bg, {50, 50}, bw / 3, bh / 3));
            r->draw(turned(quadAt(*bg, {400, 100}, bw / 3, bh / 3), 20));
            Quad flipped = quadAt(*bg, {400, 500}, bw / 3, bh / 3);
            flipped.flipX = true;
            r->draw(flipped);
            Quad tinted = quadAt(*bg, {50, 500}, bw / 4, bh / 4);
            tinted.color = {255, 128, 64, 200};
            r->draw(tinted);
            r->draw(quadAt(*target, {300, 750}, 300, 200));
            r->endFrame();
            ASSERT_TRUE(r->readPixels(nullptr, shots[copy].rgba, shots[copy].width, shots[copy].height));
        }
        ASSERT_EQ(shots[0].rgba.size(), shots[1].rgba.size());
        int worst = 0;
        size_t differing = 0;
        for (size_t i = 0; i < shots[0].rgba.size(); ++i) {
            const int d = std::abs(int(shots[0].rgba[i]) - int(shots[1].rgba[i]));
            worst = std::max(worst, d);
            differing += d != 0;
        }
        EXPECT_LE(worst, 1) << differing << " channel values differ";
    }
    EXPECT_GT(scenesWithACopy, 0);  // the comparison did exercise the copy
}

}  // namespace
}  // namespace mg
