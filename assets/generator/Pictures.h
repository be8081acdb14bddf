// One picture of the pack: its template's SVG rendered at the manifest size when it has a
// template that can draw it, else the plain painting. Whatever goes wrong on the way (an icon
// the set lacks, an SVG librsvg refuses, a template that draws nothing) falls back to the
// painting with one warning naming the picture; the result always has the manifest size.
#pragma once
#include <string>

#include "Manifest.h"
#include "Painter.h"
#include "PngWriter.h"
#include "art/Art.h"

namespace mg::assets {

struct PictureResult {
    Picture pixels;            // exactly pic.width x pic.height
    bool drawn = false;        // from its template (false: the plain painting)
    bool holdsIcons = false;   // drawn, with icons of the set in it (credited)
    bool wantedIcons = false;  // fell back only because the icon set is not there (reported once, for the set)
    std::string warning;       // "" or one line naming the picture and why it fell back
};

// `draw` is the picture's template (art::findTemplate) or nullptr.
PictureResult makePicture(const PictureSpec& pic, const art::Draw* draw, const art::IconSet& icons, TextRenderer& text);

}  // namespace mg::assets
