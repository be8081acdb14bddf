// Template, SVG, librsvg, pixels; or the painting, with the reason.
#include "Pictures.h"

#include <exception>

#include "art/Render.h"

namespace mg::assets {

namespace {

// Looks at the alpha bytes alone, at offsets 3, 7, 11 and so on; a buffer with no pixels counts as
// transparent too.
bool allTransparent(const Picture& p) {
    for (size_t i = 3; i < p.rgba.size(); i += 4)
        if (p.rgba[i] != 0) return false;
    return true;
}

// Why the template gave no usable pixels ("" when it drew the picture into `out`).
std::string drawFromTemplate(const PictureSpec& pic, const art::Draw& draw, const art::IconSet& icons, Picture* out,
                             bool* wantedIcons, bool* holdsIcons) {
    art::Context cx{pic, icons, {}, {}};
    std::string svg;
    try {
        svg = draw(cx);
    } catch (const std::exception& e) {
        return std::string("its template failed (") + e.what() + ")";
    }
    if (svg.empty()) {
        // makePicture compares against this exact text to stay silent, so the two strings must
        // change together.
        if (cx.missing.empty()) return "its template does not draw it";
        // With no icons at all, the flag carries the reason and the text stays empty, so an empty
        // return means success only while the flag is unset.
        if (icons.empty()) {
            *wantedIcons = true;
            return "";
        }
        // Missing names a and b come out as "a", "b".
        std::string names;
        for (auto& n : cx.missing) names += (names.empty() ? "\"" : ", \"") + n + "\"";
        return "icon " + names + " is not in the icon set";
    }
    art::Pixels px;
    if (std::string err = art::renderSvg(svg, pic.width, pic.height, &px); !err.empty())
        return "librsvg refused its SVG (" + err + ")";
    // The cast to size_t comes first so that the product is not computed in int.
    if (px.width != pic.width || px.height != pic.height || px.rgba.size() != size_t(pic.width) * pic.height * 4)
        return "its SVG rendered at the wrong size";
    out->width = px.width;
    out->height = px.height;
    // The pixels move before the check, so a blank render is left in `out` on failure; makePicture
    // then replaces it with the painting.
    out->rgba = std::move(px.rgba);
    if (allTransparent(*out)) return "its SVG drew nothing";
    *holdsIcons = !cx.used.empty();
    return "";
}

}  // namespace

PictureResult makePicture(const PictureSpec& pic, const art::Draw* draw, const art::IconSet& icons, TextRenderer& text) {
    PictureResult r;
    if (draw) {
        std::string why = drawFromTemplate(pic, *draw, icons, &r.pixels, &r.wantedIcons, &r.holdsIcons);
        if (why.empty() && !r.wantedIcons) {
            r.drawn = true;
            return r;
        }
        // A template that simply does not draw this picture is not a fault.
        if (why != "its template does not draw it" && !why.empty())
            r.warning = pic.name + ": " + why + "; it keeps the plain painting";
    }
    r.pixels = paintPixels(pic, text);
    return r;
}

}  // namespace mg::assets
