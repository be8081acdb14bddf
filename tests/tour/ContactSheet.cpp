// The contact sheet, drawn with SDL surfaces only (no window, no renderer).
#include "tests/tour/ContactSheet.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace mg::tour {
namespace {

// The gap also serves as the sheet's outer margin. The tour test works out the expected sheet
// width with a literal 12, so a change here must be made there too.
constexpr int kGap = 12, kLabelHeight = 30, kFontSize = 18;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Gives null when either the load or the conversion fails. Every shot ends up in the sheet's own
// pixel format, and the raw surface is freed on return.
Surface loadArgb(const std::string& file) {
    Surface raw(IMG_Load(file.c_str()));
    if (!raw) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// TTF_Init / TTF_Quit around one sheet, and the font.
class Font {
public:
    explicit Font(const std::string& file) {
        if (TTF_Init() != 0) return;
        ttf_ = true;
        font_ = TTF_OpenFont(file.c_str(), kFontSize);
    }
    // The font must be closed before TTF_Quit shuts the library down, and TTF_Quit runs only if
    // TTF_Init succeeded.
    ~Font() {
        if (font_) TTF_CloseFont(font_);
        if (ttf_) TTF_Quit();
    }
    TTF_Font* get() const { return font_; }

private:
    bool ttf_ = false;
    TTF_Font* font_ = nullptr;
};

}  // namespace

std::string labelFromFileName(const std::string& file) {
    std::string stem = std::filesystem::path(file).stem().string();
    std::replace(stem.begin(), stem.end(), '-', ' ');
    return stem;
}

std::string makeContactSheet(const std::vector<SheetPicture>& pictures, const std::string& fontFile,
                             const std::string& out, SheetLayout layout) {
    if (pictures.empty()) return "no pictures";
    if (layout.columns < 1 || layout.thumbWidth < 8) return "bad layout";
    Font font(fontFile);
    if (!font.get()) return "cannot open the font " + fontFile + ": " + TTF_GetError();

    std::vector<Surface> shots;
    int thumbHeight = 0;
    for (const SheetPicture& p : pictures) {
        Surface s = loadArgb(p.file);
        if (!s) return "cannot read " + p.file + ": " + IMG_GetError();
        // The tallest scaled picture sets the height of every row: 768x1024 at width 240 gives
        // 1024 * 240 / 768 = 320.
        thumbHeight = std::max(thumbHeight, s->h * layout.thumbWidth / std::max(1, s->w));
        shots.push_back(std::move(s));
    }
    const int n = int(shots.size());
    // Fewer pictures than columns narrow the sheet; rows round up, so 7 pictures in 5 columns take
    // (7 + 4) / 5 = 2 rows.
    const int columns = std::min(layout.columns, n), rows = (n + columns - 1) / columns;
    const int cellW = layout.thumbWidth + kGap, cellH = thumbHeight + kLabelHeight + kGap;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * cellW + kGap, rows * cellH + kGap, 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) return std::string("cannot make the sheet: ") + SDL_GetError();
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 40, 40, 48));

    for (int i = 0; i < n; ++i) {
        const int x = kGap + (i % columns) * cellW, y = kGap + (i / columns) * cellH;
        SDL_Surface* shot = shots[i].get();
        SDL_Rect to{x, y, layout.thumbWidth, shot->h * layout.thumbWidth / std::max(1, shot->w)};
        // Copies the pixels as they are, alpha included, instead of blending them with the
        // background.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(shot, nullptr, sheet.get(), &to) != 0)
            return "cannot scale " + pictures[i].file + ": " + SDL_GetError();
        Surface text(TTF_RenderUTF8_Blended(font.get(), pictures[i].label.c_str(), SDL_Color{240, 240, 240, 255}));
        if (!text) continue;  // an empty label
        // Centres the label, or starts it at the picture's left edge and cuts its right end when
        // it is too wide. Measuring from thumbHeight keeps a row's labels level under pictures of
        // different heights.
        SDL_Rect at{x + std::max(0, (layout.thumbWidth - text->w) / 2), y + thumbHeight + 4,
                    std::min(text->w, layout.thumbWidth), text->h};
        SDL_Rect part{0, 0, at.w, text->h};
        SDL_BlitSurface(text.get(), &part, sheet.get(), &at);
    }
    // Nothing is written before this point, so an earlier failure leaves no file at `out`, which
    // the tour test checks.
    if (IMG_SavePNG(sheet.get(), out.c_str()) != 0) return "cannot write " + out + ": " + IMG_GetError();
    return {};
}

}  // namespace mg::tour
