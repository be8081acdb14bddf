// Placeholder painting. A picture is: a body shape (by kind or the entry's "shape") filled with a
// soft vertical gradient, an outline and a drop shadow; optional details (speckles, marks at
// design points, a highlighted face rectangle); and a short label fitted inside. Backgrounds are
// gradients symmetric about both axes, so their mirrored copies continue without a seam.
#include "Painter.h"
#include "Seeded.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>

namespace mg::assets {

namespace {

using nlohmann::json;
constexpr float kPi = 3.14159265358979f;

// Straight colour, channels 0..1, not multiplied by alpha; Canvas::blend does that multiplication
// when the colour reaches the canvas.
struct Rgb {
    float r = 1, g = 1, b = 1;
};

// The argument order also settles NaN: std::max(0.f, v) keeps its first argument when the
// comparison fails, so 0/0 comes out as 0. sdPolygon leans on this when two neighbouring corners
// coincide.
float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }
inline float len(float x, float y) { return std::sqrt(x * x + y * y); }
float mixf(float a, float b, float t) { return a + (b - a) * t; }
Rgb mix(Rgb a, Rgb b, float t) { return {mixf(a.r, b.r, t), mixf(a.g, b.g, t), mixf(a.b, b.b, t)}; }
Rgb lighten(Rgb c, float t) { return mix(c, {1, 1, 1}, t); }
Rgb darken(Rgb c, float t) { return mix(c, {0, 0, 0}, t); }
// Perceived brightness, 0..1, used to choose between dark and light details and text. Yellow (1,
// 1, 0) gives 0.886 and gets dark text; blue (0, 0, 1) gives 0.114 and gets white.
float luminance(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
// Eases from 0 at a to 1 at b with flat ends; a and b must differ. For example, smoothstep(0, 1,
// 0.25) is 0.0625 * 2.5 = 0.156.
float smoothstep(float a, float b, float x) {
    float t = clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

Rgb fromHsl(float h, float s, float l) {
    // The inner fmod keeps the sign of its argument, so 360 is added and the result wrapped again:
    // -30 becomes 330, then sector 5.5. Callers may therefore pass negative hues or hues above
    // 360.
    h = std::fmod(std::fmod(h, 360.f) + 360.f, 360.f) / 60.f;
    // c is the spread between the strongest and weakest channel, x the middle channel's share of
    // it, and m the amount added to all three to reach the wanted lightness.
    float c = (1 - std::fabs(2 * l - 1)) * s, x = c * (1 - std::fabs(std::fmod(h, 2.f) - 1)), m = l - c / 2;
    Rgb o;
    if (h < 1) o = {c, x, 0};
    else if (h < 2) o = {x, c, 0};
    else if (h < 3) o = {0, c, x};
    else if (h < 4) o = {0, x, c};
    else if (h < 5) o = {x, 0, c};
    else o = {c, 0, x};
    return {o.r + m, o.g + m, o.b + m};
}

void toHsl(Rgb c, float* h, float* s, float* l) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    *l = (mx + mn) / 2;
    float d = mx - mn;
    // Greys have no hue, and the divisions by d below would fail for them. The early return also
    // covers black and white, where the divisor of the saturation is zero too.
    if (d < 1e-6f) {
        *h = 0;
        *s = 0;
        return;
    }
    *s = d / (1 - std::fabs(2 * *l - 1));
    // When blue exceeds green here the hue comes out negative, down to -60. That is fine because
    // fromHsl wraps it.
    if (mx == c.r) *h = 60 * std::fmod((c.g - c.b) / d, 6.f);
    else if (mx == c.g) *h = 60 * ((c.b - c.r) / d + 2);
    else *h = 60 * ((c.r - c.g) / d + 4);
}

Rgb hueShift(Rgb c, float degrees) {
    float h, s, l;
    toHsl(c, &h, &s, &l);
    // The saturation floor gives greys a visible tint, otherwise turning their hue would change
    // nothing. Lightness is kept, so pure white and pure black stay as they are whatever the
    // angle.
    return fromHsl(h + degrees, std::max(s, 0.35f), l);
}

// Reads "#rrggbb" into channels, e.g. "#ff8000" into 1, 0.502, 0. On a false return *out is left
// untouched, so a caller can preset a fallback colour, as the marks in paintDetails do with white.
bool parseColor(const std::string& text, Rgb* out) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned v = 0;
    std::istringstream in(text.substr(1));
    in >> std::hex >> v;
    if (!in) return false;
    *out = {float((v >> 16) & 255) / 255.f, float((v >> 8) & 255) / 255.f, float(v & 255) / 255.f};
    return true;
}

// The picture being painted: premultiplied RGBA floats, y down.
struct Canvas {
    int w, h;
    std::vector<float> px;
    float lipschitz = 2;  // how fast the distance functions in use can change per pixel
    Canvas(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * h_ * 4, 0.f) {}

    // Source-over compositing: the straight colour c is multiplied by a here, and what was there
    // keeps the share 1 - a. Two layers of alpha 0.5 give 0.5 + 0.5 * 0.5 = 0.75. The position is
    // not checked, so callers must clip to the canvas first.
    void blend(int x, int y, Rgb c, float a) {
        if (a <= 0) return;
        float* p = &px[(size_t(y) * w + x) * 4];
        float k = 1 - a;
        p[0] = c.r * a + p[0] * k;
        p[1] = c.g * a + p[1] * k;
        p[2] = c.b * a + p[2] * k;
        p[3] = a + p[3] * k;
    }
    // Fills where the distance function is negative, anti-aliased over `soft` pixels.
    template <class Sdf, class Paint>
    void fill(Sdf&& sdf, Paint&& paint, float alpha, float soft = 1.f) {
        fillIn(0, 0, w, h, sdf, paint, alpha, soft);
    }
    // The same, only over the pixels of the box (clipped to the canvas).
    template <class Sdf, class Paint>
    void fillIn(int bx0, int by0, int bx1, int by1, Sdf&& sdf, Paint&& paint, float alpha, float soft = 1.f) {
        for (int y = std::max(0, by0); y < std::min(h, by1); ++y)
            for (int x = std::max(0, bx0); x < std::min(w, bx1); ++x) {
                // Distances are sampled at pixel centres, hence the half pixel.
                float d = sdf(x + 0.5f, y + 0.5f);
                // Coverage falls from 1 to 0 across a band `soft` pixels wide, centred on the
                // edge: d = 0 gives 0.5, d = -soft / 2 gives 1 and d = soft / 2 gives 0. A large
                // `soft` therefore works as a blur, which the drop shadow uses.
                float cov = clamp01(0.5f - d / soft);
                if (cov > 0) blend(x, y, paint(x + 0.5f, y + 0.5f), cov * alpha);
                else if (d > 4 * soft) x += std::max(0, int((d - 2 * soft) / lipschitz) - 1);  // nothing to paint for a while
            }
    }
};

// --- distance functions (pixels, y down) ---
float sdRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
    // The radius is capped at half the shorter side, so an oversized one yields a pill: a 100 x 40
    // box with radius 24 is drawn with 20.
    r = std::min({r, hw, hh});
    float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    // The first term measures the way to a rounded corner or side from outside, the second is the
    // negative depth inside; at most one of them is nonzero.
    return len(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}
float sdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    // A minimum radius keeps the divisions below finite when a thick ring or a tiny picture leaves
    // no room for the ellipse.
    rx = std::max(rx, 0.5f);
    ry = std::max(ry, 0.5f);
    float px = (x - cx), py = (y - cy);
    float k0 = len(px / rx, py / ry), k1 = len(px / (rx * rx), py / (ry * ry));
    // At the centre both k0 and k1 go to zero and the quotient is undefined, so the depth is given
    // directly.
    if (k1 < 1e-6f) return -std::min(rx, ry);
    // An estimate of the distance, with its zero exactly on the ellipse. For a circle it is exact:
    // k0 = p / r and k1 = p / r² reduce it to p - r.
    return k0 * (k0 - 1) / k1;
}
float sdCapsule(float x, float y, float ax, float ay, float bx, float by, float r) {
    float pax = x - ax, pay = y - ay, bax = bx - ax, bay = by - ay;
    float len2 = bax * bax + bay * bay;
    // t is the nearest point along the segment, 0 at a and 1 at b; clamping it gives the round
    // ends. Equal end points leave t at 0 and the capsule becomes a circle.
    float t = len2 > 0 ? clamp01((pax * bax + pay * bay) / len2) : 0;
    return len(pax - bax * t, pay - bay * t) - r;
}
float sdPolygon(float x, float y, const std::vector<std::pair<float, float>>& v) {
    // Without an area everything counts as far outside, so a "polygon" entry with no points paints
    // nothing, and fillIn leaves each row after its first pixel.
    if (v.size() < 3) return 1e9f;
    float d = 1e18f, s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        float ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
        float wx = x - v[i].first, wy = y - v[i].second;
        // Nearest point on the edge from v[i] to v[j]. For a repeated corner this is 0/0, which
        // clamp01 turns into 0, so the distance to the corner itself is used.
        float t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
        float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        bool c1 = y >= v[i].second, c2 = y < v[j].second, c3 = ex * wy > ey * wx;
        // The sign flips at each edge that crosses the point's row on one side of it; an odd
        // number of flips means inside. Both edge directions are tested, so the corners may be
        // listed clockwise or anticlockwise, and the shape may be concave.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    // The loop compares squared distances, so a single root at the end is enough.
    return s * std::sqrt(d);
}

using Sdf = std::function<float(float, float)>;

std::vector<std::pair<float, float>> starPoints(float cx, float cy, float ro, float ri, int n) {
    std::vector<std::pair<float, float>> v;
    for (int i = 0; i < 2 * n; ++i) {
        // Starts at -90 degrees, which points up because y runs down, then alternates outer and
        // inner radius: n = 5 gives ten corners, 36 degrees apart.
        float a = -kPi / 2 + float(i) * kPi / float(n), r = i % 2 ? ri : ro;
        v.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return v;
}

// Everything the painting steps need to know about one picture. It refers to the PictureSpec and
// its JSON instead of copying them, so it must not outlive them. paintPixels fills it by position,
// so the order of the fields matters.
struct Style {
    const PictureSpec& pic;
    const json& e;
    int w, h;
    float margin;  // room left for the shadow
    Rgb color;
    float alpha;
    std::string shape;
};

std::string defaultShape(const std::string& kind) {
    if (kind == "background") return "gradient";
    if (kind == "character" || kind == "overlay") return "ellipse";
    if (kind == "badge") return "badge";
    if (kind == "spot" || kind == "probe") return "circle";
    if (kind == "text") return "none";
    if (kind == "particle") return "soft";
    return "roundrect";
}

Rgb defaultColor(const PictureSpec& p) {
    // Pictures from one pattern hash the pattern and its manifest file, not their own names, so
    // they share a base colour; paintPixels then turns the hue by their number. Plain names hash
    // to a colour of their own.
    uint32_t hsh = fnv1a(p.pattern.empty() ? p.name : p.pattern + p.file);
    float hue = float(hsh % 360);
    const std::string& k = p.kind;
    // The hash moves the hue only within 18..47, so buttons differ a little yet stay in one orange
    // family. Tools do the same within 190..249.
    if (k == "button") return fromHsl(18 + float(hsh % 30), 0.82f, 0.56f);
    if (k == "character") return fromHsl(26, 0.62f, 0.74f);
    if (k == "panel") return fromHsl(42, 0.85f, 0.80f);
    if (k == "badge") return fromHsl(345, 0.7f, 0.5f);
    if (k == "spot" || k == "particle") return {1, 1, 1};
    if (k == "probe") return {0.5f, 0.5f, 0.5f};
    if (k == "card") return fromHsl(45, 0.9f, 0.9f);
    if (k == "text") return fromHsl(335, 0.6f, 0.32f);
    if (k == "tool") return fromHsl(190 + float(hsh % 60), 0.6f, 0.58f);
    return fromHsl(hue, 0.6f, 0.62f);
}

float defaultAlpha(const std::string& kind) {
    if (kind == "overlay") return 0.6f;
    if (kind == "panel") return 0.92f;
    if (kind == "probe") return 0.5f;
    return 1.f;
}

// Decides two things that belong together: paintBody draws the shadow for these kinds, and
// paintPixels leaves the wider margin the shadow falls into.
bool hasShadow(const std::string& kind) {
    return kind == "button" || kind == "item" || kind == "tool" || kind == "character" || kind == "decoration" ||
           kind == "card" || kind == "badge";
}

// Design point -> picture pixel (y down), for pictures whose entry says where they are placed.
bool designToPixel(const Style& st, float x, float y, float* px, float* py) {
    // placedAt is the picture's centre in design points, y up. A 100 x 80 picture at (300, 200)
    // has its lower left corner at (250, 160), so the point (310, 190) lands on pixel (60, 50).
    // Without placedAt nothing is written to px and py, and the caller has to stop.
    if (!st.e.contains("placedAt")) return false;
    float ax = st.e["placedAt"][0], ay = st.e["placedAt"][1];
    *px = x - (ax - st.w / 2.f);
    *py = st.h - (y - (ay - st.h / 2.f));
    return true;
}

// The body of the picture as one distance function; nullptr when it has none.
Sdf bodySdf(const Style& st) {
    const float W = float(st.w), H = float(st.h), m = st.margin;
    // The shapes are laid out in the box that remains inside the margin, as fractions of its width
    // iw, height ih or shorter side mn. The lambdas capture these values by copy, so the returned
    // function does not depend on the Style.
    const float x0 = m, y0 = m, x1 = W - m, y1 = H - m, iw = x1 - x0, ih = y1 - y0, mn = std::min(iw, ih);
    const std::string& s = st.shape;
    Sdf body;
    if (s == "roundrect") {
        float r = mn * 0.22f;
        body = [=](float x, float y) { return sdRoundRect(x, y, x0, y0, x1, y1, r); };
    } else if (s == "ellipse" || s == "circle" || s == "badge") {
        body = [=](float x, float y) { return sdEllipse(x, y, W / 2, H / 2, iw / 2, ih / 2); };
    } else if (s == "ring") {
        float t = st.e.value("thickness", mn * 0.18f);
        // A band of width t around a middle ellipse. That ellipse is drawn in by t / 2, so the
        // outer edge of the band still touches the box.
        body = [=](float x, float y) { return std::fabs(sdEllipse(x, y, W / 2, H / 2, iw / 2 - t / 2, ih / 2 - t / 2)) - t / 2; };
    } else if (s == "frame") {
        float t = st.e.value("thickness", mn * 0.1f), r = mn * 0.12f;
        // Turns the filled rectangle into a band just inside its edge. With t = 10, depth 0 and
        // depth -10 both give 0, and depth -5 gives -5, the middle of the band.
        body = [=](float x, float y) { return std::fabs(sdRoundRect(x, y, x0, y0, x1, y1, r) + t / 2) - t / 2; };
    } else if (s == "pair" || s == "pair-ring") {
        // By default each part is 0.4 of the width and the centres are 0.56 apart, together 0.96
        // of the box. "part" and "gap" replace these in pixels. The thickness is worked out
        // afterwards because its default depends on the final part size.
        float pw = iw * 0.4f, ph = ih, gap = iw * 0.56f;
        if (st.e.contains("part")) {
            pw = st.e["part"][0];
            ph = st.e["part"][1];
        }
        gap = st.e.value("gap", gap);
        float t = st.e.value("thickness", std::max(2.f, std::min(pw, ph) * 0.22f));
        bool ring = s == "pair-ring";
        body = [=](float x, float y) {
            float d = 1e9f;
            for (float cx : {W / 2 - gap / 2, W / 2 + gap / 2}) {
                float e = sdEllipse(x, y, cx, H / 2, pw / 2, ph / 2);
                // The smaller of two distances is the union of the shapes; the composite shapes
                // below are joined in the same way.
                d = std::min(d, ring ? std::fabs(e + t / 2) - t / 2 : e);
            }
            return d;
        };
    } else if (s == "arrow") {
        std::vector<std::pair<float, float>> v = {
            {x0 + iw * 0.06f, y0 + ih * 0.34f}, {x0 + iw * 0.5f, y0 + ih * 0.34f}, {x0 + iw * 0.5f, y0 + ih * 0.08f},
            {x0 + iw * 0.96f, y0 + ih * 0.5f},  {x0 + iw * 0.5f, y0 + ih * 0.92f}, {x0 + iw * 0.5f, y0 + ih * 0.66f},
            {x0 + iw * 0.06f, y0 + ih * 0.66f}};
        float r = mn * 0.05f;
        // Subtracting r moves the edge outwards by r and rounds the arrow's outer corners.
        body = [=](float x, float y) { return sdPolygon(x, y, v) - r; };
    } else if (s == "star") {
        // The centre sits slightly low because a five-pointed star reaches 0.5 up from it but only
        // 0.5 * cos 36° = 0.40 down. With the shift it extends 0.46 above the middle and 0.44
        // below.
        auto v = starPoints(W / 2, H / 2 + mn * 0.04f, mn * 0.5f, mn * 0.24f, 5);
        body = [=](float x, float y) { return sdPolygon(x, y, v); };
    } else if (s == "diamond") {
        std::vector<std::pair<float, float>> v = {{W / 2, y0}, {x1, H / 2}, {W / 2, y1}, {x0, H / 2}};
        body = [=](float x, float y) { return sdPolygon(x, y, v); };
    } else if (s == "drop") {
        float r = std::min(iw / 2, ih * 0.36f);
        // The base of the triangle lies 0.5 r above the circle's centre, where the circle is 0.866
        // r wide to each side. The factor 0.86 therefore lets the straight sides meet the circle
        // without a step.
        std::vector<std::pair<float, float>> v = {{W / 2, y0}, {W / 2 + r * 0.86f, y1 - r * 1.5f}, {W / 2 - r * 0.86f, y1 - r * 1.5f}};
        body = [=](float x, float y) {
            return std::min(sdEllipse(x, y, W / 2, y1 - r, r, r), sdPolygon(x, y, v));
        };
    } else if (s == "bubble") {
        float r = mn * 0.18f;
        // The tail starts at 0.7 of the height, inside the bubble that ends at 0.84, so that no
        // gap shows between them.
        std::vector<std::pair<float, float>> tail = {
            {x0 + iw * 0.2f, y0 + ih * 0.7f}, {x0 + iw * 0.42f, y0 + ih * 0.7f}, {x0 + iw * 0.1f, y1}};
        body = [=](float x, float y) {
            return std::min(sdRoundRect(x, y, x0, y0, x1, y0 + ih * 0.84f, r), sdPolygon(x, y, tail));
        };
    } else if (s == "polygon") {
        std::vector<std::pair<float, float>> v;
        for (auto& p : st.e.value("points", json::array()))
            v.emplace_back(x0 + float(p[0]) * iw, y0 + float(p[1]) * ih);
        body = [=](float x, float y) { return sdPolygon(x, y, v); };
    } else if (s == "jar") {
        body = [=](float x, float y) {
            // Body, neck and rim overlap (the neck runs from 0.06 to 0.32, the body starts at 0.24
            // and the rim ends at 0.09), so they join into one outline.
            float b = sdRoundRect(x, y, x0 + iw * 0.04f, y0 + ih * 0.24f, x1 - iw * 0.04f, y1, iw * 0.22f);
            float n = sdRoundRect(x, y, x0 + iw * 0.24f, y0 + ih * 0.06f, x1 - iw * 0.24f, y0 + ih * 0.32f, iw * 0.05f);
            float rim = sdRoundRect(x, y, x0 + iw * 0.16f, y0, x1 - iw * 0.16f, y0 + ih * 0.09f, ih * 0.04f);
            return std::min({b, n, rim});
        };
    } else if (s == "car") {
        body = [=](float x, float y) {
            float b = sdRoundRect(x, y, x0, y0 + ih * 0.4f, x1, y0 + ih * 0.84f, ih * 0.14f);
            // The cabin. paintDetails places the window inside it with fractions of the same box,
            // so the two have to be changed together.
            float c = sdRoundRect(x, y, x0 + iw * 0.2f, y0 + ih * 0.06f, x0 + iw * 0.76f, y0 + ih * 0.5f, ih * 0.16f);
            float r = ih * 0.16f;
            float w1 = sdEllipse(x, y, x0 + iw * 0.24f, y1 - r, r, r), w2 = sdEllipse(x, y, x0 + iw * 0.76f, y1 - r, r, r);
            return std::min({b, c, w1, w2});
        };
    } else if (s == "fish") {
        int frame = st.pic.numbers.empty() ? 1 : st.pic.numbers.back();
        // The tail opens and closes over the four frames.
        float spread = 0.3f + 0.07f * float((frame - 1) % 4 == 2 ? 2 : (frame - 1) % 2);
        std::vector<std::pair<float, float>> tail = {
            {x0 + iw * 0.66f, H / 2}, {x1, H / 2 - ih * spread}, {x1, H / 2 + ih * spread}};
        body = [=](float x, float y) {
            return std::min(sdEllipse(x, y, x0 + iw * 0.4f, H / 2, iw * 0.38f, ih * 0.42f), sdPolygon(x, y, tail));
        };
    } else if (s == "mandala") {
        // The last pattern number selects 5 to 9 petals, e.g. 3 gives 8; a plain name gets 6.
        int n = st.pic.numbers.empty() ? 6 : 5 + st.pic.numbers.back() % 5;
        float rx = iw / 2, ry = ih / 2;
        body = [=](float x, float y) {
            // Works in units of the half box, so r = 1 is its inscribed ellipse, and multiplies by
            // scale at the end to return to pixels. The result is only roughly a distance and
            // changes quickly around the petals, which is why paintPixels raises lipschitz for
            // this shape.
            float nx = (x - W / 2) / rx, ny = (y - H / 2) / ry, r = len(nx, ny), a = std::atan2(ny, nx);
            float scale = std::min(rx, ry);
            float outer = std::fabs(r - 0.9f) - 0.07f;
            // The absolute cosine of half the angle times n has exactly n peaks per turn and
            // agrees on both sides of atan2's jump at 180 degrees, for odd n as well. The petals
            // end between 0.55 and 0.77.
            float petal = r - (0.55f + 0.22f * std::fabs(std::cos(a * float(n) / 2)));
            float petals = std::max(petal, 0.3f - r);
            float inner = std::fabs(r - 0.22f) - 0.06f;
            float dot = r - 0.08f;
            return std::min({outer, petals, inner, dot}) * scale;
        };
    } else if (s == "none" || s == "gradient" || s == "rays" || s == "soft") {
        // These have no body: three are filled by painters of their own, and "none" leaves just
        // details and label. The null function is tested for below, in paintPixels and before the
        // speckles.
        body = nullptr;
    } else {
        // A shape name not listed above falls back to the rounded rectangle.
        body = [=](float x, float y) { return sdRoundRect(x, y, x0, y0, x1, y1, mn * 0.22f); };
    }

    // "cut": the top part of the shape (that fraction of its height) is left out, which turns a
    // ring into a U-shaped garland or necklace.
    if (body && st.e.contains("cut")) {
        float cutY = y0 + float(st.e["cut"]) * ih;
        Sdf inner = body;
        // The larger of two distances is the intersection: above cutY the second term is positive,
        // so nothing is filled there. This runs before the capsules are added, so limbs are not
        // cut.
        body = [=](float x, float y) { return std::max(inner(x, y), cutY - y); };
    }

    // Limbs given in design points (hands, legs) join the body.
    if (st.e.contains("capsules")) {
        std::vector<std::array<float, 5>> caps;
        for (auto& c : st.e["capsules"]) {
            float ax, ay, bx, by;
            // Each capsule is two end points and a radius. If the entry has no placedAt, no
            // capsule can be converted, so the loop stops at the first.
            if (!designToPixel(st, c[0], c[1], &ax, &ay) || !designToPixel(st, c[2], c[3], &bx, &by)) break;
            caps.push_back({ax, ay, bx, by, float(c[4])});
        }
        Sdf inner = body;
        body = [=](float x, float y) {
            // A shape without a body can still have limbs; the large value then leaves the
            // capsules alone to decide.
            float d = inner ? inner(x, y) : 1e9f;
            for (auto& c : caps) d = std::min(d, sdCapsule(x, y, c[0], c[1], c[2], c[3], c[4]));
            return d;
        };
    }
    return body;
}

void paintBackground(Canvas& cv, const Style& st) {
    Rgb c = st.color;
    Rgb centre = lighten(c, 0.45f), edge = darken(c, 0.08f), dot = lighten(c, 0.7f);
    const float W = float(cv.w), H = float(cv.h), S = 128;
    // Symmetric about both axes: paint one quadrant and mirror it.
    for (int y = 0; y < (cv.h + 1) / 2; ++y)
        for (int x = 0; x < (cv.w + 1) / 2; ++x) {
            float fx = std::fabs(x + 0.5f - W / 2), fy = std::fabs(y + 0.5f - H / 2);
            // Light in the middle row, deeper towards the top and bottom (rows stay uniform,
            // which keeps the PNG small).
            Rgb col = mix(centre, edge, smoothstep(0.f, 1.f, fy / (H / 2)));
            // A lattice of little flowers in folded coordinates.
            float dx = std::fmod(fx + S / 2, S) - S / 2, dy = std::fmod(fy + S / 2, S) - S / 2;
            // The folding repeats every 128 pixels counted from the centre, so a flower sits in
            // the middle and at each multiple of 128 along both axes.
            float d = len(dx, dy);
            // Petals reach 14 + 5 = 19 pixels at most, plus half a pixel of soft edge, so the
            // costly atan2 is skipped beyond 21.
            if (d < 21) {
                float petals = d - (14 + 5 * std::cos(6 * std::atan2(dy, dx)));
                col = mix(col, dot, 0.35f * clamp01(0.5f - petals));
            }
            // With an odd size the middle row or column is its own mirror image and is simply
            // written twice. The pixels are overwritten as opaque, not blended, so this has to run
            // before anything else is painted.
            int xs[2] = {x, cv.w - 1 - x}, ys[2] = {y, cv.h - 1 - y};
            for (int yy : ys)
                for (int xx : xs) {
                    float* p = &cv.px[(size_t(yy) * cv.w + xx) * 4];
                    p[0] = col.r;
                    p[1] = col.g;
                    p[2] = col.b;
                    p[3] = 1;
                }
        }
}

void paintRays(Canvas& cv, const Style& st) {
    const float W = float(cv.w), H = float(cv.h), R = std::min(W, H) / 2;
    for (int y = 0; y < cv.h; ++y)
        for (int x = 0; x < cv.w; ++x) {
            float dx = x + 0.5f - W / 2, dy = y + 0.5f - H / 2, r = len(dx, dy) / R;
            // Besides saving work, this keeps the base of the power below positive.
            if (r >= 1) continue;
            float stripe = std::cos(14 * std::atan2(dy, dx));
            // The cosine gives 14 rays per turn; smoothstep softens their sides, and the power
            // fades them to nothing at the rim.
            float a = smoothstep(-0.15f, 0.15f, stripe) * std::pow(1 - r, 1.3f) * st.alpha;
            cv.blend(x, y, st.color, a);
        }
}

void paintSoftDot(Canvas& cv, const Style& st) {
    const float W = float(cv.w), H = float(cv.h);
    for (int y = 0; y < cv.h; ++y)
        for (int x = 0; x < cv.w; ++x) {
            float r = len((x + 0.5f - W / 2) / (W / 2), (y + 0.5f - H / 2) / (H / 2));
            if (r < 1) cv.blend(x, y, st.color, std::pow(1 - r, 1.6f) * st.alpha);
        }
}

void paintBody(Canvas& cv, const Style& st, const Sdf& body) {
    const float outline = std::clamp(std::min(cv.w, cv.h) / 40.f, 1.2f, 4.f);
    if (hasShadow(st.pic.kind)) {
        // The shadow is the body shifted down and right, blurred by the same distance. A 200-pixel
        // button has a margin of 8, so the shadow moves 4.8 pixels and stays within reach of the
        // margin. It is painted first so that the body covers it.
        float off = std::max(1.5f, st.margin * 0.6f);
        cv.fill([&](float x, float y) { return body(x - off, y - off); }, [](float, float) { return Rgb{0, 0, 0}; },
                0.22f * st.alpha, std::max(1.f, off));
    }
    Rgb top = lighten(st.color, 0.22f), bottom = darken(st.color, 0.1f);
    float H = float(cv.h);
    cv.fill(body, [&](float, float y) { return mix(top, bottom, y / H); }, st.alpha);
    // The outline is a band inside the edge, as with "frame", so it does not eat into the margin.
    if (st.pic.kind != "probe" && st.pic.kind != "overlay")
        cv.fill([&](float x, float y) { float d = body(x, y); return std::fabs(d + outline / 2) - outline / 2; },
                [&](float, float) { return darken(st.color, 0.38f); }, std::min(1.f, st.alpha + 0.2f));
}

void paintDetails(Canvas& cv, const Style& st, const Sdf& body) {
    const json& e = st.e;
    if (st.shape == "badge") {  // a play triangle: the video badge
        float W = float(cv.w), H = float(cv.h), r = std::min(W, H) * 0.2f;
        std::vector<std::pair<float, float>> tri = {{W / 2 - r * 0.7f, H / 2 - r}, {W / 2 + r, H / 2}, {W / 2 - r * 0.7f, H / 2 + r}};
        cv.fill([&](float x, float y) { return sdPolygon(x, y, tri); }, [](float, float) { return Rgb{1, 1, 1}; }, 1.f);
    }
    if (st.shape == "car") {  // windows
        float m = st.margin, iw = cv.w - 2 * m, ih = cv.h - 2 * m;
        cv.fill([&](float x, float y) { return sdRoundRect(x, y, m + iw * 0.27f, m + ih * 0.13f, m + iw * 0.69f, m + ih * 0.4f, ih * 0.08f); },
                [](float, float) { return Rgb{0.8f, 0.93f, 1.f}; }, 0.9f);
    }
    if (st.shape == "fish") {  // an eye
        float m = st.margin, iw = cv.w - 2 * m;
        cv.fill([&](float x, float y) { return sdEllipse(x, y, m + iw * 0.18f, cv.h * 0.42f, 3.5f, 3.5f); },
                [](float, float) { return Rgb{0.1f, 0.1f, 0.15f}; }, 1.f);
    }
    if (e.contains("speckles") && body) {
        // Seeding from the name makes the speckles differ between pictures but repeat for the same
        // picture on each run.
        Rng rng(fnv1a(st.pic.name));
        int n = e["speckles"];
        Rgb c = luminance(st.color) > 0.5f ? darken(st.color, 0.35f) : lighten(st.color, 0.5f);
        float r = std::max(1.5f, std::min(cv.w, cv.h) / 40.f);
        // The limit of 20 tries per speckle ends the loop for bodies too thin to hold a dot; such
        // a picture simply gets fewer.
        for (int i = 0, tries = 0; i < n && tries < n * 20; ++tries) {
            float x = float(rng.unit()) * cv.w, y = float(rng.unit()) * cv.h;
            // Only points at least r deep are taken, so a whole dot fits inside the body.
            if (body(x, y) > -r) continue;
            ++i;
            int ix = int(x), iy = int(y), ir = int(r) + 2;
            cv.fillIn(ix - ir, iy - ir, ix + ir + 1, iy + ir + 1, [&](float px, float py) { return len(px - x, py - y) - r; },
                      [&](float, float) { return c; }, 0.85f);
        }
    }
    if (e.contains("face")) {  // a highlighted rectangle given in content space (y up)
        float fx = e["face"][0], fy = e["face"][1], fw = e["face"][2], fh = e["face"][3];
        // Converts the lower edge of a y-up rectangle to the upper edge in y-down pixels: height
        // 300, fy 40 and fh 100 give 160. paintPixels does the same for the label on the face.
        float top = cv.h - fy - fh;
        cv.fill([&](float x, float y) { return sdRoundRect(x, y, fx, top, fx + fw, top + fh, 24); },
                [&](float, float) { return lighten(st.color, 0.55f); }, 0.9f);
        cv.fill([&](float x, float y) { return std::fabs(sdRoundRect(x, y, fx, top, fx + fw, top + fh, 24) + 2) - 2; },
                [&](float, float) { return darken(st.color, 0.3f); }, 1.f);
    }
    if (e.contains("marks")) {
        Rgb mc{1, 1, 1};
        parseColor(e.value("markColor", "#ffffff"), &mc);
        float r = e.value("markRadius", 12.f);
        for (auto& p : e["marks"]) {
            float x, y;
            // Whether marks can be placed depends on the entry, not on the mark, so the first
            // failure ends the loop.
            if (!designToPixel(st, p[0], p[1], &x, &y)) break;
            int ix = int(x), iy = int(y), ir = int(r) + 2;
            cv.fillIn(ix - ir, iy - ir, ix + ir + 1, iy + ir + 1, [&](float px, float py) { return len(px - x, py - y) - r; },
                      [&](float, float) { return mc; }, 0.9f);
            // A darker rim two pixels wide, from r - 2 to r, drawn over the dot to set it off from
            // the body.
            cv.fillIn(ix - ir, iy - ir, ix + ir + 1, iy + ir + 1,
                      [&](float px, float py) { return std::fabs(len(px - x, py - y) - r + 1) - 1; },
                      [&](float, float) { return darken(mc, 0.45f); }, 0.9f);
        }
    }
}

// The result has at least one element, even for an empty string, so paintLabel can divide by the
// number of lines.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// Draws the label centred in the box (pixels, y down), shrinking it until it fits.
void paintLabel(Canvas& cv, TextRenderer& text, const std::string& label, float bx, float by, float bw, float bh,
                Rgb color, bool pill, float fill = 0.42f) {
    if (label.empty() || bw < 8 || bh < 8) return;
    auto lines = splitLines(label);
    // Starting size: a 100-pixel-high box with two lines and fill 0.42 gives 21. The loop then
    // tries smaller sizes and keeps the widths of the one that fits.
    int size = int(std::min(48.f, bh * fill / float(lines.size())));
    std::vector<int> widths;
    int lineH = 0;
    for (; size >= 9; --size) {
        widths.clear();
        int maxW = 0;
        for (auto& l : lines) {
            int w = 0, h = 0;
            text.measure(l, size, &w, &h);
            widths.push_back(w);
            maxW = std::max(maxW, w);
            lineH = h;
        }
        if (lineH > 0 && maxW <= bw * 0.88f && lineH * int(lines.size()) <= bh * 0.9f) break;
    }
    // Reached with size 8 when nothing from 9 up fits, and with lineH 0 when the font could not be
    // opened; the picture then goes without a label.
    if (size < 9 || lineH == 0) return;
    float total = float(lineH * int(lines.size()));
    float y = by + (bh - total) / 2;
    Rgb shadow = luminance(color) > 0.5f ? Rgb{0.1f, 0.05f, 0.05f} : Rgb{1, 1, 1};
    if (pill) {
        // Half a line height is added on each side of the widest line, which leaves room for the
        // pill's round ends.
        float pw = float(*std::max_element(widths.begin(), widths.end())) + lineH, ph = total + lineH * 0.4f;
        float px = bx + (bw - pw) / 2, py = y - lineH * 0.2f;
        cv.fill([&](float x, float yy) { return sdRoundRect(x, yy, px, py, px + pw, py + ph, ph / 2); },
                [](float, float) { return Rgb{1, 1, 1}; }, 0.6f);
        shadow = {1, 1, 1};
    }
    float off = std::max(1.f, size / 14.f);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto mask = text.render(lines[i], size);
        int ox = int(std::lround(bx + (bw - float(mask.width)) / 2)), oy = int(std::lround(y + float(i) * lineH));
        // First the offset shadow in the contrasting colour, then the text itself on top. The
        // offset grows with the size: 1 pixel up to size 27, 3 pixels at 48.
        for (int pass = 0; pass < 2; ++pass) {
            int dx = pass == 0 ? int(off) : 0, dy = dx;
            Rgb c = pass == 0 ? shadow : color;
            float a = pass == 0 ? 0.55f : 1.f;
            for (int my = 0; my < mask.height; ++my)
                for (int mx = 0; mx < mask.width; ++mx) {
                    int x = ox + mx + dx, yy = oy + my + dy;
                    // Needed because blend does not check its position and the shadow can reach
                    // past the canvas.
                    if (x < 0 || yy < 0 || x >= cv.w || yy >= cv.h) continue;
                    cv.blend(x, yy, c, mask.alpha[size_t(my) * mask.width + mx] * a);
                }
        }
    }
}

Picture toPicture(const Canvas& cv) {
    Picture out{cv.w, cv.h, std::vector<uint8_t>(size_t(cv.w) * cv.h * 4)};
    for (size_t i = 0; i < size_t(cv.w) * cv.h; ++i) {
        float a = cv.px[i * 4 + 3];
        for (int k = 0; k < 3; ++k) {
            // Divides the alpha back out, since the result holds straight colour. Fully
            // transparent pixels become black instead of dividing by zero.
            float v = a > 0 ? cv.px[i * 4 + k] / a : 0.f;
            out.rgba[i * 4 + k] = uint8_t(clamp01(v) * 255 + 0.5f);
        }
        out.rgba[i * 4 + 3] = uint8_t(clamp01(a) * 255 + 0.5f);
    }
    return out;
}

}  // namespace

// The cache owns the fonts. SDL_ttf has to be still initialised when they are closed, so the
// renderer must go before TTF_Quit.
TextRenderer::~TextRenderer() {
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

// Returns the cached font of this size or opens it. It does not lock; measure and render call it
// with mutex_ held. A failed open returns null and is not cached, so the next call tries again.
_TTF_Font* TextRenderer::font(int size) {
    for (auto& [s, f] : fonts_)
        if (s == size) return f;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), size);
    if (f) fonts_.emplace_back(size, f);
    return f;
}

void TextRenderer::measure(const std::string& text, int size, int* w, int* h) {
    std::lock_guard<std::mutex> lock(mutex_);
    *w = *h = 0;
    TTF_Font* f = font(size);
    if (!f) return;
    // The height measured for the text is then replaced by the font's own, so that all lines of a
    // label get the same spacing. If the font is missing both results stay 0, which paintLabel
    // checks.
    TTF_SizeUTF8(f, text.c_str(), w, h);
    *h = TTF_FontHeight(f);
}

TextRenderer::Mask TextRenderer::render(const std::string& text, int size) {
    std::lock_guard<std::mutex> lock(mutex_);
    Mask m;
    TTF_Font* f = font(size);
    if (!f || text.empty()) return m;
    // Rendered in white because only the alpha is kept; paintLabel supplies the colours, which
    // lets one mask serve both shadow and text.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return m;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return m;
    m.width = rgba->w;
    m.height = rgba->h;
    m.alpha.resize(size_t(m.width) * m.height);
    for (int y = 0; y < m.height; ++y) {
        // RGBA32 fixes the byte order as R, G, B, A on any machine, so alpha is byte 3. Rows are
        // stepped by pitch because a surface may pad them.
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        for (int x = 0; x < m.width; ++x) m.alpha[size_t(y) * m.width + x] = row[x * 4 + 3] / 255.f;
    }
    SDL_FreeSurface(rgba);
    return m;
}

Picture paintPixels(const PictureSpec& pic, TextRenderer& text) {
    const json& e = pic.style;
    Style st{pic, e, pic.width, pic.height, 0, defaultColor(pic), e.value("alpha", defaultAlpha(pic.kind)),
             e.value("shape", defaultShape(pic.kind))};
    Rgb c;
    // The entry's own colour comes first, then the theme for backgrounds, then the default by
    // kind. The hue shift follows, so it also applies to an explicit colour unless the entry sets
    // "vary" to false.
    if (e.contains("color") && parseColor(e["color"].get<std::string>(), &c)) st.color = c;
    else if (pic.kind == "background" && parseColor(pic.theme, &c)) st.color = c;
    // Numbered pictures of one pattern get distinct hues so their designs tell apart.
    if (!pic.numbers.empty() && e.value("vary", true)) st.color = hueShift(st.color, float(pic.numbers.back()) * 37.f);
    if (hasShadow(pic.kind)) st.margin = std::max(2.f, std::min(pic.width, pic.height) * 0.04f);
    else if (pic.kind != "background") st.margin = 1.f;

    Canvas cv(pic.width, pic.height);
    // Must be set before the first fill, because fillIn uses it to decide how far it may skip.
    if (st.shape == "mandala") cv.lipschitz = 6;
    Sdf body = bodySdf(st);
    if (st.shape == "gradient") paintBackground(cv, st);
    else if (st.shape == "rays") paintRays(cv, st);
    else if (st.shape == "soft") paintSoftDot(cv, st);
    if (body) paintBody(cv, st, body);
    // Runs for pictures without a body as well, since a face or marks do not need one; the
    // speckles check for it themselves.
    paintDetails(cv, st, body);

    if (!pic.label.empty()) {
        if (pic.kind == "background") {
            paintLabel(cv, text, pic.label, cv.w * 0.2f, cv.h * 0.1f, cv.w * 0.6f, std::min(70.f, cv.h * 0.08f),
                       darken(st.color, 0.6f), true);
        } else if (e.contains("face")) {
            float fx = e["face"][0], fy = e["face"][1], fw = e["face"][2], fh = e["face"][3];
            // Uses the upper half of the face rectangle and leaves the lower half free.
            paintLabel(cv, text, pic.label, fx, cv.h - fy - fh, fw, fh * 0.5f, darken(st.color, 0.65f), false);
        } else if (e.contains("labelBox")) {
            // Fractions of the whole picture measured from the top left, whereas "face" is in
            // pixels from the bottom left.
            float fx = e["labelBox"][0], fy = e["labelBox"][1], fw = e["labelBox"][2], fh = e["labelBox"][3];
            Rgb tc = luminance(st.color) > 0.6f ? Rgb{0.22f, 0.12f, 0.08f} : Rgb{1, 1, 1};
            paintLabel(cv, text, pic.label, fx * cv.w, fy * cv.h, fw * cv.w, fh * cv.h, tc, false);
        } else {
            Rgb under = st.shape == "none" ? Rgb{1, 1, 1} : st.color;
            // Text pictures are written in their own colour; the others take dark or white
            // letters, whichever stands out against the body. With shape "none" the ground is
            // taken as white, so the letters are dark.
            Rgb tc = pic.kind == "text" ? st.color : (luminance(under) > 0.6f ? Rgb{0.22f, 0.12f, 0.08f} : Rgb{1, 1, 1});
            float m = st.margin + std::min(pic.width, pic.height) * 0.06f;
            paintLabel(cv, text, pic.label, m, m, pic.width - 2 * m, pic.height - 2 * m, tc, false,
                       pic.kind == "text" ? 0.75f : 0.42f);
        }
    }
    return toPicture(cv);
}

std::string paintPicture(const PictureSpec& pic, TextRenderer& text, const std::filesystem::path& path) {
    return writePng(paintPixels(pic, text), path);
}

}  // namespace mg::assets
