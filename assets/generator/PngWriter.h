// The pack's PNG encoder: each picture in the smallest form that keeps its look, and no chunk
// that could differ between two runs (no time, no text):
// - a palette of its own colours when it has at most 256 (exact);
// - else a palette of 256 chosen for it, when every pixel but a few stays within two levels
//   of its colour (nothing to see);
// - else the same palette with error diffusion, when only smooth gradients would have banded
//   (their average colour is kept everywhere; the carried error is bounded, so no odd dots);
// - else RGB (opaque) or RGBA, every row filtered adaptively.
// Opaque pixels stay exactly opaque and clear ones exactly clear in every form, so what the
// game checks for opacity (hit points, opaque backgrounds) never changes.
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

// Palette: exact; Quantised: a palette close to the colours; Dithered: that with error
// diffusion; Rgb, Rgba: every colour as it is.
enum class PngForm { Palette, Quantised, Dithered, Rgb, Rgba };

// The PNG file bytes of the picture. Pixels with alpha 0 are written as transparent black, so
// their colour does not cost a palette entry or spoil a run. `form` (optional) says which form
// was chosen.
std::vector<uint8_t> encodePng(const Picture& pic, PngForm* form = nullptr);

// Encodes and writes the picture. Returns "" or an error message.
std::string writePng(const Picture& pic, const std::filesystem::path& path);

}  // namespace mg::assets
