// Templates for the bride's face and its makeup and jewellery layers, the makeup panel's
// buttons and thumbnails, and the groom's face.
//
// Every layer of the bride is drawn in one shared "page" space: canvas points with y running
// down from the top of the 768 x 1024 portrait canvas. Each picture only shifts that space so
// that its own box (centred where the scenes place the sprite) is what it shows; so the eyes,
// lips, ears and the hairline lie at the same points in every layer and they compose exactly.
// The skin gradient is also given in page space, so the lid mask over the eyes matches the
// face under it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "Art.h"
#include "Shapes.h"
#include "Svg.h"

namespace mg::assets::art {
namespace {

#ifndef M_PI
constexpr double M_PI = 3.14159265358979323846;
#endif

// --- page space --------------------------------------------------------------------------

constexpr double kCanvasTop = 1024;  // page y = kCanvasTop - canvas y
constexpr double X0 = 405;           // the bride's centre line

// Where a sprite's centre lies on the canvas (y up), as the scenes place it.
struct Spot {
    double x, y;
};
constexpr Spot kFace{405, 604}, kBody{402, 225}, kEyeBall{406, 595}, kEyeMask{404, 607}, kShadowSpot{406, 603},
    kEyeLineSpot{405, 603}, kLashSpot{404, 611}, kBrowSpot{405, 641}, kLipSpot{406, 447}, kBlushSpot{404, 500},
    kEarSpot{404, 449}, kNecklaceSpot{418, 252}, kNoseSpot{428, 500}, kHairSpot{382, 454}, kBindiSpot{406, 643},
    kTikaSpot{347, 769};

// Opens a group that shows page space through a picture of doc's size centred at `s`.
std::string pageGroup(const Svg& doc, Spot s) {
    double left = s.x - doc.w / 2.0, top = kCanvasTop - s.y - doc.h / 2.0;
    return "<g transform=\"translate(" + num(-left) + " " + num(-top) + ")\">";
}

std::string wrap(Svg& doc, Spot s, const std::string& body) { return pageGroup(doc, s) + body + "</g>"; }

std::string both(double axis, const std::string& right) { return right + mirrored(axis, right); }
std::string rotated(double deg, double cx, double cy, const std::string& inner) {
    return "<g transform=\"rotate(" + num(deg) + " " + num(cx) + " " + num(cy) + ")\">" + inner + "</g>";
}

const Color kSkin = palette::skin, kSkinShade = palette::skinShade, kLine = palette::outline;
const Color kWhite{1, 1, 1};
const Color kGold = palette::gold, kRuby = Color::hex("#d7193f"), kEmerald = Color::hex("#12a15a"),
            kSapphire = Color::hex("#2a62d0"), kPearl = Color::hex("#fbf6ee"), kPink = Color::hex("#ff5c9a"),
            kTurq = Color::hex("#1fb5b0"), kSilver = Color::hex("#d6dbe3"), kDiamond = Color::hex("#bfe3ff");

std::string skinFill(Svg& doc) {
    return pixelRadial(doc, {X0, 425}, 250,
                       {{0, kSkin.lighter(0.18)},
                        {0.5, kSkin},
                        {0.8, kSkin.mix(kSkinShade, 0.35)},
                        {1, kSkin.mix(kSkinShade, 0.7)}},
                       X0, 400);
}

// A shiny gem: gradient body, darker rim, gloss.
std::string gem(Svg& doc, double cx, double cy, double r, Color c) {
    return circle(cx, cy, r,
                  "fill=\"" + doc.radial(c.lighter(0.45), c.darker(0.15), 0.4, 0.35, 0.7) + "\" stroke=\"" +
                      c.darker(0.45).str() + "\" stroke-width=\"" + num(std::max(0.6, r * 0.18)) + "\"") +
           circle(cx - r * 0.32, cy - r * 0.35, r * 0.3, "fill=\"#ffffff\" opacity=\"0.75\"");
}
std::string pearl(Svg& doc, double cx, double cy, double r) {
    return circle(cx, cy, r,
                  "fill=\"" + doc.radial(kWhite, Color::hex("#d9cfc2"), 0.38, 0.32, 0.75) + "\" stroke=\"" +
                      Color::hex("#a89a88").str() + "\" stroke-width=\"" + num(std::max(0.5, r * 0.14)) + "\"") +
           circle(cx - r * 0.3, cy - r * 0.35, r * 0.28, "fill=\"#ffffff\" opacity=\"0.9\"");
}
std::string goldFill(Svg& doc, Color g = kGold) { return doc.linear3(g.lighter(0.5), g, g.darker(0.32), 0, 0, 0.4, 1); }
std::string goldAttrs(Svg& doc, double sw, Color g = kGold) {
    return fillStroke(goldFill(doc, g), g.darker(0.48), sw);
}
std::string goldLine(double w, Color g = kGold) { return strokeOnly(g.darker(0.1), w); }
// A flower of `petals` round petals, centre (cx, cy).
std::string flower(Svg& doc, double cx, double cy, double r, Color petal, Color centre, int petals = 5,
                   double turn = 0) {
    std::string s;
    for (int i = 0; i < petals; ++i) {
        double a = (turn + 360.0 * i / petals) * M_PI / 180;
        s += ellipse(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.5, r * 0.38,
                     "transform=\"rotate(" + num(turn + 360.0 * i / petals) + " " + num(cx + std::cos(a) * r * 0.55) +
                         " " + num(cy + std::sin(a) * r * 0.55) + ")\" " + "fill=\"" +
                         doc.radial(petal.lighter(0.35), petal, 0.3, 0.5, 0.8) + "\" stroke=\"" +
                         petal.darker(0.3).str() + "\" stroke-width=\"" + num(std::max(0.5, r * 0.06)) + "\"");
    }
    s += circle(cx, cy, r * 0.26, "fill=\"" + centre.str() + "\" stroke=\"" + centre.darker(0.3).str() +
                                      "\" stroke-width=\"" + num(std::max(0.4, r * 0.05)) + "\"");
    return s;
}
// A rose seen from above: layered red rings and a spiral.
std::string rose(Svg& doc, double cx, double cy, double r, Color c) {
    std::string s = circle(cx, cy, r, "fill=\"" + doc.radial(c.lighter(0.2), c.darker(0.2), 0.45, 0.4, 0.7) +
                                          "\" stroke=\"" + c.darker(0.45).str() + "\" stroke-width=\"" +
                                          num(r * 0.08) + "\"");
    Path p;
    p.M(cx + r * 0.1, cy - r * 0.05)
        .C(cx + r * 0.35, cy - r * 0.4, cx - r * 0.5, cy - r * 0.45, cx - r * 0.5, cy + r * 0.05)
        .C(cx - r * 0.5, cy + r * 0.6, cx + r * 0.65, cy + r * 0.6, cx + r * 0.7, cy - r * 0.1);
    s += path(p, strokeOnly(c.darker(0.4), r * 0.1));
    s += path(Path().M(cx - r * 0.15, cy + r * 0.1).C(cx - r * 0.1, cy - r * 0.2, cx + r * 0.25, cy - r * 0.1, cx + r * 0.15,
                                                     cy + r * 0.12),
              strokeOnly(c.darker(0.4), r * 0.08));
    s += gloss(cx - r * 0.3, cy - r * 0.4, r * 0.3, r * 0.15, 0.35);
    return s;
}
// A marigold: ruffled orange disc.
std::string marigold(Svg& doc, double cx, double cy, double r) {
    Color o = palette::marigold;
    std::string s;
    for (int ring = 0; ring < 3; ++ring) {
        double rr = r * (1 - ring * 0.28);
        Color c = o.mix(Color::hex("#ffc93c"), ring * 0.35);
        Path p;
        int n = 12;
        for (int i = 0; i <= n; ++i) {
            double a = 2 * M_PI * i / n + ring * 0.3, a2 = 2 * M_PI * (i + 0.5) / n + ring * 0.3;
            if (i == 0)
                p.M(cx + std::cos(a) * rr * 0.85, cy + std::sin(a) * rr * 0.85);
            else
                p.Q(cx + std::cos(a2 - M_PI / n) * rr * 1.08, cy + std::sin(a2 - M_PI / n) * rr * 1.08,
                    cx + std::cos(a) * rr * 0.85, cy + std::sin(a) * rr * 0.85);
        }
        s += path(p.Z(), "fill=\"" + c.str() + "\" stroke=\"" + o.darker(0.35).str() + "\" stroke-width=\"" +
                             num(r * 0.06) + "\" stroke-linejoin=\"round\"");
    }
    return s;
}
// A jasmine bud of a gajra.
std::string jasmine(double cx, double cy, double r, double deg) {
    return rotated(deg, cx, cy,
                   ellipse(cx, cy, r, r * 0.62, "fill=\"#fffdf6\" stroke=\"#c9c2a8\" stroke-width=\"" + num(r * 0.18) + "\"") +
                       ellipse(cx - r * 0.25, cy - r * 0.2, r * 0.45, r * 0.2, "fill=\"#ffffff\"") +
                       circle(cx + r * 0.75, cy, r * 0.22, "fill=\"#8fbf5a\""));
}

// --- the bride's face ---------------------------------------------------------------------

// The head's outline (without ears).
// The head is a little narrower than it is drawn below (and the hair with it), so the big
// eyes sit in a slimmer face.
constexpr double kSlim = 0.93;
std::string slimmed(const std::string& inner) {
    return "<g transform=\"matrix(" + num(kSlim) + " 0 0 1 " + num(X0 * (1 - kSlim)) + " 0)\">" + inner + "</g>";
}

Path headPath(double kx = kSlim) {
    Path p;
    p.squeeze(X0, kx);
    p.M(X0, 212)
        .C(484, 212, 544, 266, 545, 350)
        .C(547, 432, 545, 486, 527, 530)
        .C(505, 586, 456, 621, X0, 621)
        .C(354, 621, 305, 586, 283, 530)
        .C(265, 486, 263, 432, 265, 350)
        .C(266, 266, 326, 212, X0, 212)
        .Z();
    return p;
}
// The right ear (the left one is its mirror image); its lobe ends near (546, 532).
Path earPath(double kx = kSlim) {
    Path p;
    p.squeeze(X0, kx);
    p.M(534, 438).C(550, 428, 556, 446, 554, 474).C(553, 500, 552, 520, 547, 530).C(542, 538, 532, 534, 528, 522).Z();
    return p;
}
Path neckPath() {
    Path p;
    p.M(368, 540).L(368, 640).L(442, 640).L(442, 540).Z();
    return p;
}

// The eyes. Local u runs outward from the eye centre (away from the nose).
constexpr double kEyeY = 427, kEyeDX = 45;
struct Eye {
    double cx;
    double s;  // -1 for the eye on the left of the picture, +1 on the right
    double X(double u) const { return cx + s * u; }
};
const Eye kEyes[2] = {{X0 - kEyeDX, -1}, {X0 + kEyeDX, 1}};
// Eye corners and lids, in local (u, y).
constexpr double kInU = -30, kInY = 433, kOutU = 32, kOutY = 427;

Path eyeOpening(const Eye& e) {
    Path p;
    p.M(e.X(kInU), kInY)
        .C(e.X(-24), 406, e.X(13), 397, e.X(kOutU), kOutY)
        .C(e.X(29), 452, e.X(-16), 458, e.X(kInU), kInY)
        .Z();
    return p;
}
// The upper lid from the inner to the outer corner, as a path start.
Path& upperLid(Path& p, const Eye& e) {
    return p.M(e.X(kInU), kInY).C(e.X(-24), 406, e.X(13), 397, e.X(kOutU), kOutY);
}
// A point of the upper lid at parameter t (0 inner corner .. 1 outer corner).
Pt lidPoint(const Eye& e, double t) {
    double a = std::pow(1 - t, 3), b = 3 * std::pow(1 - t, 2) * t, c = 3 * (1 - t) * t * t, d = t * t * t;
    double u = a * kInU + b * -24 + c * 13 + d * kOutU;
    double y = a * kInY + b * 406 + c * 397 + d * kOutY;
    return {e.X(u), y};
}

// A point of the lower lid at parameter t (0 outer corner .. 1 inner corner).
Pt lowPoint(const Eye& e, double t) {
    double a = std::pow(1 - t, 3), b = 3 * std::pow(1 - t, 2) * t, c = 3 * (1 - t) * t * t, d = t * t * t;
    return {e.X(a * kOutU + b * 29 + c * -16 + d * kInU), a * kOutY + b * 452 + c * 458 + d * kInY};
}

std::string faceMarkup(Svg& doc) {
    std::string s;
    std::string skin = skinFill(doc);
    std::string edge = "stroke=\"" + kLine.str() + "\" stroke-width=\"3\" stroke-linejoin=\"round\"";
    // Neck, with the chin's shadow on it.
    // Shaded under the chin, then fading out before the picture's lower edge, where the body's
    // (or the dress's) own neck goes on: a neck cut at the edge would show a seam there.
    std::string fade = doc.def("nf", "<linearGradient id=\"{id}g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"612\" x2=\"0\" y2=\"629\">"
                                     "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#000000\"/></linearGradient>"
                                     "<mask id=\"{id}\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"1024\" height=\"1100\">"
                                     "<rect x=\"0\" y=\"0\" width=\"1024\" height=\"1100\" fill=\"url(#{id}g)\"/></mask>");
    s += "<g mask=\"url(#" + fade + ")\">" +
         path(neckPath(), "fill=\"" + doc.linear3(kSkin.mix(kSkinShade, 0.75), kSkin.mix(kSkinShade, 0.4), kSkin.mix(kSkinShade, 0.1), 0, 0, 0, 1) + "\" " + edge) +
         "</g>";
    // Ears behind the cheeks.
    std::string ear = path(earPath(), "fill=\"" + skin + "\" " + edge) +
                      path(Path().squeeze(X0, kSlim).M(540, 450).C(549, 456, 548, 488, 541, 506), strokeOnly(kSkinShade.darker(0.1), 2.2, 0.8));
    s += both(X0, ear);
    s += path(headPath(), "fill=\"" + skin + "\" " + edge);
    // Soft light on the forehead and the cheeks' natural glow.
    s += ellipse(X0, 334, 70, 34, "fill=\"" + radialStops(doc, {{0, kWhite, 0.22}, {1, kWhite, 0}}) + "\"");
    s += both(X0, ellipse(495, 515, 34, 20, "fill=\"" + radialStops(doc, {{0, Color::hex("#ff8a8a"), 0.35},
                                                                         {1, Color::hex("#ff8a8a"), 0}}) +
                                                "\""));
    s += both(X0, ellipse(505, 500, 6, 3.5, "fill=\"#ffffff\" opacity=\"0.35\" transform=\"rotate(-20 505 500)\""));
    // Eye whites with the lower lid; the upper lid is the eye overlay's.
    for (const Eye& e : kEyes) {
        s += path(eyeOpening(e), "fill=\"" + doc.linear(Color::hex("#eef0f7"), kWhite) + "\"");
        // The pink inner corner.
        s += ellipse(e.X(kInU + 3.5), kInY - 0.5, 3.2, 2.2, "fill=\"#f2a0a0\" opacity=\"0.8\"");
        Path low;
        low.M(e.X(kOutU), kOutY).C(e.X(29), 452, e.X(-16), 458, e.X(kInU), kInY);
        s += path(low, strokeOnly(kLine.lighter(0.15), 1.8));
        // Lower lashes: two short strokes at the outer end.
        for (double t : {0.13, 0.27}) {
            Pt q = lowPoint(e, t);
            s += path(Path().M(q.x, q.y).L(q.x + e.s * 3, q.y + 4), strokeOnly(kLine, 1.3, 0.7));
        }
    }
    // Nose: a soft side shade, the tip's light and the little curve of the nostrils.
    s += path(Path().M(412, 478).C(416, 496, 417, 512, 413, 521), strokeOnly(kSkinShade.darker(0.1), 2.5, 0.7));
    s += ellipse(X0 + 2, 516, 3.5, 2.5, "fill=\"#ffffff\" opacity=\"0.5\"");
    s += path(Path().M(396, 524).C(400, 531, 410, 531, 414, 524), strokeOnly(kSkinShade.darker(0.3), 2.4));
    s += both(X0, ellipse(410, 526, 2.2, 1.4, "fill=\"" + kSkinShade.darker(0.35).str() + "\" opacity=\"0.6\""));
    // Dimples at the mouth corners (outside the lips, so every lipstick keeps them).
    s += both(X0, path(Path().M(436, 570).Q(440, 574, 437, 579), strokeOnly(kSkinShade.darker(0.2), 1.8, 0.8)));
    return s;
}

// The lid mask: skin above each upper lid, so the moving irises slip under the lids.
std::string eyeMaskMarkup(Svg& doc) {
    std::string s, skin = skinFill(doc);
    for (const Eye& e : kEyes) {
        Path p;
        upperLid(p, e);
        p.L(e.X(40), 424).C(e.X(42), 400, e.X(20), 392, e.X(0), 392).C(e.X(-20), 392, e.X(-38), 402, e.X(-38), 434).Z();
        s += path(p, "fill=\"" + skin + "\"");
        Path lid;
        upperLid(lid, e);
        s += path(lid, strokeOnly(kLine, 1.8));
        // The lid crease.
        Path crease;
        crease.M(e.X(-18), 411).C(e.X(-8), 398, e.X(14), 395, e.X(28), 414);
        s += path(crease, strokeOnly(kSkinShade.darker(0.1), 1.6, 0.7));
    }
    return s;
}

// Irises: colour and the shape of the light in them.
struct IrisStyle {
    Color c;
    bool ring;  // a light inner ring
};
const IrisStyle kIris[11] = {
    {Color::hex("#5a3418"), false}, {Color::hex("#8f6a2c"), true},  {Color::hex("#3a9a52"), true},
    {Color::hex("#3b78d0"), true},  {Color::hex("#7d8ea3"), false}, {Color::hex("#8050c8"), true},
    {Color::hex("#c9851e"), false}, {Color::hex("#2a1c1c"), false}, {Color::hex("#169a9a"), true},
    {Color::hex("#b88a3e"), true},  {Color::hex("#56aef0"), false},
};
constexpr double kIrisY = 428, kIrisR = 18;

std::string irisMarkup(Svg& doc, int n) {
    const IrisStyle& st = kIris[std::clamp(n, 0, 10)];
    std::string s;
    for (const Eye& e : kEyes) {
        double x = e.cx, y = kIrisY;
        s += circle(x, y, kIrisR,
                    "fill=\"" + doc.radial(st.c.lighter(0.35), st.c.darker(0.25), 0.5, 0.75, 0.75) + "\" stroke=\"" +
                        st.c.darker(0.6).str() + "\" stroke-width=\"1.8\"");
        if (st.ring) s += circle(x, y + 1, kIrisR * 0.62, strokeOnly(st.c.lighter(0.55), 2.2, 0.6));
        s += circle(x, y + 0.5, kIrisR * 0.42, "fill=\"" + st.c.darker(0.75).str() + "\"");
        // The lid's shadow across the top of the iris, then the lights.
        s += path(Path().M(x - kIrisR + 1, y - 6).C(x - 8, y - kIrisR - 2, x + 8, y - kIrisR - 2, x + kIrisR - 1, y - 6)
                      .C(x + 8, y - kIrisR + 5, x - 8, y - kIrisR + 5, x - kIrisR + 1, y - 6).Z(),
                  "fill=\"#000000\" opacity=\"0.22\"");
        s += circle(x + 6, y - 7, 5.6, "fill=\"#ffffff\"");
        s += circle(x - 6, y + 7, 2.6, "fill=\"#ffffff\" opacity=\"0.9\"");
        s += circle(x + 9, y + 3, 1.4, "fill=\"#ffffff\" opacity=\"0.8\"");
    }
    return s;
}

// The eyeliner along the upper lid, with a small wing.
std::string eyeLineMarkup(Svg&, Color c = Color::hex("#24160f"), double wing = 6) {
    std::string s;
    for (const Eye& e : kEyes) {
        Path p;
        upperLid(p, e);
        p.L(e.X(kOutU + wing), kOutY - wing * 0.75)
            .C(e.X(18), 401, e.X(-14), 403, e.X(kInU + 2), kInY - 1.5)
            .Z();
        s += path(p, "fill=\"" + c.str() + "\" stroke=\"" + c.str() + "\" stroke-width=\"1\" stroke-linejoin=\"round\"");
    }
    return s;
}

// Eyelashes: how many along the upper lid, how long, their curl and colour.
struct LashStyle {
    int count;
    double from, len, curl, width;
    Color c;
    bool flare;  // two long lashes flicked up at the outer corner
};
const LashStyle kLashes[11] = {
    {3, 0.62, 6, 0.5, 1.8, Color::hex("#24160f"), false},  {5, 0.45, 8, 0.6, 2, Color::hex("#1a1010"), false},
    {7, 0.3, 9, 0.7, 2, Color::hex("#120b0b"), false},     {6, 0.35, 12, 0.9, 2.3, Color::hex("#120b0b"), false},
    {9, 0.15, 8, 0.5, 1.8, Color::hex("#3a2214"), false},  {5, 0.5, 13, 1.1, 2.6, Color::hex("#120b0b"), true},
    {8, 0.2, 10, 0.8, 2, Color::hex("#1f2a5a"), false},    {7, 0.25, 11, 1, 2.2, Color::hex("#4a1f5a"), true},
    {10, 0.1, 9, 0.6, 1.7, Color::hex("#120b0b"), true},   {6, 0.4, 14, 1.2, 2.8, Color::hex("#120b0b"), false},
    {8, 0.22, 12, 0.9, 2.2, Color::hex("#5a2e14"), true},
};

std::string lashesMarkup(Svg&, int n) {
    const LashStyle& st = kLashes[std::clamp(n, 0, 10)];
    std::string s;
    for (const Eye& e : kEyes) {
        for (int i = 0; i < st.count; ++i) {
            double t = st.count == 1 ? 0.8 : st.from + (0.98 - st.from) * i / (st.count - 1);
            Pt a = lidPoint(e, t);
            // Longer towards the outer corner; leaning outward more there.
            double len = st.len * (0.6 + 0.5 * t), lean = (t - 0.35) * 1.2;
            double dx = e.s * lean * len, dy = -len;
            Pt tip{a.x + dx, std::max(389.0, a.y + dy)};
            Pt ctrl{a.x + dx * 0.2 - e.s * 1, a.y + dy * 0.7};
            Pt curlTip{tip.x + e.s * st.curl * 3, tip.y + st.curl * 1.2};
            s += path(Path().M(a.x, a.y).Q(ctrl.x, ctrl.y, curlTip.x, curlTip.y), strokeOnly(st.c, st.width));
        }
        // A fuller lash line for the denser styles.
        if (st.count >= 6) {
            Path p;
            upperLid(p, e);
            s += path(p, strokeOnly(st.c, 2.4));
        }
        if (st.flare)
            for (double t : {0.9, 1.0}) {
                Pt a = lidPoint(e, t);
                double len = st.len + 4 + (t - 0.9) * 20;
                Pt tip{a.x + e.s * 5, std::max(389.0, a.y - len)};
                s += path(Path().M(a.x, a.y).Q(a.x + e.s * 1, a.y - len * 0.6, tip.x, tip.y), strokeOnly(st.c, st.width));
            }
    }
    return s;
}

// Eye shadow: colour on the lid, a second tone at the outer end, shimmer or not.
struct ShadowStyle {
    Color a, b;
    bool shimmer;
    double height;
};
const ShadowStyle kShadows[11] = {
    {Color::hex("#c99a5a"), Color::hex("#8a5a30"), false, 12}, {Color::hex("#e8b84a"), Color::hex("#c07a1a"), true, 14},
    {Color::hex("#ff8fb8"), Color::hex("#d94c8a"), false, 14}, {Color::hex("#b784e0"), Color::hex("#6a3aa8"), true, 15},
    {Color::hex("#c8875a"), Color::hex("#7a4024"), true, 13},  {Color::hex("#6fd08a"), Color::hex("#1f8a4a"), false, 15},
    {Color::hex("#7ab8ff"), Color::hex("#2a5ac8"), true, 15},  {Color::hex("#f2b1a0"), Color::hex("#c4705a"), true, 14},
    {Color::hex("#c2406a"), Color::hex("#6e1636"), false, 15}, {Color::hex("#4fe0d0"), Color::hex("#12908a"), true, 15},
    {Color::hex("#e6e8f2"), Color::hex("#8e92a8"), true, 14},
};

std::string shadowMarkup(Svg& doc, int n) {
    const ShadowStyle& st = kShadows[std::clamp(n, 0, 10)];
    std::string s;
    for (const Eye& e : kEyes) {
        // The lid colour, strongest at the lash line and fading up towards the brow; the
        // picture's top edge is page y 396, so the shadow stays below 397.
        double top = 397 + (15 - st.height) * 0.8;
        Path p;
        upperLid(p, e);
        p.C(e.X(kOutU + 7), kOutY - 3, e.X(kOutU + 5), top + 4, e.X(20), top + 1)
            .C(e.X(4), top - 0.5, e.X(-16), top + 2, e.X(kInU - 1), kInY - 3)
            .Z();
        s += path(p, "fill=\"" + linearStops(doc, 0, 0, 0, 1, {{0, st.a, 0.3}, {0.45, st.a, 0.85}, {1, st.a.mix(st.b, 0.3), 1}}) + "\"");
        // A deeper tone at the outer corner.
        Path q;
        Pt m = lidPoint(e, 0.55);
        q.M(m.x, m.y).C(e.X(20), 404, e.X(kOutU - 2), kOutY - 3, e.X(kOutU + 6), kOutY - 2)
            .C(e.X(kOutU + 4), top + 6, e.X(18), top + 3, m.x, m.y).Z();
        s += path(q, "fill=\"" + (e.s > 0 ? linearStops(doc, 0, 0, 1, 0, {{0, st.b, 0}, {1, st.b, 0.85}})
                                           : linearStops(doc, 0, 0, 1, 0, {{0, st.b, 0.85}, {1, st.b, 0}})) + "\"");
        if (st.shimmer) {
            for (int i = 0; i < 5; ++i) {
                double t = 0.2 + 0.15 * i;
                Pt q = lidPoint(e, t);
                s += circle(q.x + e.s * (i % 2 ? 1 : -1), q.y - 5 - (i % 3) * 2.5, 0.9 + (i % 2) * 0.5,
                            "fill=\"#ffffff\" opacity=\"0.85\"");
            }
        }
    }
    return s;
}

// Eyebrows: arch height, thickness, colour.
struct BrowStyle {
    double arch, thick, tail;
    Color c;
};
const BrowStyle kBrows[11] = {
    {8, 5, 0, Color::hex("#4a2c1a")},   {5, 2.8, 0, Color::hex("#3a2216")},  {12, 5.5, 2, Color::hex("#2a1810")},
    {8, 8.5, 0, Color::hex("#1e120c")}, {3, 5, -2, Color::hex("#7a4a28")},   {14, 4, 4, Color::hex("#4a2c1a")},
    {7, 6.5, 1, Color::hex("#a0582c")}, {11, 2.6, 3, Color::hex("#24160f")}, {4, 9, -1, Color::hex("#3a2216")},
    {15, 6, 5, Color::hex("#8a3a1a")},  {9, 4, 0, Color::hex("#141010")},
};


std::string browMarkup(Svg& doc, int n) {
    const BrowStyle& st = kBrows[std::clamp(n, 0, 10)];
    std::string s;
    // The upper edge rises from the inner end to the arch and falls to the tail; the lower
    // edge follows it, thick at the inner end and fine at the tail. The picture's top is
    // page y 368, so the arch and thickness stay within it.
    const double base = 391, peakU = 10, a = std::min(st.arch, 22 - 0.8 * st.thick), t = st.thick,
                 tail = std::clamp(st.tail, -2.0, 3.0);
    for (const Eye& e : kEyes) {
        std::vector<Pt> upper = {{e.X(-27), base - t * 0.3},
                                 {e.X(-12), base - a * 0.72 - t},
                                 {e.X(peakU), base - a - t * 0.8},
                                 {e.X(peakU + 14), base - a * 0.62 - t * 0.45},
                                 {e.X(37), base - 1 + tail}};
        std::vector<Pt> lower = {{e.X(31), base - 2.2 + tail * 0.8},
                                 {e.X(peakU + 14), base - a * 0.62 + t * 0.15},
                                 {e.X(peakU), base - a + t * 0.1},
                                 {e.X(-12), base - a * 0.72 + t * 0.15},
                                 {e.X(-27), base + t * 0.7}};
        Path p;
        p.through(upper, true);
        p.through(lower, false);
        p.Z();
        s += path(p, "fill=\"" + doc.linear3(st.c.lighter(0.15), st.c, st.c.darker(0.1), 0, 0, 1, 0) + "\" stroke=\"" +
                         st.c.darker(0.2).str() + "\" stroke-width=\"0.8\" stroke-linejoin=\"round\"");
        // A few hair strokes at the inner end.
        for (int k = 0; k < 3; ++k)
            s += path(Path().M(e.X(-24 + k * 4), base + t * 0.4 - k * 0.6).L(e.X(-20 + k * 4), base - t * 0.5 - k * 1.2),
                      strokeOnly(st.c.lighter(0.25), 1, 0.6));
    }
    return s;
}

// Lips: the natural ones (0) and ten lipsticks, with a gloss or a sparkle.
struct LipStyle {
    Color c;
    int finish;  // 0 satin, 1 gloss, 2 glitter
};
const LipStyle kLips[11] = {
    {Color::hex("#e9888a"), 0}, {Color::hex("#d8102e"), 1}, {Color::hex("#ff6fa8"), 1}, {Color::hex("#ff7a5a"), 0},
    {Color::hex("#8e1638"), 0}, {Color::hex("#b0205e"), 2}, {Color::hex("#e0a08a"), 1}, {Color::hex("#e0218a"), 1},
    {Color::hex("#f04a1a"), 0}, {Color::hex("#7a2a6e"), 2}, {Color::hex("#ff9ec4"), 2},
};
Path lipsPath() {
    Path p;
    p.M(377, 575)
        .C(384, 567, 390, 563, 396, 563.5)
        .C(400, 564, 403, 567.5, X0, 568.5)
        .C(407, 567.5, 410, 564, 414, 563.5)
        .C(420, 563, 426, 567, 433, 575)
        .C(426, 588, 416, 593, X0, 593)
        .C(394, 593, 384, 588, 377, 575)
        .Z();
    return p;
}
std::string lipsMarkup(Svg& doc, int n) {
    const LipStyle& st = kLips[std::clamp(n, 0, 10)];
    std::string s;
    s += path(lipsPath(), "fill=\"" + doc.linear3(st.c.darker(0.12), st.c, st.c.lighter(0.12), 0, 0, 0, 1) +
                              "\" stroke=\"" + st.c.darker(0.35).str() + "\" stroke-width=\"1.6\" stroke-linejoin=\"round\"");
    // The smile line between the lips.
    s += path(Path().M(378, 573.5).C(388, 580.5, 397, 582, X0, 581).C(413, 582, 422, 580.5, 432, 573.5),
              strokeOnly(st.c.darker(0.5), 1.8));
    // Light on the lower lip.
    s += ellipse(X0 + 3, 586.5, st.finish == 1 ? 10 : 8, st.finish == 1 ? 2.8 : 2.2,
                 "fill=\"#ffffff\" opacity=\"" + num(st.finish == 1 ? 0.7 : 0.35) + "\"");
    if (st.finish == 1) s += ellipse(394, 568, 3.5, 1.4, "fill=\"#ffffff\" opacity=\"0.55\"");
    if (st.finish == 2)
        for (int i = 0; i < 9; ++i) {
            double x = 386 + (i * 37 % 38), y = 572 + (i % 2 ? 12 : 0) + (i * 5 % 7) * 0.8 - 2;
            s += circle(x, y, 0.9 + (i % 3) * 0.35, "fill=\"#ffffff\" opacity=\"0.9\"");
        }
    return s;
}

// Blush on both cheeks: colour and shape.
struct BlushStyle {
    Color c;
    int shape;  // 0 round, 1 heart, 2 round with sparkles, 3 swept up
    double strength;
};
const BlushStyle kBlush[11] = {
    {Color::hex("#ff8aa0"), 0, 0.5},  {Color::hex("#ff7f9c"), 0, 0.55}, {Color::hex("#ff9a7a"), 3, 0.55},
    {Color::hex("#ff5f8f"), 1, 0.5},  {Color::hex("#f07a6a"), 2, 0.5},  {Color::hex("#e8607e"), 0, 0.6},
    {Color::hex("#ffa0c8"), 1, 0.55}, {Color::hex("#ff8560"), 0, 0.55}, {Color::hex("#d9557a"), 3, 0.55},
    {Color::hex("#ffb2a0"), 2, 0.55}, {Color::hex("#ff6fb0"), 1, 0.6},
};
std::string blushMarkup(Svg& doc, int n) {
    const BlushStyle& st = kBlush[std::clamp(n, 0, 10)];
    double cx = 494, cy = 518;
    std::string one;
    std::string soft = radialStops(doc, {{0, st.c, st.strength}, {0.6, st.c, st.strength * 0.6}, {1, st.c, 0}});
    switch (st.shape) {
        case 1: {
            Path h;
            h.M(cx, cy + 9).C(cx - 16, cy - 1, cx - 12, cy - 14, cx - 5, cy - 12).C(cx - 2, cy - 11, cx, cy - 8, cx, cy - 6)
                .C(cx, cy - 8, cx + 2, cy - 11, cx + 5, cy - 12).C(cx + 12, cy - 14, cx + 16, cy - 1, cx, cy + 9).Z();
            one += ellipse(cx, cy, 34, 20, "fill=\"" + soft + "\" opacity=\"0.7\"");
            one += path(h, "fill=\"" + st.c.str() + "\" opacity=\"0.75\"");
            break;
        }
        case 3:
            one += rotated(-18, cx, cy, ellipse(cx + 4, cy - 4, 38, 15, "fill=\"" + soft + "\""));
            break;
        default:
            one += ellipse(cx, cy, 34, 20, "fill=\"" + soft + "\"");
    }
    if (st.shape == 2)
        for (int i = 0; i < 5; ++i) {
            double x = cx - 16 + i * 8, y = cy - 6 + (i % 2) * 10;
            one += path(Path().M(x, y - 3).L(x, y + 3).M(x - 3, y).L(x + 3, y), strokeOnly(kWhite, 1.2, 0.95));
        }
    // Three little freckle strokes of light, the look of kids' makeover games.
    one += path(Path().M(cx - 10, cy - 2).L(cx - 7, cy - 6).M(cx - 2, cy - 1).L(cx + 1, cy - 5).M(cx + 6, cy).L(cx + 9, cy - 4),
                strokeOnly(kWhite, 1.4, 0.55));
    return one + mirrored(X0 - 1, one);
}

// The makeup body: neck, shoulders and a bridal blouse with the sari's border over one shoulder.
Path shouldersPath() {
    Path p;
    p.M(368, 600)
        .L(368, 652)
        .C(360, 672, 300, 676, 250, 690)
        .C(196, 706, 168, 760, 160, 840)
        .L(150, 1029)
        .L(660, 1029)
        .L(650, 840)
        .C(642, 760, 614, 706, 560, 690)
        .C(510, 676, 450, 672, 442, 652)
        .L(442, 600)
        .Z();
    return p;
}
std::string bodyMarkup(Svg& doc) {
    std::string s;
    std::string edge = "stroke=\"" + kLine.str() + "\" stroke-width=\"3\" stroke-linejoin=\"round\"";
    s += path(shouldersPath(),
              "fill=\"" +
                  pixelRadial(doc, {X0, 700}, 260,
                              {{0, kSkin}, {0.7, kSkin.mix(kSkinShade, 0.3)}, {1, kSkinShade}}) +
                  "\" " + edge);
    // Collarbones, soft.
    s += both(X0, path(Path().M(420, 700).C(450, 694, 480, 692, 510, 698), strokeOnly(kSkinShade, 2.2, 0.6)));
    // Blouse: a sweetheart neckline low on the chest, sleeves over the shoulders.
    Color blouse = Color::hex("#c2185b"), border = kGold;
    Path b;
    b.M(232, 697)
        .C(262, 684, 292, 684, 318, 690)
        .C(330, 730, 362, 752, X0, 744)
        .C(448, 752, 480, 730, 492, 690)
        .C(518, 684, 548, 684, 578, 697)
        .C(625, 716, 648, 780, 655, 860)
        .L(662, 1029)
        .L(148, 1029)
        .L(155, 860)
        .C(162, 780, 185, 716, 232, 697)
        .Z();
    s += path(b, shaded(doc, blouse, 3));
    // Little gold buttis over the blouse, kept inside it.
    std::string clip = clipPaths(doc, {b.str()});
    std::string buttis;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 14; ++col) {
            double x = 160 + col * 36 + (row % 2) * 18, y = 700 + row * 36;
            buttis += flower(doc, x, y, 4.5, kGold, kGold.darker(0.2), 4, 45);
        }
    s += "<g clip-path=\"" + clip + "\" opacity=\"0.85\">" + buttis + "</g>";
    // Gold borders where the sleeves end on the shoulders.
    s += both(X0, path(Path().M(560, 700).C(600, 716, 630, 760, 640, 820), strokeOnly(kGold.darker(0.1), 6)));
    Path trim;
    trim.M(318, 690).C(330, 730, 362, 752, X0, 744).C(448, 752, 480, 730, 492, 690);
    s += path(trim, strokeOnly(border.darker(0.1), 7));
    s += path(trim, strokeOnly(border.lighter(0.4), 2));
    s += path(trim, "fill=\"none\" stroke=\"" + kGold.darker(0.45).str() + "\" stroke-width=\"1.2\" stroke-dasharray=\"2 5\" transform=\"translate(0 5)\"");
    // The sari's border over the left shoulder (right of the picture), with little buttis.
    Color sari = Color::hex("#d62839");
    Path pallu;
    pallu.M(505, 688).C(545, 676, 590, 684, 612, 712).L(640, 800).L(470, 1029).L(380, 1029).C(430, 900, 470, 760, 505, 688).Z();
    s += path(pallu, shaded(doc, sari, 3));
    Path zari;
    zari.M(505, 688).C(470, 760, 430, 900, 380, 1029);
    s += path(zari, strokeOnly(kGold.darker(0.1), 12));
    s += path(zari, strokeOnly(kGold.lighter(0.35), 3));
    for (int i = 0; i < 6; ++i) s += circle(560 - i * 6, 730 + i * 50, 4, "fill=\"" + kGold.str() + "\" opacity=\"0.9\"");
    return s;
}

// --- jewellery -----------------------------------------------------------------------------

// Earrings hang from the lobe at (546, 534) and its mirror image.
constexpr double kLobeX = X0 + (546 - X0) * kSlim, kLobeY = 534;

std::string earringOne(Svg& doc, int n) {
    const double x = kLobeX, y = kLobeY;
    std::string s;
    auto stud = [&](Color c, double r) { return gem(doc, x, y + r * 0.6, r, c) + circle(x, y + r * 0.6, r + 1.2, goldLine(1.4)); };
    auto dome = [&](double top, double w, double h, Color body, bool beads) {
        Path p;
        p.M(x - w * 0.22, top).C(x - w * 0.5, top + h * 0.3, x - w * 0.55, top + h, x - w * 0.5, top + h)
            .L(x + w * 0.5, top + h).C(x + w * 0.55, top + h, x + w * 0.5, top + h * 0.3, x + w * 0.22, top).Z();
        std::string d = path(p, goldAttrs(doc, 1.2, body));
        d += path(Path().M(x - w * 0.45, top + h * 0.72).Q(x, top + h * 0.86, x + w * 0.45, top + h * 0.72),
                  strokeOnly(body.darker(0.4), 1, 0.7));
        if (beads)
            for (int i = 0; i < 5; ++i) d += pearl(doc, x - w * 0.4 + i * w * 0.2, top + h + 3, 2.6);
        return d;
    };
    switch (n) {
        case 1:  // golden jhumka, ruby stud, pearl fringe
            s += stud(kRuby, 6);
            s += path(Path().M(x, y + 10).L(x, y + 16), goldLine(2));
            s += dome(y + 15, 30, 24, kGold, true);
            s += gem(doc, x, y + 28, 3, kRuby);
            break;
        case 2: {  // chandbali: a crescent moon with an emerald and pearls
            s += stud(kEmerald, 5);
            Path moon;
            moon.M(x - 20, y + 18).C(x - 20, y + 50, x + 20, y + 50, x + 20, y + 18).C(x + 12, y + 36, x - 12, y + 36, x - 20, y + 18).Z();
            s += path(moon, goldAttrs(doc, 1.3));
            s += gem(doc, x, y + 37, 4, kEmerald);
            for (int i = 0; i < 7; ++i) {
                double a = M_PI * (0.1 + 0.8 * i / 6.0);
                s += pearl(doc, x - std::cos(a) * 21, y + 20 + std::sin(a) * 30, 2.3);
            }
            s += path(Path().M(x, y + 10).L(x, y + 22), goldLine(1.6));
            break;
        }
        case 3: {  // big gold hoop with red beads
            s += circle(x, y + 24, 20, strokeOnly(kGold.darker(0.45), 6));
            s += circle(x, y + 24, 20, strokeOnly(kGold, 4));
            s += circle(x, y + 24, 20, strokeOnly(kGold.lighter(0.6), 1.2, 0.8));
            for (int i = 0; i < 5; ++i) {
                double a = M_PI * (0.25 + 0.5 * i / 4.0);
                s += gem(doc, x + std::cos(a) * 20, y + 24 + std::sin(a) * 20, 3.2, kRuby);
            }
            break;
        }
        case 4: {  // kundan drop: pink teardrop and pearls
            s += stud(kPink, 5);
            Path drop;
            drop.M(x, y + 14).C(x + 14, y + 30, x + 12, y + 48, x, y + 48).C(x - 12, y + 48, x - 14, y + 30, x, y + 14).Z();
            s += path(drop, goldAttrs(doc, 1.3));
            Path in;
            in.M(x, y + 20).C(x + 9, y + 31, x + 8, y + 43, x, y + 43).C(x - 8, y + 43, x - 9, y + 31, x, y + 20).Z();
            s += path(in, "fill=\"" + doc.radial(kPink.lighter(0.5), kPink.darker(0.2)) + "\" stroke=\"" +
                              kPink.darker(0.45).str() + "\" stroke-width=\"0.8\"");
            s += gloss(x - 3, y + 30, 2.5, 4, 0.6);
            for (int i = -1; i <= 1; ++i) s += pearl(doc, x + i * 7, y + 52 + (i == 0 ? 3 : 0), 2.8);
            break;
        }
        case 5:  // two-tier jhumka in red and green
            s += stud(kRuby, 5.5);
            s += dome(y + 12, 18, 14, kGold, false);
            s += gem(doc, x, y + 20, 2.5, kEmerald);
            s += path(Path().M(x, y + 26).L(x, y + 32), goldLine(1.8));
            s += dome(y + 31, 32, 24, kGold, true);
            for (int i = -1; i <= 1; ++i) s += gem(doc, x + i * 8, y + 45, 2.6, i == 0 ? kRuby : kEmerald);
            break;
        case 6:  // pearl tassel
            s += stud(kPearl, 5.5);
            s += path(Path().M(x - 8, y + 12).L(x + 8, y + 12), goldLine(3));
            for (int k = -2; k <= 2; ++k)
                for (int i = 0; i < 5 - std::abs(k); ++i) s += pearl(doc, x + k * 4, y + 17 + i * 6, 2.4);
            break;
        case 7: {  // peacock fan in blue-green
            s += stud(kSapphire, 5);
            Path fan;
            fan.M(x, y + 14).C(x - 24, y + 22, x - 22, y + 50, x, y + 50).C(x + 22, y + 50, x + 24, y + 22, x, y + 14).Z();
            s += path(fan, goldAttrs(doc, 1.2));
            for (int i = 0; i < 5; ++i) {
                double a = M_PI * (0.15 + 0.7 * i / 4.0);
                double px = x - std::cos(a) * 12, py = y + 38 - std::sin(a) * 14 + 6;
                s += ellipse(px, py, 3.2, 5, "fill=\"" + kTurq.str() + "\" stroke=\"" + kTurq.darker(0.4).str() +
                                                 "\" stroke-width=\"0.7\"");
                s += circle(px, py + 1, 1.6, "fill=\"" + kSapphire.darker(0.2).str() + "\"");
            }
            s += gem(doc, x, y + 42, 3.4, kSapphire);
            for (int i = -1; i <= 1; ++i) s += pearl(doc, x + i * 9, y + 53, 2.4);
            break;
        }
        case 8:  // silver jhumka with a blue stone
            s += gem(doc, x, y + 4, 5, kSapphire) + circle(x, y + 4, 6.2, strokeOnly(kSilver.darker(0.3), 1.4));
            s += dome(y + 13, 32, 26, kSilver, false);
            for (int i = 0; i < 6; ++i) s += circle(x - 15 + i * 6, y + 42, 2.2, "fill=\"" + kSilver.str() + "\" stroke=\"" +
                                                                             kSilver.darker(0.45).str() + "\" stroke-width=\"0.7\"");
            s += gem(doc, x, y + 28, 3, kTurq);
            break;
        case 9: {  // ruby chandbali with gold beads
            s += stud(kRuby, 6);
            Path moon;
            moon.M(x - 24, y + 16).C(x - 26, y + 54, x + 26, y + 54, x + 24, y + 16).C(x + 14, y + 34, x - 14, y + 34, x - 24, y + 16).Z();
            s += path(moon, goldAttrs(doc, 1.3));
            for (int i = 0; i < 3; ++i) s += gem(doc, x - 10 + i * 10, y + 40 + (i == 1 ? 2 : 0), 3.4, kRuby);
            for (int i = 0; i < 9; ++i) {
                double a = M_PI * (0.08 + 0.84 * i / 8.0);
                s += circle(x - std::cos(a) * 25, y + 20 + std::sin(a) * 34, 2.2, goldAttrs(doc, 0.6));
            }
            break;
        }
        default: {  // 10: diamond chandelier
            s += stud(kDiamond, 5.5);
            for (int t = 0; t < 3; ++t) {
                double yy = y + 16 + t * 12, w = 8 + t * 6;
                s += path(Path().M(x - w, yy).Q(x, yy + 6, x + w, yy), strokeOnly(kSilver.darker(0.45), 1.6));
                for (int i = 0; i <= t + 1; ++i) s += gem(doc, x - w + i * (2 * w / (t + 1)), yy + 1, 2.4, kDiamond);
            }
            s += gem(doc, x, y + 56, 4, kDiamond);
            break;
        }
    }
    return s;
}
std::string earringsMarkup(Svg& doc, int n) {
    std::string one = earringOne(doc, n);
    return one + mirrored(X0, one);
}

// The nath: a hoop through the nostril at about (412, 523), hanging over the cheek. Drawn
// 22 points higher and moved down into place.
std::string noseRingAt(Svg& doc, int n);
std::string noseRingMarkup(Svg& doc, int n) {
    return "<g transform=\"translate(0 22)\">" + noseRingAt(doc, n) + "</g>";
}
std::string noseRingAt(Svg& doc, int n) {
    const double cx = 426, cy = 506, r = 17;
    std::string s;
    auto hoop = [&](double rr, Color g, double w) {
        // Open at the upper left, where it goes into the nostril.
        double a0 = 200 * M_PI / 180, a1 = (200 + 330) * M_PI / 180;
        Path p;
        p.M(cx + std::cos(a0) * rr, cy + std::sin(a0) * rr);
        p.A(rr, cx + std::cos(a1) * rr, cy + std::sin(a1) * rr, 1, 1);
        return path(p, strokeOnly(g.darker(0.45), w + 1.6)) + path(p, strokeOnly(g, w)) +
               path(p, strokeOnly(g.lighter(0.6), w * 0.3, 0.8));
    };
    auto beadsOn = [&](double rr, int count, double from, double to, const std::function<std::string(double, double)>& f) {
        std::string b;
        for (int i = 0; i < count; ++i) {
            double a = (from + (to - from) * i / std::max(1, count - 1)) * M_PI / 180;
            b += f(cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
        return b;
    };
    switch (n) {
        case 1:
            s += hoop(r, kGold, 2.4);
            s += beadsOn(r, 5, 20, 120, [&](double x, double y) { return pearl(doc, x, y, 2.2); });
            s += gem(doc, cx + 12, cy + 12, 3.4, kRuby);
            break;
        case 2:
            s += hoop(r, kGold, 2.2);
            s += gem(doc, cx + 13, cy + 9, 4.2, kRuby);
            s += beadsOn(r, 3, 70, 110, [&](double x, double y) { return gem(doc, x, y, 2.2, kEmerald); });
            break;
        case 3:
            s += hoop(r + 2, kGold, 2);
            s += beadsOn(r + 2, 9, -10, 150, [&](double x, double y) { return pearl(doc, x, y, 2); });
            break;
        case 4:  // a plain hoop with a hanging drop
            s += hoop(r - 2, kGold, 2.6);
            s += path(Path().M(cx + 6, cy + 14).L(cx + 6, cy + 20), goldLine(1.2));
            s += gem(doc, cx + 6, cy + 23, 3.2, kPink);
            break;
        case 5:  // a small diamond nose pin
            s += gem(doc, 413, 499, 3.4, kDiamond) + circle(413, 499, 4.2, strokeOnly(kSilver.darker(0.3), 1));
            break;
        case 6:  // emerald nath
            s += hoop(r, kGold, 2.4);
            s += gem(doc, cx + 14, cy + 6, 4, kEmerald);
            s += beadsOn(r, 4, 60, 130, [&](double x, double y) { return pearl(doc, x, y, 2.1); });
            break;
        case 7: {  // kundan nath: a pink lotus on the hoop
            s += hoop(r + 1, kGold, 2.2);
            s += flower(doc, cx + 12, cy + 12, 7, kPink, kGold, 6);
            break;
        }
        case 8:  // silver with turquoise
            s += hoop(r, kSilver, 2.4);
            s += beadsOn(r, 4, 30, 120, [&](double x, double y) { return gem(doc, x, y, 2.3, kTurq); });
            break;
        case 9: {  // the Maharashtrian nath: a curved pearl-lined shape
            Path p;
            p.M(412, 497).C(440, 476, 458, 500, 446, 520).C(438, 532, 420, 528, 414, 512);
            s += path(p, strokeOnly(kGold.darker(0.45), 5.5)) + path(p, strokeOnly(kGold, 3.5));
            for (int i = 0; i < 8; ++i) {
                double t = i / 7.0;
                double x = std::pow(1 - t, 3) * 412 + 3 * std::pow(1 - t, 2) * t * 440 + 3 * (1 - t) * t * t * 458 + t * t * t * 446;
                double y = std::pow(1 - t, 3) * 497 + 3 * std::pow(1 - t, 2) * t * 476 + 3 * (1 - t) * t * t * 500 + t * t * t * 520;
                s += pearl(doc, x + 1.5, y - 1.5, 2);
            }
            s += gem(doc, 440, 520, 3.6, kRuby) + gem(doc, 446, 506, 2.8, kEmerald);
            break;
        }
        default:  // 10: two thin rings
            s += hoop(r, kGold, 1.8);
            s += hoop(r - 5, kGold, 1.6);
            s += gem(doc, cx + 10, cy + 13, 3, kRuby);
            break;
    }
    return s;
}

// Bindis, centred between the brows at (405, 381).
std::string bindiMarkup(Svg& doc, int n) {
    const double x = X0 + 1, y = 381;
    std::string s;
    switch (n) {
        case 1: s += gem(doc, x, y, 6, Color::hex("#c8102e")); break;
        case 2:
            s += gem(doc, x, y, 5, Color::hex("#b0102a"));
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                s += circle(x + std::cos(a) * 8.5, y + std::sin(a) * 8.5, 1.5, "fill=\"#ffffff\" stroke=\"#c9b99a\" stroke-width=\"0.4\"");
            }
            break;
        case 3: {
            Path p;
            p.M(x, y - 10).C(x + 6, y - 2, x + 6, y + 8, x, y + 8).C(x - 6, y + 8, x - 6, y - 2, x, y - 10).Z();
            s += path(p, "fill=\"" + doc.radial(Color::hex("#e0304a"), Color::hex("#8e1b3a")) + "\" stroke=\"#5a0f22\" stroke-width=\"0.8\"");
            s += gloss(x - 2, y + 1, 1.5, 2.5, 0.6);
            break;
        }
        case 4: s += circle(x, y, 7, goldAttrs(doc, 0.8)) + gem(doc, x, y, 4.5, kEmerald); break;
        case 5:
            s += path(Path().M(x, y - 11).L(x, y + 3), strokeOnly(Color::hex("#d8202a"), 3));
            s += gem(doc, x, y + 7, 3.5, Color::hex("#d8202a"));
            break;
        case 6: {
            Path h;
            h.M(x, y + 7).C(x - 12, y - 1, x - 8, y - 10, x - 4, y - 8).C(x - 2, y - 7, x, y - 5, x, y - 4)
                .C(x, y - 5, x + 2, y - 7, x + 4, y - 8).C(x + 8, y - 10, x + 12, y - 1, x, y + 7).Z();
            s += path(h, "fill=\"" + doc.radial(Color::hex("#ff7ab0"), Color::hex("#e0218a")) + "\" stroke=\"#9a1060\" stroke-width=\"0.8\"");
            s += gloss(x - 4, y - 4, 1.8, 1.2, 0.7);
            break;
        }
        case 7:
            for (int i = 0; i < 6; ++i) {
                double a = i * M_PI / 3 - M_PI / 2;
                s += gem(doc, x + std::cos(a) * 7, y + std::sin(a) * 7, 2.6, kRuby);
            }
            s += gem(doc, x, y, 3.4, kGold);
            break;
        case 8: {
            Path d;
            d.M(x, y - 10).L(x + 7, y).L(x, y + 10).L(x - 7, y).Z();
            s += path(d, "fill=\"" + doc.radial(kSapphire.lighter(0.4), kSapphire.darker(0.2)) + "\" stroke=\"" + kSapphire.darker(0.5).str() +
                             "\" stroke-width=\"0.8\"");
            s += gloss(x - 2, y - 3, 1.6, 2.4, 0.7);
            break;
        }
        case 9: {
            Path moon;
            moon.M(x - 8, y - 6).C(x - 6, y + 4, x + 6, y + 4, x + 8, y - 6).C(x + 4, y - 1, x - 4, y - 1, x - 8, y - 6).Z();
            s += path(moon, goldAttrs(doc, 0.7));
            s += gem(doc, x, y + 5, 3.6, Color::hex("#c8102e"));
            break;
        }
        default:
            s += gem(doc, x, y, 5.5, Color::hex("#9a0f2c"));
            for (int i = 0; i < 10; ++i) {
                double a = i * M_PI / 5;
                s += pearl(doc, x + std::cos(a) * 9.5, y + std::sin(a) * 9.5, 1.7);
            }
            break;
    }
    return s;
}

// The maang tikka: a chain down the parting from the top of the head to a pendant on the
// forehead below the hairline (page y 282). Some have a passa at the side of the head.
std::string tikaMarkup(Svg& doc, int n) {
    std::string s;
    const double top = 212, hang = 287;  // hooked into the hair at the crown
    Color stone = n % 3 == 1 ? kRuby : n % 3 == 2 ? kEmerald : kPink;
    if (n == 8) stone = kSapphire;
    if (n == 10) stone = kRuby;
    // Chain of little gold links.
    bool pearls = n == 2 || n == 6;
    for (double y = top + 2; y < hang - 3; y += 5.5)
        s += pearls && int((y - top) / 5.5) % 2 ? pearl(doc, X0, y, 1.9) : circle(X0, y, 1.8, goldAttrs(doc, 0.5));
    s += flower(doc, X0, top, 5, kGold, kRuby, 6);  // the clasp in the hair
    const double y = hang;
    // The pendants are drawn at full size, then shrunk about the hanging point to end above
    // the picture's lower edge (page y 325).
    std::string pend;
    std::swap(s, pend);
    switch (n) {
        case 1: {
            s += circle(X0, y + 2, 6, goldAttrs(doc, 1));
            Path d;
            d.M(X0, y + 8).C(X0 + 12, y + 18, X0 + 10, y + 34, X0, y + 36).C(X0 - 10, y + 34, X0 - 12, y + 18, X0, y + 8).Z();
            s += path(d, goldAttrs(doc, 1.2));
            s += gem(doc, X0, y + 24, 5.5, stone);
            s += pearl(doc, X0, y + 40, 2.6);
            break;
        }
        case 2:
            s += gem(doc, X0, y + 10, 9, kPearl) + circle(X0, y + 10, 10, strokeOnly(kGold.darker(0.1), 2));
            for (int i = -1; i <= 1; ++i) s += pearl(doc, X0 + i * 6, y + 24 + (i == 0 ? 3 : 0), 2.6);
            break;
        case 5: case 10: {  // with a passa (jhoomar) at the side of the head
            double px = 300, py = 300;
            s += path(Path().M(X0 - 4, 232).Q(350, 240, px + 6, py - 30), goldLine(1.6));
            s += path(Path().M(X0 - 4, 250).Q(355, 262, px + 10, py - 22), goldLine(1.4));
            Path fan;
            fan.M(px, py - 34).C(px - 26, py - 24, px - 26, py + 8, px, py + 12).C(px + 26, py + 8, px + 26, py - 24, px, py - 34).Z();
            s += path(fan, goldAttrs(doc, 1.2));
            for (int i = 0; i < 5; ++i) s += gem(doc, px - 14 + i * 7, py - 10 + std::abs(i - 2) * -3, 2.6, i % 2 ? kEmerald : kRuby);
            for (int i = 0; i < 7; ++i) s += pearl(doc, px - 18 + i * 6, py + 14 + (i % 2) * 3, 2.2);
            s += gem(doc, X0, y + 12, 7, stone) + circle(X0, y + 12, 8.5, strokeOnly(kGold.darker(0.1), 2.2));
            s += pearl(doc, X0, y + 26, 2.8);
            break;
        }
        case 3: {  // a round kundan disc
            s += circle(X0, y + 12, 12, goldAttrs(doc, 1.2));
            s += flower(doc, X0, y + 12, 9, kPink, kGold, 8);
            s += pearl(doc, X0, y + 28, 3);
            break;
        }
        case 4: {  // emerald drop with a halo of pearls
            Path d;
            d.M(X0, y + 2).C(X0 + 14, y + 14, X0 + 12, y + 34, X0, y + 34).C(X0 - 12, y + 34, X0 - 14, y + 14, X0, y + 2).Z();
            s += path(d, goldAttrs(doc, 1.2));
            s += gem(doc, X0, y + 22, 6.5, kEmerald);
            for (int i = 0; i < 7; ++i) {
                double a = M_PI * (0.1 + 0.8 * i / 6.0);
                s += pearl(doc, X0 - std::cos(a) * 15, y + 20 + std::sin(a) * 17, 2);
            }
            break;
        }
        case 6: {  // strings of pearls
            for (int k = -2; k <= 2; ++k) {
                double len = 26 - std::abs(k) * 6;
                for (double t = 0; t <= len; t += 5) s += pearl(doc, X0 + k * 5, y + 4 + t, 2.1);
            }
            s += gem(doc, X0, y + 2, 4, kRuby);
            break;
        }
        case 7: {  // crescent moon
            Path moon;
            moon.M(X0 - 14, y + 4).C(X0 - 14, y + 32, X0 + 14, y + 32, X0 + 14, y + 4).C(X0 + 8, y + 18, X0 - 8, y + 18, X0 - 14, y + 4).Z();
            s += path(moon, goldAttrs(doc, 1.2));
            s += gem(doc, X0, y + 5, 4.5, kRuby);
            for (int i = -2; i <= 2; ++i) s += pearl(doc, X0 + i * 6, y + 30 - std::abs(i) * 3 + 3, 2);
            break;
        }
        case 8: {  // sapphire flower
            s += flower(doc, X0, y + 12, 13, kSapphire, kGold, 6);
            s += pearl(doc, X0, y + 28, 2.6);
            break;
        }
        default: {  // 9: a leaf of gold with a ruby
            Path leaf;
            leaf.M(X0, y).C(X0 + 16, y + 12, X0 + 10, y + 30, X0, y + 38).C(X0 - 10, y + 30, X0 - 16, y + 12, X0, y).Z();
            s += path(leaf, goldAttrs(doc, 1.2));
            s += path(Path().M(X0, y + 4).L(X0, y + 34), strokeOnly(kGold.darker(0.4), 1));
            s += gem(doc, X0, y + 18, 4.5, kRuby);
            break;
        }
    }
    return pend + "<g transform=\"translate(" + num(X0 * 0.22) + " " + num(y * 0.22) + ") scale(0.78)\">" + s + "</g>";
}

// Necklaces: a choker at the base of the neck (page y ~655) and a longer haar below it.
std::string necklaceMarkup(Svg& doc, int n) {
    std::string s;
    // The neck's base curve: a U from (361, 656) through (405, 676) to (449, 656).
    auto along = [](double t, double sag, double y0) -> Pt {  // t in [-1, 1]
        return {X0 + t * 48 * (1 + sag * 0.012), y0 + (1 - t * t) * (14 + sag)};
    };
    auto chain = [&](double sag, double y0, double step, const std::function<std::string(double, double, int)>& bead) {
        std::string c;
        int k = 0;
        for (double t = -1; t <= 1.0001; t += step, ++k) {
            Pt p = along(t, sag, y0);
            c += bead(p.x, p.y, k);
        }
        return c;
    };
    auto goldBead = [&](double r) { return [&doc, r](double x, double y, int) { return circle(x, y, r, goldAttrs(doc, 0.6)); }; };
    auto pearlBead = [&](double r) { return [&doc, r](double x, double y, int) { return pearl(doc, x, y, r); }; };
    auto pendant = [&](double y, Color c, double size) {
        Path d;
        d.M(X0, y).C(X0 + size, y + size * 0.7, X0 + size * 0.8, y + size * 1.9, X0, y + size * 2.1)
            .C(X0 - size * 0.8, y + size * 1.9, X0 - size, y + size * 0.7, X0, y).Z();
        return path(d, goldAttrs(doc, 1.2)) + gem(doc, X0, y + size * 1.15, size * 0.55, c);
    };
    switch (n) {
        case 1:  // gold choker with rubies, and a long gold haar
            s += chain(0, 654, 0.1, [&](double x, double y, int k) { return circle(x, y, 5, goldAttrs(doc, 0.8)) + (k % 2 ? gem(doc, x, y, 2.6, kRuby) : ""); });
            s += chain(70, 660, 0.07, goldBead(2.4));
            s += pendant(742, kRuby, 14);
            break;
        case 2:  // pearls in three rows with an emerald
            for (int row = 0; row < 3; ++row) s += chain(row * 9, 652 + row * 4, 0.075, pearlBead(3));
            s += pendant(688, kEmerald, 9);
            s += chain(90, 662, 0.06, pearlBead(2.6));
            s += pendant(766, kEmerald, 12);
            break;
        case 3:  // kundan collar with pink stones
        {
            Path band;
            Pt a = along(-1, 0, 652), b = along(1, 0, 652);
            band.M(a.x, a.y).Q(X0, 684, b.x, b.y).L(b.x + 4, b.y + 12).Q(X0, 704, a.x - 4, a.y + 12).Z();
            s += path(band, goldAttrs(doc, 1.2));
            s += chain(6, 660, 0.2, [&](double x, double y, int) { return gem(doc, x, y, 3.4, kPink); });
            s += chain(18, 664, 0.2, [&](double x, double y, int) { return pearl(doc, x, y, 2.2); });
            s += pendant(694, kPink, 11);
            break;
        }
        case 4:  // temple coins
            s += chain(4, 654, 0.07, goldBead(2.2));
            s += chain(20, 656, 0.16, [&](double x, double y, int) { return circle(x, y + 4, 6, goldAttrs(doc, 1)) + circle(x, y + 4, 3, strokeOnly(kGold.darker(0.35), 0.8)); });
            s += chain(80, 662, 0.08, goldBead(2.4));
            s += circle(X0, 768, 15, goldAttrs(doc, 1.4)) + flower(doc, X0, 768, 10, kRuby, kGold, 8);
            break;
        case 5:  // polki: white stones set in gold with green drops
            s += chain(2, 654, 0.12, [&](double x, double y, int) { return circle(x, y, 5.5, goldAttrs(doc, 0.8)) + gem(doc, x, y, 3.4, kDiamond); });
            s += chain(14, 660, 0.24, [&](double x, double y, int) { return gem(doc, x, y + 4, 2.8, kEmerald); });
            s += chain(60, 660, 0.08, goldBead(2.2));
            s += pendant(730, kDiamond, 12);
            break;
        case 6:  // layered gold with a big ruby
            for (int row = 0; row < 3; ++row) s += chain(20 + row * 26, 656 + row * 2, 0.06, goldBead(2.2 + row * 0.3));
            s += pendant(746, kRuby, 15);
            break;
        case 7:  // mangalsutra-like black beads with a gold pendant
            s += chain(40, 656, 0.05, [&](double x, double y, int k) { return k % 6 == 3 ? circle(x, y, 2.6, goldAttrs(doc, 0.5)) : circle(x, y, 2.2, "fill=\"#1a1414\""); });
            s += circle(X0, 716, 9, goldAttrs(doc, 1.2)) + circle(X0 + 12, 716, 7, goldAttrs(doc, 1.1));
            s += chain(8, 654, 0.08, goldBead(2));
            break;
        case 8:  // turquoise and gold
            s += chain(4, 654, 0.1, [&](double x, double y, int k) { return k % 2 ? gem(doc, x, y, 3.2, kTurq) : circle(x, y, 2.6, goldAttrs(doc, 0.6)); });
            s += chain(64, 660, 0.1, [&](double x, double y, int k) { return k % 2 ? gem(doc, x, y, 2.8, kTurq) : circle(x, y, 2.2, goldAttrs(doc, 0.6)); });
            s += pendant(734, kTurq, 12);
            break;
        case 9:  // rani haar: many strands of gold and pearls, an emerald medallion
            for (int row = 0; row < 4; ++row) s += chain(30 + row * 16, 656 + row, 0.06, row % 2 ? std::function<std::string(double, double, int)>(pearlBead(2.2)) : std::function<std::string(double, double, int)>(goldBead(2)));
            s += circle(X0, 744, 16, goldAttrs(doc, 1.4)) + gem(doc, X0, 744, 9, kEmerald);
            for (int i = -2; i <= 2; ++i) s += pearl(doc, X0 + i * 7, 764 + (2 - std::abs(i)) * 2, 2.5);
            break;
        default:  // 10: a wide bridal choker in ruby and emerald with hanging pearls
        {
            Pt a = along(-1, 0, 650), b = along(1, 0, 650);
            Path band;
            band.M(a.x, a.y).Q(X0, 686, b.x, b.y).L(b.x + 5, b.y + 18).Q(X0, 716, a.x - 5, a.y + 18).Z();
            s += path(band, goldAttrs(doc, 1.4));
            s += chain(9, 658, 0.16, [&](double x, double y, int k) { return gem(doc, x, y, 3.6, k % 2 ? kEmerald : kRuby); });
            s += chain(24, 668, 0.12, [&](double x, double y, int) { return pearl(doc, x, y + 2, 2.4); });
            s += pendant(702, kRuby, 12);
            s += chain(86, 664, 0.07, goldBead(2.4));
            break;
        }
    }
    return "<g transform=\"translate(0 6)\">" + s + "</g>";
}

// --- hair ------------------------------------------------------------------------------------

// What the hair may not cover behind: the head, ears, neck and shoulders (as a mask).
std::string behindMask(Svg& doc) {
    std::string m = "<mask id=\"{id}\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"1024\" height=\"1100\">"
                    "<rect x=\"0\" y=\"0\" width=\"1024\" height=\"1100\" fill=\"#ffffff\"/>"
                    "<path d=\"" + headPath(1).str() + "\" fill=\"#000000\"/>"
                    "<path d=\"" + earPath(1).str() + "\" fill=\"#000000\"/>"
                    "<path d=\"" + earPath(1).str() + "\" fill=\"#000000\" transform=\"matrix(-1 0 0 1 " + num(2 * X0) + " 0)\"/>"
                    "<path d=\"" + [] { Path p = shouldersPath(); return p; }().str() + "\" fill=\"#000000\" transform=\"matrix(" + num(1 / kSlim) + " 0 0 1 " + num(X0 * (1 - 1 / kSlim)) + " 0)\"/></mask>";
    return "url(#" + doc.def("bm", m) + ")";
}

struct HairStyle {
    Color c;
    int back;     // 0 long straight, 1 wavy, 2 curly, 3 sleek (tied up)
    int front;    // locks in front of the shoulders: 0 none, 1 both, 2 right only, 3 left only
    int extra;    // 0 none, 1 side braid, 2 low bun with gajra, 3 roses, 4 two braids with tassels,
                  // 5 marigold crown, 6 side sweep with a flower, 7 curls, 8 gajra strings, 9 fishtail braid,
                  // 10 crown braid
};
const HairStyle kHair[11] = {
    {Color::hex("#3b2219"), 0, 1, 0},  {Color::hex("#1f1512"), 3, 0, 1},  {Color::hex("#24181a"), 3, 0, 2},
    {Color::hex("#6b3a22"), 1, 1, 3},  {Color::hex("#1a1214"), 3, 0, 4},  {Color::hex("#3b2219"), 1, 1, 5},
    {Color::hex("#7a2e1a"), 0, 2, 6},  {Color::hex("#4a2a18"), 2, 1, 7},  {Color::hex("#1f1512"), 3, 0, 8},
    {Color::hex("#6a3a20"), 3, 0, 9},  {Color::hex("#1c1a2a"), 0, 1, 10},
};

std::string hairFill(Svg& doc, Color c) { return doc.linear3(c.lighter(0.22), c, c.darker(0.25), 0, 0, 0.3, 1); }
std::string hairAttrs(Svg& doc, Color c) { return fillStroke(hairFill(doc, c), c.darker(0.45), 3); }

// One braid from (x, y0) down to y1, swaying by `sway`, of width w.
std::string braid(Svg& doc, Color c, double x, double y0, double y1, double w, double sway, bool gajra, Color tie) {
    std::string s;
    const double step = w * 0.4;
    int n = int((y1 - y0) / step);
    std::string fill = doc.linear3(c.lighter(0.32), c, c.darker(0.22), 0, 0, 1, 1);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / n, y = y0 + step * i + step;
        double cx = x + std::sin(t * 2.2) * sway, ww = w * (1 - 0.3 * t);
        int side = i % 2 ? 1 : -1;
        double ex = cx + side * ww * 0.2;
        s += rotated(side * -38, ex, y,
                     ellipse(ex, y, ww * 0.38, ww * 0.25, "fill=\"" + fill + "\" stroke=\"" + c.darker(0.5).str() +
                                                                "\" stroke-width=\"2\"") +
                         path(Path().M(ex - ww * 0.22, y - ww * 0.06).Q(ex, y - ww * 0.16, ex + ww * 0.22, y - ww * 0.06),
                              strokeOnly(c.lighter(0.5), 1.6, 0.6)));
        if (gajra && i % 2 == 0 && t < 0.92) s += jasmine(cx - side * ww * 0.36, y + 2, w * 0.17, 90);
    }
    double yEnd = y1, cxEnd = x + std::sin(2.2) * sway;
    s += ellipse(cxEnd, yEnd, w * 0.28, w * 0.14, "fill=\"" + tie.str() + "\" stroke=\"" + tie.darker(0.4).str() + "\" stroke-width=\"1.2\"");
    Path tuft;
    tuft.M(cxEnd - w * 0.22, yEnd).C(cxEnd - w * 0.3, yEnd + w * 0.5, cxEnd - w * 0.1, yEnd + w * 0.9, cxEnd, yEnd + w * 1.0)
        .C(cxEnd + w * 0.1, yEnd + w * 0.9, cxEnd + w * 0.3, yEnd + w * 0.5, cxEnd + w * 0.22, yEnd).Z();
    s += path(tuft, hairAttrs(doc, c));
    return s;
}

// The top of the head with a middle parting, down to above the ears.
std::string hairTop(Svg& doc, const HairStyle& st) {
    std::string s;
    double puff = st.back == 2 ? 14 : st.back == 1 ? 8 : st.back == 3 ? 0 : 5;
    Path right;
    right.M(X0 + 1, 196 - puff * 0.3)
        .C(480, 192 - puff, 556 + puff * 0.5, 232, 562 + puff * 0.6, 318)
        .C(568 + puff * 0.4, 372, 564, 420, 560, 450)
        .Q(553, 466, 541, 442)
        .C(530, 400, 505, 362, 480, 336)
        .C(456, 311, 430, 298, X0 + 1, 296)
        .Z();
    std::string one = path(right, hairAttrs(doc, st.c));
    // Strands and a band of shine.
    one += path(Path().M(414, 226).C(462, 226, 512, 250, 538, 300), strokeOnly(st.c.lighter(0.5), 14, 0.16));
    one += path(Path().M(420, 232).C(466, 236, 512, 262, 534, 318), strokeOnly(st.c.lighter(0.45), 2.2, 0.45));
    one += path(Path().M(432, 252).C(474, 262, 510, 296, 526, 350), strokeOnly(st.c.darker(0.35), 1.6, 0.7));
    one += path(Path().M(416, 270).C(450, 276, 484, 300, 500, 330), strokeOnly(st.c.darker(0.3), 1.4, 0.6));
    s += one + mirrored(X0, one);
    // The parting.
    s += path(Path().M(X0, 202).L(X0, 295), strokeOnly(st.c.darker(0.4), 2, 0.9));
    return s;
}

// Hair behind the head and shoulders; masked out wherever the head or body is.
std::string hairBack(Svg& doc, const HairStyle& st) {
    Path p;
    double w = st.back == 2 ? 40 : st.back == 1 ? 24 : 10;
    if (st.back == 3) {  // tied up: only a little shows at the nape
        p.M(X0, 200).C(500, 200, 572, 260, 572, 360).C(572, 440, 562, 520, 520, 580).C(490, 615, 450, 630, X0, 630)
            .C(360, 630, 320, 615, 290, 580).C(248, 520, 238, 440, 238, 360).C(238, 260, 310, 200, X0, 200).Z();
    } else {
        p.M(X0, 198)
            .C(510, 198, 574 + w * 0.5, 260, 576 + w * 0.6, 370)
            .C(580 + w, 480, 590 + w, 640, 600 + w, 820)
            .C(560, 860, 250, 860, 210 - w, 820)
            .C(220 - w, 640, 230 - w, 480, 234 - w * 0.6, 370)
            .C(236 - w * 0.5, 260, 300, 198, X0, 198)
            .Z();
    }
    std::string s;
    if (st.back == 2) {
        // Curls: round bumps along the sides; outlined underneath, then filled again over the
        // main shape's edge so only their outer rims show a line.
        std::string under, over, twirl;
        Color c = st.c.darker(0.12);
        for (int k = 0; k < 20; ++k) {
            double y = 372 + k * 23, x = 596 + w * std::min(1.0, (y - 300) / 200) + (k % 3) * 5 - 4;
            double r = 12 + (k % 2) * 3;
            under += circle(x - 6, y, r, hairAttrs(doc, c));
            over += circle(x - 6, y, r - 2, "fill=\"" + c.str() + "\"");
            twirl += path(Path().M(x - 6 - r * 0.6, y - 2).C(x - 6 - r * 0.4, y - r * 0.8, x - 6 + r * 0.5, y - r * 0.6, x - 6 + r * 0.3, y + 2),
                          strokeOnly(st.c.lighter(0.3), 1.8, 0.5));
        }
        s += under + mirrored(X0, under) + path(p, hairAttrs(doc, c)) + over + mirrored(X0, over) + twirl + mirrored(X0, twirl);
    } else {
        s += path(p, hairAttrs(doc, st.c.darker(0.12)));
    }
    if (st.back == 1 || st.back == 2) {
        // Waves down the sides.
        for (int k = 0; k < 3; ++k) {
            double x = 572 + w * 0.4 + k * 7;
            Path wv;
            wv.M(x, 420).C(x + 14, 470, x - 10, 520, x + 8, 580).C(x + 22, 640, x - 4, 700, x + 12, 780);
            s += path(wv, strokeOnly(st.c.lighter(0.3), 2, 0.5));
            s += mirrored(X0, path(wv, strokeOnly(st.c.lighter(0.3), 2, 0.5)));
        }
    }
    return "<g mask=\"" + behindMask(doc) + "\">" + s + "</g>";
}

// A lock of hair in front of the right shoulder (mirrored for the left), from above the ear
// down over the shoulder: straight, wavy or curly; `extra` makes it fuller.
std::string frontLock(Svg& doc, const HairStyle& st, double extra = 0) {
    double amp = st.back == 2 ? 13 : st.back == 1 ? 9 : 0, w = (st.back == 2 ? 14 : st.back == 1 ? 8 : 0) + extra;
    auto wave = [&](double y) { return y < 540 ? 0.0 : amp * std::sin((y - 540) / 260 * 2 * M_PI * 1.5); };
    std::vector<Pt> outer, inner;
    const double oy[] = {425, 480, 560, 640, 720, 800};
    const double ox[] = {556, 580, 590, 596, 600, 604};
    const double iy[] = {800, 720, 640, 580, 530, 470, 432};
    const double ix[] = {528, 524, 526, 540, 556, 556, 548};
    for (int i = 0; i < 6; ++i) outer.push_back({ox[i] + w * (oy[i] > 500 ? 1 : 0.4) + wave(oy[i]), oy[i]});
    for (int i = 0; i < 7; ++i) inner.push_back({ix[i] - extra * 0.4 * (iy[i] > 560) + wave(iy[i]), iy[i]});
    Path p;
    p.through(outer, true);
    p.Q(566 + w * 0.5 + wave(812), 830, inner[0].x, inner[0].y);
    p.through(inner, false);
    p.Z();
    std::string s, over, twirl;
    if (st.back == 2)
        for (int k = 0; k < 11; ++k) {
            double y = 556 + k * 24, x = 598 + w + wave(y) + (k % 3) * 4 - 4, r = 10 + (k % 2) * 3;
            s += circle(x - 4, y, r, hairAttrs(doc, st.c));
            over += circle(x - 4, y, r - 2, "fill=\"" + st.c.str() + "\"");
            twirl += path(Path().M(x - 4 - r * 0.6, y - 2).C(x - 4 - r * 0.4, y - r * 0.8, x - 4 + r * 0.5, y - r * 0.6, x - 4 + r * 0.3, y + 2),
                          strokeOnly(st.c.lighter(0.4), 1.8, 0.6));
        }
    s += path(p, hairAttrs(doc, st.c)) + over + twirl;
    for (int k = 0; k < 3; ++k) {
        Path strand;
        std::vector<Pt> v;
        for (double y = 560; y <= 790; y += 46) v.push_back({540 + k * 16 + w * 0.5 + wave(y) + (y - 560) * 0.06, y});
        strand.through(v, true);
        s += path(strand, strokeOnly(k == 1 ? st.c.lighter(0.4) : st.c.darker(0.35), k == 1 ? 2.6 : 1.6, 0.7));
    }
    return s;
}

// A braid along a line of points, in a lighter tone so it reads over hair of its own colour.
std::string braidAlong(Svg& doc, Color c, const std::vector<Pt>& v, double w) {
    std::string s;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        Pt a = v[i], b = v[i + 1];
        double ang = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI + (i % 2 ? 28 : -28);
        double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2, len = std::hypot(b.x - a.x, b.y - a.y);
        s += rotated(ang, mx, my, ellipse(mx, my, len * 0.75, w * 0.42, "fill=\"" + doc.linear3(c.lighter(0.35), c, c.darker(0.2), 0, 0, 0, 1) +
                                                                            "\" stroke=\"" + c.darker(0.5).str() + "\" stroke-width=\"1.8\""));
    }
    return s;
}

std::string hairMarkup(Svg& doc, int n) {
    const HairStyle& st = kHair[std::clamp(n, 0, 10)];
    std::string s = hairBack(doc, st);
    switch (st.extra) {
        case 2: {  // low bun with a gajra at the nape (left of the picture)
            double bx = 292, by = 590;
            std::string bun = circle(bx, by, 50, hairAttrs(doc, st.c));
            bun += path(Path().M(bx - 34, by - 12).C(bx - 12, by - 40, bx + 24, by - 36, bx + 36, by - 8), strokeOnly(st.c.lighter(0.4), 2.5, 0.6));
            bun += path(Path().M(bx - 36, by + 14).C(bx - 12, by + 36, bx + 24, by + 36, bx + 40, by + 12), strokeOnly(st.c.darker(0.4), 2, 0.6));
            for (int i = 0; i < 22; ++i) {
                double a = 2 * M_PI * i / 22.0;
                bun += jasmine(bx + std::cos(a) * 52, by + std::sin(a) * 52, 6, a * 180 / M_PI + 90);
            }
            s += "<g mask=\"" + behindMask(doc) + "\">" + bun + "</g>";
            s += rose(doc, bx - 40, by + 18, 12, Color::hex("#d81b3a")) + rose(doc, bx - 24, by + 40, 9, Color::hex("#ff5c8a"));
            break;
        }
        case 8: {  // gajra strings hanging from behind the head on both sides
            std::string strand;
            for (int k = 0; k < 2; ++k) {
                double x = 568 + k * 12;
                for (double y = 440 + k * 10; y < 820; y += 11) strand += jasmine(x + std::sin(y * 0.03) * 3, y, 5.2, 90);
            }
            s += "<g mask=\"" + behindMask(doc) + "\">" + strand + mirrored(X0, strand) + "</g>";
            break;
        }
        default:
            break;
    }
    if (st.front == 1 || st.front == 2) s += frontLock(doc, st, st.front == 2 ? 34 : 0);
    if (st.front == 1 || st.front == 3) s += mirrored(X0, frontLock(doc, st));
    // The hair's soft shadow on the forehead.
    s += both(X0, path(Path().M(541, 446).C(530, 400, 505, 362, 480, 336).C(456, 311, 430, 298, X0, 296),
                       "fill=\"none\" stroke=\"" + kSkinShade.darker(0.2).str() + "\" stroke-width=\"9\" opacity=\"0.22\" transform=\"translate(0 4)\""));
    s += hairTop(doc, st);
    switch (st.extra) {
        case 1:  // a side braid over the right shoulder with a gajra
            s += braid(doc, st.c, 562, 420, 900, 54, 10, true, Color::hex("#d81b3a"));
            break;
        case 3:  // roses above the left ear
            s += rose(doc, 262, 400, 14, Color::hex("#d81b3a")) + rose(doc, 276, 378, 10, Color::hex("#ff5c8a"));
            s += flower(doc, 252, 424, 7, kWhite, kGold, 5);
            break;
        case 4:  // two braids in front with red tassels (parandi)
            s += braid(doc, st.c, 558, 420, 830, 46, 6, false, Color::hex("#d81b3a"));
            s += mirrored(X0, braid(doc, st.c, 558, 420, 830, 46, 6, false, Color::hex("#d81b3a")));
            for (int side = -1; side <= 1; side += 2) {
                double x = X0 + side * (556 - X0 + std::sin(2.2) * 6);
                for (int k = -2; k <= 2; ++k)
                    s += path(Path().M(x + k * 3, 846).L(x + k * 4, 900), strokeOnly(Color::hex("#e0242e"), 3));
                s += gem(doc, x, 846, 6, kGold);
            }
            break;
        case 5:  // a crown of marigolds
            for (int i = 0; i < 9; ++i) {
                double a = M_PI * (1.1 + 0.8 * i / 8.0);
                double x = X0 + std::cos(a) * 150, y = 330 + std::sin(a) * 118;
                s += marigold(doc, x, y, i % 2 ? 11 : 13);
                if (i % 2) s += ellipse(x + 8, y + 6, 6, 3, "fill=\"" + palette::leaf.str() + "\"");
            }
            break;
        case 6: {  // swept to one side: a soft bang over the left temple, a hibiscus at the right
            Path bang;
            bang.M(X0 - 2, 294).C(370, 296, 322, 318, 300, 366).C(292, 384, 280, 410, 270, 440).L(262, 440)
                .C(262, 380, 270, 330, 300, 300).C(330, 270, 380, 262, X0 - 2, 262).Z();
            s += path(bang, hairAttrs(doc, st.c.lighter(0.06)));
            s += path(Path().M(396, 282).C(360, 290, 320, 312, 296, 360), strokeOnly(st.c.lighter(0.4), 2.5, 0.6));
            s += flower(doc, 530, 300, 20, Color::hex("#ff4d6d"), Color::hex("#ffd23f"), 5, 10);
            break;
        }
        case 7:  // extra curls round the face
            for (int i = 0; i < 6; ++i) {
                double y = 300 + i * 26;
                std::string curl = path(Path().M(556, y).C(576, y - 4, 578, y + 18, 560, y + 16).C(552, y + 14, 554, y + 6, 560, y + 6),
                                        strokeOnly(st.c.darker(0.3), 4));
                s += curl + mirrored(X0, curl);
            }
            break;
        case 9: {  // fishtail braid over the right shoulder, little white flowers
            s += braid(doc, st.c, 564, 420, 880, 58, -8, false, kGold);
            for (int i = 0; i < 6; ++i) s += flower(doc, 560 + (i % 2 ? 10 : -10), 480 + i * 62, 6, kWhite, kGold, 5, i * 20);
            break;
        }
        case 10: {  // a braid around the crown with pearls
            std::vector<Pt> arc;
            for (int i = 0; i <= 16; ++i) {
                double a = M_PI * (1.04 + 0.92 * i / 16.0);
                arc.push_back({X0 + std::cos(a) * 148, 330 + std::sin(a) * 112});
            }
            s += braidAlong(doc, st.c.lighter(0.25), arc, 26);
            for (size_t i = 1; i < arc.size(); i += 3) s += pearl(doc, arc[i].x, arc[i].y, 3.4);
            s += flower(doc, arc[2].x, arc[2].y + 4, 9, kWhite, kGold, 5) + flower(doc, arc[14].x, arc[14].y + 4, 9, kWhite, kGold, 5);
            break;
        }
        default:
            break;
    }
    return slimmed(s);
}

// --- pictures ---------------------------------------------------------------------------------

// A numbered layer: markup in page space for item n, placed at `spot`.
using Layer = std::function<std::string(Svg&, int)>;

Draw layerPicture(Spot spot, Layer layer) {
    return [spot, layer](const Context& cx) {
        Svg doc(cx.pic.width, cx.pic.height);
        int n = cx.pic.numbers.empty() ? 0 : cx.pic.numbers.back();
        doc << wrap(doc, spot, layer(doc, n));
        return doc.str();
    };
}

// --- panel thumbnails and category buttons ----------------------------------------------------

// A round plate for a thumbnail, with a soft shadow.
std::string plate(Svg& doc, double w, double h, Color tint) {
    double r = std::min(w, h) * 0.44;
    return circle(w / 2, h / 2 + 1, r,
                  "fill=\"" + doc.radial(kWhite, tint.lighter(0.55), 0.5, 0.4, 0.7) + "\" stroke=\"" +
                      tint.darker(0.2).str() + "\" stroke-width=\"3\" filter=\"" + doc.shadow(2.5, 2.5, 0.28) + "\"") +
           circle(w / 2, h / 2 + 1, r - 5, strokeOnly(kWhite, 2, 0.8));
}

// The bride's head with default makeup, for thumbnails.
std::string plainHead(Svg& doc) {
    return faceMarkup(doc) + irisMarkup(doc, 0) + eyeMaskMarkup(doc) + eyeLineMarkup(doc) + lashesMarkup(doc, 0) +
           browMarkup(doc, 0) + lipsMarkup(doc, 0);
}
// One eye (the right one) and its brow, for thumbnails.
std::string oneEye(Svg& doc, int iris, int lashes, int shadow, int brow) {
    std::string s = faceMarkup(doc) + irisMarkup(doc, iris) + eyeMaskMarkup(doc);
    if (shadow > 0) s += shadowMarkup(doc, shadow);
    s += eyeLineMarkup(doc) + lashesMarkup(doc, lashes) + browMarkup(doc, brow);
    return s;
}

const Color kCategoryTint[13] = {
    {},
    Color::hex("#b07aa1"), Color::hex("#f4c430"), Color::hex("#ff8aa0"), Color::hex("#f4a530"),
    Color::hex("#5aa8e8"), Color::hex("#8a7ad0"), Color::hex("#c084e0"), Color::hex("#e8507a"),
    Color::hex("#e8b923"), Color::hex("#e0406a"), Color::hex("#a0724a"), Color::hex("#f0a040"),
};

// What a thumbnail of category c, item n shows, fitted into the box.
std::string itemPicture(Svg& doc, int c, int n, double bx, double by, double bw, double bh) {
    double cx = bx + bw / 2, cy = by + bh / 2, r = std::min(bw, bh) / 2;
    std::string clip = clipPath(doc, circle(cx, cy, r, ""));
    auto inCircle = [&](const std::string& m) { return "<g clip-path=\"" + clip + "\">" + m + "</g>"; };
    switch (c) {
        case 1:
            return inCircle(fitted(185, 176, 440, 600, bx, by + bh * 0.02, bw, bh * 1.1,
                                   bodyMarkup(doc) + plainHead(doc) + hairMarkup(doc, n)));
        case 2:
            return inCircle(fitted(n == 5 ? 384 : 378, n == 5 ? 500 : 488, n == 5 ? 50 : 84, n == 5 ? 50 : 84,
                                   bx, by, bw, bh, faceMarkup(doc) + noseRingMarkup(doc, n)));
        case 3:
            return inCircle(fitted(290, 392, 230, 230, bx, by, bw, bh, plainHead(doc) + blushMarkup(doc, n)));
        case 4:
            return fitted(512, 524, 70, 92, bx, by, bw, bh, earringOne(doc, n));
        case 5:
            return inCircle(fitted(408, 384, 90, 70, bx, by, bw, bh, oneEye(doc, n, 0, 0, 0)));
        case 6:
            return inCircle(fitted(408, 380, 90, 74, bx, by, bw, bh, oneEye(doc, 0, n, 0, 0)));
        case 7:
            return inCircle(fitted(408, 380, 90, 74, bx, by, bw, bh, oneEye(doc, 0, 0, n, 0)));
        case 8:
            return inCircle(fitted(362, 548, 86, 62, bx, by, bw, bh, faceMarkup(doc) + lipsMarkup(doc, n)));
        case 9:
            return inCircle(fitted(318, 640, 174, 174, bx, by, bw, bh, necklaceMarkup(doc, n)));
        case 10:
            return fitted(390, 366, 32, 32, bx, by, bw, bh, bindiMarkup(doc, n));
        case 11:
            return inCircle(fitted(402, 350, 100, 100, bx, by, bw, bh, plainHead(doc) + browMarkup(doc, n)));
        default: {
            int k = n;
            bool passa = k == 5 || k == 10;
            return inCircle(passa ? fitted(264, 222, 180, 116, bx, by, bw, bh, tikaMarkup(doc, k))
                                  : fitted(368, 258, 74, 80, bx, by, bw, bh, tikaMarkup(doc, k)));
        }
    }
}

std::string drawThumbnail(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    int c = cx.pic.numbers.size() > 0 ? cx.pic.numbers[0] : 1, n = cx.pic.numbers.size() > 1 ? cx.pic.numbers[1] : 1;
    c = std::clamp(c, 1, 12);
    double w = doc.w, h = doc.h, r = std::min(w, h) * 0.44;
    doc << plate(doc, w, h, kCategoryTint[c]);
    double inset = (c == 4 || c == 10) ? r * 0.2 : c == 1 ? r * 0.02 : r * 0.1;
    doc << itemPicture(doc, c, n, w / 2 - r + inset, h / 2 + 1 - r + inset, 2 * (r - inset), 2 * (r - inset));
    return doc.str();
}

// The category buttons: a rounded tile in the category's colour and its thing on it.
std::string drawCategory(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    int c = cx.pic.numbers.empty() ? 1 : std::clamp(cx.pic.numbers[0], 1, 12);
    double w = doc.w, h = doc.h, m = 8;
    Color t = kCategoryTint[c];
    doc << "<rect x=\"" + num(m) + "\" y=\"" + num(m * 0.6) + "\" width=\"" + num(w - 2 * m) + "\" height=\"" +
               num(h - 2 * m) + "\" rx=\"26\" fill=\"" + doc.linear3(t.lighter(0.55), t.lighter(0.2), t, 0, 0, 0, 1) +
               "\" stroke=\"" + t.darker(0.35).str() + "\" stroke-width=\"3.5\" filter=\"" + doc.shadow(3, 3, 0.3) + "\"/>";
    doc << "<rect x=\"" + num(m + 6) + "\" y=\"" + num(m * 0.6 + 6) + "\" width=\"" + num(w - 2 * m - 12) +
               "\" height=\"" + num(h - 2 * m - 12) + "\" rx=\"20\" " + strokeOnly(kWhite, 2.5, 0.7) + "/>";
    doc << gloss(w / 2, m + 16, w * 0.32, 8, 0.35);
    // A white disc behind the thing so it stands out on any tint.
    double r = (h - 2 * m) * 0.4, ccx = w / 2, ccy = h / 2 - 1;
    doc << circle(ccx, ccy, r, "fill=\"" + doc.radial(kWhite, t.lighter(0.7), 0.5, 0.4, 0.7) + "\" stroke=\"" +
                                   t.darker(0.1).str() + "\" stroke-width=\"2\"");
    // The item each category shows on its button.
    static const int kShown[13] = {0, 4, 1, 4, 1, 3, 9, 3, 1, 1, 1, 5, 1};
    int n = kShown[c];
    if (c == 8) {
        // A lipstick from the icon set (noted as used, for the credits); without it, the lips.
        if (auto icon = cx.icon("lipstick")) {
            doc << iconIn(*icon, ccx - r * 0.8, ccy - r * 0.8, r * 1.6, r * 1.6);
            return doc.str();
        }
    }
    double inset = (c == 4 || c == 10) ? r * 0.3 : r * 0.06;
    if (c == 3) {
        // A blush compact: a gold case, a pink pan with a heart, and a brush.
        double k = r / 40;
        doc << circle(ccx - 6 * k, ccy + 4 * k, 27 * k, goldAttrs(doc, 2));
        doc << circle(ccx - 6 * k, ccy + 4 * k, 21 * k, "fill=\"" + doc.radial(Color::hex("#ffc0cf"), Color::hex("#ff7f9c")) + "\" stroke=\"#d05070\" stroke-width=\"1.5\"");
        double hx = ccx - 6 * k, hy = ccy + 4 * k;
        Path h;
        h.M(hx, hy + 9 * k).C(hx - 13 * k, hy, hx - 9 * k, hy - 11 * k, hx - 4 * k, hy - 9 * k).C(hx - 2 * k, hy - 8 * k, hx, hy - 6 * k, hx, hy - 5 * k)
            .C(hx, hy - 6 * k, hx + 2 * k, hy - 8 * k, hx + 4 * k, hy - 9 * k).C(hx + 9 * k, hy - 11 * k, hx + 13 * k, hy, hx, hy + 9 * k).Z();
        doc << path(h, "fill=\"#ff5f8f\" opacity=\"0.8\"");
        doc << gloss(hx - 8 * k, hy - 10 * k, 6 * k, 3 * k, 0.6);
        // The brush across it.
        doc << rotated(-40, ccx + 16 * k, ccy - 8 * k,
                       "<rect x=\"" + num(ccx + 6 * k) + "\" y=\"" + num(ccy - 11 * k) + "\" width=\"" + num(30 * k) + "\" height=\"" + num(6 * k) +
                           "\" rx=\"" + num(3 * k) + "\" " + shaded(doc, Color::hex("#8e1b3a"), 1.5) + "/>" +
                           ellipse(ccx + 2 * k, ccy - 8 * k, 10 * k, 6.5 * k, "fill=\"#f5d7b8\" stroke=\"#b08a60\" stroke-width=\"1.2\"") +
                           ellipse(ccx - 3 * k, ccy - 8 * k, 5 * k, 5 * k, "fill=\"#ff8aa0\" opacity=\"0.8\""));
        return doc.str();
    }
    if (c == 10) {
        doc << "<g clip-path=\"" + clipPath(doc, circle(ccx, ccy, r - 1, "")) + "\">" +
                   fitted(372, 350, 66, 66, ccx - r, ccy - r, 2 * r, 2 * r,
                          plainHead(doc) + bindiMarkup(doc, 1)) +
                   "</g>";
        return doc.str();
    }
    if (c == 4) {
        // A pair of jhumkas.
        doc << fitted(512, 524, 70, 92, ccx - r * 1.05, ccy - r * 0.8, r * 1.1, r * 1.6, earringOne(doc, 1));
        doc << fitted(512, 524, 70, 92, ccx - r * 0.05, ccy - r * 0.8, r * 1.1, r * 1.6, earringOne(doc, 9));
        return doc.str();
    }
    doc << itemPicture(doc, c, n, ccx - r + inset, ccy - r + inset, 2 * (r - inset), 2 * (r - inset));
    return doc.str();
}

// --- the groom -------------------------------------------------------------------------------

// The groom's face in its own picture space (200 x 240): friendly, big eyes, a small moustache.
// The safa covers the top down to y 122; the sherwani's collar covers below y 200.
std::string groomFace(Svg& doc, bool underSafa) {
    std::string s;
    const double cx = 100;
    Color skin = kSkin, shade = kSkinShade, line = kLine;
    std::string skinG = doc.radial(skin.lighter(0.15), skin.mix(shade, 0.5), 0.5, 0.42, 0.62);
    std::string edge = "stroke=\"" + line.str() + "\" stroke-width=\"2.6\" stroke-linejoin=\"round\"";
    // Neck.
    s += "<rect x=\"72\" y=\"176\" width=\"56\" height=\"70\" fill=\"" + doc.linear(skin.mix(shade, 0.6), skin) + "\" " + edge + "/>";
    // Ears.
    std::string ear = path(Path().M(170, 118).C(186, 112, 190, 140, 178, 152).C(172, 158, 166, 156, 164, 150).Z(),
                           "fill=\"" + skin.str() + "\" " + edge) +
                      path(Path().M(172, 124).C(180, 126, 180, 140, 173, 146), strokeOnly(shade, 1.8));
    s += ear + mirrored(cx, ear);
    // Head.
    Path head;
    head.M(cx, 30).C(146, 30, 172, 62, 172, 112).C(172, 150, 160, 176, 138, 192).C(124, 202, 112, 206, cx, 206)
        .C(88, 206, 76, 202, 62, 192).C(40, 176, 28, 150, 28, 112).C(28, 62, 54, 30, cx, 30).Z();
    s += path(head, "fill=\"" + skinG + "\" " + edge);
    // Hair: short and neat, within the safa's outline.
    Color hair = palette::hair;
    // Short neat hair inside the safa's outline: styled with a wave (the face before the safa
    // is chosen), or combed flat for the safa (the scene keeps this face even when a locked
    // safa was only tapped, so it must look right bare-headed too).
    Path h;
    if (!underSafa)
        h.M(26, 112).C(20, 64, 50, 22, cx, 22).C(150, 22, 182, 60, 174, 112).C(168, 100, 164, 88, 158, 84)
            .C(140, 96, 110, 90, 96, 78).C(86, 92, 60, 98, 42, 88).C(36, 96, 32, 104, 26, 112).Z();
    else
        h.M(27, 112).C(22, 70, 50, 30, cx, 30).C(150, 30, 180, 68, 173, 112).C(168, 102, 164, 94, 160, 90)
            .C(130, 92, 120, 84, 112, 80).C(96, 92, 70, 96, 40, 92).C(36, 98, 32, 104, 27, 112).Z();
    s += path(h, hairAttrs(doc, hair));
    s += path(Path().M(70, underSafa ? 46 : 40).C(90, 36, 120, 36, 140, 48), strokeOnly(hair.lighter(0.4), 3, 0.6));
    s += path(underSafa ? Path().M(112, 80).C(118, 62, 128, 52, 140, 48) : Path().M(96, 78).C(100, 60, 112, 48, 128, 44),
              strokeOnly(hair.darker(0.3), 1.6, 0.7));
    std::string sideburn = path(Path().M(164, 108).L(172, 112).L(171, 134).C(167, 128, 165, 120, 164, 108).Z(), hairAttrs(doc, hair));
    s += sideburn + mirrored(cx, sideburn);
    // Brows, eyes with white lights, cheeks.
    for (int side = -1; side <= 1; side += 2) {
        double ex = cx + side * 31, ey = 140;
        s += path(Path().M(ex - side * 14, ey - 19).C(ex - side * 6, ey - 27, ex + side * 8, ey - 27, ex + side * 17, ey - 21),
                  strokeOnly(hair, 4.5));
        Path white;
        white.M(ex - 14, ey + 1).C(ex - 13, ey - 15, ex + 13, ey - 15, ex + 14, ey + 1).C(ex + 12, ey + 13, ex - 12, ey + 13, ex - 14, ey + 1).Z();
        s += path(white, "fill=\"#ffffff\" stroke=\"" + line.str() + "\" stroke-width=\"1.4\"");
        s += circle(ex + side * 1, ey, 10.5, "fill=\"" + doc.radial(Color::hex("#8a5a30"), Color::hex("#3a2212"), 0.5, 0.75, 0.7) + "\" stroke=\"#24140a\" stroke-width=\"1.2\"");
        s += circle(ex + side * 1, ey + 0.5, 4.8, "fill=\"#1a0f0a\"");
        s += circle(ex + 4.5, ey - 4, 3.6, "fill=\"#ffffff\"");
        s += circle(ex - 3.5, ey + 4.5, 1.7, "fill=\"#ffffff\"");
        s += path(Path().M(ex - 15, ey + 1).C(ex - 13, ey - 16, ex + 13, ey - 16, ex + 15, ey + 1), strokeOnly(line.darker(0.3), 3));
        s += path(Path().M(ex + side * 13, ey - 5).L(ex + side * 17, ey - 8), strokeOnly(line.darker(0.3), 2));
        s += ellipse(ex + side * 9, ey + 25, 13, 7, "fill=\"" + radialStops(doc, {{0, Color::hex("#ff8a8a"), 0.45}, {1, Color::hex("#ff8a8a"), 0}}) + "\"");
    }
    // Nose.
    s += path(Path().M(94, 168).C(97, 173, 103, 173, 106, 168), strokeOnly(shade.darker(0.3), 2.2));
    s += path(Path().M(104, 148).C(107, 155, 108, 162, 105, 166), strokeOnly(shade, 2, 0.6));
    // A thin moustache and an open, happy smile.
    Path mo;
    mo.M(cx, 177.8).C(92, 175.2, 84, 176, 80, 181).C(87, 179.4, 93, 180, cx, 179.8).C(107, 180, 113, 179.4, 120, 181)
        .C(116, 176, 108, 175.2, cx, 177.8).Z();
    s += path(mo, "fill=\"" + hair.lighter(0.08).str() + "\" stroke=\"" + hair.darker(0.2).str() + "\" stroke-width=\"0.6\" stroke-linejoin=\"round\"");
    Path smile;
    smile.M(85, 186).C(92, 188, 108, 188, 115, 186).C(113, 198, 106, 203, cx, 203).C(94, 203, 87, 198, 85, 186).Z();
    s += path(smile, "fill=\"#a8322e\" stroke=\"#7a2222\" stroke-width=\"1.6\" stroke-linejoin=\"round\"");
    s += path(Path().M(88, 188).C(94, 189.5, 106, 189.5, 112, 188).L(111, 192).C(104, 193, 96, 193, 89, 192).Z(), "fill=\"#ffffff\"");
    s += ellipse(cx, 199, 7, 3, "fill=\"#ff7a8a\"");
    if (underSafa) {
        // The tilak of the ceremony, just below the safa.
        s += path(Path().M(cx, 112).L(cx, 126), strokeOnly(Color::hex("#e0242e"), 4));
        s += circle(cx, 128, 2.6, "fill=\"" + kGold.str() + "\"");
    }
    return s;
}

Draw groomPicture(bool underSafa) {
    return [underSafa](const Context& cx) {
        Svg doc(cx.pic.width, cx.pic.height);
        // Drawn for 200 x 240; scaled if the picture differs.
        std::string g = groomFace(doc, underSafa);
        if (doc.w != 200 || doc.h != 240)
            g = "<g transform=\"scale(" + num(doc.w / 200.0) + " " + num(doc.h / 240.0) + ")\">" + g + "</g>";
        doc << g;
        return doc.str();
    };
}

}  // namespace

void addFaces(std::vector<Entry>& out) {
    auto fixed = [](Spot spot, std::function<std::string(Svg&)> f) {
        return layerPicture(spot, [f](Svg& doc, int) { return f(doc); });
    };
    out.push_back({"SV_Character1.png", fixed(kBody, bodyMarkup)});
    out.push_back({"SV_Character2.png", fixed(kFace, faceMarkup)});
    out.push_back({"SV_Character5.png", fixed(kEyeMask, eyeMaskMarkup)});
    out.push_back({"SV_EyeLine.png", fixed(kEyeLineSpot, [](Svg& d) { return eyeLineMarkup(d); })});
    out.push_back({"MV_EyeBallUsed%d.png", layerPicture(kEyeBall, irisMarkup)});
    out.push_back({"MV_UseItem_3_%d.png", layerPicture(kShadowSpot, shadowMarkup)});
    out.push_back({"MV_UseItem_4_%d.png", layerPicture(kLashSpot, lashesMarkup)});
    out.push_back({"MV_EyeBrow%d.png", layerPicture(kBrowSpot, browMarkup)});
    out.push_back({"MV_UseItem_5_%d.png", layerPicture(kLipSpot, lipsMarkup)});
    out.push_back({"MV_UseItem_2_%d.png", layerPicture(kBlushSpot, blushMarkup)});
    out.push_back({"MV_Earing%d.png", layerPicture(kEarSpot, earringsMarkup)});
    out.push_back({"MV_Necklace%d.png", layerPicture(kNecklaceSpot, necklaceMarkup)});
    out.push_back({"MV_Nosering%d.png", layerPicture(kNoseSpot, noseRingMarkup)});
    out.push_back({"MV_Hair%d.png", layerPicture(kHairSpot, hairMarkup)});
    out.push_back({"MV_Bindi%d.png", layerPicture(kBindiSpot, bindiMarkup)});
    out.push_back({"MV_Tika%d.png", layerPicture(kTikaSpot, tikaMarkup)});
    out.push_back({"MV_panelItem_%d_%d.png", drawThumbnail});
    out.push_back({"MV_panel_tools_%d.png", drawCategory});
    out.push_back({"MD_Face1.png", groomPicture(false)});
    out.push_back({"MD_Face.png", groomPicture(true)});
}

}  // namespace mg::assets::art
