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

}  // namespace mg::assets::art
