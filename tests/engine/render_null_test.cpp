// The drawing-free backend: real picture sizes from files, nothing for broken files,
// text sizes equal to the SDL backend's, transparent saved pictures of the right size.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/TestDir.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

// Drives the null renderer through files in a temporary directory: helpers write a picture or raw
// bytes and return the path, which goes straight to loadTexture, while saved pictures are read
// back with loadImage. Text has no fixed expected sizes where fonts decide them; it is compared
// with an offscreen SDL renderer or with other texts. Frames and targets are opened and closed in
// pairs around the draws.
class NullRendererTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir_.path(name); }
    std::string writePng(const std::string& name, int w, int h) {
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(savePng(path(name), Image(w, h)));
        return path(name);
    }
    std::string writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before its path is handed to a reader. An empty vector still creates
        // the file, with no bytes in it.
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path(name);
    }

    TestDir dir_{"mg_null_"};
    // The fixture is built anew for each test, so the draw counters start from zero without a
    // reset.
    NullRenderer r_;
};

TEST_F(NullRendererTest, PicturesHaveTheirRealSize) {
    // The same file name is written again for each size, so a size remembered by path would fail
    // from the second round on. The unequal sides catch width and height being swapped.
    for (auto [w, h] : {std::pair{1, 1}, {13, 5}, {300, 200}, {768, 1024}}) {
        auto tex = r_.loadTexture(writePng("p.png", w, h));
        ASSERT_TRUE(tex) << w << "x" << h;
        EXPECT_EQ(tex->width(), w);
        EXPECT_EQ(tex->height(), h);
    }
}

TEST_F(NullRendererTest, OtherFormatsAreMeasuredByDecoding) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 21, 9, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    ASSERT_EQ(SDL_SaveBMP(s, path("p.bmp").c_str()), 0);
    SDL_FreeSurface(s);
    auto tex = r_.loadTexture(path("p.bmp"));
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 21);
    EXPECT_EQ(tex->height(), 9);
}

// The cut files fail at different depths. Twenty bytes of a PNG end just after the width, before
// the height; half a file has its whole header but not all its pixels; without the last 12 bytes
// only the closing IEND chunk is gone. A correct size in the header is therefore not enough to get
// a texture.
TEST_F(NullRendererTest, BrokenOrMissingFilesGiveNothing) {
    const auto good = readFileBytes(writePng("good.png", 40, 30)).value();
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    fs::create_directories(path("folder.png"));
    const std::string cases[] = {
        path("absent.png"),
        writeBytes("empty.png", {}),
        writeBytes("garbage.png", garbage),
        writeBytes("head.png", std::vector<uint8_t>(good.begin(), good.begin() + 20)),
        writeBytes("half.png", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)),
        writeBytes("noend.png", std::vector<uint8_t>(good.begin(), good.end() - 12)),
        path("folder.png"),
    };
    for (const auto& p : cases) EXPECT_FALSE(r_.loadTexture(p)) << p;
}

TEST_F(NullRendererTest, TextSizesMatchTheSdlBackend) {
    // Offscreen, so the comparison needs no window; 320x240 is only its canvas, and the text boxes
    // come from each spec.
    auto sdl = SdlRenderer::createOffscreen({320, 240});
    ASSERT_TRUE(sdl);
    const std::string noFont = path("none.ttf");
    const TextSpec cases[] = {
        {"", 24, "Hello", {}, {}},
        {"", 40, "Level 12", {}, {}},
        {"", 18, "two\nlines here", {}, {}},
        {"", 20, "a longer sentence that has to wrap inside a narrow box", {}, {120, 0}},
        {"", 20, "fits in its box", {}, {300, 80}, TextHAlign::Center, TextVAlign::Center},
        {"", 20, "", {}, {50, 20}},
        {noFont, 22, "no font here", {}, {}},
        {noFont, 22, "no font here", {}, {200, 60}},
    };
    // Both backends must return a texture even for the empty text and the missing font, since a
    // null from either stops the test before the sizes are compared.
    for (const auto& spec : cases) {
        auto a = r_.createText(spec), b = sdl->createText(spec);
        ASSERT_TRUE(a && b) << spec.text;
        EXPECT_EQ(a->width(), b->width()) << spec.text;
        EXPECT_EQ(a->height(), b->height()) << spec.text;
    }
}

TEST_F(NullRendererTest, TextSizesFollowTheText) {
    auto one = r_.createText({"", 24, "Hi", {}, {}});
    auto longer = r_.createText({"", 24, "Hi there, friends", {}, {}});
    auto bigger = r_.createText({"", 48, "Hi", {}, {}});
    auto two = r_.createText({"", 24, "Hi\nHi", {}, {}});
    auto wrapped = r_.createText({"", 24, "Hi there, friends", {}, {60, 0}});
    auto missing = r_.createText({path("none.ttf"), 30, "Hi", {}, {}});
    EXPECT_GT(one->width(), 0);
    EXPECT_GT(longer->width(), one->width());
    EXPECT_GT(bigger->height(), one->height());
    EXPECT_GT(two->height(), one->height());
    // The width is that of the box, 60, not of the longest line in it. The box height of 0 sets no
    // limit, so the height grows with the wrapped lines.
    EXPECT_EQ(wrapped->width(), 60);
    EXPECT_GT(wrapped->height(), one->height());
    // With a font file that does not exist the text takes no width but keeps the requested size,
    // 30, as its height.
    EXPECT_EQ(missing->width(), 0);
    EXPECT_EQ(missing->height(), 30);
}

TEST_F(NullRendererTest, SavedPicturesAreTransparentAndSized) {
    auto target = r_.createTarget(300, 200);
    ASSERT_TRUE(target);
    ASSERT_TRUE(r_.savePNG(target.get(), path("t.png")));
    // Saving with a null target takes the size of this frame, 768x1024, so the frame has to come
    // before that save. The picture of the target is saved earlier and needs no frame.
    r_.beginFrame({768, 1024}, {0, 0, 0, 255});
    r_.endFrame();
    ASSERT_TRUE(r_.savePNG(nullptr, path("f.png")));

    const auto t = loadImage(path("t.png")), f = loadImage(path("f.png"));
    ASSERT_TRUE(t && f);
    EXPECT_EQ(t->width, 300);
    EXPECT_EQ(t->height, 200);
    EXPECT_EQ(f->width, 768);
    EXPECT_EQ(f->height, 1024);
    // The points are the first pixel, the middle and the last pixel of the 300x200 picture.
    for (auto [x, y] : {std::pair{0, 0}, {150, 100}, {299, 199}}) EXPECT_EQ(t->at(x, y).a, 0);
}

TEST_F(NullRendererTest, SaveToAnUnwritablePathFails) {
    auto target = r_.createTarget(10, 10);
    EXPECT_FALSE(r_.savePNG(target.get(), path("no/such/dir/x.png")));
    // The path here is the directory itself, which cannot be written as a file.
    EXPECT_FALSE(r_.savePNG(nullptr, dir_.string()));
    EXPECT_FALSE(r_.createTarget(0, 10));
}

// Quads drawn in a frame and into a target share one counter, 5 + 1 = 6, while the target pass
// adds to targetsBegun and leaves framesDrawn at 1.
TEST_F(NullRendererTest, CountsWhatItIsAskedToDraw) {
    Quad q;
    r_.beginFrame({1024, 768}, {});
    for (int i = 0; i < 5; ++i) r_.draw(q);
    r_.endFrame();
    auto target = r_.createTarget(8, 8);
    r_.beginTarget(target.get(), {});
    r_.draw(q);
    r_.endTarget();
    EXPECT_EQ(r_.quadsDrawn(), 6u);
    EXPECT_EQ(r_.framesDrawn(), 1u);
    EXPECT_EQ(r_.targetsBegun(), 1u);
    r_.resetCounters();
    EXPECT_EQ(r_.quadsDrawn(), 0u);
}

}  // namespace
}  // namespace mg
