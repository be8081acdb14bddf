// Font cache over SDL_ttf; see FontCache.h.
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/platform/Platform.h"

namespace mg {
namespace {
std::string& defaultPath() {
    static std::string p = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    return p;
}
}  // namespace

// Affects later lookups only; fonts already handed out stay as they are.
void FontCache::setDefaultFontPath(std::string path) { defaultPath() = std::move(path); }
const std::string& FontCache::defaultFontPath() { return defaultPath(); }

FontCache::FontCache() {
    ready_ = TTF_Init() == 0;
    if (!ready_) logLine(std::string("text unavailable: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts have to be closed before TTF_Quit. Null entries are remembered failures.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontCache::get(const std::string& path, float size) {
    if (!ready_) return nullptr;
    // Sizes are held to 1..4096 and rounded to whole pixels, so 23.6 and 24.2 share one font. NaN
    // and infinities become 1, because lround has no defined result for them.
    const int px = std::isfinite(size) ? int(std::lround(std::clamp(size, 1.f, 4096.f))) : 1;
    // The key holds the resolved path, so an empty path finds the new font after the default
    // changes.
    auto key = std::make_pair(path.empty() ? defaultPath() : path, px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // A damaged replacement falls back to the next copy of the same font (the shipped one),
    // as pictures and particle files do.
    TTF_Font* font = nullptr;
    std::vector<std::string> candidates{key.first};
    for (auto& later : FileUtils::get().laterPathsFor(key.first)) candidates.push_back(later);
    for (const std::string& file : candidates) {
        if (!usable(file)) continue;
        font = TTF_OpenFont(file.c_str(), px);
        if (font) break;
    }
    // A failure is stored as null too, so it is not retried. The cache keeps ownership and closes
    // the font in its destructor.
    fonts_.emplace(std::move(key), font);
    return font;
}

// A font file is usable when it is a regular file SDL_ttf opens and its letters draw:
// a file cut short can open and then draw nothing.
bool FontCache::usable(const std::string& file) {
    // The verdict is kept per file, whatever the size asked for, so a bad file is probed and
    // logged once.
    auto known = usable_.find(file);
    if (known != usable_.end()) return known->second;
    std::string why;
    // The descriptor serves only as a check and is closed at once; SDL_ttf opens the file again by
    // name.
    const int fd = FileUtils::openRegular(file, FileUtils::kMaxReadBytes);
    if (fd < 0) {
        why = "not a readable font file";
    } else {
        ::close(fd);
        TTF_Font* probe = TTF_OpenFont(file.c_str(), 24);
        if (!probe) {
            why = TTF_GetError();
        } else {
            int w = 0, h = 0;
            SDL_Surface* glyph = TTF_RenderGlyph_Blended(probe, 'A', SDL_Color{255, 255, 255, 255});
            bool inked = false;
            if (glyph && SDL_LockSurface(glyph) == 0) {
                for (int y = 0; y < glyph->h && !inked; ++y) {
                    // Rows are stepped by pitch, which can exceed the width times 4 bytes.
                    const uint8_t* row = static_cast<const uint8_t*>(glyph->pixels) + size_t(y) * size_t(glyph->pitch);
                    for (int x = 0; x < glyph->w && !inked; ++x) {
                        uint32_t pixel;
                        // Blended glyphs have 32-bit pixels; memcpy reads one without alignment
                        // concerns.
                        std::memcpy(&pixel, row + size_t(x) * 4, 4);
                        // One pixel with any alpha is enough, and it ends both loops.
                        inked = (pixel & glyph->format->Amask) != 0;
                    }
                }
                SDL_UnlockSurface(glyph);
            }
            if (glyph) SDL_FreeSurface(glyph);
            // TTF_SizeUTF8 returns 0 on success, so a nonzero result counts as a failure here.
            if (!inked || TTF_SizeUTF8(probe, "Ag", &w, &h) != 0 || w <= 0) why = "its letters do not draw";
            TTF_CloseFont(probe);
        }
    }
    if (!why.empty()) logLine("font could not be opened: " + file + " (" + why + ")");
    return usable_[file] = why.empty();
}

}  // namespace mg
