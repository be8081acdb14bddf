// Text measuring and rasterising with SDL_ttf; see TextRaster.h.
#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/Image.h"

namespace mg {
namespace {

int ttfAlign(TextHAlign h) {
    switch (h) {
        case TextHAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextHAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// The text's lines without any box, or nullptr when nothing renders.
SDL_Surface* renderLines(TTF_Font* font, const TextSpec& s) {
    // With no font or no text there is nothing to render, and the null result is what callers take
    // to mean "no lines". Otherwise the caller owns the surface.
    if (!font || s.text.empty()) return nullptr;
    TTF_SetFontWrappedAlign(font, ttfAlign(s.hAlign));
    const SDL_Color c{s.color.r, s.color.g, s.color.b, s.color.a};
    // A wrap width of 0 makes SDL_ttf break only at newlines, so an area without a width needs no
    // separate path.
    return TTF_RenderUTF8_Blended_Wrapped(font, s.text.c_str(), c, Uint32(toPixels(s.area.width)));
}

// Settles the box: a full area wins outright, otherwise each side that is 0 is taken from the
// text. An area of 200x0 with lines of 180x46 gives 200x46.
TextBox measureWith(TTF_Font* font, const TextSpec& s, SDL_Surface* lines) {
    TextBox box{toPixels(s.area.width), toPixels(s.area.height)};
    if (box.width > 0 && box.height > 0) return box;
    int w = 0, h = 0;
    if (!font) {
        h = toPixels(s.fontSize);
    } else if (lines) {
        w = lines->w;
        h = lines->h;
    } else if (s.text.empty()) {
        h = TTF_FontHeight(font);
    } else if (TTF_SizeUTF8(font, s.text.c_str(), &w, &h) != 0) {
        w = h = 0;
    }
    if (box.width == 0) box.width = w;
    if (box.height == 0) box.height = h;
    return box;
}

// Only a one-line text without a full area can be measured without rasterising.
bool needsLines(const TextSpec& s) {
    if (toPixels(s.area.width) > 0 && toPixels(s.area.height) > 0) return false;
    // A width means wrapping, so the height depends on where the lines break; a newline needs the
    // same treatment because TTF_SizeUTF8 measures its text as a single line.
    return toPixels(s.area.width) > 0 || s.text.find('\n') != std::string::npos;
}

// For room 200 and used 150 the results are 0, 25 and 50. Text larger than its box gives a
// negative offset: room 100 and used 140, centred, starts at -20, so 20 pixels are cut at each
// end.
int offset(int room, int used, int align) {  // align: 0 start, 1 centre, 2 end
    return align == 0 ? 0 : align == 1 ? (room - used) / 2 : room - used;
}

}  // namespace

TextBox measureText(FontCache& fonts, const TextSpec& spec) {
    TTF_Font* font = fonts.get(spec.fontPath, spec.fontSize);
    SDL_Surface* lines = font && needsLines(spec) ? renderLines(font, spec) : nullptr;
    const TextBox box = measureWith(font, spec, lines);
    SDL_FreeSurface(lines);
    return box;
}

SDL_Surface* renderText(FontCache& fonts, const TextSpec& spec, TextBox* boxOut) {
    TTF_Font* font = fonts.get(spec.fontPath, spec.fontSize);
    SDL_Surface* lines = renderLines(font, spec);
    // The lines are handed on only where measureText would have rasterised them too, so both
    // functions take the same branch and report the same size.
    const TextBox box = measureWith(font, spec, needsLines(spec) ? lines : nullptr);
    if (boxOut) *boxOut = box;
    if (box.width <= 0 || box.height <= 0) {
        SDL_FreeSurface(lines);
        return nullptr;
    }
    // The lines already are the finished picture, so they go to the caller uncopied, and ownership
    // with them.
    if (lines && lines->w == box.width && lines->h == box.height &&
        lines->format->format == SDL_PIXELFORMAT_ARGB8888)
        return lines;

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, box.width, box.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_FillRect(out, nullptr, 0);
        // Without lines, as for empty text in a full area, the result is a fully transparent
        // picture of the box's size.
        if (lines) {
            const int v = spec.vAlign == TextVAlign::Top ? 0 : spec.vAlign == TextVAlign::Center ? 1 : 2;
            const int h = spec.hAlign == TextHAlign::Left ? 0 : spec.hAlign == TextHAlign::Center ? 1 : 2;
            SDL_Rect dst{offset(box.width, lines->w, h), offset(box.height, lines->h, v), lines->w, lines->h};
            // Copy the pixels with their alpha. Blending onto the transparent surface would
            // multiply the colours by alpha and darken the glyphs' soft edges.
            SDL_SetSurfaceBlendMode(lines, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(lines, nullptr, out, &dst);
        }
    }
    SDL_FreeSurface(lines);
    return out;
}

}  // namespace mg
