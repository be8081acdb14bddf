// The SDL backend drawn offscreen (software, no display) and in a window on SDL's dummy
// video driver: quads, rotation, flips, blending, text, render targets, saved PNGs.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "engine/io/FileUtils.h"
#include "engine/render/FontCache.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlRendererProbe.h"
#include "tests/engine/TestDir.h"

namespace mg {

// Draws quads through SdlRenderer, reads the pixels back and compares single points with the
// expected colours. The fixture gives each of its tests an offscreen renderer and a directory of
// its own; the helpers build quads and pictures, and the window test at the end makes its own
// renderer. Two vertical directions meet here: quads and canvas points have y up, while pictures
// read back or loaded have row 0 at the top, and the fixture's at() converts between them. Drawing
// goes between beginFrame and endFrame, or beginTarget and endTarget, before the pixels are read.
std::ostream& operator<<(std::ostream& o, const Color4B& c) {
    // The casts make the channels print as numbers; a uint8_t would be streamed as a character.
    return o << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

namespace {

namespace fs = std::filesystem;

constexpr Color4B kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0};

::testing::AssertionResult near(Color4B got, Color4B want, int tol = 4) {
    auto d = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)); };
    // Each channel, alpha included, must be within the tolerance by itself; differences are not
    // summed.
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol &&
        d(got.a, want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", want " << want;
}

// Sets the corner order the other tests rely on: bottom left, bottom right, top left, top right,
// with y up.
Quad solid(Rect r, Color4B c, BlendMode blend = BlendMode::Normal) {
    Quad q;
    q.corners[0] = {r.minX(), r.minY()};
    q.corners[1] = {r.maxX(), r.minY()};
    q.corners[2] = {r.minX(), r.maxY()};
    q.corners[3] = {r.maxX(), r.maxY()};
    q.color = c;
    q.blend = blend;
    return q;
}

// Shows the whole texture, with white as the tint that leaves its colours unchanged. The quad
// keeps a bare pointer, so the texture must stay alive until the quad has been drawn.
Quad textured(const Texture& t, Rect r) {
    Quad q = solid(r, kWhite);
    q.texture = &t;
    q.source = {0, 0, float(t.width()), float(t.height())};
    return q;
}

class SdlRendererTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running with a null r_.
    void SetUp() override {
        r_ = SdlRenderer::createOffscreen({kW, kH});
        ASSERT_TRUE(r_);
    }
    std::string path(const std::string& name) const { return dir_.path(name); }
    // A null texture reads the last frame's canvas; otherwise the given render target is read.
    Image pixels(Texture* t = nullptr) {
        Image img;
        EXPECT_TRUE(r_->readPixels(t, img.rgba, img.width, img.height));
        return img;
    }
    // The pixel covering canvas point (x, y), y up.
    static Color4B at(const Image& img, float x, float y) { return img.at(int(x), img.height - 1 - int(y)); }
    // A 32x32 picture in quarters: red, green on the top half; blue, white below.
    TexturePtr quadrants() {
        // The index (y / 16) * 2 + x / 16 picks the quarter: x 20, y 5 gives 1, green; x 3, y 20
        // gives 2, blue. The picture goes through a PNG file, so loadTexture is exercised as well.
        Image img(32, 32);
        const Color4B c[4] = {kRed, kGreen, kBlue, kWhite};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                std::memcpy(&img.rgba[size_t(y * 32 + x) * 4], &c[(y / 16) * 2 + x / 16], 4);
        EXPECT_TRUE(savePng(path("q.png"), img));
        return r_->loadTexture(path("q.png"));
    }

    static constexpr float kW = 200, kH = 100;
    TestDir dir_{"mg_sdl_"};
    std::unique_ptr<SdlRenderer> r_;
};

TEST_F(SdlRendererTest, OffscreenNeedsNoVideo) {
    r_->beginFrame({kW, kH}, kBlack);
    r_->draw(solid({10, 10, 20, 20}, kRed));
    r_->endFrame();
    // SDL's init state belongs to the whole process, so a test that ran earlier and left video
    // initialised would make this fail too.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_TRUE(near(at(pixels(), 20, 20), kRed));
}

TEST_F(SdlRendererTest, SolidQuadLandsWhereItsPointsSayWithYUp) {
    r_->beginFrame({kW, kH}, kBlack);
    r_->draw(solid({10, 5, 40, 20}, kRed));  // x 10..50, y 5..25: near the bottom
    r_->endFrame();
    const Image img = pixels();
    EXPECT_TRUE(near(at(img, 30, 15), kRed));
    // The same point as the line before, with the row worked out by hand (84), so that a mistake
    // in at() cannot hide a flipped picture.
    EXPECT_TRUE(near(img.at(30, 100 - 1 - 15), kRed));  // bottom rows of the picture
    EXPECT_TRUE(near(img.at(30, 15), kBlack));          // not the top rows
    // One point beyond each side of the quad: left, right, below and above.
    for (auto [x, y] : {std::pair{5.f, 15.f}, {55.f, 15.f}, {30.f, 2.f}, {30.f, 28.f}})
        EXPECT_TRUE(near(at(img, x, y), kBlack)) << x << "," << y;
    EXPECT_EQ(probe(*r_).quadsDrawn(), 1u);
}

TEST_F(SdlRendererTest, RotatedQuadCoversADiamond) {
    // A 40-point square turned 45 degrees about (100, 50).
    Quad q = solid({0, 0, 0, 0}, kGreen);
    // Half the diagonal of a 40-point square, about 28.28. The corners keep solid()'s order after
    // a counter-clockwise turn: the bottom left one ends at the bottom, the bottom right one at
    // the right.
    const float h = 20 * std::sqrt(2.f);
    q.corners[0] = {100, 50 - h};
    q.corners[1] = {100 + h, 50};
    q.corners[2] = {100 - h, 50};
    q.corners[3] = {100, 50 + h};
    r_->beginFrame({kW, kH}, kBlack);
    r_->draw(q);
    r_->endFrame();
    const Image img = pixels();
    // A point is inside when |dx| + |dy| from the centre is below 28.28: (100, 75) gives 25. In
    // the next loop (117, 67) gives 34, although 17 each way would still be inside the unturned
    // square.
    for (auto [x, y] : {std::pair{100.f, 50.f}, {100.f, 75.f}, {125.f, 50.f}, {78.f, 50.f}})
        EXPECT_TRUE(near(at(img, x, y), kGreen)) << x << "," << y;
    // Inside the unturned square, outside the diamond.
    for (auto [x, y] : {std::pair{117.f, 67.f}, {83.f, 33.f}, {117.f, 33.f}, {83.f, 67.f}})
        EXPECT_TRUE(near(at(img, x, y), kBlack)) << x << "," << y;
}

TEST_F(SdlRendererTest, TextureCoordinatesFlipsTurnsAndSubRectangles) {
    auto tex = quadrants();
    ASSERT_TRUE(tex);
    ASSERT_EQ(tex->width(), 32);
    struct Case {
        const char* what;
        bool flipX, flipY, mirrored;
        int quarterTurns;  // counter-clockwise about the quad's centre
        Rect source;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // Source rectangles are in texture pixels counted from the top, unlike the quad's corners: {0,
    // 16, 32, 16} is the lower half, blue and white. The expected colours are named as seen on the
    // canvas.
    const Case cases[] = {
        {"plain", false, false, false, 0, {0, 0, 32, 32}, kRed, kGreen, kBlue, kWhite},
        {"flip x", true, false, false, 0, {0, 0, 32, 32}, kGreen, kRed, kWhite, kBlue},
        {"flip y", false, true, false, 0, {0, 0, 32, 32}, kBlue, kWhite, kRed, kGreen},
        {"flip both", true, true, false, 0, {0, 0, 32, 32}, kWhite, kBlue, kGreen, kRed},
        {"negative x scale", false, false, true, 0, {0, 0, 32, 32}, kGreen, kRed, kWhite, kBlue},
        {"quarter turn", false, false, false, 1, {0, 0, 32, 32}, kGreen, kWhite, kRed, kBlue},
        {"half turn", false, false, false, 2, {0, 0, 32, 32}, kWhite, kBlue, kGreen, kRed},
        {"three quarter turns", false, false, false, 3, {0, 0, 32, 32}, kBlue, kRed, kWhite, kGreen},
        {"right column", false, false, false, 0, {16, 0, 16, 32}, kGreen, kGreen, kWhite, kWhite},
        {"bottom row", false, false, false, 0, {0, 16, 32, 16}, kBlue, kWhite, kBlue, kWhite},
    };
    const Vec2 centre{100, 50};
    for (const auto& c : cases) {
        Quad q = textured(*tex, {70, 20, 60, 60});
        q.source = c.source;
        q.flipX = c.flipX;
        q.flipY = c.flipY;
        // Swapping left and right corners turns the shape itself over, as a negative scale does,
        // while flipX stays false. It must look the same as "flip x".
        if (c.mirrored) {
            std::swap(q.corners[0], q.corners[1]);
            std::swap(q.corners[2], q.corners[3]);
        }
        // Each pass maps an offset (dx, dy) from the centre to (-dy, dx), a quarter turn
        // counter-clockwise with y up. The bottom left corner (-30, -30) goes to (30, -30), so
        // blue shows at the bottom right after one turn.
        for (int t = 0; t < c.quarterTurns; ++t)
            for (auto& p : q.corners) p = centre + Vec2{-(p.y - centre.y), p.x - centre.x};
        r_->beginFrame({kW, kH}, kBlack);
        r_->draw(q);
        r_->endFrame();
        const Image img = pixels();
        // The samples lie 15 points from both centre lines, in the middle of each quarter, away
        // from the seams where texture filtering could mix neighbouring colours.
        EXPECT_TRUE(near(at(img, 85, 65), c.topLeft, 12)) << c.what;
        EXPECT_TRUE(near(at(img, 115, 65), c.topRight, 12)) << c.what;
        EXPECT_TRUE(near(at(img, 85, 35), c.bottomLeft, 12)) << c.what;
        EXPECT_TRUE(near(at(img, 115, 35), c.bottomRight, 12)) << c.what;
    }
}

TEST_F(SdlRendererTest, TintOpacityAndBlending) {
    auto tex = quadrants();
    ASSERT_TRUE(tex);
    Quad tinted = textured(*tex, {0, 0, 40, 40});
    tinted.source = {16, 16, 16, 16};  // the white quarter
    tinted.color = {0, 255, 0, 255};
    // Copied after source and colour are set, so the additive quad shows the same green-tinted
    // white quarter.
    Quad addTex = tinted;
    addTex.corners[0] = {100, 0}, addTex.corners[1] = {140, 0}, addTex.corners[2] = {100, 40},
    addTex.corners[3] = {140, 40};
    addTex.blend = BlendMode::Additive;

    // The red background tells the blend modes apart: additive drawing keeps the 100, opaque
    // normal drawing removes it. The quads do not overlap, so each one blends with the bare
    // background.
    const Color4B base{100, 0, 0, 255};
    r_->beginFrame({kW, kH}, base);
    r_->draw(tinted);
    r_->draw(solid({50, 0, 40, 40}, {0, 100, 0, 255}, BlendMode::Additive));
    r_->draw(addTex);
    // Alpha 128 of 255 is about 0.502: red 100 * 0.498 gives 50 and blue 255 * 0.502 gives 128.
    r_->draw(solid({150, 0, 40, 40}, {0, 0, 255, 128}));
    r_->draw(solid({0, 50, 40, 40}, {0, 100, 0, 255}));  // normal: replaces
    // A diamond around (70, 70), to check that additive blending also holds for an untextured quad
    // whose sides are not parallel to the axes.
    Quad turned = solid({}, {0, 100, 0, 255}, BlendMode::Additive);
    turned.corners[0] = {70, 50}, turned.corners[1] = {90, 70}, turned.corners[2] = {50, 70},
    turned.corners[3] = {70, 90};
    r_->draw(turned);
    r_->endFrame();
    const Image img = pixels();
    EXPECT_TRUE(near(at(img, 20, 20), kGreen)) << "tint";
    EXPECT_TRUE(near(at(img, 70, 20), {100, 100, 0, 255})) << "additive solid";
    EXPECT_TRUE(near(at(img, 120, 20), {100, 255, 0, 255})) << "additive textured";
    EXPECT_TRUE(near(at(img, 170, 20), {50, 0, 128, 255}, 6)) << "half opacity";
    EXPECT_TRUE(near(at(img, 20, 70), {0, 100, 0, 255})) << "normal";
    EXPECT_TRUE(near(at(img, 70, 70), {100, 100, 0, 255})) << "additive turned";
}

// Bounding box of lit pixels: minX, minY, maxX, maxY (picture rows, y down).
std::array<int, 4> litBox(const Image& img) {
    // Starts inside out, so the first lit pixel sets all four sides. With no lit pixel the maxima
    // stay -1, which callers use as the sign of an empty picture.
    std::array<int, 4> b{img.width, img.height, -1, -1};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y).r > 128)
                b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    return b;
}

// Labels of one line share one texture while any of them shows it; anything that shapes
// the pixels (text, size, colour, box, alignment) makes a texture of its own.
TEST_F(SdlRendererTest, TheSameTextOnStageIsDrawnOnce) {
    const TextSpec line{"", 24, "Hello", kWhite, {200, 60}, TextHAlign::Center, TextVAlign::Top};
    auto first = r_->createText(line);
    ASSERT_TRUE(first);
    EXPECT_EQ(r_->createText(line), first);
    // Each change touches a single field, and the width by just one point, so a field left out of
    // the comparison shows up as a shared texture.
    for (auto change : std::vector<std::function<void(TextSpec&)>>{
             [](TextSpec& t) { t.text = "Hallo"; }, [](TextSpec& t) { t.fontSize = 25; },
             [](TextSpec& t) { t.color = {0, 0, 255, 255}; }, [](TextSpec& t) { t.area = {201, 60}; },
             [](TextSpec& t) { t.hAlign = TextHAlign::Left; }, [](TextSpec& t) { t.vAlign = TextVAlign::Bottom; }}) {
        TextSpec other = line;
        change(other);
        auto tex = r_->createText(other);
        ASSERT_TRUE(tex);
        EXPECT_NE(tex, first);
    }
    // Once nothing shows it, the line is drawn anew, at its size.
    first.reset();
    // By now the test holds no texture of this line. The old pointer is gone and cannot be
    // compared, so the size is checked instead.
    auto again = r_->createText(line);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), 200);
    EXPECT_EQ(again->height(), 60);
}

TEST_F(SdlRendererTest, TextIsDrawnAndAlignedInsideItsArea) {
    // With an empty area the texture takes its size from the text.
    auto line = r_->createText({"", 24, "Hello", kWhite, {}});
    ASSERT_TRUE(line);
    EXPECT_GT(line->width(), 20);
    EXPECT_GT(line->height(), 10);

    struct Case {
        TextHAlign h;
        TextVAlign v;
    };
    for (auto c : {Case{TextHAlign::Left, TextVAlign::Top}, Case{TextHAlign::Right, TextVAlign::Bottom},
                   Case{TextHAlign::Center, TextVAlign::Center}}) {
        // The area is the whole canvas and the texture is drawn at its own size, so margins
        // measured on the canvas are those inside the text's area.
        auto tex = r_->createText({"", 20, "Hi", kWhite, {kW, kH}, c.h, c.v});
        ASSERT_TRUE(tex);
        ASSERT_EQ(tex->width(), int(kW));
        ASSERT_EQ(tex->height(), int(kH));
        r_->beginFrame({kW, kH}, kBlack);
        r_->draw(textured(*tex, {0, 0, kW, kH}));
        r_->endFrame();
        const auto b = litBox(pixels());
        // Must come before the margins are judged: an empty picture gives left and right both 200
        // and top and bottom both 100, which would pass as perfectly centred.
        ASSERT_GE(b[2], 0) << "no text drawn";
        // Margins in pixels between the lit box and each edge: lit columns 3 to 20 give left 3 and
        // right 200 - 1 - 20 = 179.
        const int left = b[0], right = int(kW) - 1 - b[2], top = b[1], bottom = int(kH) - 1 - b[3];
        if (c.h == TextHAlign::Left) {
            EXPECT_LT(left, 10);
        }
        if (c.h == TextHAlign::Right) {
            EXPECT_LT(right, 10);
        }
        if (c.h == TextHAlign::Center) {
            EXPECT_NEAR(left, right, 4);
        }
        if (c.v == TextVAlign::Top) {
            EXPECT_LT(top, 12);
        }
        if (c.v == TextVAlign::Bottom) {
            EXPECT_LT(bottom, 12);
        }
        if (c.v == TextVAlign::Center) {
            // The tolerance is wider than sideways because "Hi" has no descenders, so its lit
            // pixels can sit off the middle of the font's line height.
            EXPECT_NEAR(top, bottom, 8);
        }
    }
}

TEST_F(SdlRendererTest, MissingFontGivesAnEmptyTextOfNominalSize) {
    auto a = r_->createText({path("none.ttf"), 26, "Hi", kWhite, {}});
    auto b = r_->createText({path("none.ttf"), 26, "Hi", kWhite, {120, 40}});
    ASSERT_TRUE(a && b);
    // Without a font there is nothing to measure: the width is 0 and the height is the font size.
    // A given area is kept as it is.
    EXPECT_EQ(a->width(), 0);
    EXPECT_EQ(a->height(), 26);
    EXPECT_EQ(b->width(), 120);
    EXPECT_EQ(b->height(), 40);
    r_->beginFrame({kW, kH}, kBlack);
    // The zero-width texture is drawn too: an empty source rectangle must be accepted and leave no
    // pixels.
    r_->draw(textured(*a, {0, 0, 50, 50}));
    r_->draw(textured(*b, {0, 0, 120, 40}));
    r_->endFrame();
    EXPECT_EQ(litBox(pixels())[2], -1);
}

// A damaged replacement of a font (garbage, or cut short so that it opens and draws
// nothing) gives way to the shipped copy: the text measures as with the shipped font.
TEST_F(SdlRendererTest, DamagedReplacementFontFallsBackToTheShippedCopy) {
    const std::string shipped = FontCache::defaultFontPath();
    std::ifstream in(shipped, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Also catches a shipped font that could not be opened, which would leave this string empty
    // and the cases below meaningless.
    ASSERT_GT(whole.size(), 3000u);
    const std::string garbage(3000, '\x5a');
    for (const std::string& bytes : {garbage, whole.substr(0, whole.size() / 3)}) {
        TestDir roots{"mg_fonts_"};
        std::filesystem::create_directories(roots.path("override/fonts"));
        std::filesystem::create_directories(roots.path("pack/fonts"));
        // The temporary stream is destroyed at the end of the statement, which closes the file
        // before any font is opened.
        std::ofstream(roots.path("override/fonts/arial.ttf"), std::ios::binary) << bytes;
        std::ofstream(roots.path("pack/fonts/arial.ttf"), std::ios::binary) << whole;
        FileUtils& files = FileUtils::get();
        // The search paths are shared by the whole process, so they are saved here and put back
        // before the assertions; an ASSERT that returns early would otherwise leave later tests
        // with paths into a removed directory.
        const auto saved = files.searchPaths();
        // The damaged copy's root comes first, and the intact one has the same relative name under
        // the second root.
        files.setSearchPaths({roots.path("override"), roots.path("pack")});
        auto fresh = SdlRenderer::createOffscreen({kW, kH});  // its own font cache
        auto damaged = fresh->createText({roots.path("override/fonts/arial.ttf"), 24, "Hello", kWhite, {}});
        auto good = fresh->createText({roots.path("pack/fonts/arial.ttf"), 24, "Hello", kWhite, {}});
        files.setSearchPaths(saved);
        ASSERT_TRUE(damaged && good);
        EXPECT_GT(damaged->width(), 20);
        // Equal widths show that the damaged path was measured with the intact font; the check
        // against 20 rules out two equally empty texts.
        EXPECT_EQ(damaged->width(), good->width());
    }
}

TEST_F(SdlRendererTest, RenderTargetKeepsYUpAndShowsAsAPicture) {
    auto target = r_->createTarget(64, 32);
    ASSERT_TRUE(target);
    // A target can be drawn to outside any frame; further down the same is done in the middle of
    // one.
    r_->beginTarget(target.get(), kClear);
    r_->draw(solid({0, 0, 32, 16}, kRed));  // its bottom-left quarter
    r_->endTarget();
    const Image t = pixels(target.get());
    ASSERT_EQ(t.width, 64);
    ASSERT_EQ(t.height, 32);
    // Row 25 from the top is y 6 from the bottom, inside the red quad's 0 to 16; row 5 is y 26,
    // above it.
    EXPECT_TRUE(near(t.at(10, 25), kRed));
    EXPECT_TRUE(near(t.at(10, 5), kClear));
    EXPECT_TRUE(near(t.at(50, 25), kClear));

    // Drawn into a frame, between other drawing, the picture keeps its orientation.
    auto inner = r_->createTarget(16, 16);
    r_->beginFrame({kW, kH}, kBlack);
    r_->draw(solid({150, 60, 20, 20}, kBlue));
    // Switching to a target in mid-frame must keep what the frame already holds, the blue quad,
    // and endTarget must lead back to the frame for the quads that follow.
    r_->beginTarget(inner.get(), kGreen);
    r_->endTarget();
    // Drawn at twice its size, so red covers x 0 to 64 and y 0 to 32. The rest of the target is
    // transparent and leaves the black background at (20, 50).
    r_->draw(textured(*target, {0, 0, 128, 64}));
    r_->draw(textured(*inner, {180, 0, 16, 16}));
    r_->endFrame();
    const Image f = pixels();
    EXPECT_TRUE(near(at(f, 20, 10), kRed));
    EXPECT_TRUE(near(at(f, 20, 50), kBlack));
    EXPECT_TRUE(near(at(f, 160, 70), kBlue));
    EXPECT_TRUE(near(at(f, 188, 8), kGreen));
}

TEST_F(SdlRendererTest, SavedPngRoundTripsWithAlpha) {
    r_->beginFrame({kW, kH}, kClear);
    r_->draw(solid({0, 0, kW, 10}, kRed));  // bottom band
    // Over a fully transparent background the result keeps the quad's own alpha, 128 + 0. Picture
    // row 49 is y 50, in the middle of the quad.
    r_->draw(solid({80, 40, 40, 20}, {0, 0, 255, 128}));
    r_->endFrame();
    auto tex = quadrants();  // loading between frames must not disturb the last frame
    ASSERT_TRUE(r_->savePNG(nullptr, path("frame.png")));
    const auto img = loadImage(path("frame.png"));
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, int(kW));
    ASSERT_EQ(img->height, int(kH));
    EXPECT_TRUE(near(img->at(100, 95), kRed));
    EXPECT_TRUE(near(img->at(100, 4), kClear));
    EXPECT_EQ(img->at(100, 49).a, 128);
    EXPECT_EQ(img->at(10, 50).a, 0);

    auto target = r_->createTarget(30, 20);
    r_->beginTarget(target.get(), kGreen);
    r_->endTarget();
    ASSERT_TRUE(r_->savePNG(target.get(), path("target.png")));
    const auto t = loadImage(path("target.png"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width, 30);
    EXPECT_TRUE(near(t->at(15, 10), kGreen));
}

TEST_F(SdlRendererTest, SaveFailuresAreReported) {
    r_->beginFrame({kW, kH}, kBlack);
    r_->endFrame();
    // Two ways to fail on the file side: a directory that does not exist, and a path that is
    // itself a directory.
    EXPECT_FALSE(r_->savePNG(nullptr, path("no/such/dir/x.png")));
    EXPECT_FALSE(r_->savePNG(nullptr, dir_.string()));
    auto picture = quadrants();
    EXPECT_FALSE(r_->savePNG(picture.get(), path("picture.png")));  // not a render target
}

TEST_F(SdlRendererTest, CanvasFollowsTheFrameSize) {
    // Differs from the size the renderer was created with, so the canvas has to be made anew for
    // this frame.
    r_->beginFrame({60, 80}, kRed);
    r_->endFrame();
    const Image img = pixels();
    EXPECT_EQ(img.width, 60);
    EXPECT_EQ(img.height, 80);
    // The last column and row, to show that the clear reaches the far corner of the new canvas.
    EXPECT_TRUE(near(img.at(59, 79), kRed));
    EXPECT_EQ(probe(*r_).canvasSize(), Size(60, 80));
}

TEST_F(SdlRendererTest, PicturesLoadWithTheirSizeAndBrokenOnesGiveNothing) {
    auto tex = quadrants();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->height(), 32);
    const auto good = readFileBytes(path("q.png")).value();
    // Writes the first n bytes of the good picture. 20 bytes end inside IHDR, right after the
    // width; half the file has a complete header but not all of its data.
    auto write = [&](const std::string& name, size_t n) {
        FILE* f = std::fopen(path(name).c_str(), "wb");
        std::fwrite(good.data(), 1, n, f);
        std::fclose(f);
        return path(name);
    };
    for (const auto& p :
         {path("absent.png"), write("head.png", 20), write("half.png", good.size() / 2), dir_.string()})
        EXPECT_FALSE(r_->loadTexture(p)) << p;
}

TEST_F(SdlRendererTest, ForeignAndOrphanedTexturesAreHarmless) {
    NullRenderer other;
    // A texture made by another backend, which the SDL renderer must recognise as not its own
    // before using it.
    auto foreign = other.createTarget(4, 4);
    r_->beginFrame({kW, kH}, kBlack);
    r_->draw(textured(*foreign, {0, 0, 50, 50}));
    r_->beginTarget(foreign.get(), kRed);  // not ours: drawing is dropped until it ends
    r_->draw(solid({0, 0, kW, kH}, kRed));
    r_->endTarget();
    r_->endFrame();
    EXPECT_TRUE(near(at(pixels(), 20, 20), kBlack));
    // Neither the foreign quad nor the one drawn into the foreign target may be counted.
    EXPECT_EQ(probe(*r_).quadsDrawn(), 0u);

    auto kept = quadrants();
    // The texture's size must stay readable, and its release below must not depend on the renderer
    // that made it.
    r_.reset();  // the texture outlives its renderer
    EXPECT_EQ(kept->width(), 32);
    kept.reset();
}

TEST(SdlWindow, CanvasIsStretchedToTheWholeWindow) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto r = SdlRenderer::createWindow("test", 400, 150, {200, 100}, false);
    if (!r) GTEST_SKIP() << "no dummy video driver";
    auto frame = [&] {
        r->beginFrame({200, 100}, kBlack);
        // Filling one quarter makes both a vertical flip and a sideways shift visible in the
        // window.
        r->draw(solid({0, 0, 100, 50}, kRed));  // bottom-left quarter of the canvas
        r->endFrame();
    };
    // The window's own pixels (what was presented), rows top to bottom.
    auto windowPixels = [&] {
        Image img;
        SDL_GetRendererOutputSize(probe(*r).sdl(), &img.width, &img.height);
        img.rgba.resize(size_t(img.width) * size_t(img.height) * 4);
        // SDL reads from the current render target, so the window itself has to be selected first.
        SDL_SetRenderTarget(probe(*r).sdl(), nullptr);
        EXPECT_EQ(
            SDL_RenderReadPixels(probe(*r).sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4),
            0);
        return img;
    };
    // Neither size has the canvas's 2:1 shape. If the shape were kept, the canvas would fill just
    // rows 120 to 179 of the 120x300 window, and the red expected at row 225 would be missing.
    for (auto [w, h] : {std::pair{400, 150}, {120, 300}}) {
        r->setWindowSize(w, h);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(r->window(), &ww, &wh);
        EXPECT_EQ(ww, w);
        EXPECT_EQ(wh, h);
        frame();
        const Image win = windowPixels();
        ASSERT_EQ(win.width, w);
        ASSERT_EQ(win.height, h);
        EXPECT_TRUE(near(win.at(w / 4, h * 3 / 4), kRed)) << w << "x" << h;
        EXPECT_TRUE(near(win.at(w * 3 / 4, h * 3 / 4), kBlack)) << w << "x" << h;
        EXPECT_TRUE(near(win.at(w / 4, h / 4), kBlack)) << w << "x" << h;

        Image canvas;
        // The canvas keeps the size given to beginFrame; stretching affects what the window shows,
        // not what readPixels returns.
        ASSERT_TRUE(r->readPixels(nullptr, canvas.rgba, canvas.width, canvas.height));
        EXPECT_EQ(canvas.width, 200);
        EXPECT_EQ(canvas.height, 100);
    }
}

}  // namespace
}  // namespace mg
