// The SVG kit: number and colour text, documents with their definitions, the house style.
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Shapes.h"

namespace mg::assets::art {

// Writes SVG as plain strings. An Svg gathers two buffers: drawing markup goes into the body
// through <<, while the gradient, shadow and def calls add a definition and hand back a reference
// or id for the caller to put in its own markup. str() joins both, definitions first. All
// generated ids draw on one counter, so the same calls in the same order give the same text. The
// style and icon helpers are built on these calls and on num(), which keeps coordinates short.
std::string num(double v) {
    if (!std::isfinite(v)) v = 0;
    long long hundredths = std::llround(v * 100);
    if (hundredths == 0) return "0";
    char buf[32];
    // The sign is printed apart from the digits because the whole part alone can lose it: -0.5 is
    // -50 hundredths, and -50 / 100 is 0.
    std::snprintf(buf, sizeof buf, "%s%lld", hundredths < 0 ? "-" : "", std::llabs(hundredths) / 100);
    std::string s = buf;
    int frac = int(std::llabs(hundredths) % 100);
    if (frac) {
        std::snprintf(buf, sizeof buf, ".%02d", frac);
        s += buf;
        // One check is enough, since a non-zero fraction cannot end in two zeros: 1.5 gives
        // "1.50", then "1.5", while 1.05 stays as it is.
        if (s.back() == '0') s.pop_back();
    }
    return s;
}

Color Color::hex(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return {};
    char* end = nullptr;
    unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
    // Parsing must reach the end of the text; "#12g456" stops at the g and so gives white.
    if (end != text.c_str() + 7) return {};
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

std::string Color::str() const {
    auto c = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c(r), c(g), c(b));
    return buf;
}

// t = 0 keeps this colour and t = 1 gives o. Nothing is clamped here; str() limits the channels
// when the colour is written.
Color Color::mix(Color o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }

Color Color::hueShift(double degrees) const {
    // Rotation about the grey axis: keeps lightness roughly, cheap and deterministic.
    double a = degrees * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a), k = (1 - c) / 3,
           q = std::sqrt(1.0 / 3) * s;
    // Each row's weights add up to c + 3k = 1, so greys stay unchanged. At 120 degrees c is -0.5
    // and k and q are both 0.5, which turns pure red into pure green.
    return {std::clamp(r * (c + k) + g * (k - q) + b * (k + q), 0.0, 1.0),
            std::clamp(r * (k + q) + g * (c + k) + b * (k - q), 0.0, 1.0),
            std::clamp(r * (k - q) + g * (k + q) + b * (c + k), 0.0, 1.0)};
}

Pt designToPixel(const PictureSpec& pic, double x, double y) {
    return frameOf(pic, pic.width / 2.0, pic.height / 2.0).px(x, y);
}

Svg& Svg::operator<<(const std::string& markup) {
    body_ += markup;
    body_ += '\n';
    return *this;
}

std::string Svg::id(const std::string& stem) { return stem + std::to_string(++next_); }

std::string Svg::linear(Color top, Color bottom) {
    std::string i = id("g");
    defs_ += "<linearGradient id=\"" + i + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
             top.str() + "\"/><stop offset=\"1\" stop-color=\"" + bottom.str() + "\"/></linearGradient>\n";
    return "url(#" + i + ")";
}

std::string Svg::linear3(Color a, Color mid, Color b, double x1, double y1, double x2, double y2) {
    std::string i = id("g");
    defs_ += "<linearGradient id=\"" + i + "\" x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) +
             "\" y2=\"" + num(y2) + "\"><stop offset=\"0\" stop-color=\"" + a.str() +
             "\"/><stop offset=\"0.5\" stop-color=\"" + mid.str() + "\"/><stop offset=\"1\" stop-color=\"" + b.str() +
             "\"/></linearGradient>\n";
    return "url(#" + i + ")";
}

std::string Svg::radial(Color inner, Color outer, double cx, double cy, double r) {
    std::string i = id("r");
    defs_ += "<radialGradient id=\"" + i + "\" cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) +
             "\"><stop offset=\"0\" stop-color=\"" + inner.str() + "\"/><stop offset=\"1\" stop-color=\"" +
             outer.str() + "\"/></radialGradient>\n";
    return "url(#" + i + ")";
}

std::string Svg::shadow(double blur, double dy, double opacity) {
    // The key uses the same rounded text as the filter, so blurs of 3 and 3.001 share one
    // definition.
    std::string key = num(blur) + "/" + num(dy) + "/" + num(opacity);
    if (auto it = filters_.find(key); it != filters_.end()) return it->second;
    std::string i = id("s");
    // The region reaches past the shape so that the blur is not cut off, with more room below
    // (30%) than above (20%) for the downward offset.
    defs_ += "<filter id=\"" + i +
             "\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"150%\"><feGaussianBlur in=\"SourceAlpha\" "
             "stdDeviation=\"" + num(blur) + "\"/><feOffset dy=\"" + num(dy) +
             "\" result=\"b\"/><feComponentTransfer><feFuncA type=\"linear\" slope=\"" + num(opacity) +
             "\"/></feComponentTransfer><feMerge><feMergeNode/><feMergeNode in=\"SourceGraphic\"/></feMerge></filter>\n";
    return filters_[key] = "url(#" + i + ")";
}

// Every {id} in the markup becomes the same new id. It is returned bare, so the caller adds
// url(#...) where needed.
std::string Svg::def(const std::string& stem, const std::string& markupWithIdSlot) {
    std::string i = id(stem), m = markupWithIdSlot;
    for (size_t at; (at = m.find("{id}")) != std::string::npos;) m.replace(at, 4, i);
    defs_ += m + "\n";
    return i;
}

std::string Svg::str() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\">\n<defs>\n" + defs_ + "</defs>\n" + body_ + "</svg>\n";
}

std::string shaded(Svg& doc, Color base, double stroke) {
    // The gradient lives in doc's definitions, so the returned attributes work only in markup of
    // that document.
    std::string fill = doc.linear3(base.lighter(0.28), base, base.darker(0.14), 0, 0, 0, 1);
    return fillStroke(fill, base.darker(0.38), stroke);
}

std::string flat(Color base, double stroke) { return fillStroke(base, base.darker(0.38), stroke); }

std::string gloss(double cx, double cy, double rx, double ry, double opacity) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
           "\" fill=\"#ffffff\" opacity=\"" + num(opacity) + "\"/>";
}

// A nested svg does the scaling through its viewBox: a 24 x 24 icon in a 48 x 96 box is drawn at
// twice its size, with 24 left free above and below.
std::string iconIn(const Icon& icon, double x, double y, double w, double h) {
    return "<svg x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" viewBox=\"0 0 " + num(icon.width) + " " + num(icon.height) +
           "\" preserveAspectRatio=\"xMidYMid meet\">" + icon.body + "</svg>";
}

std::string iconPicture(const Context& cx, const std::string& iconName, double pad) {
    auto icon = cx.icon(iconName);
    if (!icon) return "";
    Svg doc(cx.pic.width, cx.pic.height);
    // The margin is 0.7 m above and 1.3 m below, leaving room for the shadow: a 200 x 100 picture
    // with pad 0.06 has m = 6, so the icon's box starts at y = 4.2 and ends 7.8 above the bottom.
    double m = std::min(doc.w, doc.h) * pad;
    doc << "<g filter=\"" + doc.shadow(std::max(1.0, m * 0.4), std::max(1.0, m * 0.35), 0.28) + "\">" +
               iconIn(*icon, m, m * 0.7, doc.w - 2 * m, doc.h - 2 * m) + "</g>";
    return doc.str();
}

}  // namespace mg::assets::art
