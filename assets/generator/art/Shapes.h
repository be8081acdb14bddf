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

// Where a picture lies on the canvas: its centre in design points (canvas points, y up); maps
// design points to the picture's pixels. The points the game fixes are given so.
struct Frame {
    double cx, cy, w, h;
    Pt px(Pt d) const { return {d.x - (cx - w / 2), (cy + h / 2) - d.y}; }
    Pt px(double x, double y) const { return px(Pt{x, y}); }
};

// The frame of a picture: centred at its manifest entry's "placedAt", else at (cx, cy).
Frame frameOf(const PictureSpec& pic, double cx, double cy);

// --- attributes ------------------------------------------------------------------------------

// A fill (a colour or a url(#...) paint), with an opacity attribute only when below 1.
std::string fillOnly(const std::string& paint, double opacity = 1);
std::string fillOnly(Color c, double opacity = 1);
// A fill and its outline, with round joins and caps; an opacity attribute only when below 1.
std::string fillStroke(const std::string& paint, Color line, double w, double opacity = 1);
std::string fillStroke(Color fill, Color line, double w, double opacity = 1);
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

// The transform attribute that shows the region x, y, w, h fitted into the box bx, by, bw, bh
// (aspect kept, centred): for a thumbnail, a button's picture, a design drawn at its own size.
std::string fitIn(double x, double y, double w, double h, double bx, double by, double bw, double bh);
// `inner` shown so.
std::string fitted(double x, double y, double w, double h, double bx, double by, double bw, double bh,
                   const std::string& inner);

// --- paths -----------------------------------------------------------------------------------

// A path's d attribute, built command by command, every number written with num().
class Path {
public:
    Path& M(double x, double y) { return add("M", {x, y}); }
    Path& L(double x, double y) { return add("L", {x, y}); }
    Path& Q(double x1, double y1, double x, double y) { return add("Q", {x1, y1, x, y}); }
    Path& C(double x1, double y1, double x2, double y2, double x, double y) { return add("C", {x1, y1, x2, y2, x, y}); }
    // A circular arc of radius r to (x, y) (not squeezed).
    Path& A(double r, double x, double y, int sweep = 1, int large = 0);
    Path& Z();
    // A smooth curve through the points (Catmull-Rom as cubic Beziers), begun with a move to
    // the first point (`start`) or a line to it (continuing this path).
    Path& through(const std::vector<Pt>& pts, bool start = true, double tension = 1.0);
    // Every x given from now on is drawn at x0 + (x - x0) * kx: the same outline made narrower
    // or wider about the vertical line x0.
    Path& squeeze(double x0, double kx);

    const std::string& str() const { return d_; }
    // The <path> element with these attributes.
    std::string str(const std::string& attrs) const;

private:
    Path& add(const char* op, std::initializer_list<double> v);
    std::string d_;
    double x0_ = 0, kx_ = 1;
};

std::string path(const Path& p, const std::string& attrs);
// The d of a smooth curve through the points, closed back to the first one or open; "" for
// fewer than two points.
std::string smooth(const std::vector<Pt>& pts, bool closed = true, double tension = 1.0);

// --- gradients, clips, blurs ----------------------------------------------------------------

// A gradient stop; an opacity is written only when given (0..1).
struct Stop {
    double at;
    Color c;
    double opacity = -1;
};

// Gradients of any number of stops, usable as fill="...". In the shape's box (fractions):
std::string linearStops(Svg& doc, double x1, double y1, double x2, double y2, const std::vector<Stop>& stops);
std::string radialStops(Svg& doc, const std::vector<Stop>& stops, double cx = 0.5, double cy = 0.5,
                        double r = 0.5);
// Fixed in picture pixels, so that one gradient runs across several shapes without seams (and
// the same colour lies at the same point whatever the shape); a focus (fx, fy) when fx >= 0.
std::string pixelLinear(Svg& doc, Pt a, Pt b, const std::vector<Stop>& stops);
std::string pixelRadial(Svg& doc, Pt c, double r, const std::vector<Stop>& stops, double fx = -1,
                        double fy = -1);

// A clip path of these shapes (markup in pixels), usable as clip-path="...".
std::string clipPath(Svg& doc, const std::string& shapes);
// A clip path of these path outlines (d attributes).
std::string clipPaths(Svg& doc, const std::vector<std::string>& ds);
// A Gaussian blur of `sd` pixels, usable as filter="...".
std::string blur(Svg& doc, double sd);

}  // namespace mg::assets::art
