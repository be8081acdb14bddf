// A damaged PNG whose chunk claims more bytes than the file holds makes the image
// decoder spin for ever; both backends must reject it at once instead of hanging the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

using namespace mg;
namespace fs = std::filesystem;

namespace {
std::vector<uint8_t> runawayPng() {
    // A valid 4x3 picture, then a chunk after the header that claims 9.8 MB of data.
    Image img(4, 3);
    const fs::path good = fs::temp_directory_path() / "mg-guard-good.png";
    EXPECT_TRUE(savePng(good.string(), img));
    auto bytes = *readFileBytes(good.string());
    fs::remove(good);
    const uint8_t chunk[] = {0x00, 0x96, 0x00, 0x20, 'c', 'H', 'R', 'M', 0, 0, 0, 0, 0, 0, 0, 0};
    bytes.insert(bytes.begin() + 33, std::begin(chunk), std::end(chunk));
    return bytes;
}
}  // namespace

TEST(PictureGuard, RunawayChunkIsRejectedByBothBackends) {
    const auto bytes = runawayPng();
    EXPECT_EQ(decodePicture(bytes), nullptr);
    const fs::path p = fs::temp_directory_path() / "mg-guard-runaway.png";
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    NullRenderer null;
    EXPECT_EQ(null.loadTexture(p.string()), nullptr);
    auto sdl = SdlRenderer::createOffscreen({64, 64});
    ASSERT_NE(sdl, nullptr);
    EXPECT_EQ(sdl->loadTexture(p.string()), nullptr);
    fs::remove(p);
}

// Decoders allocate the whole picture from the size its header claims, before reading any
// pixel; a short file claiming a huge picture must be refused, not allocated.
TEST(PictureGuard, PicturesLargerThanTheLimitAreRefusedAndTheLimitItselfDecodes) {
    const fs::path dir = fs::temp_directory_path() / "mg-guard-sizes";
    fs::create_directories(dir);
    auto savedBmp = [&](const char* name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        const std::string path = (dir / name).string();
        EXPECT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        return path;
    };
    auto savedPng = [&](const char* name, int w, int h) {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(savePng(path, Image(w, h)));
        return path;
    };
    auto written = [&](const char* name, std::vector<uint8_t> bytes) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    };
    // A 54-byte BMP header claiming 40000 x 40000 pixels of 32 bits, and no pixels.
    std::vector<uint8_t> hugeBmp = {'B', 'M', 54, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                    0x40, 0x9c, 0, 0, 0x40, 0x9c, 0, 0, 1, 0, 32, 0};
    hugeBmp.resize(54, 0);
    const struct {
        std::string path;
        bool decodes;
    } cases[] = {
        {savedPng("wide.png", kMaxPictureSide, 1), true},
        {savedPng("too-wide.png", kMaxPictureSide + 1, 1), false},
        {savedPng("too-tall.png", 1, kMaxPictureSide + 1), false},
        {savedBmp("tall.bmp", 1, kMaxPictureSide), true},
        {savedBmp("too-tall.bmp", 1, kMaxPictureSide + 1), false},
        {written("huge-header.bmp", hugeBmp), false},
        {written("gif.png", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'}), false},  // not a format we decode
    };
    auto sdl = SdlRenderer::createOffscreen({64, 64});
    ASSERT_NE(sdl, nullptr);
    NullRenderer null;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        SDL_Surface* s = decodePictureFile(c.path);
        EXPECT_EQ(s != nullptr, c.decodes);
        SDL_FreeSurface(s);
        EXPECT_EQ(null.loadTexture(c.path) != nullptr, c.decodes);
        if (!c.decodes) EXPECT_EQ(sdl->loadTexture(c.path), nullptr);
    }
    fs::remove_all(dir);
}
