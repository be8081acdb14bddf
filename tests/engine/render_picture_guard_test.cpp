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
