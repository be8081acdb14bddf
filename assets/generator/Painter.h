// Draws one placeholder picture of the manifest (friendly shapes, colours and a short label)
// and saves it as PNG (PngWriter). Shapes are signed-distance functions, so edges are smooth at any size.
// Thread-safe: text rendering is serialised inside, everything else is per call.
#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Manifest.h"
#include "PngWriter.h"

struct _TTF_Font;

namespace mg::assets {

// Renders text with one font file at any pixel size, as an alpha mask.
class TextRenderer {
public:
    explicit TextRenderer(std::string fontPath) : fontPath_(std::move(fontPath)) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    struct Mask {
        int width = 0, height = 0;
        std::vector<float> alpha;  // row-major, 0..1
    };
    // Width and height the text would take (0, 0 when the font cannot be opened).
    void measure(const std::string& text, int size, int* w, int* h);
    Mask render(const std::string& text, int size);

private:
    _TTF_Font* font(int size);  // callers hold mutex_
    std::string fontPath_;
    std::mutex mutex_;
    std::vector<std::pair<int, _TTF_Font*>> fonts_;
};

// The plain painting of the picture, at its manifest size.
Picture paintPixels(const PictureSpec& pic, TextRenderer& text);
// Paints the picture and writes it to `path`. Returns "" or an error message.
std::string paintPicture(const PictureSpec& pic, TextRenderer& text, const std::filesystem::path& path);

}  // namespace mg::assets
