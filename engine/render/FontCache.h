// Open fonts by (file, pixel size), shared by every text a backend makes. SDL_ttf needs no
// window, so the null backend uses the same fonts (and so the same metrics) as SDL's.
// A font file that cannot be opened, or whose letters do not draw, is logged once and the
// next copy of the font (the shipped one behind a replacement) is used instead.
#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace mg {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at this size (rounded, 1 to 4096 pixels); an empty path means the default font.
    // nullptr when the file cannot be opened.
    TTF_Font* get(const std::string& path, float size);
    size_t size() const { return fonts_.size(); }

    // Font used for an empty path: Liberation Sans from the system's fonts unless set.
    static void setDefaultFontPath(std::string path);
    static const std::string& defaultFontPath();

private:
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> usable_;
    bool usable(const std::string& file);
};

}  // namespace mg
