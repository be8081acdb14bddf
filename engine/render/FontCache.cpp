// Font cache over SDL_ttf; see FontCache.h.
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"

namespace mg {
namespace {
std::string& defaultPath() {
    static std::string p = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    return p;
}
}  // namespace

void FontCache::setDefaultFontPath(std::string path) { defaultPath() = std::move(path); }
const std::string& FontCache::defaultFontPath() { return defaultPath(); }

FontCache::FontCache() {
    ready_ = TTF_Init() == 0;
    if (!ready_) logLine(std::string("text unavailable: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontCache::get(const std::string& path, float size) {
    if (!ready_) return nullptr;
    const int px = std::isfinite(size) ? int(std::lround(std::clamp(size, 1.f, 4096.f))) : 1;
    auto key = std::make_pair(path.empty() ? defaultPath() : path, px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(key.first.c_str(), px);
    if (!font && missing_.insert(key.first).second) logLine("font could not be opened: " + key.first);
    fonts_.emplace(std::move(key), font);
    return font;
}

}  // namespace mg
