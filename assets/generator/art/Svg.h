// A small kit for writing the pack's SVG: numbers printed the same on every machine, colours
// and their shades, a document with its own gradient and shadow definitions, icons placed in a
// box, and the house style (coloured outline a shade darker than the fill, two or three tones
// of shading, a soft shadow). Every template of this folder is written with it.
#pragma once
#include <map>
#include <string>

#include "Art.h"

namespace mg::assets::art {

// A number as SVG text: at most two decimals, no trailing zeros, "-0" printed as "0".
std::string num(double v);

struct Color {
    double r = 1, g = 1, b = 1;  // 0..1
    static Color hex(const std::string& text);  // "#rrggbb"; anything else gives white
    std::string str() const;                    // "#rrggbb"
    Color mix(Color other, double t) const;
    Color lighter(double t) const { return mix({1, 1, 1}, t); }
    Color darker(double t) const { return mix({0, 0, 0}, t); }
    Color hueShift(double degrees) const;
};

// Colours shared by every part, so the same person looks the same in every level.
namespace palette {
inline const Color skin = Color::hex("#f1c29b");
inline const Color skinShade = Color::hex("#d99a72");
inline const Color hair = Color::hex("#3b2219");
inline const Color outline = Color::hex("#6b3a2a");  // default outline for skin and neutral parts
inline const Color gold = Color::hex("#f4c430");
inline const Color marigold = Color::hex("#ff9f1c");
inline const Color vermilion = Color::hex("#e63946");
inline const Color maroon = Color::hex("#8e1b3a");
inline const Color leaf = Color::hex("#3fa34d");
inline const Color cream = Color::hex("#fff4dc");
}  // namespace palette

struct Pt {
    double x = 0, y = 0;
};

// A design point (canvas points, y up) as a pixel of a picture whose manifest entry gives
// "placedAt" (where its centre lies on the canvas). The points the game fixes are given so.
Pt designToPixel(const PictureSpec& pic, double x, double y);

// One SVG document of w x h pixels, drawn in pixel units (y down).
class Svg {
public:
    Svg(int w, int h) : w(w), h(h) {}
    const int w, h;

    // Appends markup to the body.
    Svg& operator<<(const std::string& markup);
    // A vertical gradient (top colour to bottom colour) usable as fill="...".
    std::string linear(Color top, Color bottom);
    // A gradient along any line (in fractions of the shape's box), with stops at 0, 0.5, 1.
    std::string linear3(Color a, Color mid, Color b, double x1, double y1, double x2, double y2);
    // A radial gradient centred at (cx, cy) in fractions of the shape's box.
    std::string radial(Color inner, Color outer, double cx = 0.5, double cy = 0.4, double r = 0.6);
    // A soft drop shadow usable as filter="...". Filters of the same settings are shared.
    std::string shadow(double blur = 3, double dy = 3, double opacity = 0.3);
    // Raw markup for <defs> (patterns, clip paths); returns the id it was given.
    std::string def(const std::string& stem, const std::string& markupWithIdSlot);
    // A fresh id for this document.
    std::string id(const std::string& stem);
    // The whole document.
    std::string str() const;

private:
    std::string defs_, body_;
    std::map<std::string, std::string> filters_;
    int next_ = 0;
};

// Fill, outline and joins of a shape in the house style, as attributes: a three-tone vertical
// gradient of `base` and an outline a shade darker, `stroke` pixels wide.
std::string shaded(Svg& doc, Color base, double stroke);
// The same with a plain fill (small details, where a gradient would not show).
std::string flat(Color base, double stroke);
// A white gloss ellipse, the highlight on a shiny thing.
std::string gloss(double cx, double cy, double rx, double ry, double opacity = 0.45);
// An icon fitted (aspect kept, centred) into the box x, y, w, h.
std::string iconIn(const Icon& icon, double x, double y, double w, double h);
// An icon fitted into the whole picture, less `pad` (a fraction of the smaller side) all round,
// with the house shadow under it. "" when the icon is missing (the picture then falls back).
std::string iconPicture(const Context& cx, const std::string& iconName, double pad = 0.06);

}  // namespace mg::assets::art
