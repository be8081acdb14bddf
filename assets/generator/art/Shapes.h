// The drawing pieces the templates share, on top of the kit of Svg.h: point arithmetic, the
// attribute strings of a fill or a line, element builders, a path builder with smooth curves
// through points, gradients of any stops (in the shape's box or in picture pixels), one-call
// clip paths and blurs, and fitting a region into a box. A template includes this header
// besides Svg.h; what only one picture needs stays in its own file.
#pragma once
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "Svg.h"

namespace mg::assets::art {

// --- points (pixels, y down) -----------------------------------------------------------------

inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
inline double length(Pt a) { return std::hypot(a.x, a.y); }
// The direction of `a`; straight down for a zero vector.
inline Pt unit(Pt a) {
    double l = length(a);
    return l > 0 ? a * (1 / l) : Pt{0, 1};
}
// `u` turned a quarter (to the left of it on screen).
inline Pt normal(Pt u) { return {-u.y, u.x}; }
inline Pt lerp(Pt a, Pt b, double t) { return a + (b - a) * t; }

// --- attributes ------------------------------------------------------------------------------

// A fill (a colour or a url(#...) paint), with an opacity attribute only when below 1.
std::string fillOnly(const std::string& paint, double opacity = 1);
std::string fillOnly(Color c, double opacity = 1);
// A line without fill: round caps and joins, an opacity below 1 and a dash pattern when given.
std::string strokeOnly(Color c, double w, double opacity = 1, const std::string& dash = "");

// --- elements --------------------------------------------------------------------------------

std::string path(const std::string& d, const std::string& attrs);
std::string circle(double cx, double cy, double r, const std::string& attrs);
std::string circle(Pt c, double r, const std::string& attrs);
std::string ellipse(double cx, double cy, double rx, double ry, const std::string& attrs);
// An ellipse turned by `degrees` about its centre (no transform when 0).
std::string ellipse(Pt c, double rx, double ry, double degrees, const std::string& attrs);
std::string rect(double x, double y, double w, double h, const std::string& attrs);
std::string rrect(double x, double y, double w, double h, double r, const std::string& attrs);
// Markup in a mirror image about the vertical line x = axis.
std::string mirrored(double axis, const std::string& inner);

}  // namespace mg::assets::art
