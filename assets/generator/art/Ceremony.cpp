// Templates for rings, the car, the invitation card, Ganesh, the wedding and house-entry props.
// Props the game fixes points on (the car and what is put on it, the ring parts, the card
// layers, the idol and its marks, the fire pit) are drawn to the positions the scenes use;
// icons of the set fill in flowers, fruit and small things inside our own shapes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "../Seeded.h"
#include "Art.h"
#include "Svg.h"

namespace mg::assets::art {
namespace {

// Builds the ceremony pictures as SVG text and registers one drawing function per file-name
// pattern. Small helpers turn numbers into markup, shape functions return that markup as strings,
// and larger props join those strings in painting order, so what is added later covers what came
// before. Functions that take an Svg also put paint and filter values obtained from it into their
// text, so the result belongs in that same document. A design number picks colours and shapes from
// tables. addCeremony ties it together: an entry creates an Svg of the picture's size, draws the
// body and returns the text, or an empty string when an icon it needs is missing.
constexpr double kPi = 3.14159265358979;

// --- markup helpers ------------------------------------------------------------------------------

std::string at(const char* k, double v) { return std::string(" ") + k + "=\"" + num(v) + "\""; }
// The attribute string a is pasted in as it stands, here and in the helpers below. That lets the
// result of fill(), stroke(), flat() or shaded() go straight in, but nothing is escaped or
// checked.
std::string circle(double cx, double cy, double r, const std::string& a) {
    return "<circle" + at("cx", cx) + at("cy", cy) + at("r", r) + " " + a + "/>";
}
std::string ellipse(double cx, double cy, double rx, double ry, const std::string& a) {
    return "<ellipse" + at("cx", cx) + at("cy", cy) + at("rx", rx) + at("ry", ry) + " " + a + "/>";
}
// Just rx is written for the corner radius; SVG takes ry from rx when it is left out, so corners
// come out round. A radius of half the height gives a pill, as with the car's door handles: height
// 7, radius 3.5.
std::string rect(double x, double y, double w, double h, double r, const std::string& a) {
    return "<rect" + at("x", x) + at("y", y) + at("width", w) + at("height", h) + at("rx", r) + " " + a + "/>";
}
std::string path(const std::string& d, const std::string& a) { return "<path d=\"" + d + "\" " + a + "/>"; }
std::string group(const std::string& a, const std::string& inner) { return "<g " + a + ">" + inner + "</g>"; }
// SVG applies a transform list from right to left to a point, so this scales first, then rotates,
// then moves. With place(5, 0, 2, 90) the point (10, 0) becomes (20, 0), then (0, 20), then (5,
// 20). Parts that would change nothing are left out. To put point (px, py) of a drawing on (tx,
// ty) at scale s, callers pass tx - px * s and ty - py * s.
std::string place(double x, double y, double s = 1, double rot = 0) {
    std::string t = "transform=\"translate(" + num(x) + " " + num(y) + ")";
    if (rot != 0) t += " rotate(" + num(rot) + ")";
    if (s != 1) t += " scale(" + num(s) + ")";
    return t + "\"";
}
// The opacity attribute belongs to the whole element, so a stroke that a caller appends to this
// string fades along with the fill. It is written when below 1, and no second opacity may then be
// added to the same element.
std::string fill(Color c, double opacity = 1) {
    std::string s = "fill=\"" + c.str() + "\"";
    if (opacity < 1) s += " opacity=\"" + num(opacity) + "\"";
    return s;
}
// This string already sets fill to none. It must therefore not be joined with fill() on one
// element, because an attribute given twice makes the XML malformed. Other attributes may follow
// it, such as the stroke-dasharray of the dashed rounds. Round caps and joins keep short strokes
// soft.
std::string stroke(Color c, double w, double opacity = 1) {
    std::string s = "fill=\"none\" stroke=\"" + c.str() + "\" stroke-width=\"" + num(w) +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (opacity < 1) s += " opacity=\"" + num(opacity) + "\"";
    return s;
}
std::string line(double x1, double y1, double x2, double y2, const std::string& a) {
    return "<line" + at("x1", x1) + at("y1", y1) + at("x2", x2) + at("y2", y2) + " " + a + "/>";
}
// The filter sits on a group around the finished markup, so the shadow falls from the joined
// outline of the shapes inside and not from one flower onto the next. Callers therefore collect
// their parts first and wrap them once at the end.
std::string shadowed(Svg& doc, const std::string& inner, double blur = 3, double dy = 3, double op = 0.28) {
    return group("filter=\"" + doc.shadow(blur, dy, op) + "\"", inner);
}
Color hex(const char* h) { return Color::hex(h); }

// A path under construction.
struct P {
    // The path data grows here as the chained calls append to it. Every drawing method returns the
    // same object, so a shape can be written as one expression starting from a temporary P().
    // Nothing checks that a path begins with M, which SVG requires.
    std::string d;
    P& M(double x, double y) { return add("M", {x, y}); }
    P& L(double x, double y) { return add("L", {x, y}); }
    P& Q(double x1, double y1, double x, double y) { return add("Q", {x1, y1, x, y}); }
    P& C(double x1, double y1, double x2, double y2, double x, double y) { return add("C", {x1, y1, x2, y2, x, y}); }
    // One radius serves both axes and the axis rotation is 0. With sweep 1 the arc runs clockwise
    // on screen, as y grows downwards; with 0 it runs the other way. SVG enlarges a radius that is
    // too small to reach the end point, so r should be at least half the distance to it.
    P& A(double r, int large, int sweep, double x, double y) {
        d += "A" + num(r) + " " + num(r) + " 0 " + std::to_string(large) + " " + std::to_string(sweep) + " " + num(x) +
             " " + num(y);
        return *this;
    }
    P& Z() {
        d += "Z";
        return *this;
    }
    // The numbers are parted by a space, the first one follows its letter directly, and the next
    // command's letter ends the list, so no separator is needed between commands.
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
    // Allows a whole chain to be handed to path() or stored in a std::string without a closing
    // call. Where the type would otherwise be deduced, as in a lambda with an automatic return
    // type, the code takes .d instead.
    operator std::string() const { return d; }
};

// A point on the cubic Bezier curve with ends a and d and control points b and c, in the same
// order as the SVG C command. t = 0 gives a and t = 1 gives d; b and c only pull the curve. Equal
// steps of t are not equal distances, so beads and flowers placed this way sit a little closer
// where the curve is slow.
Pt cubic(Pt a, Pt b, Pt c, Pt d, double t) {
    double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// --- shared colours --------------------------------------------------------------------------

namespace col {
const Color white = hex("#ffffff");
const Color pink = hex("#ff6fa5");
// The namespace keeps this colour apart from the function rose() below, just as palette::marigold
// stays apart from marigold().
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
// The table is built on the first call and lives until the program ends, so callers may hold the
// returned reference.
const Scheme& scheme(int n) {
    static const Scheme s[10] = {
        {palette::vermilion, palette::gold, palette::gold},       {col::pink, hex("#ffe0ec"), palette::gold},
        {palette::marigold, palette::vermilion, palette::gold},   {col::turquoise, hex("#d6fff7"), palette::gold},
        {col::purple, hex("#f6d5ff"), palette::gold},             {palette::maroon, hex("#ffcf5c"), palette::gold},
        {col::royal, hex("#cfe3ff"), palette::gold},              {palette::leaf, hex("#e6ffb8"), palette::gold},
        {hex("#f9e4c8"), palette::vermilion, hex("#d4a017")},     {hex("#ff7f50"), hex("#fff0b3"), palette::gold},
    };
    // Design numbers count from 1 and repeat after ten: 1 gives row 0, 10 gives row 9, 11 gives
    // row 0 again. Zero and negative numbers are raised to 1 first, so the index stays in range.
    // This also lets callers add an offset, such as n + 3, without a check.
    return s[(std::max(1, n) - 1) % 10];
}

// --- flowers and leaves ----------------------------------------------------------------------

// A scalloped disc: n round bumps on radius r.
std::string scallop(double cx, double cy, double r, int n, double depth, const std::string& a) {
    // The valleys between bumps lie at r * (1 - depth) and the control points at r * (1 + depth).
    // A quadratic curve passes halfway to its control point, so the bumps peak near r itself: with
    // 12 bumps and depth 0.14, half of 0.86 * cos 15 degrees plus half of 1.14 gives about 0.985
    // r.
    P p;
    // The loop runs to n inclusive. Step 0 only sets the pen on the first valley, and the n steps
    // after it draw one bump apiece, the last one returning to the start.
    for (int i = 0; i <= n; ++i) {
        // a0 is the angle of the valley being reached and am the angle half a step before it,
        // where the bump between the two valleys has its peak.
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

// Three scalloped discs of 12, 10 and 8 bumps at 1, 0.68 and 0.4 of the radius are laid on each
// other, so their petals do not line up. A pale spot up and to the left stands for the light. All
// sizes follow r, which lets the same flower serve as a tiny bead or a large centrepiece; the line
// width has to be chosen by the caller.
std::string marigold(double cx, double cy, double r, Color c, double sw) {
    std::string s = scallop(cx, cy, r, 12, 0.14, flat(c.darker(0.08), sw));
    s += scallop(cx, cy, r * 0.68, 10, 0.16, fill(c) + " stroke=\"" + c.darker(0.3).str() + "\" stroke-width=\"" + num(sw * 0.5) + "\"");
    s += scallop(cx, cy, r * 0.4, 8, 0.18, fill(c.lighter(0.3)));
    s += circle(cx - r * 0.25, cy - r * 0.3, r * 0.16, fill(col::white, 0.45));
    return s;
}

// Six shallow bumps make the outline, and three curved strokes in a darker shade suggest the
// folded petals: one over the top left, one round the lower right and a small curl in the middle.
// There are no separate petal shapes, so the flower stays readable when it is small.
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
    // A petal is drawn pointing straight up from the centre and then turned by 360 * i / n
    // degrees, so five petals stand at 0, 72, 144, 216 and 288. Its ellipse reaches from the
    // centre to 1.04 r. The disc added after the loop hides the place where the inner ends meet.
    for (int i = 0; i < n; ++i)
        s += group(place(cx, cy, 1, 360.0 * i / n), ellipse(0, -r * 0.52, r * 0.36, r * 0.52, flat(c, sw * 0.7)));
    s += circle(cx, cy, r * 0.26, flat(centre, sw * 0.5));
    return s;
}

// The leaf is drawn lying along the x axis with its base at the origin, so (x, y) is where it is
// attached and the turn goes round that point. Angle 0 points right, 90 down and -90 up. The
// control points lie 0.34 of the length to the side, which makes the real half width 0.17 of it.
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
        // Jasmine keeps its own pale colour; the colour passed in has no effect for this kind.
        // Garland looks that pair another flower with jasmine still store a colour for it.
        case 2: return petals(cx, cy, r, 5, col::jasmine, hex("#ffd23f"), sw);
        default: return petals(cx, cy, r, 5, c, hex("#ffe066"), sw);
    }
}

// A garland along a cubic curve: flowers alternating two looks, leaves peeping out between.
struct GarlandLook {
    // The kinds are the numbers flowerOf() understands. Kind A goes with colour a and kind B with
    // colour b, and the drawing functions switch between the two pairs from flower to flower.
    int kindA, kindB;
    Color a, b;
};
// For a given count this draws count + 1 flowers, with one on either end of the curve, and two
// leaves in each of the count gaps. count must be at least 1, because the position is i / count.
// Two garlands that share an end point both draw a flower there.
std::string garlandAlong(Pt p0, Pt p1, Pt p2, Pt p3, int count, double r, const GarlandLook& g, double sw) {
    // Leaves and flowers are gathered apart and joined at the end, so that no leaf covers a
    // neighbouring flower.
    std::string leaves, flowers;
    for (int i = 0; i < count; ++i) {
        // The half step puts the leaves midway, in t, between two flowers: with count 9 the first
        // pair is at 0.5 / 9 = 0.056, while the flowers around it are at 0 and 0.111.
        double t = (i + 0.5) / count;
        // A second point slightly further along gives the direction of the curve at q. The cap at
        // 1 keeps that point from running past the end of the curve.
        Pt q = cubic(p0, p1, p2, p3, t), q2 = cubic(p0, p1, p2, p3, std::min(1.0, t + 0.01));
        double ang = std::atan2(q2.y - q.y, q2.x - q.x) * 180 / kPi;
        // One leaf points to either side of the curve, at right angles to it, and the tilt of 25
        // or 20 degrees changes sign from one gap to the next so the row looks less regular.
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
    // The flowers are spaced about 1.6 radii apart, with at least two of them. For the car's
    // tassels, length 46 and radius 13 give 46 / 20.8 = 2.2, so n is 2 and the flowers hang 23 and
    // 46 below the knot.
    int n = std::max(2, int(len / (r * 1.6)));
    // Counting from 1 leaves the tie point free, where callers such as carGarland place a larger
    // flower. The last one sits exactly at the end of the thread and is drawn bigger, 0.9 of r
    // against 0.7. The first flower down is of kind B.
    for (int i = 1; i <= n; ++i) {
        double yy = y + len * i / n;
        s += flowerOf(i % 2 ? g.kindB : g.kindA, x, yy, r * (i == n ? 0.9 : 0.7), i % 2 ? g.b : g.a, sw * 0.8);
    }
    return s;
}

// A faceted gem seen from the front, a point at the bottom: the solitaire of a ring.
std::string gemFront(double cx, double cy, double w, double h, Color c, double sw) {
    // The three heights that shape the stone: the flat top, the widest line and the point. They
    // lie at -0.42, -0.1 and +0.48 of h from cy, so the gem is 0.9 h tall and reaches slightly
    // further below its centre than above.
    double top = cy - h * 0.42, girdle = cy - h * 0.1, bottom = cy + h * 0.48;
    std::string s;
    s += path(P().M(cx - w * 0.3, top).L(cx + w * 0.3, top).L(cx + w * 0.5, girdle).L(cx, bottom).L(cx - w * 0.5, girdle).Z(),
              "fill=\"" + c.lighter(0.1).str() + "\" stroke=\"" + c.darker(0.45).str() + "\" stroke-width=\"" + num(sw) +
                  "\" stroke-linejoin=\"round\"");
    s += path(P().M(cx - w * 0.3, top).L(cx - w * 0.12, girdle).L(cx + w * 0.12, girdle).L(cx + w * 0.3, top).Z(),
              fill(c.lighter(0.45)));
    s += path(P().M(cx - w * 0.5, girdle).L(cx + w * 0.5, girdle), stroke(c.darker(0.3), sw * 0.6));
    s += path(P().M(cx - w * 0.12, girdle).L(cx, bottom).L(cx + w * 0.12, girdle), stroke(c.darker(0.25), sw * 0.6));
    // The shaded right facet is laid over the outline and the facet lines, so it is slightly
    // see-through. Together with the white glint at the left it puts the light on the same side as
    // in the flowers.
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
        // Starting at 22.5 degrees instead of 0 gives the inner octagon a flat edge at the top and
        // the sides. The second loop uses the same angles, so its lines start exactly at the
        // corners; they stop at 0.97 r to stay inside the rim.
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
    // The control points lie just 0.15 r from the centre lines, which pulls the four sides
    // inwards. The middle of a side falls at 0.325 r in x and in y, so the arms stay thin and the
    // star does not turn into a diamond.
    return path(P().M(cx, cy - r).Q(cx + r * 0.15, cy - r * 0.15, cx + r, cy).Q(cx + r * 0.15, cy + r * 0.15, cx, cy + r)
                    .Q(cx - r * 0.15, cy + r * 0.15, cx - r, cy).Q(cx - r * 0.15, cy - r * 0.15, cx, cy - r).Z(),
                fill(c, op));
}

// The round badge a panel button or tool shows its item on.
std::string badge(Svg& doc, double cx, double cy, double r, Color rim) {
    // The rim follows the size but does not drop below 1.5 pixels: radius 54 gives 3.24, while
    // radius 20 would give 1.2 and is raised. The inner ring, drawn two widths further in, and the
    // shadow grow with the badge too.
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
    // The car is drawn in the fixed pixels of its own picture. Moving a part here means moving
    // what is fitted to it elsewhere, such as the tie points in carGarland.
    const double sw = 4;
    std::string s;
    s += ellipse(300, 266, 268, 9, fill(hex("#1b2a3a"), 0.18));
    // Body, with arches over the wheels at x 125 and 475.
    P body;
    // The outline starts at the lower left, climbs over the bonnet and roof to the right and comes
    // back along the sill. On the way back two arcs of radius 54 cut the wheel openings, from 529
    // to 421 and from 179 to 71, both 108 wide. Sweep 0 on a line running right to left bends them
    // upwards; with 1 they would bulge down below the body.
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
    // The stripe and this line are drawn after the fenders, so they run on unbroken across them.
    // The wheels come last and cover the line where it crosses them.
    s += path(P().M(20, 214).L(588, 214), stroke(hex("#c9ccd8"), 3));
    // Windows under the round roof.
    std::string glass = doc.linear3(hex("#d8f1ff"), hex("#a9dcf7"), hex("#7fc3ea"), 0, 0, 1, 1);
    // The two windows leave a pillar from x 344 to 360, and the door seam drawn further down at x
    // 352 runs through its middle.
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
    // The round yellow lamp at the left and the red one at the right decide which way the car
    // faces: to the left. The bouquet and the grille follow the same direction.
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
        // The wheel's centre is at row 230 and its radius is 38, so it touches the ground at row
        // 268. It sits 10 pixels above the centre of the arch, whose radius is 54, which leaves a
        // thin gap of body at the top.
        s += circle(x, 230, 38, flat(hex("#3a3f4d"), 3));
        s += circle(x, 230, 22, "fill=\"" + doc.radial(hex("#ffffff"), hex("#b9bfcc"), 0.4, 0.4, 0.7) + "\" stroke=\"#7c8295\" stroke-width=\"2.5\"");
        for (int k = 0; k < 5; ++k) {
            // Five spokes are 72 degrees apart, and taking off a quarter turn makes the first one
            // point up. They start at radius 6, which the gold hub drawn after the loop covers.
            double a = k * 2 * kPi / 5 - kPi / 2;
            s += line(x + std::cos(a) * 6, 230 + std::sin(a) * 6, x + std::cos(a) * 18, 230 + std::sin(a) * 18,
                      stroke(hex("#8a90a6"), 2.5));
        }
        s += circle(x, 230, 6, flat(palette::gold, 1.5));
        s += path(P().M(x - 26, 216).A(30, 0, 1, x - 8, 204), stroke(col::white, 3, 0.35));
    }
    return s;
}

// Like scheme(), this counts from 1, repeats after ten and treats smaller numbers as 1. Other
// props pick fixed rows by number, so changing the order of the table also changes the wedding
// garlands, the tool icons and the backdrops of the two overlays.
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
    // Converts a point on the car picture into this picture's own pixels, since the garland is
    // laid over the car with its corner at (26, 39). The middle tie at (300, 150) on the car
    // becomes (274, 111) here. All positions below are given as on the car, so they can be
    // compared with carBody directly.
    auto c = [](double x, double y) { return Pt{x - 26, y - 39}; };
    std::string s;
    s += garlandAlong(c(40, 168), c(100, 232), c(230, 226), c(300, 150), 9, r, g, sw);
    // Both swags end in the same middle point. The flower drawn twice there disappears under the
    // rosette that follows.
    s += garlandAlong(c(300, 150), c(370, 226), c(500, 232), c(566, 166), 9, r, g, sw);
    // Rosettes where the swags are tied, each with a short tassel (clear of the panel).
    for (Pt k : {c(40, 168), c(300, 150), c(566, 166)}) {
        // The tassel comes before the rosette, so the top of its thread is hidden under the
        // flower.
        s += tassel(k.x, k.y, 46, r, g, sw);
        // A look that begins with jasmine would give a pale knot, so it gets a rose in the second
        // colour instead: look 5 is tied with a vermilion rose. Other looks get a marigold in a
        // slightly darker shade of their first colour, to stand out from the row.
        s += flowerOf(g.kindA == 2 ? 1 : 0, k.x, k.y, r * 1.45, g.kindA == 2 ? g.b : g.a.darker(0.05), sw);
    }
    return shadowed(doc, s, 2, 2.5, 0.3);
}

// Ribbon bows, Car_UseItm2_n (140 x 110) and smaller copies elsewhere.
std::string bow(Svg& doc, double cx, double cy, double w, double h, int n) {
    // The number chooses three things at once. Colours change with every number up to ten, the
    // surface repeats after four, and the knot changes after each block of four. Design 7, for
    // example, has the seventh scheme, stripes and a marigold knot. The shape itself is the same
    // for all designs and fills the box w x h around (cx, cy).
    const Scheme& sc = scheme(n);
    Color base = sc.a, edge = sc.a.darker(0.4);
    double sw = std::max(1.5, std::min(w, h) * 0.03);
    // Stays empty for the plain and the trimmed style. For dots and stripes it receives the id of
    // a pattern stored in the document. The tile size is a share of w, so a small copy of a bow
    // shows about as many dots as a large one.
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
    // Lays the pattern on a shape as a second path over the coloured one, or adds nothing when
    // there is no pattern. It must follow the base of the same shape, because the base would cover
    // it.
    auto over = [&](const std::string& d) { return pat.empty() ? std::string() : path(d, "fill=\"url(#" + pat + ")\""); };
    double kx = w * 0.5, ky = h * 0.42;  // the knot, relative to the box's left top
    double ox = cx - w / 2, oy = cy - h / 2;
    // X and Y turn fractions of the box into coordinates. Control points may lie slightly outside,
    // such as Y(-0.02), since the curve does not reach them.
    auto X = [&](double f) { return ox + w * f; };
    auto Y = [&](double f) { return oy + h * f; };
    std::string s;
    // Tails with V-cut ends.
    std::string tl = P().M(X(0.47), Y(0.45)).L(X(0.26), Y(0.96)).L(X(0.33), Y(0.88)).L(X(0.4), Y(0.99)).L(X(0.55), Y(0.5)).Z();
    std::string tr = P().M(X(0.53), Y(0.45)).L(X(0.74), Y(0.96)).L(X(0.67), Y(0.88)).L(X(0.6), Y(0.99)).L(X(0.45), Y(0.5)).Z();
    // The tails are painted before the loops, and the loops before the knot, so their inner ends
    // are hidden in turn. Both tails cross the middle line a little for that reason, one going to
    // 0.55 and the other to 0.45.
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
    // The block of four gives the knot: designs 1 to 4 have a cloth knot, 5 to 8 a marigold, and
    // from 9 on a cloth knot with a gem.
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
    // Icon names as cx.icon() expects them. A name may be repeated in a row to make that flower
    // more frequent. The seven places of the bouquet take the three names in turn, so the first is
    // used three times and the others twice; the row with hibiscus in the first two places shows
    // it five times.
    const char* icons[3];
    Color wrap;
};
// Rows are chosen as in scheme(): counted from 1, repeating after ten.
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
    // All three icons are looked up before anything is drawn. If one is missing, ok becomes false
    // and the result is empty; half a bouquet is not returned. In this function cx is the
    // picture's context, and the position is (fx, fy).
    std::optional<Icon> ic[3];
    for (int i = 0; i < 3; ++i) {
        ic[i] = cx.icon(b.icons[i]);
        if (!ic[i]) ok = false;
    }
    // This also stops when ok was already false on entry, so a caller must set it to true before
    // the call.
    if (!ok) return "";
    double sw = std::max(1.5, r * 0.05);
    std::string wrapG;
    // The wrap: a cone from the flowers to a point 1.9 r away.
    std::string cone = P().M(-r * 0.2, -r * 0.75).L(r * 1.9, -r * 0.12).Q(r * 2.02, 0, r * 1.9, r * 0.12).L(-r * 0.2, r * 0.75).Z();
    // The wrap and its leaves are drawn along the x axis with the flowers' centre at the origin,
    // and the group further down turns them by dir. The leaves come before the cone, so just their
    // outer parts show.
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
    // The flowers are placed without the turn of the wrap, so the icons stay upright whatever dir
    // is. The last one is the largest and nearly in the middle, and it lies on top of the rest:
    // with r = 42 its side is 0.92 * 42 * 1.05, about 41 pixels.
    for (int i = 0; i < 7; ++i) s += iconAt(*ic[i % 3], fx + ofs[i][0] * r, fy + ofs[i][1] * r, ofs[i][2] * r * 1.05);
    // The bow is tied 1.2 r along the wrap. For the car, with centre (62, 54), r 42 and 8 degrees,
    // that is about (112, 61). It takes the same number n, so its colours change along with the
    // flowers.
    s += bow(doc, rx, ry, r * 1.1, r * 0.85, n);
    return s;
}

std::string carBouquet(const Context& cx, Svg& doc, int n) {
    bool ok = true;
    // Flowers over the roof's front half, the wrap lying along the roof to the right.
    std::string s = bouquet(cx, doc, 62, 54, 42, 8, n, ok);
    // An empty result has to be passed on unwrapped. With the shadow group around it, it would no
    // longer be empty, and the caller tests for that.
    if (!ok) return "";
    return shadowed(doc, s, 2, 2, 0.3);
}

// --- rings -----------------------------------------------------------------------------------

struct BandLook {
    Color metal;
    int style;  // 0 plain, 1 engraved dots, 2 twisted, 3 side stones, 4 two-tone
};
// Numbers count from 1 here, as the index is not clamped. The metal repeats after five.
BandLook bandLook(int n) {
    static const Color metals[5] = {hex("#f4c430"), hex("#e9a38a"), hex("#d9dee8"), hex("#f0b429"), hex("#ffd86b")};
    // Every fifth design is two-tone. For the others the style changes after two numbers: 1 and 2
    // are plain, 3 and 4 dotted, 6 twisted, 7 and 8 have side stones. 9 reaches style 4 by the
    // same division, so it is two-tone as well.
    return {metals[(n - 1) % 5], (n - 1) % 5 == 4 ? 4 : (n - 1) / 2 % 5};
}

// A ring band standing up: centre (cx, cy), outer radius r, with a seat on top.
std::string band(Svg& doc, double cx, double cy, double r, int n) {
    BandLook b = bandLook(n);
    // The band is 0.22 of the outer radius thick. The ornaments below are placed at r - t / 2, the
    // middle of the metal, and sized from t, so they stay on the band at any size.
    double t = r * 0.22, sw = std::max(1.5, r * 0.05);
    Color m = b.metal;
    std::string ringFill = doc.linear3(m.lighter(0.45), m, m.darker(0.25), 0, 0, 1, 1);
    std::string s;
    // The band: an annulus (even-odd).
    std::string ann = P().M(cx - r, cy).A(r, 1, 1, cx + r, cy).A(r, 1, 1, cx - r, cy).Z().M(cx - r + t, cy)
                          .A(r - t, 1, 0, cx + r - t, cy).A(r - t, 1, 0, cx - r + t, cy).Z();
    // The outer and inner circles form one path, and the even-odd rule leaves the hole open, so
    // what lies behind the ring shows through. Each circle consists of two half arcs, because SVG
    // leaves out an arc that ends where it starts.
    s += path(ann, "fill=\"" + ringFill + "\" fill-rule=\"evenodd\" stroke=\"" + m.darker(0.45).str() +
                       "\" stroke-width=\"" + num(sw) + "\"");
    // With sweep 0 from left to right this second metal follows the lower half of the band, away
    // from the seat.
    if (b.style == 4)
        s += path(P().M(cx - r + t * 0.5, cy).A(r - t * 0.5, 0, 0, cx + r - t * 0.5, cy), stroke(hex("#eef1f6"), t * 0.45));
    if (b.style == 1)
        for (int k = 0; k < 14; ++k) {
            // The dots run from 27 to 153 degrees. As y grows downwards, that is the lower part of
            // the ring, clear of the stone and its seat.
            double a = kPi * (0.15 + 0.7 * k / 13.0);
            s += circle(cx + std::cos(a) * (r - t / 2), cy + std::sin(a) * (r - t / 2), t * 0.16, fill(m.darker(0.35)));
        }
    if (b.style == 2)
        for (int k = 0; k < 16; ++k) {
            // Sixteen strokes cross the metal from the inner to the outer edge. The outer end is
            // 0.25 radians, about 14 degrees, further round than the inner one, and this slant
            // makes the band look twisted.
            double a = kPi * 2 * k / 16;
            double x1 = cx + std::cos(a) * (r - t), y1 = cy + std::sin(a) * (r - t);
            double x2 = cx + std::cos(a + 0.25) * r, y2 = cy + std::sin(a + 0.25) * r;
            s += line(x1, y1, x2, y2, stroke(m.darker(0.3), sw * 0.7));
        }
    if (b.style == 3)
        for (double a : {-0.62, -0.38, -2.52, -2.76}) {
            double a2 = a * 1.0;
            // Negative angles lie above the centre. The four stones form mirrored pairs at about
            // 22 and 36 degrees above the horizontal, on both sides, so the top stays free for the
            // seat.
            s += gemRound(cx + std::cos(a2) * (r - t / 2), cy + std::sin(a2) * (r - t / 2), t * 0.42, hex("#eaf6ff"), sw * 0.5);
        }
    s += path(P().M(cx - r * 0.78, cy - r * 0.35).A(r * 0.86, 0, 1, cx - r * 0.2, cy - r * 0.84), stroke(col::white, t * 0.25, 0.65));
    // The seat: claws that hold the stone.
    double sy = cy - r + t * 0.3;
    // The seat is painted last and covers the top of the band. It narrows upwards and ends about
    // 1.13 r above the ring's centre, so a stone put there has to be placed by the caller.
    s += path(P().M(cx - r * 0.36, sy + t * 0.6).L(cx - r * 0.28, sy - r * 0.2).L(cx + r * 0.28, sy - r * 0.2).L(cx + r * 0.36, sy + t * 0.6).Z(),
              "fill=\"" + ringFill + "\" stroke=\"" + m.darker(0.45).str() + "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"");
    return s;
}

// The colours repeat after ten, and numbers below 1 count as 1. Callers may therefore add an
// offset without a check.
Color stoneColor(int n) {
    static const Color c[10] = {hex("#bfe9ff"), hex("#e8234a"), hex("#1fbf6a"), hex("#2f6bf0"), hex("#ff7ac3"),
                                hex("#a45ee8"), hex("#ffb52e"), hex("#e8f7ff"), hex("#16c6c6"), hex("#ff5a36")};
    return c[(std::max(1, n) - 1) % 10];
}

// The number gives both colour and cut. Numbers 2, 5, 8 and so on are round, 6 and 10 are hearts,
// and the rest show a gem from the front. The cut uses n itself while the colour repeats after
// ten, so 11 has the colour of 1 but is round. The sparkle at the upper right is common to all
// cuts.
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
    // Even numbers use a darker velvet. The pillow shape below repeats after three, so with ten
    // colour schemes it takes 30 numbers before a cushion is repeated.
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
        // Small knobs in the trim colour cover the four corners, where the curved sides of the
        // pillow meet at a point.
        for (double x : {cx - w / 2, cx + w / 2})
            for (double y : {top + h * 0.15, top + h * 0.85}) s += circle(x, y, w * 0.06, flat(sc.c, sw * 0.6));
    } else if (shape == 1) {  // a heart pillow
        s += path(P().M(cx, top + h * 1.02).C(cx - w * 0.7, top + h * 0.55, cx - w * 0.5, top - h * 0.2, cx, top + h * 0.18)
                      .C(cx + w * 0.5, top - h * 0.2, cx + w * 0.7, top + h * 0.55, cx, top + h * 1.02).Z(),
                  velvet);
    } else {  // a round dome on a gold foot
        // The foot comes first, so the dome drawn over it hides its upper edge and seems to rest
        // on it.
        s += rect(cx - w * 0.36, top + h * 0.72, w * 0.72, h * 0.3, h * 0.08, shaded(doc, sc.c, sw));
        s += ellipse(cx, top + h * 0.5, w * 0.5, h * 0.42, velvet);
    }
    // Stitched trim and a gold slit the ring stands in.
    s += path(P().M(cx - w * 0.22, top + h * 0.42).Q(cx, top + h * 0.5, cx + w * 0.22, top + h * 0.42), stroke(v.darker(0.5), sw * 1.3));
    s += gloss(cx - w * 0.2, top + h * 0.3, w * 0.12, h * 0.08, 0.3);
    return s;
}

// The cushion takes rows 120 to 194 of the picture, so the area above stays empty for the ring,
// which is a picture of its own.
std::string ringStand1(Svg& doc, int n) {
    const double sw = 3;
    std::string s = cushion(doc, 75, 120, 136, 74, n, sw);
    return shadowed(doc, s, 3, 3, 0.3);
}

// EV_UseTool_2_1_n (160 x 220): a heart plaque on a small foot; the band at (77, 102), the
// halo behind it at (70, 124), stones at (105, 46) and (13, 184).
std::string ringStand2(Svg& doc, int n) {
    // The shift by three gives this stand other colours than the first ring's cushion with the
    // same number: design 1 is vermilion there and turquoise here.
    const Scheme& sc = scheme(n + 3);
    const double sw = 3;
    std::string s;
    Color v = sc.a;
    s += rect(48, 182, 64, 30, 10, shaded(doc, palette::gold, sw));
    s += rect(36, 204, 88, 12, 6, shaded(doc, palette::gold.darker(0.1), sw));
    std::string velvet = "fill=\"" + doc.radial(v.lighter(0.35), v.darker(0.2), 0.45, 0.3, 0.8) + "\" stroke=\"" +
                         v.darker(0.45).str() + "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"";
    // Odd designs are hearts, even ones ovals. The trim and the pearls below are the same for
    // both, so they have to fit inside either outline.
    int shape = (n - 1) % 2;
    if (shape == 0)
        s += path(P().M(80, 190).C(10, 150, 14, 60, 50, 56).C(66, 54, 76, 64, 80, 74).C(84, 64, 94, 54, 110, 56)
                      .C(146, 60, 150, 150, 80, 190).Z(),
                  velvet);
    else
        s += ellipse(80, 122, 56, 70, velvet);
    s += path(P().M(42, 150).Q(80, 176, 118, 150), stroke(sc.c, sw * 1.2, 0.9));
    for (int k = 0; k < 9; ++k) {
        // Nine pearls follow the lower part of an ellipse, from 27 to 153 degrees, with y pointing
        // down. Its half axes of 46 and 56 keep them just inside the velvet.
        double a = kPi * (0.15 + 0.7 * k / 8.0);
        s += circle(80 + std::cos(a) * 46, 120 + std::sin(a) * 56, 2.6, fill(hex("#fffaf0")));
    }
    s += gloss(58, 88, 12, 8, 0.3);
    return shadowed(doc, s, 3, 3, 0.3);
}

// EV_UseTool_2_4_n (140 x 140): a halo of pearls and small flowers behind the second ring.
std::string ringHalo(Svg& doc, int n) {
    const Scheme& sc = scheme(n);
    // The same circle is stroked twice, dark and 9 wide, then light and 4 wide. That leaves a
    // darker edge of 2.5 on both sides and makes the wire look round.
    std::string s = circle(70, 70, 62, stroke(palette::gold.darker(0.2), 9));
    s += circle(70, 70, 62, stroke(palette::gold.lighter(0.3), 4));
    for (int k = 0; k < 16; ++k) {
        double a = 2 * kPi * k / 16;
        double x = 70 + std::cos(a) * 62, y = 70 + std::sin(a) * 62;
        // Every fourth of the 16 places gets a flower, so flowers stand at the right, bottom, left
        // and top, with three pearls between one and the next.
        if (k % 4 == 0) s += petals(x, y, 9, 5, sc.a, palette::gold, 1.2);
        else s += circle(x, y, 4, "fill=\"" + doc.radial(hex("#ffffff"), hex("#e8dccf")) + "\" stroke=\"#b8a48f\" stroke-width=\"1\"");
    }
    return s;
}

// The box is drawn in fixed pixels from back to front: the open lid, its pale lining, the base,
// and then the velvet bed, which covers the base's top edge and the foot of the lid. The gold
// strip and clasp come after the base so they lie on it.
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

// EV_Tool_p_k (120 x 120): the stand, a band or a stone on a badge. The panel they sit in is
// turned a quarter clockwise, so the item is drawn turned back to stand upright there.
std::string ringTool(Svg& doc, int phase, int k) {
    // The badge stays outside the turned group at the end, so its shading and shadow keep their
    // direction. Just the item is turned.
    std::string s = badge(doc, 60, 60, 54, hex("#c0392b"));
    std::string item;
    if (k == 1) {
        // The offsets bring point (75, 157), the middle of the cushion, to the badge's centre at
        // scale 0.62: 60 - 46.5 = 13.5 in x and 60 - 97.3 = -37.3 in y. Most of the stand's
        // picture is empty space above the cushion, so centring the whole picture would push the
        // cushion down.
        if (phase == 1) item = group(place(60 - 75 * 0.62, 60 - 157 * 0.62, 0.62), cushion(doc, 75, 120, 136, 74, 1, 3));
        else item = group(place(60 - 80 * 0.5, 60 - 130 * 0.5, 0.5), ringStand2(doc, 1));
    } else if (k == 2) {
        // These are the rings of design 1 in the two sets. The second set draws its band with n +
        // 2 and its centre gem with stone colour n + 3, hence 3 and 4 here. If those offsets
        // change, this icon has to follow.
        item = band(doc, 60, 68, 32, phase == 1 ? 1 : 3);
        if (phase == 2) item += gemRound(60, 40, 8, stoneColor(4), 1.5);
    } else {
        item = stoneOf(60, 60, 62, phase == 1 ? 1 : 2, 2);
    }
    return s + group("transform=\"rotate(-90 60 60)\"", item);
}


// --- Ganesh, the idol ------------------------------------------------------------------------
// Drawn in a 380 x 520 frame (GV2_character.png): the forehead, where the kanku goes, at
// (193, 118); the neck where the garland hangs at (193, 257); seated on a lotus, four arms
// (axe, lotus, blessing, modak), a gold mukut, under a gold arch.

// A limb: an outlined round-capped stroke along the points.
std::string limb(const std::vector<Pt>& pts, double width, Color skin, Color edge, double sw) {
    P p;
    // The list must not be empty. With three points the middle one is a control point: it bends
    // the limb but does not lie on it. With any other count the points are joined by straight
    // lines.
    p.M(pts[0].x, pts[0].y);
    if (pts.size() == 3) p.Q(pts[1].x, pts[1].y, pts[2].x, pts[2].y);
    else for (size_t i = 1; i < pts.size(); ++i) p.L(pts[i].x, pts[i].y);
    // The limb is stroked twice along the same line. The first stroke is wider by sw on either
    // side and stays visible as the outline: width 28 with sw 3 gives 34 under 28.
    return path(p, stroke(edge, width + 2 * sw)) + path(p, stroke(skin, width));
}

// The sweet is a drop with its tip 1.25 r above the centre and its base about 0.7 r below it. The
// three folds start near the tip and spread out downwards. Because the shape is not centred on
// (cx, cy), stacking needs some room above.
std::string modak(double cx, double cy, double r, double sw) {
    Color c = hex("#fff1d6");
    std::string s = path(P().M(cx, cy - r * 1.25).C(cx + r * 0.5, cy - r * 0.6, cx + r * 1.05, cy - r * 0.1, cx + r, cy + r * 0.35)
                             .Q(cx, cy + r * 1.05, cx - r, cy + r * 0.35).C(cx - r * 1.05, cy - r * 0.1, cx - r * 0.5, cy - r * 0.6, cx, cy - r * 1.25).Z(),
                         flat(c, sw));
    for (double f : {-0.5, 0.0, 0.5})
        s += path(P().M(cx, cy - r * 1.1).Q(cx + f * r * 1.2, cy - r * 0.2, cx + f * r * 1.4, cy + r * 0.55), stroke(c.darker(0.25), sw * 0.6));
    s += circle(cx - r * 0.35, cy - r * 0.2, r * 0.18, fill(col::white, 0.7));
    return s;
}

// The figure is painted from back to front: arch, seat, legs, body, arms, what the hands hold,
// ears, head, and the crown last. Many parts hide the rough ends of earlier ones, so a part cannot
// be moved to another place in the order without showing them. Positions are fixed pixels of the
// 380 x 520 frame, with x = 190 as the middle line.
std::string ganesh(Svg& doc) {
    const double sw = 3;
    const Color skin = col::idol, shade = hex("#d9741f"), edge = hex("#9a3b12"), gold = palette::gold;
    const Color goldEdge = hex("#a8741a");
    std::string s;
    // The arch behind, glowing.
    s += path(P().M(28, 480).L(28, 180).A(162, 0, 1, 352, 180).L(352, 480).Z(),
              "fill=\"" + doc.radial(hex("#fff6c8"), hex("#f7a93b"), 0.5, 0.32, 0.75) + "\" stroke=\"" + goldEdge.str() +
                  "\" stroke-width=\"" + num(sw * 1.5) + "\"");
    s += path(P().M(44, 480).L(44, 182).A(146, 0, 1, 336, 182).L(336, 480), stroke(gold, 6));
    for (int k = 0; k <= 16; ++k) {
        // Seventeen beads follow the top half of the arch. The angle runs from 180 to 360 degrees,
        // where the sine is negative and so points up; the middle bead, k = 8, sits at (190, 18).
        double a = kPi + kPi * k / 16;
        s += circle(190 + std::cos(a) * 162, 180 + std::sin(a) * 162, 7, flat(gold, 1.5));
    }
    // Lotus seat and plinth.
    s += rect(62, 468, 256, 44, 10, shaded(doc, gold, sw));
    s += rect(62, 484, 256, 10, 2, fill(palette::maroon));
    for (int k = 0; k < 9; ++k) s += circle(82 + k * 27, 489, 3.2, fill(gold.lighter(0.4)));
    for (int k = 0; k < 9; ++k) {
        // Nine petals, 36 wide, stand 30 apart from x 70 to 310, so each overlaps the one before
        // by 6 pixels and the row closes without gaps.
        double x = 70 + k * 30;
        s += path(P().M(x - 18, 470).Q(x - 16, 434, x, 424).Q(x + 16, 434, x + 18, 470).Z(),
                  "fill=\"" + doc.linear(hex("#ffc2d9"), hex("#ef5f97")) + "\" stroke=\"#b8336a\" stroke-width=\"2\"");
    }
    // Legs, crossed, in a red dhoti with a gold border.
    Color dhoti = hex("#d92b3a");
    s += ellipse(190, 420, 128, 40, shaded(doc, dhoti, sw));
    s += path(P().M(70, 430).Q(190, 470, 310, 430), stroke(gold, 6));
    s += ellipse(132, 436, 26, 13, flat(skin, sw)) + ellipse(250, 436, 26, 13, flat(skin, sw));
    s += circle(118, 432, 3, fill(gold)) + circle(264, 432, 3, fill(gold));
    // Body: chest and the round belly.
    s += path(P().M(122, 248).Q(190, 212, 258, 248).L(276, 330).Q(190, 350, 104, 330).Z(), flat(skin, sw));
    s += circle(190, 322, 80, "fill=\"" + doc.radial(skin.lighter(0.25), shade, 0.42, 0.38, 0.7) + "\" stroke=\"" + edge.str() +
                                  "\" stroke-width=\"" + num(sw) + "\"");
    s += path(P().M(183, 330).Q(190, 338, 197, 330), stroke(edge, 2.5));
    s += path(P().M(112, 356).Q(190, 392, 268, 356), stroke(gold, 9)) + path(P().M(112, 356).Q(190, 392, 268, 356), stroke(goldEdge, 2, 0.6));
    s += circle(190, 374, 8, flat(hex("#e8234a"), 2));
    // Arms: upper ones rise beside the ears, lower ones bless and hold the modak.
    s += limb({{128, 250}, {52, 262}, {44, 196}}, 28, skin, edge, sw);
    s += limb({{252, 250}, {328, 262}, {336, 196}}, 28, skin, edge, sw);
    // The limb's middle points pull the elbows outwards and down. The bangles further down are
    // placed by hand to match these curves, so a change to an arm needs a change there too.
    s += limb({{132, 262}, {82, 330}, {92, 276}}, 28, skin, edge, sw);
    s += limb({{248, 262}, {300, 336}, {296, 318}}, 28, skin, edge, sw);
    for (Pt b : {Pt{58, 256}, Pt{322, 256}, Pt{100, 300}, Pt{282, 306}}) s += circle(b.x, b.y, 7, flat(gold, 2));
    for (Pt b : {Pt{44, 212}, Pt{336, 212}, Pt{90, 290}}) s += ellipse(b.x, b.y, 16, 6, flat(gold, 2));
    // The axe in the upper right hand, the lotus in the upper left.
    s += rect(40, 96, 8, 120, 4, flat(hex("#8d5a2b"), 2));
    s += path(P().M(48, 104).Q(84, 96, 88, 128).Q(70, 124, 48, 138).Z(), shaded(doc, hex("#d7dde8"), 2.5));
    // The hand is painted over the shaft, so the fingers seem to close around it. The other raised
    // hand is likewise drawn after the lotus stem.
    s += ellipse(44, 196, 15, 13, flat(skin, sw));
    s += line(336, 196, 340, 140, stroke(palette::leaf.darker(0.2), 5));
    // Five petals fan out from the top of the stem at -70, -35, 0, 35 and 70 degrees. The yellow
    // centre and then the hand are added after them.
    for (int k = 0; k < 5; ++k)
        s += group(place(340, 132, 1, -70 + k * 35), ellipse(0, -16, 9, 18, "fill=\"" + doc.linear(hex("#ffd1e3"), hex("#f0609a")) + "\" stroke=\"#b8336a\" stroke-width=\"2\""));
    s += circle(340, 130, 6, fill(hex("#ffd23f")));
    s += ellipse(336, 196, 15, 13, flat(skin, sw));
    // The blessing hand, palm out, with a kumkum mark.
    s += path(P().M(76, 292).L(76, 254).Q(76, 246, 82, 246).Q(86, 246, 86, 254).L(86, 244).Q(86, 236, 92, 236).Q(98, 236, 98, 244)
                  .L(98, 242).Q(98, 234, 104, 234).Q(110, 234, 110, 244).L(110, 250).Q(110, 244, 116, 246).Q(120, 248, 118, 258)
                  .L(114, 290).Q(96, 304, 76, 292).Z(),
              flat(skin, sw));
    s += circle(96, 276, 5, fill(hex("#e8234a")));
    // The bowl of modaks in the lower left hand.
    s += modak(280, 296, 11, 1.8) + modak(302, 292, 11, 1.8) + modak(291, 280, 11, 1.8);
    // The bowl covers the lower part of the three sweets drawn just before, so they appear to lie
    // in it.
    s += path(P().M(264, 300).L(318, 300).Q(314, 328, 291, 330).Q(268, 328, 264, 300).Z(), shaded(doc, hex("#e0a526"), 2.5));
    // Necklace.
    s += path(P().M(140, 236).Q(190, 290, 240, 236), stroke(gold, 6)) + path(P().M(140, 236).Q(190, 290, 240, 236), stroke(goldEdge, 1.5, 0.7));
    s += path(P().M(182, 262).L(198, 262).L(190, 280).Z(), flat(hex("#e8234a"), 2));
    // The head: ears, face and trunk as one outlined shape.
    auto earL = [](double dx, double k) {
        // dx shifts the edge that joins the head, and k moves the outer edge outwards when
        // positive. The inner ear uses the same outline with dx 4 and k -14, which draws it in by
        // 14 pixels on the outside.
        return P().M(146 + dx, 112).C(80 - k, 86, 56 - k, 150, 76 - k, 200).C(92 - k, 236, 134, 232, 150 + dx, 196).Z().d;
    };
    // Maps x to 380 - x, a reflection in the figure's middle line. The left ear with its gold edge
    // and red dots is built once, and the right one is its mirror image.
    auto mirror = [](const std::string& body) { return group("transform=\"translate(380 0) scale(-1 1)\"", body); };
    std::string ear = path(earL(0, 0), "fill=\"" + skin.str() + "\" stroke=\"" + edge.str() + "\" stroke-width=\"" + num(sw) + "\"");
    ear += path(earL(4, -14), fill(hex("#f7b27a")));
    ear += path(P().M(84, 120).C(64, 150, 66, 190, 86, 210), stroke(gold, 4));
    for (int k = 0; k < 4; ++k) ear += circle(80 + k * 3, 134 + k * 20, 3.5, fill(hex("#e8234a")));
    s += ear + mirror(ear);
    std::string trunk = P().M(168, 168).C(164, 212, 170, 246, 196, 264).C(214, 274, 238, 270, 248, 254).C(252, 244, 244, 238, 238, 242)
                            .C(230, 250, 218, 250, 208, 244).C(198, 236, 202, 206, 214, 168).Z();
    // These shapes carry no paint of their own, so they take it from the group around them. That
    // allows the same markup to be used twice with different colours.
    std::string face = ellipse(190, 148, 62, 66, "") + ellipse(160, 184, 30, 28, "") + ellipse(220, 184, 30, 28, "") + path(trunk, "");
    // The head is first painted in the edge colour with a stroke of 2 * sw, and the next line
    // paints the fill over it. The lines where face, cheeks and trunk overlap vanish, and about 3
    // pixels of edge remain around the joined shape. With an ordinary stroke on each part the
    // seams would show.
    s += group("fill=\"" + edge.str() + "\" stroke=\"" + edge.str() + "\" stroke-width=\"" + num(sw * 2) + "\" stroke-linejoin=\"round\"", face);
    s += group("fill=\"" + doc.radial(skin.lighter(0.22), skin, 0.45, 0.35, 0.6) + "\"", face);
    for (int k = 0; k < 4; ++k) {
        double y = 196 + k * 14;
        s += path(P().M(176 + k * 1.5, y).Q(190, y + 5, 204 + k * 2, y - 2), stroke(shade, 2.2));
    }
    // Tusks, one whole and one broken.
    s += path(P().M(160, 208).Q(146, 228, 150, 240).Q(160, 232, 170, 214).Z(), flat(hex("#fff8ec"), 2));
    s += path(P().M(220, 208).Q(228, 220, 228, 226).Q(220, 224, 212, 214).Z(), flat(hex("#fff8ec"), 2));
    // Eyes, calm and kind; brows; cheeks.
    for (double x : {163.0, 217.0}) {
        s += ellipse(x, 150, 12, 12, flat(col::white, 2));
        // The pupils are moved 1.5 towards the middle line, to the right in the eye at 163 and to
        // the left in the one at 217, so that the idol looks straight ahead.
        s += circle(x + (x < 190 ? 1.5 : -1.5), 153, 8.5, fill(hex("#2b1608")));
        // The glints are not mirrored. Both lie 2.5 to the right of their pupil's centre, at 167
        // against 164.5 and 218 against 215.5, as if lit from one lamp.
        s += circle(x + (x < 190 ? 4 : 1), 149, 3, fill(col::white));
        s += path(P().M(x - 13, 147).Q(x, 136, x + 13, 147), stroke(edge, 3.5));
        s += path(P().M(x - 13, 130).Q(x, 122, x + 13, 130), stroke(edge.darker(0.2), 3));
    }
    s += ellipse(146, 180, 10, 6, fill(hex("#ff7a6b"), 0.45)) + ellipse(234, 180, 10, 6, fill(hex("#ff7a6b"), 0.45));
    s += path(P().M(176, 236).Q(186, 244, 194, 240), stroke(edge, 2.5));
    // The mukut.
    std::string crown = P().M(130, 100).C(132, 72, 146, 50, 162, 42).C(172, 26, 182, 16, 190, 2).C(198, 16, 208, 26, 218, 42)
                            .C(234, 50, 248, 72, 250, 100).Z();
    s += path(crown, "fill=\"" + doc.linear3(hex("#fff0a0"), gold, hex("#d99a10"), 0, 0, 0, 1) + "\" stroke=\"" + goldEdge.str() +
                         "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"");
    s += path(P().M(146, 92).C(150, 70, 170, 56, 190, 30).C(210, 56, 230, 70, 234, 92), stroke(goldEdge, 2, 0.7));
    // The jewelled band hides the crown's lower edge and the top of the head. It ends at row 110,
    // just above the mark on the forehead at row 118, which must stay uncovered.
    s += rect(122, 92, 136, 18, 8, shaded(doc, gold, 2.5));
    for (int k = 0; k < 7; ++k) s += circle(134 + k * 19, 101, 4.2, flat(k % 2 ? hex("#1fbf6a") : hex("#e8234a"), 1.2));
    s += gemRound(190, 62, 11, hex("#e8234a"), 2);
    s += circle(162, 78, 5, flat(hex("#1fbf6a"), 1.5)) + circle(218, 78, 5, flat(hex("#1fbf6a"), 1.5));
    s += circle(190, 6, 5, flat(hex("#fff4b0"), 1.5));
    s += gloss(168, 60, 8, 14, 0.35);
    return s;
}

// The idol in any picture: fitted into the box, the frame kept.
std::string ganeshIn(Svg& doc, double x, double y, double w, double h) {
    // One scale for both directions keeps the proportions, and the space left over is shared
    // between the sides. A 360 x 480 box gives min(0.947, 0.923) = 0.923 and a margin of 4.6 left
    // and right. In a 380 x 520 box the scale is 1 and nothing moves, so the frame's coordinates
    // are then the picture's own.
    double k = std::min(w / 380, h / 520);
    return shadowed(doc, group(place(x + (w - 380 * k) / 2, y + (h - 520 * k) / 2, k), ganesh(doc)), std::max(1.0, 4 * k * 2),
                    std::max(1.0, 4 * k * 2), 0.3);
}

// --- ritual things: kalash, diya, plates, bowls ----------------------------------------------

// The kalash in a 90 x 120 frame: a round pot with a red thread, mango leaves and a coconut.
std::string kalash(Svg& doc, Color metal, int style) {
    const double sw = 2.2;
    std::string s;
    // Mango leaves fanning out of the mouth.
    for (int k = 0; k < 7; ++k) {
        // Seven leaves spread from -165 to -15 degrees in steps of 25. Negative angles point
        // upwards, so they form a fan above the mouth of the pot, which is painted later and hides
        // their bases.
        double ang = -165 + k * 25;
        s += leaf(45, 44, 30, ang, k % 2 ? palette::leaf : palette::leaf.darker(0.15), 1.6);
    }
    // The coconut, wrapped in red cloth with a gold edge.
    s += path(P().M(28, 40).Q(26, 14, 45, 8).Q(64, 14, 62, 40).Z(), shaded(doc, hex("#8b5a2b"), sw));
    s += path(P().M(45, 8).L(41, 0).M(45, 8).L(49, 1).M(45, 8).L(45, 0), stroke(hex("#6b3f1a"), 2));
    s += path(P().M(27, 42).Q(45, 20, 63, 42).L(64, 50).L(26, 50).Z(), shaded(doc, palette::vermilion, sw));
    s += path(P().M(27, 44).Q(45, 26, 63, 44), stroke(palette::gold, 2.5));
    // Two leaves in front, so the coconut sits in them.
    s += leaf(34, 48, 26, 160, palette::leaf.darker(0.05), 1.6) + leaf(56, 48, 26, 20, palette::leaf.darker(0.05), 1.6);
    // The pot.
    std::string pot = P().M(30, 50).L(60, 50).L(58, 58).C(86, 66, 90, 96, 74, 110).Q(45, 124, 16, 110).C(0, 96, 4, 66, 32, 58).Z();
    s += path(pot, "fill=\"" + doc.linear3(metal.lighter(0.35), metal, metal.darker(0.28), 0, 0, 1, 0.6) + "\" stroke=\"" +
                       metal.darker(0.45).str() + "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"");
    s += rect(26, 48, 38, 8, 4, shaded(doc, metal, sw));
    // Red thread round the neck and a kumkum mark.
    s += path(P().M(16, 68).Q(45, 78, 74, 68), stroke(palette::vermilion, 3.5));
    // Style 1 has a curved row of five red dots under a yellow one. Any other value gives a gold
    // band with one larger mark. The dots sit at row 94 in the middle and 91 at the ends,
    // following the round belly.
    if (style == 1) {
        for (int k = 0; k < 5; ++k) s += circle(28 + k * 8.5, 94 - std::abs(k - 2) * 1.5, 2.6, fill(palette::vermilion));
        s += circle(45, 88, 5, fill(hex("#ffd23f")));
    } else {
        s += path(P().M(12, 92).Q(45, 104, 78, 92), stroke(palette::gold.lighter(0.2), 4));
        s += circle(45, 86, 6, flat(palette::vermilion, 1.5));
    }
    s += gloss(24, 78, 5, 12, 0.5);
    return s;
}
std::string kalashIn(Svg& doc, double x, double y, double w, double h, Color metal, int style) {
    // Fits the 90 x 120 frame into the box with one scale and centres it. The blessing picture's
    // boxes of 180 x 240 have the same proportions, so they get scale 2 without a margin.
    double k = std::min(w / 90, h / 120);
    return shadowed(doc, group(place(x + (w - 90 * k) / 2, y + (h - 120 * k) / 2, k), kalash(doc, metal, style)), 2, 2, 0.3);
}

// A flame with its glow, its base at (cx, cy).
std::string flameAt(Svg& doc, double cx, double cy, double h, double lean = 0) {
    std::string s = circle(cx, cy - h * 0.45, h * 0.7, "fill=\"" + doc.radial(hex("#fff3a0"), hex("#ffd23f"), 0.5, 0.5, 0.5) + "\" opacity=\"0.35\"");
    // (cx, cy) is the foot and the tip is h higher. lean moves the tip sideways in pixels while
    // the foot stays in place; the pale core follows with 0.4 of it, so the flame appears to bend.
    s += path(P().M(cx, cy).C(cx - h * 0.42, cy - h * 0.1, cx - h * 0.2 + lean * 0.5, cy - h * 0.6, cx + lean, cy - h)
                  .C(cx + h * 0.22 + lean * 0.5, cy - h * 0.6, cx + h * 0.42, cy - h * 0.1, cx, cy).Z(),
              "fill=\"" + doc.linear(hex("#ffe27a"), hex("#ff7b1c")) + "\" stroke=\"#e0561b\" stroke-width=\"" + num(std::max(1.0, h * 0.04)) + "\"");
    s += path(P().M(cx, cy - h * 0.08).C(cx - h * 0.18, cy - h * 0.2, cx - h * 0.06, cy - h * 0.45, cx + lean * 0.4, cy - h * 0.6)
                  .C(cx + h * 0.1, cy - h * 0.42, cx + h * 0.18, cy - h * 0.2, cx, cy - h * 0.08).Z(),
              fill(hex("#fffbe0")));
    return s;
}

// A clay diya in a 60 x 80 frame, the flame above.
std::string diya(Svg& doc) {
    // The flame goes first. Its foot at row 50 falls inside the dark opening, whose back edge is
    // at about row 48 there, so the clay covers it and the flame rises out of the lamp.
    std::string s = flameAt(doc, 32, 50, 40, 1);
    s += path(P().M(4, 52).Q(30, 58, 58, 48).Q(54, 72, 30, 74).Q(8, 72, 4, 52).Z(), shaded(doc, col::clay, 2));
    s += path(P().M(4, 52).Q(30, 58, 58, 48).Q(30, 46, 4, 52).Z(), fill(hex("#7a3418")));
    s += path(P().M(10, 62).Q(30, 68, 50, 60), stroke(palette::gold, 2.2));
    for (int k = 0; k < 4; ++k) s += circle(16 + k * 9, 66 - (k == 1 || k == 2 ? 1 : 0), 1.6, fill(col::white));
    return s;
}
std::string diyaIn(Svg& doc, double x, double y, double w, double h) {
    double k = std::min(w / 60, h / 80);
    return shadowed(doc, group(place(x + (w - 60 * k) / 2, y + (h - 80 * k) / 2, k), diya(doc)), 1.5, 1.5, 0.25);
}

// A brass plate seen slightly from above, in a box.
std::string plate(Svg& doc, double cx, double cy, double rx, double ry, Color metal = col::brass) {
    double sw = std::max(1.5, ry * 0.07);
    // The rim is a wider ellipse set a little lower than the face, which makes the plate look seen
    // from above and gives it some thickness. The beads after it run along an ellipse between the
    // two. (cx, cy) is the centre of the face, so things on the plate can be placed from there.
    std::string s = ellipse(cx, cy + ry * 0.12, rx, ry, shaded(doc, metal.darker(0.1), sw));
    s += ellipse(cx, cy, rx * 0.86, ry * 0.78, "fill=\"" + doc.radial(metal.lighter(0.4), metal, 0.4, 0.35, 0.7) + "\"");
    for (int k = 0; k < 18; ++k) {
        double a = 2 * kPi * k / 18;
        s += circle(cx + std::cos(a) * rx * 0.93, cy + ry * 0.06 + std::sin(a) * ry * 0.88, sw * 0.6, fill(metal.lighter(0.5)));
    }
    return s;
}

// A small bowl (katori) of powder or grains.
std::string bowl(Svg& doc, double cx, double cy, double r, Color content, bool grains) {
    double sw = std::max(1.2, r * 0.07);
    std::string s = path(P().M(cx - r, cy).Q(cx - r * 0.9, cy + r * 0.9, cx, cy + r * 0.9).Q(cx + r * 0.9, cy + r * 0.9, cx + r, cy).Z(),
                         shaded(doc, col::brass, sw));
    s += ellipse(cx, cy, r, r * 0.32, flat(col::brass.lighter(0.2), sw));
    // The heap rises to about 0.35 r above the rim line and covers a little of the opening in
    // front, so the bowl looks full. It is painted after the rim.
    s += path(P().M(cx - r * 0.82, cy).Q(cx, cy - r * 0.7, cx + r * 0.82, cy).Q(cx, cy + r * 0.22, cx - r * 0.82, cy).Z(),
              fill(content) + " stroke=\"" + content.darker(0.3).str() + "\" stroke-width=\"" + num(sw * 0.6) + "\"");
    // Nine grains lie in two rows, since k / 5 is 0 for the first five and 1 for the last four.
    // The second row is higher by 0.16 r.
    if (grains)
        for (int k = 0; k < 9; ++k)
            s += ellipse(cx - r * 0.55 + (k % 5) * r * 0.27, cy - r * 0.12 - (k / 5) * r * 0.16, r * 0.08, r * 0.045,
                         fill(content.darker(0.12)));
    s += gloss(cx - r * 0.55, cy + r * 0.4, r * 0.12, r * 0.2, 0.5);
    return s;
}

// The aarti or puja thali in a 130 x 70 box: a diya, kumkum, rice and flowers on a brass plate.
std::string thali(Svg& doc, double x, double y, double w, double h, bool lit) {
    double k = std::min(w / 130, h / 70);
    // Everything is laid out in a fixed 130 x 70 frame, and the whole is scaled in the last line.
    // Positions here therefore do not depend on the box, and line widths shrink with the rest.
    std::string s = plate(doc, 65, 44, 62, 22);
    s += bowl(doc, 34, 40, 12, hex("#d4122e"), false);
    s += bowl(doc, 96, 40, 12, hex("#fffaf0"), true);
    s += petals(50, 52, 7, 5, col::pink, palette::gold, 1.2) + marigold(80, 54, 7, palette::marigold, 1.2);
    s += group(place(52, 2, 0.45), diya(doc));
    // The flag adds just the sparkle. The lamp's flame is part of diya() and is drawn whatever lit
    // is.
    if (lit) s += sparkle(92, 16, 6);
    return shadowed(doc, group(place(x + (w - 130 * k) / 2, y + (h - 70 * k) / 2, k), s), 2, 2, 0.28);
}


// A brown coconut with its tuft, tied with a red thread (the havan's and the kalash's).
std::string coconut(Svg& doc, double cx, double cy, double r) {
    double sw = std::max(1.5, r * 0.07);
    // The nut is a little taller than wide, with its tip 1.1 r above the centre. The fibres, tuft
    // and crossed thread are then drawn over it, and the tuft reaches up to 1.5 r, so a caller
    // needs more room at the top than at the bottom.
    std::string s = path(P().M(cx, cy - r * 1.1).C(cx + r * 0.9, cy - r * 0.8, cx + r * 1.05, cy + r * 0.2, cx + r * 0.8, cy + r * 0.7)
                             .Q(cx, cy + r * 1.15, cx - r * 0.8, cy + r * 0.7).C(cx - r * 1.05, cy + r * 0.2, cx - r * 0.9, cy - r * 0.8, cx, cy - r * 1.1).Z(),
                         shaded(doc, hex("#9a6233"), sw));
    for (double f : {-0.5, 0.0, 0.5})
        s += path(P().M(cx + f * r * 0.3, cy - r * 1.0).Q(cx + f * r * 1.3, cy, cx + f * r * 0.6, cy + r * 0.9), stroke(hex("#6e3f1c"), sw * 0.7, 0.7));
    s += path(P().M(cx, cy - r * 1.05).L(cx - r * 0.25, cy - r * 1.45).M(cx, cy - r * 1.05).L(cx + r * 0.2, cy - r * 1.5).M(cx, cy - r * 1.05)
                  .L(cx + r * 0.02, cy - r * 1.5),
              stroke(hex("#7a4a22"), sw));
    s += path(P().M(cx - r * 0.95, cy + r * 0.05).Q(cx, cy + r * 0.45, cx + r * 0.95, cy + r * 0.05), stroke(palette::vermilion, sw * 1.6));
    s += path(P().M(cx - r * 0.2, cy - r * 0.8).L(cx, cy - r * 0.2).L(cx + r * 0.2, cy - r * 0.8), stroke(palette::vermilion, sw * 1.2));
    s += gloss(cx - r * 0.4, cy - r * 0.4, r * 0.15, r * 0.3, 0.35);
    return s;
}

// Laddoos and modaks heaped on a plate, centred at (cx, cy) with width w.
std::string sweets(Svg& doc, double cx, double cy, double w) {
    double r = w * 0.11, sw = std::max(1.2, r * 0.1);
    std::string s = plate(doc, cx, cy + w * 0.12, w * 0.5, w * 0.16);
    const double pos[6][2] = {{-0.26, 0.02}, {0, 0.04}, {0.26, 0.02}, {-0.13, -0.14}, {0.13, -0.14}, {0, -0.3}};
    // The places run from the lowest row to the top, so upper sweets overlap lower ones. The
    // middle of the bottom row and the very top, k = 1 and 5, are modaks; the others are round
    // laddoos with crumbs and a highlight.
    for (int k = 0; k < 6; ++k) {
        double x = cx + pos[k][0] * w, y = cy + pos[k][1] * w;
        if (k == 1 || k == 5) s += modak(x, y, r * 0.95, sw);
        else {
            s += circle(x, y, r, "fill=\"" + doc.radial(hex("#ffc54d"), hex("#f08a12"), 0.4, 0.35, 0.7) + "\" stroke=\"#b8600c\" stroke-width=\"" + num(sw) + "\"");
            for (int d = 0; d < 4; ++d) s += circle(x - r * 0.4 + d * r * 0.28, y - r * 0.1 + (d % 2) * r * 0.35, r * 0.08, fill(hex("#b8600c"), 0.6));
            s += circle(x - r * 0.35, y - r * 0.4, r * 0.18, fill(col::white, 0.5));
        }
    }
    return s;
}

// A plate of fruit: banana, mango, grapes and a coconut.
std::string fruits(const Context& cx, Svg& doc, double x0, double y0, double w, bool& ok) {
    // The three icons are fetched before any drawing. If one is missing the function clears ok and
    // returns an empty string, so the caller must look at ok and not just use the text.
    auto banana = cx.icon("banana"), mango = cx.icon("mango"), grapes = cx.icon("grapes");
    if (!banana || !mango || !grapes) {
        ok = false;
        return "";
    }
    double cxm = x0 + w / 2, cy = y0 + w * 0.56;
    std::string s = plate(doc, cxm, cy + w * 0.14, w * 0.48, w * 0.16);
    // The grapes and the coconut come first and lie at the back; mango and banana follow and
    // overlap them.
    s += iconAt(*grapes, cxm + w * 0.2, cy - w * 0.1, w * 0.4);
    s += coconut(doc, cxm - w * 0.18, cy - w * 0.06, w * 0.16);
    s += iconAt(*mango, cxm + w * 0.02, cy + w * 0.02, w * 0.36);
    s += iconAt(*banana, cxm - w * 0.06, cy - w * 0.2, w * 0.44);
    return s;
}

// A plate heaped with flowers: marigolds, roses and a hibiscus.
std::string flowerPlate(const Context& cx, Svg& doc, double x0, double y0, double w, bool& ok) {
    // The hibiscus is the one flower here that comes from the icon set, the others being drawn by
    // the functions above. It is looked up first, so a missing icon ends the drawing before it
    // starts.
    auto hib = cx.icon("hibiscus");
    if (!hib) {
        ok = false;
        return "";
    }
    double c = x0 + w / 2, cy = y0 + w * 0.58, r = w * 0.12, sw = std::max(1.2, w * 0.015);
    std::string s = plate(doc, c, cy + w * 0.12, w * 0.48, w * 0.16);
    s += leaf(c - w * 0.3, cy - w * 0.02, w * 0.22, -160, palette::leaf, sw) + leaf(c + w * 0.3, cy - w * 0.02, w * 0.22, -20, palette::leaf, sw);
    s += marigold(c - w * 0.22, cy + w * 0.02, r, palette::marigold, sw) + marigold(c + w * 0.22, cy + w * 0.02, r, hex("#ffd23f"), sw);
    s += rose(c - w * 0.08, cy + w * 0.06, r * 0.9, palette::vermilion, sw) + petals(c + w * 0.08, cy + w * 0.07, r * 0.8, 5, col::jasmine, hex("#ffd23f"), sw);
    s += marigold(c - w * 0.1, cy - w * 0.1, r, hex("#ff8c1a"), sw);
    s += iconAt(*hib, c + w * 0.1, cy - w * 0.14, w * 0.36);
    return s;
}

// A copper lota with water at its mouth (the pot that is poured over the idol).
std::string lota(Svg& doc, double x0, double y0, double w) {
    // The pot is designed in a 140 pixel square and scaled at the end, so the numbers below are
    // pixels of that square. The rim is painted over the body's top edge, and the water over the
    // rim.
    double k = w / 140;
    std::string s;
    Color m = col::copper;
    s += path(P().M(46, 34).L(94, 34).L(88, 52).C(128, 64, 134, 112, 104, 128).Q(70, 142, 36, 128).C(6, 112, 12, 64, 52, 52).Z(),
              "fill=\"" + doc.linear3(m.lighter(0.4), m, m.darker(0.3), 0, 0, 1, 0.6) + "\" stroke=\"" + m.darker(0.45).str() + "\" stroke-width=\"3\" stroke-linejoin=\"round\"");
    s += ellipse(70, 32, 30, 9, shaded(doc, m, 3));
    s += ellipse(70, 32, 23, 6, "fill=\"" + doc.linear(hex("#bfeaff"), hex("#4aa8e0")) + "\"");
    s += path(P().M(20, 88).Q(70, 104, 120, 88), stroke(palette::gold, 5));
    s += path(P().M(24, 100).Q(70, 114, 116, 100), stroke(palette::vermilion, 3));
    s += gloss(38, 78, 7, 16, 0.45);
    return group(place(x0, y0, k), s);
}

// A folded towel with stripes and a fringe.
std::string towel(Svg& doc, double x0, double y0, double w, double h) {
    Color c = hex("#f78fb3");
    std::string s = path(P().M(x0 + w * 0.06, y0 + h * 0.3).Q(x0 + w * 0.5, y0 + h * 0.18, x0 + w * 0.94, y0 + h * 0.3).L(x0 + w * 0.94, y0 + h * 0.86)
                             .Q(x0 + w * 0.5, y0 + h * 0.76, x0 + w * 0.06, y0 + h * 0.86).Z(),
                         shaded(doc, c, std::max(1.5, h * 0.03)));
    // The upper half is painted again in a lighter tone with its own lower edge, which looks like
    // the front fold of the cloth.
    s += path(P().M(x0 + w * 0.06, y0 + h * 0.3).Q(x0 + w * 0.5, y0 + h * 0.18, x0 + w * 0.94, y0 + h * 0.3).L(x0 + w * 0.94, y0 + h * 0.5)
                  .Q(x0 + w * 0.5, y0 + h * 0.38, x0 + w * 0.06, y0 + h * 0.5).Z(),
              shaded(doc, c.lighter(0.2), std::max(1.5, h * 0.03)));
    for (double f : {0.62, 0.7}) s += path(P().M(x0 + w * 0.06, y0 + h * f).Q(x0 + w * 0.5, y0 + h * (f - 0.1), x0 + w * 0.94, y0 + h * f), stroke(col::white, h * 0.04, 0.9));
    for (int k = 0; k < 12; ++k) {
        // The hem curves up in the middle, and the sine term lifts the fringe with it: nothing at
        // either end and 0.09 h at the centre. The twelve threads start slightly inside the cloth,
        // so no gap shows between them and the edge.
        double x = x0 + w * (0.1 + k * 0.073), yb = y0 + h * 0.85 - std::sin(k / 11.0 * kPi) * h * 0.09;
        s += line(x, yb, x, yb + h * 0.1, stroke(c.darker(0.2), std::max(1.2, w * 0.015)));
    }
    return s;
}

// Incense sticks fanning out of a small holder; their tips near the top corners.
std::string incense(Svg& doc, double w, double h) {
    std::string s;
    // The tips as shares of the width. They are unevenly spread, so the sticks look placed by
    // hand.
    const double tips[4] = {0.04, 0.22, 0.72, 0.96};
    for (double t : tips) {
        double tx = w * t, ty = h * 0.06;
        s += line(w * 0.5, h * 0.84, tx, ty, stroke(hex("#7a4a22"), std::max(1.5, w * 0.03)));
        // The upper 60 percent of the stick is drawn again, thicker and darker, as the coated
        // part. It begins at 40 percent of the way from the foot to the tip.
        s += line(w * 0.5 + (tx - w * 0.5) * 0.4, h * 0.84 + (ty - h * 0.84) * 0.4, tx, ty, stroke(hex("#4a2a12"), std::max(2.0, w * 0.045)));
        s += circle(tx, ty, std::max(2.0, w * 0.035), "fill=\"" + doc.radial(hex("#fff3a0"), hex("#ff5a1c")) + "\"");
    }
    // All sticks start from one point at 0.84 h. The holder is painted after them and its top
    // reaches about 0.8 h in the middle, so that common point is hidden.
    s += path(P().M(w * 0.26, h * 0.86).Q(w * 0.5, h * 0.74, w * 0.74, h * 0.86).L(w * 0.68, h * 0.97).L(w * 0.32, h * 0.97).Z(), shaded(doc, col::brass, 2));
    s += marigold(w * 0.5, h * 0.86, w * 0.07, palette::marigold, 1.2);
    return s;
}

// A brass dhoop stand; the smoke leaves from its top.
std::string dhoop(Svg& doc, double w, double h) {
    std::string s;
    s += path(P().M(w * 0.5, h * 0.16).Q(w * 0.38, h * 0.08, w * 0.5, h * 0.0), stroke(hex("#cfd3dc"), w * 0.05, 0.8));
    s += path(P().M(w * 0.18, h * 0.26).Q(w * 0.5, h * 0.4, w * 0.82, h * 0.26).Q(w * 0.76, h * 0.5, w * 0.5, h * 0.52).Q(w * 0.24, h * 0.5, w * 0.18, h * 0.26).Z(), shaded(doc, col::brass, 2));
    s += ellipse(w * 0.5, h * 0.26, w * 0.32, h * 0.07, "fill=\"" + doc.radial(hex("#ffde59"), hex("#d9480f")) + "\" stroke=\"#8a5a10\" stroke-width=\"2\"");
    for (int k = 0; k < 4; ++k) s += circle(w * (0.36 + k * 0.09), h * (0.25 + (k % 2) * 0.02), w * 0.03, fill(hex("#fff3a0")));
    s += rect(w * 0.44, h * 0.5, w * 0.12, h * 0.3, w * 0.04, shaded(doc, col::brass, 2));
    s += ellipse(w * 0.5, h * 0.62, w * 0.1, h * 0.04, flat(col::brass.lighter(0.2), 1.5));
    s += path(P().M(w * 0.24, h * 0.94).Q(w * 0.5, h * 0.76, w * 0.76, h * 0.94).Z(), shaded(doc, col::brass, 2));
    s += rect(w * 0.42, h * 0.28, w * 0.16, h * 0.08, 2, fill(hex("#5a3a1a")));
    return s;
}

// The sacred thread: three strands crossing the chest, with a knot.
std::string janoi(double w, double h) {
    std::string s;
    for (int k = 0; k < 3; ++k) {
        // Shifts the three strands by -0.03, 0 and +0.03 of the width, so that they run side by
        // side. Each is stroked twice, darker and wide below, pale and narrow on top, which leaves
        // a fine edge on both sides.
        double o = (k - 1) * w * 0.03;
        s += path(P().M(w * 0.08 + o, h * 0.06).Q(w * 0.35 + o, h * 0.62, w * 0.92 + o, h * 0.92), stroke(hex("#c9a227"), std::max(2.0, w * 0.035)));
        s += path(P().M(w * 0.08 + o, h * 0.06).Q(w * 0.35 + o, h * 0.62, w * 0.92 + o, h * 0.92), stroke(hex("#fff6d8"), std::max(1.0, w * 0.02)));
    }
    s += circle(w * 0.36, h * 0.48, w * 0.06, flat(hex("#fff6d8"), 1.5));
    s += path(P().M(w * 0.36, h * 0.52).L(w * 0.3, h * 0.66).M(w * 0.36, h * 0.52).L(w * 0.42, h * 0.66), stroke(hex("#e0c060"), 2));
    return s;
}

// The U of a garland hung round a neck (varmala), in a w x h box.
std::string neckGarland(Svg& doc, double w, double h, const GarlandLook& g, double r) {
    double sw = std::max(1.2, r * 0.12);
    // Both lower control points are at 0.98 h, but the curve reaches down to just 0.755 h in the
    // middle: a quarter of 0.08 plus three quarters of 0.98. What remains below leaves room for
    // the flowers' radius and the leaves.
    std::string s = garlandAlong({w * 0.1, h * 0.08}, {w * 0.02, h * 0.98}, {w * 0.98, h * 0.98}, {w * 0.9, h * 0.08}, 12, r, g, sw);
    return shadowed(doc, s, 1.5, 1.5, 0.3);
}

// Wood: three logs stacked, seen end-on at the left.
std::string logs(Svg& doc, double cx, double cy, double w) {
    double r = w * 0.13;
    std::string s;
    const double pos[4][2] = {{-0.22, 0.16}, {0.06, 0.16}, {-0.08, -0.08}, {0.34, 0.16}};
    for (int k = 0; k < 3; ++k) {
        double x = cx + pos[k][0] * w, y = cy + pos[k][1] * w;
        // A rectangle with a corner radius of half its height gives the log round ends, and the
        // pale disc with its rings then covers the left end as the cut face. The third log is
        // painted last and rests on the gap between the two below.
        s += rect(x, y - r, w * 0.42, r * 2, r, shaded(doc, hex("#9a5b2e"), 2));
        s += path(P().M(x + w * 0.12, y - r * 0.4).L(x + w * 0.34, y - r * 0.4), stroke(hex("#6e3f1c"), 1.8, 0.7));
        s += circle(x + r * 0.2, y, r, flat(hex("#e8b47a"), 2));
        s += circle(x + r * 0.2, y, r * 0.55, stroke(hex("#b57a45"), 1.6));
        s += circle(x + r * 0.2, y, r * 0.2, fill(hex("#b57a45")));
    }
    s += leaf(cx + w * 0.38, cy - w * 0.1, w * 0.2, -40, palette::leaf, 1.4);
    return s;
}

// Ghee in a small brass pot, with its spoon.
std::string ghee(Svg& doc, double cx, double cy, double w) {
    std::string s;
    // The spoon's handle is stroked twice for an outline, and drawn before the pot. The pot and
    // the ghee in it then hide the lower end, so the spoon stands inside.
    s += line(cx + w * 0.05, cy - w * 0.05, cx + w * 0.42, cy - w * 0.42, stroke(col::brass.darker(0.3), w * 0.08));
    s += line(cx + w * 0.05, cy - w * 0.05, cx + w * 0.42, cy - w * 0.42, stroke(col::brass.lighter(0.2), w * 0.045));
    s += path(P().M(cx - w * 0.36, cy - w * 0.08).Q(cx - w * 0.38, cy + w * 0.34, cx, cy + w * 0.36).Q(cx + w * 0.38, cy + w * 0.34, cx + w * 0.36, cy - w * 0.08).Z(),
              shaded(doc, col::brass, 2));
    s += ellipse(cx, cy - w * 0.08, w * 0.36, w * 0.1, flat(col::brass.lighter(0.15), 2));
    s += ellipse(cx, cy - w * 0.07, w * 0.29, w * 0.07, "fill=\"" + doc.radial(hex("#fff6b0"), hex("#f2c230")) + "\"");
    s += path(P().M(cx - w * 0.34, cy + w * 0.1).Q(cx, cy + w * 0.2, cx + w * 0.34, cy + w * 0.1), stroke(palette::vermilion, 2.5));
    s += gloss(cx - w * 0.2, cy + w * 0.12, w * 0.04, w * 0.1, 0.5);
    return s;
}

// Havan samagri: a brown heap of herbs and grains in a leaf bowl.
std::string samagri(Svg& doc, double cx, double cy, double w) {
    std::string s;
    // The leaf bowl is drawn first and the heap over it. The heap's lower edge is a straight line
    // just below the bowl's rim, so it covers the hollow of the leaf and seems to fill it.
    s += path(P().M(cx - w * 0.46, cy).Q(cx, cy + w * 0.5, cx + w * 0.46, cy).Q(cx, cy + w * 0.14, cx - w * 0.46, cy).Z(), shaded(doc, palette::leaf, 2));
    s += path(P().M(cx - w * 0.36, cy + w * 0.04).Q(cx - w * 0.2, cy - w * 0.34, cx, cy - w * 0.34).Q(cx + w * 0.2, cy - w * 0.34, cx + w * 0.36, cy + w * 0.04).Z(),
              "fill=\"" + doc.radial(hex("#b8864e"), hex("#6e4420"), 0.45, 0.3, 0.7) + "\" stroke=\"#4a2a12\" stroke-width=\"2\"");
    const double dots[10][2] = {{-0.2, -0.05}, {-0.1, -0.2}, {0.05, -0.12}, {0.18, -0.02}, {0.0, -0.26}, {-0.25, 0.0}, {0.12, -0.25}, {-0.05, 0.0}, {0.26, 0.0}, {0.1, -0.08}};
    for (int k = 0; k < 10; ++k)
        s += ellipse(cx + dots[k][0] * w, cy + dots[k][1] * w, w * 0.03, w * 0.018, fill(k % 3 == 0 ? hex("#f2d49b") : k % 3 == 1 ? hex("#3a2010") : hex("#c0392b")));
    return s;
}

// The havan kund in a 400 x 260 frame. The back shows the far rim and the glowing inside; the
// front the near rim (row 78) and the stepped walls, so what lies in the mouth sinks into it.
std::string kundBack(Svg& doc) {
    // Back and front are two pictures in the same 400 x 260 frame, made to be laid on each other.
    // The opening here ends at row 80 and the front's rim begins at row 78, so the two meet
    // without a slit. The rows must be changed in both functions together.
    Color m = hex("#c8693a");
    std::string s;
    s += path(P().M(30, 22).L(370, 22).L(400, 94).L(0, 94).Z(), shaded(doc, m, 4));
    s += path(P().M(58, 38).L(342, 38).L(372, 80).L(28, 80).Z(),
              "fill=\"" + doc.radial(hex("#ff9a3c"), hex("#3a1608"), 0.5, 0.8, 0.7) + "\" stroke=\"#5a2410\" stroke-width=\"3\"");
    s += path(P().M(78, 46).L(322, 46), stroke(hex("#8a3a18"), 3, 0.8));
    s += path(P().M(96, 54).L(304, 54), stroke(hex("#8a3a18"), 3, 0.6));
    // The body under it (the front covers it in the game).
    s += path(P().M(0, 94).L(400, 94).L(340, 250).L(60, 250).Z(), shaded(doc, m.darker(0.1), 4));
    return s;
}
std::string kundFront(Svg& doc) {
    Color m = hex("#c8693a");
    std::string s;
    // Draws one wall of the pit, from row y0 to y1, where the insets are the distances from the
    // left and right frame edges at the top and bottom. The light line just under the top edge
    // gives the step its lip.
    auto step = [&](double y0, double y1, double inset0, double inset1, Color c) {
        std::string t = path(P().M(inset0, y0).L(400 - inset0, y0).L(400 - inset1, y1).L(inset1, y1).Z(), shaded(doc, c, 3.5));
        t += path(P().M(inset0 + 6, y0 + 5).L(400 - inset0 - 6, y0 + 5), stroke(c.lighter(0.45), 3, 0.7));
        return t;
    };
    s += path(P().M(28, 78).L(372, 78).L(400, 96).L(0, 96).Z(), shaded(doc, m.lighter(0.15), 3.5));
    // Each wall leans inwards and the next begins 24 pixels further in: 18 to 42, then 58 to 82.
    // These jumps are the ledges of the steps, and each wall is a little darker than the one above
    // it.
    s += step(96, 140, 0, 18, m);
    s += step(140, 190, 42, 58, m.darker(0.08));
    s += step(190, 250, 82, 94, m.darker(0.16));
    // Kumkum dots and a marigold on each step.
    for (int k = 0; k < 9; ++k) s += circle(60 + k * 35, 120, 4.5, fill(palette::vermilion));
    for (int k = 0; k < 6; ++k) s += circle(100 + k * 40, 166, 4, fill(palette::gold));
    s += marigold(200, 220, 14, palette::marigold, 2);
    s += marigold(150, 222, 10, hex("#ffd23f"), 1.6) + marigold(250, 222, 10, hex("#ffd23f"), 1.6);
    return s;
}

// The havan in a 200 x 200 frame (the wedding's fire): a small kund at rows 96..140 and lively
// flames above it; frame k of 5 moves the tongues.
std::string havanFrame(Svg& doc, int k) {
    std::string s;
    // Five frames divide a full turn into steps of 72 degrees. Frame 1 starts at 0, and a sixth
    // would equal the first, so the sequence can be repeated without a jump. Glow, tongues and
    // sparks all take their motion from this angle.
    double ph = 2 * kPi * (k - 1) / 5;
    s += circle(100, 70, 70, "fill=\"" + doc.radial(hex("#fff2a0"), hex("#ffb020"), 0.5, 0.5, 0.5) + "\" opacity=\"" + num(0.28 + 0.06 * std::sin(ph)) + "\"");
    // Logs under the flames.
    s += group(place(100, 92, 1, -12), rect(-52, -7, 104, 14, 7, shaded(doc, hex("#8b5a2b"), 2)));
    s += group(place(100, 92, 1, 12), rect(-52, -7, 104, 14, 7, shaded(doc, hex("#9a6233"), 2)));
    // Tongues of fire: outer red-orange, middle orange, inner yellow.
    const double xs[5] = {62, 80, 100, 120, 138};
    const double hs[5] = {40, 60, 76, 60, 40};
    // The layers are painted from the outside in, and the inner ones are shorter and narrower, at
    // 0.72 and 0.45 of the height. In the wrong order the red layer would cover the others.
    for (int layer = 0; layer < 3; ++layer) {
        Color c = layer == 0 ? hex("#f0531c") : layer == 1 ? hex("#ff9a1c") : hex("#ffe066");
        double scale = layer == 0 ? 1 : layer == 1 ? 0.72 : 0.45;
        for (int i = 0; i < 5; ++i) {
            // A tongue's height swings by up to 26 percent, and the term i * 1.7 sets neighbours
            // apart so that they do not rise together. In frame 1 the middle one, i = 2, has sin
            // 3.4 = -0.256, which gives 76 * 0.934, about 71 pixels.
            double hgt = hs[i] * scale * (1 + 0.26 * std::sin(ph + i * 1.7));
            // The tip sways by up to 12 pixels, on a different offset than the height, so the
            // movement looks less mechanical. In frame 1 the middle tongue leans 11.9 pixels to
            // the left.
            double lean = 12 * std::sin(ph + i * 2.3);
            // The inner layers are drawn in towards the middle, so that the outermost one at x 62
            // becomes 69.6 and stays within the red one. All tongues stand on row 96, which the
            // pit's rim, painted later from row 92, hides.
            double bx = 100 + (xs[i] - 100) * (layer == 0 ? 1 : 0.8), by = 96;
            double wdt = (layer == 0 ? 22 : layer == 1 ? 17 : 11);
            s += path(P().M(bx - wdt, by).C(bx - wdt, by - hgt * 0.5, bx + lean - wdt * 0.2, by - hgt * 0.7, bx + lean, by - hgt)
                          .C(bx + lean + wdt * 0.3, by - hgt * 0.6, bx + wdt, by - hgt * 0.4, bx + wdt, by).Z(),
                      fill(c));
        }
    }
    for (int i = 0; i < 4; ++i) {
        double a = ph + i * 1.6;
        // Four sparks move on small ellipses, 6 wide and 12 high to either side, each at its own
        // point of the cycle. They return to their start after five frames like the flames.
        s += circle(70 + i * 20 + 6 * std::sin(a), 30 - 12 * std::cos(a) - i * 3, 2.5, fill(hex("#ffd23f"), 0.9));
    }
    // The kund: copper, stepped, its rim at row 96.
    Color m = hex("#c8693a");
    s += path(P().M(30, 92).L(170, 92).L(180, 104).L(20, 104).Z(), shaded(doc, m.lighter(0.15), 2.5));
    s += path(P().M(20, 104).L(180, 104).L(166, 126).L(34, 126).Z(), shaded(doc, m, 2.5));
    s += path(P().M(44, 126).L(156, 126).L(146, 146).L(54, 146).Z(), shaded(doc, m.darker(0.1), 2.5));
    for (int i = 0; i < 6; ++i) s += circle(45 + i * 22, 115, 2.6, fill(palette::vermilion));
    return s;
}


// --- wedding props -----------------------------------------------------------------------------

std::string carpet(Svg& doc) {
    std::string s;
    Color red = hex("#b3202e"), gold = palette::gold;
    // The carpet's far edge is shorter than the near one, 672 against 752 pixels, so it seems to
    // lie on the floor. The borders inside keep the same lean.
    s += path(P().M(44, 8).L(716, 8).L(756, 452).L(4, 452).Z(), "fill=\"" + doc.linear(hex("#7e1424"), hex("#a8192b")) +
                                                                     "\" stroke=\"" + hex("#5a0c18").str() + "\" stroke-width=\"4\" stroke-linejoin=\"round\"");
    s += path(P().M(70, 26).L(690, 26).L(724, 430).L(36, 430).Z(), stroke(gold, 8));
    s += path(P().M(96, 46).L(664, 46).L(692, 408).L(68, 408).Z(), "fill=\"" + doc.radial(hex("#e8434f"), red, 0.5, 0.45, 0.7) + "\" stroke=\"" + gold.darker(0.2).str() + "\" stroke-width=\"3\"");
    for (int k = 0; k < 22; ++k) {
        double x = 86 + k * 28.5;
        s += path(P().M(x, 36).L(x + 6, 30).L(x + 12, 36).L(x + 6, 42).Z(), fill(gold.lighter(0.2)));
    }
    // The medallion: rings of gold and petals.
    s += ellipse(380, 200, 230, 120, stroke(gold, 6));
    // place() can only scale evenly, so a second group squeezes the height to 0.52 and turns the
    // round medallion into one lying flat: the outer ring of radius 200 is then about 104 high to
    // either side. The outlines are squeezed with it and become thinner at the top and bottom.
    s += group(place(380, 200) + " ", group("transform=\"scale(1 0.52)\"", scallop(0, 0, 200, 16, 0.08, fill(hex("#8e1b3a")) + " stroke=\"" + gold.str() + "\" stroke-width=\"5\"") +
                                                                           scallop(0, 0, 140, 12, 0.1, fill(hex("#e8434f")) + " stroke=\"" + gold.str() + "\" stroke-width=\"4\"") +
                                                                           scallop(0, 0, 80, 8, 0.16, fill(gold) + " stroke=\"" + gold.darker(0.3).str() + "\" stroke-width=\"4\"") +
                                                                           circle(0, 0, 30, fill(hex("#8e1b3a")))));
    for (Pt p : {Pt{130, 80}, Pt{630, 80}, Pt{110, 360}, Pt{650, 360}}) s += marigold(p.x, p.y, 18, palette::marigold, 2);
    return s;
}

// The knot (gathbandhan): a saffron sash with a knot in the middle and fringed ends.
std::string knotSash(Svg& doc, double w, double h) {
    Color c = hex("#f6b324");
    double sw = std::max(1.5, h * 0.05);
    std::string s;
    s += path(P().M(w * 0.02, h * 0.3).Q(w * 0.25, h * 0.12, w * 0.46, h * 0.36).L(w * 0.46, h * 0.7).Q(w * 0.25, h * 0.5, w * 0.02, h * 0.72).Z(), shaded(doc, c, sw));
    // The right half mirrors the left one, with x fractions that add up to 1, such as 0.46 and
    // 0.54. The gap in the middle is covered by the hanging ends and then by the knot, which
    // therefore have to come after both halves.
    s += path(P().M(w * 0.98, h * 0.3).Q(w * 0.75, h * 0.12, w * 0.54, h * 0.36).L(w * 0.54, h * 0.7).Q(w * 0.75, h * 0.5, w * 0.98, h * 0.72).Z(), shaded(doc, c, sw));
    s += path(P().M(w * 0.04, h * 0.4).Q(w * 0.25, h * 0.24, w * 0.44, h * 0.46), stroke(palette::vermilion, sw * 1.2));
    s += path(P().M(w * 0.96, h * 0.4).Q(w * 0.75, h * 0.24, w * 0.56, h * 0.46), stroke(palette::vermilion, sw * 1.2));
    s += path(P().M(w * 0.5, h * 0.5).L(w * 0.43, h * 0.98).L(w * 0.5, h * 0.9).L(w * 0.57, h * 0.98).Z(), shaded(doc, c.darker(0.08), sw));
    s += ellipse(w * 0.5, h * 0.48, w * 0.06, h * 0.3, shaded(doc, c.darker(0.1), sw));
    s += circle(w * 0.5, h * 0.48, h * 0.1, fill(hex("#e8234a")));
    // Four short threads on each side run from the cloth out to the picture's edge, at 0.35, 0.45,
    // 0.55 and 0.65 of the height.
    for (int k = 0; k < 4; ++k) {
        s += line(w * 0.015, h * (0.35 + k * 0.1), 0, h * (0.35 + k * 0.1), stroke(palette::vermilion, sw));
        s += line(w * 0.985, h * (0.35 + k * 0.1), w, h * (0.35 + k * 0.1), stroke(palette::vermilion, sw));
    }
    return s;
}

// The mangalsutra: black and gold beads in a V with a gold pendant.
std::string mangalsutra(Svg& doc, double w, double h) {
    std::string s;
    double r = std::max(1.6, w * 0.032);
    Pt a{w * 0.08, h * 0.06}, b{w * 0.12, h * 0.7}, c{w * 0.88, h * 0.7}, d{w * 0.92, h * 0.06};
    // The string has 27 beads from end to end. Those at 0, 4, 8 and so on up to 24 are gold and
    // slightly larger, seven in all; the others are black.
    for (int k = 0; k <= 26; ++k) {
        Pt q = cubic(a, b, c, d, k / 26.0);
        bool g = k % 4 == 0;
        s += circle(q.x, q.y, g ? r * 1.1 : r, g ? flat(palette::gold, 1) : "fill=\"#17202a\" stroke=\"#000\" stroke-width=\"0.6\"");
    }
    // The middle of the curve is its lowest point, at 0.54 h. The two gold discs and the red bead
    // are hung from there, so they follow if the curve is changed.
    Pt bot = cubic(a, b, c, d, 0.5);
    s += circle(bot.x - w * 0.07, bot.y + h * 0.16, w * 0.08, shaded(doc, palette::gold, 1.5));
    s += circle(bot.x + w * 0.07, bot.y + h * 0.16, w * 0.08, shaded(doc, palette::gold, 1.5));
    s += circle(bot.x - w * 0.07, bot.y + h * 0.16, w * 0.03, fill(palette::gold.darker(0.3))) + circle(bot.x + w * 0.07, bot.y + h * 0.16, w * 0.03, fill(palette::gold.darker(0.3)));
    s += circle(bot.x, bot.y + h * 0.04, w * 0.035, flat(hex("#e8234a"), 1));
    return s;
}

// A sindoor box: a round red box with its lid up and red powder.
std::string sindoorBox(Svg& doc, double cx, double cy, double r) {
    std::string s;
    // The lid comes first and is turned by 18 degrees, so it leans behind the box. The walls, the
    // rim and the powder are painted over its lower part.
    s += group(place(cx + r * 0.2, cy - r * 0.55, 1, -18), ellipse(0, 0, r * 0.9, r * 0.3, shaded(doc, hex("#c0392b"), 2)) + circle(0, -r * 0.3, r * 0.14, flat(palette::gold, 1.5)));
    s += path(P().M(cx - r, cy).L(cx - r * 0.9, cy + r * 0.7).Q(cx, cy + r * 0.95, cx + r * 0.9, cy + r * 0.7).L(cx + r, cy).Z(), shaded(doc, hex("#c0392b"), 2));
    s += path(P().M(cx - r * 0.95, cy + r * 0.35).Q(cx, cy + r * 0.6, cx + r * 0.95, cy + r * 0.35), stroke(palette::gold, r * 0.12));
    s += ellipse(cx, cy, r, r * 0.32, flat(hex("#e8434f"), 2));
    s += ellipse(cx, cy, r * 0.8, r * 0.22, "fill=\"" + doc.radial(hex("#ff5a4a"), hex("#c8102e")) + "\"");
    return s;
}


// --- the couple, small, for the rounds of the fire ----------------------------------------------
// Big-headed figures (feet at (cx, feet), about 300 px tall) in the shared skin and hair.

std::string chibiFace(Svg& doc, double cx, double cy, double r, bool bride) {
    const Color skin = palette::skin, edge = palette::outline;
    std::string s;
    s += circle(cx, cy, r, "fill=\"" + doc.radial(skin.lighter(0.15), skin, 0.45, 0.4, 0.6) + "\" stroke=\"" + edge.str() + "\" stroke-width=\"3\"");
    // The two passes are the left and the right half of the face. Positions are mirrored by dx,
    // but the glints in the eyes keep the same offset, so the light comes from one side in both.
    for (double dx : {-0.38, 0.38}) {
        double ex = cx + dx * r, ey = cy + r * 0.08;
        s += ellipse(ex, ey, r * 0.14, r * 0.17, fill(hex("#2b1608")));
        s += circle(ex + r * 0.04, ey - r * 0.06, r * 0.055, fill(col::white));
        s += circle(ex - r * 0.04, ey + r * 0.06, r * 0.025, fill(col::white));
        s += ellipse(cx + dx * r * 1.25, cy + r * 0.38, r * 0.14, r * 0.08, fill(hex("#ff7a8a"), 0.5));
        // The bride's lashes point outwards: the sign follows the side of the face. Her mark on
        // the forehead and her nose ring are added after the loop.
        if (bride) s += path(P().M(ex + (dx < 0 ? -1 : 1) * r * 0.12, ey - r * 0.12).L(ex + (dx < 0 ? -1 : 1) * r * 0.22, ey - r * 0.2), stroke(hex("#2b1608"), 2.5));
    }
    s += path(P().M(cx - r * 0.2, cy + r * 0.45).Q(cx, cy + r * 0.62, cx + r * 0.2, cy + r * 0.45), stroke(hex("#b0413e"), 3));
    if (bride) {
        s += circle(cx, cy - r * 0.3, r * 0.06, fill(palette::vermilion));
        s += circle(cx + r * 0.1, cy + r * 0.34, r * 0.06, stroke(palette::gold, 2));
    }
    return s;
}

std::string chibiBride(Svg& doc, double cx, double feet) {
    const Color red = hex("#d6203a"), gold = palette::gold, skin = palette::skin, edge = palette::outline;
    std::string s;
    // Heights are counted upwards from the feet, so the figure stands on a line the caller gives.
    // The head's centre is 236 pixels above it with a radius of 52, which makes the head wider
    // than the blouse and gives the doll-like proportions. These are fixed pixels; another size
    // would need a scaled group.
    double headY = feet - 236, r = 52;
    // Veil behind.
    s += path(P().M(cx - r * 1.15, headY).Q(cx - r * 1.3, feet - 120, cx - 86, feet - 40).L(cx + 86, feet - 40).Q(cx + r * 1.3, feet - 120, cx + r * 1.15, headY)
                  .A(r * 1.15, 0, 0, cx - r * 1.15, headY).Z(),
              fill(hex("#e8435a"), 0.85) + " stroke=\"" + hex("#a8192b").str() + "\" stroke-width=\"3\"");
    // Skirt with a gold border.
    s += path(P().M(cx - 40, feet - 140).L(cx + 40, feet - 140).L(cx + 92, feet - 8).Q(cx, feet + 6, cx - 92, feet - 8).Z(), shaded(doc, red, 3));
    s += path(P().M(cx - 88, feet - 18).Q(cx, feet - 4, cx + 88, feet - 18), stroke(gold, 9));
    for (int k = 0; k < 5; ++k) s += circle(cx - 50 + k * 25, feet - 70 + (k % 2) * 18, 5, fill(gold));
    // Blouse, arms with bangles.
    s += rect(cx - 36, feet - 176, 72, 42, 14, shaded(doc, red.darker(0.1), 3));
    s += limb({{cx - 30, feet - 168}, {cx - 52, feet - 130}, {cx - 44, feet - 108}}, 16, skin, edge, 2.5);
    // The two arms differ on purpose: the left one hangs down and the right one reaches out to the
    // side. The bangles on the next line are placed on their wrists.
    s += limb({{cx + 30, feet - 168}, {cx + 54, feet - 136}, {cx + 80, feet - 128}}, 16, skin, edge, 2.5);
    for (Pt b : {Pt{cx - 49, feet - 118}, Pt{cx + 70, feet - 130}}) s += circle(b.x, b.y, 6, stroke(gold, 4));
    s += path(P().M(cx - 24, feet - 174).Q(cx, feet - 148, cx + 24, feet - 174), stroke(gold, 5));
    // Head: hair parted, face, veil's gold edge over the hair.
    s += circle(cx, headY, r + 4, fill(palette::hair));
    s += chibiFace(doc, cx, headY + 6, r * 0.92, true);
    // The face covers most of the hair disc behind it, so this second shape brings hair back over
    // the forehead, with a dip at the parting. The red line and the pendant are then set in that
    // dip.
    s += path(P().M(cx - r * 0.9, headY - 8).Q(cx - r * 0.5, headY - r * 0.95, cx, headY - r * 0.6).Q(cx + r * 0.5, headY - r * 0.95, cx + r * 0.9, headY - 8)
                  .Q(cx + r * 0.6, headY - r * 1.2, cx, headY - r * 1.05).Q(cx - r * 0.6, headY - r * 1.2, cx - r * 0.9, headY - 8).Z(),
              fill(palette::hair));
    s += path(P().M(cx, headY - r * 0.98).L(cx, headY - r * 0.62), stroke(palette::vermilion, 3));
    // Sweep 1 from left to right takes the arc over the top of the head, just outside the hair, as
    // the gold hem of the veil.
    s += path(P().M(cx - r * 1.12, headY + 10).A(r * 1.14, 0, 1, cx + r * 1.12, headY + 10), stroke(gold, 7));
    s += path(P().M(cx, headY - r * 0.6).L(cx, headY - r * 0.4), stroke(gold, 3)) + circle(cx, headY - r * 0.36, 5, flat(gold, 1.5));
    return s;
}

std::string chibiGroom(Svg& doc, double cx, double feet) {
    const Color coat = hex("#fff1cf"), gold = palette::gold, skin = palette::skin;
    std::string s;
    // Built upwards from the feet like the bride, with the head 4 pixels higher. Both are meant to
    // share one ground line.
    double headY = feet - 240, r = 52;
    // Legs and shoes.
    s += rect(cx - 30, feet - 70, 24, 64, 10, shaded(doc, hex("#fffaf0"), 3)) + rect(cx + 6, feet - 70, 24, 64, 10, shaded(doc, hex("#fffaf0"), 3));
    s += ellipse(cx - 20, feet - 4, 20, 8, flat(hex("#c0392b"), 2.5)) + ellipse(cx + 20, feet - 4, 20, 8, flat(hex("#c0392b"), 2.5));
    // The sherwani.
    s += path(P().M(cx - 40, feet - 186).L(cx + 40, feet - 186).L(cx + 58, feet - 58).Q(cx, feet - 48, cx - 58, feet - 58).Z(), shaded(doc, coat, 3));
    s += line(cx, feet - 184, cx, feet - 54, stroke(gold, 4));
    for (int k = 0; k < 5; ++k) s += circle(cx, feet - 170 + k * 24, 4, flat(gold, 1));
    s += path(P().M(cx - 56, feet - 62).Q(cx, feet - 50, cx + 56, feet - 62), stroke(gold, 6));
    // Stole over the shoulder.
    s += path(P().M(cx - 42, feet - 184).Q(cx - 20, feet - 120, cx + 36, feet - 84).L(cx + 46, feet - 100).Q(cx - 4, feet - 130, cx - 26, feet - 186).Z(), shaded(doc, palette::maroon, 2.5));
    s += limb({{cx - 36, feet - 176}, {cx - 62, feet - 138}, {cx - 80, feet - 128}}, 17, coat, coat.darker(0.4), 2.5);
    s += limb({{cx + 36, feet - 176}, {cx + 54, feet - 136}, {cx + 46, feet - 112}}, 17, coat, coat.darker(0.4), 2.5);
    // limb() is called with the coat's colour for the sleeves, so the hands are separate discs in
    // the skin colour, set at the ends of the arms.
    s += circle(cx - 84, feet - 128, 9, flat(skin, 2.5)) + circle(cx + 46, feet - 108, 9, flat(skin, 2.5));
    // Head and the safa with its brooch and plume.
    s += chibiFace(doc, cx, headY + 8, r * 0.92, false);
    s += path(P().M(cx - r * 0.92, headY + 6).Q(cx - r * 0.95, headY - r * 0.6, cx - r * 0.4, headY - r * 0.9).Q(cx, headY - r * 1.15, cx + r * 0.45, headY - r * 0.9)
                  .Q(cx + r * 0.98, headY - r * 0.6, cx + r * 0.92, headY + 6).Q(cx, headY - r * 0.2, cx - r * 0.92, headY + 6).Z(),
              shaded(doc, palette::marigold, 3));
    // Three bands across the turban, each 14 pixels above the one before. They are drawn over the
    // cloth and bend upwards in the middle like its lower edge.
    for (int k = 0; k < 3; ++k) s += path(P().M(cx - r * 0.85, headY - k * 14).Q(cx, headY - r * 0.35 - k * 14, cx + r * 0.85, headY - k * 14), stroke(hex("#e8432e"), 3, 0.8));
    s += path(P().M(cx + r * 0.2, headY - r * 0.8).Q(cx + r * 0.55, headY - r * 1.5, cx + r * 0.2, headY - r * 1.7), stroke(hex("#fffaf0"), 7));
    s += gemRound(cx + r * 0.2, headY - r * 0.72, 9, hex("#e8234a"), 2);
    s += ellipse(cx - r * 0.95, headY + 14, 6, 14, fill(palette::hair)) + ellipse(cx + r * 0.95, headY + 14, 6, 14, fill(palette::hair));
    return s;
}

std::string pherasOverlay(const Context& cx, Svg& doc, bool& ok) {
    // The one icon needed is fetched before the scene is built. Without it the whole picture is
    // given up, by clearing ok and returning an empty string.
    auto feet = cx.icon("footprints");
    if (!feet) {
        ok = false;
        return "";
    }
    std::string s;
    // This picture fills the 768 x 1024 canvas with an opaque background, unlike the small props,
    // so whatever is under it is hidden. All positions below are canvas pixels.
    s += rect(0, 0, 768, 1024, 0, "fill=\"" + doc.linear3(hex("#ffe3a3"), hex("#ffb766"), hex("#e9724c"), 0, 0, 0, 1) + "\"");
    s += circle(384, 560, 420, "fill=\"" + doc.radial(hex("#fff6d0"), hex("#ffb766"), 0.5, 0.5, 0.5) + "\" opacity=\"0.6\"");
    // Mandap pillars and a toran of marigolds.
    for (double x : {40.0, 728.0}) {
        s += rect(x - 22, 120, 44, 904, 10, shaded(doc, hex("#e84a5f"), 4));
        for (int k = 0; k < 10; ++k) s += marigold(x, 160 + k * 90, 16, k % 2 ? palette::marigold : hex("#ffd23f"), 2);
    }
    const GarlandLook& g = garlandLook(1);
    for (int k = 0; k < 4; ++k) {
        // Four swags of 172 pixels span exactly from one pillar's middle to the other's: 40 + 4 *
        // 172 = 728. Their ends at row 120 are covered by the beam painted afterwards over rows 96
        // to 126.
        double x0 = 40 + k * 172;
        s += garlandAlong({x0, 120}, {x0 + 40, 200}, {x0 + 132, 200}, {x0 + 172, 120}, 9, 15, g, 2);
    }
    s += rect(0, 96, 768, 30, 0, shaded(doc, palette::maroon, 3));
    for (int k = 0; k < 16; ++k) s += leaf(24 + k * 48, 126, 40, 90, palette::leaf, 2);
    // The seven rounds: a path of footprints round the fire, seven lamps on it.
    const double ry = 110, cyR = 650;
    s += ellipse(384, cyR, 300, ry, stroke(col::white, 6, 0.6) + " stroke-dasharray=\"4 22\"");
    // What stands on the far half of the ellipse is collected in back and what stands on the near
    // half in front. The fire is drawn between the two, so it hides the far lamps and is
    // overlapped by the near ones.
    std::string back, front;
    for (int k = 0; k < 7; ++k) {
        // The lamps are 51.4 degrees apart, starting at 90 degrees, which is the point nearest to
        // the viewer as y grows downwards. Three of the seven fall on the near half, the other
        // four behind the fire.
        double a = kPi / 2 + 2 * kPi * k / 7;
        double x = 384 + std::cos(a) * 300, y = cyR + std::sin(a) * ry;
        (y < cyR ? back : front) += group(place(x - 27, y - 58, 0.9), diya(doc));
    }
    for (int k = 0; k < 6; ++k) {
        // The half step puts the footprints midway between two lamps. There are six for seven
        // gaps, so the one between the last lamp and the first stays open.
        double a = kPi / 2 + 2 * kPi * (k + 0.5) / 7;
        double x = 384 + std::cos(a) * 300, y = cyR + std::sin(a) * ry;
        // The direction of travel along the ellipse, from its derivative (-300 sin a, 110 cos a).
        // The 90 degrees added when placing the icon turn its top edge from pointing up to
        // pointing along the path.
        double ang = std::atan2(std::cos(a) * ry, -std::sin(a) * 300) * 180 / kPi;
        (y < cyR ? back : front) += group(place(x, y, 1, ang + 90), iconIn(*feet, -26, -26, 52, 52));
    }
    s += back;
    // The sacred fire in the middle.
    s += group(place(384 - 240, 300, 2.4), havanFrame(doc, 1));
    s += front;
    // The couple walking the rounds, tied by the knot.
    s += shadowed(doc, chibiGroom(doc, 300, 990) + chibiBride(doc, 476, 990), 4, 5, 0.25);
    // The sash lies across both figures after they are painted, from x 294 to about 484, which
    // joins the groom at 300 to the bride at 476. It has to move when either of them does. The
    // blessing picture does the same with its own numbers.
    s += group(place(294, 846, 1, 8), knotSash(doc, 190, 38));
    return s;
}

std::string blessingOverlay(const Context& cx, Svg& doc, bool& ok) {
    auto hands = cx.icon("palms-up-together");
    auto hearts = cx.icon("two-hearts");
    // Both icons must be present; with one of them missing the picture is not drawn at all.
    if (!hands || !hearts) {
        ok = false;
        return "";
    }
    std::string s;
    s += rect(0, 0, 768, 1024, 0, "fill=\"" + doc.linear3(hex("#fff0f5"), hex("#ffc9dc"), hex("#f58fb0"), 0, 0, 0, 1) + "\"");
    for (int k = 0; k < 16; ++k) {
        double a = kPi * k / 8;
        // Sixteen rays start every 22.5 degrees and are 0.16 radians, about 9 degrees, wide. The
        // corner furthest from (384, 420) is 716 pixels away, so a length of 900 always runs off
        // the canvas and no ends can be seen.
        s += path(P().M(384, 420).L(384 + std::cos(a) * 900, 420 + std::sin(a) * 900).L(384 + std::cos(a + 0.16) * 900, 420 + std::sin(a + 0.16) * 900).Z(),
                  fill(col::white, 0.22));
    }
    s += circle(384, 420, 240, "fill=\"" + doc.radial(hex("#fffbe8"), hex("#ffd6e5"), 0.5, 0.5, 0.5) + "\" opacity=\"0.8\"");
    // A heart wreath of flowers with the couple's hearts inside.
    const GarlandLook& g = garlandLook(3);
    s += garlandAlong({384, 300}, {260, 180}, {120, 430}, {384, 610}, 12, 20, g, 2.5);
    // The second half of the heart mirrors the first about x = 384: the control points at 260 and
    // 120 become 508 and 648. Both halves share the notch at the top and the point at the bottom,
    // so the outline is closed.
    s += garlandAlong({384, 300}, {508, 180}, {648, 430}, {384, 610}, 12, 20, g, 2.5);
    s += iconIn(*hearts, 314, 320, 140, 140);
    // The couple under the blessing, tied by the knot.
    s += shadowed(doc, chibiGroom(doc, 300, 900) + chibiBride(doc, 468, 900), 4, 5, 0.25);
    s += group(place(294, 756, 1, 8), knotSash(doc, 180, 36));
    // The elders' hands, showering petals from above.
    s += iconIn(*hands, 274, 50, 220, 220);
    // The seed is a constant, so the scatter does not depend on the picture's context. The numbers
    // are drawn in sequence, and the petal shapes take one more for their turn, so adding or
    // removing a draw moves the petals that come after it.
    Rng rng(77);
    for (int k = 0; k < 34; ++k) {
        double x = 20 + rng.unit() * 728, y = 40 + rng.unit() * 960, r = 10 + rng.unit() * 10;
        // Leaves out petals that would fall on the wreath or the couple. The three random values
        // have been taken by then, so there are at most 34 flowers and the skipped ones do not
        // change the positions of the rest. The corners keep theirs, because both x and y must be
        // inside.
        if (x > 200 && x < 568 && y > 280 && y < 920) continue;
        int kind = k % 3;
        if (kind == 0) s += group(place(x, y, 1, rng.unit() * 360), ellipse(0, 0, r * 0.6, r, flat(k % 2 ? col::pink : hex("#ff9ec0"), 1.5)));
        else if (kind == 1) s += marigold(x, y, r, palette::marigold, 1.5);
        else s += petals(x, y, r, 5, col::jasmine, hex("#ffd23f"), 1.2);
    }
    // Kalash on both sides at the bottom.
    s += kalashIn(doc, 40, 760, 180, 240, col::brass, 1) + kalashIn(doc, 548, 760, 180, 240, col::brass, 1);
    return s;
}


// --- the invitation card -------------------------------------------------------------------------
// Card_Use_1_Item_n (520 x 680) is the card; on it the corner at (418, 194), the motif and the
// names at (257, 280), the border spray at (404, 539) and the charm at (129, 160).

std::string cardBase(Svg& doc, double w, double h, int n) {
    const Scheme& sc = scheme(n);
    Color band = sc.a, paper = hex("#fff8e7");
    double sw = std::max(1.5, w * 0.008);
    // The outline repeats after three designs: 0 has rounded corners, 1 an arched top, 2 a plain
    // rectangle with a scalloped top and bottom. The colours repeat after ten, so the same
    // combination returns after 30 numbers.
    int shape = (n - 1) % 3;
    std::string outer;
    if (shape == 0) outer = P().M(w * 0.06, 0).L(w * 0.94, 0).Q(w, 0, w, h * 0.05).L(w, h * 0.95).Q(w, h, w * 0.94, h).L(w * 0.06, h).Q(0, h, 0, h * 0.95).L(0, h * 0.05).Q(0, 0, w * 0.06, 0).Z();
    else if (shape == 1) outer = P().M(0, h * 0.24).C(0, h * 0.08, w * 0.3, h * 0.06, w * 0.5, 0).C(w * 0.7, h * 0.06, w, h * 0.08, w, h * 0.24).L(w, h * 0.97).Q(w, h, w * 0.96, h).L(w * 0.04, h).Q(0, h, 0, h * 0.97).Z();
    std::string s;
    // outer is filled for shapes 0 and 1 only, so shape 2 must go through rect() here.
    if (shape == 2) s += rect(0, 0, w, h, w * 0.05, "fill=\"" + doc.linear3(band.lighter(0.2), band, band.darker(0.15), 0, 0, 1, 1) + "\" stroke=\"" + band.darker(0.4).str() + "\" stroke-width=\"" + num(sw * 1.5) + "\"");
    else s += path(outer, "fill=\"" + doc.linear3(band.lighter(0.2), band, band.darker(0.15), 0, 0, 1, 1) + "\" stroke=\"" + band.darker(0.4).str() + "\" stroke-width=\"" + num(sw * 1.5) + "\"");
    if (shape == 2)
        for (int k = 0; k < 24; ++k) {
            double x = w * 0.04 + k * (w * 0.92 / 23);
            // The dots are centred on the card's edge and have the colour of the band. Their inner
            // halves melt into it, and the outer halves form the scallops.
            s += circle(x, 0, w * 0.022, fill(band)) + circle(x, h, w * 0.022, fill(band));
        }
    // The paper inside, with a gold double frame.
    double m = w * 0.07;
    // The paper's edge follows the card: an arch under the arched top, straight sides otherwise,
    // with the same margin of 0.07 of the width at the sides and the bottom.
    std::string inner = shape == 1 ? P().M(m, h * 0.26).C(m, h * 0.13, w * 0.32, h * 0.11, w * 0.5, h * 0.055).C(w * 0.68, h * 0.11, w - m, h * 0.13, w - m, h * 0.26).L(w - m, h - m).L(m, h - m).Z().d
                                   : P().M(m, m).L(w - m, m).L(w - m, h - m).L(m, h - m).Z().d;
    s += path(inner, "fill=\"" + doc.radial(hex("#fffdf6"), paper.mix(sc.b, 0.35), 0.5, 0.45, 0.75) + "\" stroke=\"" + sc.c.str() + "\" stroke-width=\"" + num(sw * 2.5) + "\"");
    // The second gold line is the same outline shrunk about the card's centre. The two factors
    // differ because the card is taller than wide: on a card of 512 x 670 the line moves in by
    // 11.0 at the sides and 10.5 at the top and bottom, so the gap looks even.
    s += group("transform=\"translate(" + num(w / 2) + " " + num(h / 2) + ") scale(0.95 0.965) translate(" + num(-w / 2) + " " + num(-h / 2) + ")\"", path(inner, stroke(sc.c, sw)));
    // Dots along the band.
    for (int k = 0; k < 14; ++k) {
        double y = h * 0.3 + k * (h * 0.62 / 13);
        s += circle(m * 0.5, y, w * 0.008, fill(sc.b)) + circle(w - m * 0.5, y, w * 0.008, fill(sc.b));
    }
    // A small toran of mango leaves under the top edge.
    double ty = shape == 1 ? h * 0.12 : m + h * 0.01;
    for (int k = 0; k < 9; ++k) {
        double x = w * 0.3 + k * w * 0.05;
        // The arched card has no straight top edge to hang the leaves on, so it goes without them
        // and without the red line that follows.
        if (shape == 1) continue;
        s += leaf(x, ty, w * 0.05, 90, palette::leaf, sw * 0.7);
    }
    if (shape != 1) s += path(P().M(w * 0.28, ty).L(w * 0.72, ty), stroke(palette::vermilion, sw * 1.5));
    return s;
}

// Corner ornaments (150 x 150): a paisley (the mango motif) with a flower or gem inside.
std::string cardCorner(Svg& doc, int n) {
    const Scheme& sc = scheme(n);
    std::string s;
    double sw = 2.5;
    std::string outer = P().M(66, 142).C(18, 140, 8, 78, 44, 50).C(70, 30, 112, 44, 110, 14).C(146, 40, 148, 120, 66, 142).Z();
    s += path(outer, "fill=\"" + doc.linear3(sc.a.lighter(0.3), sc.a, sc.a.darker(0.15), 0, 0, 1, 1) + "\" stroke=\"" + sc.a.darker(0.45).str() +
                         "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"");
    // The inner field is the same outline at 0.72 of its size, shrunk about (75, 90), a point
    // inside the paisley. Its border is scaled too, from 3 to about 2.2.
    s += group("transform=\"translate(75 90) scale(0.72) translate(-75 -90)\"", path(outer, fill(sc.b) + " stroke=\"" + sc.c.str() + "\" stroke-width=\"3\""));
    for (int k = 0; k < 12; ++k) {
        // The beads follow the first curve of the outline, from the bottom up its left side, and
        // are then moved 6 left and 4 down to lie outside it. The points repeat those of the path
        // above, so the two must be changed together.
        Pt q = cubic({66, 142}, {18, 140}, {8, 78}, {44, 50}, k / 11.0);
        s += circle(q.x - 6, q.y + 4, 3, fill(sc.c));
    }
    // Five centres against ten colour schemes: designs 3 and 8 have the same flower in the middle
    // but different colours.
    switch ((n - 1) % 5) {
        case 0: s += marigold(74, 98, 22, palette::marigold, 2); break;
        case 1: s += rose(74, 98, 22, sc.a, 2); break;
        case 2: s += petals(74, 98, 22, 8, col::white, palette::gold, 2); break;
        case 3: s += gemRound(74, 98, 18, sc.a.lighter(0.2), 2); break;
        default: s += group(place(74 - 21, 98 - 36, 0.7), diya(doc)); break;
    }
    s += leaf(108, 58, 22, -60, palette::leaf, 1.5);
    return shadowed(doc, s, 1.5, 1.5, 0.25);
}

// The motif behind the names (300 x 300), soft so the names stay readable.
std::string cardMotif(const Context& cx, Svg& doc, int n, bool& ok) {
    const Scheme& sc = scheme(n);
    std::string s;
    int kind = (n - 1) % 10;
    // A mandala ring under every motif.
    std::string ring = scallop(150, 150, 140, 24, 0.05, stroke(sc.a, 4)) + circle(150, 150, 118, stroke(sc.c, 3)) + circle(150, 150, 112, stroke(sc.c, 1.5));
    for (int k = 0; k < 16; ++k) {
        double a = 2 * kPi * k / 16;
        // Sixteen small petals stand between the outer scallops and the gold rings. The ellipse is
        // higher than wide, so the extra 90 degrees turn its long side outwards from the centre.
        ring += group(place(150 + std::cos(a) * 128, 150 + std::sin(a) * 128, 1, a * 180 / kPi + 90), ellipse(0, 0, 5, 10, fill(sc.a, 0.8)));
    }
    // The opacity is set on the group, so the ring fades as one picture. On the single shapes it
    // would let the overlapping parts show through each other.
    s += group("opacity=\"0.75\"", ring);
    std::string centre;
    // Stays null for the motifs that are drawn in code. For the others it names the icon, and
    // those are the cases in which this function can fail and clear ok.
    const char* iconName = nullptr;
    switch (kind) {
        // Puts the middle of the 380 x 520 frame, (190, 260), on the centre of the motif at scale
        // 0.4. The kalash is centred in the same way with half of its 90 x 120 frame.
        case 0: centre = group(place(150 - 190 * 0.4, 150 - 260 * 0.4, 0.4), ganesh(doc)); break;
        case 1: centre = group(place(150 - 45 * 1.5, 150 - 60 * 1.5, 1.5), kalash(doc, col::brass, 1)); break;
        case 2: iconName = "peacock"; break;
        case 3: iconName = "lotus"; break;
        case 4: centre = scallop(150, 150, 90, 12, 0.12, fill(sc.a, 0.6)) + scallop(150, 150, 60, 8, 0.16, fill(sc.c, 0.8)) + marigold(150, 150, 30, palette::marigold, 2); break;
        case 5: iconName = "om"; break;
        case 6: centre = group(place(150 - 30 * 2.2, 150 - 44 * 2.2, 2.2), diya(doc)); break;
        case 7: iconName = "ring"; break;
        case 8: iconName = "two-hearts"; break;
        default: centre = scallop(150, 150, 100, 8, 0.2, fill(sc.b, 0.9) + " stroke=\"" + sc.a.str() + "\" stroke-width=\"3\"") + petals(150, 150, 60, 8, sc.a, palette::gold, 2); break;
    }
    if (iconName) {
        auto ic = cx.icon(iconName);
        if (!ic) {
            ok = false;
            return "";
        }
        centre = iconIn(*ic, 70, 70, 160, 160);
    }
    // The middle is fainter than the ring, 0.5 against 0.75, because the names are written over
    // it.
    s += group("opacity=\"0.5\"", centre);
    return s;
}

// The border spray (150 x 100): a curved branch with leaves and flowers in the bottom right.
std::string cardBorder(Svg& doc, int n) {
    const Scheme& sc = scheme(n);
    const GarlandLook& g = garlandLook(n);
    std::string s;
    s += path(P().M(6, 92).Q(80, 90, 144, 20), stroke(palette::leaf.darker(0.25), 4));
    for (int k = 0; k < 5; ++k) {
        // This cubic runs close to the quadratic branch drawn above, so the leaves sit on it
        // without being computed from it. They are at 0.12, 0.32, 0.52, 0.72 and 0.92 of the way
        // and alternate between the two sides.
        Pt q = cubic({6, 92}, {50, 91}, {110, 60}, {144, 20}, 0.12 + k * 0.2);
        s += leaf(q.x, q.y, 22, k % 2 ? -70 : 160, palette::leaf, 1.5);
    }
    // The kinds and two of the colours come from the garland of the same number, while the
    // smallest flower takes the scheme's main colour, which links the spray to the card.
    s += flowerOf(g.kindA, 120, 40, 16, g.a, 2) + flowerOf(g.kindB, 80, 72, 13, g.b, 2) + flowerOf(g.kindA, 36, 86, 10, sc.a, 1.6);
    s += circle(140, 70, 4, fill(sc.c)) + circle(100, 94, 3, fill(sc.c)) + circle(60, 60, 3, fill(sc.c));
    return shadowed(doc, s, 1.5, 1.5, 0.25);
}

// Charms (150 x 150): a beaded string from the top with a charm at its end.
std::string cardCharm(Svg& doc, int n) {
    const Scheme& sc = scheme(n);
    // The string ends at row 60, and the charms begin around that height and are painted after it,
    // so they cover its end. The picture's top edge is where it hangs from.
    std::string s = line(75, 0, 75, 60, stroke(sc.c.darker(0.2), 2.5));
    for (int k = 0; k < 5; ++k) s += circle(75, 8 + k * 12, 4, flat(k % 2 ? sc.a : col::white, 1.2));
    double cy = 100;
    // The ten charms and the ten colour schemes repeat together. Some charms keep their own
    // colour, such as the gold bell and the marigold, and then just the beads show the scheme.
    switch ((n - 1) % 10) {
        case 0:  // a temple bell
            s += path(P().M(75, 62).C(52, 66, 50, 96, 44, 116).L(106, 116).C(100, 96, 98, 66, 75, 62).Z(), shaded(doc, palette::gold, 2.5));
            s += circle(75, 122, 7, flat(palette::gold.darker(0.1), 2));
            break;
        case 1: s += path(P().M(75, 130).C(30, 100, 44, 62, 75, 82).C(106, 62, 120, 100, 75, 130).Z(), shaded(doc, sc.a, 2.5)); break;
        case 2: s += gemFront(75, cy, 56, 64, stoneColor(2), 2); break;
        case 3: s += petals(75, cy, 34, 8, sc.a, palette::gold, 2); break;
        case 4: s += marigold(75, cy, 30, palette::marigold, 2); break;
        case 5: s += group(place(75 - 45, cy - 48, 0.8), diya(doc)); break;
        case 6: s += gemRound(75, cy, 26, sc.a, 2); break;
        case 7: s += group(place(75 - 36, cy - 40, 0.8), kalash(doc, col::brass, 1)); break;
        case 8:  // a silk tassel
            s += circle(75, 72, 10, shaded(doc, palette::gold, 2));
            s += path(P().M(66, 80).L(56, 140).L(94, 140).L(84, 80).Z(), shaded(doc, sc.a, 2.5));
            for (int k = 0; k < 5; ++k) s += line(60 + k * 7.5, 100, 58 + k * 8.5, 138, stroke(sc.a.darker(0.25), 1.5));
            break;
        default: s += sparkle(75, cy, 34, palette::gold) + sparkle(75, cy, 18, col::white); break;
    }
    return shadowed(doc, s, 1.5, 2, 0.28);
}

// x is the middle of the text, because of the anchor, and y its baseline. The text goes into the
// markup unescaped, so it must not contain an ampersand or an angle bracket. The font named has to
// be installed where the SVG is rendered, otherwise another one takes its place and the width
// changes.
std::string textLine(double x, double y, double size, const std::string& text, Color c, const std::string& extra = "") {
    return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-family=\"DejaVu Serif\" font-size=\"" + num(size) +
           "\" text-anchor=\"middle\" fill=\"" + c.str() + "\" " + extra + ">" + text + "</text>";
}

std::string cardName(Svg& doc) {
    std::string s;
    Color c = hex("#7a1f3d");
    // The words are written twice at the same place. This first copy carries a 5 pixel gold
    // stroke, and the dark one on top leaves it visible as a glow around the letters.
    s += textLine(170, 70, 42, "Shubh Vivah", palette::gold, "font-style=\"italic\" font-weight=\"bold\" stroke=\"" + palette::gold.str() + "\" stroke-width=\"5\" stroke-linejoin=\"round\"");
    s += textLine(170, 70, 42, "Shubh Vivah", c, "font-style=\"italic\" font-weight=\"bold\"");
    s += path(P().M(40, 92).Q(105, 80, 160, 94).M(180, 94).Q(235, 80, 300, 92), stroke(c, 3));
    s += path(P().M(170, 104).C(164, 96, 156, 100, 160, 106).L(170, 114).L(180, 106).C(184, 100, 176, 96, 170, 104).Z(), flat(palette::vermilion, 1.5));
    return s;
}

// The envelope of design n: back (inside), front pocket and flap.
std::string envelopeBack(Svg& doc, int n) {
    const Scheme& sc = scheme(n);
    std::string s = rect(0, 0, 560, 654, 22, "fill=\"" + doc.linear(sc.a.darker(0.25), sc.a.darker(0.05)) + "\" stroke=\"" + sc.a.darker(0.45).str() + "\" stroke-width=\"4\"");
    s += rect(16, 16, 528, 622, 14, stroke(sc.c, 2, 0.6));
    return s;
}
std::string envelopeFront(Svg& doc, int n) {
    const Scheme& sc = scheme(n);
    std::string s;
    // The pocket is open at the top in a V that reaches down to (280, 419), so a card between back
    // and front shows there. It shares the 560 x 654 frame with envelopeBack, including the
    // rounded lower corners.
    std::string pocket = P().M(0, 235).L(280, 419).L(560, 235).L(560, 632).Q(560, 654, 538, 654).L(22, 654).Q(0, 654, 0, 632).Z();
    s += path(pocket, "fill=\"" + doc.linear3(sc.a.lighter(0.2), sc.a, sc.a.darker(0.1), 0, 0, 0, 1) + "\" stroke=\"" + sc.a.darker(0.45).str() + "\" stroke-width=\"4\" stroke-linejoin=\"round\"");
    s += path(P().M(20, 262).L(280, 434).L(540, 262), stroke(sc.c, 5));
    s += path(P().M(20, 262).L(20, 634).L(540, 634).L(540, 262), stroke(sc.c, 3, 0.8));
    // A paisley pair and a lotus on the pocket.
    s += petals(280, 540, 40, 8, sc.b, palette::gold, 2.5);
    for (double x : {120.0, 440.0}) s += marigold(x, 560, 26, palette::marigold, 2.2);
    for (int k = 0; k < 12; ++k) s += circle(60 + k * 40, 610, 4, fill(sc.c));
    return s;
}
std::string envelopeFlap(Svg& doc, int n) {
    const Scheme& sc = scheme(n);
    // The flap is a triangle hanging from the top edge with a softened tip. The control point is
    // at row 244, but the curve turns at row 236. The width equals that of the other two parts.
    std::string flap = P().M(0, 0).L(560, 0).L(300, 228).Q(280, 244, 260, 228).Z();
    std::string s = path(flap, "fill=\"" + doc.linear(sc.a.lighter(0.3), sc.a) + "\" stroke=\"" + sc.a.darker(0.45).str() + "\" stroke-width=\"4\" stroke-linejoin=\"round\"");
    s += path(P().M(30, 10).L(280, 220).L(530, 10), stroke(sc.c, 4));
    for (int k = 0; k < 7; ++k) s += circle(120 + k * 53, 24, 4, fill(sc.c));
    return shadowed(doc, s, 3, 3, 0.3);
}

// The card as it comes out: the invitation, with words.
std::string invitation(Svg& doc) {
    // The printed card is design 1 of cardBase, in a frame of 480 x 600, so its colours and
    // outline follow that design. All lines are centred on x = 240.
    std::string s = cardBase(doc, 480, 600, 1);
    // The idol is 0.26 of its frame, about 99 x 135 pixels, and takes rows 70 to 205. The first
    // line of text has its baseline at 250, below it.
    s += group(place(240 - 190 * 0.26, 70, 0.26), ganesh(doc));
    Color c = hex("#7a1f3d");
    s += textLine(240, 250, 18, "|| Shri Ganeshaya Namah ||", palette::maroon);
    s += textLine(240, 312, 52, "Shubh Vivah", c, "font-style=\"italic\" font-weight=\"bold\"");
    s += textLine(240, 372, 30, "You are invited!", hex("#b03a2e"), "font-weight=\"bold\"");
    s += textLine(240, 412, 20, "to bless the bride and groom", hex("#6b3a2a"));
    s += path(P().M(120, 440).Q(180, 428, 232, 444).M(248, 444).Q(300, 428, 360, 440), stroke(palette::gold.darker(0.2), 3));
    s += path(P().M(240, 452).C(232, 440, 220, 446, 226, 456).L(240, 468).L(254, 456).C(260, 446, 248, 440, 240, 452).Z(), flat(palette::vermilion, 1.5));
    for (double x : {110.0, 370.0}) s += marigold(x, 500, 22, palette::marigold, 2);
    s += petals(240, 510, 26, 8, col::pink, palette::gold, 2);
    return s;
}

std::string waxSeal(Svg& doc) {
    std::string s = scallop(55, 55, 48, 14, 0.08, "fill=\"" + doc.radial(hex("#e8434f"), hex("#9b1b1b"), 0.4, 0.35, 0.7) + "\" stroke=\"#6a0f0f\" stroke-width=\"3\"");
    s += circle(55, 55, 34, stroke(hex("#7a1212"), 3));
    s += path(P().M(55, 76).C(30, 60, 36, 36, 55, 48).C(74, 36, 80, 60, 55, 76).Z(), fill(hex("#c0262e")) + " stroke=\"#7a1212\" stroke-width=\"2.5\"");
    s += gloss(40, 36, 10, 6, 0.4);
    return shadowed(doc, s, 2, 2, 0.3);
}

}  // namespace

// Appends to out and leaves what is already in it. The stored functions are called after this one
// has returned, so they hold copies of the small helpers they use and no references to local
// variables. The pictures in a family share one entry, and the numbers in the file name select the
// design.
void addCeremony(std::vector<Entry>& out) {
    // Gives number i of the picture, or 1 when there are fewer, so a pattern without numbers draws
    // the first design.
    auto num1 = [](const Context& cx, size_t i) { return i < cx.pic.numbers.size() ? cx.pic.numbers[i] : 1; };

    // The car and its decorations.
    out.push_back({"Car_car.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       doc << carBody(doc);
                       return doc.str();
                   }});
    // The return type is written out because one branch returns a string literal and the other a
    // std::string, from which the compiler could not deduce a common type. The first number
    // selects garland, bow or bouquet and the second the design.
    out.push_back({"Car_UseItm%d_%d.png", [num1](const Context& cx) -> std::string {
                       Svg doc(cx.pic.width, cx.pic.height);
                       int kind = num1(cx, 0), n = num1(cx, 1);
                       if (kind == 1) doc << carGarland(doc, n);
                       else if (kind == 2) doc << shadowed(doc, bow(doc, 70, 54, 132, 100, n), 2, 2, 0.3);
                       else {
                           std::string b = carBouquet(cx, doc, n);
                           // The bouquet depends on icons. An empty result ends the entry before
                           // anything is written to the document, so no blank picture is returned.
                           if (b.empty()) return "";
                           doc << b;
                       }
                       return doc.str();
                   }});
    out.push_back({"Car_PanelTool_%d.png", [num1](const Context& cx) -> std::string {
                       Svg doc(cx.pic.width, cx.pic.height);
                       int k = num1(cx, 0);
                       // The badge has to go in first, as the item is painted over it. The three
                       // items are the same functions as on the car, at design 1 and a smaller
                       // size.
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
                       // The first number selects the part: stand, band, or the stone for anything
                       // else. Each part is a picture of its own, and the second number chooses
                       // its design separately, so a stand can be combined with a different band
                       // and stone.
                       if (part == 1) doc << ringStand1(doc, n);
                       else if (part == 2) doc << shadowed(doc, band(doc, 65, 82, 42, n), 2, 2, 0.25);
                       else doc << stoneOf(25, 26, 42, n, 1.8);
                       return doc.str();
                   }});
    out.push_back({"EV_UseTool_2_%d_%d.png", [num1](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       // The second ring set uses the same drawings with shifted numbers, n + 2
                       // for the band and n + 3 for the stones, so its first designs differ from
                       // those of the first set. Its band carries a gem on the seat already.
                       int part = num1(cx, 0), n = num1(cx, 1);
                       if (part == 1) doc << ringStand2(doc, n);
                       else if (part == 2) doc << shadowed(doc, band(doc, 60, 68, 40, n + 2) + gemRound(60, 34, 10, stoneColor(n + 3), 1.5), 2, 2, 0.25);
                       else if (part == 3) doc << stoneOf(20, 21, 33, n + 3, 1.5);
                       else doc << ringHalo(doc, n);
                       return doc.str();
                   }});
    out.push_back({"EV_Tool_%d_%d.png", [num1](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       doc << ringTool(doc, num1(cx, 0), num1(cx, 1));
                       return doc.str();
                   }});

    // A picture drawn by a function that may find an icon missing (then "" and it falls back).
    auto drawn = [&out](const char* match, std::function<std::string(const Context&, Svg&, bool&)> f) {
        // f is copied into the entry, since the argument itself ends with this call. The reference
        // to out is used only while addCeremony runs.
        out.push_back({match, [f](const Context& cx) -> std::string {
                           Svg doc(cx.pic.width, cx.pic.height);
                           bool ok = true;
                           std::string body = f(cx, doc, ok);
                           // A drawing can fail in two ways: by clearing ok or by returning
                           // nothing. ok needs its own test because a failed part may have been
                           // wrapped in a shadow group, and then the text is not empty.
                           if (!ok || body.empty()) return "";
                           doc << body;
                           return doc.str();
                       }});
    };
    // The same rule as num1 for the first number: 1 when the name carries none.
    auto first = [](const Context& cx) { return cx.pic.numbers.empty() ? 1 : cx.pic.numbers[0]; };

    // Ganesh and the first stage's offerings.
    drawn("G_character.png", [](const Context&, Svg& doc, bool&) { return ganeshIn(doc, 0, 0, 360, 480); });
    drawn("GV2_character.png", [](const Context&, Svg& doc, bool&) { return ganeshIn(doc, 0, 0, 380, 520); });
    // Offering k of the first stage in a w x h box (1 the small idol, then kalash, diya,
    // flowers, fruits, sweets).
    auto firstOffering = [](const Context& cx, Svg& doc, bool& ok, int k) -> std::string {
        // The picture's size decides the layout. Square items use the shorter side m and are
        // centred in the remaining space; others are stretched to w and h. This lets a panel icon
        // and the larger item in the scene come from one function.
        double w = doc.w, h = doc.h, m = std::min(w, h);
        switch (k) {
            case 1: return ganeshIn(doc, 0, 0, w, h);
            case 2: return kalashIn(doc, 0, 0, w, h, col::brass, 1);
            case 3: return shadowed(doc, plate(doc, w / 2, h * 0.8, m * 0.42, m * 0.12)) + diyaIn(doc, w * 0.15, 0, w * 0.7, h * 0.86);
            // If an icon is missing the plate comes back empty, but the shadow group around it
            // does not. The failure reaches drawn() through ok alone, so it has to be passed on
            // here and in the next case.
            case 4: return shadowed(doc, flowerPlate(cx, doc, (w - m) / 2, (h - m) / 2, m, ok));
            case 5: return shadowed(doc, fruits(cx, doc, (w - m) / 2, (h - m) / 2, m, ok));
            default: return shadowed(doc, sweets(doc, w / 2, h * 0.58, m * 0.9));
        }
    };
    drawn("GV1_PanelItem%d.png", [first, firstOffering](const Context& cx, Svg& doc, bool& ok) { return firstOffering(cx, doc, ok, first(cx)); });
    drawn("GV1_UseItem%d.png", [first, firstOffering](const Context& cx, Svg& doc, bool& ok) { return firstOffering(cx, doc, ok, first(cx)); });

    // The second stage: pot, towel, bowls, garland, thread, flowers, incense, dhoop, fruit, sweets.
    auto secondOffering = [firstOffering](const Context& cx, Svg& doc, bool& ok, int k) -> std::string {
        // Works like the first stage's function and passes flowers, fruit and sweets on to it as
        // its numbers 4, 5 and 6, so those look the same in both stages.
        double w = doc.w, h = doc.h, m = std::min(w, h);
        switch (k) {
            case 1: return shadowed(doc, lota(doc, (w - m) / 2, (h - m) / 2, m));
            case 2: return shadowed(doc, towel(doc, w * 0.04, h * 0.08, w * 0.92, h * 0.84));
            case 3: return shadowed(doc, bowl(doc, w / 2, h * 0.42, m * 0.44, hex("#d4122e"), false));
            case 4: return shadowed(doc, bowl(doc, w / 2, h * 0.42, m * 0.44, hex("#fffaf0"), true));
            case 5: return neckGarland(doc, w, h, garlandLook(1), m * 0.085);
            case 6: return shadowed(doc, janoi(w, h));
            case 7: return firstOffering(cx, doc, ok, 4);
            case 8: return shadowed(doc, incense(doc, w, h));
            case 9: return shadowed(doc, dhoop(doc, w, h));
            case 10: return firstOffering(cx, doc, ok, 5);
            default: return firstOffering(cx, doc, ok, 6);
        }
    };
    drawn("GV2_PanelItem%d.png", [first, secondOffering](const Context& cx, Svg& doc, bool& ok) {
        int k = first(cx);
        // The plate is needed in the panel only; the item used in the scene keeps the bare garland
        // or thread. Numbers other than these two go on to the common function below.
        if (k == 5 || k == 6) {  // garland and thread on a plate, so they read as things to pick
            std::string s = shadowed(doc, plate(doc, doc.w / 2, doc.h * 0.62, doc.w * 0.44, doc.h * 0.16));
            if (k == 5) return s + neckGarland(doc, doc.w, doc.h * 0.8, garlandLook(1), doc.w * 0.075);
            // The thread coiled on the plate, tied with a knot.
            for (int r = 0; r < 3; ++r) {
                // Each loop is smaller than the one under it, with 0.30, 0.27 and 0.24 of the
                // width, and lies 0.02 of the height further up, so the thread looks coiled. Light
                // over dark strokes give it the same edge as in janoi().
                double rx = doc.w * (0.3 - r * 0.03), ry = doc.h * (0.12 - r * 0.012);
                s += ellipse(doc.w / 2, doc.h * (0.55 - r * 0.02), rx, ry, stroke(hex("#c9a227"), 4.5));
                s += ellipse(doc.w / 2, doc.h * (0.55 - r * 0.02), rx, ry, stroke(hex("#fff6d8"), 2.5));
            }
            s += circle(doc.w * 0.5, doc.h * 0.66, 6, flat(hex("#fff6d8"), 1.5));
            s += path(P().M(doc.w * 0.5, doc.h * 0.68).L(doc.w * 0.44, doc.h * 0.8).M(doc.w * 0.5, doc.h * 0.68).L(doc.w * 0.56, doc.h * 0.8), stroke(hex("#c9a227"), 2.5));
            s += circle(doc.w * 0.5, doc.h * 0.42, 4, fill(palette::vermilion));
            return s;
        }
        return secondOffering(cx, doc, ok, k);
    });
    drawn("GV2_UseItem%d.png", [first, secondOffering](const Context& cx, Svg& doc, bool& ok) { return secondOffering(cx, doc, ok, first(cx)); });
    drawn("GV2_Kanku.png", [](const Context&, Svg& doc, bool&) {
        // A soft round tilak of powder: a bright core on a fainter smear.
        std::string s = ellipse(30, 22, 26, 18, fill(hex("#d4122e"), 0.3));
        // Three ellipses of growing strength lie on each other. The two faint ones overlap towards
        // the middle, so the colour fades outwards without a blur filter.
        s += ellipse(30, 22, 19, 14, fill(hex("#d4122e"), 0.5));
        s += ellipse(30, 22, 13, 10, "fill=\"" + doc.radial(hex("#ff4040"), hex("#c0001e"), 0.45, 0.4, 0.6) + "\"");
        s += ellipse(26, 19, 4, 2.5, fill(col::white, 0.35));
        return s;
    });
    drawn("GV2_Chokha.png", [](const Context&, Svg&, bool&) {
        std::string s;
        // One row per grain: x, y and its turn in degrees. The turns are irregular so that the
        // grains look scattered.
        const double g[7][3] = {{14, 12, 20}, {24, 10, -30}, {32, 15, 40}, {18, 20, -50}, {28, 21, 10}, {11, 19, 70}, {35, 22, -20}};
        for (auto& q : g) s += group(place(q[0], q[1], 1, q[2]), ellipse(0, 0, 5, 2.6, flat(hex("#fffaf0"), 1)));
        return s;
    });

    // The third stage: the fire pit and its four offerings.
    drawn("GV3_KunduBack.png", [](const Context&, Svg& doc, bool&) { return kundBack(doc); });
    drawn("GV3_KunduFront.png", [](const Context&, Svg& doc, bool&) { return kundFront(doc); });
    auto havanItem = [](Svg& doc, int k) -> std::string {
        double w = doc.w, h = doc.h, m = std::min(w, h);
        switch (k) {
            // The logs reach further to the right of their reference point than to the left, about
            // 0.48 against 0.32 of the width. Placing them at 0.4 of the picture's width balances
            // that. The ghee is shifted in the same way because of its spoon.
            case 1: return shadowed(doc, logs(doc, w * 0.4, h * 0.5, m * 1.0));
            case 2: return shadowed(doc, ghee(doc, w * 0.45, h * 0.56, m * 0.8));
            case 3: return shadowed(doc, samagri(doc, w / 2, h * 0.58, m * 0.9));
            default: return shadowed(doc, coconut(doc, w / 2, h * 0.56, m * 0.34));
        }
    };
    drawn("GV3_PanelItem%d.png", [first, havanItem](const Context& cx, Svg& doc, bool&) { return havanItem(doc, first(cx)); });
    drawn("GV3_UseItem%d.png", [first, havanItem](const Context& cx, Svg& doc, bool&) { return havanItem(doc, first(cx)); });

    // The wedding.
    drawn("WV_BgCarpet.png", [](const Context&, Svg& doc, bool&) { return carpet(doc); });
    drawn("WV_Use_1_Item_%d.png", [first](const Context& cx, Svg& doc, bool&) {
        int k = first(cx);
        // Number 1 uses garland look 2 and any other number look 9. The tassel on the next line
        // repeats the choice and must stay the same, or it would not match its garland.
        std::string s = neckGarland(doc, doc.w, doc.h * 0.86, garlandLook(k == 1 ? 2 : 9), 10);
        s += tassel(doc.w / 2, doc.h * 0.76, doc.h * 0.2, 8, garlandLook(k == 1 ? 2 : 9), 1.5);
        return s;
    });
    drawn("WV_Use_2_Item_1.png", [](const Context&, Svg& doc, bool&) { return shadowed(doc, knotSash(doc, doc.w, doc.h), 1.5, 1.5, 0.3); });
    drawn("WV_Use_3_Item_1.png", [](const Context& cx, Svg& doc, bool& ok) { return pherasOverlay(cx, doc, ok); });
    drawn("WV_Use_4_Item_1.png", [](const Context&, Svg& doc, bool&) {
        return path(P().M(8, 1).C(11, 8, 13, 16, 12, 20).Q(8, 26, 4, 20).C(3, 16, 5, 8, 8, 1).Z(),
                    "fill=\"" + doc.linear(hex("#ff4a3a"), hex("#c8102e")) + "\" stroke=\"#8a0015\" stroke-width=\"1\"");
    });
    drawn("WV_Use_5_Item_1.png", [](const Context&, Svg& doc, bool&) { return mangalsutra(doc, doc.w, doc.h); });
    drawn("WV_Use_6_Item_1.png", [](const Context& cx, Svg& doc, bool& ok) { return blessingOverlay(cx, doc, ok); });
    drawn("WV_Divo.png", [](const Context&, Svg& doc, bool&) { return diyaIn(doc, 0, 0, doc.w, doc.h); });
    drawn("WV_Havan_%d.png", [first](const Context& cx, Svg& doc, bool&) { return havanFrame(doc, first(cx)); });
    drawn("WV_Kalsh%d.png", [first](const Context& cx, Svg& doc, bool&) {
        // The number serves twice: 1 is copper with dots, any other is brass with the gold band of
        // style 2.
        return kalashIn(doc, 0, 0, doc.w, doc.h, first(cx) == 1 ? col::copper : col::brass, first(cx));
    });
    drawn("WV_Thali.png", [](const Context&, Svg& doc, bool&) { return thali(doc, 0, 0, doc.w, doc.h, true); });
    drawn("WV_PanelTool_%d.png", [first](const Context& cx, Svg& doc, bool& ok) -> std::string {
        double w = doc.w, h = doc.h;
        switch (first(cx)) {
            case 1: return neckGarland(doc, w, h * 0.9, garlandLook(9), 9) + tassel(w / 2, h * 0.8, h * 0.16, 7, garlandLook(9), 1.5);
            // Read from right to left: the centre of the 220 x 44 sash goes to the origin, then it
            // is scaled, tilted by 20 degrees and moved to the middle. Dividing by 260 and not 220
            // leaves a margin, so the sash takes about 0.85 of the width.
            case 2: return shadowed(doc, group("transform=\"translate(" + num(w / 2) + " " + num(h * 0.5) + ") rotate(-20) scale(" + num(w / 260) + ") translate(-110 -22)\"", knotSash(doc, 220, 44)));
            case 3: {
                auto feet = cx.icon("footprints");
                if (!feet) {
                    ok = false;
                    return "";
                }
                std::string s = ellipse(w / 2, h * 0.78, w * 0.44, h * 0.16, stroke(hex("#ffffff"), 4, 0.9) + " stroke-dasharray=\"2 9\"");
                // The 200 pixel fire frame at scale 0.68 is 136 wide, so taking off 68 centres it.
                // The scale is fixed and does not follow the picture's size, while the ellipse and
                // the feet around it do.
                s += group(place(w * 0.5 - 68, h * 0.12, 0.68), havanFrame(doc, 2));
                s += iconIn(*feet, w * 0.02, h * 0.62, w * 0.3, w * 0.3);
                return s;
            }
            case 4: return shadowed(doc, sindoorBox(doc, w / 2, h * 0.56, w * 0.34));
            case 5: return shadowed(doc, mangalsutra(doc, w, h));
            default: {
                auto hands = cx.icon("palms-up-together");
                if (!hands) {
                    ok = false;
                    return "";
                }
                std::string s = iconIn(*hands, w * 0.1, h * 0.3, w * 0.8, h * 0.66);
                for (int k = 0; k < 5; ++k) s += petals(w * (0.16 + k * 0.17), h * (0.18 + (k % 2) * 0.1), w * 0.07, 5, k % 2 ? col::pink : palette::marigold, palette::gold, 1.2);
                return s;
            }
        }
    });

    // The house entry: the aarti plate, the kalash and the close-up's frame.
    drawn("GP_PanelItem%d.png", [first](const Context& cx, Svg& doc, bool&) {
        // The plate is drawn for number 1 and the kalash for the rest, both fitted into a box
        // within the picture with their proportions kept.
        if (first(cx) == 1) return thali(doc, 0, doc.h * 0.1, doc.w, doc.h * 0.8, true);
        return kalashIn(doc, doc.w * 0.1, 0, doc.w * 0.8, doc.h, col::copper, 2);
    });
    drawn("GP_AartiPopup2.png", [](const Context&, Svg& doc, bool&) {
        std::string s = thali(doc, 0, doc.h * 0.2, doc.w, doc.h * 0.8, true);
        // This larger flame is added to the small one in the plate's own lamp. Its place is given
        // in fixed pixels, while the plate is fitted to the picture, so a change of the picture's
        // size would part the two.
        s += flameAt(doc, 100, 58, 50, 2);
        return s;
    });
    drawn("GP_AartiPopup3.png", [](const Context&, Svg& doc, bool&) {
        std::string s;
        std::string band = P().M(40, 0).L(684, 0).Q(724, 0, 724, 40).L(724, 644).Q(724, 684, 684, 684).L(40, 684).Q(0, 684, 0, 644).L(0, 40).Q(0, 0, 40, 0).Z()
                               .M(48, 48).L(48, 636).L(676, 636).L(676, 48).Z();
        // The path holds the rounded outer edge and the inner rectangle, and the even-odd rule
        // leaves the middle open, so the scene shows through the frame.
        s += path(band, "fill=\"" + doc.linear3(hex("#ffe27a"), palette::gold, hex("#c98a10"), 0, 0, 1, 1) + "\" fill-rule=\"evenodd\" stroke=\"#8a5a10\" stroke-width=\"4\"");
        s += rect(14, 14, 696, 656, 30, stroke(palette::maroon, 4));
        s += rect(46, 46, 632, 592, 4, stroke(palette::maroon, 5));
        for (int k = 0; k < 21; ++k) s += marigold(40 + k * 32.2, 24, 11, k % 2 ? palette::marigold : hex("#ffd23f"), 1.5) + marigold(40 + k * 32.2, 660, 11, k % 2 ? palette::marigold : hex("#ffd23f"), 1.5);
        // The upright rows run from 57 to 651 and leave out the ends, where the rows along the top
        // and bottom already have flowers. The roses on the next line are painted last, over the
        // four corners where the rows meet.
        for (int k = 1; k < 20; ++k) s += marigold(24, 24 + k * 33.0, 11, k % 2 ? palette::marigold : hex("#ffd23f"), 1.5) + marigold(700, 24 + k * 33.0, 11, k % 2 ? palette::marigold : hex("#ffd23f"), 1.5);
        for (Pt c : {Pt{24, 24}, Pt{700, 24}, Pt{24, 660}, Pt{700, 660}}) s += rose(c.x, c.y, 20, palette::vermilion, 2);
        return s;
    });

    // The invitation card and its envelope.
    drawn("Card_Use_%d_Item_%d.png", [](const Context& cx, Svg& doc, bool& ok) -> std::string {
        int layer = cx.pic.numbers.size() > 0 ? cx.pic.numbers[0] : 1, n = cx.pic.numbers.size() > 1 ? cx.pic.numbers[1] : 1;
        switch (layer) {
            // The card is made a little smaller than its picture, by 8 and 10 pixels, which leaves
            // room for the shadow at the right and below.
            case 1: return shadowed(doc, cardBase(doc, doc.w - 8, doc.h - 10, n), 3, 3, 0.3);
            case 2: return cardCorner(doc, n);
            case 3: return cardMotif(cx, doc, n, ok);
            case 4: return cardBorder(doc, n);
            default: return cardCharm(doc, n);
        }
    });
    drawn("Card_name.png", [](const Context&, Svg& doc, bool&) { return cardName(doc); });
    drawn("Card_PanelTool_%d.png", [first](const Context& cx, Svg& doc, bool& ok) -> std::string {
        std::string s = badge(doc, 60, 55, 50, hex("#e67e22"));
        switch (first(cx)) {
            // A card of 520 x 680 at scale 0.1 is 52 x 68, and taking half of that from (60, 55)
            // centres it on the badge. The other layers are placed by the same idea, with offsets
            // set by hand.
            case 1: return s + group(place(60 - 26, 55 - 34, 0.1), cardBase(doc, 520, 680, 1));
            case 2: return s + group(place(60 - 41, 55 - 46, 0.58), cardCorner(doc, 1));
            case 3: {
                // The result is used without looking at ok, because drawn() tests it afterwards
                // and then discards the whole text.
                std::string m = cardMotif(cx, doc, 1, ok);
                return s + group(place(60 - 42, 55 - 42, 0.28), m);
            }
            case 4: return s + group(place(60 - 52, 55 - 35, 0.7), cardBorder(doc, 1));
            default: return s + group(place(60 - 37, 55 - 42, 0.55), cardCharm(doc, 1));
        }
    });
    // The number of the part selects back, front or flap, and anything above 2 gives the flap.
    // They are separate pictures so that a card can be shown between the back and the front.
    drawn("CardOpen_Use_%d_Item_%d.png", [](const Context& cx, Svg& doc, bool&) -> std::string {
        int part = cx.pic.numbers.size() > 0 ? cx.pic.numbers[0] : 1, n = cx.pic.numbers.size() > 1 ? cx.pic.numbers[1] : 1;
        if (part == 1) return envelopeBack(doc, n);
        if (part == 2) return envelopeFront(doc, n);
        return envelopeFlap(doc, n);
    });
    drawn("Card_card.png", [](const Context&, Svg& doc, bool&) { return shadowed(doc, invitation(doc), 3, 3, 0.25); });
    drawn("Card_Opener.png", [](const Context&, Svg& doc, bool&) { return waxSeal(doc); });

    // The call's speech bubble: white, a tail at the lower left, a phone in the band above
    // the text (which starts 100 px below the top).
    drawn("Call_1_Popup.png", [](const Context& cx, Svg& doc, bool& ok) -> std::string {
        auto phone = cx.icon("mobile-phone");
        if (!phone) {
            ok = false;
            return "";
        }
        // The outline runs clockwise from the top left. The tail is a detour from the lower edge:
        // from x 120 out to the tip at (44, 326) and back to x 70. The lower edge lies at row 296,
        // so the tail needs the space beneath it.
        std::string b = P().M(36, 8).L(344, 8).Q(372, 8, 372, 36).L(372, 268).Q(372, 296, 344, 296).L(120, 296).L(44, 326).L(70, 296)
                            .L(36, 296).Q(8, 296, 8, 268).L(8, 36).Q(8, 8, 36, 8).Z();
        std::string s = shadowed(doc, path(b, "fill=\"" + doc.linear(hex("#ffffff"), hex("#eef6ff")) + "\" stroke=\"#5dade2\" stroke-width=\"5\" stroke-linejoin=\"round\""), 3, 4, 0.25);
        s += rect(150, 18, 80, 70, 35, fill(hex("#d6eaf8")));
        s += iconIn(*phone, 160, 20, 60, 66);
        // Three arcs to the right of the phone, each 9 pixels further out and 8 taller than the
        // last, from 34 to 50 pixels high, so they look like sound spreading.
        for (int k = 0; k < 3; ++k) s += path(P().M(236 + k * 9, 36 - k * 4).Q(248 + k * 12, 53, 236 + k * 9, 70 + k * 4), stroke(hex("#5dade2"), 3.5));
        return s;
    });
}

}  // namespace mg::assets::art
