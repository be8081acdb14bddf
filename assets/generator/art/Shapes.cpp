// The shared drawing pieces: attribute and element text, paths, gradients, clips, fitting.
#include "Shapes.h"

#include <algorithm>

namespace mg::assets::art {

// The frame takes its size from the picture's own pixel width and height, so one design point is
// one pixel. With centre (100, 200) and size 40 by 20, px() sends the design point (100, 200) to
// (20, 10), the middle of the picture.
Frame frameOf(const PictureSpec& pic, double cx, double cy) {
    const auto& e = pic.style;
    // The key is tested before it is read because indexing a const JSON object needs the key to
    // exist. A value that isn't a two-element array leaves the caller's cx and cy in force.
    if (e.contains("placedAt") && e["placedAt"].is_array() && e["placedAt"].size() == 2) {
        cx = e["placedAt"][0].get<double>();
        cy = e["placedAt"][1].get<double>();
    }
    return {cx, cy, double(pic.width), double(pic.height)};
}

std::string fillOnly(const std::string& paint, double opacity) {
    return "fill=\"" + paint + "\"" + (opacity < 1 ? " opacity=\"" + num(opacity) + "\"" : "");
}

std::string fillOnly(Color c, double opacity) { return fillOnly(c.str(), opacity); }

std::string fillStroke(const std::string& paint, Color line, double w, double opacity) {
    std::string s = "fill=\"" + paint + "\" stroke=\"" + line.str() + "\" stroke-width=\"" + num(w) +
                    "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    if (opacity < 1) s += " opacity=\"" + num(opacity) + "\"";
    return s;
}

std::string fillStroke(Color fill, Color line, double w, double opacity) {
    return fillStroke(fill.str(), line, w, opacity);
}

std::string strokeOnly(Color c, double w, double opacity, const std::string& dash) {
    std::string s = "fill=\"none\" stroke=\"" + c.str() + "\" stroke-width=\"" + num(w) +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (opacity < 1) s += " opacity=\"" + num(opacity) + "\"";
    // The round caps reach half the line width past both ends of a dash, so gaps look shorter than
    // the pattern says by the full width.
    if (!dash.empty()) s += " stroke-dasharray=\"" + dash + "\"";
    return s;
}

std::string path(const std::string& d, const std::string& attrs) { return "<path d=\"" + d + "\" " + attrs + "/>"; }

std::string circle(double cx, double cy, double r, const std::string& attrs) {
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" " + attrs + "/>";
}

std::string circle(Pt c, double r, const std::string& attrs) { return circle(c.x, c.y, r, attrs); }

std::string ellipse(double cx, double cy, double rx, double ry, const std::string& attrs) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\" " +
           attrs + "/>";
}

std::string ellipse(Pt c, double rx, double ry, double degrees, const std::string& attrs) {
    // The text carries its own leading space, so the element is well formed with or without it.
    std::string t = degrees != 0 ? " transform=\"rotate(" + num(degrees) + " " + num(c.x) + " " + num(c.y) + ")\"" : "";
    return "<ellipse cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\"" + t +
           " " + attrs + "/>";
}

std::string rect(double x, double y, double w, double h, const std::string& attrs) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\" " +
           attrs + "/>";
}

std::string rrect(double x, double y, double w, double h, double r, const std::string& attrs) {
    // Only rx is written: SVG uses the same radius for ry when that is absent.
    return rect(x, y, w, h, "rx=\"" + num(r) + "\" " + attrs);
}

std::string mirrored(double axis, const std::string& inner) {
    // The matrix sends x to 2 * axis - x and keeps y: with axis 50, x = 30 lands on 70.
    return "<g transform=\"matrix(-1 0 0 1 " + num(2 * axis) + " 0)\">" + inner + "</g>";
}

std::string fitIn(double x, double y, double w, double h, double bx, double by, double bw, double bh) {
    // The smaller ratio lets both sides fit; w and h must not be zero. A 200 by 100 region at (0,
    // 0) put into a 50 by 50 box at (10, 10) gets k = 0.25, ox = 10 and oy = 22.5.
    const double k = std::min(bw / w, bh / h);
    // Half the leftover space centres the region, and x * k and y * k take out its own origin,
    // which the scaling moves too.
    const double ox = bx + (bw - w * k) / 2 - x * k, oy = by + (bh - h * k) / 2 - y * k;
    // SVG applies the scale first and the translation after it, so ox and oy are in the box's
    // units.
    return "transform=\"translate(" + num(ox) + " " + num(oy) + ") scale(" + num(k) + ")\"";
}

std::string fitted(double x, double y, double w, double h, double bx, double by, double bw, double bh,
                   const std::string& inner) {
    return "<g " + fitIn(x, y, w, h, bx, by, bw, bh) + ">" + inner + "</g>";
}

// Values must come as x, y pairs, because an even index is what marks an x for the squeeze. With
// x0_ = 100 and kx_ = 0.5, an x of 140 is written as 120.
Path& Path::add(const char* op, std::initializer_list<double> v) {
    d_ += op;
    int i = 0;
    for (double x : v) {
        if (i) d_ += ' ';
        d_ += num(i % 2 == 0 && kx_ != 1 ? x0_ + (x - x0_) * kx_ : x);
        ++i;
    }
    return *this;
}

// Written without add(), whose even-index rule would take radii and flags for x values. The flags
// must be 0 or 1; sweep 1 turns clockwise on screen.
Path& Path::A(double r, double x, double y, int sweep, int large) {
    d_ += "A" + num(r) + " " + num(r) + " 0 " + std::to_string(large) + " " + std::to_string(sweep) + " " + num(x) + " " +
          num(y);
    return *this;
}

Path& Path::Z() {
    d_ += "Z";
    return *this;
}

// Replaces an earlier squeeze instead of combining with it, and leaves commands already written as
// they are; kx = 1 turns it off.
Path& Path::squeeze(double x0, double kx) {
    x0_ = x0;
    kx_ = kx;
    return *this;
}

Path& Path::through(const std::vector<Pt>& v, bool start, double tension) {
    if (v.empty()) return *this;
    if (start) M(v[0].x, v[0].y);
    else L(v[0].x, v[0].y);
    // A Catmull-Rom tangent is half the distance between a point's neighbours, and a Bezier handle
    // is a third of the tangent, hence the 6. Tension 0 puts the handles on the points and gives
    // straight segments.
    const double k = tension / 6;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        // At either end the missing neighbour is replaced by the end point itself. For (0, 0), (6,
        // 0), (12, 6) at tension 1 the first segment has handles (1, 0) and (4, -1).
        Pt a = v[i ? i - 1 : 0], b = v[i], c = v[i + 1], e = v[i + 2 < v.size() ? i + 2 : i + 1];
        C(b.x + (c.x - a.x) * k, b.y + (c.y - a.y) * k, c.x - (e.x - b.x) * k, c.y - (e.y - b.y) * k, c.x, c.y);
    }
    return *this;
}

std::string Path::str(const std::string& attrs) const { return path(d_, attrs); }

std::string path(const Path& p, const std::string& attrs) { return path(p.str(), attrs); }

std::string smooth(const std::vector<Pt>& p, bool closed, double tension) {
    if (p.size() < 2) return "";
    if (!closed) return Path().through(p, true, tension).str();
    const size_t n = p.size();
    const double k = tension / 6;
    Path d;
    d.M(p[0].x, p[0].y);
    // One segment per point: the indices wrap, so the last curve ends on p[0] and Z only joins the
    // outline there. Adding n before subtracting 1 keeps the unsigned index from going below zero.
    for (size_t i = 0; i < n; ++i) {
        Pt a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n], e = p[(i + 2) % n];
        d.C(b.x + (c.x - a.x) * k, b.y + (c.y - a.y) * k, c.x - (e.x - b.x) * k, c.y - (e.y - b.y) * k, c.x, c.y);
    }
    return d.Z().str();
}

namespace {

std::string stopsText(const std::vector<Stop>& stops) {
    std::string s;
    for (auto& st : stops) {
        s += "<stop offset=\"" + num(st.at) + "\" stop-color=\"" + st.c.str() + "\"";
        // Zero is a real value here, a fully transparent stop; only a negative opacity means none
        // was given.
        if (st.opacity >= 0) s += " stop-opacity=\"" + num(st.opacity) + "\"";
        s += "/>";
    }
    return s;
}

std::string url(const std::string& id) { return "url(#" + id + ")"; }

}  // namespace

// Without gradientUnits the coordinates are fractions of the painted shape's bounding box, so a
// shape with no width or no height, such as a level line, isn't painted by it; pixelLinear suits
// those.
std::string linearStops(Svg& doc, double x1, double y1, double x2, double y2,
                        const std::vector<Stop>& stops) {
    return url(doc.def("ls", "<linearGradient id=\"{id}\" x1=\"" + num(x1) + "\" y1=\"" + num(y1) +
                                 "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) + "\">" + stopsText(stops) +
                                 "</linearGradient>"));
}

std::string radialStops(Svg& doc, const std::vector<Stop>& stops, double cx, double cy, double r) {
    return url(doc.def("rs", "<radialGradient id=\"{id}\" cx=\"" + num(cx) + "\" cy=\"" + num(cy) +
                                 "\" r=\"" + num(r) + "\">" + stopsText(stops) + "</radialGradient>"));
}

// The pixels are those of the element that uses the paint, so a transform around it, as from
// fitted(), carries the gradient along.
std::string pixelLinear(Svg& doc, Pt a, Pt b, const std::vector<Stop>& stops) {
    return url(doc.def("pl", "<linearGradient id=\"{id}\" gradientUnits=\"userSpaceOnUse\" x1=\"" + num(a.x) +
                                 "\" y1=\"" + num(a.y) + "\" x2=\"" + num(b.x) + "\" y2=\"" + num(b.y) +
                                 "\">" + stopsText(stops) + "</linearGradient>"));
}

std::string pixelRadial(Svg& doc, Pt c, double r, const std::vector<Stop>& stops, double fx, double fy) {
    std::string s = "<radialGradient id=\"{id}\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(c.x) +
                    "\" cy=\"" + num(c.y) + "\" r=\"" + num(r) + "\"";
    // fx alone decides whether the focus is written; without it SVG puts the focus at the centre.
    if (fx >= 0) s += " fx=\"" + num(fx) + "\" fy=\"" + num(fy) + "\"";
    return url(doc.def("pr", s + ">" + stopsText(stops) + "</radialGradient>"));
}

std::string clipPath(Svg& doc, const std::string& shapes) {
    return url(doc.def("c", "<clipPath id=\"{id}\">" + shapes + "</clipPath>"));
}

// The clip shows the union of the outlines; an empty list makes an empty clip, which hides
// whatever uses it.
std::string clipPaths(Svg& doc, const std::vector<std::string>& ds) {
    std::string m;
    for (auto& d : ds) m += "<path d=\"" + d + "\"/>";
    return clipPath(doc, m);
}

// The filter area reaches 30% of the shape's box past each side, and a blur spreads about three
// times sd. With sd = 4 that is some 12 pixels, so a shape under 40 pixels across gets its soft
// edge cut.
std::string blur(Svg& doc, double sd) {
    return url(
        doc.def("b",
                "<filter id=\"{id}\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\"><feGaussianBlur "
                "stdDeviation=\"" +
                    num(sd) + "\"/></filter>"));
}

}  // namespace mg::assets::art
