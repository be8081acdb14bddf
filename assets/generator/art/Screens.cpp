// Templates for backgrounds, level cards, title, panels, buttons and particle textures.
// Backgrounds are drawn mirror-symmetric about their vertical middle (the game lays mirrored
// copies beside them on wide screens and above/below them on tall ones), with calm middles
// so the props on top read; their top and bottom bands are plain enough to mirror upwards and
// downwards. Motifs (marigolds, leaves, lanterns) are defined once per picture and reused.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>

#include "Art.h"
#include "Shapes.h"
#include "Svg.h"

namespace mg::assets::art {
namespace {

using std::string;
constexpr double kPi = 3.14159265358979;

// --- markup helpers ---------------------------------------------------------------------

struct V {
    // The attribute's text, ready to go between quotes. The constructors are implicit so one el()
    // call can mix numbers, colours and strings; doubles go through num, ints through
    // std::to_string. Nothing is escaped, so a string holding a quote, & or < would break the
    // markup.
    string s;
    V(double v) : s(num(v)) {}
    V(int v) : s(std::to_string(v)) {}
    V(const char* c) : s(c) {}
    V(string c) : s(std::move(c)) {}
    V(Color c) : s(c.str()) {}
};

// <tag k="v" ... extra/>
string el(const char* tag, std::initializer_list<std::pair<const char*, V>> attrs, const string& extra = "") {
    // Attributes come out in list order, then `extra` is pasted in as finished attribute text;
    // that is how the style strings of fillOnly, strokeOnly and shaded are passed. An attribute
    // given in both places would appear twice, which XML forbids. The tag is closed at once, so
    // elements with children go through group.
    string out = string("<") + tag;
    for (auto& [k, v] : attrs) out += string(" ") + k + "=\"" + v.s + "\"";
    if (!extra.empty()) out += " " + extra;
    return out + "/>";
}

// `attrs` lands inside the opening tag, so it has to be complete attributes. Effects are stacked
// by nesting groups, as the level card does with a translation outside and a clip inside.
string group(const string& attrs, const string& inner) { return "<g " + attrs + ">" + inner + "</g>"; }
// SVG applies the list from right to left: scale first, then the turn, then the move, so x and y
// are never scaled or turned. tr(100, 50, 2, 90) takes the point (10, 0) to (20, 0), then (0, 20),
// then (100, 70). Positive angles turn clockwise because y grows downwards.
string tr(double x, double y, double s = 1, double rot = 0) {
    string t = "transform=\"translate(" + num(x) + " " + num(y) + ")";
    if (rot != 0) t += " rotate(" + num(rot) + ")";
    if (s != 1) t += " scale(" + num(s) + ")";
    return t + "\"";
}

// A radial gradient whose outer stop fades to transparent: glows and soft light.
string glowGradient(Svg& doc, Color c, double innerOpacity) {
    // Both stops carry the same colour and just the opacity falls, so the light fades without
    // darkening on its way out. The result is used as the value of a fill attribute, and the
    // shape's rim should be where the gradient ends or the fade is cut.
    return radialStops(doc, {{0, c, innerOpacity}, {1, c, 0}});
}

// A stepped glow of flat rings: the look of soft light at a fraction of a radial
// gradient's cost in the pack (smooth gradients over big areas compress poorly).
string halo(double cx, double cy, double r, Color c, double opacity) {
    string out;
    // Disc i has the radius r * (1 - 0.13 i), from r down to 0.22 r, and the discs pile up towards
    // the centre. With opacity 0.9 each one has 0.2, so the seven together cover 1 - 0.8^7, about
    // 0.79, in the middle and 0.2 at the rim.
    for (int i = 0; i < 7; ++i)
        out += el("circle", {{"cx", cx}, {"cy", cy}, {"r", r * (1 - i * 0.13)}}, fillOnly(c, opacity / 4.5));
    return out;
}

// Markup drawn as it is and mirrored about the picture's vertical middle.
string mirrored(Svg& doc, const string& content) {
    // The content is defined once and used twice; the matrix maps x to doc.w - x, so with a width
    // of 768 a lantern at x 150 comes back at 618. Anything that crosses the middle lies over its
    // own copy, where translucent shapes grow denser, and lettering would read backwards in the
    // copy.
    string i = doc.def("half", "<g id=\"{id}\">" + content + "</g>");
    return "<use xlink:href=\"#" + i + "\"/><use xlink:href=\"#" + i + "\" transform=\"matrix(-1 0 0 1 " +
           num(doc.w) + " 0)\"/>";
}

// --- motifs -------------------------------------------------------------------------------

// Motifs defined once per picture and placed with <use>.
class Motifs {
public:
    // Holds a reference, so the document has to outlive this object. The cached ids exist in that
    // one document alone, which is why each drawing function makes its own Motifs next to its Svg.
    explicit Motifs(Svg& d) : doc(d) {}
    Svg& doc;

    // A flower head of radius 10 at the origin: scalloped rim, ruffled rings, a dark eye.
    string flower(Color c) {
        // The first letter of the key stands for the kind and the rest for the colour, so a red
        // flower and a red leaf do not clash in the shared map. Asking again for a known colour
        // returns the same id without defining anything.
        string key = "f" + c.str();
        if (auto it = ids_.find(key); it != ids_.end()) return it->second;
        Path rim;
        const int n = 12;
        // Points on a circle of radius 9, 30 degrees apart, are joined by arcs of radius 2.6. The
        // chord between two points is 2 * 9 * sin 15 = 4.66, less than the arc's diameter of 5.2,
        // so SVG keeps the radius and does not stretch it. The loop includes i = n so that the
        // last arc returns to the start.
        for (int i = 0; i <= n; ++i) {
            double a = 2 * kPi * i / n;
            double x = 9 * std::cos(a), y = 9 * std::sin(a);
            if (i == 0) rim.M(x, y);
            else rim.A(2.6, x, y);
        }
        rim.Z();
        Color deep = c.darker(0.25);
        // flat tones (a gradient per flower costs much in the pack): rim, a lighter heart
        // of ruffles, a dark eye
        string body = rim.str("fill=\"" + c.str() + "\" stroke=\"" + c.darker(0.4).str() + "\" stroke-width=\"1.1\"") +
                      el("circle", {{"r", 6}}, fillOnly(c.lighter(0.3))) +
                      el("circle", {{"r", 6}}, strokeOnly(deep, 1.2, 0.8)) +
                      el("circle", {{"r", 2.2}}, fillOnly(c.darker(0.45)));
        // def puts an id in place of {id} and returns it; that return value is what use() needs
        // after the #. Storing it under the key is what makes the next call for this colour a
        // plain lookup.
        return ids_[key] = doc.def("fl", "<g id=\"{id}\">" + body + "</g>");
    }
    // A pointed leaf 24 long along +x from the origin.
    string leaf(Color c) {
        string key = "l" + c.str();
        if (auto it = ids_.find(key); it != ids_.end()) return it->second;
        Path p;
        // The control points lie 7 off the axis, and a cubic with two equal ones reaches three
        // quarters of that, so the leaf is about 10.5 wide. The stalk is at the origin and the tip
        // at (24, 0): callers scale by the wanted length / 24 and turn by 90 to hang it down.
        p.M(0, 0).C(6, -7, 16, -7, 24, 0).C(16, 7, 6, 7, 0, 0).Z();
        string body = p.str("fill=\"" + doc.linear(c.lighter(0.2), c.darker(0.15)) + "\" stroke=\"" +
                            c.darker(0.4).str() + "\" stroke-width=\"1\"") +
                      Path().M(2, 0).L(21, 0).str(strokeOnly(c.darker(0.35), 0.8, 0.8));
        return ids_[key] = doc.def("lf", "<g id=\"{id}\">" + body + "</g>");
    }
    // A hanging lantern 100 tall, hooked at the origin, drawn downwards.
    string lantern(Color c) {
        string key = "n" + c.str();
        if (auto it = ids_.find(key); it != ids_.end()) return it->second;
        Color gold = palette::gold, rim = gold.darker(0.35);
        Path body;
        body.M(0, 22).C(16, 26, 22, 42, 18, 58).C(15, 70, 8, 76, 0, 78).C(-8, 76, -15, 70, -18, 58).C(-22, 42, -16, 26, 0, 22).Z();
        // Strings added later lie on top: the glow comes first and stays behind the body, the ribs
        // and the gold belt follow it. The body runs from y 22 to 78 and the tassel's bead ends at
        // 97 + 2.6 = 99.6, so a scale of 0.9 hangs about 90 below the hook.
        string s = el("circle", {{"cx", 0}, {"cy", 52}, {"r", 44}}, "fill=\"" + glowGradient(doc, c.lighter(0.5), 0.45) + "\"") +
                   Path().M(0, 0).L(0, 12).str(strokeOnly(rim, 1.6)) +
                   Path().M(-10, 22).Q(0, 6, 10, 22).Z().str(fillStroke(gold, rim, 1.4)) +
                   body.str("fill=\"" + doc.radial(c.lighter(0.75), c, 0.5, 0.45, 0.6) + "\" stroke=\"" +
                            c.darker(0.4).str() + "\" stroke-width=\"1.6\"") +
                   Path().M(0, 22).C(-7, 36, -7, 64, 0, 78).M(0, 22).C(7, 36, 7, 64, 0, 78).str(strokeOnly(c.darker(0.3), 1.1, 0.7)) +
                   Path().M(-17, 48).Q(0, 53, 17, 48).str(strokeOnly(gold, 2.4)) +
                   el("rect", {{"x", -6}, {"y", 76}, {"width", 12}, {"height", 5}, {"rx", 2}}, fillStroke(gold, rim, 1)) +
                   Path().M(0, 81).L(0, 96).str(strokeOnly(c.darker(0.2), 2.4)) +
                   el("circle", {{"cx", 0}, {"cy", 97}, {"r", 2.6}}, fillOnly(c.darker(0.2))) +
                   gloss(-8, 40, 3, 8, 0.5);
        return ids_[key] = doc.def("ln", "<g id=\"{id}\">" + s + "</g>");
    }
    // A clay diya about 60 wide with its flame, sitting on the origin.
    string diya() {
        // There is a single colouring, so the key is a fixed word; it cannot match the other keys,
        // which are a letter followed by a colour.
        if (auto it = ids_.find("diya"); it != ids_.end()) return it->second;
        Color clay = Color::hex("#c0602a");
        Path bowl;
        // The belly of the bowl dips to y 8 and the flame's tip is at -46, so a diya placed at y
        // covers y - 46 to y + 8 at scale 1. Put the point a little above a shelf's edge to make
        // the bowl rest on it.
        bowl.M(-30, -12).Q(-22, 8, 0, 8).Q(22, 8, 34, -14).Q(18, -10, 0, -10).Q(-16, -10, -30, -12).Z();
        Path flame;
        flame.M(0, -46).C(8, -34, 10, -22, 0, -14).C(-10, -22, -8, -34, 0, -46).Z();
        string s = el("circle", {{"cx", 0}, {"cy", -28}, {"r", 34}}, "fill=\"" + glowGradient(doc, Color::hex("#ffd27a"), 0.55) + "\"") +
                   bowl.str("fill=\"" + doc.linear(clay.lighter(0.25), clay.darker(0.2)) + "\" stroke=\"" +
                            clay.darker(0.45).str() + "\" stroke-width=\"1.6\" stroke-linejoin=\"round\"") +
                   Path().M(-22, -3).Q(0, 3, 24, -5).str(strokeOnly(palette::gold, 2, 0.9, "3 3")) +
                   flame.str("fill=\"" + doc.radial(Color::hex("#fff6c8"), Color::hex("#ff9a1f"), 0.5, 0.7, 0.7) +
                             "\" stroke=\"#e8731a\" stroke-width=\"1\"");
        return ids_["diya"] = doc.def("dy", "<g id=\"{id}\">" + s + "</g>");
    }
    // A placed motif keeps the fills and strokes written in its definition, so `extra` cannot
    // recolour it; ask flower, leaf or lantern for another colour instead. The scale also applies
    // to line widths: a flower at 2.2 has an outline of 1.1 * 2.2 = 2.4.
    string use(const string& id, double x, double y, double s = 1, double rot = 0, const string& extra = "") {
        return "<use xlink:href=\"#" + id + "\" " + tr(x, y, s, rot) + (extra.empty() ? "" : " " + extra) + "/>";
    }

private:
    // From the kind and colour to the id in doc. Entries are added and never taken out, since a
    // definition stays in the document once it is written.
    std::map<string, string> ids_;
};

const Color kOrange = Color::hex("#ff8c1a"), kYellow = Color::hex("#ffc629"), kRed = Color::hex("#e2384d"),
            kPink = Color::hex("#ff6fa0"), kWhite = Color::hex("#fff8ee"), kTeal = Color::hex("#1fb5a8"),
            kGreen = Color::hex("#3fa34d"), kDeepGreen = Color::hex("#2a7a3a");

// Marigolds along a sagging curve from a to b (lowest point `sag` below the chord's middle),
// orange and yellow by turns with a leaf pair now and then.
string swag(Motifs& m, Pt a, Pt b, double sag, double r, Color c1 = kOrange, Color c2 = kYellow) {
    // A quadratic curve passes halfway between its control point and the middle of its chord,
    // hence twice the sag. With both ends at y 100 and a sag of 40 the control point is at 180 and
    // the curve's lowest point at 140.
    Pt ctl{(a.x + b.x) / 2, (a.y + b.y) / 2 + 2 * sag};
    auto at = [&](double t) {
        double u = 1 - t;
        return Pt{u * u * a.x + 2 * u * t * ctl.x + t * t * b.x, u * u * a.y + 2 * u * t * ctl.y + t * t * b.y};
    };
    double len = 0;
    Pt prev = a;
    // Adds up 40 short chords to get the curve's length. The result decides just how many flowers
    // are strung, so the small error of the chords does not matter.
    for (int i = 1; i <= 40; ++i) {
        Pt p = at(i / 40.0);
        len += std::hypot(p.x - prev.x, p.y - prev.y);
        prev = p;
    }
    // Flowers of radius r stand about 1.55 r apart, closer than their width, so they overlap into
    // a garland. A span of 192 with a sag of 40 is about 212 long; for r 13 that is 212 / 20.15,
    // so n is 10 and 11 flowers are placed. The minimum of 2 keeps the divisions by n valid and
    // gives even a short swag a middle.
    int n = std::max(2, int(len / (r * 1.55)));
    string f1 = m.flower(c1), f2 = m.flower(c2), lf = m.leaf(kGreen), out;
    // Leaves get a pass of their own before the flowers, so no leaf lies over a flower of the
    // swag. Counting from the nearer end, the places 2, 6, 10 and so on have a pair; with n = 10
    // these are i = 2 and i = 8. The two angles spread the pair 30 degrees to each side of
    // straight down.
    for (int i = 0; i <= n; ++i) {
        Pt p = at(double(i) / n);
        if (std::min(i, n - i) % 4 == 2) {
            out += m.use(lf, p.x, p.y, r / 14, 120) + m.use(lf, p.x, p.y, r / 14, 60);
        }
    }
    for (int i = 0; i <= n; ++i) {
        Pt p = at(double(i) / n);
        int k = std::min(i, n - i);  // counted from the nearer end: a mirrored swag matches
        // A head's rim repeats every 30 degrees, so a turn of 15 shifts its scallops by half a
        // step and neighbours do not look stamped. Colour and turn depend on k alone, so flower i
        // and flower n - i are alike.
        out += m.use(k % 2 ? f2 : f1, p.x, p.y, r / 10, (k % 3) * 15.0);
    }
    return out;
}

// A hanging strand of marigolds from (x, y0) down to y1, ending in a rose-red bud and a leaf.
string strand(Motifs& m, double x, double y0, double y1, double r, Color c1 = kOrange, Color c2 = kYellow) {
    string out = Path().M(x, y0).L(x, y1).str(strokeOnly(Color::hex("#7a4a1a"), 1.2, 0.7));
    // Heads stand at most a little over 1.6 r apart, with at least one gap because n is a divisor
    // below. From y 100 to 204 with r 11.7 the sum is 104 / 18.72, so n is 5 and six heads hang
    // 20.8 apart.
    int n = std::max(1, int((y1 - y0) / (r * 1.6)));
    string f1 = m.flower(c1), f2 = m.flower(c2), f3 = m.flower(kRed), lf = m.leaf(kGreen);
    // Drawn before the flowers so the bud covers the stalks. The angles 115 and 65 are 25 degrees
    // to each side of straight down, and the scale r / 12 makes each leaf 2 r long.
    out += m.use(lf, x, y1 + r * 0.6, r / 12, 115) + m.use(lf, x, y1 + r * 0.6, r / 12, 65);
    for (int i = 0; i <= n; ++i) {
        double y = y0 + (y1 - y0) * i / n;
        // The last head is the red bud, a tenth larger than the others. The colours above it
        // alternate from the top, c1 first, so two strands side by side can be told apart by
        // swapping c1 and c2.
        out += m.use(i == n ? f3 : (i % 2 ? f2 : f1), x, y, r / 10 * (i == n ? 1.1 : 1), (i % 3) * 15.0);
    }
    return out;
}

// A toran: a cord of mango leaves pointing down with marigolds between, from x0 to x1 at y.
string toran(Motifs& m, double x0, double x1, double y, double leafLen) {
    string out, lf1 = m.leaf(kGreen), lf2 = m.leaf(kDeepGreen), fl = m.flower(kOrange);
    // Leaves stand half a leaf length apart, and whatever does not divide evenly is left over at
    // both ends alike. From 204 to 564 with leaves of 44 the step is 22 and n is 16; the row is
    // 352 wide and starts at 384 - 176 = 208.
    double step = leafLen * 0.5;
    int n = int((x1 - x0) / step);
    double start = (x0 + x1) / 2 - n * step / 2;
    // From both ends to the middle, so a leaf overlaps its neighbour the same way on both sides;
    // the middle leaf hangs straight.
    auto leaf = [&](int i, int k) {
        // The tilt goes through -4, 0 and 4 degrees as k grows and changes its sign in the right
        // half, so leaf i and leaf n - i lean as mirror images. With an even n the middle leaf has
        // 2 * i == n and stays straight.
        double tilt = 2 * i == n ? 0 : (k % 3 - 1) * 4 * (2 * i < n ? 1 : -1);
        out +=
            m.use(k % 2 ? lf2 : lf1, start + i * step, y + 2, leafLen / 24 * (k % 2 ? 0.9 : 1.05), 90 + tilt);
    };
    // k counts pairs from the ends inwards. With n = 16 it runs from 0 to 8, and at 8 both sides
    // name the same leaf, which the test keeps from being drawn twice. With an odd n there is no
    // single middle leaf and each k draws two.
    for (int k = 0; 2 * k <= n; ++k) {
        leaf(k, k);
        if (n - k != k) leaf(n - k, k);
    }
    // The cord follows the leaves because it has to hide their stalks, which begin 2 below y.
    out += Path().M(x0, y).L(x1, y).str(strokeOnly(Color::hex("#b5651d"), 3));
    // One marigold at each second leaf, counted from the nearer end so both halves agree: with n =
    // 16 they are at 0, 2, 4 up to 16, with n = 5 at 0, 2, 3 and 5.
    for (int i = 0; i <= n; ++i)
        if (std::min(i, n - i) % 2 == 0) out += m.use(fl, start + i * step, y, leafLen / 40);
    return out;
}

// An onion (Mughal) arch outline: verticals from `bottom` up to `shoulder`, curving to a point.
Path archPath(double cx, double w, double apex, double shoulder, double bottom) {
    // Expects apex < shoulder < bottom, as y grows downwards. The first control point is straight
    // above the shoulder, so the upright runs into the curve without a kink; the second is 0.16 w
    // from the centre and 0.3 a below the apex, so the two halves meet in a point and not in a
    // round top.
    double l = cx - w / 2, r = cx + w / 2, a = shoulder - apex;
    Path p;
    p.M(l, bottom).L(l, shoulder).C(l, shoulder - 0.62 * a, cx - 0.16 * w, apex + 0.3 * a, cx, apex);
    p.C(cx + 0.16 * w, apex + 0.3 * a, r, shoulder - 0.62 * a, r, shoulder).L(r, bottom).Z();
    return p;
}

// A round rangoli of petal rings and dots, centred at (cx, cy), drawn flattened by `squash`
// (a floor seen from the front).
string rangoli(Svg& doc, double cx, double cy, double r, double squash,
               std::initializer_list<Color> ringColours) {
    // Copied into a vector because an initializer_list has no index operator and the rings look up
    // their colour by number.
    std::vector<Color> cs(ringColours);
    string inner;
    inner += el("circle", {{"r", r}}, fillStroke(kWhite, Color::hex("#e0c8a8"), r * 0.02));
    int ring = 0;
    // Each ring has 0.7 of the radius before it, starting at 0.92 r: 0.92, 0.64, 0.45, 0.32 and
    // 0.22, and the next, 0.15, is under the limit. So at most five colours are drawn, and fewer
    // when the list is shorter; the first colour is the outermost ring.
    for (double rr = r * 0.92; rr > r * 0.18 && ring < int(cs.size()); rr *= 0.7, ++ring) {
        Color c = cs[ring];
        // The outermost ring has 16 petals, after it 12 and 8 take turns. Odd rings are also
        // turned by half a petal, which the angle below adds as 180 / n, so their petals do not
        // line up with those of the ring around them.
        int n = 8 + (ring % 2) * 4 + (ring == 0 ? 8 : 0);
        for (int i = 0; i < n; ++i) {
            double a = 360.0 * i / n + (ring % 2) * 180.0 / n;
            Path petal;
            // pl is the petal's length inwards from the ring's rim. pw is 45 percent of one
            // petal's share of the circumference and is used to each side, so a ring with more
            // petals gets slimmer ones. The petal is built pointing up at the top of the ring and
            // then turned about the centre.
            double pl = rr * 0.42, pw = rr * 2 * kPi / n * 0.45;
            petal.M(0, -rr + pl).C(pw, -rr + pl * 0.6, pw * 0.6, -rr + pl * 0.1, 0, -rr).C(-pw * 0.6, -rr + pl * 0.1, -pw, -rr + pl * 0.6, 0, -rr + pl).Z();
            inner += petal.str("transform=\"rotate(" + num(a) + ")\" " + fillStroke(c, c.darker(0.3), r * 0.012));
        }
        // This disc ends at 0.55 rr, just short of the petals' roots at 0.58 rr. The next ring,
        // with its rim at 0.7 rr, is drawn over it and over the inner part of these petals, which
        // is why the loop has to go from the outside in.
        inner += el("circle", {{"r", rr - rr * 0.45}}, fillOnly(c.lighter(0.55)));
        for (int i = 0; i < n; ++i) {
            double a = 2 * kPi * (i + 0.5) / n;
            inner += el("circle", {{"cx", (rr - rr * 0.5) * std::cos(a)}, {"cy", (rr - rr * 0.5) * std::sin(a)}, {"r", r * 0.022}},
                        fillOnly(Color::hex("#ffffff")));
        }
    }
    inner += el("circle", {{"r", r * 0.14}}, fillStroke(kYellow, kOrange.darker(0.2), r * 0.02));
    inner += el("circle", {{"r", r * 0.06}}, fillOnly(kRed));
    (void)doc;
    // The picture is built as a circle round the origin and flattened at the end, so line widths
    // shrink with it. The move stands before the scale, which keeps the centre at (cx, cy): a
    // radius of 150 with a squash of 0.42 reaches 63 above and below cy.
    return group("transform=\"translate(" + num(cx) + " " + num(cy) + ") scale(1 " + num(squash) + ")\"", inner);
}

// A lotus of layered petals, sitting on (cx, cy), `s` = half its width.
string lotus(Svg& doc, double cx, double cy, double s, Color c) {
    string out;
    auto petal = [&](double ang, double len, double wid, Color col) {
        Path p;
        // A petal grows from the origin straight up to -len and is then turned about its root, so
        // all seven fan out from the single point (cx, cy). `wid` is where the control points are;
        // the petal itself is narrower.
        p.M(0, 0).C(wid, -len * 0.35, wid * 0.7, -len * 0.85, 0, -len).C(-wid * 0.7, -len * 0.85, -wid, -len * 0.35, 0, 0).Z();
        // The outline is 3 percent of s but not under 1, so small flowers keep a visible edge: s
        // 20 would give 0.6 and gets 1, s 62 gives 1.86.
        return p.str("transform=\"translate(" + num(cx) + " " + num(cy) + ") rotate(" + num(ang) + ")\" fill=\"" +
                     doc.linear(col.lighter(0.45), col) + "\" stroke=\"" + col.darker(0.35).str() +
                     "\" stroke-width=\"" + num(std::max(1.0, s * 0.03)) + "\" stroke-linejoin=\"round\"");
    };
    // Painted from the outside to the middle, each pair over the one before and lighter than it,
    // which puts the upright petal in front. The outer tips reach 0.9 s * sin 75, about 0.87 s, to
    // each side, and the middle one rises 1.25 s above cy.
    for (double a : {-75.0, 75.0}) out += petal(a, s * 0.9, s * 0.28, c.darker(0.08));
    for (double a : {-48.0, 48.0}) out += petal(a, s * 1.05, s * 0.32, c);
    for (double a : {-22.0, 22.0}) out += petal(a, s * 1.15, s * 0.34, c.lighter(0.1));
    out += petal(0, s * 1.25, s * 0.36, c.lighter(0.2));
    return out;
}

// A paisley (mango) drop, its round end at the origin, tail curling up and right, ~40 long.
string paisley(double x, double y, double s, double rot, Color fill, Color line) {
    // The shape is drawn in units of its own and placed by tr, so s scales its line widths too:
    // the outline of 1.6 becomes 2.24 at s 1.4. `rot` turns it clockwise about the round end,
    // which stays at (x, y).
    Path p;
    p.M(0, 12).C(-14, 12, -16, -6, -6, -14).C(2, -20, 16, -22, 22, -34).C(24, -18, 18, 4, 0, 12).Z();
    Path inner;
    inner.M(-1, 5).C(-8, 5, -9, -4, -3, -8).C(3, -11, 9, -14, 13, -20);
    string g = p.str(fillStroke(fill, line, 1.6)) + inner.str(strokeOnly(line, 1.3, 0.8)) +
               el("circle", {{"cx", -2}, {"cy", -1}, {"r", 2.4}}, fillOnly(line));
    return group(tr(x, y, s, rot), g);
}

// A carved pillar from y0 (top) to y1 (bottom), centred at x, `w` wide.
string pillar(Svg& doc, double x, double y0, double y1, double w, Color c) {
    Color gold = palette::gold;
    // The gradient runs from left to right; its light stop at 0.35 between darker edges makes a
    // flat rectangle look round. The caps below have a gradient of the same kind in gold.
    string shaft = linearStops(doc, 0, 0, 1, 0,
                               {{0, c.darker(0.18)}, {0.35, c.lighter(0.35)}, {0.6, c}, {1, c.darker(0.25)}});
    string cap = linearStops(doc, 0, 0, 1, 0,
                             {{0, gold.darker(0.2)}, {0.4, gold.lighter(0.4)}, {1, gold.darker(0.3)}});
    // The shaft starts half a width below y0 and is h - w high, so both its ends lie under the
    // capital and the base, which are 0.7 w high. From 200 to 860 with w 44 the shaft covers 222
    // to 838, the capital ends at 230.8 and the base begins at 829.2. The height has to be greater
    // than w.
    double h = y1 - y0;
    string out = el("rect", {{"x", x - w / 2}, {"y", y0 + w * 0.5}, {"width", w}, {"height", h - w}},
                    "fill=\"" + shaft + "\" stroke=\"" + c.darker(0.4).str() + "\" stroke-width=\"2\"");
    // capital and base
    for (double yy : {y0, y1 - w * 0.7}) {
        out += el("rect", {{"x", x - w * 0.75}, {"y", yy}, {"width", w * 1.5}, {"height", w * 0.7}, {"rx", w * 0.15}},
                  "fill=\"" + cap + "\" stroke=\"" + gold.darker(0.45).str() + "\" stroke-width=\"2\"");
    }
    // Three gold rings at 18, 50 and 82 percent of the shaft's length. yy is a ring's middle, so
    // half its height of 0.18 w is taken off for the rectangle's top.
    for (double t : {0.18, 0.5, 0.82}) {
        double yy = y0 + w * 0.5 + (h - w) * t;
        out += el("rect", {{"x", x - w * 0.56}, {"y", yy - w * 0.09}, {"width", w * 1.12}, {"height", w * 0.18}, {"rx", w * 0.08}},
                  "fill=\"" + cap + "\" stroke=\"" + gold.darker(0.45).str() + "\" stroke-width=\"1.4\"");
    }
    return out;
}

// A side curtain from x0 (the outer edge) to x1, top y0 to bottom y1, tied back at tieY.
string curtain(Svg& doc, double x0, double x1, double y0, double y1, double tieY, Color c) {
    // w keeps its sign, so when x1 is left of x0 the same offsets run to the left and the curtain
    // comes out mirrored. Just the gradient's direction and the tassel's lean have to ask for the
    // side.
    bool left = x1 > x0;
    double w = x1 - x0, tieX = x0 + w * 0.45;
    Path p;
    // The cloth is full width at the top, narrows to 45 percent at the tie and widens to 80
    // percent at the hem. From 0 to 150 that puts the tie at 67.5 and the hem's inner corner at
    // 120.
    p.M(x0, y0).L(x1, y0).C(x1, y0 + (tieY - y0) * 0.5, tieX + w * 0.1, tieY - (tieY - y0) * 0.2, tieX, tieY);
    p.C(tieX + w * 0.25, tieY + (y1 - tieY) * 0.4, x0 + w * 0.85, y1 - (y1 - tieY) * 0.2, x0 + w * 0.8, y1).L(x0, y1).Z();
    string folds = linearStops(doc, left ? 0 : 1, 0, left ? 1 : 0, 0,
                               {{0, c.darker(0.2)},
                                {0.15, c.lighter(0.2)},
                                {0.3, c.darker(0.1)},
                                {0.5, c.lighter(0.25)},
                                {0.7, c.darker(0.12)},
                                {0.85, c.lighter(0.15)},
                                {1, c.darker(0.15)}});
    string out = p.str("fill=\"" + folds + "\" stroke=\"" + c.darker(0.4).str() + "\" stroke-width=\"2.5\" stroke-linejoin=\"round\"");
    // gold trim along the inner edge and the tie-back
    Path edge;
    // These are the two curves of the cloth's inner edge again, without the rest of the outline.
    // Their numbers have to change together with those in `p`, or the gold trim leaves the cloth.
    edge.M(x1, y0).C(x1, y0 + (tieY - y0) * 0.5, tieX + w * 0.1, tieY - (tieY - y0) * 0.2, tieX, tieY);
    edge.C(tieX + w * 0.25, tieY + (y1 - tieY) * 0.4, x0 + w * 0.85, y1 - (y1 - tieY) * 0.2, x0 + w * 0.8, y1);
    out += edge.str(strokeOnly(palette::gold, 5, 0.95));
    // The band is centred on the gathered cloth and reaches 6 beyond it to each side; abs is
    // needed because tieX - x0 is negative for a right-hand curtain. With x0 0 and tieX 67.5 it
    // runs from -6 to 73.5.
    double bandX = (x0 + tieX) / 2, bandR = std::abs(tieX - x0) / 2 + 6;
    // the tie-back: a gold band wrapped round the gathered cloth
    Path band;
    double bx0 = bandX - bandR, bx1 = bandX + bandR;
    band.M(bx0, tieY - 11).Q(bandX, tieY - 1, bx1, tieY - 11).L(bx1, tieY + 9).Q(bandX, tieY + 19, bx0, tieY + 9).Z();
    out += band.str(fillStroke(palette::gold, palette::gold.darker(0.45), 2));
    out += Path().M(bx0, tieY - 1).Q(bandX, tieY + 9, bx1, tieY - 1).str(strokeOnly(palette::gold.darker(0.25), 2));
    out += Path().M(tieX, tieY).L(tieX + (left ? 6 : -6), tieY + 44).str(strokeOnly(palette::gold.darker(0.15), 5));
    out += el("ellipse", {{"cx", tieX + (left ? 6 : -6)}, {"cy", tieY + 50}, {"rx", 7}, {"ry", 10}},
              fillStroke(palette::vermilion, palette::vermilion.darker(0.4), 1.5));
    return out;
}

// A scalloped pelmet across the whole top, `depth` deep, with tassels at the joins.
string valance(Svg& doc, double y, double depth, int n, Color c, Color trim) {
    double w = doc.w, step = w / n;
    Path p;
    p.M(0, 0).L(w, 0).L(w, y);
    // The outline has gone along the top to the right edge at y, so the scallops are laid from
    // right to left and end at x 0, where closing the path draws the left edge. Each control point
    // is 2 * depth down, so a scallop reaches y + depth: 120 for y 86 and depth 34.
    for (int i = n; i > 0; --i) {
        double xa = step * i, xb = step * (i - 1);
        p.Q((xa + xb) / 2, y + depth * 2, xb, y);
    }
    p.Z();
    string out = p.str("fill=\"" + doc.linear(c.lighter(0.12), c.darker(0.15)) + "\" stroke=\"" + c.darker(0.45).str() +
                       "\" stroke-width=\"2\"");
    Path t;
    t.M(w, y);
    // The trim repeats the scallops with control points 10 higher, which lifts the curve 5 in the
    // middle of each scallop and leaves the joins where they are.
    for (int i = n; i > 0; --i) t.Q(step * (i - 0.5), y + depth * 2 - 10, step * (i - 1), y);
    out += t.str(strokeOnly(trim, 4, 0.95));
    out += el("rect", {{"x", 0}, {"y", y - 14}, {"width", w}, {"height", 8}}, fillOnly(trim, 0.9));
    // There is one tassel more than there are scallops, because both edges of the picture have one
    // too; of those two just the inner half shows.
    for (int i = 0; i <= n; ++i) {
        double x = step * i;
        out += Path().M(x, y).L(x, y + depth * 0.9).str(strokeOnly(trim.darker(0.15), 3));
        out += el("circle", {{"cx", x}, {"cy", y + depth * 0.9 + 4}, {"r", 6}}, fillStroke(trim, trim.darker(0.4), 1.4));
    }
    return out;
}

// A subtle repeating wall motif (a small four-petal flower), symmetric about the middle.
string wallPattern(Svg& doc, double y0, double y1, double tile, Color c, double opacity) {
    double h = tile * 0.5;
    // The flower is drawn round the middle of a tile by moving the origin to (h, h); the corner
    // dots further down are outside this group and use the tile's own corner as origin.
    string motif = "<g transform=\"translate(" + num(h) + " " + num(h) + ")\">";
    for (int i = 0; i < 4; ++i)
        motif += el("ellipse", {{"cx", 0}, {"cy", -tile * 0.14}, {"rx", tile * 0.07}, {"ry", tile * 0.13}},
                    "transform=\"rotate(" + std::to_string(i * 90) + ")\" fill=\"" + c.str() + "\"");
    motif += el("circle", {{"r", tile * 0.04}}, fillOnly(c)) + "</g>";
    // A dot is centred on each corner of the tile, and the tile shows a quarter of it. Four
    // neighbouring tiles put the quarters together, so all four dots must have the same size and
    // colour.
    for (int i = 0; i < 4; ++i) {
        double x = (i % 2) ? tile : 0, y = (i / 2) ? tile : 0;
        motif += el("circle", {{"cx", x}, {"cy", y}, {"r", tile * 0.035}}, fillOnly(c));
    }
    // Tiles are counted from doc.w / 2 - h, which puts a flower's centre on the middle line and
    // makes the wall mirror-symmetric for any tile size: 384 - 48 = 336 for a tile of 96.
    // Vertically they start at y0, so the top row is whole.
    string id = doc.def("pt", "<pattern id=\"{id}\" patternUnits=\"userSpaceOnUse\" x=\"" + num(doc.w / 2 - h) + "\" y=\"" +
                                  num(y0) + "\" width=\"" + num(tile) + "\" height=\"" + num(tile) + "\">" + motif +
                                  "</pattern>");
    return el("rect", {{"x", 0}, {"y", y0}, {"width", doc.w}, {"height", y1 - y0}},
              "fill=\"url(#" + id + ")\" opacity=\"" + num(opacity) + "\"");
}

// A floor from y to the bottom: a vertical gradient with a few lines running to the middle.
string floor(Svg& doc, double y, Color near, Color far, Color line) {
    // The far colour is at the top, where the floor meets the wall, and the near colour at the
    // bottom, although the parameters come in the opposite order.
    string out = el("rect", {{"x", 0}, {"y", y}, {"width", doc.w}, {"height", doc.h - y}},
                    "fill=\"" + doc.linear(far, near) + "\"");
    out += el("rect", {{"x", 0}, {"y", y}, {"width", doc.w}, {"height", 6}}, fillOnly(far.darker(0.25), 0.6));
    double cx = doc.w / 2;
    // Thirteen lines start 34 apart at the wall and end 150 apart at the bottom, so they spread as
    // boards do in perspective. Those that end beyond the edge, from i = 3 with its 384 + 450 =
    // 834 onwards, are cut by the picture.
    for (int i = -6; i <= 6; ++i) {
        double xb = cx + i * 150;
        out += Path().M(cx + i * 34, y + 6).L(xb, doc.h).str(strokeOnly(line, 2, 0.35));
    }
    // The gaps between the cross lines grow downwards, 0.18, 0.26 and then 0.34 of the floor's
    // height, which makes the upper part look further away.
    for (double t : {0.12, 0.3, 0.56, 0.9}) {
        double yy = y + (doc.h - y) * t;
        out += Path().M(0, yy).L(doc.w, yy).str(strokeOnly(line, 2, 0.3));
    }
    return out;
}

// A wall: a vertical gradient from y0 to y1 and a dado band with a gold line at its top.
string wall(Svg& doc, double y0, double y1, Color top, Color bottom) {
    return el("rect", {{"x", 0}, {"y", y0}, {"width", doc.w}, {"height", y1 - y0}},
              "fill=\"" + doc.linear(top, bottom) + "\"");
}

string dado(Svg& doc, double y0, double y1, Color c) {
    string out = el("rect", {{"x", 0}, {"y", y0}, {"width", doc.w}, {"height", y1 - y0}},
                    "fill=\"" + doc.linear(c.lighter(0.1), c.darker(0.12)) + "\"");
    // The rail lies across y0, 5 above and 5 below, and covers the seam between wall and dado.
    // Draw the dado after the wall for that reason.
    out += el("rect", {{"x", 0}, {"y", y0 - 5}, {"width", doc.w}, {"height", 10}},
              fillStroke(palette::gold, palette::gold.darker(0.4), 1.5));
    // a row of small arches on the dado
    for (int i = 0; i < 8; ++i) {
        // Eight arches 96 apart have their centres at 48, 144 up to 720 and so fill a width of 768
        // symmetrically; another width needs other numbers here. Each is 56 wide, which leaves 40
        // between neighbours.
        double cx = 48 + i * 96;
        out += archPath(cx, 56, y0 + 16, y0 + 40, y1 - 14).str(fillStroke(c.lighter(0.16), c.darker(0.3), 2, 0.9));
    }
    return out;
}

// Sunbeams from (cx, cy): alternating soft wedges. `phase` turns them by a share of a beam's
// period; -0.25 centres a beam on each axis, so an even number of beams is mirror-symmetric.
string sunburst(Svg& doc, double cx, double cy, double r, int n, Color c, double opacity, double phase = 0) {
    Path p;
    for (int i = 0; i < n; ++i) {
        // A beam takes up the first half of its period. With 24 beams the period is 15 degrees; a
        // phase of -0.25 puts beam 0 from -3.75 to 3.75 degrees, centred on the axis. The wedges
        // are parts of one path and get a single opacity.
        double a0 = 2 * kPi * (i + phase) / n, a1 = 2 * kPi * (i + phase + 0.5) / n;
        p.M(cx, cy).L(cx + r * std::cos(a0), cy + r * std::sin(a0)).L(cx + r * std::cos(a1), cy + r * std::sin(a1)).Z();
    }
    (void)doc;
    return p.str(fillOnly(c, opacity));
}

// Bunting: little triangle flags along a sagging cord.
string bunting(double x0, double x1, double y, double sag, double size, std::initializer_list<Color> colours) {
    std::vector<Color> cs(colours);
    string out = Path().M(x0, y).Q((x0 + x1) / 2, y + 2 * sag, x1, y).str(strokeOnly(Color::hex("#8a5a2a"), 2));
    // Flags stand at least 1.3 sizes apart, and the span has to hold one such step because n is a
    // divisor below. For 768 and a size of 34 the step is 44.2, so n is 17 and 18 flags hang.
    int n = int((x1 - x0) / (size * 1.3));
    for (int i = 0; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        // The same quadratic curve as the cord above, worked out at t, so the flags' top edges lie
        // on it. A change to the cord's control point has to be made here too.
        double x = u * u * x0 + 2 * u * t * (x0 + x1) / 2 + t * t * x1, yy = u * u * y + 2 * u * t * (y + 2 * sag) + t * t * y;
        // The colour is counted from the nearer end, so flag i and flag n - i match and the row is
        // symmetric. The list repeats when it runs out and must not be empty.
        Color c = cs[size_t(std::min(i, n - i)) % cs.size()];
        out += Path().M(x - size / 2, yy).L(x + size / 2, yy).L(x, yy + size * 1.1).Z().str(fillStroke(c, c.darker(0.35), 1.5));
    }
    return out;
}

// A four-pointed twinkle.
string sparkle(double x, double y, double r, Color c = Color::hex("#fffbe0")) {
    // The four curves all have the centre as their control point, which pulls the sides in and
    // leaves four thin points at a distance of r.
    return Path().M(x, y - r).Q(x, y, x + r, y).Q(x, y, x, y + r).Q(x, y, x - r, y).Q(x, y, x, y - r).Z().str(fillOnly(c));
}

}  // namespace

// --- backgrounds --------------------------------------------------------------------------
namespace {

// The grid on which the backgrounds are laid out, in these names or in plain numbers such as 384
// for the middle. Helpers like floor and valance measure by doc.w and doc.h instead, so the two
// agree when the picture itself is 768 x 1024.
constexpr double kW = 768, kH = 1024;

// The whole picture in a vertical gradient of these stops (a sky, a wall).
string wash(Svg& doc, const std::vector<Stop>& stops) {
    return rect(0, 0, kW, kH, "fill=\"" + linearStops(doc, 0, 0, 0, 1, stops) + "\"");
}

// Swags across the top: `n` marigold swags hanging between the top corners, and strands
// where they meet.
string topSwags(Motifs& m, double y, int n, double sag, double r, bool strands = true) {
    string out;
    // Neighbouring swags share an end point, and the strands hang from these points and from both
    // corners, so there are n + 1 of them. They are drawn after the swags to cover the joins, and
    // at 2.6 times the sag they hang well below the swags' lowest flowers.
    double step = kW / n;
    for (int i = 0; i < n; ++i) out += swag(m, {step * i, y}, {step * (i + 1), y}, sag, r);
    if (strands)
        for (int i = 0; i <= n; ++i) out += strand(m, step * i, y, y + sag * 2.6, r * 0.9);
    return out;
}

// An arched window with a sky view, `frame` in colour c.
string archWindow(Svg& doc, double cx, double w, double apex, double shoulder, double bottom, Color skyTop,
                  Color skyBottom, Color frame) {
    // The frame is a larger arch drawn first, 14 wider on each side and 22 higher; the opening is
    // then painted over it with the sky. Expects apex < shoulder < bottom, as archPath does.
    string out = archPath(cx, w + 28, apex - 22, shoulder, bottom + 10).str(shaded(doc, frame, 3));
    out += archPath(cx, w, apex, shoulder, bottom).str("fill=\"" + doc.linear(skyTop, skyBottom) + "\" stroke=\"" +
                                                       frame.darker(0.45).str() + "\" stroke-width=\"3\"");
    // The bars and the sill come last so that they lie over the sky. The bar across is 35 percent
    // of the way from the shoulder to the bottom.
    out += Path().M(cx, apex + 10).L(cx, bottom).M(cx - w / 2, shoulder + (bottom - shoulder) * 0.35).L(cx + w / 2, shoulder + (bottom - shoulder) * 0.35)
               .str(strokeOnly(frame.darker(0.2), 6));
    out += rect(cx - w / 2 - 24, bottom, w + 48, 16, shaded(doc, frame, 2.5));
    return out;
}

// A potted plant: a round pot and a bush of leaves, standing on (x, y).
string pottedPlant(Svg& doc, Motifs& m, double x, double y, double s, Color pot) {
    string out;
    string lf = m.leaf(kGreen), lf2 = m.leaf(kDeepGreen);
    // Nine leaves fan out from one point at -160 to -20 degrees; negative angles point upwards.
    // Their root is 40 s above the foot of the pot, and the pot, whose body is 46 s high, is
    // painted later and hides it.
    for (int i = 0; i < 9; ++i) {
        double a = -160 + i * 17.5;
        out += m.use(i % 2 ? lf : lf2, x, y - 40 * s, 2.4 * s, a);
    }
    // Calling flower inside the loop is cheap, since after the first use of a colour it returns
    // the stored id. The five heads are 22 s apart round x, and the odd ones sit 14 s higher.
    for (int i = 0; i < 5; ++i) out += m.use(m.flower(i % 2 ? kPink : kRed), x + (i - 2) * 22 * s, y - 78 * s - (i % 2) * 14 * s, 0.9 * s);
    Path p;
    p.M(x - 34 * s, y - 46 * s).L(x + 34 * s, y - 46 * s).L(x + 26 * s, y).L(x - 26 * s, y).Z();
    out += p.str(shaded(doc, pot, 2.5));
    out += rect(x - 38 * s, y - 54 * s, 76 * s, 12 * s, shaded(doc, pot.lighter(0.1), 2.5));
    out += Path().M(x - 28 * s, y - 26 * s).L(x + 28 * s, y - 26 * s).str(strokeOnly(palette::gold, 3 * s, 0.9, "2 6"));
    return out;
}

// An onion-domed palace skyline (symmetric): a big dome in the middle, two smaller ones and
// minarets, standing on y.
string palace(Svg& doc, double y, double scale, Color c, Color windows) {
    string out;
    auto dome = [&](double cx, double w, double top, double base) {
        Path p;
        // The first control point lies 0.62 w from the centre while the base is 0.5 w, and this
        // makes the dome swell out over its wall before it closes to a point. `top` is the smaller
        // y of the two.
        p.M(cx - w / 2, base).C(cx - w * 0.62, base - (base - top) * 0.55, cx - w * 0.2, top + (base - top) * 0.25, cx, top);
        p.C(cx + w * 0.2, top + (base - top) * 0.25, cx + w * 0.62, base - (base - top) * 0.55, cx + w / 2, base).Z();
        return p.str(shaded(doc, c.lighter(0.1), 2.5)) +
               Path().M(cx, top).L(cx, top - 18 * scale).str(strokeOnly(palette::gold.darker(0.2), 3 * scale)) +
               el("circle", {{"cx", cx}, {"cy", top - 20 * scale}, {"r", 4 * scale}}, fillOnly(palette::gold));
    };
    // Everything is measured from the middle and from y in steps of `scale`, minarets first and
    // the hall last, so the parts nearer the middle overlap the outer ones. At scale 1 the side
    // wings reach 30 under the hall, and the highest ball ends 424 above y.
    double cx = kW / 2, s = scale;
    // minarets
    for (double dx : {-300.0, 300.0}) {
        double x = cx + dx * s;
        out += rect(x - 14 * s, y - 230 * s, 28 * s, 230 * s, shaded(doc, c, 2));
        out += dome(x, 40 * s, y - 290 * s, y - 230 * s);
        out += rect(x - 20 * s, y - 160 * s, 40 * s, 8 * s, fillOnly(c.darker(0.2)));
    }
    // side wings and domes
    for (double dx : {-170.0, 170.0}) {
        double x = cx + dx * s;
        out += rect(x - 90 * s, y - 150 * s, 180 * s, 150 * s, shaded(doc, c, 2));
        out += dome(x, 90 * s, y - 240 * s, y - 150 * s);
        for (double wx : {-45.0, 0.0, 45.0})
            out += archPath(x + wx * s, 26 * s, y - 120 * s, y - 100 * s, y - 40 * s).str(fillOnly(windows));
    }
    out += rect(cx - 110 * s, y - 210 * s, 220 * s, 210 * s, shaded(doc, c.lighter(0.05), 2.5));
    out += dome(cx, 200 * s, y - 400 * s, y - 210 * s);
    out += archPath(cx, 90 * s, y - 190 * s, y - 140 * s, y).str(fillOnly(windows));
    return out;
}

// A rounded plinth / stage at the bottom centre, top at y.
string stage(Svg& doc, double cx, double y, double w, double h, Color c) {
    // A drum seen from slightly above: foot ellipse, straight side, then the top ellipse over the
    // side's upper edge. y is the middle of the top, whose far rim rises another 0.45 h, so leave
    // that room above it.
    string out = el("ellipse", {{"cx", cx}, {"cy", y + h}, {"rx", w / 2}, {"ry", h * 0.45}}, shaded(doc, c.darker(0.1), 3));
    out += rect(cx - w / 2, y, w, h, "fill=\"" + doc.linear(c, c.darker(0.15)) + "\"");
    out += el("ellipse", {{"cx", cx}, {"cy", y}, {"rx", w / 2}, {"ry", h * 0.45}}, shaded(doc, c.lighter(0.2), 3));
    out += Path().M(cx - w / 2, y).L(cx - w / 2, y + h).M(cx + w / 2, y).L(cx + w / 2, y + h).str(strokeOnly(c.darker(0.4), 3));
    // The dashed ring lies 14 inside the top at the sides and 8 at front and back. Its second
    // radius is h * 0.45 - 8, so h has to be over 18; at 40 it is 10.
    out += el("ellipse", {{"cx", cx}, {"cy", y}, {"rx", w / 2 - 14}, {"ry", h * 0.45 - 8}}, strokeOnly(palette::gold, 4, 0.9, "10 8"));
    return out;
}

// --- one picture per background ----

// The title: a sunset palace framed by a mandap's arches, swags and lanterns, a rangoli.
string titleBg(Svg& doc) {
    Motifs m(doc);
    string out = wash(doc, {{0, Color::hex("#ff7e8a")},
                            {0.45, Color::hex("#ffb36b")},
                            {0.75, Color::hex("#ffe09a")},
                            {1, Color::hex("#ffe9b8")}});
    out += sunburst(doc, kW / 2, 700, 900, 24, Color::hex("#fff3c4"), 0.22, -0.25);
    out += halo(kW / 2, 700, 260, Color::hex("#fff6d0"), 0.8);
    // The palace stands on y 820 and the floor begins there. The floor is drawn afterwards and its
    // dark edge closes the foot of the walls, so the two numbers have to move together.
    out += palace(doc, 820, 1.0, Color::hex("#f7c6b8"), Color::hex("#b0506a"));
    out += floor(doc, 820, Color::hex("#d9825a"), Color::hex("#f2b27a"), Color::hex("#b35a3a"));
    out += rangoli(doc, kW / 2, 925, 150, 0.42, {kPink, kOrange, kTeal, kYellow});
    // mandap frame: two pillars and an arched top
    string half = pillar(doc, 40, 200, 860, 44, Color::hex("#c0392b"));
    // Follows the pillar in the string and so hangs in front of it. The right-hand pillar, curtain
    // and lantern come from mirrored.
    half += curtain(doc, 0, 150, 120, 900, 560, Color::hex("#c81d4a"));
    half += m.use(m.lantern(Color::hex("#ff5a5a")), 150, 120, 1.1);
    out += mirrored(doc, half);
    // The pelmet and the swags run across the whole width and are symmetric by themselves, so they
    // are added outside the mirrored half. They come last to cover the tops of the curtains and
    // the lanterns' hooks.
    out += valance(doc, 86, 34, 8, Color::hex("#a3153c"), palette::gold);
    out += topSwags(m, 100, 4, 40, 13);
    return out;
}

// Level selection: a warm festive sunburst with lanterns, bunting and side strands.
string levelBg(Svg& doc) {
    Motifs m(doc);
    string out =
        wash(doc, {{0, Color::hex("#ff9a6b")}, {0.5, Color::hex("#ffc27a")}, {1, Color::hex("#ff9a7a")}});
    out += sunburst(doc, kW / 2, kH / 2, 900, 28, Color::hex("#fff0c0"), 0.28, -0.25);
    out += wallPattern(doc, 0, kH, 96, Color::hex("#ffffff"), 0.12);
    string half;
    for (int i = 0; i < 3; ++i) half += paisley(30, 240 + i * 260, 1.3, 20, kPink, Color::hex("#b0305a"));
    half += m.use(m.lantern(Color::hex("#ff4f6a")), 110, 96, 0.9) + m.use(m.lantern(kYellow.darker(0.05)), 230, 96, 0.7);
    // Centred on the bottom left corner, so a quarter of the rangoli shows; mirrored puts the
    // other quarter in the right corner. The band along the bottom is drawn later and covers its
    // lowest 24.
    half += rangoli(doc, 0, kH, 180, 1, {kPink, kYellow, kTeal});
    out += mirrored(doc, half);
    out += rect(0, 0, kW, 30, fillStroke(Color::hex("#a3153c"), palette::gold, 4));
    out += bunting(0, kW, 34, 26, 34, {kRed, kYellow, kTeal, kPink, kOrange});
    // The swags start at the lower edge of the top band and hang in front of the bunting, whose
    // cord begins 4 lower. They go without strands.
    out += topSwags(m, 30, 3, 30, 12, false);
    out += rect(0, kH - 24, kW, 24, fillStroke(Color::hex("#a3153c"), palette::gold, 4));
    return out;
}

// The loading screen: a deep festive night glow, a lotus mandala, a row of diyas.
string loadingBg(Svg& doc) {
    Motifs m(doc);
    string out =
        wash(doc, {{0, Color::hex("#5a1035")}, {0.5, Color::hex("#9c2350")}, {1, Color::hex("#5a1035")}});
    out += wallPattern(doc, 0, kH, 110, palette::gold, 0.10);
    // The halo has a radius of 210 and the rangoli over it one of 150, so a ring of light 60 wide
    // remains visible round it.
    out += halo(kW / 2, 360, 210, Color::hex("#ffb45a"), 0.5);
    out += rangoli(doc, kW / 2, 360, 150, 1, {Color::hex("#ffb0c8"), kYellow, kTeal, kOrange});
    out += lotus(doc, kW / 2, 500, 62, kPink);
    // a calm band behind the texts (portrait and landscape place them 60 points apart)
    out += rect(0, 548, kW, 190, fillOnly(Color::hex("#3a0820"), 0.35));
    // The two gold lines lie on the edges of the dark band, which covers 548 to 738; they have to
    // follow when the band is moved or made higher.
    out += rect(0, 546, kW, 4, fillOnly(palette::gold, 0.8)) + rect(0, 736, kW, 4, fillOnly(palette::gold, 0.8));
    string half;
    // Diyas at x 70, 180 and 290, the middle one 16 lower; their copies land at 698, 588 and 478.
    for (int i = 0; i < 3; ++i) half += m.use(m.diya(), 70 + i * 110, 810 + (i % 2) * 16, 1.2);
    half += m.use(m.lantern(kOrange), 90, 60, 1.1) + m.use(m.lantern(kPink), 230, 60, 0.8);
    out += mirrored(doc, half);
    // The row's centre piece is placed by itself. Inside the half it would be drawn twice on the
    // same spot, and its translucent glow would come out stronger than that of the others.
    out += m.use(m.diya(), kW / 2, 830, 1.3);
    out += topSwags(m, 30, 4, 26, 11, false);
    return out;
}

// Level 1, the phone call: a cosy room at dusk, a big arched window, a sofa.
string callBg(Svg& doc) {
    Motifs m(doc);
    string out = wall(doc, 0, 760, Color::hex("#ffe2c6"), Color::hex("#ffc9a0"));
    out += wallPattern(doc, 0, 640, 80, Color::hex("#e58a5a"), 0.16);
    out += archWindow(doc, kW / 2, 300, 150, 280, 600, Color::hex("#4a5bb5"), Color::hex("#ff9e7a"), Color::hex("#e0a060"));
    // Two pairs of stars at equal distances from the middle. The height follows the distance, y
    // 284 at 90 and 260 at 50, so the inner ones are higher, as the arch is.
    for (double dx : {-90.0, -50.0, 50.0, 90.0}) out += sparkle(kW / 2 + dx, 230 + std::abs(dx) * 0.6, 7);
    out += dado(doc, 640, 760, Color::hex("#d96a4a"));
    out += floor(doc, 760, Color::hex("#a8643a"), Color::hex("#c88450"), Color::hex("#7a3a1a"));
    // sofa
    Color sofa = Color::hex("#2fa39a");
    // The sofa is built from the back forwards: backrest, seat, arms, cushions. All of it is
    // placed symmetrically round x 384, the backrest from 150 to 618 for instance, so it needs no
    // mirroring.
    out += rect(150, 560, 468, 150, "rx=\"40\" " + shaded(doc, sofa, 4));
    out += rect(120, 640, 528, 120, "rx=\"30\" " + shaded(doc, sofa.darker(0.05), 4));
    for (double x : {140.0, 628.0}) out += el("ellipse", {{"cx", x}, {"cy", 640}, {"rx", 42}, {"ry", 80}}, shaded(doc, sofa.lighter(0.05), 4));
    // x takes one of three literal values that a double holds exactly, so the comparison with 384
    // reliably picks the middle cushion for pink.
    for (double x : {250.0, 384.0, 518.0}) out += el("ellipse", {{"cx", x}, {"cy", 640}, {"rx", 56}, {"ry", 44}}, shaded(doc, x == 384 ? kPink : kYellow, 3));
    string half = curtain(doc, 0, 200, 0, 760, 430, Color::hex("#d0304a"));
    half += pottedPlant(doc, m, 70, 880, 1.2, Color::hex("#c0602a"));
    // The hook is at y 0, so the lantern seems to hang from the picture's upper edge. The swags
    // along the top are added later and cover its cord.
    half += m.use(m.lantern(kYellow), 220, 0, 1.0);
    out += mirrored(doc, half);
    out += topSwags(m, 0, 3, 30, 12, false);
    return out;
}

// Level 2, the engagement: a rose stage backdrop with a ring of flowers and drapes.
string engagementBg(Svg& doc) {
    Motifs m(doc);
    string out = wall(doc, 0, 800, Color::hex("#ffd6e2"), Color::hex("#ffb0c6"));
    out += wallPattern(doc, 0, 800, 90, Color::hex("#ffffff"), 0.22);
    // a big flower ring behind the couple
    string ring;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        // Angles run clockwise from the right, so i = 10 is the lowest flower with k 0 and i = 30
        // the highest with k 20. Neighbours on both sides of the middle line get the same number,
        // 9 and 11 both 1, so the colours and turns of the ring are mirror-equal.
        int k = std::abs((i + 10) % n - n / 2);  // distance round the ring from the top
        ring += m.use(m.flower(k % 3 == 0 ? kRed : (k % 3 == 1 ? kPink : kWhite)), kW / 2 + 270 * std::cos(a), 430 + 270 * std::sin(a), 2.2, (k % 3) * 15.0);
    }
    // The pale disc ends at 250 and the flowers have their centres at 270 with heads of about 22,
    // so the ring covers the disc's edge. It is drawn before the ring for that.
    out += el("circle", {{"cx", kW / 2}, {"cy", 430}, {"r", 250}}, fillOnly(Color::hex("#fff2f6"), 0.6));
    out += ring;
    out += stage(doc, kW / 2, 800, 700, 60, Color::hex("#c2185b"));
    // Comes after the stage and begins at 860, which is the middle of the stage's foot ellipse.
    // The lower half of that ellipse is hidden and the stage meets the floor in a straight line.
    out += floor(doc, 860, Color::hex("#8e1b4a"), Color::hex("#b8336a"), Color::hex("#6a0a30"));
    string half = curtain(doc, 0, 170, 0, 880, 500, Color::hex("#fff0f5"));
    half += strand(m, 190, 0, 300, 12, kPink, kWhite) + strand(m, 230, 0, 220, 11, kWhite, kPink);
    out += mirrored(doc, half);
    out += valance(doc, 70, 30, 7, Color::hex("#c2185b"), palette::gold);
    return out;
}

// Level 3: five photo backdrops.
string photoBg(Svg& doc, int k) {
    Motifs m(doc);
    string out;
    // Numbers other than 1 to 4 are drawn with the last backdrop, so a picture numbered 6 would
    // look like number 5. The cases have braces because they declare variables.
    switch (k) {
        case 1: {  // a garden with a flower arch
            out += rect(0, 0, kW, kH, "fill=\"" + doc.linear(Color::hex("#8fd3ff"), Color::hex("#e6f7ff")) + "\"");
            for (double x : {120.0, 384.0, 648.0}) out += el("ellipse", {{"cx", x}, {"cy", 120}, {"rx", 70}, {"ry", 24}}, fillOnly(kWhite, 0.9));
            out += rect(0, 560, kW, kH - 560, "fill=\"" + doc.linear(Color::hex("#6cc46a"), Color::hex("#3c9a48")) + "\"");
            string half;
            // Four bushes overlap along the horizon at x 40, 130, 220 and 310; mirrored completes
            // the hedge on the right.
            for (int i = 0; i < 4; ++i) half += el("ellipse", {{"cx", 40 + i * 90}, {"cy", 560}, {"rx", 70}, {"ry", 60}}, shaded(doc, Color::hex("#4caf50"), 3));
            half += pottedPlant(doc, m, 80, 900, 1.4, Color::hex("#e0e0e0"));
            out += mirrored(doc, half);
            // a round-topped trellis that the flowers follow
            out += "<path d=\"M" + num(kW / 2 - 260) + " 900L" + num(kW / 2 - 260) + " 330A260 200 0 0 1 " + num(kW / 2 + 260) +
                   " 330L" + num(kW / 2 + 260) + " 900\" " + strokeOnly(Color::hex("#2e7d32"), 40) + "/>";
            const int n = 46;
            for (int i = 0; i <= n; ++i) {
                double t = double(i) / n;
                // along the arch outline: left side up, over, right side down (approximate)
                double x, y;
                // The first 30 percent of the flowers climb the left post, the last 30 descend the
                // right one and the rest follow a half ellipse of 260 by 200. At t 0.3 the
                // ellipse's angle is 0, which gives the post's top at x 124, y 330, so there is no
                // jump. With 46 steps the flowers are about 41 apart on the posts and 39 on the
                // arch.
                if (t < 0.3) { x = kW / 2 - 260; y = 900 - (900 - 330) * (t / 0.3); }
                else if (t > 0.7) { x = kW / 2 + 260; y = 330 + (900 - 330) * ((t - 0.7) / 0.3); }
                else { double a = kPi * (t - 0.3) / 0.4; x = kW / 2 - 260 * std::cos(a); y = 330 - 200 * std::sin(a); }
                // Hides the function's k inside this loop. It counts from the nearer end, so the
                // flowers of both posts have the same colours at the same height.
                int k = std::min(i, n - i);
                out += m.use(m.flower(k % 3 == 0 ? kPink : (k % 3 == 1 ? kWhite : kYellow)), x, y, 2.1, (k % 2) * 15.0);
            }
            break;
        }
        case 2: {  // a palace courtyard at sunset with a fountain pool
            out += wash(
                doc, {{0, Color::hex("#ff8a7a")}, {0.55, Color::hex("#ffd08a")}, {1, Color::hex("#ffe9c0")}});
            // Standing line of the palace and top of the floor are both 640, and the floor is
            // added afterwards to cover the foot of the walls.
            out += palace(doc, 640, 1.05, Color::hex("#fbe3d0"), Color::hex("#c77d5a"));
            out += floor(doc, 640, Color::hex("#e8b48a"), Color::hex("#f7d8b8"), Color::hex("#b07850"));
            out += el("ellipse", {{"cx", kW / 2}, {"cy", 860}, {"rx", 300}, {"ry", 70}}, shaded(doc, Color::hex("#f0e0d0"), 3));
            // The water is an ellipse 30 narrower and 14 flatter than the stone basin under it,
            // and what remains uncovered is the basin's rim.
            out += el("ellipse", {{"cx", kW / 2}, {"cy", 860}, {"rx", 270}, {"ry", 56}}, "fill=\"" + doc.linear(Color::hex("#7fd6f0"), Color::hex("#3aa6d0")) + "\"");
            string half;
            for (int i = 0; i < 3; ++i) half += lotus(doc, 190 + i * 70, 870 - (i % 2) * 14, 20, kPink);
            half += pillar(doc, 50, 120, 900, 48, Color::hex("#fbe3d0"));
            out += mirrored(doc, half);
            // Fills the space above a flat arch. The curve's control point is at -40 and its ends
            // at 150, so the opening is highest at y 55 in the middle. It is drawn after the
            // pillars and covers the tops of their capitals, which begin at 120.
            out += Path().M(0, 150).L(30, 150).Q(kW / 2, -40, kW - 30, 150).L(kW, 150).L(kW, 0).L(0, 0).Z().str(shaded(doc, Color::hex("#fbe3d0"), 3));
            break;
        }
        case 3: {  // a lotus lake under the moon, lanterns floating
            out += wash(doc, {{0, Color::hex("#1b1f5a")},
                              {0.55, Color::hex("#4a3a8a")},
                              {0.62, Color::hex("#2a4a8a")},
                              {1, Color::hex("#1a3060")}});
            // a smooth glow here: stepped rings show on the dark sky
            out += el("circle", {{"cx", kW / 2}, {"cy", 260}, {"r", 170}}, "fill=\"" + glowGradient(doc, Color::hex("#fff2c0"), 0.5) + "\"");
            out += el("circle", {{"cx", kW / 2}, {"cy", 260}, {"r", 80}}, fillOnly(Color::hex("#fff6d8")));
            string half;
            // The remainders scatter the stars without random numbers, so each run gives the same
            // picture: the first three are at (30, 60), (83, 157) and (136, 254). x stays under
            // 360 and so within the left half that is mirrored.
            for (int i = 0; i < 7; ++i) half += el("circle", {{"cx", 30 + (i * 53) % 330}, {"cy", 60 + (i * 97) % 460}, {"r", 3}}, fillOnly(kWhite));
            // Each lantern is 60 lower and 0.12 smaller than the one before it, with scales of
            // 0.8, 0.68 and 0.56, so the row seems to drift away towards the middle.
            for (int i = 0; i < 3; ++i) half += m.use(m.lantern(i % 2 ? kOrange : kYellow), 60 + i * 110, 330 + i * 60, 0.8 - i * 0.12);
            for (int i = 0; i < 3; ++i) half += lotus(doc, 70 + i * 120, 880 + (i % 2) * 50, 30, Color::hex("#ff8fb8"));
            half += el("ellipse", {{"cx", 120}, {"cy", 930}, {"rx", 60}, {"ry", 14}}, fillOnly(kGreen.darker(0.2)));
            out += mirrored(doc, half);
            // The gradient turns from sky to water between its stops 0.55 and 0.62, which are y
            // 563 and 635. This pale line marks the horizon there, and the streaks of moonlight
            // begin below it.
            out += rect(0, 630, kW, 3, fillOnly(Color::hex("#9ab0ff"), 0.5));
            for (int i = 0; i < 5; ++i)  // the moon's path on the water
                out += el("ellipse", {{"cx", kW / 2}, {"cy", 654 + i * 40}, {"rx", 80 - i * 13}, {"ry", 4}}, fillOnly(Color::hex("#fff6d8"), 0.4));
            break;
        }
        case 4: {  // a wall of marigold strands with fairy lights
            out += rect(0, 0, kW, kH, "fill=\"" + doc.linear(Color::hex("#fff0d0"), Color::hex("#ffd79a")) + "\"");
            for (int i = 0; i < 11; ++i) {
                // Eleven strands 70 apart from 34 to 734, which is symmetric in a width of 768.
                // The middle one ends at 700 and each step outwards ends 34 higher, at 530 on the
                // edges. Strands i and 10 - i are both odd or both even, so their colours match
                // too.
                double x = 34 + i * 70;
                out += strand(m, x, 60, 700 - std::abs(i - 5) * 34, 13, i % 2 ? kYellow : kOrange, i % 2 ? kOrange : kYellow);
            }
            for (int i = 0; i < 6; ++i) {
                // Six lights 128 apart, from 64 to 704, again symmetric round 384. They are drawn
                // over the strands, and the red band is drawn over their upper parts.
                double x = 64 + i * 128;
                out += el("circle", {{"cx", x}, {"cy", 80}, {"r", 26}}, "fill=\"" + glowGradient(doc, Color::hex("#fff4b0"), 0.9) + "\"");
            }
            out += rect(0, 40, kW, 30, fillStroke(Color::hex("#c81d4a"), palette::gold, 4));
            out += floor(doc, 780, Color::hex("#c06a3a"), Color::hex("#e0925a"), Color::hex("#8a4a2a"));
            out += rangoli(doc, kW / 2, 900, 170, 0.35, {kRed, kYellow, kTeal, kPink});
            break;
        }
        default: {  // a pink Jaipur palace wall with windows
            Color pinkWall = Color::hex("#f4a3a8");
            out += rect(0, 0, kW, kH, "fill=\"" + doc.linear(Color::hex("#ffd1c8"), pinkWall) + "\"");
            out += wallPattern(doc, 0, 760, 64, kWhite, 0.25);
            string half;
            // Two rows 290 apart with two windows each, at x 70 and 220; the mirrored copy brings
            // the wall to eight. The door's arches are added afterwards in the free space in the
            // middle.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c)
                    half += archWindow(doc, 70 + c * 150, 80, 110 + r * 290, 170 + r * 290, 300 + r * 290, Color::hex("#4aa0d0"), Color::hex("#c0e8ff"), Color::hex("#fbe3d0"));
            out += mirrored(doc, half);
            out += archPath(kW / 2, 260, 120, 300, 780).str(shaded(doc, Color::hex("#fbe3d0"), 4));
            out += archPath(kW / 2, 220, 150, 320, 780).str("fill=\"" + doc.linear(Color::hex("#ffb0a0"), Color::hex("#e06a6a")) + "\" stroke=\"#a04040\" stroke-width=\"3\"");
            out += floor(doc, 780, Color::hex("#d0705a"), Color::hex("#f0a08a"), Color::hex("#a04a3a"));
            out += topSwags(m, 0, 4, 24, 11, false);
        }
    }
    return out;
}

// Level 4, the invitation: a cream study wall with a paisley border and swags.
string cardBg(Svg& doc) {
    Motifs m(doc);
    string out = wall(doc, 0, kH, Color::hex("#fff3dc"), Color::hex("#ffd9a8"));
    out += wallPattern(doc, 0, kH, 86, Color::hex("#e0a060"), 0.2);
    string half;
    // Six paisleys 150 apart go down the left border, teal and pink by turns. The two stripes
    // added next, 12 of red and 6 of gold, form the picture's edge.
    for (int i = 0; i < 6; ++i) half += paisley(26, 140 + i * 150, 1.1, 20, i % 2 ? kTeal : kPink, Color::hex("#8a3a3a"));
    half += rect(0, 0, 12, kH, fillOnly(Color::hex("#c81d4a")));
    half += rect(12, 0, 6, kH, fillOnly(palette::gold));
    half += m.use(m.lantern(kPink), 140, 40, 0.8);
    out += mirrored(doc, half);
    out += topSwags(m, 40, 4, 28, 12, false);
    // Drawn after the swags, which start at y 40, so this band covers the upper halves of their
    // end flowers and the garlands seem to hang from behind it.
    out += rect(0, 0, kW, 40, fillStroke(Color::hex("#c81d4a"), palette::gold, 4));
    return out;
}

// Level 5, the car: a decorated gate and trees before a road, the sky above.
string carBg(Svg& doc) {
    Motifs m(doc);
    string out = rect(0, 0, kW, kH, "fill=\"" + doc.linear(Color::hex("#7fc8ff"), Color::hex("#e0f4ff")) + "\"");
    for (double x : {130.0, 384.0, 638.0}) out += el("ellipse", {{"cx", x}, {"cy", 140 + (x == 384 ? 30 : 0)}, {"rx", 80}, {"ry", 26}}, fillOnly(kWhite, 0.95));
    // the gate: an arch of two pillars with a toran
    out += rect(0, 380, kW, 230, "fill=\"" + doc.linear(Color::hex("#ffe3c0"), Color::hex("#f6c896")) + "\" stroke=\"#c08050\" stroke-width=\"3\"");
    out += archPath(kW / 2, 420, 260, 400, 620).str(shaded(doc, Color::hex("#f3b37a"), 4));
    // The smaller arch is painted in the colours of the sky, so it reads as an opening through the
    // gate although nothing is cut out of the wall.
    out += archPath(kW / 2, 360, 300, 420, 620).str("fill=\"" + doc.linear(Color::hex("#c8ecff"), Color::hex("#8fd0ff")) + "\"");
    // Spans the opening's 360 exactly, from 204 to 564. Change it together with the width of the
    // arch above.
    out += toran(m, kW / 2 - 180, kW / 2 + 180, 320, 44);
    string half;
    half += el("ellipse", {{"cx", 70}, {"cy", 330}, {"rx", 90}, {"ry", 120}}, shaded(doc, Color::hex("#4caf50"), 3));
    half += rect(60, 420, 20, 200, shaded(doc, Color::hex("#8a5a2a"), 2));
    half += strand(m, 200, 390, 560, 12) + strand(m, 130, 390, 500, 11);
    out += mirrored(doc, half);
    // The grass begins at 600 and hides the foot of the wall at 610 and those of the arches and
    // the tree trunks at 620. The road then covers the grass from 650 down, so these layers have
    // to stay in this order after the gate.
    out += rect(0, 600, kW, 60, "fill=\"" + doc.linear(Color::hex("#7cc86a"), Color::hex("#5aa64a")) + "\"");
    out += rect(0, 650, kW, kH - 650, "fill=\"" + doc.linear(Color::hex("#8a8f98"), Color::hex("#5f646c")) + "\"");
    for (int i = 0; i < 6; ++i) out += rect(20 + i * 130, 830, 80, 12, "rx=\"6\" fill=\"#ffffff\" opacity=\"0.8\"");
    out += rect(0, 650, kW, 8, fillOnly(Color::hex("#d0d4da")));
    return out;
}

// Levels 6 and 7, the spa: a calm turquoise room, arched windows, plants, candles, lotus.
string spaBg(Svg& doc) {
    Motifs m(doc);
    string out = wall(doc, 0, 820, Color::hex("#d8f5ef"), Color::hex("#a8e4da"));
    out += wallPattern(doc, 0, 700, 90, Color::hex("#ffffff"), 0.3);
    string half = archWindow(doc, 100, 130, 140, 230, 560, Color::hex("#bff0ff"), Color::hex("#e8fff4"), Color::hex("#f4f0e6"));
    half += pottedPlant(doc, m, 90, 800, 1.3, Color::hex("#ffffff"));
    // This diya and the lotus after it stand at 690, level with the gold rail of the dado, whose
    // upper edge is at 695. The dado is drawn later and so lies in front of their lowest part.
    half += m.use(m.diya(), 200, 690, 0.9);
    half += lotus(doc, 250, 690, 26, kPink);
    out += mirrored(doc, half);
    out += dado(doc, 700, 820, Color::hex("#7fcfc4"));
    out += floor(doc, 820, Color::hex("#e8d8c0"), Color::hex("#f8efe0"), Color::hex("#c8b090"));
    out += topSwags(m, 0, 4, 22, 10, false);
    return out;
}

// The fish spa's backdrop: tiles and soft bubbles in aqua.
string fishBg(Svg& doc) {
    string out = rect(0, 0, kW, kH, "fill=\"" + doc.linear(Color::hex("#bfeaff"), Color::hex("#5db8e8")) + "\"");
    out += wallPattern(doc, 0, kH, 96, kWhite, 0.3);
    // a frieze of waves and lotuses under the ceiling
    Path frieze;
    frieze.M(0, 96);
    // Eight arcs of 96 fill the width of 768. Their control points are 30 above the ends, so each
    // arc rises by 15, from y 96 to 81. The outline then goes round by the top corners, and
    // everything above the arcs is filled.
    for (int i = 0; i < 8; ++i) frieze.Q(i * 96 + 48, 66, (i + 1) * 96, 96);
    frieze.L(kW, 0).L(0, 0).Z();
    out += frieze.str(fillStroke(Color::hex("#2e8ac0"), Color::hex("#1a5a8a"), 3));
    // One lotus in the middle of each arc, with the same 96 and 48 as in the loop above.
    for (int i = 0; i < 8; ++i) out += lotus(doc, i * 96 + 48, 64, 20, kPink);
    string half;
    // The remainders spread the bubbles over x 40 to 340 in a fixed pattern, and the radii go
    // through 8, 15 and 22.
    for (int i = 0; i < 8; ++i)
        half += el("circle", {{"cx", 40 + (i * 71) % 300}, {"cy", 80 + i * 120}, {"r", 8 + (i % 3) * 7}}, strokeOnly(kWhite, 3, 0.55));
    for (int i = 0; i < 4; ++i) half += paisley(30, 150 + i * 240, 1.0, 30, Color::hex("#7fd6f0"), Color::hex("#2a7ab0"));
    out += mirrored(doc, half);
    Path wave;
    // The frieze's arcs once more at y 900, filled down to the bottom. As this water is half
    // transparent and comes last, bubbles and paisleys below that line show through it.
    wave.M(0, 900);
    for (int i = 0; i < 8; ++i) wave.Q(i * 96 + 48, 870, (i + 1) * 96, 900);
    wave.L(kW, kH).L(0, kH).Z();
    out += wave.str(fillOnly(Color::hex("#2e8ac0"), 0.5));
    return out;
}

// Levels 8, the haldi: a sunny yellow courtyard, marigold strands, banana leaves at the sides.
string haldiBg(Svg& doc) {
    Motifs m(doc);
    string out = wall(doc, 0, 800, Color::hex("#fff3a8"), Color::hex("#ffd84a"));
    out += wallPattern(doc, 0, 700, 100, Color::hex("#ff9f1c"), 0.18);
    string half;
    // a banana plant at each side
    Color bl = Color::hex("#4caf50");
    for (int i = 0; i < 4; ++i) {
        // Four leaves fan out at -70, -42, -14 and 14 degrees, each starting 10 higher and 5
        // percent darker than the one before. All begin at x 20, and the stem drawn next, from 8
        // to 34, covers their roots.
        double a = -70 + i * 28;
        Path leafP;
        leafP.M(0, 0).C(60, -40, 200, -40, 260, 0).C(200, 30, 60, 30, 0, 0).Z();
        half += leafP.str("transform=\"translate(20 " + num(560 - i * 10) + ") rotate(" + num(a) + ")\" " + shaded(doc, bl.darker(i * 0.05), 3));
    }
    half += rect(8, 560, 26, 260, shaded(doc, Color::hex("#8bc34a"), 2));
    // The remainder makes the strands uneven in a fixed way: they end at 160, 197, 234, 181 and
    // 218.
    for (int i = 0; i < 5; ++i) half += strand(m, 60 + i * 62, 40, 160 + ((i * 37) % 90), 12, kYellow, kOrange);
    out += mirrored(doc, half);
    out += dado(doc, 700, 800, Color::hex("#ffb02e"));
    out += floor(doc, 800, Color::hex("#d88a3a"), Color::hex("#f2b45a"), Color::hex("#a0602a"));
    out += rect(0, 0, kW, 40, fillStroke(Color::hex("#ff8c1a"), Color::hex("#c04a10"), 3));
    out += topSwags(m, 40, 4, 24, 12, false);
    return out;
}

// Levels 9 and 10, the mehndi: green and pink, paisley jaal, cushions, drapes.
string mehndiBg(Svg& doc) {
    Motifs m(doc);
    string out = wall(doc, 0, kH, Color::hex("#cdeab0"), Color::hex("#9fd07a"));
    string half;
    // Odd rows are shifted by 60, half the distance between columns, like bricks. Each row is
    // turned 10 degrees further, from 30 to 80, so the pattern does not look stamped. The curtain
    // comes after it and covers the outer columns.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            half += paisley(50 + c * 120 + (r % 2) * 60, 130 + r * 150, 1.0, 30 + r * 10, Color::hex("#b8e08e"), Color::hex("#6a9a40"));
    half += curtain(doc, 0, 150, 0, 820, 460, Color::hex("#ff5fa2"));
    half += m.use(m.lantern(kPink), 200, 60, 0.9) + m.use(m.lantern(kYellow), 300, 60, 0.7);
    out += mirrored(doc, half);
    out += valance(doc, 50, 26, 8, Color::hex("#2e8b57"), Color::hex("#ff5fa2"));
    return out;
}

// Level 11, the makeup: a salon, a round mirror with bulbs behind the face, shelves.
string makeupBg(Svg& doc) {
    Motifs m(doc);
    string out = wall(doc, 0, kH, Color::hex("#f7d8f0"), Color::hex("#e8b4e0"));
    out += wallPattern(doc, 0, kH, 80, kWhite, 0.28);
    // The one height that the mirror, its glints and the bulbs share; change it here to move all
    // of them. The counter begins at 850 and the gold frame ends at cy + 330 = 800, which leaves
    // 50 between them.
    double cy = 470;
    out += el("circle", {{"cx", kW / 2}, {"cy", cy}, {"r", 330}}, shaded(doc, Color::hex("#f4c430"), 6));
    out += el("circle", {{"cx", kW / 2}, {"cy", cy}, {"r", 300}}, "fill=\"" + doc.linear(Color::hex("#e8f6ff"), Color::hex("#bcdcf0")) + "\" stroke=\"#b08a20\" stroke-width=\"4\"");
    out += Path().M(kW / 2 - 200, cy - 150).L(kW / 2 - 120, cy - 230).M(kW / 2 - 220, cy - 90).L(kW / 2 - 80, cy - 230).str(strokeOnly(kWhite, 14, 0.6));
    for (int i = 0; i < 16; ++i) {
        double a = 2 * kPi * i / 16;
        // The bulbs sit at 318 from the centre, on the gold ring between the glass at 300 and the
        // frame's edge at 330. Sixteen at equal steps starting from the right are symmetric about
        // both axes.
        double x = kW / 2 + 318 * std::cos(a), y = cy + 318 * std::sin(a);
        out += el("circle", {{"cx", x}, {"cy", y}, {"r", 24}}, "fill=\"" + glowGradient(doc, Color::hex("#fff6c0"), 0.7) + "\"");
        out += el("circle", {{"cx", x}, {"cy", y}, {"r", 11}}, fillStroke(Color::hex("#fffbe0"), Color::hex("#d0a030"), 2));
    }
    out += rect(0, 850, kW, kH - 850, "fill=\"" + doc.linear(Color::hex("#c77dba"), Color::hex("#9a4a90")) + "\"");
    out += rect(0, 846, kW, 10, fillStroke(palette::gold, palette::gold.darker(0.4), 1.5));
    string half;
    for (int i = 0; i < 3; ++i) {
        // Three shelves 230 apart. y is a shelf's upper edge: the bottle starts 46 above it with a
        // height of 46, and the round box with radius 16 has its centre 18 above, so both stand on
        // the board.
        double y = 200 + i * 230;
        half += rect(0, y, 70, 12, shaded(doc, Color::hex("#ffffff"), 2));
        half += rect(14, y - 46, 18, 46, "rx=\"5\" " + shaded(doc, i % 2 ? kPink : kTeal, 2));
        half += el("circle", {{"cx", 50}, {"cy", y - 18}, {"r", 16}}, shaded(doc, i % 2 ? kYellow : kPink, 2));
    }
    out += mirrored(doc, half);
    return out;
}

// Level 12, the bridal dress: a pink boutique, arches, drapes and a round pedestal.
string dressBg(Svg& doc) {
    Motifs m(doc);
    string out = wall(doc, 0, 860, Color::hex("#ffe0ea"), Color::hex("#ffc0d4"));
    out += archPath(kW / 2, 460, 90, 330, 860).str(shaded(doc, Color::hex("#fff2f6"), 4));
    out += archPath(kW / 2, 400, 130, 350, 860).str("fill=\"" + doc.linear(Color::hex("#ffd0e0"), Color::hex("#ffa6c4")) + "\"");
    // Laid over both arches, so the pattern runs across the frame and the niche as well as the
    // wall.
    out += wallPattern(doc, 130, 860, 70, kWhite, 0.3);
    out += floor(doc, 860, Color::hex("#b03a6a"), Color::hex("#d05a8a"), Color::hex("#802050"));
    // Here the stage follows the floor and stands 20 further down, so its round foot shows on the
    // floor and is not cut off by it.
    out += stage(doc, kW / 2, 880, 460, 40, Color::hex("#fff0f6"));
    string half = curtain(doc, 0, 140, 0, 900, 520, Color::hex("#d81b60"));
    half += strand(m, 180, 40, 300, 11, kPink, kWhite) + strand(m, 220, 40, 240, 10, kWhite, kPink);
    out += mirrored(doc, half);
    out += valance(doc, 44, 26, 7, Color::hex("#d81b60"), palette::gold);
    return out;
}

// Level 13, the groom: a royal blue room with gold arches and a pedestal.
string groomBg(Svg& doc) {
    Motifs m(doc);
    string out = wall(doc, 0, 860, Color::hex("#cfe3ff"), Color::hex("#9cc0f0"));
    out += wallPattern(doc, 0, 860, 90, kWhite, 0.2);
    // The arches end at 860 where the wall stops and the floor begins, as in dressBg, and the
    // stage comes after the floor at 880. These numbers belong together.
    out += archPath(kW / 2, 460, 80, 320, 860).str(shaded(doc, Color::hex("#f4c430"), 4));
    out += archPath(kW / 2, 410, 120, 340, 860).str("fill=\"" + doc.linear(Color::hex("#2a4a9a"), Color::hex("#4a7ad0")) + "\"");
    // A weak stepped glow on the dark niche. It has to follow the arches, whose opaque fill would
    // hide it.
    out += halo(kW / 2, 300, 150, Color::hex("#ffe9a0"), 0.35);
    out += floor(doc, 860, Color::hex("#1f3a7a"), Color::hex("#3a5aa0"), Color::hex("#10204a"));
    out += stage(doc, kW / 2, 880, 460, 40, Color::hex("#f4c430"));
    string half = pillar(doc, 40, 100, 880, 46, Color::hex("#2a4a9a"));
    half += m.use(m.lantern(kYellow), 150, 70, 1.0);
    // The pillar and the lantern go in before the pelmet, which is drawn next and hangs in front
    // of the lantern's hook at y 70.
    out += mirrored(doc, half);
    out += valance(doc, 50, 26, 7, Color::hex("#8e1b3a"), palette::gold);
    return out;
}

// Level 14, the Ganesh puja: a temple corner, a carved niche with bells, diyas.
string ganeshBg(Svg& doc) {
    Motifs m(doc);
    string out = wall(doc, 0, 820, Color::hex("#ffd8a0"), Color::hex("#ffb060"));
    out += wallPattern(doc, 0, 820, 96, Color::hex("#e0501a"), 0.14);
    // the mandir: a stepped shikhara top and a deep niche
    Color stone = Color::hex("#f6e0c0");
    Path top;
    top.M(kW / 2 - 260, 250).L(kW / 2 - 200, 170).L(kW / 2 - 120, 110).L(kW / 2 - 40, 40).L(kW / 2, 10).L(kW / 2 + 40, 40).L(kW / 2 + 120, 110).L(kW / 2 + 200, 170).L(kW / 2 + 260, 250).Z();
    out += top.str(shaded(doc, stone, 4));
    // the tiers of the tower, a kalash finial and a saffron flag
    for (double y : {90.0, 140.0, 190.0, 230.0}) {
        // Half the length of a tier line, chosen to stay just inside the stepped outline: 93.5 at
        // y 90, where the tower is about 97 to each side, and 243.3 at y 230, where it is 245. A
        // change to the outline above needs a new formula here.
        double half = 40 + (y - 40) * 1.07;
        out += Path().M(kW / 2 - half, y).L(kW / 2 + half, y).str(strokeOnly(stone.darker(0.3), 4));
    }
    for (double dx : {-120.0, 0.0, 120.0})
        out += archPath(kW / 2 + dx, 44, 150 + std::abs(dx) * 0.2, 172 + std::abs(dx) * 0.2, 225).str(fillStroke(Color::hex("#e8734a"), stone.darker(0.4), 2.5));
    out += Path().M(kW / 2, 8).L(kW / 2, -60).str(strokeOnly(Color::hex("#8a5a2a"), 3));
    out += el("circle", {{"cx", kW / 2}, {"cy", 22}, {"r", 16}}, shaded(doc, palette::gold, 2.5));
    out += el("rect", {{"x", kW / 2 - 7}, {"y", 0}, {"width", 14}, {"height", 10}}, fillOnly(palette::gold.darker(0.2)));
    // Starts at 240 while the tower ends at 250, so the body covers the tower's lower edge and the
    // two read as one building.
    out += rect(kW / 2 - 270, 240, 540, 600, shaded(doc, stone, 4));
    out += archPath(kW / 2, 420, 280, 430, 840).str("fill=\"" + doc.linear(Color::hex("#c8402a"), Color::hex("#8e1b1a")) + "\" stroke=\"#6a1010\" stroke-width=\"4\"");
    out += halo(kW / 2, 520, 200, Color::hex("#ffe08a"), 0.5);
    out += toran(m, kW / 2 - 240, kW / 2 + 240, 262, 40);
    string half;
    // bells hanging at the niche's sides
    for (int i = 0; i < 2; ++i) {
        // Two bells at x 154 and 174, the second 40 lower; the pair on the right is the mirrored
        // copy. Each hangs on a line that starts at 270, which lies on the shrine's front, and y
        // is the top of the bell.
        double x = kW / 2 - 230 + i * 20, y = 300 + i * 40;
        half += Path().M(x, 270).L(x, y).str(strokeOnly(palette::gold.darker(0.3), 2));
        Path bell;
        bell.M(x - 14, y + 32).Q(x - 14, y, x, y).Q(x + 14, y, x + 14, y + 32).Z();
        half += bell.str(shaded(doc, palette::gold, 2)) + el("circle", {{"cx", x}, {"cy", y + 34}, {"r", 4}}, fillOnly(palette::gold.darker(0.3)));
    }
    // a diya on a bracket beside the shrine
    half += rect(20, 640, 84, 14, "rx=\"4\" " + shaded(doc, Color::hex("#a0522d"), 2.5)) +
            Path().M(30, 654).Q(62, 700, 94, 654).Z().str(shaded(doc, Color::hex("#a0522d"), 2.5)) + m.use(m.diya(), 62, 634, 1.0);
    half += strand(m, 40, 0, 360, 12) + strand(m, 90, 0, 280, 11);
    out += mirrored(doc, half);
    // Hides the foot of the shrine, which goes down to 840, from 820 on. The red step drawn after
    // it covers the seam in front of the niche.
    out += floor(doc, 820, Color::hex("#b8502a"), Color::hex("#d8784a"), Color::hex("#8a3a1a"));
    out += rect(kW / 2 - 300, 820, 600, 40, "rx=\"8\" " + shaded(doc, Color::hex("#c0392b"), 3));
    out += rect(kW / 2 - 300, 832, 600, 6, fillOnly(palette::gold));
    return out;
}

// Level 15, the wedding: a mandap of four pillars under a draped canopy, an evening garden
// with string lights behind.
string weddingBg(Svg& doc) {
    Motifs m(doc);
    string out = wash(doc, {{0, Color::hex("#3b2a7a")},
                            {0.3, Color::hex("#8a3a8a")},
                            {0.5, Color::hex("#e0708a")},
                            {0.62, Color::hex("#ffb27a")}});
    string half;
    // Fixed remainders again in place of random numbers, here for the stars. y stays between 180
    // and 340, in the upper part of the sky.
    for (int i = 0; i < 6; ++i) half += el("circle", {{"cx", 30 + (i * 61) % 340}, {"cy", 180 + (i * 43) % 160}, {"r", 2.5}}, fillOnly(kWhite));
    // the garden behind: dark trees and a string of lights
    for (int i = 0; i < 4; ++i) half += el("ellipse", {{"cx", 10 + i * 110}, {"cy", 560 - (i % 2) * 30}, {"rx", 90}, {"ry", 80}}, fillOnly(Color::hex("#5a2a6a")));
    half += Path().M(0, 420).Q(200, 470, 384, 440).str(strokeOnly(Color::hex("#3a1a4a"), 1.5));
    for (int i = 0; i < 10; ++i) {
        // The point at t on the cord drawn above, whose first point has x 0 and so adds no term to
        // x. t ends at 0.9, where x is 347, so there is no light at the very end near the middle;
        // the copy's nearest one is at 421.
        double t = i / 10.0, u = 1 - t, x = 2 * u * t * 200 + t * t * 384, y = u * u * 420 + 2 * u * t * 470 + t * t * 440;
        half += el("circle", {{"cx", x}, {"cy", y + 4}, {"r", 9}}, fillOnly(Color::hex("#fff2a0"), 0.3)) +
                el("circle", {{"cx", x}, {"cy", y + 4}, {"r", 4}}, fillOnly(Color::hex("#fff6c8")));
    }
    // The garden is mirrored separately from the mandap because the floor has to come between
    // them: it covers the trees below 600, and the pillars stand on top of it.
    out += mirrored(doc, half);
    out += floor(doc, 600, Color::hex("#e8a070"), Color::hex("#f7c8a0"), Color::hex("#b06a40"));
    string mandap;
    // back pillars with a marigold swag between them
    mandap += pillar(doc, 196, 200, 612, 30, Color::hex("#fff0e0"));
    // Belongs to the back pillar and is added before the curtain and the front pillar, so both of
    // those lie in front of it.
    mandap += strand(m, 196, 210, 560, 11, kOrange, kYellow);
    // the front pillar, a sheer drape tied to it, a strand wound down it
    mandap += curtain(doc, 0, 210, 120, 980, 600, Color::hex("#ffe0ea"));
    mandap += pillar(doc, 58, 110, 1000, 56, Color::hex("#fff0e0"));
    // Nine flowers 90 apart lie in turn 22 to the left and right of the pillar's middle. The shaft
    // is 28 to each side, so they stay on it and look like a garland wound round.
    for (int i = 0; i < 9; ++i) mandap += m.use(m.flower(i % 2 ? kYellow : kOrange), 58 + (i % 2 ? 22 : -22), 200 + i * 90, 1.5, (i % 2) * 15.0);
    mandap += m.use(m.lantern(kYellow), 150, 176, 0.9);
    out += mirrored(doc, mandap);
    // Runs between the two back pillars, whose middles are at 196 and 768 - 196 = 572. It is
    // symmetric by itself and stays outside the mirrored half.
    out += swag(m, {196, 230}, {kW - 196, 230}, 40, 13);
    // the canopy: a scalloped pelmet with the cloth's folds gathered to the middle
    out += valance(doc, 120, 26, 8, Color::hex("#b8183e"), palette::gold);
    Path folds;
    for (int i = 0; i < 12; ++i) {
        // Folds are 32 wide and 64 apart. Number 5 covers 336 to 368 and number 6 covers 400 to
        // 432, so the middle line at 384 falls into a gap and both sides match. All of them meet
        // at a point 40 above the picture.
        double x0 = i * kW / 12 + kW / 48, x1 = x0 + kW / 24;  // the middle of the picture between two folds
        folds.M(kW / 2, -40).L(x0, 104).L(x1, 104).Z();
    }
    out += folds.str(fillOnly(Color::hex("#ff6a7a"), 0.3));
    // The boss sits where the folds draw together and hides how narrow they get there, so it is
    // added after them.
    out += el("circle", {{"cx", kW / 2}, {"cy", 30}, {"r", 30}}, shaded(doc, palette::gold, 3));
    out += el("circle", {{"cx", kW / 2}, {"cy", 30}, {"r", 14}}, fillStroke(kRed, kRed.darker(0.4), 2));
    return out;
}

// Level 16, the house entry: the new house's door with a mango-leaf toran and a rangoli.
string houseBg(Svg& doc) {
    Motifs m(doc);
    const double ground = 690;  // the doorstep: above the tool panel, so the rangoli shows
    string out = rect(0, 0, kW, kH, "fill=\"" + doc.linear(Color::hex("#fff0d8"), Color::hex("#ffd8a8")) + "\"");
    out += wallPattern(doc, 0, ground, 90, Color::hex("#e0a060"), 0.15);
    // door frame
    Color wood = Color::hex("#a0522d");
    out += archPath(kW / 2, 420, 70, 240, ground).str(shaded(doc, wood, 5));
    out += archPath(kW / 2, 360, 100, 260, ground).str("fill=\"" + doc.linear(Color::hex("#fff6e0"), Color::hex("#ffe0b0")) + "\" stroke=\"#5a2a10\" stroke-width=\"4\"");
    out += halo(kW / 2, 400, 250, kWhite, 0.5);
    string half;
    // open door leaves
    Path leafDoor;
    // The leaf is hinged at x 204, the edge of the opening, and widens from there: its outer edge
    // at 134 starts 30 higher and ends 20 lower. This makes it look swung towards the viewer.
    leafDoor.M(kW / 2 - 180, 260).L(kW / 2 - 250, 230).L(kW / 2 - 250, ground + 20).L(kW / 2 - 180, ground).Z();
    half += leafDoor.str(shaded(doc, wood.lighter(0.1), 3));
    for (double y : {320.0, 460.0, 590.0}) half += rect(kW / 2 - 242, y, 54, 80, "rx=\"4\" " + fillStroke(wood.lighter(0.2), wood.darker(0.35), 2));
    // side windows with a diya each, a kalash painted beside the door
    half += archWindow(doc, 90, 90, 240, 300, 480, Color::hex("#ffe8a0"), Color::hex("#ffc060"), Color::hex("#c07a4a"));
    half += m.use(m.diya(), 90, 480, 0.8);
    {
        // The point below is the pot's place on the wall, with its parts measured upwards from it.
        // Painting goes leaves, coconut, neck, belly, so each part hides the lower end of the one
        // before.
        double x = 90, y = 610;
        Color copper = Color::hex("#d4713a");
        for (int i = 0; i < 5; ++i) half += m.use(m.leaf(kGreen), x, y - 62, 1.5, -150 + i * 30);
        half += el("ellipse", {{"cx", x}, {"cy", y - 66}, {"rx", 20}, {"ry", 24}}, shaded(doc, Color::hex("#a0662a"), 2.5));
        half += rect(x - 18, y - 52, 36, 14, "rx=\"4\" " + shaded(doc, copper, 2.5));
        half += el("circle", {{"cx", x}, {"cy", y - 10}, {"r", 38}}, shaded(doc, copper, 3));
        half += Path().M(x - 34, y - 14).Q(x, y + 2, x + 34, y - 14).str(strokeOnly(palette::gold, 4));
        half += el("circle", {{"cx", x}, {"cy", y - 22}, {"r", 7}}, fillOnly(kRed));
    }
    out += mirrored(doc, half);
    out += toran(m, kW / 2 - 220, kW / 2 + 220, 88, 46);
    out += rect(0, 0, kW, 60, fillStroke(Color::hex("#c0392b"), palette::gold, 4));
    // the threshold and the courtyard with its rangoli
    out += floor(doc, ground, Color::hex("#c8885a"), Color::hex("#e8b080"), Color::hex("#a06040"));
    out += rect(kW / 2 - 230, ground - 10, 460, 22, "rx=\"6\" " + shaded(doc, Color::hex("#e05a3a"), 3));
    // Flattened to 230 * 0.26, about 60 to each side of its centre, so it covers 4 to 124 below
    // the doorstep. Raising the squash or the radius needs a lower centre as well.
    out += rangoli(doc, kW / 2, ground + 64, 230, 0.26, {kRed, kYellow, kTeal, kPink});
    string sides = rangoli(doc, 60, ground + 40, 80, 0.3, {kPink, kYellow});
    // A second mirrored call, because these two lie on the floor and have to come after it, while
    // the first half belongs behind it.
    out += mirrored(doc, sides);
    return out;
}

// `draw` gets the document so that it can add gradients and motifs to it while it builds the
// markup, and returns the body that refers to them. The body is appended once; drawing functions
// must not append it themselves. Picture size comes from the context, the layout from kW and kH.
string background(const Context& cx, string (*draw)(Svg&)) {
    Svg doc(cx.pic.width, cx.pic.height);
    doc << draw(doc);
    return doc.str();
}

}  // namespace

// --- buttons, panels, badges --------------------------------------------------------------
namespace {

// White pictograms drawn in a box of -1..1 (scaled by the caller), filled white with a
// darker outline of the button's colour.
enum class Glyph { Arrow, Home, SoundOn, SoundOff, Share, MoreApps, Camera, Backdrop, Pose, Play };

string glyph(Glyph g, Color line) {
    // Line widths are in units of the box as well and grow with the glyph. In a button 100 wide
    // the scale is 44 * 0.5 * 1.6 = 35.2, so 0.09 becomes a line of about 3.2.
    string w = "fill=\"#ffffff\" stroke=\"" + line.str() + "\" stroke-width=\"0.09\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    switch (g) {
        case Glyph::Arrow:
            return Path().M(-0.62, -0.26).L(0.05, -0.26).L(0.05, -0.62).L(0.7, 0).L(0.05, 0.62).L(0.05, 0.26).L(-0.62, 0.26).Z().str(w);
        case Glyph::Play:
            // The triangle reaches from -0.38 to 0.66, further to the right than to the left,
            // which puts its centre of gravity at about -0.03 and makes it look centred.
            return Path().M(-0.38, -0.62).L(0.66, 0).L(-0.38, 0.62).Z().str(w);
        case Glyph::Home:
            return Path().M(0, -0.7).L(0.72, -0.02).L(0.5, -0.02).L(0.5, 0.62).L(0.14, 0.62).L(0.14, 0.2).L(-0.14, 0.2)
                       .L(-0.14, 0.62).L(-0.5, 0.62).L(-0.5, -0.02).L(-0.72, -0.02).Z().str(w) +
                   el("rect", {{"x", 0.28}, {"y", -0.62}, {"width", 0.14}, {"height", 0.3}}, w);
        case Glyph::SoundOn:
        case Glyph::SoundOff: {
            // The loudspeaker is common to both states; just the marks to the right of it differ,
            // two sound waves or a cross.
            string out = Path().M(-0.7, -0.22).L(-0.38, -0.22).L(0.02, -0.56).L(0.02, 0.56).L(-0.38, 0.22).L(-0.7, 0.22).Z().str(w);
            if (g == Glyph::SoundOn) {
                // No fill here, because SVG would otherwise close and fill the area between each
                // wave and its chord.
                string arc = "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"0.13\" stroke-linecap=\"round\"";
                out += Path().M(0.22, -0.24).Q(0.38, 0, 0.22, 0.24).str(arc) + Path().M(0.38, -0.46).Q(0.66, 0, 0.38, 0.46).str(arc);
            } else {
                out += Path().M(0.22, -0.26).L(0.68, 0.2).M(0.68, -0.26).L(0.22, 0.2).str("fill=\"none\" stroke=\"#ffffff\" stroke-width=\"0.15\" stroke-linecap=\"round\"");
            }
            return out;
        }
        case Glyph::Share: {
            // The lines come first so that the three discs hide their ends.
            string out = Path().M(-0.38, 0).L(0.36, -0.4).M(-0.38, 0).L(0.36, 0.4).str("fill=\"none\" stroke=\"#ffffff\" stroke-width=\"0.14\"");
            // Naming std::pair for the first element gives the list its type; the braces after it
            // are converted to the same.
            for (auto [x, y] : {std::pair{-0.38, 0.0}, {0.36, -0.4}, {0.36, 0.4}})
                out += el("circle", {{"cx", x}, {"cy", y}, {"r", 0.22}}, w);
            return out;
        }
        case Glyph::MoreApps: {
            string out;
            const Color cs[4] = {kYellow, kPink, kTeal, kOrange};
            for (int i = 0; i < 4; ++i)
                out += el("rect", {{"x", (i % 2) ? 0.06 : -0.6}, {"y", (i / 2) ? 0.06 : -0.6}, {"width", 0.54}, {"height", 0.54}, {"rx", 0.14}},
                          "fill=\"" + cs[i].lighter(0.25).str() + "\" stroke=\"#ffffff\" stroke-width=\"0.1\"");
            return out;
        }
        case Glyph::Camera:
            return el("rect", {{"x", -0.72}, {"y", -0.36}, {"width", 1.44}, {"height", 0.96}, {"rx", 0.18}}, w) +
                   Path().M(-0.3, -0.36).L(-0.2, -0.56).L(0.2, -0.56).L(0.3, -0.36).Z().str(w) +
                   el("circle", {{"cx", 0}, {"cy", 0.12}, {"r", 0.32}}, "fill=\"" + line.str() + "\" stroke=\"#ffffff\" stroke-width=\"0.1\"") +
                   el("circle", {{"cx", 0}, {"cy", 0.12}, {"r", 0.15}}, "fill=\"" + line.lighter(0.4).str() + "\"") +
                   el("circle", {{"cx", 0.5}, {"cy", -0.18}, {"r", 0.07}}, "fill=\"" + kYellow.str() + "\"");
        case Glyph::Backdrop:
            // The landscape and the sun lie on the white sheet, and the arrow comes last, over its
            // lower right corner. With the tip at x 0.98 this glyph is wider than the others.
            return el("rect", {{"x", -0.72}, {"y", -0.56}, {"width", 1.3}, {"height", 1.0}, {"rx", 0.1}}, w) +
                   Path().M(-0.6, 0.34).L(-0.24, -0.08).L(0.02, 0.18).L(0.2, 0.0).L(0.46, 0.34).Z().str("fill=\"" + kGreen.str() + "\"") +
                   el("circle", {{"cx", 0.24}, {"cy", -0.28}, {"r", 0.12}}, "fill=\"" + kOrange.str() + "\"") +
                   Path().M(0.3, 0.34).L(0.74, 0.34).L(0.74, 0.16).L(0.98, 0.5).L(0.74, 0.84).L(0.74, 0.66).L(0.3, 0.66).Z().str(w);
        case Glyph::Pose:
            // Two heads with shoulders; the smaller figure on the right is added later and stands
            // in front. The outlines in `w` keep the two white shapes apart.
            return el("circle", {{"cx", -0.22}, {"cy", -0.38}, {"r", 0.22}}, w) +
                   Path().M(-0.62, 0.56).Q(-0.62, -0.1, -0.22, -0.1).Q(0.18, -0.1, 0.18, 0.56).Z().str(w) +
                   el("circle", {{"cx", 0.34}, {"cy", -0.26}, {"r", 0.18}}, w) +
                   Path().M(0.04, 0.56).Q(0.04, 0.02, 0.34, 0.02).Q(0.66, 0.02, 0.66, 0.56).Z().str(w);
    }
    // No glyph gets here, as each of the ten cases returns. One added to the enum without a case
    // would give a button with an empty face.
    return "";
}

// A round glossy button filling a w x h picture: soft shadow, white rim, coloured dome with
// a gloss, and its pictogram.
string roundButton(const Context& cx, Color base, Glyph g, double glyphScale = 0.5) {
    Svg doc(cx.pic.width, cx.pic.height);
    // The button is sized by the shorter side. It is centred across, but its height is always s /
    // 2, so in a tall picture it sits at the top. A radius of 0.44 s leaves 0.06 s around it: 6 in
    // a picture of 100, enough for half the rim's line and the shadow's offset of 2.5.
    double s = std::min(doc.w, doc.h), c = s / 2, r = s * 0.44, x0 = doc.w / 2.0;
    string body = el("circle", {{"cx", x0}, {"cy", c}, {"r", r}}, "fill=\"#ffffff\" stroke=\"" + base.darker(0.45).str() + "\" stroke-width=\"" + num(s * 0.025) + "\"");
    // The dome has 0.86 of the disc's radius, and what it leaves free of the white disc is the
    // rim.
    body += el("circle", {{"cx", x0}, {"cy", c}, {"r", r * 0.86}}, "fill=\"" + doc.radial(base.lighter(0.35), base.darker(0.12), 0.5, 0.35, 0.7) + "\" stroke=\"" + base.darker(0.3).str() + "\" stroke-width=\"" + num(s * 0.015) + "\"");
    body += Path().M(x0 - r * 0.66, c - r * 0.1).Q(x0 - r * 0.66, c - r * 0.72, x0, c - r * 0.74).Q(x0 + r * 0.66, c - r * 0.72, x0 + r * 0.66, c - r * 0.1)
                .Q(x0, c - r * 0.34, x0 - r * 0.66, c - r * 0.1).Z().str("fill=\"#ffffff\" opacity=\"0.42\"");
    body += group("transform=\"translate(" + num(x0) + " " + num(c + s * 0.01) + ") scale(" + num(r * glyphScale * 1.6) + ")\"", glyph(g, base.darker(0.45)));
    // The filter is set on the whole group and not on its parts, so the button casts one shadow
    // and its pieces cast none on each other.
    doc << group("filter=\"" + doc.shadow(s * 0.025, s * 0.025, 0.35) + "\"", body);
    return doc.str();
}

// The title's Play: a big round red button with a gold rim and a white triangle.
string playButton(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    // c serves as the centre in both directions, so this template expects a square picture.
    double s = doc.w, c = s / 2, r = s * 0.44;
    Color base = Color::hex("#e8452c");
    string b = el("circle", {{"cx", c}, {"cy", c}, {"r", r}}, "fill=\"" + doc.radial(palette::gold.lighter(0.4), palette::gold.darker(0.2), 0.5, 0.3, 0.7) + "\" stroke=\"" + palette::gold.darker(0.5).str() + "\" stroke-width=\"4\"");
    // The beads are at 0.93 r, in the gold rim between the red dome's edge at 0.82 r and the outer
    // edge at r.
    for (int i = 0; i < 24; ++i) {
        double a = 2 * kPi * i / 24;
        b += el("circle", {{"cx", c + r * 0.93 * std::cos(a)}, {"cy", c + r * 0.93 * std::sin(a)}, {"r", 3.2}}, fillOnly(Color::hex("#fff4c0")));
    }
    b += el("circle", {{"cx", c}, {"cy", c}, {"r", r * 0.82}}, "fill=\"" + doc.radial(base.lighter(0.35), base.darker(0.18), 0.5, 0.35, 0.7) + "\" stroke=\"" + base.darker(0.4).str() + "\" stroke-width=\"4\"");
    b += Path().M(c - r * 0.6, c - r * 0.12).Q(c - r * 0.6, c - r * 0.68, c, c - r * 0.7).Q(c + r * 0.6, c - r * 0.68, c + r * 0.6, c - r * 0.12).Q(c, c - r * 0.34, c - r * 0.6, c - r * 0.12).Z().str("fill=\"#ffffff\" opacity=\"0.4\"");
    // The triangle is moved by a fixed 6 to the right and 4 down, which does not grow with the
    // picture, while its size is a share of r.
    b += group("transform=\"translate(" + num(c + 6) + " " + num(c + 4) + ") scale(" + num(r * 0.62) + ")\"", glyph(Glyph::Play, base.darker(0.5)));
    doc << group("filter=\"" + doc.shadow(5, 6, 0.35) + "\"", b);
    return doc.str();
}

// Rays behind Play: soft cream wedges fading outwards, for slow turning.
string rays(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    double c = doc.w / 2.0;
    // The inner def runs first while the argument is put together, so the mask can name the
    // gradient by its id. White with falling opacity means the drawing is kept whole up to a
    // quarter of the radius and fades to nothing at the rim.
    string mask = doc.def("mk", "<mask id=\"{id}\"><rect width=\"" + num(doc.w) + "\" height=\"" + num(doc.h) + "\" fill=\"url(#" +
                                    doc.def("rg", "<radialGradient id=\"{id}\"><stop offset=\"0.25\" stop-color=\"#fff\"/><stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0\"/></radialGradient>") +
                                    ")\"/></mask>");
    // Sixteen beams that reach to the nearest edges. As c is half the width and is used for both
    // directions, the picture has to be square for them to be centred.
    string w = sunburst(doc, c, c, c, 16, Color::hex("#fff3b0"), 0.85);
    doc << group("mask=\"url(#" + mask + ")\"", w + el("circle", {{"cx", c}, {"cy", c}, {"r", c * 0.5}}, fillOnly(Color::hex("#fff8d8"), 0.5)));
    return doc.str();
}

// A text in the festive style: a thick dark outline under a gradient fill, a white shine.
string festiveText(Svg& doc, const string& text, double x, double y, double size, const string& anchor, Color top,
                   Color bottom, Color outline, const string& family = "DejaVu Sans") {
    // y is the baseline of the text. The string and the font name are pasted into the markup as
    // they are, so they must not contain &, < or quotes. Which font is really used depends on what
    // the machine offers under that name, and the width of the text with it.
    string font = "font-family=\"" + family + "\" font-weight=\"bold\" font-size=\"" + num(size) + "\" text-anchor=\"" + anchor + "\"";
    string at = "x=\"" + num(x) + "\" y=\"" + num(y) + "\"";
    string fill = doc.linear(top, bottom);
    // Three copies of the text lie over each other: an outline moved down by 5 percent of the
    // size, which looks like thickness, the outline proper, and the gradient fill with a thin
    // white edge. At size 84 the strokes are 16.8, 13.4 and 2.9 wide, half of each outside the
    // letters.
    return "<text " + at + " " + font + " fill=\"" + outline.str() + "\" stroke=\"" + outline.str() + "\" stroke-width=\"" + num(size * 0.2) +
           "\" stroke-linejoin=\"round\" transform=\"translate(0 " + num(size * 0.05) + ")\">" + text + "</text>" +
           "<text " + at + " " + font + " fill=\"" + outline.str() + "\" stroke=\"" + outline.str() + "\" stroke-width=\"" + num(size * 0.16) +
           "\" stroke-linejoin=\"round\">" + text + "</text>" +
           "<text " + at + " " + font + " fill=\"" + fill + "\" stroke=\"#ffffff\" stroke-width=\"" + num(size * 0.035) + "\">" + text + "</text>";
}

// The game's title: "Marigold" in big marigold letters over a maroon ribbon reading
// "Mandap Vista", flowers at the ends.
string titleLogo(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    Motifs m(doc);
    double w = doc.w;
    Color maroon = Color::hex("#9c1741");
    Path ribbon;
    // The left side is measured from 0 and the right from w, so the ribbon widens with the
    // picture, but heights are fixed numbers and do not scale. The lettering below sits on these
    // heights.
    ribbon.M(40, 140).Q(w / 2, 176, w - 40, 140).L(w - 52, 208).Q(w / 2, 238, 52, 208).Z();
    Path tailL, tailR;
    tailL.M(48, 150).L(4, 160).L(22, 186).L(6, 212).L(56, 206).Z();
    tailR.M(w - 48, 150).L(w - 4, 160).L(w - 22, 186).L(w - 6, 212).L(w - 56, 206).Z();
    // The tails come first, so the ribbon's ends lie over them and they seem to fold behind it.
    string r = tailL.str(shaded(doc, maroon.darker(0.2), 3)) + tailR.str(shaded(doc, maroon.darker(0.2), 3)) + ribbon.str(shaded(doc, maroon, 3.5));
    r += Path().M(52, 150).Q(w / 2, 186, w - 52, 150).M(62, 200).Q(w / 2, 230, w - 62, 200).str(strokeOnly(palette::gold, 3, 1, "8 5"));
    string logo = r;
    logo += festiveText(doc, "Marigold", w / 2, 110, 84, "middle", Color::hex("#ffe066"), Color::hex("#ff7a00"), Color::hex("#7a1230"));
    logo += festiveText(doc, "Mandap Vista", w / 2, 203, 40, "middle", Color::hex("#fffbe8"), Color::hex("#ffd27a"), Color::hex("#5a0a24"));
    // The last argument is the turn in degrees; x is used for it just to give the four flowers
    // different angles. Naming std::tuple once sets the type for the whole list.
    for (auto [x, y, s] : {std::tuple{20.0, 40.0, 2.0}, {w - 20, 40.0, 2.0}, {52.0, 14.0, 1.3}, {w - 52, 14.0, 1.3}})
        logo += m.use(m.flower(kOrange), x, y, s, x);
    logo += m.use(m.flower(kYellow), 14, 80, 1.3) + m.use(m.flower(kYellow), w - 14, 80, 1.3);
    for (auto [x, y] : {std::pair{120.0, 14.0}, {380.0, 12.0}, {250.0, 6.0}}) {
        logo += Path().M(x, y - 9).Q(x, y, x + 9, y).Q(x, y, x, y + 9).Q(x, y, x - 9, y).Q(x, y, x, y - 9).Z().str(fillOnly(Color::hex("#fff6b0")));
    }
    doc << group("filter=\"" + doc.shadow(3, 4, 0.35) + "\"", logo);
    return doc.str();
}

string loadingText(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    // Anchored at its end, so the text grows to the left from 6 before the right edge. The widest
    // outline is 42 * 0.2 = 8.4, of which 4.2 lies outside the letters, so it fits into these 6.
    doc << festiveText(doc, "Loading", doc.w - 6, 45, 42, "end", Color::hex("#fff2a0"), Color::hex("#ffa51f"), Color::hex("#5a0a24"));
    return doc.str();
}

string loadingDot(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    double c = doc.w / 2.0;
    // The radius stops 1 short of the edge to make room for the outer half of the line, which is
    // 0.8.
    doc << el("circle", {{"cx", c}, {"cy", c}, {"r", c - 1}}, "fill=\"" + doc.radial(Color::hex("#fff2a0"), Color::hex("#ff9f1c")) + "\" stroke=\"#5a0a24\" stroke-width=\"1.6\"");
    doc << gloss(c - 1.5, c - 2, 2, 1.4, 0.7);
    return doc.str();
}

// The bottom tool panel: a carved tray with a scalloped maroon crest and a cream bed.
string bottomPanel(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    double w = doc.w, h = doc.h;
    Color maroon = Color::hex("#a3153c"), cream = Color::hex("#fff1d6");
    Path crest;
    // The outline starts at the bottom left corner, goes up to y 44 and then over twelve arcs to
    // the right. Their control points are at y 8, so each arc rises to (44 + 8) / 2 = 26.
    crest.M(0, h).L(0, 44);
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        double x0 = w * i / n, x1 = w * (i + 1) / n;
        crest.Q((x0 + x1) / 2, 8, x1, 44);
    }
    crest.L(w, h).Z();
    string out = crest.str("fill=\"" + doc.linear(maroon.lighter(0.1), maroon.darker(0.2)) + "\" stroke=\"" + maroon.darker(0.45).str() + "\" stroke-width=\"3\"");
    // Thirteen beads for twelve arcs, since both edges of the panel have one; they cover the sharp
    // joins at y 44.
    for (int i = 0; i <= n; ++i) out += el("circle", {{"cx", w * i / n}, {"cy", 44}, {"r", 6}}, fillStroke(palette::gold, palette::gold.darker(0.45), 1.5));
    // The bed begins at 54 and ends level with the picture's bottom, while the dashed line inside
    // it keeps 12 away on all sides.
    out += rect(14, 54, w - 28, h - 54, "rx=\"26\" fill=\"" + doc.linear(cream, Color::hex("#ffd9a0")) + "\" stroke=\"" + palette::gold.darker(0.3).str() + "\" stroke-width=\"5\"");
    out += rect(26, 66, w - 52, h - 78, "rx=\"18\" " + strokeOnly(Color::hex("#e8a860"), 2.5, 0.8, "10 7"));
    Motifs m(doc);
    for (double x : {34.0, w - 34}) out += m.use(m.flower(kOrange), x, 74, 1.3);
    doc << out;
    return doc.str();
}

// The side item panel: a tall rounded tray with arched ends.
string sidePanel(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    double w = doc.w, h = doc.h;
    Color maroon = Color::hex("#a3153c");
    string out = rect(4, 4, w - 8, h - 8, "rx=\"" + num(w * 0.42) + "\" fill=\"" + doc.linear(maroon.lighter(0.1), maroon.darker(0.15)) + "\" stroke=\"" + maroon.darker(0.45).str() + "\" stroke-width=\"3\"");
    // Three frames lie inside each other, 4, 16 and 26 from the edge. Their corner radii shrink
    // from 0.42 to 0.3 of the width, so the curves stay about parallel.
    out += rect(16, 16, w - 32, h - 32, "rx=\"" + num(w * 0.36) + "\" fill=\"" + doc.linear(Color::hex("#fff4e0"), Color::hex("#ffe0b0")) + "\" stroke=\"" + palette::gold.darker(0.2).str() + "\" stroke-width=\"4\"");
    out += rect(26, 26, w - 52, h - 52, "rx=\"" + num(w * 0.3) + "\" " + strokeOnly(Color::hex("#e8a860"), 2, 0.8, "8 6"));
    // Nine pairs of studs are spread evenly from 60 below the top to 60 above the bottom. At 10
    // from the edge they sit in the maroon border, between the outer frame at 4 and the bed at 16.
    for (int i = 0; i < 9; ++i) out += el("circle", {{"cx", 10}, {"cy", 60 + i * (h - 120) / 8}, {"r", 3.5}}, fillOnly(palette::gold)) +
                                       el("circle", {{"cx", w - 10}, {"cy", 60 + i * (h - 120) / 8}, {"r", 3.5}}, fillOnly(palette::gold));
    doc << group("filter=\"" + doc.shadow(3, 3, 0.3) + "\"", out);
    return doc.str();
}

// The rewarded-video badge: a gold padlock with a little red play badge.
string videoLock(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    double s = doc.w;
    Color gold = palette::gold;
    // The same path is stroked twice, wide and grey, then half as wide and light, which makes the
    // shackle look like a round bar. Its ends go down to 0.46 s and vanish behind the body, which
    // begins at 0.42 s.
    string out = Path().M(s * 0.3, s * 0.46).L(s * 0.3, s * 0.3).Q(s * 0.3, s * 0.1, s * 0.5, s * 0.1).Q(s * 0.7, s * 0.1, s * 0.7, s * 0.3).L(s * 0.7, s * 0.46)
                     .str(strokeOnly(Color::hex("#9aa4ae"), s * 0.1) ) +
                 Path().M(s * 0.3, s * 0.46).L(s * 0.3, s * 0.3).Q(s * 0.3, s * 0.1, s * 0.5, s * 0.1).Q(s * 0.7, s * 0.1, s * 0.7, s * 0.3).L(s * 0.7, s * 0.46)
                     .str(strokeOnly(Color::hex("#dfe6ec"), s * 0.045));
    out += rect(s * 0.16, s * 0.42, s * 0.68, s * 0.48, "rx=\"" + num(s * 0.1) + "\" " + shaded(doc, gold, s * 0.04));
    out += el("circle", {{"cx", s * 0.5}, {"cy", s * 0.6}, {"r", s * 0.07}}, fillOnly(gold.darker(0.55)));
    out += rect(s * 0.47, s * 0.62, s * 0.06, s * 0.14, "rx=\"" + num(s * 0.03) + "\" " + fillOnly(gold.darker(0.55)));
    out += gloss(s * 0.34, s * 0.5, s * 0.1, s * 0.04, 0.6);
    // The badge reaches 0.77 + 0.2 = 0.97 of the width and half its line adds about 0.02, so it
    // just stays within the picture.
    out += el("circle", {{"cx", s * 0.77}, {"cy", s * 0.77}, {"r", s * 0.2}}, fillStroke(Color::hex("#e8452c"), Color::hex("#ffffff"), s * 0.045));
    out += Path().M(s * 0.72, s * 0.68).L(s * 0.86, s * 0.77).L(s * 0.72, s * 0.86).Z().str(fillOnly(Color::hex("#ffffff")));
    doc << group("filter=\"" + doc.shadow(1.5, 1.5, 0.35) + "\"", out);
    return doc.str();
}

// The invisible probe's picture: a soft round brush tip (it is only ever a hit box).
string probe(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    double c = doc.w / 2.0;
    // The opacity falls from 0.9 in the centre to 0 at the rim of the circle, which is 2 inside
    // the edge, so no hard border appears.
    doc << el("circle", {{"cx", c}, {"cy", c}, {"r", c - 2}}, "fill=\"" + glowGradient(doc, Color::hex("#fff4dc"), 0.9) + "\"");
    return doc.str();
}

// The brass plate that carries a tool on the wedding's panel.
string plate(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    double w = doc.w, h = doc.h;
    Color brass = Color::hex("#e0aa3e");
    // The darker ellipse ends at 0.94 h and the plate drawn over it at 0.86 h; the strip left
    // between them is seen as the plate's thickness.
    string out = el("ellipse", {{"cx", w / 2}, {"cy", h * 0.56}, {"rx", w * 0.47}, {"ry", h * 0.38}}, shaded(doc, brass.darker(0.1), 2.5));
    out += el("ellipse", {{"cx", w / 2}, {"cy", h * 0.5}, {"rx", w * 0.47}, {"ry", h * 0.36}}, "fill=\"" + doc.radial(brass.lighter(0.45), brass, 0.45, 0.35, 0.7) + "\" stroke=\"" + brass.darker(0.45).str() + "\" stroke-width=\"2.5\"");
    out += el("ellipse", {{"cx", w / 2}, {"cy", h * 0.52}, {"rx", w * 0.32}, {"ry", h * 0.22}}, "fill=\"" + brass.darker(0.06).str() + "\" stroke=\"" + brass.darker(0.3).str() + "\" stroke-width=\"1.5\"");
    for (int i = 0; i < 16; ++i) {
        double a = 2 * kPi * i / 16;
        // The dots follow an ellipse of 0.4 w by 0.29 h, between the hollow at 0.32 by 0.22 and
        // the rim at 0.47 by 0.36. Red ones alternate with dark brass.
        out += el("circle", {{"cx", w / 2 + w * 0.4 * std::cos(a)}, {"cy", h * 0.5 + h * 0.29 * std::sin(a)}, {"r", 2.2}}, fillOnly(i % 2 ? kRed : brass.darker(0.35)));
    }
    out += gloss(w * 0.34, h * 0.32, w * 0.12, h * 0.05, 0.55);
    doc << group("filter=\"" + doc.shadow(2, 2.5, 0.3) + "\"", out);
    return doc.str();
}

// --- particle textures (white: the systems tint them) ---

string particle(const Context& cx, const string& which) {
    Svg doc(cx.pic.width, cx.pic.height);
    double w = doc.w, h = doc.h, c = w / 2;
    // `which` is the part of the file name that addScreens puts between ptex_ and .png. Four names
    // are tested here and any other is drawn as the bubble.
    if (which == "star") {
        doc << el("circle", {{"cx", c}, {"cy", c}, {"r", c}}, "fill=\"" + glowGradient(doc, Color::hex("#ffffff"), 0.6) + "\"");
        Path p;
        // The control points are 2.5 from the centre on the diagonals, which gives the star four
        // slim rays. The offset is fixed, so the rays look slimmer in a larger picture. Width and
        // height should be equal, since c is used for both.
        p.M(c, 1).Q(c + 2.5, c - 2.5, w - 1, c).Q(c + 2.5, c + 2.5, c, h - 1).Q(c - 2.5, c + 2.5, 1, c).Q(c - 2.5, c - 2.5, c, 1).Z();
        doc << p.str("fill=\"#ffffff\"");
        doc << el("circle", {{"cx", c}, {"cy", c}, {"r", 3}}, fillOnly(Color::hex("#ffffff")));
    } else if (which == "soft") {
        doc << el("circle", {{"cx", c}, {"cy", c}, {"r", c}}, "fill=\"" + glowGradient(doc, Color::hex("#ffffff"), 1) + "\"");
    } else if (which == "petal") {
        Path p;
        // The widest part lies nearer to the right end, and the grey tones give the tinted petal
        // some shading.
        p.M(1, h / 2).C(w * 0.3, -1, w * 0.8, 0, w - 1, h / 2).C(w * 0.8, h, w * 0.3, h + 1, 1, h / 2).Z();
        doc << p.str("fill=\"" + doc.linear3(Color::hex("#ffffff"), Color::hex("#f4f4f4"), Color::hex("#d8d8d8"), 0, 0, 0, 1) + "\"");
        doc << Path().M(3, h / 2).Q(w / 2, h / 2 - 1.5, w - 4, h / 2).str(strokeOnly(Color::hex("#c8c8c8"), 1, 0.9));
    } else if (which == "drop") {
        Path p;
        // The arc's radius c - 1 is exactly half the distance between its ends at w - 1 and 1, so
        // it is a half circle and closes the drop smoothly at the bottom.
        p.M(c, 0.5).C(c + 3, h * 0.35, w - 1, h * 0.55, w - 1, h * 0.68).A(c - 1, 1, h * 0.68, 1, 0).C(1, h * 0.55, c - 3, h * 0.35, c, 0.5).Z();
        doc << p.str("fill=\"" + doc.linear(Color::hex("#ffffff"), Color::hex("#dcdcdc")) + "\"");
        doc << el("ellipse", {{"cx", c - 2.5}, {"cy", h * 0.68}, {"rx", 1.6}, {"ry", 2.6}}, fillOnly(Color::hex("#ffffff")));
    } else {  // bubble
        doc << el("circle", {{"cx", c}, {"cy", c}, {"r", c - 3}}, "fill=\"#ffffff\" fill-opacity=\"0.18\" stroke=\"#ffffff\" stroke-width=\"4\"");
        doc << Path().M(c - 8, c - 4).Q(c - 7, c - 9, c - 2, c - 10).str(strokeOnly(Color::hex("#ffffff"), 3));
    }
    return doc.str();
}

}  // namespace

// --- level cards --------------------------------------------------------------------------
namespace {

// Places icons of the set inside a card's face; notes a missing one so the card falls back.
struct IconPlacer {
    const Context& cx;
    // Goes from true to false with the first missing icon and is never set back, so one test after
    // the whole scene is enough. Make a new placer for each card.
    bool ok = true;
    string operator()(const string& name, double x, double y, double size, double rot = 0) {
        auto icon = cx.icon(name);
        if (!icon) {
            ok = false;
            return "";
        }
        // The icon's box is centred on the origin before tr moves it, so x and y name the icon's
        // middle and `rot` turns it on the spot.
        string inner = iconIn(*icon, -size / 2, -size / 2, size, size);
        return group(tr(x, y, 1, rot), inner);
    }
};

constexpr double kFW = 456, kFH = 628;  // the card's face, drawn from its top left corner

string heart(double x, double y, double s, Color c) {
    Path p;
    // (x, y) lies between the notch at 0.4 s above it and the tip at 0.9 s below, so the heart
    // reaches further down than up. Its outline is 8 percent of s but at least 1.5.
    p.M(x, y + s * 0.9).C(x - s * 1.4, y - s * 0.1, x - s * 0.7, y - s * 1.1, x, y - s * 0.4).C(x + s * 0.7, y - s * 1.1, x + s * 1.4, y - s * 0.1, x, y + s * 0.9).Z();
    return p.str(fillStroke(c, c.darker(0.35), std::max(1.5, s * 0.08)));
}
// A round speech bubble with its tail pointing at `tip`.
string speechBubble(double x, double y, double w, double h, Pt tip, Color line) {
    // The tail starts at the edge that faces the tip, 6 inside the box, and at least 30 from its
    // ends to keep clear of the round corners; w must be 60 or more for clamp to be valid. A box
    // at (40, 40), 140 by 90, with its tip at (80, 160) gets the root (80, 124).
    double bx = std::clamp(tip.x, x + 30, x + w - 30), by = tip.y < y ? y + 6 : y + h - 6;
    Path tail;
    tail.M(bx - 16, by).L(tip.x, tip.y).L(bx + 16, by).Z();
    // The outlined tail goes under the box. A smaller white tail without outline is then laid over
    // both and wipes out the piece of the box's line between them, so the bubble looks like one
    // shape.
    return tail.str(fillStroke(kWhite, line, 5)) + rect(x, y, w, h, "rx=\"40\" " + fillStroke(kWhite, line, 5)) +
           Path().M(bx - 13, by).L(tip.x, tip.y).L(bx + 13, by).Z().str(fillOnly(kWhite));
}
string faceSky(Svg& doc, Color top, Color bottom) { return rect(0, 0, kFW, kFH, "fill=\"" + doc.linear(top, bottom) + "\""); }
string faceGround(Svg& doc, double y, Color a, Color b) { return rect(0, y, kFW, kFH - y, "fill=\"" + doc.linear(a, b) + "\""); }
string glowAt(Svg& doc, double x, double y, double r, Color c, double o = 0.7) {
    (void)doc;
    return halo(x, y, r, c, o);
}
// A mehndi pattern of dots and petals in henna brown around (x, y).
string mehndiRosette(double x, double y, double r) {
    Color henna = Color::hex("#8a3a12");
    string out = el("circle", {{"cx", x}, {"cy", y}, {"r", r * 0.28}}, strokeOnly(henna, r * 0.07));
    out += el("circle", {{"cx", x}, {"cy", y}, {"r", r * 0.1}}, fillOnly(henna));
    for (int i = 0; i < 8; ++i) {
        double a = 2 * kPi * i / 8;
        Path petal;
        double px = x + r * 0.62 * std::cos(a), py = y + r * 0.62 * std::sin(a);
        // A petal lies along x by nature, so it is turned by its own angle about its own centre
        // and then points away from the middle. The rotation wants degrees, hence the conversion.
        out += el("ellipse", {{"cx", px}, {"cy", py}, {"rx", r * 0.26}, {"ry", r * 0.12}},
                  "transform=\"rotate(" + num(a * 180 / kPi) + " " + num(px) + " " + num(py) + ")\" " + strokeOnly(henna, r * 0.06));
        // 0.39 radians is about half of the 45 degrees between petals, so the dots fall into the
        // gaps. With them the pattern reaches 1.08 r from its centre.
        out += el("circle", {{"cx", x + r * 1.02 * std::cos(a + 0.39)}, {"cy", y + r * 1.02 * std::sin(a + 0.39)}, {"r", r * 0.06}}, fillOnly(henna));
    }
    return out;
}
// A mehndi cone: a green paper cone with a gold band, tip down-left.
string mehndiCone(Svg& doc, double x, double y, double s, double rot) {
    Path cone;
    // The tip is at the origin and the opening s above it, so (x, y) says where the henna comes
    // out. A positive `rot` swings the opening to the right and leaves the tip in place.
    cone.M(0, 0).L(-s * 0.22, -s).L(s * 0.22, -s).Z();
    string out = cone.str(shaded(doc, Color::hex("#3fa34d"), std::max(2.0, s * 0.03)));
    out += rect(-s * 0.2, -s * 0.82, s * 0.4, s * 0.1, fillOnly(palette::gold));
    out += el("ellipse", {{"cx", 0}, {"cy", -s}, {"rx", s * 0.22}, {"ry", s * 0.06}}, fillStroke(Color::hex("#2e7d32"), Color::hex("#1b5e20"), 2));
    out += el("circle", {{"cx", 0}, {"cy", 2}, {"r", s * 0.04}}, fillOnly(Color::hex("#6a2a0a")));
    return group(tr(x, y, 1, rot), out);
}

// The sacred Om of the icon set without its tile: only the sign, in colour c.
string omSign(IconPlacer& ic, double x, double y, double size, Color c) {
    // Reads the icon directly and not through the placer's call operator, because just a part of
    // its markup is wanted. It therefore has to clear `ok` itself when the icon is missing.
    auto icon = ic.cx.icon("om");
    if (!icon) {
        ic.ok = false;
        return "";
    }
    string body, src = icon->body;
    // Cuts the markup at each <path; a piece runs up to the next one or to the end of the text.
    // The step of 5 is the length of that word, without which the search would find the same path
    // again.
    for (size_t at = src.find("<path"); at != string::npos;) {
        size_t next = src.find("<path", at + 5);
        string part = src.substr(at, next == string::npos ? string::npos : next - at);
        // Keeps the paths in the sign's light colour that set no opacity, which leaves out the
        // tile and its shine. If no path fits, the result is an empty group and `ok` stays true.
        if (part.find("#fafafa") != string::npos && part.find("opacity") == string::npos) {
            // Recolours each mention in turn, 7 being the length of the text replaced. The search
            // starts over from the beginning, so c itself must not be written as that same colour
            // or the loop would not end.
            for (size_t k; (k = part.find("#fafafa")) != string::npos;) part.replace(k, 7, c.str());
            body += part;
        }
        at = next;
    }
    // Takes over the size of the whole icon, so the sign keeps its place and proportions as if the
    // tile were still there.
    Icon sign{body, icon->width, icon->height};
    return group(tr(x, y), iconIn(sign, -size / 2, -size / 2, size, size));
}

// Each level's scene, in the face's own space.
string cardScene(Svg& doc, Motifs& m, IconPlacer& ic, int level) {
    // A scene is painted from back to front in the order of the += lines, with (0, 0) at the
    // face's upper left corner. It may overrun the face, since levelCard clips it. The placer `ic`
    // returns an empty string for a missing icon and the scene is built to its end all the same.
    string o;
    switch (level) {
        case 1:  // the phone call
            o += faceSky(doc, Color::hex("#bfe6ff"), Color::hex("#eaf7ff"));
            o += glowAt(doc, kFW / 2, 300, 220, kWhite, 0.9);
            // Three sound waves on each side, 26 further out each time and fainter, with opacities
            // of 0.8, 0.6 and 0.4.
            for (int i = 1; i <= 3; ++i)
                o += Path().M(kFW / 2 - 110 - i * 26, 230).Q(kFW / 2 - 150 - i * 34, 300, kFW / 2 - 110 - i * 26, 370).M(kFW / 2 + 110 + i * 26, 230).Q(kFW / 2 + 150 + i * 34, 300, kFW / 2 + 110 + i * 26, 370)
                         .str(strokeOnly(Color::hex("#3c8fe0"), 10, 1.0 - i * 0.2));
            o += ic("mobile-phone", kFW / 2, 320, 300, -10);
            o += speechBubble(40, 40, 140, 90, {80, 160}, Color::hex("#3c8fe0")) + heart(110, 82, 24, kRed);
            o += speechBubble(276, 470, 140, 90, {392, 440}, kPink.darker(0.2)) + ic("two-hearts", 346, 515, 70);
            break;
        case 2:  // the engagement rings
            o += faceSky(doc, Color::hex("#ffd6e4"), Color::hex("#ffb0c8"));
            o += glowAt(doc, kFW / 2, 280, 220, kWhite, 0.9);
            o += heart(kFW / 2, 300, 150, Color::hex("#ff8fb0").lighter(0.2));
            o += rect(kFW / 2 - 120, 420, 240, 120, "rx=\"24\" " + shaded(doc, Color::hex("#c2185b"), 5));
            o += el("ellipse", {{"cx", kFW / 2}, {"cy", 440}, {"rx", 100}, {"ry", 22}}, fillOnly(Color::hex("#8e0f3e")));
            o += ic("ring", kFW / 2 - 50, 330, 200, -14) + ic("ring", kFW / 2 + 60, 350, 170, 16);
            o += sparkle(90, 120, 26) + sparkle(370, 160, 20) + sparkle(390, 420, 16) + heart(80, 500, 26, kRed) + heart(380, 80, 20, kRed);
            break;
        case 3:  // the photo shoot
            o += faceSky(doc, Color::hex("#e6d4ff"), Color::hex("#c8a8f0"));
            o += rect(60, 60, 250, 210, "rx=\"10\" transform=\"rotate(-8 185 165)\" " + fillStroke(kWhite, Color::hex("#8e5bd6"), 5));
            // The photo turns with its frame because both rotate by -8 about (185, 165), the
            // middle of the frame. Moving the frame means changing this point in both places.
            o += group("transform=\"rotate(-8 185 165)\"", rect(78, 78, 214, 150, fillOnly(Color::hex("#ffe0c0"))) + ic("couple-with-heart-woman-man-light-skin-tone", 185, 152, 140));
            o += glowAt(doc, 330, 330, 150, Color::hex("#fff6b0"), 0.9);
            o += ic("camera-with-flash", kFW / 2 + 10, 420, 300, 6);
            o += sparkle(360, 90, 30) + sparkle(400, 200, 18) + sparkle(70, 360, 20);
            break;
        case 4:  // the invitation card
            o += faceSky(doc, Color::hex("#fff1d0"), Color::hex("#ffd89a"));
            o += glowAt(doc, kFW / 2, 300, 220, kWhite, 0.8);
            o += ic("envelope", kFW / 2 - 40, 420, 270, -10);
            o += rect(120, 100, 240, 300, "rx=\"16\" transform=\"rotate(8 240 250)\" " + fillStroke(Color::hex("#fff8ea"), palette::gold.darker(0.3), 6));
            // Everything printed on the card shares the card's own turn of 8 degrees about its
            // middle (240, 250), so the contents can be laid out as if it stood upright.
            o += group("transform=\"rotate(8 240 250)\"", rect(140, 120, 200, 260, "rx=\"10\" " + strokeOnly(Color::hex("#c81d4a"), 5, 1, "12 6")) +
                                                          paisley(200, 240, 1.4, -20, kPink, Color::hex("#8a2a4a")) + paisley(280, 240, 1.4, 200, kTeal, Color::hex("#1a5a5a")) +
                                                          m.use(m.flower(kOrange), 240, 170, 2.4) + heart(240, 320, 22, kRed));
            o += ic("ribbon", 360, 470, 110, 10);
            break;
        case 5:  // the wedding car
            o += faceSky(doc, Color::hex("#8fd3ff"), Color::hex("#e6f7ff"));
            o += faceGround(doc, 430, Color::hex("#8a8f98"), Color::hex("#5f646c"));
            o += rect(0, 420, kFW, 14, fillOnly(Color::hex("#7cc86a")));
            o += ic("balloon", 70, 140, 120, -10) + ic("balloon", 390, 120, 110, 12);
            o += ic("automobile", kFW / 2, 360, 380);
            // Comes after the car, so the garland lies over it; the ribbon that follows sits on
            // the middle of the garland.
            o += swag(m, {70, 300}, {386, 300}, 30, 13);
            o += ic("ribbon", kFW / 2, 250, 90);
            for (int i = 0; i < 4; ++i) o += rect(20 + i * 120, 560, 70, 10, "rx=\"5\" fill=\"#ffffff\" opacity=\"0.8\"");
            break;
        case 6:  // the hand spa
            o += faceSky(doc, Color::hex("#d8f5ef"), Color::hex("#a8e4da"));
            o += glowAt(doc, kFW / 2, 260, 200, kWhite, 0.8);
            // Turned by 180 degrees so that the fingers point down. The bowl and its water are
            // drawn after it and hide the fingertips.
            o += ic("hand-with-fingers-splayed-light-skin-tone", kFW / 2, 270, 300, 180);
            o += el("ellipse", {{"cx", kFW / 2}, {"cy", 500}, {"rx", 190}, {"ry", 70}}, shaded(doc, Color::hex("#f4f0e6"), 5));
            o += el("ellipse", {{"cx", kFW / 2}, {"cy", 486}, {"rx", 166}, {"ry", 46}}, "fill=\"" + doc.linear(Color::hex("#a8e8ff"), Color::hex("#5ab4f0")) + "\"");
            o += m.use(m.flower(kRed), 170, 484, 1.6) + m.use(m.flower(kPink), 280, 492, 1.4) + m.use(m.flower(kRed), 330, 478, 1.2);
            o += ic("soap", 80, 560, 100, -10) + ic("bubbles", 370, 120, 110) + ic("bubbles", 80, 140, 80);
            break;
        case 7:  // the leg spa: a foot in a tub with little fish
            o += faceSky(doc, Color::hex("#d8f5ef"), Color::hex("#bfe8f0"));
            o += ic("foot-light-skin-tone", kFW / 2, 250, 300, 0);
            // The water is three quarters opaque and lies over the foot, so the foot shimmers
            // through. Fish and bubbles are added later and keep their full colours.
            o += rect(20, 340, kFW - 40, 270, "rx=\"30\" fill=\"#5ab4f0\" opacity=\"0.75\" stroke=\"#2e86c1\" stroke-width=\"6\"");
            o += Path().M(26, 350).Q(kFW / 4, 330, kFW / 2, 350).Q(kFW * 0.75, 370, kFW - 26, 350).str(strokeOnly(kWhite, 6, 0.9));
            o += ic("tropical-fish", 110, 460, 110, -10) + ic("tropical-fish", 340, 520, 100, 10) + ic("fish", 330, 420, 80, 0);
            o += ic("bubbles", 200, 520, 80) + ic("bubbles", 400, 110, 80);
            break;
        case 8:  // the haldi: a bowl of golden paste, marigolds
            o += faceSky(doc, Color::hex("#fff6b0"), Color::hex("#ffd84a"));
            o += glowAt(doc, kFW / 2, 300, 230, kWhite, 0.8);
            o += el("ellipse", {{"cx", kFW / 2}, {"cy", 360}, {"rx", 170}, {"ry", 46}}, fillOnly(Color::hex("#ffcc1a")));
            {
                Path bowl;
                bowl.M(kFW / 2 - 180, 350).Q(kFW / 2 - 170, 540, kFW / 2, 540).Q(kFW / 2 + 170, 540, kFW / 2 + 180, 350).Z();
                o += bowl.str(shaded(doc, Color::hex("#e0aa3e"), 6));
                o += el("ellipse", {{"cx", kFW / 2}, {"cy", 350}, {"rx", 180}, {"ry", 40}}, fillStroke(Color::hex("#ffcf2a"), Color::hex("#c08a10"), 5));
                o += el("ellipse", {{"cx", kFW / 2 - 40}, {"cy", 340}, {"rx", 60}, {"ry", 12}}, fillOnly(Color::hex("#fff08a")));
                // The spoon turns about (279, 275), the middle of its own rectangle, so its place
                // does not shift when the angle is changed.
                o += rect(kFW / 2 + 40, 180, 22, 190, "rx=\"10\" transform=\"rotate(24 " + num(kFW / 2 + 51) + " 275)\" " + shaded(doc, Color::hex("#c08040"), 4));
            }
            o += swag(m, {30, 80}, {kFW - 30, 80}, 60, 20);
            o += m.use(m.flower(kOrange), 80, 560, 3) + m.use(m.flower(kYellow), 380, 570, 2.6) + sparkle(60, 300, 22) + sparkle(400, 280, 18);
            break;
        case 9:  // the hand mehndi
            o += faceSky(doc, Color::hex("#dff2c8"), Color::hex("#b8e08e"));
            o += glowAt(doc, kFW / 2, 300, 220, kWhite, 0.7);
            o += ic("raised-hand-light-skin-tone", kFW / 2, 330, 420);
            o += mehndiRosette(kFW / 2 + 6, 390, 70);
            for (int i = 0; i < 4; ++i) {
                // Dots for four fingers at x 132, 190, 248 and 306; the two in the middle are 30
                // higher because those fingers are longer. They are fitted to the hand icon at
                // this size and place.
                double x = kFW / 2 - 96 + i * 58, y = 220 - (i == 1 || i == 2 ? 30 : 0);
                o += el("circle", {{"cx", x}, {"cy", y}, {"r", 7}}, fillOnly(Color::hex("#8a3a12"))) + el("circle", {{"cx", x}, {"cy", y + 34}, {"r", 5}}, fillOnly(Color::hex("#8a3a12")));
            }
            o += mehndiCone(doc, 330, 500, 160, 35);
            break;
        case 10:  // the leg mehndi
            o += faceSky(doc, Color::hex("#ffe0ee"), Color::hex("#ffc0d8"));
            o += glowAt(doc, kFW / 2, 300, 220, kWhite, 0.7);
            o += ic("foot-light-skin-tone", kFW / 2 - 10, 320, 400);
            o += mehndiRosette(kFW / 2 - 30, 330, 56);
            o += mehndiCone(doc, 300, 560, 160, 35);
            break;
        case 11:  // the makeup
            o += faceSky(doc, Color::hex("#f7d8f0"), Color::hex("#e8b4e0"));
            o += el("circle", {{"cx", kFW / 2}, {"cy", 250}, {"r", 170}}, shaded(doc, palette::gold, 6));
            o += el("circle", {{"cx", kFW / 2}, {"cy", 250}, {"r", 148}}, "fill=\"" + doc.linear(Color::hex("#e8f6ff"), Color::hex("#bcdcf0")) + "\"");
            o += ic("woman-light-skin-tone", kFW / 2, 250, 220);
            o += ic("lipstick", 100, 500, 170, -20) + ic("kiss-mark", 330, 500, 140, 10);
            o += sparkle(80, 90, 24) + sparkle(390, 110, 20);
            break;
        case 12:  // the bridal dress
            o += faceSky(doc, Color::hex("#ffe0ea"), Color::hex("#ffb0c8"));
            o += archPath(kFW / 2, 340, 40, 200, kFH).str(fillOnly(Color::hex("#fff2f6"), 0.9));
            o += ic("sari", kFW / 2, 330, 400);
            o += ic("gem-stone", 80, 520, 90) + ic("crown", 380, 90, 90, 12);
            o += sparkle(80, 120, 24) + sparkle(380, 520, 20);
            break;
        case 13:  // the groom dress
            o += faceSky(doc, Color::hex("#cfe3ff"), Color::hex("#9cc0f0"));
            o += archPath(kFW / 2, 340, 40, 200, kFH).str(fillOnly(Color::hex("#f4c430"), 0.5));
            o += ic("man-wearing-turban-light-skin-tone", kFW / 2, 330, 380);
            o += swag(m, {110, 470}, {346, 470}, 60, 14);
            o += sparkle(70, 110, 24) + sparkle(390, 140, 18) + sparkle(390, 540, 20);
            break;
        case 14:  // the Ganesh puja: the sacred Om glowing above a diya, flowers and a coconut
            o += faceSky(doc, Color::hex("#ffd8a0"), Color::hex("#ff9f4a"));
            o += archPath(kFW / 2, 360, 40, 200, kFH).str(fillOnly(Color::hex("#c8402a"), 0.85));
            o += glowAt(doc, kFW / 2, 230, 190, Color::hex("#ffe08a"), 0.9);
            o += omSign(ic, kFW / 2, 230, 230, Color::hex("#8e1b1a"));
            o += toran(m, 40, kFW - 40, 30, 44);
            o += ic("diya-lamp", kFW / 2, 470, 200) + ic("coconut", 80, 540, 110) + ic("banana", 380, 540, 110);
            o += m.use(m.flower(kOrange), 150, 590, 2.4) + m.use(m.flower(kRed), 310, 590, 2.2);
            break;
        case 15:  // the wedding under the mandap
            o += faceSky(doc, Color::hex("#5a3a9a"), Color::hex("#ffb27a"));
            o += faceGround(doc, 500, Color::hex("#c0392b"), Color::hex("#8e1b3a"));
            // The second pillar is the first one measured from the right edge. The canopy painted
            // next covers the upper ends of both.
            o += pillar(doc, 50, 110, 600, 36, Color::hex("#fff0e0")) + pillar(doc, kFW - 50, 110, 600, 36, Color::hex("#fff0e0"));
            {
                Path canopy;
                canopy.M(0, 0).L(kFW, 0).L(kFW, 100).Q(kFW * 0.75, 150, kFW / 2, 110).Q(kFW * 0.25, 150, 0, 100).Z();
                o += canopy.str(fillStroke(Color::hex("#e8304a"), Color::hex("#7a0a20"), 4));
            }
            o += swag(m, {0, 110}, {kFW / 2, 118}, 28, 12) + swag(m, {kFW / 2, 118}, {kFW, 110}, 28, 12);
            o += ic("couple-with-heart-woman-man-light-skin-tone", kFW / 2, 360, 300);
            o += ic("fire", kFW / 2, 545, 110);
            break;
        // Level 16: levelCard limits the number to 1 to 16, so no other value gets here from
        // there.
        default:  // the house entry: a doorway with a toran and a rangoli
            o += faceSky(doc, Color::hex("#fff0d8"), Color::hex("#ffd8a8"));
            o += archPath(kFW / 2, 300, 60, 190, 470).str(shaded(doc, Color::hex("#a0522d"), 6));
            o += archPath(kFW / 2, 250, 90, 205, 470).str("fill=\"" + doc.linear(Color::hex("#fff6e0"), Color::hex("#ffd27a")) + "\"");
            o += glowAt(doc, kFW / 2, 300, 150, kWhite, 0.8);
            o += ic("house", kFW / 2, 330, 170);
            o += toran(m, kFW / 2 - 170, kFW / 2 + 170, 80, 40);
            // The ground starts at 470, where the doorway ends. Rangoli, footprints and diyas
            // follow because they lie on it.
            o += faceGround(doc, 470, Color::hex("#e8b080"), Color::hex("#c8885a"));
            o += rangoli(doc, kFW / 2, 550, 120, 0.45, {kRed, kYellow, kTeal});
            o += ic("footprints", kFW / 2, 500, 70, 0);
            o += m.use(m.diya(), 60, 460, 1.2) + m.use(m.diya(), kFW - 60, 460, 1.2);
            break;
    }
    return o;
}

// One colour for each level from 1 to 16, looked up with level - 1. It is used for the face's
// frame, the ribbon and the medallion; a longer list also needs a new limit in levelCard.
const char* const kCardTheme[16] = {"#3c8fe0", "#d81b60", "#8e5bd6", "#e8a030", "#2e86c1", "#1fa89a", "#2e86c1", "#e8b400",
                                    "#3fa34d", "#e8508a", "#b04aa8", "#d81b60", "#2a5ab0", "#e0501a", "#b01a3a", "#a0522d"};

// A level card: a cream card with a maroon border, the level's scene in its face and its
// number in a marigold medallion below.
string levelCard(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    Motifs m(doc);
    IconPlacer ic{cx};
    // A picture without a number is drawn as level 1. The limits keep the index into kCardTheme
    // valid: 0 becomes 1 and 20 becomes 16.
    int level = cx.pic.numbers.empty() ? 1 : std::clamp(cx.pic.numbers[0], 1, 16);
    double fx = 37, fy = 20;
    // The style may say where the face is, as x, y, width and height. Anything but a list of four
    // is passed over and the default place stays; the four entries are expected to be numbers.
    if (cx.pic.style.contains("face") && cx.pic.style["face"].is_array() && cx.pic.style["face"].size() == 4) {
        auto& f = cx.pic.style["face"];
        fx = f[0].get<double>();
        // The style counts y from the picture's bottom to the face's lower edge, SVG from the top,
        // hence the subtraction. In a picture 800 high an entry of 152 with a height of 628 gives
        // 800 - 152 - 628 = 20. The width is not used here: the face is drawn at kFW x kFH.
        fy = cx.pic.height - f[1].get<double>() - f[3].get<double>();
    }
    Color theme = Color::hex(kCardTheme[level - 1]), maroon = Color::hex("#9c1741");
    double w = doc.w, h = doc.h;
    string card = rect(8, 6, w - 16, h - 16, "rx=\"44\" fill=\"" + doc.linear(Color::hex("#fff6e4"), Color::hex("#ffe2b0")) + "\" stroke=\"" + maroon.str() + "\" stroke-width=\"8\"");
    card += rect(20, 8, w - 40, h - 28, "rx=\"36\" " + strokeOnly(palette::gold, 4));
    doc << group("filter=\"" + doc.shadow(5, 6, 0.35) + "\"", card);
    string clip = clipPath(doc, rect(0, 0, kFW, kFH, "rx=\"30\""));
    string scene = cardScene(doc, m, ic, level);
    // The test can come just after cardScene, which is where the icons are asked for. An empty
    // string tells the caller to fall back, and whatever is already in `doc` is dropped with it.
    if (!ic.ok) return "";
    // The clip sits on an inner group, so it is measured in the face's own space like the scene.
    // Both frame lines are outside that group; inside it the outer half of the theme-coloured line
    // and the gold one would be cut away.
    doc << group(tr(fx, fy),
                 group("clip-path=\"" + clip + "\"", scene) +
                     rect(0, 0, kFW, kFH, "rx=\"30\" " + strokeOnly(theme.darker(0.3), 8)) +
                     rect(-6, -6, kFW + 12, kFH + 12, "rx=\"34\" " + strokeOnly(palette::gold, 4)));
    // the number medallion with its garland
    double my = fy + kFH + (h - fy - kFH) / 2 - 6, mr = 78;
    // a ribbon across the card under the medallion
    Path band;
    band.M(34, my - 30).Q(w / 2, my - 6, w - 34, my - 30).L(w - 34, my + 24).Q(w / 2, my + 48, 34, my + 24).Z();
    doc << band.str(fillStroke(theme, theme.darker(0.4), 4)) +
           Path().M(40, my - 18).Q(w / 2, my + 6, w - 40, my - 18).M(40, my + 12).Q(w / 2, my + 36, w - 40, my + 12).str(strokeOnly(palette::gold, 3, 1, "9 6"));
    string medal = el("circle", {{"cx", w / 2}, {"cy", my}, {"r", mr}}, shaded(doc, theme, 5));
    // Twelve flowers stand 30 degrees apart with their centres on the rim of the large disc. The
    // smaller disc is painted after them and covers their inner parts, so they look like a garland
    // behind it.
    for (int i = 0; i < 12; ++i) {
        double a = 2 * kPi * i / 12;
        medal += m.use(m.flower(i % 2 ? kYellow : kOrange), w / 2 + mr * std::cos(a), my + mr * std::sin(a), 1.9, i * 20.0);
    }
    medal += el("circle", {{"cx", w / 2}, {"cy", my}, {"r", mr * 0.72}}, "fill=\"" + doc.radial(theme.lighter(0.3), theme.darker(0.15)) + "\" stroke=\"#ffffff\" stroke-width=\"5\"");
    // 28 below the centre is the baseline, which puts digits of size 78 about in the middle of the
    // disc.
    medal += festiveText(doc, std::to_string(level), w / 2, my + 28, 78, "middle", Color::hex("#fff7c0"), Color::hex("#ffc629"), theme.darker(0.5));
    doc << group("filter=\"" + doc.shadow(3, 4, 0.3) + "\"", medal);
    return doc.str();
}

}  // namespace

// Adds to `out` and leaves what is there alone. An entry is a picture name, with %d where a number
// may stand, and a function that turns a Context into a whole SVG document; an empty result means
// the picture falls back.
void addScreens(std::vector<Entry>& out) {
    auto bg = [&out](const char* name, string (*draw)(Svg&)) {
        // The stored function outlives this call, so it takes `draw` by value. `out` is captured
        // by reference in the helper alone, which is used during the call.
        out.push_back({name, [draw](const Context& cx) { return background(cx, draw); }});
    };
    bg("MS_background.png", titleBg);
    bg("level bg.png", levelBg);
    bg("LoadingScreen.png", loadingBg);
    bg("Call_bg.png", callBg);
    bg("RS_bg.png", engagementBg);
    bg("Card_Bg.png", cardBg);
    bg("Car_bg.png", carBg);
    bg("HS_bg.png", spaBg);
    bg("Fish_bg.png", fishBg);
    bg("H_bg.png", haldiBg);
    bg("HD_bg.png", mehndiBg);
    bg("Makeup bg.png", makeupBg);
    bg("DV_Bg.png", dressBg);
    bg("MD_Bg.png", groomBg);
    bg("G_bg.png", ganeshBg);
    bg("WV_Bg.png", weddingBg);
    bg("GP_bg.png", houseBg);
    out.push_back({"PhotoShoot_Bkg%d.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       // The number chooses the backdrop, and a picture without one gets the
                       // first. photoBg copes with any value.
                       doc << photoBg(doc, cx.pic.numbers.empty() ? 1 : cx.pic.numbers[0]);
                       return doc.str();
                   }});
    auto button = [&out](const char* name, Glyph g, double scale) {
        out.push_back({name, [g, scale](const Context& cx) {
                           // Read when the picture is drawn, so each picture can bring its own
                           // colour in its style; without one the button is green. Glyph and scale
                           // are fixed at registration and copied into the function.
                           Color c = Color::hex(cx.pic.style.value("color", string("#2f9e6e")));
                           return roundButton(cx, c, g, scale);
                       }});
    };
    button("Next.png", Glyph::Arrow, 0.5);
    button("next.png", Glyph::Arrow, 0.5);
    button("setting_next.png", Glyph::Arrow, 0.5);
    button("Menu.png", Glyph::Home, 0.5);
    button("setting_Menu.png", Glyph::Home, 0.5);
    button("home.png", Glyph::Home, 0.5);
    button("more-appss.png", Glyph::MoreApps, 0.5);
    button("share.png", Glyph::Share, 0.5);
    button("Sound-On.png", Glyph::SoundOn, 0.5);
    button("Sound-OFF.png", Glyph::SoundOff, 0.5);
    button("Setting_Camera.png", Glyph::Camera, 0.48);
    // The smaller scale goes with the wider glyph: its tip at 0.98 ends at 0.98 * 0.46 * 1.6,
    // about 0.72 of the button's radius, inside the dome's 0.86.
    button("photoshoot next.png", Glyph::Backdrop, 0.46);
    button("PhotoshootButton_character.png", Glyph::Pose, 0.5);
    out.push_back({"Level%d.png", levelCard});
    out.push_back({"MS_play-button.png", playButton});
    out.push_back({"MS_rays.png", rays});
    out.push_back({"Ms_title.png", titleLogo});
    out.push_back({"LoadingText.png", loadingText});
    out.push_back({"LoadingTextDot.png", loadingDot});
    out.push_back({"panel.png", bottomPanel});
    out.push_back({"SP_panel.png", sidePanel});
    out.push_back({"VideoLock.png", videoLock});
    out.push_back({"brush.png", probe});
    out.push_back({"SV_panel_plate.png", plate});
    for (const char* p : {"star", "soft", "petal", "drop", "bubble"})
        out.push_back({string("ptex_") + p + ".png", [which = string(p)](const Context& cx) { return particle(cx, which); }});
}

}  // namespace mg::assets::art
