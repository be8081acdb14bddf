// Turns the SVG text of a template into pixels of exactly the picture's size, with librsvg and
// cairo. Thread-safe: every call has its own handle and surface.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mg::assets::art {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row-major, straight (not premultiplied) alpha
};

// Renders `svg` scaled to width x height. Returns "" or why librsvg refused it.
std::string renderSvg(const std::string& svg, int width, int height, Pixels* out);

}  // namespace mg::assets::art
