// Templates for rings, the car, the invitation card, Ganesh, the wedding and house-entry props.
// Props the game fixes points on (the car and what is put on it, the ring parts, the card
// layers, the idol and its marks, the fire pit) are drawn to the positions the scenes use;
// icons of the set fill in flowers, fruit and small things inside our own shapes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Art.h"
#include "Svg.h"

namespace mg::assets::art {
namespace {

constexpr double kPi = 3.14159265358979;

// --- markup helpers ------------------------------------------------------------------------------

std::string at(const char* k, double v) { return std::string(" ") + k + "=\"" + num(v) + "\""; }
std::string circle(double cx, double cy, double r, const std::string& a) {
    return "<circle" + at("cx", cx) + at("cy", cy) + at("r", r) + " " + a + "/>";
}
std::string ellipse(double cx, double cy, double rx, double ry, const std::string& a) {
    return "<ellipse" + at("cx", cx) + at("cy", cy) + at("rx", rx) + at("ry", ry) + " " + a + "/>";
}
std::string rect(double x, double y, double w, double h, double r, const std::string& a) {
    return "<rect" + at("x", x) + at("y", y) + at("width", w) + at("height", h) + at("rx", r) + " " + a + "/>";
}
std::string path(const std::string& d, const std::string& a) { return "<path d=\"" + d + "\" " + a + "/>"; }
std::string group(const std::string& a, const std::string& inner) { return "<g " + a + ">" + inner + "</g>"; }
std::string place(double x, double y, double s = 1, double rot = 0) {
    std::string t = "transform=\"translate(" + num(x) + " " + num(y) + ")";
    if (rot != 0) t += " rotate(" + num(rot) + ")";
    if (s != 1) t += " scale(" + num(s) + ")";
    return t + "\"";
}
std::string fill(Color c, double opacity = 1) {
    std::string s = "fill=\"" + c.str() + "\"";
    if (opacity < 1) s += " opacity=\"" + num(opacity) + "\"";
    return s;
}
std::string stroke(Color c, double w, double opacity = 1) {
    std::string s = "fill=\"none\" stroke=\"" + c.str() + "\" stroke-width=\"" + num(w) +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (opacity < 1) s += " opacity=\"" + num(opacity) + "\"";
    return s;
}
std::string line(double x1, double y1, double x2, double y2, const std::string& a) {
    return "<line" + at("x1", x1) + at("y1", y1) + at("x2", x2) + at("y2", y2) + " " + a + "/>";
}
std::string shadowed(Svg& doc, const std::string& inner, double blur = 3, double dy = 3, double op = 0.28) {
    return group("filter=\"" + doc.shadow(blur, dy, op) + "\"", inner);
}
Color hex(const char* h) { return Color::hex(h); }
double strokeFor(const Svg& doc) { return std::max(1.5, std::min(doc.w, doc.h) * 0.02); }

// A path under construction.
struct P {
    std::string d;
    P& M(double x, double y) { return add("M", {x, y}); }
    P& L(double x, double y) { return add("L", {x, y}); }
    P& Q(double x1, double y1, double x, double y) { return add("Q", {x1, y1, x, y}); }
    P& C(double x1, double y1, double x2, double y2, double x, double y) { return add("C", {x1, y1, x2, y2, x, y}); }
    P& A(double r, int large, int sweep, double x, double y) {
        d += "A" + num(r) + " " + num(r) + " 0 " + std::to_string(large) + " " + std::to_string(sweep) + " " + num(x) +
             " " + num(y);
        return *this;
    }
    P& Z() {
        d += "Z";
        return *this;
    }
    P& add(const char* op, std::initializer_list<double> v) {
        d += op;
        bool first = true;
        for (double x : v) {
            if (!first) d += " ";
            d += num(x);
            first = false;
        }
        return *this;
    }
    operator std::string() const { return d; }
};

Pt cubic(Pt a, Pt b, Pt c, Pt d, double t) {
    double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// --- shared colours --------------------------------------------------------------------------

namespace col {
const Color white = hex("#ffffff");
const Color pink = hex("#ff6fa5");
const Color rose = hex("#e8336b");
const Color turquoise = hex("#1fb5a8");
const Color purple = hex("#9b59b6");
const Color yellow = hex("#ffd23f");
const Color royal = hex("#3a6ee8");
const Color brass = hex("#e0a526");
const Color copper = hex("#c8693a");
const Color clay = hex("#c8643c");
const Color idol = hex("#f39a3a");  // the idol's warm saffron
const Color ink = hex("#5a1a2a");
const Color jasmine = hex("#fffdf2");
const Color flame = hex("#ffb020");
}  // namespace col

// Ten colour schemes for numbered designs: main, second, trim.
struct Scheme {
    Color a, b, c;
};
const Scheme& scheme(int n) {
    static const Scheme s[10] = {
        {palette::vermilion, palette::gold, palette::gold},       {col::pink, hex("#ffe0ec"), palette::gold},
        {palette::marigold, palette::vermilion, palette::gold},   {col::turquoise, hex("#d6fff7"), palette::gold},
        {col::purple, hex("#f6d5ff"), palette::gold},             {palette::maroon, hex("#ffcf5c"), palette::gold},
        {col::royal, hex("#cfe3ff"), palette::gold},              {palette::leaf, hex("#e6ffb8"), palette::gold},
        {hex("#f9e4c8"), palette::vermilion, hex("#d4a017")},     {hex("#ff7f50"), hex("#fff0b3"), palette::gold},
    };
    return s[(std::max(1, n) - 1) % 10];
}

// --- flowers and leaves ----------------------------------------------------------------------

// A scalloped disc: n round bumps on radius r.
std::string scallop(double cx, double cy, double r, int n, double depth, const std::string& a) {
    P p;
    for (int i = 0; i <= n; ++i) {
        double a0 = 2 * kPi * i / n, am = a0 - kPi / n;
        double vx = cx + std::cos(a0) * r * (1 - depth), vy = cy + std::sin(a0) * r * (1 - depth);
        if (i == 0) {
            p.M(vx, vy);
            continue;
        }
        p.Q(cx + std::cos(am) * r * (1 + depth), cy + std::sin(am) * r * (1 + depth), vx, vy);
    }
    p.Z();
    return path(p, a);
}

std::string marigold(double cx, double cy, double r, Color c, double sw) {
    std::string s = scallop(cx, cy, r, 12, 0.14, flat(c.darker(0.08), sw));
    s += scallop(cx, cy, r * 0.68, 10, 0.16, fill(c) + " stroke=\"" + c.darker(0.3).str() + "\" stroke-width=\"" + num(sw * 0.5) + "\"");
    s += scallop(cx, cy, r * 0.4, 8, 0.18, fill(c.lighter(0.3)));
    s += circle(cx - r * 0.25, cy - r * 0.3, r * 0.16, fill(col::white, 0.45));
    return s;
}

std::string rose(double cx, double cy, double r, Color c, double sw) {
    std::string s = scallop(cx, cy, r, 6, 0.1, flat(c, sw));
    Color d = c.darker(0.3);
    s += path(P().M(cx - r * 0.6, cy + r * 0.1).Q(cx - r * 0.5, cy - r * 0.7, cx + r * 0.2, cy - r * 0.55), stroke(d, sw * 0.8));
    s += path(P().M(cx + r * 0.55, cy - r * 0.2).Q(cx + r * 0.6, cy + r * 0.6, cx - r * 0.2, cy + r * 0.55), stroke(d, sw * 0.8));
    s += path(P().M(cx - r * 0.25, cy).Q(cx, cy - r * 0.35, cx + r * 0.25, cy).Q(cx, cy + r * 0.3, cx - r * 0.1, cy + r * 0.05),
              stroke(d, sw * 0.8));
    s += circle(cx - r * 0.35, cy - r * 0.35, r * 0.15, fill(col::white, 0.4));
    return s;
}

// Five (or more) round petals around a centre: jasmine, champa, orchid.
std::string petals(double cx, double cy, double r, int n, Color c, Color centre, double sw) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += group(place(cx, cy, 1, 360.0 * i / n), ellipse(0, -r * 0.52, r * 0.36, r * 0.52, flat(c, sw * 0.7)));
    s += circle(cx, cy, r * 0.26, flat(centre, sw * 0.5));
    return s;
}

std::string leaf(double x, double y, double len, double angle, Color c, double sw) {
    std::string body = path(P().M(0, 0).Q(len * 0.5, -len * 0.34, len, 0).Q(len * 0.5, len * 0.34, 0, 0).Z(), flat(c, sw));
    body += line(len * 0.08, 0, len * 0.85, 0, stroke(c.darker(0.35), sw * 0.6));
    return group(place(x, y, 1, angle), body);
}

// The flower of a kind: 0 marigold, 1 rose, 2 jasmine, 3 five petals (coloured).
std::string flowerOf(int kind, double cx, double cy, double r, Color c, double sw) {
    switch (kind) {
        case 0: return marigold(cx, cy, r, c, sw);
        case 1: return rose(cx, cy, r, c, sw);
        case 2: return petals(cx, cy, r, 5, col::jasmine, hex("#ffd23f"), sw);
        default: return petals(cx, cy, r, 5, c, hex("#ffe066"), sw);
    }
}

// A garland along a cubic curve: flowers alternating two looks, leaves peeping out between.
struct GarlandLook {
    int kindA, kindB;
    Color a, b;
};
std::string garlandAlong(Pt p0, Pt p1, Pt p2, Pt p3, int count, double r, const GarlandLook& g, double sw) {
    std::string leaves, flowers;
    for (int i = 0; i < count; ++i) {
        double t = (i + 0.5) / count;
        Pt q = cubic(p0, p1, p2, p3, t), q2 = cubic(p0, p1, p2, p3, std::min(1.0, t + 0.01));
        double ang = std::atan2(q2.y - q.y, q2.x - q.x) * 180 / kPi;
        leaves += leaf(q.x, q.y, r * 1.5, ang + 90 + (i % 2 ? 25 : -25), palette::leaf, sw * 0.7);
        leaves += leaf(q.x, q.y, r * 1.3, ang - 90 + (i % 2 ? -20 : 20), palette::leaf.darker(0.1), sw * 0.7);
    }
    for (int i = 0; i <= count; ++i) {
        Pt q = cubic(p0, p1, p2, p3, double(i) / count);
        bool odd = i % 2;
        flowers += flowerOf(odd ? g.kindB : g.kindA, q.x, q.y, r, odd ? g.b : g.a, sw);
    }
    return leaves + flowers;
}

// A hanging tassel of small flowers ending in a bud.
std::string tassel(double x, double y, double len, double r, const GarlandLook& g, double sw) {
    std::string s = line(x, y, x, y + len, stroke(palette::leaf.darker(0.3), sw));
    int n = std::max(2, int(len / (r * 1.6)));
    for (int i = 1; i <= n; ++i) {
        double yy = y + len * i / n;
        s += flowerOf(i % 2 ? g.kindB : g.kindA, x, yy, r * (i == n ? 0.9 : 0.7), i % 2 ? g.b : g.a, sw * 0.8);
    }
    return s;
}

// A faceted gem seen from the front, a point at the bottom: the solitaire of a ring.
std::string gemFront(double cx, double cy, double w, double h, Color c, double sw) {
    double top = cy - h * 0.42, girdle = cy - h * 0.1, bottom = cy + h * 0.48;
    std::string s;
    s += path(P().M(cx - w * 0.3, top).L(cx + w * 0.3, top).L(cx + w * 0.5, girdle).L(cx, bottom).L(cx - w * 0.5, girdle).Z(),
              "fill=\"" + c.lighter(0.1).str() + "\" stroke=\"" + c.darker(0.45).str() + "\" stroke-width=\"" + num(sw) +
                  "\" stroke-linejoin=\"round\"");
    s += path(P().M(cx - w * 0.3, top).L(cx - w * 0.12, girdle).L(cx + w * 0.12, girdle).L(cx + w * 0.3, top).Z(),
              fill(c.lighter(0.45)));
    s += path(P().M(cx - w * 0.5, girdle).L(cx + w * 0.5, girdle), stroke(c.darker(0.3), sw * 0.6));
    s += path(P().M(cx - w * 0.12, girdle).L(cx, bottom).L(cx + w * 0.12, girdle), stroke(c.darker(0.25), sw * 0.6));
    s += path(P().M(cx + w * 0.12, girdle).L(cx + w * 0.5, girdle).L(cx, bottom).Z(), fill(c.darker(0.18), 0.8));
    s += path(P().M(cx - w * 0.24, top + h * 0.05).L(cx - w * 0.1, top + h * 0.05).L(cx - w * 0.2, girdle - h * 0.02).Z(),
              fill(col::white, 0.7));
    return s;
}

// A round gem seen from above, with facets and a sparkle.
std::string gemRound(double cx, double cy, double r, Color c, double sw) {
    std::string s = circle(cx, cy, r, "fill=\"" + c.str() + "\" stroke=\"" + c.darker(0.45).str() + "\" stroke-width=\"" + num(sw) + "\"");
    P oct;
    for (int i = 0; i < 8; ++i) {
        double a = kPi / 8 + i * kPi / 4;
        if (i == 0) oct.M(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
        else oct.L(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
    }
    oct.Z();
    s += path(oct, fill(c.lighter(0.35)) + " stroke=\"" + c.darker(0.2).str() + "\" stroke-width=\"" + num(sw * 0.5) + "\"");
    for (int i = 0; i < 8; ++i) {
        double a = kPi / 8 + i * kPi / 4;
        s += line(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, cx + std::cos(a) * r * 0.97,
                  cy + std::sin(a) * r * 0.97, stroke(c.darker(0.2), sw * 0.5));
    }
    s += path(P().M(cx - r * 0.5, cy - r * 0.05).A(r * 0.55, 0, 1, cx - r * 0.05, cy - r * 0.5), stroke(col::white, sw, 0.7));
    return s;
}

// A four-point sparkle.
std::string sparkle(double cx, double cy, double r, Color c = col::white, double op = 0.95) {
    return path(P().M(cx, cy - r).Q(cx + r * 0.15, cy - r * 0.15, cx + r, cy).Q(cx + r * 0.15, cy + r * 0.15, cx, cy + r)
                    .Q(cx - r * 0.15, cy + r * 0.15, cx - r, cy).Q(cx - r * 0.15, cy - r * 0.15, cx, cy - r).Z(),
                fill(c, op));
}

// The round badge a panel button or tool shows its item on.
std::string badge(Svg& doc, double cx, double cy, double r, Color rim) {
    double sw = std::max(1.5, r * 0.06);
    std::string s = circle(cx, cy, r, "fill=\"" + doc.radial(hex("#fffaf0"), hex("#ffe7b8"), 0.4, 0.35, 0.75) +
                                          "\" stroke=\"" + rim.str() + "\" stroke-width=\"" + num(sw * 1.6) + "\"");
    s += circle(cx, cy, r - sw * 2, stroke(rim.lighter(0.45), sw * 0.6));
    return shadowed(doc, s, r * 0.06, r * 0.06, 0.3);
}

// An icon centred at (cx, cy) in a square of side `size`.
std::string iconAt(const Icon& i, double cx, double cy, double size) { return iconIn(i, cx - size / 2, cy - size / 2, size, size); }

// --- the car -------------------------------------------------------------------------------------
// Car_car.png is 600 x 360 at (386, 388): canvas y 290 (the panel's top edge) is its row 278,
// so the wheels end at row 268. Bows sit at rows (206, 206) and (361, 206), the bouquet's centre
// at (408, 105) and the garland's picture starts at (26, 39).

std::string carBody(Svg& doc) {
    const double sw = 4;
    std::string s;
    s += ellipse(300, 266, 268, 9, fill(hex("#1b2a3a"), 0.18));
    // Body, with arches over the wheels at x 125 and 475.
    P body;
    body.M(40, 240).Q(14, 240, 14, 214).L(16, 196).Q(18, 160, 72, 152).L(192, 146).C(214, 92, 262, 80, 334, 80)
        .C(420, 80, 468, 94, 512, 144).L(556, 150).Q(588, 158, 588, 198).L(588, 226).Q(588, 240, 572, 240).L(529, 240)
        .A(54, 0, 0, 421, 240).L(179, 240).A(54, 0, 0, 71, 240).Z();
    std::string bodyFill = doc.linear3(hex("#ffffff"), hex("#f7f4fa"), hex("#dcdcea"), 0, 0, 0, 1);
    s += path(body, "fill=\"" + bodyFill + "\" stroke=\"#8a90a6\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"");
    // Round fenders over the wheels.
    for (double x : {125.0, 475.0})
        s += path(P().M(x - 66, 240).C(x - 62, 168, x + 62, 168, x + 66, 240).L(x + 54, 240).A(54, 0, 0, x - 54, 240).Z(),
                  "fill=\"" + doc.linear(hex("#ffffff"), hex("#e6e4ef")) + "\" stroke=\"#8a90a6\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"");
    // A pink wedding stripe and a chrome line along the body.
    s += path(P().M(24, 190).L(586, 190), stroke(hex("#ff8fb8"), 9));
    s += path(P().M(20, 214).L(588, 214), stroke(hex("#c9ccd8"), 3));
    // Windows under the round roof.
    std::string glass = doc.linear3(hex("#d8f1ff"), hex("#a9dcf7"), hex("#7fc3ea"), 0, 0, 1, 1);
    s += path(P().M(222, 142).C(238, 110, 262, 96, 330, 94).L(344, 94).L(344, 142).Z(),
              "fill=\"" + glass + "\" stroke=\"#8a90a6\" stroke-width=\"3\" stroke-linejoin=\"round\"");
    s += path(P().M(360, 94).C(420, 94, 452, 106, 484, 142).L(360, 142).Z(),
              "fill=\"" + glass + "\" stroke=\"#8a90a6\" stroke-width=\"3\" stroke-linejoin=\"round\"");
    s += path(P().M(258, 136).L(286, 104).L(300, 102).L(272, 136).Z(), fill(col::white, 0.6));
    s += path(P().M(384, 136).L(410, 100).L(420, 100).L(394, 136).Z(), fill(col::white, 0.5));
    // Doors: seams and chrome handles.
    s += path(P().M(216, 148).Q(206, 200, 196, 226), stroke(hex("#a3a8bb"), 2.5));
    s += path(P().M(352, 92).L(352, 238), stroke(hex("#a3a8bb"), 2.5));
    s += rect(310, 164, 26, 7, 3.5, flat(hex("#dfe3ee"), 1.5));
    s += rect(430, 164, 26, 7, 3.5, flat(hex("#dfe3ee"), 1.5));
    // Mirror, lights, bumpers.
    s += path(P().M(226, 138).Q(214, 126, 226, 120).Q(240, 118, 238, 134).Z(), flat(hex("#eef0f6"), 2.5));
    s += circle(40, 176, 17, "fill=\"" + doc.radial(hex("#fffbe0"), hex("#ffd95a"), 0.4, 0.4, 0.7) + "\" stroke=\"#a38a3a\" stroke-width=\"3\"");
    s += circle(35, 171, 6, fill(col::white, 0.9));
    s += path(P().M(588, 172).Q(576, 172, 576, 186).L(588, 186).Z(), flat(palette::vermilion, 2));
    s += rect(8, 222, 50, 14, 7, flat(hex("#e3e6ef"), 2.5));
    s += rect(548, 222, 46, 14, 7, flat(hex("#e3e6ef"), 2.5));
    // A little heart on the boot.
    s += path(P().M(548, 176).C(548, 168, 558, 168, 558, 176).C(558, 168, 568, 168, 568, 176).C(568, 184, 558, 190, 558, 192)
                  .C(558, 190, 548, 184, 548, 176).Z(),
              flat(hex("#ff6f9f"), 1.5));
    // Gloss along the roof and the body.
    s += path(P().M(262, 90).Q(330, 82, 420, 88), stroke(col::white, 4, 0.8));
    // A chrome grille at the front.
    for (int k = 0; k < 4; ++k) s += path(P().M(18 + k * 2, 198 + k * 6).L(30 + k * 2, 198 + k * 6), stroke(hex("#aab0c2"), 2.5));
    s += path(P().M(70, 166).Q(130, 160, 180, 156), stroke(col::white, 5, 0.8));
    // Wheels.
    for (double x : {125.0, 475.0}) {
        s += circle(x, 230, 38, flat(hex("#3a3f4d"), 3));
        s += circle(x, 230, 22, "fill=\"" + doc.radial(hex("#ffffff"), hex("#b9bfcc"), 0.4, 0.4, 0.7) + "\" stroke=\"#7c8295\" stroke-width=\"2.5\"");
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * kPi / 5 - kPi / 2;
            s += line(x + std::cos(a) * 6, 230 + std::sin(a) * 6, x + std::cos(a) * 18, 230 + std::sin(a) * 18,
                      stroke(hex("#8a90a6"), 2.5));
        }
        s += circle(x, 230, 6, flat(palette::gold, 1.5));
        s += path(P().M(x - 26, 216).A(30, 0, 1, x - 8, 204), stroke(col::white, 3, 0.35));
    }
    return s;
}

const GarlandLook& garlandLook(int n) {
    static const GarlandLook g[10] = {
        {0, 0, palette::marigold, hex("#ffd23f")},  {1, 2, palette::vermilion, col::jasmine},
        {1, 2, col::pink, col::jasmine},            {0, 3, hex("#ffd23f"), hex("#ff8c42")},
        {2, 1, col::jasmine, palette::vermilion},   {3, 3, col::purple, hex("#ff9ed8")},
        {0, 1, palette::marigold, palette::vermilion}, {3, 2, col::turquoise, col::jasmine},
        {1, 0, col::rose, palette::marigold},        {0, 2, hex("#ffb347"), col::jasmine},
    };
    return g[(std::max(1, n) - 1) % 10];
}

// Car_UseItm1_n (540 x 260): two swags along the car's side, the car's (x, y) at (x - 26, y - 39).
std::string carGarland(Svg& doc, int n) {
    const GarlandLook& g = garlandLook(n);
    const double sw = 2, r = 13;
    auto c = [](double x, double y) { return Pt{x - 26, y - 39}; };
    std::string s;
    s += garlandAlong(c(40, 168), c(100, 232), c(230, 226), c(300, 150), 9, r, g, sw);
    s += garlandAlong(c(300, 150), c(370, 226), c(500, 232), c(566, 166), 9, r, g, sw);
    // Rosettes where the swags are tied, each with a short tassel (clear of the panel).
    for (Pt k : {c(40, 168), c(300, 150), c(566, 166)}) {
        s += tassel(k.x, k.y, 46, r, g, sw);
        s += flowerOf(g.kindA == 2 ? 1 : 0, k.x, k.y, r * 1.45, g.kindA == 2 ? g.b : g.a.darker(0.05), sw);
    }
    return shadowed(doc, s, 2, 2.5, 0.3);
}

// Ribbon bows, Car_UseItm2_n (140 x 110) and smaller copies elsewhere.
std::string bow(Svg& doc, double cx, double cy, double w, double h, int n) {
    const Scheme& sc = scheme(n);
    Color base = sc.a, edge = sc.a.darker(0.4);
    double sw = std::max(1.5, std::min(w, h) * 0.03);
    std::string pat;
    int style = (n - 1) % 4;  // plain, dots, stripes, trimmed
    if (style == 1)
        pat = doc.def("pd", "<pattern id=\"{id}\" width=\"" + num(w * 0.14) + "\" height=\"" + num(w * 0.14) +
                                "\" patternUnits=\"userSpaceOnUse\"><circle cx=\"" + num(w * 0.07) + "\" cy=\"" + num(w * 0.07) +
                                "\" r=\"" + num(w * 0.025) + "\" fill=\"" + sc.b.str() + "\" opacity=\"0.9\"/></pattern>");
    else if (style == 2)
        pat = doc.def("ps", "<pattern id=\"{id}\" width=\"" + num(w * 0.12) + "\" height=\"" + num(w * 0.12) +
                                "\" patternUnits=\"userSpaceOnUse\" patternTransform=\"rotate(35)\"><rect width=\"" +
                                num(w * 0.05) + "\" height=\"" + num(w * 0.12) + "\" fill=\"" + sc.b.str() +
                                "\" opacity=\"0.7\"/></pattern>");
    std::string main = "fill=\"" + doc.linear3(base.lighter(0.3), base, base.darker(0.15), 0, 0, 0, 1) + "\" stroke=\"" +
                       edge.str() + "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"";
    auto over = [&](const std::string& d) { return pat.empty() ? std::string() : path(d, "fill=\"url(#" + pat + ")\""); };
    double kx = w * 0.5, ky = h * 0.42;  // the knot, relative to the box's left top
    double ox = cx - w / 2, oy = cy - h / 2;
    auto X = [&](double f) { return ox + w * f; };
    auto Y = [&](double f) { return oy + h * f; };
    std::string s;
    // Tails with V-cut ends.
    std::string tl = P().M(X(0.47), Y(0.45)).L(X(0.26), Y(0.96)).L(X(0.33), Y(0.88)).L(X(0.4), Y(0.99)).L(X(0.55), Y(0.5)).Z();
    std::string tr = P().M(X(0.53), Y(0.45)).L(X(0.74), Y(0.96)).L(X(0.67), Y(0.88)).L(X(0.6), Y(0.99)).L(X(0.45), Y(0.5)).Z();
    s += path(tl, main) + over(tl) + path(tr, main) + over(tr);
    // Loops.
    std::string ll = P().M(ox + kx, oy + ky).C(X(0.3), Y(-0.02), X(0.02), Y(0.02), X(0.03), Y(0.4)).C(X(0.04), Y(0.78), X(0.3), Y(0.74), ox + kx, oy + ky).Z();
    std::string lr = P().M(ox + kx, oy + ky).C(X(0.7), Y(-0.02), X(0.98), Y(0.02), X(0.97), Y(0.4)).C(X(0.96), Y(0.78), X(0.7), Y(0.74), ox + kx, oy + ky).Z();
    s += path(ll, main) + over(ll) + path(lr, main) + over(lr);
    // Inner folds.
    s += path(P().M(X(0.44), Y(0.42)).Q(X(0.2), Y(0.22), X(0.12), Y(0.4)), stroke(edge, sw * 0.8, 0.6));
    s += path(P().M(X(0.56), Y(0.42)).Q(X(0.8), Y(0.22), X(0.88), Y(0.4)), stroke(edge, sw * 0.8, 0.6));
    s += gloss(X(0.2), Y(0.22), w * 0.07, h * 0.05, 0.5) + gloss(X(0.8), Y(0.22), w * 0.07, h * 0.05, 0.5);
    if (style == 3) {
        s += path(P().M(X(0.1), Y(0.15)).C(X(0.02), Y(0.4), X(0.06), Y(0.66), X(0.2), Y(0.66)), stroke(sc.c, sw * 1.4));
        s += path(P().M(X(0.9), Y(0.15)).C(X(0.98), Y(0.4), X(0.94), Y(0.66), X(0.8), Y(0.66)), stroke(sc.c, sw * 1.4));
    }
    // Knot: a flower, a heart or a gem by design.
    int knot = (n - 1) / 4;
    if (knot == 0) {
        s += rect(X(0.42), Y(0.3), w * 0.16, h * 0.26, w * 0.05, main);
        s += gloss(X(0.47), Y(0.36), w * 0.025, h * 0.05, 0.6);
    } else if (knot == 1) {
        s += marigold(X(0.5), Y(0.43), std::min(w, h) * 0.17, sc.c, sw);
    } else {
        s += rect(X(0.42), Y(0.3), w * 0.16, h * 0.26, w * 0.05, main);
        s += gemRound(X(0.5), Y(0.43), std::min(w, h) * 0.1, hex("#e8f7ff"), sw * 0.7);
    }
    return s;
}

// Car_UseItm3_n (170 x 130): a bouquet lying on the roof, flowers at the left, stems to the right.
struct BouquetLook {
    const char* icons[3];
    Color wrap;
};
const BouquetLook& bouquetLook(int n) {
    static const BouquetLook b[10] = {
        {{"rose", "hibiscus", "blossom"}, hex("#fff0f5")},      {{"tulip", "rose", "cherry-blossom"}, hex("#ffe9a8")},
        {{"sunflower", "blossom", "hibiscus"}, hex("#e3f6ff")}, {{"hibiscus", "white-flower", "rose"}, hex("#ffd6e5")},
        {{"cherry-blossom", "tulip", "blossom"}, hex("#f1e0ff")}, {{"rose", "white-flower", "tulip"}, hex("#e6ffe9")},
        {{"blossom", "sunflower", "rose"}, hex("#ffe0c2")},     {{"hibiscus", "hibiscus", "white-flower"}, hex("#fff8d0")},
        {{"tulip", "tulip", "sunflower"}, hex("#ffe3f1")},      {{"rose", "rose", "cherry-blossom"}, hex("#fffefa")},
    };
    return b[(std::max(1, n) - 1) % 10];
}

// A bouquet whose flower cluster is centred at (cx, cy) with radius r, wrapped towards `dir`
// (degrees: 0 to the right, 90 down).
std::string bouquet(const Context& cx, Svg& doc, double fx, double fy, double r, double dir, int n, bool& ok) {
    const BouquetLook& b = bouquetLook(n);
    std::optional<Icon> ic[3];
    for (int i = 0; i < 3; ++i) {
        ic[i] = cx.icon(b.icons[i]);
        if (!ic[i]) ok = false;
    }
    if (!ok) return "";
    double sw = std::max(1.5, r * 0.05);
    std::string wrapG;
    // The wrap: a cone from the flowers to a point 1.9 r away.
    std::string cone = P().M(-r * 0.2, -r * 0.75).L(r * 1.9, -r * 0.12).Q(r * 2.02, 0, r * 1.9, r * 0.12).L(-r * 0.2, r * 0.75).Z();
    wrapG += leaf(r * 0.1, -r * 0.55, r * 0.95, -150, palette::leaf, sw);
    wrapG += leaf(r * 0.1, r * 0.55, r * 0.95, 150, palette::leaf.darker(0.1), sw);
    wrapG += path(cone, "fill=\"" + doc.linear3(b.wrap.lighter(0.3), b.wrap, b.wrap.darker(0.12), 0, 0, 0, 1) +
                            "\" stroke=\"" + b.wrap.darker(0.4).str() + "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"");
    wrapG += path(P().M(r * 0.3, -r * 0.62).L(r * 1.7, -r * 0.14), stroke(b.wrap.darker(0.2), sw * 0.7));
    wrapG += path(P().M(r * 0.3, r * 0.62).L(r * 1.7, r * 0.14), stroke(b.wrap.darker(0.2), sw * 0.7));
    std::string s = group(place(fx, fy, 1, dir), wrapG);
    // The ribbon round the wrap, with a small bow.
    double rx = fx + std::cos(dir * kPi / 180) * r * 1.2, ry = fy + std::sin(dir * kPi / 180) * r * 1.2;
    // Flowers: a cluster of icons.
    const double ofs[7][3] = {{-0.55, -0.35, 0.8}, {0.05, -0.55, 0.8}, {0.5, -0.15, 0.72}, {-0.6, 0.35, 0.72},
                              {-0.05, 0.4, 0.78},  {0.45, 0.5, 0.62},  {-0.08, -0.05, 0.92}};
    for (int i = 0; i < 7; ++i) s += iconAt(*ic[i % 3], fx + ofs[i][0] * r, fy + ofs[i][1] * r, ofs[i][2] * r * 1.05);
    s += bow(doc, rx, ry, r * 1.1, r * 0.85, n);
    return s;
}

std::string carBouquet(const Context& cx, Svg& doc, int n) {
    bool ok = true;
    // Flowers over the roof's front half, the wrap lying along the roof to the right.
    std::string s = bouquet(cx, doc, 64, 44, 40, 10, n, ok);
    if (!ok) return "";
    return shadowed(doc, s, 2, 2, 0.3);
}

// --- rings -----------------------------------------------------------------------------------

struct BandLook {
    Color metal;
    int style;  // 0 plain, 1 engraved dots, 2 twisted, 3 side stones, 4 two-tone
};
BandLook bandLook(int n) {
    static const Color metals[5] = {hex("#f4c430"), hex("#e9a38a"), hex("#d9dee8"), hex("#f0b429"), hex("#ffd86b")};
    return {metals[(n - 1) % 5], (n - 1) % 5 == 4 ? 4 : (n - 1) / 2 % 5};
}

// A ring band standing up: centre (cx, cy), outer radius r, with a seat on top.
std::string band(Svg& doc, double cx, double cy, double r, int n) {
    BandLook b = bandLook(n);
    double t = r * 0.22, sw = std::max(1.5, r * 0.05);
    Color m = b.metal;
    std::string ringFill = doc.linear3(m.lighter(0.45), m, m.darker(0.25), 0, 0, 1, 1);
    std::string s;
    // The band: an annulus (even-odd).
    std::string ann = P().M(cx - r, cy).A(r, 1, 1, cx + r, cy).A(r, 1, 1, cx - r, cy).Z().M(cx - r + t, cy)
                          .A(r - t, 1, 0, cx + r - t, cy).A(r - t, 1, 0, cx - r + t, cy).Z();
    s += path(ann, "fill=\"" + ringFill + "\" fill-rule=\"evenodd\" stroke=\"" + m.darker(0.45).str() +
                       "\" stroke-width=\"" + num(sw) + "\"");
    if (b.style == 4)
        s += path(P().M(cx - r + t * 0.5, cy).A(r - t * 0.5, 0, 0, cx + r - t * 0.5, cy), stroke(hex("#eef1f6"), t * 0.45));
    if (b.style == 1)
        for (int k = 0; k < 14; ++k) {
            double a = kPi * (0.15 + 0.7 * k / 13.0);
            s += circle(cx + std::cos(a) * (r - t / 2), cy + std::sin(a) * (r - t / 2), t * 0.16, fill(m.darker(0.35)));
        }
    if (b.style == 2)
        for (int k = 0; k < 16; ++k) {
            double a = kPi * 2 * k / 16;
            double x1 = cx + std::cos(a) * (r - t), y1 = cy + std::sin(a) * (r - t);
            double x2 = cx + std::cos(a + 0.25) * r, y2 = cy + std::sin(a + 0.25) * r;
            s += line(x1, y1, x2, y2, stroke(m.darker(0.3), sw * 0.7));
        }
    if (b.style == 3)
        for (double a : {-0.62, -0.38, -2.52, -2.76}) {
            double a2 = a * 1.0;
            s += gemRound(cx + std::cos(a2) * (r - t / 2), cy + std::sin(a2) * (r - t / 2), t * 0.42, hex("#eaf6ff"), sw * 0.5);
        }
    s += path(P().M(cx - r * 0.78, cy - r * 0.35).A(r * 0.86, 0, 1, cx - r * 0.2, cy - r * 0.84), stroke(col::white, t * 0.25, 0.65));
    // The seat: claws that hold the stone.
    double sy = cy - r + t * 0.3;
    s += path(P().M(cx - r * 0.36, sy + t * 0.6).L(cx - r * 0.28, sy - r * 0.2).L(cx + r * 0.28, sy - r * 0.2).L(cx + r * 0.36, sy + t * 0.6).Z(),
              "fill=\"" + ringFill + "\" stroke=\"" + m.darker(0.45).str() + "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"");
    return s;
}

Color stoneColor(int n) {
    static const Color c[10] = {hex("#bfe9ff"), hex("#e8234a"), hex("#1fbf6a"), hex("#2f6bf0"), hex("#ff7ac3"),
                                hex("#a45ee8"), hex("#ffb52e"), hex("#e8f7ff"), hex("#16c6c6"), hex("#ff5a36")};
    return c[(std::max(1, n) - 1) % 10];
}

std::string stoneOf(double cx, double cy, double size, int n, double sw) {
    Color c = stoneColor(n);
    std::string s;
    if (n % 3 == 2) s = gemRound(cx, cy, size * 0.42, c, sw);
    else if (n == 6 || n == 10) {
        // A heart-cut stone.
        double r = size * 0.42;
        s = path(P().M(cx, cy + r).C(cx - r * 1.4, cy - r * 0.1, cx - r * 0.8, cy - r * 1.2, cx, cy - r * 0.45)
                     .C(cx + r * 0.8, cy - r * 1.2, cx + r * 1.4, cy - r * 0.1, cx, cy + r).Z(),
                 "fill=\"" + c.str() + "\" stroke=\"" + c.darker(0.45).str() + "\" stroke-width=\"" + num(sw) + "\"");
        s += path(P().M(cx - r * 0.5, cy - r * 0.45).Q(cx - r * 0.3, cy - r * 0.75, cx - r * 0.05, cy - r * 0.35), stroke(col::white, sw * 1.2, 0.8));
    } else
        s = gemFront(cx, cy, size * 0.92, size * 0.86, c, sw);
    s += sparkle(cx + size * 0.3, cy - size * 0.32, size * 0.16);
    return s;
}

// EV_UseTool_1_1_n (150 x 200): a velvet ring cushion; the band centred at (72, 101) sits on it.
std::string cushion(Svg& doc, double cx, double top, double w, double h, int n, double sw) {
    const Scheme& sc = scheme(n);
    Color v = n % 2 ? sc.a : sc.a.darker(0.1);
    std::string s;
    int shape = (n - 1) % 3;
    std::string velvet = "fill=\"" + doc.radial(v.lighter(0.35), v.darker(0.2), 0.45, 0.3, 0.8) + "\" stroke=\"" +
                         v.darker(0.45).str() + "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"";
    if (shape == 0) {  // a puffy square pillow
        s += path(P().M(cx - w / 2, top + h * 0.15).Q(cx, top - h * 0.05, cx + w / 2, top + h * 0.15)
                      .Q(cx + w * 0.56, top + h * 0.5, cx + w / 2, top + h * 0.85).Q(cx, top + h * 1.05, cx - w / 2, top + h * 0.85)
                      .Q(cx - w * 0.56, top + h * 0.5, cx - w / 2, top + h * 0.15).Z(),
                  velvet);
        for (double x : {cx - w / 2, cx + w / 2})
            for (double y : {top + h * 0.15, top + h * 0.85}) s += circle(x, y, w * 0.06, flat(sc.c, sw * 0.6));
    } else if (shape == 1) {  // a heart pillow
        s += path(P().M(cx, top + h * 1.02).C(cx - w * 0.7, top + h * 0.55, cx - w * 0.5, top - h * 0.2, cx, top + h * 0.18)
                      .C(cx + w * 0.5, top - h * 0.2, cx + w * 0.7, top + h * 0.55, cx, top + h * 1.02).Z(),
                  velvet);
    } else {  // a round dome on a gold foot
        s += rect(cx - w * 0.36, top + h * 0.72, w * 0.72, h * 0.3, h * 0.08, shaded(doc, sc.c, sw));
        s += ellipse(cx, top + h * 0.5, w * 0.5, h * 0.42, velvet);
    }
    // Stitched trim and a gold slit the ring stands in.
    s += path(P().M(cx - w * 0.22, top + h * 0.42).Q(cx, top + h * 0.5, cx + w * 0.22, top + h * 0.42), stroke(v.darker(0.5), sw * 1.3));
    s += gloss(cx - w * 0.2, top + h * 0.3, w * 0.12, h * 0.08, 0.3);
    return s;
}

std::string ringStand1(Svg& doc, int n) {
    const double sw = 3;
    std::string s = cushion(doc, 75, 120, 136, 74, n, sw);
    return shadowed(doc, s, 3, 3, 0.3);
}

// EV_UseTool_2_1_n (160 x 220): a heart plaque on a small foot; the band at (77, 102), the
// halo behind it at (70, 124), stones at (105, 46) and (13, 184).
std::string ringStand2(Svg& doc, int n) {
    const Scheme& sc = scheme(n + 3);
    const double sw = 3;
    std::string s;
    Color v = sc.a;
    s += rect(48, 182, 64, 30, 10, shaded(doc, palette::gold, sw));
    s += rect(36, 204, 88, 12, 6, shaded(doc, palette::gold.darker(0.1), sw));
    std::string velvet = "fill=\"" + doc.radial(v.lighter(0.35), v.darker(0.2), 0.45, 0.3, 0.8) + "\" stroke=\"" +
                         v.darker(0.45).str() + "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"";
    int shape = (n - 1) % 2;
    if (shape == 0)
        s += path(P().M(80, 190).C(10, 150, 14, 60, 50, 56).C(66, 54, 76, 64, 80, 74).C(84, 64, 94, 54, 110, 56)
                      .C(146, 60, 150, 150, 80, 190).Z(),
                  velvet);
    else
        s += ellipse(80, 122, 56, 70, velvet);
    s += path(P().M(42, 150).Q(80, 176, 118, 150), stroke(sc.c, sw * 1.2, 0.9));
    for (int k = 0; k < 9; ++k) {
        double a = kPi * (0.15 + 0.7 * k / 8.0);
        s += circle(80 + std::cos(a) * 46, 120 + std::sin(a) * 56, 2.6, fill(hex("#fffaf0")));
    }
    s += gloss(58, 88, 12, 8, 0.3);
    return shadowed(doc, s, 3, 3, 0.3);
}

// EV_UseTool_2_4_n (140 x 140): a halo of pearls and small flowers behind the second ring.
std::string ringHalo(Svg& doc, int n) {
    const Scheme& sc = scheme(n);
    std::string s = circle(70, 70, 62, stroke(palette::gold.darker(0.2), 9));
    s += circle(70, 70, 62, stroke(palette::gold.lighter(0.3), 4));
    for (int k = 0; k < 16; ++k) {
        double a = 2 * kPi * k / 16;
        double x = 70 + std::cos(a) * 62, y = 70 + std::sin(a) * 62;
        if (k % 4 == 0) s += petals(x, y, 9, 5, sc.a, palette::gold, 1.2);
        else s += circle(x, y, 4, "fill=\"" + doc.radial(hex("#ffffff"), hex("#e8dccf")) + "\" stroke=\"#b8a48f\" stroke-width=\"1\"");
    }
    return s;
}

std::string ringBox(Svg& doc) {
    const double sw = 4;
    Color v = hex("#922b21");
    std::string s;
    // Lid, open behind.
    s += path(P().M(34, 118).L(48, 22).Q(50, 10, 64, 10).L(236, 10).Q(250, 10, 252, 22).L(266, 118).Z(), shaded(doc, v, sw));
    s += path(P().M(52, 112).L(62, 34).Q(64, 26, 72, 26).L(228, 26).Q(236, 26, 238, 34).L(248, 112).Z(),
              "fill=\"" + doc.radial(hex("#fff3f0"), hex("#f2c9c2"), 0.5, 0.4, 0.8) + "\" stroke=\"#b06a60\" stroke-width=\"2\"");
    s += path(P().M(80, 40).L(130, 40), stroke(col::white, 5, 0.6));
    // Base with a velvet bed.
    s += rect(20, 116, 260, 110, 22, shaded(doc, v, sw));
    s += rect(34, 112, 232, 30, 14, "fill=\"" + doc.linear(hex("#c0392b"), hex("#7b1f17")) + "\" stroke=\"#5e1710\" stroke-width=\"3\"");
    s += path(P().M(60, 126).Q(150, 138, 240, 126), stroke(hex("#4a110c"), 4));
    s += rect(20, 170, 260, 12, 4, flat(palette::gold, 2));
    s += circle(150, 176, 12, flat(palette::gold, 2.5)) + circle(150, 176, 5, fill(palette::gold.darker(0.3)));
    s += path(P().M(40, 200).Q(150, 214, 260, 200), stroke(col::white, 4, 0.25));
    return shadowed(doc, s, 4, 4, 0.3);
}

// EV_Tool_p_k (120 x 120): the stand, a band or a stone on a badge.
std::string ringTool(Svg& doc, int phase, int k) {
    std::string s = badge(doc, 60, 60, 54, hex("#c0392b"));
    if (k == 1) {
        if (phase == 1) s += group(place(60 - 75 * 0.62, 60 - 157 * 0.62, 0.62), cushion(doc, 75, 120, 136, 74, 1, 3));
        else s += group(place(60 - 80 * 0.5, 60 - 130 * 0.5, 0.5), ringStand2(doc, 1));
    } else if (k == 2) {
        s += band(doc, 60, 68, 32, phase == 1 ? 1 : 3);
    } else {
        s += stoneOf(60, 60, 62, phase == 1 ? 1 : 2, 2);
    }
    return s;
}

}  // namespace

void addCeremony(std::vector<Entry>& out) {
    auto num1 = [](const Context& cx, size_t i) { return i < cx.pic.numbers.size() ? cx.pic.numbers[i] : 1; };

    // The car and its decorations.
    out.push_back({"Car_car.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       doc << carBody(doc);
                       return doc.str();
                   }});
    out.push_back({"Car_UseItm%d_%d.png", [num1](const Context& cx) -> std::string {
                       Svg doc(cx.pic.width, cx.pic.height);
                       int kind = num1(cx, 0), n = num1(cx, 1);
                       if (kind == 1) doc << carGarland(doc, n);
                       else if (kind == 2) doc << shadowed(doc, bow(doc, 70, 54, 132, 100, n), 2, 2, 0.3);
                       else {
                           std::string b = carBouquet(cx, doc, n);
                           if (b.empty()) return "";
                           doc << b;
                       }
                       return doc.str();
                   }});
    out.push_back({"Car_PanelTool_%d.png", [num1](const Context& cx) -> std::string {
                       Svg doc(cx.pic.width, cx.pic.height);
                       int k = num1(cx, 0);
                       doc << badge(doc, 70, 60, 55, hex("#e84393"));
                       if (k == 1) {
                           const GarlandLook& g = garlandLook(1);
                           doc << garlandAlong({24, 44}, {34, 112}, {106, 112}, {116, 44}, 8, 9, g, 1.5);
                       } else if (k == 2) {
                           doc << bow(doc, 70, 60, 92, 72, 1);
                       } else {
                           bool ok = true;
                           std::string b = bouquet(cx, doc, 52, 48, 24, 40, 1, ok);
                           if (!ok) return "";
                           doc << b;
                       }
                       return doc.str();
                   }});

    // The engagement rings.
    out.push_back({"EV_MainRingBox.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       doc << ringBox(doc);
                       return doc.str();
                   }});
    out.push_back({"EV_UseTool_1_%d_%d.png", [num1](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       int part = num1(cx, 0), n = num1(cx, 1);
                       if (part == 1) doc << ringStand1(doc, n);
                       else if (part == 2) doc << shadowed(doc, band(doc, 65, 82, 42, n), 2, 2, 0.25);
                       else doc << stoneOf(25, 25, 46, n, 1.8);
                       return doc.str();
                   }});
    out.push_back({"EV_UseTool_2_%d_%d.png", [num1](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       int part = num1(cx, 0), n = num1(cx, 1);
                       if (part == 1) doc << ringStand2(doc, n);
                       else if (part == 2) doc << shadowed(doc, band(doc, 60, 68, 40, n + 2), 2, 2, 0.25);
                       else if (part == 3) doc << stoneOf(20, 20, 36, n + 3, 1.5);
                       else doc << ringHalo(doc, n);
                       return doc.str();
                   }});
    out.push_back({"EV_Tool_%d_%d.png", [num1](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       doc << ringTool(doc, num1(cx, 0), num1(cx, 1));
                       return doc.str();
                   }});
}

}  // namespace mg::assets::art
