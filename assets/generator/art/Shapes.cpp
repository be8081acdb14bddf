// The shared drawing pieces: attribute and element text, paths, gradients, clips, fitting.
#include "Shapes.h"

#include <algorithm>

namespace mg::assets::art {

std::string fillOnly(const std::string& paint, double opacity) {
    return "fill=\"" + paint + "\"" + (opacity < 1 ? " opacity=\"" + num(opacity) + "\"" : "");
}

std::string fillOnly(Color c, double opacity) { return fillOnly(c.str(), opacity); }

std::string strokeOnly(Color c, double w, double opacity, const std::string& dash) {
    std::string s = "fill=\"none\" stroke=\"" + c.str() + "\" stroke-width=\"" + num(w) +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (opacity < 1) s += " opacity=\"" + num(opacity) + "\"";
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
    std::string t = degrees != 0 ? " transform=\"rotate(" + num(degrees) + " " + num(c.x) + " " + num(c.y) + ")\"" : "";
    return "<ellipse cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\"" + t +
           " " + attrs + "/>";
}

std::string rect(double x, double y, double w, double h, const std::string& attrs) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\" " +
           attrs + "/>";
}

std::string rrect(double x, double y, double w, double h, double r, const std::string& attrs) {
    return rect(x, y, w, h, "rx=\"" + num(r) + "\" " + attrs);
}

std::string mirrored(double axis, const std::string& inner) {
    return "<g transform=\"matrix(-1 0 0 1 " + num(2 * axis) + " 0)\">" + inner + "</g>";
}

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

Path& Path::A(double r, double x, double y, int sweep, int large) {
    d_ += "A" + num(r) + " " + num(r) + " 0 " + std::to_string(large) + " " + std::to_string(sweep) + " " + num(x) + " " +
          num(y);
    return *this;
}

Path& Path::Z() {
    d_ += "Z";
    return *this;
}

Path& Path::squeeze(double x0, double kx) {
    x0_ = x0;
    kx_ = kx;
    return *this;
}

Path& Path::through(const std::vector<Pt>& v, bool start, double tension) {
    if (v.empty()) return *this;
    if (start) M(v[0].x, v[0].y);
    else L(v[0].x, v[0].y);
    const double k = tension / 6;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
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
    for (size_t i = 0; i < n; ++i) {
        Pt a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n], e = p[(i + 2) % n];
        d.C(b.x + (c.x - a.x) * k, b.y + (c.y - a.y) * k, c.x - (e.x - b.x) * k, c.y - (e.y - b.y) * k, c.x, c.y);
    }
    return d.Z().str();
}

}  // namespace mg::assets::art
