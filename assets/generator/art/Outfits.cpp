// Templates for the bride's dresses, the groom's sherwanis, stoles and safas (with their panel
// thumbnails), the couple of the photo shoot, the mother-in-law with the kalash and the four
// hands of the ring exchange.
//
// The dress and the sherwani are bodies without heads: the scenes lay the face pictures over
// them (the bride's quarter-size head with its chin near the dress's top edge, the groom's
// face under his sherwani's collar), so each leaves its neck open where the chin comes.
#include <cmath>
#include <functional>
#include <vector>

#include "Art.h"
#include "Svg.h"

namespace mg::assets::art {
namespace {

// --- a little drawing language ------------------------------------------------------------

// Path text from pieces: strings go in as they are, numbers through num().
inline void put(std::string& s, const char* v) { s += v; s += ' '; }
inline void put(std::string& s, const std::string& v) { s += v; s += ' '; }
inline void put(std::string& s, double v) { s += num(v); s += ' '; }
inline void put(std::string& s, int v) { s += num(v); s += ' '; }
template <class... A>
std::string P(A... a) {
    std::string s;
    (put(s, a), ...);
    if (!s.empty()) s.pop_back();
    return s;
}

// A smooth closed (or open) curve through the points (Catmull-Rom as cubic Béziers).
std::string smooth(const std::vector<Pt>& p, bool closed = true, double tension = 1.0) {
    if (p.size() < 2) return "";
    const size_t n = p.size();
    auto at = [&](long i) {
        if (closed) return p[size_t((i % long(n) + long(n)) % long(n))];
        return p[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    std::string d = P("M", p[0].x, p[0].y);
    const long segs = closed ? long(n) : long(n) - 1;
    for (long i = 0; i < segs; ++i) {
        Pt a = at(i - 1), b = at(i), c = at(i + 1), e = at(i + 2);
        double k = tension / 6;
        d += " " + P("C", b.x + (c.x - a.x) * k, b.y + (c.y - a.y) * k, c.x - (e.x - b.x) * k, c.y - (e.y - b.y) * k,
                     c.x, c.y);
    }
    if (closed) d += " Z";
    return d;
}

// A left half outline (top centre, down the left side, to the bottom centre) mirrored about x = cx.
std::vector<Pt> mirrored(const std::vector<Pt>& half, double cx) {
    std::vector<Pt> all = half;
    for (long i = long(half.size()) - 2; i >= 1; --i) all.push_back({2 * cx - half[size_t(i)].x, half[size_t(i)].y});
    return all;
}

std::string path(const std::string& d, const std::string& attrs) { return "<path d=\"" + d + "\" " + attrs + "/>"; }
std::string circle(double x, double y, double r, const std::string& attrs) {
    return "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"" + num(r) + "\" " + attrs + "/>";
}
std::string ellipse(double x, double y, double rx, double ry, const std::string& attrs) {
    return "<ellipse cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\" " +
           attrs + "/>";
}
std::string fillOnly(Color c, double opacity = 1) {
    return "fill=\"" + c.str() + "\"" + (opacity < 1 ? " opacity=\"" + num(opacity) + "\"" : "");
}
std::string line(Color c, double w, double opacity = 1) {
    return "fill=\"none\" stroke=\"" + c.str() + "\" stroke-width=\"" + num(w) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" + (opacity < 1 ? " opacity=\"" + num(opacity) + "\"" : "");
}
// Fill with a given paint and the outline a shade darker than `base`.
std::string paintAndOutline(const std::string& paint, Color base, double stroke) {
    return "fill=\"" + paint + "\" stroke=\"" + base.darker(0.38).str() + "\" stroke-width=\"" + num(stroke) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}
std::string clipOf(Svg& doc, const std::string& d) {
    return doc.def("c", "<clipPath id=\"{id}\"><path d=\"" + d + "\"/></clipPath>");
}
std::string group(const std::string& attrs) { return "<g " + attrs + ">"; }

const double kPi = 3.14159265358979;

// A point on the quadratic curve a-c-b at t.
Pt quad(Pt a, Pt c, Pt b, double t) {
    double u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

const Color kGold = palette::gold;
const Color kGoldDeep = Color::hex("#c98a12");
const Color kSkinLine = palette::skinShade.darker(0.3);

// Small motifs used for embroidery: 0 dot, 1 flower, 2 paisley, 3 diamond, 4 sparkle.
std::string motif(int kind, double x, double y, double r, Color c, double rot = 0) {
    const std::string f = fillOnly(c), rim = "stroke=\"" + c.darker(0.3).str() + "\" stroke-width=\"" + num(r * 0.18) + "\"";
    switch (kind % 5) {
        case 0: return circle(x, y, r * 0.55, f + " " + rim);
        case 1: {
            std::string s;
            for (int i = 0; i < 5; ++i) {
                double a = i * 2 * kPi / 5 + rot;
                s += ellipse(x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5, r * 0.42, r * 0.42, f);
            }
            return s + circle(x, y, r * 0.3, fillOnly(c.darker(0.35)));
        }
        case 2:
            return "<g transform=\"translate(" + num(x) + " " + num(y) + ") rotate(" + num(rot * 180 / kPi) + ")\">" +
                   path(P("M", 0, r, "C", -r * 0.9, r * 0.6, -r * 0.8, -r * 0.6, 0, -r * 0.9, "C", r * 0.55, -r * 1.1, r * 0.9,
                          -r * 0.5, r * 0.25, -r * 0.2, "C", r * 0.7, r * 0.2, r * 0.5, r * 0.8, 0, r, "Z"),
                        f + " " + rim) +
                   circle(0, -r * 0.3, r * 0.22, fillOnly(c.darker(0.4))) + "</g>";
        case 3:
            return path(P("M", x, y - r, "L", x + r * 0.7, y, "L", x, y + r, "L", x - r * 0.7, y, "Z"), f + " " + rim) +
                   circle(x, y, r * 0.22, fillOnly(Color::hex("#ffffff"), 0.8));
        default: {
            double k = r * 0.28;
            return path(P("M", x, y - r, "Q", x + k, y - k, x + r, y, "Q", x + k, y + k, x, y + r, "Q", x - k, y + k, x - r, y,
                          "Q", x - k, y - k, x, y - r, "Z"),
                        f);
        }
    }
}

// A border band along the quadratic curve a-c-b: a wide stripe of `base` with gold edges
// and a chain of motifs, `style` 0 scallops, 1 zigzag, 2 dots, 3 flower chain.
std::string borderBand(Pt a, Pt c, Pt b, double width, Color base, Color trim, int style, int motifKind) {
    std::string s;
    std::string d = P("M", a.x, a.y, "Q", c.x, c.y, b.x, b.y);
    s += path(d, line(base, width));
    s += path(P("M", a.x, a.y - width / 2, "Q", c.x, c.y - width / 2, b.x, b.y - width / 2), line(trim, width * 0.16));
    s += path(P("M", a.x, a.y + width / 2, "Q", c.x, c.y + width / 2, b.x, b.y + width / 2), line(trim, width * 0.16));
    double len = std::hypot(b.x - a.x, b.y - a.y) + 0.5 * std::abs(c.y - (a.y + b.y) / 2);
    int count = std::max(4, int(len / (width * 0.9)));
    for (int i = 0; i <= count; ++i) {
        double t = double(i) / count;
        Pt p = quad(a, c, b, t);
        if (style == 0) {
            Pt q = quad(a, c, b, std::min(1.0, t + 0.5 / count));
            s += path(P("M", p.x, p.y - width * 0.5, "Q", (p.x + q.x) / 2, (p.y + q.y) / 2 + width * 0.2, q.x, q.y - width * 0.5),
                      line(trim, width * 0.1));
            s += motif(motifKind, p.x, p.y + width * 0.05, width * 0.26, trim);
        } else if (style == 1) {
            Pt q = quad(a, c, b, std::min(1.0, t + 0.5 / count));
            s += path(P("M", p.x, p.y - width * 0.32, "L", q.x, q.y + width * 0.32), line(trim, width * 0.1));
            if (i < count) {
                Pt r = quad(a, c, b, std::min(1.0, t + 1.0 / count));
                s += path(P("M", q.x, q.y + width * 0.32, "L", r.x, r.y - width * 0.32), line(trim, width * 0.1));
            }
        } else if (style == 2) {
            s += circle(p.x, p.y, width * 0.18, fillOnly(trim));
            Pt q = quad(a, c, b, std::min(1.0, t + 0.5 / count));
            s += circle(q.x, q.y, width * 0.08, fillOnly(trim.lighter(0.4)));
        } else {
            s += motif(1, p.x, p.y, width * 0.34, trim, t * 3);
        }
    }
    return s;
}

// --- the bride's dresses ------------------------------------------------------------------

enum class Cut { Lehenga, Sari, Anarkali };

struct DressDesign {
    Cut cut;
    const char* main;    // skirt and blouse
    const char* trim;    // borders and embroidery
    const char* drape;   // dupatta or pallu
    const char* second;  // blouse / band colour
    int motifKind;
    int borderStyle;
    int tiers;  // extra embroidered bands across the skirt
    bool kalis;  // flared panels in two shades
};

// 0 is the dress she wears before any choice; 1..10 the panel's choices.
const DressDesign kDresses[11] = {
    {Cut::Lehenga, "#f49ac1", "#f4c430", "#ffd1e3", "#f06ea5", 0, 2, 0, false},   // soft pink
    {Cut::Lehenga, "#d7263d", "#f4c430", "#ff5a36", "#b3122b", 1, 3, 1, true},    // bridal red
    {Cut::Lehenga, "#8e1b3a", "#f4c430", "#f6c445", "#6e1030", 2, 0, 2, false},   // maroon and gold
    {Cut::Sari, "#e84a8a", "#f4c430", "#e84a8a", "#c2185b", 0, 0, 0, false},      // pink sari
    {Cut::Lehenga, "#f2b632", "#c0392b", "#d62f3c", "#d0302b", 3, 1, 1, false},   // gold with red
    {Cut::Lehenga, "#17b3a6", "#f4c430", "#f06292", "#f06292", 4, 2, 0, true},    // turquoise and pink
    {Cut::Sari, "#ff8c1a", "#2e9e4f", "#ff8c1a", "#2e9e4f", 1, 3, 0, false},      // marigold sari
    {Cut::Anarkali, "#9b2d8e", "#f4c430", "#f48fb1", "#7b1f72", 2, 0, 0, true},   // plum anarkali
    {Cut::Sari, "#c8102e", "#1e8449", "#c8102e", "#1e8449", 3, 1, 1, false},      // red and green silk
    {Cut::Anarkali, "#f28c7a", "#f4c430", "#fff0e0", "#e0604c", 1, 2, 2, false},  // coral anarkali
    {Cut::Lehenga, "#2c3e9e", "#f4c430", "#ff7eb6", "#24307d", 4, 3, 2, true},    // royal blue
};

constexpr double kDressCx = 225;  // the head's centre lies over x 225 of the dress

// Skin of an arm from shoulder to hand (a left arm; the right is its mirror).
std::string bareArm(Svg& doc, double sx, double sy, double ex, double ey, double hx, double hy, double mirror) {
    auto X = [&](double x) { return mirror ? 2 * kDressCx - x : x; };
    std::vector<Pt> arm = {{X(sx + 10), sy}, {X(sx - 8), sy + 10}, {X(ex - 8), ey}, {X(hx - 8), hy - 10},
                           {X(hx - 10), hy + 6}, {X(hx), hy + 22}, {X(hx + 10), hy + 6}, {X(hx + 8), hy - 10},
                           {X(ex + 10), ey}, {X(sx + 20), sy + 20}};
    return path(smooth(arm), shaded(doc, palette::skin, 3));
}

std::string bangles(double x, double y, double mirror, Color a, Color b) {
    std::string s;
    double X = mirror ? 2 * kDressCx - x : x;
    for (int i = 0; i < 4; ++i) {
        Color c = i % 2 ? b : a;
        s += ellipse(X, y + i * 6, 10.5, 3.6, "fill=\"" + c.str() + "\" stroke=\"" + c.darker(0.35).str() + "\" stroke-width=\"1.2\"");
    }
    return s;
}

void drawDress(Svg& doc, int n) {
    const DressDesign& d = kDresses[std::clamp(n, 0, 10)];
    const Color main = Color::hex(d.main), trim = Color::hex(d.trim), drape = Color::hex(d.drape),
                second = Color::hex(d.second);
    const double cx = kDressCx, sw = 4;
    const bool sari = d.cut == Cut::Sari, anarkali = d.cut == Cut::Anarkali;

    // Geometry of the skirt: waist at y W, hem curving from the sides (He) to the middle (Hc).
    const double W = anarkali ? 150 : 182, ww = anarkali ? 46 : 48;
    const double hw = sari ? 150 : anarkali ? 210 : 200, He = sari ? 650 : 640, Hc = sari ? 680 : 678;
    const std::string shadow = doc.shadow(5, 5, 0.25);

    // The drape behind the body (dupatta falling from both shoulders down the back).
    if (!sari) {
        std::string back = P("M", cx - 52, 46, "C", cx - 110, 120, cx - 118, 330, cx - 96, 520, "L", cx - 70, 512, "C", cx - 64, 330,
                             cx - 58, 160, cx - 20, 60, "Z");
        std::string back2 = P("M", cx + 52, 46, "C", cx + 110, 120, cx + 118, 330, cx + 96, 520, "L", cx + 70, 512, "C", cx + 64,
                              330, cx + 58, 160, cx + 20, 60, "Z");
        for (auto& b : {back, back2}) doc << path(b, paintAndOutline(doc.linear(drape.lighter(0.2), drape), drape, 2.5) + " opacity=\"0.85\"");
    } else {
        // The pallu hangs behind the bride's left shoulder (the viewer's right).
        doc << path(P("M", cx + 40, 44, "C", cx + 120, 90, cx + 130, 300, cx + 120, 470, "L", cx + 78, 486, "C", cx + 80, 300,
                      cx + 64, 140, cx + 20, 60, "Z"),
                    paintAndOutline(doc.linear(drape.lighter(0.1), drape.darker(0.12)), drape, 2.5));
        doc << path(P("M", cx + 120, 470, "L", cx + 78, 486), line(trim, 10));
    }

    // Arms, behind the skirt's edge but in front of the back drape.
    for (int m = 0; m < 2; ++m) {
        doc << bareArm(doc, cx - 58, 48, cx - 82, 168, cx - 80, 292, m);
    }

    // The skirt.
    std::vector<Pt> skirtHalf = {{cx, W - 4}, {cx - ww, W - 2}, {cx - ww - 30, W + 110}, {cx - hw + 20, He - 70},
                                 {cx - hw, He}, {cx - hw * 0.55, Hc - 8}, {cx, Hc}};
    std::string skirt = smooth(mirrored(skirtHalf, cx), true, 0.8);
    // Feet peeping out under the hem, in gold juttis.
    for (int m = -1; m <= 1; m += 2)
        doc << path(P("M", cx + m * 26 - 20, Hc - 6, "Q", cx + m * 30, Hc + 24, cx + m * 26 + 20, Hc - 6, "Z"),
                    shaded(doc, kGold, 2));
    doc << group("filter=\"" + shadow + "\"") + path(skirt, paintAndOutline(doc.linear3(main.lighter(0.22), main, main.darker(0.18), 0, 0, 1, 0), main, sw)) + "</g>";
    std::string clip = clipOf(doc, skirt);
    doc << group("clip-path=\"url(#" + clip + ")\"");
    if (d.kalis) {  // flared panels, every other one a shade deeper
        for (int i = -6; i < 6; i += 2) {
            double a = cx + i * ww / 6, b = cx + (i + 1) * ww / 6;
            double A = cx + i * (hw + 40) / 6, B = cx + (i + 1) * (hw + 40) / 6;
            doc << path(P("M", a, W, "L", b, W, "L", B, Hc + 20, "L", A, Hc + 20, "Z"), fillOnly(main.darker(0.16), 0.7));
        }
    } else if (sari) {  // the front pleats
        for (int i = -3; i <= 3; ++i)
            doc << path(P("M", cx + 12 + i * 9, W + 60, "L", cx + 8 + i * 16, Hc), line(main.darker(0.25), 3, 0.6));
    } else {  // soft folds
        for (int i = -4; i <= 4; ++i)
            if (i) doc << path(P("M", cx + i * ww / 5, W + 20, "Q", cx + i * hw / 7, (W + Hc) / 2, cx + i * hw / 4.6, Hc), line(main.darker(0.2), 3, 0.45));
    }
    // A light sheen down one side.
    doc << path(P("M", cx - ww + 14, W + 10, "Q", cx - hw * 0.45, (W + He) / 2, cx - hw * 0.62, He - 6), line(Color::hex("#ffffff"), 14, 0.18));
    // Scattered butis.
    for (int row = 0; row < 6; ++row) {
        double y = W + 70 + row * (He - W - 110) / 5.0;
        double half = ww + (hw - ww) * (y - W) / (He - W) - 18;
        int count = int(half / 34);
        for (int i = -count; i <= count; ++i) {
            double x = cx + i * 34 + (row % 2 ? 17 : 0);
            if (std::abs(x - cx) > half) continue;
            doc << motif(d.motifKind, x, y, 7, trim, row * 0.6 + i);
        }
    }
    // Bands across the skirt.
    for (int t = 0; t < d.tiers; ++t) {
        double y = W + (He - W) * (t + 1) / (d.tiers + 1.4);
        double half = ww + (hw - ww) * (y - W) / (He - W) + 20;
        double sag = (Hc - He) * (y - W) / (Hc - W);
        doc << borderBand({cx - half, y}, {cx, y + sag * 2}, {cx + half, y}, 20, second, trim, (d.borderStyle + 1) % 4, d.motifKind);
    }
    // The hem border.
    doc << borderBand({cx - hw - 20, He - 26}, {cx, Hc + (Hc - He) - 26}, {cx + hw + 20, He - 26}, 42, second, trim, d.borderStyle, d.motifKind);
    doc << "</g>";
    doc << path(skirt, "fill=\"none\" stroke=\"" + main.darker(0.38).str() + "\" stroke-width=\"" + num(sw) + "\"");

    // The bodice: neck, shoulders and the blouse.
    doc << path(P("M", cx - 13, -4, "L", cx - 12, 40, "L", cx + 12, 40, "L", cx + 13, -4, "Z"), shaded(doc, palette::skin, 2.5));
    std::vector<Pt> chestHalf = {{cx, 28}, {cx - 16, 32}, {cx - 52, 44}, {cx - 62, 60}, {cx - 52, 100}, {cx, 112}};
    doc << path(smooth(mirrored(chestHalf, cx), true, 0.9), shaded(doc, palette::skin, 3));
    doc << path(P("M", cx - 10, 36, "Q", cx, 44, cx + 10, 36), line(palette::skinShade, 2.5, 0.7));
    const double blouseEnd = anarkali ? W + 4 : W + 2;
    std::vector<Pt> blouseHalf = {{cx, 92}, {cx - 26, 70}, {cx - 50, 46}, {cx - 66, 62}, {cx - 60, 120},
                                  {cx - ww - 2, blouseEnd - 30}, {cx - ww, blouseEnd}, {cx, blouseEnd + 3}};
    std::string blouse = smooth(mirrored(blouseHalf, cx), true, 0.7);
    Color bc = anarkali ? main : second;
    doc << path(blouse, shaded(doc, bc, 3.5));
    // Sleeves to the elbow, with a gold cuff.
    for (int m = 0; m < 2; ++m) {
        auto X = [&](double x) { return m ? 2 * cx - x : x; };
        doc << path(smooth({{X(cx - 50), 44}, {X(cx - 72), 56}, {X(cx - 92), 150}, {X(cx - 70), 154}, {X(cx - 60), 80}}, true, 0.8),
                    shaded(doc, bc, 3));
        doc << path(P("M", X(cx - 93), 146, "L", X(cx - 69), 150), line(trim, 7));
        doc << bangles(cx - 80, 262, m, Color::hex("#c8102e"), kGold);
    }
    // Neckline and waist trim on the blouse.
    doc << path(P("M", cx - 50, 48, "Q", cx - 30, 76, cx, 94, "Q", cx + 30, 76, cx + 50, 48), line(trim, 6));
    doc << path(P("M", cx - ww, blouseEnd - 2, "Q", cx, blouseEnd + 8, cx + ww, blouseEnd - 2), line(trim, 8));
    for (int i = -2; i <= 2; ++i) doc << motif(d.motifKind, cx + i * 17, 130 + std::abs(i) * 2, 5.5, trim, i);
    doc << gloss(cx - 26, 110, 10, 22, 0.22);

    // The front drape.
    if (sari) {
        // The pallu crosses the blouse from the right hip up to the left shoulder.
        std::string pallu = P("M", cx - ww - 4, W + 40, "C", cx - 30, 160, cx + 20, 90, cx + 50, 42, "L", cx + 66, 62, "C", cx + 40,
                              130, cx - 10, 200, cx - 16, W + 74, "Z");
        doc << path(pallu, shaded(doc, drape, 3));
        doc << path(P("M", cx + 62, 56, "C", cx + 36, 124, cx - 8, 190, cx - 14, W + 70), line(trim, 9));
        for (int i = 0; i < 5; ++i) doc << motif(d.motifKind, cx + 30 - i * 16, 96 + i * 26, 5, trim, i);
        // The pleats' top fold at the waist.
        doc << path(P("M", cx - ww, W + 4, "Q", cx, W + 16, cx + ww, W + 4), line(main.darker(0.2), 5));
    } else {
        // A sheer swag from the bride's left shoulder across to the right hip, gold-edged.
        std::string swag = P("M", cx + 48, 46, "C", cx + 30, 140, cx - 10, 250, cx - ww - 40, 300, "L", cx - ww - 30, 326, "C", cx + 10,
                             290, cx + 50, 200, cx + 66, 64, "Z");
        doc << path(swag, "fill=\"" + drape.str() + "\" opacity=\"0.55\" stroke=\"" + drape.darker(0.3).str() + "\" stroke-width=\"2\"");
        doc << path(P("M", cx - ww - 30, 326, "C", cx + 10, 290, cx + 50, 200, cx + 66, 64), line(trim, 5));
        for (int i = 0; i < 6; ++i) {
            Pt p{cx + 40 - i * 21, 100 + i * 38 - i * i * 0.6};
            doc << motif(4, p.x, p.y, 5, trim);
        }
    }
    // Hands over the skirt's edge.
    for (int m = 0; m < 2; ++m) {
        double X = m ? 2 * cx - (cx - 80) : cx - 80;
        doc << ellipse(X, 300, 13, 17, shaded(doc, palette::skin, 2.5));
        doc << path(P("M", X - 6, 306, "Q", X, 312, X + 6, 306), line(kSkinLine, 1.5, 0.6));
    }
}

// A thumbnail: a soft card with the item drawn in small, fitted into the box.
using Painter = std::function<void(Svg&)>;
std::string thumbnail(int w, int h, double itemW, double itemH, double fx, double fy, double fw, double fh, Color tint,
                      const Painter& paint) {
    Svg doc(w, h);
    double pad = std::min(w, h) * 0.06;
    doc << "<rect x=\"" + num(pad) + "\" y=\"" + num(pad) + "\" width=\"" + num(w - 2 * pad) + "\" height=\"" + num(h - 2 * pad) +
               "\" rx=\"" + num(pad * 2.2) + "\" " + paintAndOutline(doc.radial(Color::hex("#ffffff"), tint.lighter(0.55), 0.5, 0.4, 0.75), tint, 2.5) +
               " filter=\"" + doc.shadow(2.5, 2.5, 0.25) + "\"/>";
    // The part of the item's picture shown: (fx, fy, fw, fh) in its own pixels.
    double s = std::min((w - 4 * pad) / fw, (h - 4 * pad) / fh);
    double ox = (w - fw * s) / 2 - fx * s, oy = (h - fh * s) / 2 - fy * s;
    (void)itemW;
    (void)itemH;
    doc << "<g transform=\"translate(" + num(ox) + " " + num(oy) + ") scale(" + num(s) + ")\">";
    paint(doc);
    doc << "</g>";
    return doc.str();
}

int numberAt(const Context& cx, size_t i, int fallback = 0) {
    return i < cx.pic.numbers.size() ? cx.pic.numbers[i] : fallback;
}

}  // namespace

void addOutfits(std::vector<Entry>& out) {
    out.push_back({"DV_Dress%d.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       drawDress(doc, numberAt(cx, 0));
                       return doc.str();
                   }});
    out.push_back({"DV_SidePanel%d_Item%d.png", [](const Context& cx) {
                       int n = numberAt(cx, 1, 1);
                       return thumbnail(cx.pic.width, cx.pic.height, 440, 700, 0, -10, 440, 705,
                                        Color::hex(kDresses[std::clamp(n, 0, 10)].main),
                                        [n](Svg& d) { drawDress(d, n); });
                   }});
    out.push_back({"DV_Panel_item_%d.png", [](const Context& cx) {
                       return thumbnail(cx.pic.width, cx.pic.height, 440, 700, -40, -10, 520, 705, Color::hex("#d7263d"),
                                        [](Svg& d) { drawDress(d, 1); });
                   }});
}

}  // namespace mg::assets::art
