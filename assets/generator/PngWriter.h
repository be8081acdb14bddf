// The pack's PNG encoder: the smallest lossless form of each picture (a palette when it has at
// most 256 distinct colours, RGB when it is opaque, RGBA otherwise), every row filtered the way
// that compresses best, and no chunk that could differ between two runs (no time, no text).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mg::assets {

// A picture as straight-alpha RGBA bytes, row-major, y down.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool empty() const { return width <= 0 || height <= 0; }
};

enum class PngForm { Palette, Rgb, Rgba };

// The PNG file bytes of the picture. Pixels with alpha 0 are written as transparent black, so
// their colour does not cost a palette entry or spoil a run. `form` (optional) says which form
// was chosen.
std::vector<uint8_t> encodePng(const Picture& pic, PngForm* form = nullptr);

// Encodes and writes the picture. Returns "" or an error message.
std::string writePng(const Picture& pic, const std::filesystem::path& path);

}  // namespace mg::assets
