// Templates for the bride's dresses, the groom's sherwanis, stoles and safas (with their panel
// thumbnails), the couple of the photo shoot, the mother-in-law with the kalash and the four
// hands of the ring exchange.
//
// The dress and the sherwani are bodies without heads: the scenes lay the face pictures over
// them (the bride's quarter-size head with its chin near the dress's top edge, the groom's
// face under his sherwani's collar), so each leaves its neck open where the chin comes.
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "Art.h"
#include "Shapes.h"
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

// A left half outline (top centre, down the left side, to the bottom centre) mirrored about x = cx.
std::vector<Pt> mirrored(const std::vector<Pt>& half, double cx) {
    std::vector<Pt> all = half;
    for (long i = long(half.size()) - 2; i >= 1; --i) all.push_back({2 * cx - half[size_t(i)].x, half[size_t(i)].y});
    return all;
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
    s += path(d, strokeOnly(base, width));
    s += path(P("M", a.x, a.y - width / 2, "Q", c.x, c.y - width / 2, b.x, b.y - width / 2), strokeOnly(trim, width * 0.16));
    s += path(P("M", a.x, a.y + width / 2, "Q", c.x, c.y + width / 2, b.x, b.y + width / 2), strokeOnly(trim, width * 0.16));
    double len = std::hypot(b.x - a.x, b.y - a.y) + 0.5 * std::abs(c.y - (a.y + b.y) / 2);
    int count = std::max(4, int(len / (width * 0.9)));
    for (int i = 0; i <= count; ++i) {
        double t = double(i) / count;
        Pt p = quad(a, c, b, t);
        if (style == 0) {
            Pt q = quad(a, c, b, std::min(1.0, t + 0.5 / count));
            s += path(P("M", p.x, p.y - width * 0.5, "Q", (p.x + q.x) / 2, (p.y + q.y) / 2 + width * 0.2, q.x, q.y - width * 0.5),
                      strokeOnly(trim, width * 0.1));
            s += motif(motifKind, p.x, p.y + width * 0.05, width * 0.26, trim);
        } else if (style == 1) {
            Pt q = quad(a, c, b, std::min(1.0, t + 0.5 / count));
            s += path(P("M", p.x, p.y - width * 0.32, "L", q.x, q.y + width * 0.32), strokeOnly(trim, width * 0.1));
            if (i < count) {
                Pt r = quad(a, c, b, std::min(1.0, t + 1.0 / count));
                s += path(P("M", q.x, q.y + width * 0.32, "L", r.x, r.y - width * 0.32), strokeOnly(trim, width * 0.1));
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
        std::string back = P("M", cx - 52, 30, "C", cx - 110, 110, cx - 118, 330, cx - 96, 520, "L", cx - 70, 512, "C", cx - 64, 330,
                             cx - 58, 150, cx - 20, 44, "Z");
        std::string back2 = P("M", cx + 52, 30, "C", cx + 110, 110, cx + 118, 330, cx + 96, 520, "L", cx + 70, 512, "C", cx + 64,
                              330, cx + 58, 150, cx + 20, 44, "Z");
        for (auto& b : {back, back2})
            doc << path(b, fillStroke(doc.linear(drape.lighter(0.2), drape), drape.darker(0.38), 2.5) +
                               " opacity=\"0.85\"");
    } else {
        // The pallu hangs behind the bride's left shoulder (the viewer's right).
        doc << path(P("M", cx + 40, 28, "C", cx + 120, 80, cx + 130, 300, cx + 120, 470, "L", cx + 78, 486,
                      "C", cx + 80, 300, cx + 64, 130, cx + 20, 44, "Z"),
                    fillStroke(doc.linear(drape.lighter(0.1), drape.darker(0.12)), drape.darker(0.38), 2.5));
        doc << path(P("M", cx + 120, 470, "L", cx + 78, 486), strokeOnly(trim, 10));
    }

    // Arms, behind the skirt's edge but in front of the back drape.
    for (int m = 0; m < 2; ++m) {
        doc << bareArm(doc, cx - 58, 32, cx - 82, 160, cx - 80, 292, m);
    }

    // The skirt.
    std::vector<Pt> skirtHalf = {{cx, W - 4}, {cx - ww, W - 2}, {cx - ww - 30, W + 110}, {cx - hw + 20, He - 70},
                                 {cx - hw, He}, {cx - hw * 0.55, Hc - 8}, {cx, Hc}};
    std::string skirt = smooth(mirrored(skirtHalf, cx), true, 0.8);
    // Her soft shadow on the floor, then the feet peeping out under the hem, in gold juttis.
    doc << ellipse(cx, Hc + 12, hw * 0.9, 8, fillOnly(Color::hex("#000000"), 0.13));
    for (int m = -1; m <= 1; m += 2)
        doc << path(P("M", cx + m * 26 - 20, Hc - 6, "Q", cx + m * 30, Hc + 24, cx + m * 26 + 20, Hc - 6, "Z"),
                    shaded(doc, kGold, 2));
    doc << group("filter=\"" + shadow + "\"") +
               path(skirt, fillStroke(doc.linear3(main.lighter(0.22), main, main.darker(0.18), 0, 0, 1, 0),
                                      main.darker(0.38), sw)) +
               "</g>";
    std::string clip = clipPaths(doc, {skirt});
    doc << group("clip-path=\"" + clip + "\"");
    if (d.kalis) {  // flared panels, every other one a shade deeper
        for (int i = -6; i < 6; i += 2) {
            double a = cx + i * ww / 6, b = cx + (i + 1) * ww / 6;
            double A = cx + i * (hw + 40) / 6, B = cx + (i + 1) * (hw + 40) / 6;
            doc << path(P("M", a, W, "L", b, W, "L", B, Hc + 20, "L", A, Hc + 20, "Z"), fillOnly(main.darker(0.16), 0.7));
        }
    } else if (sari) {  // the front pleats
        for (int i = -3; i <= 3; ++i)
            doc << path(P("M", cx + 12 + i * 9, W + 60, "L", cx + 8 + i * 16, Hc), strokeOnly(main.darker(0.25), 3, 0.6));
    } else {  // soft folds
        for (int i = -4; i <= 4; ++i)
            if (i) doc << path(P("M", cx + i * ww / 5, W + 20, "Q", cx + i * hw / 7, (W + Hc) / 2, cx + i * hw / 4.6, Hc), strokeOnly(main.darker(0.2), 3, 0.45));
    }
    // A light sheen down one side.
    doc << path(P("M", cx - ww + 14, W + 10, "Q", cx - hw * 0.45, (W + He) / 2, cx - hw * 0.62, He - 6), strokeOnly(Color::hex("#ffffff"), 14, 0.18));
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
    // The neck's base (where the choker sits) is at y 19, as the face's necklaces expect.
    doc << path(P("M", cx - 12, -4, "L", cx - 11, 26, "L", cx + 11, 26, "L", cx + 12, -4, "Z"), shaded(doc, palette::skin, 2.5));
    std::vector<Pt> chestHalf = {{cx, 14}, {cx - 14, 16}, {cx - 50, 28}, {cx - 60, 44}, {cx - 52, 92}, {cx, 102}};
    doc << path(smooth(mirrored(chestHalf, cx), true, 0.9), shaded(doc, palette::skin, 3));
    doc << path(P("M", cx - 10, 20, "Q", cx, 27, cx + 10, 20), strokeOnly(palette::skinShade, 2.5, 0.7));
    const double blouseEnd = anarkali ? W + 4 : W + 2;
    std::vector<Pt> blouseHalf = {{cx, 82}, {cx - 26, 58}, {cx - 48, 30}, {cx - 64, 46}, {cx - 60, 112},
                                  {cx - ww - 2, blouseEnd - 30}, {cx - ww, blouseEnd}, {cx, blouseEnd + 3}};
    std::string blouse = smooth(mirrored(blouseHalf, cx), true, 0.7);
    Color bc = anarkali ? main : second;
    doc << path(blouse, shaded(doc, bc, 3.5));
    // Sleeves to the elbow, with a gold cuff.
    for (int m = 0; m < 2; ++m) {
        auto X = [&](double x) { return m ? 2 * cx - x : x; };
        // Short sleeves with the sari, to the elbow with the lehenga, to the wrist with the anarkali.
        const double L = sari ? 84 : anarkali ? 246 : 142, out = sari ? 84 : 92, in = sari ? 62 : 70;
        doc << path(smooth({{X(cx - 48), 28}, {X(cx - 70), 40}, {X(cx - out), L}, {X(cx - in), L + 4}, {X(cx - 60), sari ? 56.0 : 66.0}}, true, 0.8),
                    shaded(doc, bc, 3));
        doc << path(P("M", X(cx - out - 1), L - 4, "L", X(cx - in + 1), L), strokeOnly(trim, 7));
        doc << bangles(cx - 80, 262, m, Color::hex("#c8102e"), kGold);
    }
    // Neckline and waist trim on the blouse.
    doc << path(P("M", cx - 48, 32, "Q", cx - 30, 64, cx, 84, "Q", cx + 30, 64, cx + 48, 32), strokeOnly(trim, 6));
    doc << path(P("M", cx - ww, blouseEnd - 2, "Q", cx, blouseEnd + 8, cx + ww, blouseEnd - 2), strokeOnly(trim, 8));
    for (int i = -2; i <= 2; ++i) doc << motif(d.motifKind, cx + i * 17, 130 + std::abs(i) * 2, 5.5, trim, i);
    doc << gloss(cx - 26, 110, 10, 22, 0.22);
    // A gold kamarbandh on the grandest lehengas.
    if (n == 1 || n == 2 || n == 10) {
        doc << path(P("M", cx - ww - 2, W - 2, "Q", cx, W + 12, cx + ww + 2, W - 2), strokeOnly(kGoldDeep, 9));
        for (int i = -5; i <= 5; ++i) doc << circle(cx + i * ww / 5.5, W + 5 - std::abs(i) * 1.1, 4, shaded(doc, kGold, 1.2));
        doc << path(P("M", cx - 9, W + 8, "L", cx, W + 30, "L", cx + 9, W + 8, "Z"), shaded(doc, kGold, 1.5));
        doc << circle(cx, W + 15, 4, fillOnly(Color::hex("#c8102e")));
    }

    // The front drape.
    if (sari) {
        // The pallu crosses the blouse from the right hip up to the left shoulder.
        std::string pallu = P("M", cx - ww - 4, W + 40, "C", cx - 30, 160, cx + 20, 80, cx + 50, 26, "L", cx + 66, 46, "C", cx + 40,
                              120, cx - 10, 200, cx - 16, W + 74, "Z");
        doc << path(pallu, shaded(doc, drape, 3));
        doc << path(P("M", cx + 62, 40, "C", cx + 36, 114, cx - 8, 190, cx - 14, W + 70), strokeOnly(trim, 9));
        for (int i = 0; i < 5; ++i) doc << motif(d.motifKind, cx + 30 - i * 16, 96 + i * 26, 5, trim, i);
        // The pleats' top fold at the waist.
        doc << path(P("M", cx - ww, W + 4, "Q", cx, W + 16, cx + ww, W + 4), strokeOnly(main.darker(0.2), 5));
    } else {
        // A sheer swag from the bride's left shoulder across to the right hip, gold-edged.
        std::string swag = P("M", cx + 48, 30, "C", cx + 30, 130, cx - 10, 250, cx - ww - 40, 300, "L", cx - ww - 30, 326, "C", cx + 10,
                             290, cx + 50, 200, cx + 66, 48, "Z");
        doc << path(swag, "fill=\"" + drape.str() + "\" opacity=\"0.55\" stroke=\"" + drape.darker(0.3).str() + "\" stroke-width=\"2\"");
        doc << path(P("M", cx - ww - 30, 326, "C", cx + 10, 290, cx + 50, 200, cx + 66, 48), strokeOnly(trim, 5));
        for (int i = 0; i < 6; ++i) {
            Pt p{cx + 40 - i * 21, 100 + i * 38 - i * i * 0.6};
            doc << motif(4, p.x, p.y, 5, trim);
        }
    }
    // Hands over the skirt's edge.
    for (int m = 0; m < 2; ++m) {
        double X = m ? 2 * cx - (cx - 80) : cx - 80;
        doc << ellipse(X + (m ? -9 : 9), 292, 5, 9, shaded(doc, palette::skin, 2) + " transform=\"rotate(" + num(m ? 20 : -20) + " " + num(X + (m ? -9 : 9)) + " 292)\"");
        doc << ellipse(X, 300, 13, 17, shaded(doc, palette::skin, 2.5));
        for (int i = -1; i <= 1; ++i) doc << path(P("M", X + i * 5.5, 308, "l", 0, 7), strokeOnly(kSkinLine, 1.4, 0.55));
        // Her mehndi: a little mandala on the back of the hand.
        const Color henna = Color::hex("#a0401c");
        doc << circle(X, 296, 4.5, "fill=\"none\" stroke=\"" + henna.str() + "\" stroke-width=\"1.3\"") << circle(X, 296, 1.6, fillOnly(henna));
        for (int i = 0; i < 6; ++i) doc << circle(X + std::cos(i * kPi / 3) * 7.5, 296 + std::sin(i * kPi / 3) * 7.5, 1.1, fillOnly(henna));
    }
}

// --- the groom ---------------------------------------------------------------------------

// Sherwanis: 0 is the groom's outfit before any choice.
struct SherwaniDesign {
    const char* main;
    const char* trim;
    const char* pants;  // churidar
    const char* shoes;  // mojari
    int motifKind;
    bool angrakha;  // the front crosses over diagonally (else buttoned down the middle)
    bool sash;      // a kamarbandh at the waist
    bool jacket;    // a sleeveless jacket over a lighter kurta
};
const SherwaniDesign kSherwanis[11] = {
    {"#f3e3c3", "#d4a017", "#fff8ec", "#c98a12", 0, false, false, false},  // ivory
    {"#8e1b3a", "#f4c430", "#fff1da", "#f4c430", 1, false, true, false},   // maroon
    {"#2c4a9e", "#e8e8f0", "#f4f4fa", "#b7bccc", 3, false, false, false},  // royal blue, silver
    {"#f2b632", "#c0392b", "#fff4dc", "#c0392b", 2, true, true, false},    // gold, red
    {"#1e8449", "#f4c430", "#fff8e6", "#f4c430", 4, false, false, true},   // emerald jacket
    {"#fff4e8", "#e84a8a", "#fff4e8", "#e84a8a", 1, true, false, false},   // ivory and pink
    {"#2b2b3a", "#f4c430", "#f6ecd8", "#f4c430", 2, false, true, false},   // black and gold
    {"#f7b58a", "#b5651d", "#fff2e6", "#b5651d", 0, false, false, true},   // peach jacket
    {"#c8102e", "#f4c430", "#fff4dc", "#f4c430", 3, true, false, false},   // red
    {"#6c3483", "#f4c430", "#f7eefc", "#f4c430", 4, false, true, false},   // purple
    {"#138d90", "#f4c430", "#fffbe9", "#f4c430", 1, false, false, true},   // teal jacket
};

constexpr double kGroomCx = 201;  // the groom's face is centred over x 201 of the sherwani

void drawSherwani(Svg& doc, int n) {
    const SherwaniDesign& d = kSherwanis[std::clamp(n, 0, 10)];
    const Color main = Color::hex(d.main), trim = Color::hex(d.trim), pants = Color::hex(d.pants), shoes = Color::hex(d.shoes);
    const Color kurta = d.jacket ? Color::hex("#fff6e6") : main;
    const double cx = kGroomCx;
    const std::string shadow = doc.shadow(5, 5, 0.25);
    doc << ellipse(cx, 612, 100, 7, fillOnly(Color::hex("#000000"), 0.13));
    doc << group("filter=\"" + shadow + "\"");
    // Churidar legs with their gathered folds, and the mojaris.
    for (int m = -1; m <= 1; m += 2) {
        double x = cx + m * 38;
        doc << path(P("M", x - 28, 420, "L", x + 28, 420, "L", x + 22, 590, "L", x - 22, 590, "Z"), shaded(doc, pants, 3.5));
        for (int i = 0; i < 5; ++i)
            doc << path(P("M", x - 21, 520 + i * 14, "Q", x, 528 + i * 14, x + 21, 520 + i * 14), strokeOnly(pants.darker(0.2), 2.2));
        // The mojari: a slipper with its toe curled outwards.
        double tip = x + m * 44;
        doc << path(P("M", x - m * 24, 612, "L", x - m * 26, 592, "Q", x, 580, x + m * 22, 590, "Q", tip - m * 6, 598, tip, 584, "Q",
                      tip + m * 6, 604, tip - m * 10, 612, "Z"),
                    shaded(doc, shoes, 3));
        doc << path(P("M", x - m * 10, 596, "Q", x + m * 6, 590, x + m * 20, 598), strokeOnly(shoes.lighter(0.5), 2.5));
        doc << motif(1, x + m * 2, 600, 4.5, Color::hex("#ffffff"));
    }
    // Sleeves (arms) at the sides, with hands.
    std::string hands;
    for (int m = -1; m <= 1; m += 2) {
        auto X = [&](double x) { return cx + m * (x - cx); };
        Color sleeve = kurta;
        doc << path(smooth({{X(cx - 112), 64}, {X(cx - 150), 100}, {X(cx - 160), 330}, {X(cx - 150), 372}, {X(cx - 112), 370},
                            {X(cx - 112), 200}},
                           true, 0.8),
                    shaded(doc, sleeve, 4));
        doc << path(P("M", X(cx - 158), 352, "L", X(cx - 112), 352), strokeOnly(trim, 9));
        // The hands hang beside the coat's skirt and are drawn over it.
        hands += ellipse(X(cx - 124), 380, 8, 13, shaded(doc, palette::skin, 2.5) + " transform=\"rotate(" + num(m * 20) + " " + num(X(cx - 124)) + " 380)\"");
        hands += ellipse(X(cx - 137), 392, 19, 24, shaded(doc, palette::skin, 3));
        for (int i = 0; i < 3; ++i) hands += path(P("M", X(cx - 149 + i * 8), 404, "l", 0, 8), strokeOnly(kSkinLine, 1.6, 0.5));
    }
    // The long coat.
    std::vector<Pt> coatHalf = {{cx, 40}, {cx - 44, 44}, {cx - 110, 62}, {cx - 122, 110}, {cx - 118, 250}, {cx - 128, 440}, {cx, 448}};
    std::string coat = smooth(mirrored(coatHalf, cx), true, 0.7);
    doc << path(coat, fillStroke(doc.linear3(kurta.lighter(0.2), kurta, kurta.darker(0.14), 0, 0, 1, 0),
                                 kurta.darker(0.38), 4.5));
    doc << "</g>";
    std::string clip = clipPaths(doc, {coat});
    doc << group("clip-path=\"" + clip + "\"");
    if (d.jacket) {  // a sleeveless jacket over the kurta, to the hip
        std::vector<Pt> jh = {{cx, 120}, {cx - 30, 60}, {cx - 100, 60}, {cx - 126, 110}, {cx - 124, 330}, {cx, 336}};
        doc << path(smooth(mirrored(jh, cx), true, 0.6), shaded(doc, main, 3.5));
        doc << path(P("M", cx, 120, "L", cx, 336), strokeOnly(main.darker(0.4), 3));
        for (int row = 0; row < 5; ++row)
            for (int i = -2; i <= 2; ++i)
                if (i) doc << motif(d.motifKind, cx + i * 40 - (row % 2) * 10, 150 + row * 38, 6, trim, i + row);
        doc << path(P("M", cx - 124, 330, "L", cx + 124, 330), strokeOnly(trim, 7));
    } else {
        for (int row = 0; row < 8; ++row)
            for (int i = -3; i <= 3; ++i) {
                double x = cx + i * 34 + (row % 2 ? 17 : 0);
                if (std::abs(x - cx) < 16 || std::abs(x - cx) > 118) continue;
                doc << motif(d.motifKind, x, 110 + row * 40, 6, trim, i * 0.7 + row);
            }
    }
    // Hem band and side slits' shadow.
    doc << borderBand({cx - 140, 424}, {cx, 432}, {cx + 140, 424}, 30, main.darker(0.1), trim, 1 + n % 3, d.motifKind);
    doc << path(P("M", cx - 96, 90, "Q", cx - 104, 250, cx - 108, 420), strokeOnly(Color::hex("#ffffff"), 12, 0.16));
    doc << "</g>";
    doc << path(coat, "fill=\"none\" stroke=\"" + kurta.darker(0.38).str() + "\" stroke-width=\"4.5\"");
    doc << hands;
    // The front: buttoned down the middle, or crossing over (angrakha) with a tie.
    if (d.angrakha) {
        doc << path(P("M", cx - 40, 50, "Q", cx + 10, 150, cx + 80, 250), strokeOnly(trim, 9));
        doc << path(P("M", cx - 40, 50, "Q", cx + 10, 150, cx + 80, 250), strokeOnly(main.darker(0.35), 2));
        doc << path(P("M", cx + 78, 250, "q", 10, 30, -4, 52), strokeOnly(trim, 4));
        doc << circle(cx + 80, 252, 6, shaded(doc, trim, 1.5));
    } else if (!d.jacket) {
        doc << path(P("M", cx, 56, "L", cx, 430), strokeOnly(trim, 12));
        doc << path(P("M", cx, 56, "L", cx, 430), strokeOnly(main.darker(0.3), 1.8));
    }
    for (int i = 0; i < 7 && !d.angrakha; ++i) {
        double y = d.jacket ? 140 + i * 28 : 76 + i * 36;
        if (d.jacket && i > 6) break;
        doc << circle(cx, y, 6.5, shaded(doc, d.jacket ? kGold : trim.lighter(0.1), 1.8)) << gloss(cx - 2, y - 2, 2.2, 1.6, 0.8);
    }
    // Kamarbandh.
    if (d.sash) {
        doc << path(P("M", cx - 121, 268, "Q", cx, 282, cx + 121, 268, "L", cx + 121, 296, "Q", cx, 310, cx - 121, 296, "Z"), shaded(doc, trim, 2.5));
        doc << path(P("M", cx + 70, 300, "q", 6, 60, -6, 96, "l", 18, 0, "q", 6, -40, 4, -96, "Z"), shaded(doc, trim, 2.5));
        for (int i = -4; i <= 4; ++i) doc << motif(0, cx + i * 26, 287 + std::abs(i) * 0.3, 5, trim.darker(0.3));
    }
    // The mandarin collar, open where the chin comes down to it.
    doc << path(P("M", cx - 44, 34, "Q", cx - 46, 58, cx - 26, 62, "L", cx + 26, 62, "Q", cx + 46, 58, cx + 44, 34, "Q", cx, 48, cx - 44, 34, "Z"),
                shaded(doc, d.jacket ? kurta : main, 3));
    doc << path(P("M", cx - 42, 44, "Q", cx, 58, cx + 42, 44), strokeOnly(trim, 5));
    // Shoulder embroidery.
    for (int m = -1; m <= 1; m += 2)
        doc << path(P("M", cx + m * 50, 52, "Q", cx + m * 92, 60, cx + m * 112, 86), strokeOnly(trim, 6, 0.9));
}

// Stoles: a draped loop round the neck and over the shoulders.
struct StoleDesign {
    const char* main;
    const char* trim;
    int motifKind;
    int borderStyle;
};
const StoleDesign kStoles[11] = {
    {"#c0392b", "#f4c430", 0, 0}, {"#d7263d", "#f4c430", 1, 3}, {"#f4c430", "#c0392b", 2, 1}, {"#e84a8a", "#f4c430", 4, 2},
    {"#8e1b3a", "#f4c430", 2, 0}, {"#fff4e0", "#d4a017", 1, 3}, {"#1e8449", "#f4c430", 3, 1}, {"#ff8c1a", "#8e1b3a", 0, 2},
    {"#2c4a9e", "#f4c430", 4, 3}, {"#f7a8c4", "#c2185b", 1, 0}, {"#6c3483", "#f4c430", 3, 2},
};

void drawStole(Svg& doc, int n) {
    const StoleDesign& d = kStoles[std::clamp(n, 0, 10)];
    const Color main = Color::hex(d.main), trim = Color::hex(d.trim);
    const double cx = 184;  // the groom's middle in the stole picture
    // The loop: from behind the neck over both shoulders, sagging across the chest.
    std::string band = P("M", cx - 52, 72, "C", cx - 120, 70, cx - 168, 96, cx - 160, 128, "C", cx - 120, 176, cx - 60, 192, cx, 194, "C",
                         cx + 60, 192, cx + 120, 176, cx + 160, 128, "C", cx + 168, 96, cx + 120, 70, cx + 52, 72, "C", cx + 70, 100,
                         cx + 60, 140, cx, 146, "C", cx - 60, 140, cx - 70, 100, cx - 52, 72, "Z");
    doc << group("filter=\"" + doc.shadow(3, 4, 0.28) + "\"") +
               path(band, fillStroke(doc.linear3(main.lighter(0.25), main, main.darker(0.15), 0, 0, 0, 1),
                                     main.darker(0.38), 3.5)) +
               "</g>";
    std::string clip = clipPaths(doc, {band});
    doc << group("clip-path=\"" + clip + "\"");
    // Folds of the cloth.
    for (int i = 0; i < 3; ++i)
        doc << path(P("M", cx - 130 + i * 14, 110 + i * 8, "Q", cx, 190 - i * 14, cx + 130 - i * 14, 110 + i * 8), strokeOnly(main.darker(0.22), 3, 0.5));
    for (int i = 0; i < 9; ++i) {
        double t = (i + 0.5) / 9;
        Pt p = quad({cx - 120, 120}, {cx, 205}, {cx + 120, 120}, t);
        doc << motif(d.motifKind, p.x, p.y - 12, 6.5, trim, i);
    }
    doc << "</g>";
    // Gold borders along both edges.
    doc << path(P("M", cx - 160, 128, "C", cx - 120, 176, cx - 60, 192, cx, 194, "C", cx + 60, 192, cx + 120, 176, cx + 160, 128), strokeOnly(trim, 8));
    doc << path(P("M", cx + 52, 72, "C", cx + 70, 100, cx + 60, 140, cx, 146, "C", cx - 60, 140, cx - 70, 100, cx - 52, 72), strokeOnly(trim, 6));
    doc << path(P("M", cx - 160, 128, "C", cx - 120, 176, cx - 60, 192, cx, 194, "C", cx + 60, 192, cx + 120, 176, cx + 160, 128),
                strokeOnly(trim.darker(0.3), 2, 0.7) + " stroke-dasharray=\"2 7\"");
    // The end thrown over his left shoulder, falling in front, with a gold band and fringe.
    std::string end = P("M", cx + 92, 82, "C", cx + 126, 88, cx + 152, 118, cx + 162, 150, "L", cx + 168, 186, "L", cx + 122, 188, "C", cx + 124, 156,
                        cx + 112, 118, cx + 84, 98, "Z");
    doc << path(end, shaded(doc, main.lighter(0.08), 3));
    doc << path(P("M", cx + 104, 96, "C", cx + 126, 116, cx + 140, 146, cx + 144, 182), strokeOnly(main.darker(0.2), 2.5, 0.6));
    doc << motif(d.motifKind, cx + 134, 150, 6, trim, 1) << motif(d.motifKind, cx + 122, 122, 5, trim, 2);
    doc << path(P("M", cx + 122, 182, "L", cx + 168, 180), strokeOnly(trim, 9));
    for (int i = 0; i < 6; ++i) doc << path(P("M", cx + 126 + i * 8, 188, "l", 0, 8), strokeOnly(trim.darker(0.15), 2.5));
}

// Safas: a wrapped turban with a kalgi brooch and plume.
struct SafaDesign {
    const char* main;
    const char* second;
    const char* jewel;
    int pattern;  // 0 plain folds, 1 stripes, 2 bandhani dots, 3 leheriya zigzag
    bool tail;    // a fan of cloth (turra) standing up at the side
};
const SafaDesign kSafas[11] = {
    {"#ff8c1a", "#f4c430", "#d7263d", 0, false}, {"#d7263d", "#ff9f1c", "#1e8449", 3, true}, {"#e84a8a", "#f4c430", "#2e86c1", 1, false},
    {"#ff9f1c", "#d7263d", "#d7263d", 2, true},  {"#8e1b3a", "#f4c430", "#17b3a6", 1, false}, {"#f4d03f", "#2e9e4f", "#c0392b", 2, false},
    {"#fff4e0", "#d4a017", "#e84a8a", 0, true},  {"#2c4a9e", "#f4c430", "#d7263d", 3, false}, {"#ff6f61", "#ffd166", "#1e8449", 3, true},
    {"#1e8449", "#f4c430", "#c0392b", 1, false}, {"#7d3c98", "#f7a8c4", "#f4c430", 2, true},
};

void drawSafa(Svg& doc, int n) {
    const SafaDesign& d = kSafas[std::clamp(n, 0, 10)];
    const Color main = Color::hex(d.main), second = Color::hex(d.second), jewel = Color::hex(d.jewel);
    const double cx = 115;
    if (d.tail)  // the turra fanning up behind the crown
        doc << path(P("M", cx + 40, 40, "C", cx + 60, 10, cx + 86, 0, cx + 100, 4, "C", cx + 92, 20, cx + 84, 36, cx + 70, 52, "Z"),
                    shaded(doc, second, 2.5));
    // The dome is a little wider than the head (x 47..191 at the ears) and covers it down to the brows.
    std::string dome = P("M", 18, 106, "C", 10, 60, 36, 20, cx, 18, "C", 194, 20, 220, 60, 212, 106, "Q", cx, 94, 18, 106, "Z");
    doc << group("filter=\"" + doc.shadow(2.5, 3, 0.28) + "\"") +
               path(dome, fillStroke(doc.radial(main.lighter(0.3), main.darker(0.12), 0.4, 0.3, 0.8),
                                     main.darker(0.38), 3.5)) +
               "</g>";
    std::string clip = clipPaths(doc, {dome});
    doc << group("clip-path=\"" + clip + "\"");
    // The wrapped folds: diagonal bands rising to the right.
    for (int i = 0; i < 7; ++i) {
        double y0 = 118 - i * 17;
        Color band = i % 2 ? main.darker(0.1) : main.lighter(0.08);
        if (d.pattern == 1 && i % 2) band = second;
        doc << path(P("M", -10, y0 + 8, "Q", cx, y0 - 22, 240, y0 - 46, "L", 240, y0 - 30, "Q", cx, y0 - 6, -10, y0 + 24, "Z"), fillOnly(band));
        doc << path(P("M", -10, y0 + 8, "Q", cx, y0 - 22, 240, y0 - 46), strokeOnly(main.darker(0.3), 2, 0.6));
    }
    if (d.pattern == 2)
        for (int r = 0; r < 6; ++r)
            for (int i = 0; i < 12; ++i) doc << circle(12 + i * 19 + (r % 2) * 9, 30 + r * 14, 2.6, fillOnly(second)) << circle(12 + i * 19 + (r % 2) * 9, 30 + r * 14, 1, fillOnly(Color::hex("#ffffff")));
    if (d.pattern == 3)
        for (int r = 0; r < 5; ++r) {
            std::string z = P("M", -4, 40 + r * 16);
            for (int i = 0; i < 16; ++i) z += " " + P("L", 8 + i * 15, (i % 2 ? 32 : 44) + r * 16 - i * 1.2);
            doc << path(z, strokeOnly(second, 3.5));
        }
    // The front folds rising from both sides to the brooch, the safa's pech.
    for (int m = -1; m <= 1; m += 2) {
        std::string f = P("M", cx + m * 96, 104, "Q", cx + m * 50, 80, cx + m * 4, 46);
        doc << path(f, strokeOnly(main.darker(0.38), 22)) << path(f, strokeOnly(m < 0 ? main.lighter(0.12) : (d.pattern == 1 ? second : main.darker(0.04)), 17));
        doc << path(P("M", cx + m * 90, 98, "Q", cx + m * 48, 76, cx + m * 6, 46), strokeOnly(Color::hex("#ffffff"), 3, 0.3));
    }
    doc << gloss(70, 44, 34, 12, 0.25);
    doc << "</g>";
    // The band across the forehead.
    doc << path(P("M", 18, 106, "Q", cx, 94, 212, 106, "L", 211, 93, "Q", cx, 80, 19, 93, "Z"), shaded(doc, second, 2.5));
    doc << path(dome, "fill=\"none\" stroke=\"" + main.darker(0.38).str() + "\" stroke-width=\"3.5\"");
    // The kalgi: a plume rising from a jewelled brooch.
    doc << path(P("M", cx + 4, 50, "C", cx + 2, 28, cx + 14, 8, cx + 30, 2, "C", cx + 26, 18, cx + 22, 34,
                  cx + 12, 52, "Z"),
                fillStroke(doc.linear(Color::hex("#ffffff"), Color::hex("#f2e6d0")),
                           (Color::hex("#d8c7a8")).darker(0.38), 2));
    doc << path(P("M", cx + 8, 48, "Q", cx + 14, 24, cx + 28, 6), strokeOnly(Color::hex("#c9b48f"), 1.5));
    doc << ellipse(cx + 2, 62, 15, 18, shaded(doc, kGold, 2.5));
    doc << ellipse(cx + 2, 60, 8, 10, shaded(doc, jewel, 1.5)) << gloss(cx - 1, 56, 3, 2.4, 0.8);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        doc << circle(cx + 2 + std::cos(a) * 13, 62 + std::sin(a) * 15.5, 2.2, fillOnly(Color::hex("#ffffff")));
    }
    // Strings of pearls: one hanging from the brooch, one across the band.
    doc << path(P("M", cx - 10, 76, "Q", cx + 2, 90, cx + 14, 76), strokeOnly(Color::hex("#fffdf5"), 3.5) + " stroke-dasharray=\"0.1 5\"");
    doc << path(P("M", 34, 96, "Q", cx, 108, 196, 96), strokeOnly(Color::hex("#b8a98a"), 5.5) + " stroke-dasharray=\"0.1 7\"");
    doc << path(P("M", 34, 96, "Q", cx, 108, 196, 96), strokeOnly(Color::hex("#fffdf5"), 4.2) + " stroke-dasharray=\"0.1 7\"");
}

// --- people drawn whole: the couple of the photo shoot and the mother-in-law --------------

// A limb as a tube: a coloured outline a shade darker, the fill, a soft highlight.
std::string tube(const std::vector<Pt>& pts, double width, Color c) {
    std::string d = smooth(pts, false, 0.9);
    return path(d, strokeOnly(c.darker(0.38), width + 5)) + path(d, strokeOnly(c, width)) +
           path(d, strokeOnly(c.lighter(0.35), width * 0.28, 0.5) + " transform=\"translate(-" + num(width * 0.18) + " -" + num(width * 0.1) + ")\"");
}

// A hand: a round palm and a thumb, mehndi dots on the bride's.
std::string hand(Svg& doc, Pt at, double r, bool mehndi) {
    std::string s = circle(at.x, at.y, r, shaded(doc, palette::skin, 2.5));
    s += ellipse(at.x - r * 0.75, at.y - r * 0.3, r * 0.38, r * 0.52, shaded(doc, palette::skin, 2));
    if (mehndi) {
        Color m = Color::hex("#a0401c");
        s += circle(at.x, at.y, r * 0.32, "fill=\"none\" stroke=\"" + m.str() + "\" stroke-width=\"1.4\"");
        s += circle(at.x, at.y, r * 0.1, fillOnly(m));
        for (int i = 0; i < 6; ++i)
            s += circle(at.x + std::cos(i * kPi / 3) * r * 0.58, at.y + std::sin(i * kPi / 3) * r * 0.58, r * 0.07, fillOnly(m));
    }
    return s;
}

enum class Who { Bride, Groom, Elder };

// A friendly face: big dark eyes with white lights, rosy cheeks and a smile, with the hair,
// jewellery or safa of who it is. (cx, cy) is the face's centre, r its half height.
void drawHead(Svg& doc, Who who, double cx, double cy, double r, double tilt, bool openSmile) {
    const Color hair = palette::hair, skin = palette::skin;
    const Color red = Color::hex("#c8102e");
    doc << "<g transform=\"rotate(" + num(tilt) + " " + num(cx) + " " + num(cy + r) + ")\">";
    if (who == Who::Bride) {
        // Her red dupatta over the back of the head, then the hair behind the face with its bun.
        doc << path(P("M", cx - r * 1.25, cy + r * 1.3, "C", cx - r * 1.5, cy - r * 0.6, cx - r * 0.9,
                      cy - r * 1.45, cx, cy - r * 1.45, "C", cx + r * 0.9, cy - r * 1.45, cx + r * 1.5,
                      cy - r * 0.6, cx + r * 1.25, cy + r * 1.3, "Z"),
                    fillStroke(doc.linear(red.lighter(0.15), red.darker(0.1)), red.darker(0.38), 3) +
                        " opacity=\"0.92\"");
        doc << path(P("M", cx - r * 1.25, cy + r * 1.3, "C", cx - r * 1.5, cy - r * 0.6, cx - r * 0.9, cy - r * 1.45, cx, cy - r * 1.45, "C", cx + r * 0.9,
                      cy - r * 1.45, cx + r * 1.5, cy - r * 0.6, cx + r * 1.25, cy + r * 1.3),
                    strokeOnly(kGold, 5));
        doc << ellipse(cx, cy - r * 0.15, r * 1.08, r * 1.12, shaded(doc, hair, 3));
    } else if (who == Who::Elder) {
        const Color pallu = Color::hex("#8e44ad");
        doc << path(P("M", cx - r * 1.3, cy + r * 1.5, "C", cx - r * 1.5, cy - r * 0.6, cx - r * 0.9, cy - r * 1.4, cx, cy - r * 1.4, "C", cx + r * 0.9,
                      cy - r * 1.4, cx + r * 1.5, cy - r * 0.6, cx + r * 1.3, cy + r * 1.5, "Z"),
                    shaded(doc, pallu, 3));
        doc << ellipse(cx, cy - r * 0.15, r * 1.04, r * 1.08, shaded(doc, Color::hex("#6d6a75"), 3));
    }
    // Ears.
    for (int m = -1; m <= 1; m += 2) doc << ellipse(cx + m * r * 0.9, cy + r * 0.05, r * 0.17, r * 0.24, shaded(doc, skin, 2));
    // The face.
    doc << ellipse(
        cx, cy, r * 0.9, r,
        fillStroke(doc.radial(skin.lighter(0.15), skin.mix(palette::skinShade, 0.35), 0.45, 0.4, 0.7),
                   palette::skinShade.darker(0.38), 3));
    if (who == Who::Groom) {
        // Short hair with sideburns under the safa.
        doc << path(P("M", cx - r * 0.9, cy + r * 0.05, "Q", cx - r * 0.95, cy - r * 0.7, cx - r * 0.4, cy - r * 0.85, "L", cx + r * 0.4, cy - r * 0.85, "Q", cx + r * 0.95,
                      cy - r * 0.7, cx + r * 0.9, cy + r * 0.05, "L", cx + r * 0.78, cy + r * 0.05, "Q", cx + r * 0.75, cy - r * 0.45, cx, cy - r * 0.55,
                      "Q", cx - r * 0.75, cy - r * 0.45, cx - r * 0.78, cy + r * 0.05, "Z"),
                    shaded(doc, hair, 2.5));
    } else {
        // Hair parted in the middle, framing the forehead.
        Color h = who == Who::Elder ? Color::hex("#6d6a75") : hair;
        doc << path(P("M", cx, cy - r * 0.98, "C", cx - r * 0.6, cy - r * 0.98, cx - r * 0.95, cy - r * 0.6, cx - r * 0.9, cy + r * 0.1, "Q", cx - r * 0.7, cy - r * 0.5,
                      cx - r * 0.06, cy - r * 0.62, "L", cx + r * 0.06, cy - r * 0.62, "Q", cx + r * 0.7, cy - r * 0.5, cx + r * 0.9, cy + r * 0.1, "C", cx + r * 0.95,
                      cy - r * 0.6, cx + r * 0.6, cy - r * 0.98, cx, cy - r * 0.98, "Z"),
                    shaded(doc, h, 2.5));
        if (who == Who::Elder) doc << path(P("M", cx - r * 0.7, cy - r * 0.7, "Q", cx - r * 0.4, cy - r * 0.72, cx - r * 0.1, cy - r * 0.64), strokeOnly(Color::hex("#e8e6ee"), 3, 0.8));
    }
    // Eyes (white, a brown iris, lights), brows and cheeks, as the dress-up faces have them.
    const Color lid = palette::outline;
    for (int m = -1; m <= 1; m += 2) {
        double ex = cx + m * r * 0.36, ey = cy + r * 0.06;
        doc << ellipse(ex, ey, r * 0.21, r * 0.17, "fill=\"#ffffff\" stroke=\"" + lid.str() + "\" stroke-width=\"" + num(r * 0.03) + "\"");
        doc << circle(ex + m * r * 0.01, ey + r * 0.01, r * 0.13, "fill=\"" + doc.radial(Color::hex("#7a4a26"), Color::hex("#3a2212"), 0.5, 0.7, 0.7) + "\"");
        doc << circle(ex + m * r * 0.01, ey + r * 0.02, r * 0.06, fillOnly(Color::hex("#1a0f0a")));
        doc << circle(ex + r * 0.05, ey - r * 0.05, r * 0.045, fillOnly(Color::hex("#ffffff")));
        doc << circle(ex - r * 0.04, ey + r * 0.06, r * 0.02, fillOnly(Color::hex("#ffffff")));
        doc << path(P("M", ex - r * 0.22, ey - r * 0.02, "C", ex - r * 0.13, ey - r * 0.21, ex + r * 0.13, ey - r * 0.21, ex + r * 0.22, ey - r * 0.02),
                    strokeOnly(lid.darker(0.3), r * 0.045));
        doc << path(P("M", ex - m * r * 0.2, ey - r * 0.3, "C", ex - m * r * 0.08, ey - r * 0.4, ex + m * r * 0.1, ey - r * 0.4, ex + m * r * 0.23, ey - r * 0.3),
                    strokeOnly(hair, r * (who == Who::Groom ? 0.075 : 0.055)));
        if (who != Who::Groom)
            doc << path(P("M", ex + m * r * 0.19, ey - r * 0.1, "l", m * r * 0.09, -r * 0.07, "M", ex + m * r * 0.13, ey - r * 0.15, "l", m * r * 0.06, -r * 0.08),
                        strokeOnly(Color::hex("#2b1a14"), r * 0.035));
        if (who == Who::Elder) doc << circle(ex, ey, r * 0.27, "fill=\"#ffffff\" fill-opacity=\"0.15\" stroke=\"#7b5a3a\" stroke-width=\"" + num(r * 0.05) + "\"");
        doc << ellipse(cx + m * r * 0.55, cy + r * 0.42, r * 0.17, r * 0.1, "fill=\"" + doc.radial(Color::hex("#ff8a8a"), skin, 0.5, 0.5, 0.5) + "\" opacity=\"0.8\"");
    }
    if (who == Who::Elder) doc << path(P("M", cx - r * 0.12, cy + r * 0.04, "L", cx + r * 0.12, cy + r * 0.04), strokeOnly(Color::hex("#7b5a3a"), r * 0.04));
    doc << path(P("M", cx - r * 0.04, cy + r * 0.28, "Q", cx + r * 0.05, cy + r * 0.33, cx + r * 0.08, cy + r * 0.27), strokeOnly(palette::skinShade.darker(0.2), r * 0.045));
    if (who == Who::Groom)
        doc << path(P("M", cx, cy + r * 0.42, "C", cx - r * 0.1, cy + r * 0.36, cx - r * 0.28, cy + r * 0.36, cx - r * 0.34, cy + r * 0.47, "C", cx - r * 0.22, cy + r * 0.48,
                      cx - r * 0.1, cy + r * 0.47, cx, cy + r * 0.45, "C", cx + r * 0.1, cy + r * 0.47, cx + r * 0.22, cy + r * 0.48, cx + r * 0.34, cy + r * 0.47, "C",
                      cx + r * 0.28, cy + r * 0.36, cx + r * 0.1, cy + r * 0.36, cx, cy + r * 0.42, "Z"),
                    fillOnly(hair));
    if (openSmile) {
        doc << path(P("M", cx - r * 0.26, cy + r * 0.5, "Q", cx, cy + r * 0.52, cx + r * 0.26, cy + r * 0.5, "Q", cx, cy + r * 0.86, cx - r * 0.26, cy + r * 0.5, "Z"),
                    flat(Color::hex("#b22a3a"), r * 0.04));
        doc << path(P("M", cx - r * 0.12, cy + r * 0.67, "Q", cx, cy + r * 0.6, cx + r * 0.12, cy + r * 0.67, "Q", cx, cy + r * 0.75, cx - r * 0.12, cy + r * 0.67, "Z"),
                    fillOnly(Color::hex("#ff8fa3")));
    } else {
        doc << path(P("M", cx - r * 0.22, cy + r * 0.52, "Q", cx, cy + r * 0.7, cx + r * 0.22, cy + r * 0.52), strokeOnly(Color::hex("#b22a3a"), r * 0.07));
    }
    if (who == Who::Bride) {
        // Bindi, maang tika, nose ring and jhumkas.
        doc << circle(cx, cy - r * 0.32, r * 0.06, fillOnly(red));
        doc << path(P("M", cx, cy - r * 0.98, "L", cx, cy - r * 0.62), strokeOnly(kGold, r * 0.04));
        doc << path(P("M", cx, cy - r * 0.62, "l", r * 0.09, r * 0.09, "l", -r * 0.09, r * 0.12, "l", -r * 0.09, -r * 0.12, "Z"), shaded(doc, kGold, 1.5));
        doc << circle(cx, cy - r * 0.52, r * 0.035, fillOnly(red));
        doc << circle(cx + r * 0.2, cy + r * 0.36, r * 0.13, "fill=\"none\" stroke=\"" + kGoldDeep.str() + "\" stroke-width=\"" + num(r * 0.045) + "\"");
        doc << path(P("M", cx + r * 0.3, cy + r * 0.32, "Q", cx + r * 0.7, cy + r * 0.2, cx + r * 0.86, cy - r * 0.05), strokeOnly(kGold, r * 0.025));
        for (int m = -1; m <= 1; m += 2) {
            double ex = cx + m * r * 0.92, ey = cy + r * 0.28;
            doc << path(P("M", ex - r * 0.12, ey + r * 0.22, "Q", ex, ey - r * 0.05, ex + r * 0.12, ey + r * 0.22, "Z"), shaded(doc, kGold, 1.5));
            doc << circle(ex, ey + r * 0.27, r * 0.04, fillOnly(red));
        }
        // Flowers in the hair.
        for (int i = 0; i < 5; ++i) doc << circle(cx - r * 0.75 + i * r * 0.06, cy - r * 0.72 + i * r * 0.15, r * 0.08, flat(Color::hex("#ffffff"), 1));
    }
    if (who == Who::Elder) {
        doc << circle(cx, cy - r * 0.3, r * 0.07, fillOnly(red));
        doc << path(P("M", cx, cy - r * 0.98, "L", cx, cy - r * 0.64), strokeOnly(red, r * 0.05));
    }
    if (who == Who::Groom) {
        // The safa (the dress-up's first one) fitted over the head.
        double w = r * 2.5, s = w / 230;
        doc << "<g transform=\"translate(" + num(cx - w / 2) + " " + num(cy - r * 0.45 - 104 * s) + ") scale(" + num(s) + ")\">";
        drawSafa(doc, 4);
        doc << "</g>";
    }
    doc << "</g>";
}

// Where a figure's hands go in a pose: elbow and hand of the left and the right arm.
struct Arms {
    Pt le, lh, re, rh;
};

void drawBrideFigure(Svg& doc, double x, const Arms& a, double tilt, bool openSmile, bool garland) {
    const Color main = Color::hex("#d7263d"), trim = kGold, blouse = Color::hex("#b3122b");
    const double W = 300, hem = 672, headY = 112, r = 66;
    // The dupatta falling behind from the shoulders.
    doc << path(P("M", x - 40, 200, "C", x - 96, 260, x - 100, 420, x - 84, 560, "L", x + 84, 560, "C",
                  x + 100, 420, x + 96, 260, x + 40, 200, "Z"),
                fillStroke(doc.linear(Color::hex("#ff6a4a"), Color::hex("#e8452a")),
                           (Color::hex("#ff5a36")).darker(0.38), 2.5) +
                    " opacity=\"0.8\"");
    // The lehenga.
    std::vector<Pt> half = {{x, W - 2}, {x - 40, W}, {x - 62, W + 120}, {x - 112, hem - 40}, {x - 122, hem - 10}, {x - 60, hem + 4}, {x, hem + 6}};
    std::string skirt = smooth(mirrored(half, x), true, 0.8);
    for (int m = -1; m <= 1; m += 2) doc << ellipse(x + m * 22, hem + 10, 16, 8, shaded(doc, kGold, 2));
    doc << path(skirt, fillStroke(doc.linear3(main.lighter(0.2), main, main.darker(0.16), 0, 0, 1, 0),
                                  main.darker(0.38), 3.5));
    std::string clip = clipPaths(doc, {skirt});
    doc << group("clip-path=\"" + clip + "\"");
    for (int i = -5; i < 5; i += 2)
        doc << path(P("M", x + i * 8, W, "L", x + (i + 1) * 8, W, "L", x + (i + 1) * 30, hem + 10, "L", x + i * 30, hem + 10, "Z"), fillOnly(main.darker(0.14), 0.6));
    for (int row = 0; row < 4; ++row)
        for (int i = -3; i <= 3; ++i) {
            double y = W + 60 + row * 70, hw = 40 + (y - W) * 0.2;
            double px = x + i * 26 + (row % 2) * 13;
            if (std::abs(px - x) < hw) doc << motif(1, px, y, 5.5, trim, i);
        }
    doc << borderBand({x - 140, hem - 18}, {x, hem + 4}, {x + 140, hem - 18}, 30, blouse, trim, 3, 1);
    doc << "</g>" << path(skirt, "fill=\"none\" stroke=\"" + main.darker(0.38).str() + "\" stroke-width=\"3.5\"");
    // Neck, blouse and necklace.
    doc << path(P("M", x - 12, headY + r - 10, "L", x - 12, 210, "L", x + 12, 210, "L", x + 12, headY + r - 10, "Z"), shaded(doc, palette::skin, 2.5));
    std::vector<Pt> bh = {{x, 226}, {x - 20, 206}, {x - 40, 198}, {x - 50, 214}, {x - 44, 270}, {x - 40, W + 2}, {x, W + 4}};
    doc << path(smooth(mirrored(bh, x), true, 0.7), shaded(doc, blouse, 3));
    doc << path(P("M", x - 38, 200, "Q", x, 240, x + 38, 200), strokeOnly(trim, 5));
    doc << path(P("M", x - 40, W, "Q", x, W + 8, x + 40, W), strokeOnly(trim, 6));
    doc << path(P("M", x - 24, 206, "Q", x, 236, x + 24, 206), strokeOnly(kGold, 6));
    for (int i = -2; i <= 2; ++i) doc << circle(x + i * 9, 214 + 12 - std::abs(i) * 4.5, 3.2, fillOnly(i ? Color::hex("#1e8449") : Color::hex("#c8102e")));
    // Arms: a short sleeve, bare forearm with bangles, a hennaed hand. A raised arm is drawn
    // after the head so that it stays in front of the dupatta.
    auto arm = [&](int m) {
        Pt sh{x + m * 40, 210}, e = m < 0 ? a.le : a.re, h = m < 0 ? a.lh : a.rh;
        doc << tube({sh, e, h}, 17, palette::skin);
        doc << tube({sh, {sh.x + (e.x - sh.x) * 0.5, sh.y + (e.y - sh.y) * 0.5}}, 22, blouse);
        Pt w{h.x + (e.x - h.x) * 0.22, h.y + (e.y - h.y) * 0.22};
        double ang = std::atan2(e.y - h.y, e.x - h.x) * 180 / kPi + 90;
        for (int i = 0; i < 3; ++i)
            doc << "<g transform=\"translate(" + num(w.x + (e.x - h.x) * 0.05 * i) + " " + num(w.y + (e.y - h.y) * 0.05 * i) + ") rotate(" + num(ang) + ")\">" +
                       ellipse(0, 0, 11, 3.5, flat(i % 2 ? kGold : Color::hex("#c8102e"), 1)) + "</g>";
        doc << hand(doc, h, 12, true);
    };
    auto raised = [&](int m) { return (m < 0 ? a.lh : a.rh).y < 200; };
    for (int m = -1; m <= 1; m += 2)
        if (!raised(m)) arm(m);
    drawHead(doc, Who::Bride, x, headY, r, tilt, openSmile);
    for (int m = -1; m <= 1; m += 2)
        if (raised(m)) arm(m);
    if (garland)
        for (int i = 0; i <= 16; ++i) {
            Pt p = quad({x - 34, 206}, {x, 380}, {x + 34, 206}, i / 16.0);
            doc << circle(p.x, p.y, 8, flat(i % 2 ? Color::hex("#ff9f1c") : Color::hex("#ffd23f"), 1.5));
        }
}

void drawGroomFigure(Svg& doc, double x, const Arms& a, double tilt, bool openSmile, bool garland) {
    const Color main = Color::hex("#f3e3c3"), trim = Color::hex("#d4a017"), pants = Color::hex("#fff8ec"), stole = Color::hex("#c0392b");
    const double top = 196, hem = 470, headY = 104, r = 66;
    for (int m = -1; m <= 1; m += 2) {
        doc << tube({{x + m * 22, hem - 10}, {x + m * 22, 650}}, 30, pants);
        for (int i = 0; i < 4; ++i) doc << path(P("M", x + m * 22 - 13, 600 + i * 11, "q", 13, 6, 26, 0), strokeOnly(pants.darker(0.2), 2));
        double tip = x + m * 52;
        doc << path(P("M", x + m * 22 - m * 18, 680, "L", x + m * 22 - m * 20, 660, "Q", x + m * 22, 650, x + m * 22 + m * 16, 658, "Q", tip - m * 4, 664, tip, 654,
                      "Q", tip + m * 4, 674, tip - m * 8, 680, "Z"),
                    shaded(doc, kGold, 2.5));
    }
    doc << path(P("M", x - 12, headY + r - 10, "L", x - 12, top + 6, "L", x + 12, top + 6, "L", x + 12, headY + r - 10, "Z"), shaded(doc, palette::skin, 2.5));
    std::vector<Pt> ch = {{x, top - 8}, {x - 26, top - 6}, {x - 58, top + 8}, {x - 62, top + 60}, {x - 60, hem - 100}, {x - 68, hem}, {x, hem + 4}};
    std::string coat = smooth(mirrored(ch, x), true, 0.7);
    doc << path(coat, fillStroke(doc.linear3(main.lighter(0.25), main, main.darker(0.12), 0, 0, 1, 0),
                                 main.darker(0.38), 3.5));
    std::string clip = clipPaths(doc, {coat});
    doc << group("clip-path=\"" + clip + "\"");
    for (int row = 0; row < 6; ++row)
        for (int i = -2; i <= 2; ++i)
            if (i) doc << motif(0, x + i * 22 + (row % 2) * 11, top + 40 + row * 40, 5, trim);
    doc << borderBand({x - 80, hem - 14}, {x, hem - 8}, {x + 80, hem - 14}, 22, main.darker(0.06), trim, 3, 1);
    doc << "</g>" << path(coat, "fill=\"none\" stroke=\"" + main.darker(0.38).str() + "\" stroke-width=\"3.5\"");
    doc << path(P("M", x, top + 14, "L", x, hem - 4), strokeOnly(trim, 8));
    for (int i = 0; i < 6; ++i) doc << circle(x, top + 28 + i * 28, 4.5, shaded(doc, kGold, 1.5));
    doc << path(P("M", x - 24, top - 6, "Q", x - 26, top + 12, x - 14, top + 14, "L", x + 14, top + 14, "Q", x + 26, top + 12, x + 24, top - 6, "Q", x, top + 4, x - 24, top - 6, "Z"),
                shaded(doc, main, 2.5));
    // The red stole over the shoulders.
    doc << path(P("M", x - 30, top - 2, "C", x - 70, top, x - 80, top + 30, x - 50, top + 60, "Q", x, top + 96, x + 50, top + 60, "C", x + 80, top + 30, x + 70, top,
                  x + 30, top - 2, "Q", x + 36, top + 40, x, top + 48, "Q", x - 36, top + 40, x - 30, top - 2, "Z"),
                shaded(doc, stole, 3));
    doc << path(P("M", x - 50, top + 60, "Q", x, top + 96, x + 50, top + 60), strokeOnly(kGold, 4));
    auto arm = [&](int m) {
        Pt sh{x + m * 54, top + 14}, e = m < 0 ? a.le : a.re, h = m < 0 ? a.lh : a.rh;
        doc << tube({sh, e, h}, 24, main);
        Pt w{h.x + (e.x - h.x) * 0.2, h.y + (e.y - h.y) * 0.2};
        doc << path(P("M", w.x - 10, w.y, "L", w.x + 10, w.y), strokeOnly(trim, 6) + " transform=\"rotate(" + num(std::atan2(e.y - h.y, e.x - h.x) * 180 / kPi + 90) + " " + num(w.x) + " " + num(w.y) + ")\"");
        doc << hand(doc, h, 13, false);
    };
    auto raised = [&](int m) { return (m < 0 ? a.lh : a.rh).y < 190; };
    for (int m = -1; m <= 1; m += 2)
        if (!raised(m)) arm(m);
    drawHead(doc, Who::Groom, x, headY, r, tilt, openSmile);
    for (int m = -1; m <= 1; m += 2)
        if (raised(m)) arm(m);
    if (garland)
        for (int i = 0; i <= 16; ++i) {
            Pt p = quad({x - 36, top}, {x, top + 190}, {x + 36, top}, i / 16.0);
            doc << circle(p.x, p.y, 8, flat(i % 2 ? Color::hex("#ff9f1c") : Color::hex("#ffd23f"), 1.5));
        }
}

std::string heart(double x, double y, double s, Color c) {
    return path(P("M", x, y + s * 0.9, "C", x - s * 1.4, y, x - s * 0.8, y - s, x, y - s * 0.35, "C", x + s * 0.8, y - s, x + s * 1.4, y, x, y + s * 0.9, "Z"),
                flat(c, 3)) + gloss(x - s * 0.45, y - s * 0.35, s * 0.2, s * 0.14, 0.6);
}

std::string bouquet(Svg& doc, double x, double y) {
    std::string s;
    for (int i = -2; i <= 2; ++i) s += ellipse(x + i * 12, y + 8 + std::abs(i) * 3, 9, 5, flat(palette::leaf, 1.5) + " transform=\"rotate(" + num(i * 25) + " " + num(x + i * 12) + " " + num(y + 8) + ")\"");
    const char* cols[5] = {"#ff4d6d", "#ffd23f", "#ff8fab", "#ff9f1c", "#ffffff"};
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * kPi / 7;
        double px = x + (i ? std::cos(a) * 15 : 0), py = y - 6 + (i ? std::sin(a) * 10 : 0);
        s += circle(px, py, 9, shaded(doc, Color::hex(cols[i % 5]), 1.5)) + circle(px, py, 3, fillOnly(Color::hex(cols[(i + 1) % 5]).darker(0.2)));
    }
    s += path(P("M", x - 8, y + 14, "L", x, y + 40, "L", x + 8, y + 14, "Z"), shaded(doc, Color::hex("#fff4dc"), 2));
    return s;
}

// The couple's five photo poses: groom on the left, bride on the right.
void drawCouple(Svg& doc, int pose) {
    const double gx = 140, bx = 382;
    doc << ellipse(260, 684, 230, 14, fillOnly(Color::hex("#000000"), 0.14));
    Arms g, b;
    double gt = 0, bt = 0;
    bool gOpen = false, bOpen = false, garland = false;
    switch (pose) {
        case 2:  // his hand on her shoulder, her bouquet
            g = {{gx - 74, 300}, {gx - 48, 344}, {gx + 110, 236}, {bx - 44, 212}};
            b = {{bx - 52, 290}, {bx - 10, 318}, {bx + 52, 290}, {bx + 10, 318}};
            gt = 6;
            bt = -8;
            bOpen = true;
            break;
        case 3:  // a heart between them
            g = {{gx - 74, 300}, {gx - 48, 344}, {gx + 92, 224}, {gx + 100, 150}};
            b = {{bx - 84, 224}, {bx - 104, 150}, {bx + 58, 296}, {bx + 40, 340}};
            gt = 8;
            bt = -8;
            gOpen = bOpen = true;
            break;
        case 4:  // dancing with raised hands
            g = {{gx - 90, 180}, {gx - 84, 104}, {gx + 90, 180}, {gx + 84, 104}};
            b = {{bx - 86, 186}, {bx - 78, 110}, {bx + 84, 250}, {bx + 58, 300}};
            gt = -6;
            bt = 6;
            gOpen = bOpen = true;
            break;
        case 5:  // namaste, with their garlands
            g = {{gx - 56, 300}, {gx - 6, 276}, {gx + 56, 300}, {gx + 6, 276}};
            b = {{bx - 50, 290}, {bx - 6, 266}, {bx + 50, 290}, {bx + 6, 266}};
            garland = true;
            break;
        default:  // holding hands, she waves
            g = {{gx - 72, 300}, {gx - 70, 378}, {gx + 70, 300}, {261, 352}};
            b = {{bx - 70, 300}, {263, 356}, {bx + 82, 250}, {bx + 96, 172}};
            gOpen = bOpen = true;
            break;
    }
    drawGroomFigure(doc, gx, g, gt, gOpen, garland);
    drawBrideFigure(doc, bx, b, bt, bOpen, garland);
    if (pose == 2) {
        doc << bouquet(doc, bx, 312);
        doc << hand(doc, {bx - 44, 212}, 13, false);  // his hand stays in front of her shoulder
    }
    if (pose == 1) doc << hand(doc, {262, 354}, 13, false);
    if (pose == 3) {
        doc << heart(262, 140, 46, Color::hex("#ff3d6e"));
        doc << hand(doc, {gx + 100, 150}, 13, false) << hand(doc, {bx - 104, 150}, 12, true);
    }
    if (pose == 4)
        for (int i = 0; i < 9; ++i) doc << motif(4, 30 + i * 58, 30 + (i % 3) * 26, 10 + (i % 2) * 4, Color::hex(i % 2 ? "#ffd23f" : "#ff7eb6"));
    if (pose == 5) {
        // Palms pressed together in front of the garlands.
        for (double px : {gx, bx}) {
            double py = px == gx ? 268 : 258;
            doc << ellipse(px - 5, py, 9, 17, shaded(doc, palette::skin, 2)) << ellipse(px + 5, py, 9, 17, shaded(doc, palette::skin, 2));
        }
    }
    if (pose == 5)
        for (int i = 0; i < 3; ++i) doc << heart(220 + i * 40, 40 + (i % 2) * 16, 12, Color::hex("#ff5d8f"));
}

// The mother-in-law welcoming the couple with the kalash (1), and offering it (2).
std::string kalash(Svg& doc, double x, double y, double s) {
    std::string k;
    const Color copper = Color::hex("#d9822b");
    // Mango leaves and the coconut on the mouth.
    for (int i = -2; i <= 2; ++i)
        k += ellipse(x + i * 11 * s, y - 34 * s, 7 * s, 18 * s, flat(palette::leaf, 1.5) + " transform=\"rotate(" + num(i * 28) + " " + num(x + i * 11 * s) + " " + num(y - 26 * s) + ")\"");
    k += ellipse(x, y - 44 * s, 16 * s, 19 * s, shaded(doc, Color::hex("#8d5a2b"), 2));
    k += path(P("M", x - 16 * s, y - 50 * s, "Q", x, y - 60 * s, x + 16 * s, y - 50 * s), strokeOnly(Color::hex("#c8102e"), 3 * s));
    k += path(P("M", x - 18 * s, y - 26 * s, "L", x + 18 * s, y - 26 * s, "L", x + 14 * s, y - 14 * s, "Q", x + 44 * s, y, x + 34 * s, y + 26 * s, "Q", x, y + 44 * s,
                x - 34 * s, y + 26 * s, "Q", x - 44 * s, y, x - 14 * s, y - 14 * s, "Z"),
              shaded(doc, copper, 2.5));
    k += path(P("M", x - 36 * s, y + 4 * s, "Q", x, y + 16 * s, x + 36 * s, y + 4 * s), strokeOnly(Color::hex("#c8102e"), 4 * s));
    k += path(P("M", x - 4 * s, y - 2 * s, "l", 8 * s, 0, "m", -4 * s, -5 * s, "l", 0, 10 * s), strokeOnly(Color::hex("#c8102e"), 2.5 * s));
    k += gloss(x - 14 * s, y + 2 * s, 7 * s, 12 * s, 0.4);
    return k;
}

void drawLady(Svg& doc, int pose) {
    const double x = 130, headY = 78, r = 46;
    const Color sari = Color::hex("#8e44ad"), border = kGold, blouse = Color::hex("#1e8449");
    doc << ellipse(x, 412, 100, 8, fillOnly(Color::hex("#000000"), 0.14));
    // The sari: a straight drape to the feet with its pleats and border.
    std::vector<Pt> half = {{x, 150}, {x - 44, 150}, {x - 60, 220}, {x - 74, 380}, {x - 84, 404}, {x, 408}};
    std::string body = smooth(mirrored(half, x), true, 0.7);
    doc << path(body, shaded(doc, sari, 3));
    for (int i = -2; i <= 2; ++i) doc << path(P("M", x + 4 + i * 7, 280, "L", x + 2 + i * 12, 404), strokeOnly(sari.darker(0.3), 2, 0.6));
    std::string clip = clipPaths(doc, {body});
    doc << group("clip-path=\"" + clip + "\"") +
               borderBand({x - 100, 394}, {x, 402}, {x + 100, 394}, 24, sari.darker(0.2), border, 2, 1) +
               "</g>";
    doc << path(P("M", x - 46, 152, "Q", x, 146, x + 46, 152, "L", x + 52, 196, "Q", x, 206, x - 52, 196, "Z"), shaded(doc, blouse, 2.5));
    // The pallu across the body and over the head (drawn with the head).
    doc << path(P("M", x + 48, 150, "C", x + 20, 200, x - 30, 250, x - 62, 270, "L", x - 52, 300, "C", x - 10, 270, x + 40, 230, x + 62, 176, "Z"), shaded(doc, sari.lighter(0.08), 2.5));
    doc << path(P("M", x - 52, 300, "C", x - 10, 270, x + 40, 230, x + 62, 176), strokeOnly(border, 5));
    const bool offering = pose == 2;
    // Offering, she holds the kalash out towards the couple on her right (the viewer's left).
    Pt pot = offering ? Pt{x - 58, 176} : Pt{x, 212};
    if (!offering) drawHead(doc, Who::Elder, x, headY, r, 0, false);
    else drawHead(doc, Who::Elder, x + 8, headY + 4, r, -8, true);
    for (int m = -1; m <= 1; m += 2) {
        Pt sh{x + m * 40, 162};
        Pt h{pot.x + m * 34, pot.y + 14};
        Pt e = offering ? Pt{m < 0 ? x - 70 : x + 22, m < 0 ? 200.0 : 222.0} : Pt{x + m * 60, 230};
        doc << tube({sh, e, h}, 15, palette::skin);
        doc << tube({sh, {(sh.x + e.x) / 2, (sh.y + e.y) / 2}}, 20, blouse);
        for (int i = 0; i < 2; ++i)
            doc << circle(h.x + (e.x - h.x) * (0.2 + i * 0.06), h.y + (e.y - h.y) * (0.2 + i * 0.06), 7, "fill=\"none\" stroke=\"" + (i ? kGold : Color::hex("#c8102e")).str() + "\" stroke-width=\"3\"");
    }
    doc << kalash(doc, pot.x, pot.y, 1.0);
    for (int m = -1; m <= 1; m += 2) doc << hand(doc, {pot.x + m * 34, pot.y + 14}, 10, false);
    if (offering) {
        for (int i = 0; i < 6; ++i)
            doc << motif(4, pot.x + std::cos(i * kPi / 3 + 0.3) * 66, pot.y - 10 + std::sin(i * kPi / 3 + 0.3) * 56, 9, Color::hex(i % 2 ? "#ffd23f" : "#ffffff"));
    }
}

// --- the hands of the ring exchange ------------------------------------------------------

// A finger as a capsule from its knuckle to its tip, with a nail at the tip.
std::string finger(Pt a, Pt b, double w, Color nail) {
    std::string s = tube({a, b}, w, palette::skin);
    double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    Pt n{b.x - dx / l * w * 0.32, b.y - dy / l * w * 0.32};
    double ang = std::atan2(dy, dx) * 180 / kPi;
    s += "<g transform=\"translate(" + num(n.x) + " " + num(n.y) + ") rotate(" + num(ang) + ")\">" +
         ellipse(0, 0, w * 0.3, w * 0.26, flat(nail, 1.2)) + gloss(-w * 0.05, -w * 0.08, w * 0.1, w * 0.06, 0.7) + "</g>";
    return s;
}

// The sleeve and arm coming in from the picture's left edge, faded out there, to the wrist.
std::string armFromLeft(Svg& doc, Pt from, Pt wrist, double w, Color sleeve, Color cuff, bool bride, double fadeTo) {
    std::string g = doc.def("f", "<linearGradient id=\"{id}g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"0\"/>"
                                 "<stop offset=\"" + num(fadeTo) + "\" stop-color=\"#fff\" stop-opacity=\"1\"/></linearGradient>"
                                 "<mask id=\"{id}\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"" + num(doc.w) + "\" height=\"" + num(doc.h) +
                                 "\"><rect width=\"" + num(doc.w) + "\" height=\"" + num(doc.h) + "\" fill=\"url(#{id}g)\"/></mask>");
    std::string s = group("mask=\"url(#" + g + ")\"");
    Pt mid{from.x + (wrist.x - from.x) * 0.45, from.y + (wrist.y - from.y) * 0.45};
    s += tube({from, wrist}, w, palette::skin);
    s += tube({from, mid}, w + 14, sleeve);
    s += path(P("M", mid.x - 2, mid.y - (w + 14) / 2, "L", mid.x + 2, mid.y + (w + 14) / 2), strokeOnly(cuff, 8));
    for (int i = 0; i < 3; ++i) {
        Pt p{from.x + (mid.x - from.x) * (0.3 + i * 0.25), from.y + (mid.y - from.y) * (0.3 + i * 0.25)};
        s += motif(bride ? 1 : 0, p.x, p.y, 6, cuff);
    }
    // Bangles (hers) or a gold kada (his) above the wrist.
    double ang = std::atan2(wrist.y - from.y, wrist.x - from.x) * 180 / kPi;
    int count = bride ? 6 : 1;
    for (int i = 0; i < count; ++i) {
        double t = 0.93 - i * 0.045;
        Pt p{from.x + (wrist.x - from.x) * t, from.y + (wrist.y - from.y) * t};
        Color c = bride ? (i % 3 == 1 ? kGold : Color::hex("#c8102e")) : kGold;
        s += "<g transform=\"translate(" + num(p.x) + " " + num(p.y) + ") rotate(" + num(ang) + ")\">" +
             ellipse(0, 0, bride ? 5 : 7, w * 0.62, shaded(doc, c, 1.5)) + "</g>";
    }
    return s + "</g>";
}

// Henna on the back of a hand: a mandala and dots, vines down the fingers.
std::string mehndiOn(Pt c, double r, const std::vector<std::pair<Pt, Pt>>& fingers) {
    Color m = Color::hex("#a0401c");
    std::string s = circle(c.x, c.y, r, "fill=\"none\" stroke=\"" + m.str() + "\" stroke-width=\"2\"");
    s += circle(c.x, c.y, r * 0.45, fillOnly(m));
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        s += ellipse(c.x + std::cos(a) * r * 1.35, c.y + std::sin(a) * r * 1.35, r * 0.28, r * 0.28, fillOnly(m));
    }
    for (auto& [a, b] : fingers) {
        for (int i = 1; i <= 3; ++i) {
            double t = 0.2 + i * 0.17;
            s += circle(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 1.8, fillOnly(m));
        }
        Pt q{a.x + (b.x - a.x) * 0.78, a.y + (b.y - a.y) * 0.78};
        s += circle(q.x, q.y, 3.5, "fill=\"none\" stroke=\"" + m.str() + "\" stroke-width=\"1.5\"");
    }
    return s;
}

const Color kBrideNail = Color::hex("#e63960"), kGroomNail = Color::hex("#f7d7c4");
const Color kBrideSleeve = Color::hex("#c8102e"), kGroomSleeve = Color::hex("#f3e3c3");

// The bride's hand held out for the ring (palm down, fingers hanging): its ring finger runs
// down through the point where the groom's ring comes to rest, (296, 175).
void drawHandBack(Svg& doc) {
    doc << group("filter=\"" + doc.shadow(3, 4, 0.22) + "\"");
    doc << armFromLeft(doc, {-10, 78}, {200, 96}, 46, kBrideSleeve, kGold, true, 0.2);
    // Thumb, then the back of the hand, then the fingers over it.
    doc << finger({218, 118}, {206, 178}, 22, kBrideNail);
    std::vector<Pt> back = {{190, 70}, {236, 58}, {278, 80}, {294, 128}, {292, 160}, {258, 166}, {224, 158}, {196, 124}};
    doc << path(smooth(back), shaded(doc, palette::skin, 3));
    std::vector<std::pair<Pt, Pt>> f = {{{242, 140}, {240, 204}}, {{264, 146}, {264, 214}}, {{286, 146}, {287, 210}}};
    for (auto& [a, b] : f) doc << finger(a, b, 19, kBrideNail);
    doc << "</g>";
    doc << mehndiOn({258, 106}, 11, f);
    for (int i = 0; i < 3; ++i) doc << path(P("M", 236 + i * 22, 142, "q", 6, -4, 12, 0), strokeOnly(kSkinLine, 1.6, 0.55));
}

// A hand coming in from the left, holding a ring between thumb and finger towards the upper right.
void drawHandGiving(Svg& doc, bool bride) {
    const Color sleeve = bride ? kBrideSleeve : kGroomSleeve, cuff = bride ? kGold : Color::hex("#d4a017");
    const Color nail = bride ? kBrideNail : kGroomNail;
    doc << group("filter=\"" + doc.shadow(3, 4, 0.22) + "\"");
    doc << armFromLeft(doc, {-10, 150}, {206, 124}, bride ? 46 : 52, sleeve, cuff, bride, 0.16);
    // Lower fingers curled under the palm.
    std::vector<std::pair<Pt, Pt>> curled = {{{262, 140}, {290, 150}}, {{256, 156}, {282, 168}}, {{248, 168}, {270, 180}}};
    for (auto& [a, b] : curled) doc << finger(a, b, bride ? 19 : 22, nail);
    std::vector<Pt> back = {{198, 98}, {246, 82}, {282, 96}, {292, 130}, {270, 170}, {226, 170}, {198, 152}};
    doc << path(smooth(back), shaded(doc, palette::skin, 3));
    // Index finger and thumb reaching up to pinch.
    doc << finger({270, 104}, {318, 46}, bride ? 20 : 23, nail);
    doc << finger({236, 92}, {306, 52}, bride ? 21 : 24, nail);
    doc << "</g>";
    if (bride) doc << mehndiOn({240, 126}, 11, {});
    doc << motif(4, 322, 22, 12, Color::hex("#fff3b0")) << motif(4, 300, 14, 6, Color::hex("#ffffff"));
}

// The groom's hand held out for the ring (palm down, fingers pointing left): its ring finger
// runs left through the point where the bride's ring comes to rest, (56, 184).
void drawGroomHandReceiving(Svg& doc) {
    doc << "<g transform=\"translate(340 0) scale(-1 1)\">";  // drawn as if from the left, then mirrored
    doc << group("filter=\"" + doc.shadow(3, 4, 0.22) + "\"");
    doc << armFromLeft(doc, {-10, 150}, {160, 160}, 54, kGroomSleeve, Color::hex("#d4a017"), false, 0.16);
    doc << finger({200, 132}, {238, 100}, 24, kGroomNail);  // thumb
    std::vector<Pt> back = {{150, 128}, {200, 118}, {252, 130}, {262, 170}, {256, 208}, {200, 212}, {150, 194}};
    doc << path(smooth(back), shaded(doc, palette::skin, 3));
    // Fingers pointing towards the picture's left once mirrored: index, middle, ring, little.
    std::vector<std::pair<Pt, Pt>> f = {{{248, 140}, {320, 140}}, {{250, 162}, {330, 162}}, {{250, 184}, {326, 184}}, {{246, 204}, {308, 206}}};
    for (size_t i = f.size(); i-- > 0;) doc << finger(f[i].first, f[i].second, i == 3 ? 18 : 21, kGroomNail);
    doc << "</g>";
    for (int i = 0; i < 4; ++i) doc << path(P("M", 246, 134 + i * 22, "q", 4, 6, 0, 12), strokeOnly(kSkinLine, 1.6, 0.5));
    doc << "</g>";
}

// A thumbnail: a soft card with the item drawn in small, fitted into the box.
using Painter = std::function<void(Svg&)>;
std::string thumbnail(int w, int h, double fx, double fy, double fw, double fh, Color tint, const Painter& paint) {
    Svg doc(w, h);
    double pad = std::min(w, h) * 0.06;
    doc << "<rect x=\"" + num(pad) + "\" y=\"" + num(pad) + "\" width=\"" + num(w - 2 * pad) +
               "\" height=\"" + num(h - 2 * pad) + "\" rx=\"" + num(pad * 2.2) + "\" " +
               fillStroke(doc.radial(Color::hex("#ffffff"), tint.lighter(0.55), 0.5, 0.4, 0.75),
                          tint.darker(0.38), 2.5) +
               " filter=\"" + doc.shadow(2.5, 2.5, 0.25) + "\"/>";
    doc << "<rect x=\"" + num(pad + 5) + "\" y=\"" + num(pad + 5) + "\" width=\"" + num(w - 2 * pad - 10) + "\" height=\"" + num(h - 2 * pad - 10) +
               "\" rx=\"" + num(pad * 1.6) + "\" " + strokeOnly(Color::hex("#ffffff"), 2, 0.8) + "/>";
    // The part of the item's picture shown: (fx, fy, fw, fh) in its own pixels.
    doc << "<g " + fitIn(fx, fy, fw, fh, 2 * pad, 2 * pad, w - 4 * pad, h - 4 * pad) + ">";
    paint(doc);
    doc << "</g>";
    return doc.str();
}

// A category button: a glossy tile in `tint` with a white disc and the item on it, as the
// makeup scene's category buttons are drawn (the two share the bridal dress-up's panel).
std::string categoryTile(int w, int h, Color tint, double fx, double fy, double fw, double fh, double grow, const Painter& paint) {
    Svg doc(w, h);
    const double m = 8;
    doc << "<rect x=\"" + num(m) + "\" y=\"" + num(m * 0.6) + "\" width=\"" + num(w - 2 * m) + "\" height=\"" + num(h - 2 * m) +
               "\" rx=\"26\" fill=\"" + doc.linear3(tint.lighter(0.55), tint.lighter(0.2), tint, 0, 0, 0, 1) + "\" stroke=\"" +
               tint.darker(0.35).str() + "\" stroke-width=\"3.5\" filter=\"" + doc.shadow(3, 3, 0.3) + "\"/>";
    doc << "<rect x=\"" + num(m + 6) + "\" y=\"" + num(m * 0.6 + 6) + "\" width=\"" + num(w - 2 * m - 12) + "\" height=\"" + num(h - 2 * m - 12) +
               "\" rx=\"20\" " + strokeOnly(Color::hex("#ffffff"), 2.5, 0.7) + "/>";
    doc << gloss(w / 2.0, m + 16, w * 0.32, 8, 0.35);
    double r = (std::min(w, h) - 2 * m) * 0.4, ccx = w / 2.0, ccy = h / 2.0 - 1;
    doc << circle(ccx, ccy, r, "fill=\"" + doc.radial(Color::hex("#ffffff"), tint.lighter(0.7), 0.5, 0.4, 0.7) + "\" stroke=\"" +
                                   tint.darker(0.1).str() + "\" stroke-width=\"2\"");
    // The item fills the disc and may stand out of it a little (`grow`).
    double box = 2 * r * grow;
    doc << "<g " + fitIn(fx, fy, fw, fh, ccx - box / 2, ccy - box / 2, box, box) + ">";
    paint(doc);
    doc << "</g>";
    return doc.str();
}

// The groom's pieces in small: the sherwani whole, the stole and the safa filling the card.
std::string groomThumb(int w, int h, int c, int n, std::optional<Color> tint = std::nullopt) {
    if (c == 1)
        return thumbnail(w, h, 20, 20, 360, 600, tint.value_or(Color::hex(kSherwanis[std::clamp(n, 0, 10)].main)),
                         [n](Svg& d) { drawSherwani(d, n); });
    if (c == 2)
        return thumbnail(w, h, 14, 60, 340, 145, tint.value_or(Color::hex(kStoles[std::clamp(n, 0, 10)].main)),
                         [n](Svg& d) { drawStole(d, n); });
    return thumbnail(w, h, 0, 0, 230, 110, tint.value_or(Color::hex(kSafas[std::clamp(n, 0, 10)].main)),
                     [n](Svg& d) { drawSafa(d, n); });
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
                       return thumbnail(cx.pic.width, cx.pic.height, 0, -10, 440, 705,
                                        Color::hex(kDresses[std::clamp(n, 0, 10)].main),
                                        [n](Svg& d) { drawDress(d, n); });
                   }});
    out.push_back({"MDV_Panel%d_UI%d.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       int c = numberAt(cx, 0, 1), n = numberAt(cx, 1);
                       if (c == 1) drawSherwani(doc, n);
                       else if (c == 2) drawStole(doc, n);
                       else drawSafa(doc, n);
                       return doc.str();
                   }});
    out.push_back({"MDV_Panel%d_Thumb%d.png", [](const Context& cx) {
                       int c = numberAt(cx, 0, 1), n = numberAt(cx, 1, 1);
                       return groomThumb(cx.pic.width, cx.pic.height, c, n);
                   }});
    out.push_back({"MDV_Panel_item_%d.png", [](const Context& cx) {
                       // Sherwani, stole and safa, each on its tile.
                       int c = std::clamp(numberAt(cx, 0, 1), 1, 3);
                       const Color tints[3] = {Color::hex("#3f7fbf"), Color::hex("#d7263d"), Color::hex("#ff9f1c")};
                       Color t = tints[c - 1];
                       if (c == 1) return categoryTile(cx.pic.width, cx.pic.height, t, 20, 20, 360, 600, 1.15, [](Svg& d) { drawSherwani(d, 1); });
                       if (c == 2) return categoryTile(cx.pic.width, cx.pic.height, t, 14, 60, 340, 145, 1.1, [](Svg& d) { drawStole(d, 1); });
                       return categoryTile(cx.pic.width, cx.pic.height, t, 0, 0, 230, 110, 1.1, [](Svg& d) { drawSafa(d, 1); });
                   }});
    out.push_back({"PhotoShoot_Character%d.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       drawCouple(doc, numberAt(cx, 0, 1));
                       return doc.str();
                   }});
    out.push_back({"GP_LadyKalash%d.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       drawLady(doc, numberAt(cx, 0, 1));
                       return doc.str();
                   }});
    out.push_back({"Hand_Back.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       drawHandBack(doc);
                       return doc.str();
                   }});
    out.push_back({"EV_Girl_Hand.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       drawHandGiving(doc, true);
                       return doc.str();
                   }});
    out.push_back({"EV_Men_Hand_2.png", [](const Context& cx) {
                       // The groom gives from the right: the giving hand mirrored, reaching up to the left.
                       Svg doc(cx.pic.width, cx.pic.height);
                       doc << "<g transform=\"translate(" + num(cx.pic.width) + " 0) scale(-1 1)\">";
                       drawHandGiving(doc, false);
                       doc << "</g>";
                       return doc.str();
                   }});
    out.push_back({"EV_Men_Hand_1.png", [](const Context& cx) {
                       Svg doc(cx.pic.width, cx.pic.height);
                       drawGroomHandReceiving(doc);
                       return doc.str();
                   }});
    out.push_back({"DV_Panel_item_%d.png", [](const Context& cx) {
                       return categoryTile(cx.pic.width, cx.pic.height, Color::hex("#e84a8a"), 0, -10, 440, 705, 1.2,
                                           [](Svg& d) { drawDress(d, 1); });
                   }});
}

}  // namespace mg::assets::art
