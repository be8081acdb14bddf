// Templates for the bride's hand and foot, the spa and mehndi pictures, the haldi body and paste.
//
// The hand, the legs and the haldi body are drawn from outlines given in design points (the
// canvas points the scenes use, y up), so that their nails, toes and checkpoints lie exactly
// on the points the game fixes; the overlays that sit on them (nails, dirt, mask, paste) are
// drawn from the same outlines in their own picture's frame, so every layer lines up.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "../Seeded.h"
#include "Art.h"
#include "Shapes.h"
#include "Svg.h"

namespace mg::assets::art {
namespace {

constexpr double kPi = 3.14159265358979;

std::string P(Pt p) { return num(p.x) + "," + num(p.y); }

// A limb from `base` to `tip` (pixels), round at both ends, `rb` wide at the base and `rt` at the tip.
std::string limb(Pt base, Pt tip, double rb, double rt) {
    Pt u = unit(tip - base), n = normal(u);
    const double k = 0.56;
    Pt bl = base + n * rb, br = base - n * rb, tl = tip + n * rt, tr = tip - n * rt;
    Pt apex = tip + u * rt, back = base - u * rb;
    return "M" + P(bl) + " L" + P(tl) + " C" + P(tl + u * (rt * k)) + " " + P(apex + n * (rt * k)) + " " + P(apex) +
           " C" + P(apex - n * (rt * k)) + " " + P(tr + u * (rt * k)) + " " + P(tr) + " L" + P(br) + " C" +
           P(br - u * (rb * k)) + " " + P(back - n * (rb * k)) + " " + P(back) + " C" + P(back + n * (rb * k)) + " " +
           P(bl - u * (rb * k)) + " " + P(bl) + "Z";
}

// Several shapes as one body in the house style: one outline round them all, one fill, a soft
// shadow under the whole.
void body(Svg& doc, const std::vector<std::string>& shapes, const std::string& fill, Color line, double sw,
          bool shadow = true) {
    std::string outline = "<g fill=\"" + line.str() + "\" stroke=\"" + line.str() + "\" stroke-width=\"" + num(sw * 2) +
                          "\" stroke-linejoin=\"round\"";
    if (shadow) outline += " filter=\"" + doc.shadow(std::max(2.0, sw * 1.2), std::max(2.0, sw), 0.25) + "\"";
    outline += ">";
    for (auto& d : shapes) outline += "<path d=\"" + d + "\"/>";
    doc << outline + "</g>";
    std::string inside = "<g fill=\"" + fill + "\">";
    for (auto& d : shapes) inside += "<path d=\"" + d + "\"/>";
    doc << inside + "</g>";
}

const Color kSkinLine = palette::skinShade.darker(0.36);
const Color kNail = Color::hex("#f7c9c4");
const Color kMehndi = Color::hex("#8e3b16");

// Skin across a limb: lit from the upper left, shaded at the right edge.
std::string skinFill(Svg& doc, double x0, double x1) {
    return pixelLinear(doc, {x0, 0}, {x1, 0},
                       {{0, palette::skin.mix(palette::skinShade, 0.35)},
                        {0.22, palette::skin.lighter(0.16)},
                        {0.6, palette::skin},
                        {1, palette::skinShade}});
}

// A nail on a finger or toe: a glossy pink oval along the finger's direction `u` (pixels).
std::string nail(Svg& doc, Pt c, Pt u, double halfWidth, double halfLength) {
    double deg = std::atan2(u.y, u.x) * 180 / kPi - 90;
    std::string g = doc.linear3(kNail.lighter(0.45), kNail, kNail.darker(0.08), 0, 0, 1, 1);
    return ellipse(c, halfWidth, halfLength, deg,
                   "fill=\"" + g + "\" stroke=\"" + kNail.darker(0.3).str() + "\" stroke-width=\"" +
                       num(std::max(1.2, halfWidth * 0.14)) + "\"") +
           ellipse(c - u * (halfLength * 0.15) + normal(u) * (halfWidth * 0.35), halfWidth * 0.22, halfLength * 0.45, deg,
                   "fill=\"#ffffff\" opacity=\"0.7\"");
}

// The white free edge of a nail: a crescent at the tip end of the nail oval.
std::string whiteTip(Pt c, Pt u, double halfWidth, double halfLength) {
    Pt n = normal(u), tip = c + u * halfLength, a = c + u * (halfLength * 0.42) + n * (halfWidth * 0.93),
       b = c + u * (halfLength * 0.42) - n * (halfWidth * 0.93);
    std::string d = "M" + P(a) + " C" + P(a + u * (halfLength * 0.45)) + " " + P(tip + n * (halfWidth * 0.62)) + " " +
                    P(tip) + " C" + P(tip - n * (halfWidth * 0.62)) + " " + P(b + u * (halfLength * 0.45)) + " " + P(b) +
                    " Q" + P(c + u * (halfLength * 0.7)) + " " + P(a) + "Z";
    return path(d, "fill=\"#fffdf8\" stroke=\"#d9cfc6\" stroke-width=\"1.2\" stroke-linejoin=\"round\"");
}

// --- the bride's hand ------------------------------------------------------------------------
// Design points. The arm comes down from above the top of the picture; the back of her left
// hand faces us, fingers down, thumb to the left. Fingertips are the nail points of the spa.

struct Digit {
    Pt base, tip;  // tip = the nail point
    double rb, rt;
};

// A finger or toe: its rounded end lies a little past the nail point, which the nail covers.
std::string digitShape(const Frame& f, const Digit& d) {
    Pt b = f.px(d.base), t = f.px(d.tip), u = unit(t - b);
    return limb(b, t - u * (d.rt * 0.45), d.rb, d.rt);
}

// The nail of a finger or toe, its free edge just past the nail point.
struct NailPlace {
    Pt c, u;
    double hw, hl;
};

NailPlace digitNail(const Frame& f, const Digit& d, double widthShare) {
    Pt b = f.px(d.base), t = f.px(d.tip), u = unit(t - b);
    double hl = d.rt * 0.9;
    return {t + u * (2.5 - hl), u, d.rt * widthShare, hl};
}

const Digit kHandDigits[5] = {
    {{312, 655}, {180, 575}, 38, 29},  // thumb
    {{332, 545}, {319, 365}, 27, 24},  // index
    {{378, 548}, {375, 334}, 27, 24.5},
    {{427, 548}, {440, 358}, 26, 23.5},
    {{470, 565}, {519, 423}, 23, 21},  // little finger
};

// The arm and the back of the hand, down to the knuckles.
std::vector<Pt> handBackOutline() {
    return {{262, 1300}, {266, 1100}, {280, 900}, {296, 760}, {290, 680}, {281, 610}, {292, 552}, {335, 528},
            {380, 524}, {430, 528}, {482, 545}, {507, 585}, {505, 650}, {492, 730}, {492, 860}, {496, 1100},
            {500, 1300}};
}

// Every shape of the hand, in a picture's pixels.
std::vector<std::string> handShapes(const Frame& f) {
    std::vector<Pt> back;
    for (Pt p : handBackOutline()) back.push_back(f.px(p));
    std::vector<std::string> s{smooth(back)};
    for (const Digit& d : kHandDigits) s.push_back(digitShape(f, d));
    // The ball of the thumb.
    s.push_back(smooth({f.px(285, 700), f.px(300, 610), f.px(340, 640), f.px(330, 700)}));
    return s;
}

NailPlace handNail(const Frame& f, int k) { return digitNail(f, kHandDigits[k], 0.66); }

std::string drawHand(const Context& cx) {
    const PictureSpec& pic = cx.pic;
    Svg doc(pic.width, pic.height);
    Frame f = frameOf(pic, 354, 762);
    double sw = 4.5;
    auto shapes = handShapes(f);
    body(doc, shapes, skinFill(doc, f.px(262, 0).x, f.px(510, 0).x), kSkinLine, sw, false);
    // Folds: knuckle creases on each finger, the dimples at the knuckles, a soft line at the wrist.
    Color crease = palette::skinShade.darker(0.12);
    for (int k = 0; k < 5; ++k) {
        const Digit& d = kHandDigits[k];
        Pt b = f.px(d.base), t = f.px(d.tip), u = unit(t - b), n = normal(u);
        double r = (d.rb + d.rt) / 2;
        for (double at : {k == 0 ? 0.5 : 0.52, k == 0 ? 0.0 : 0.3}) {
            if (at == 0) continue;
            Pt m = lerp(b, t, at);
            doc << path("M" + P(m + n * (r * 0.55) - u * 3) + " Q" + P(m + u * 2) + " " + P(m - n * (r * 0.55) - u * 3),
                          strokeOnly(crease, 2, 0.55));
            doc << path("M" + P(m + n * (r * 0.35) + u * 4) + " Q" + P(m + u * 7) + " " + P(m - n * (r * 0.35) + u * 4),
                          strokeOnly(crease, 1.6, 0.4));
        }
    }
    // A soft highlight down the arm.
    doc << path(smooth({f.px(318, 1300), f.px(322, 1000), f.px(330, 800)}, false),
                  strokeOnly(palette::skin.lighter(0.5), 16, 0.35));
    for (int k = 0; k < 5; ++k) {
        NailPlace n = handNail(f, k);
        doc << nail(doc, n.c, n.u, n.hw, n.hl);
    }
    return doc.str();
}

// --- the bride's legs ------------------------------------------------------------------------
// Seen from above, the leg comes down from above the picture to the foot; toes at the bottom,
// big toe on the left. The toes end at the toenail points (spa) or the toe points (mehndi).

struct LegShape {
    std::vector<Pt> outline;  // leg and foot down to the roots of the toes
    Digit toes[5];
};

const LegShape kSpaLeg{
    {{282, 1240}, {286, 1000}, {294, 800}, {300, 650}, {292, 590}, {286, 535}, {300, 485}, {320, 456}, {372, 452},
     {405, 466}, {428, 486}, {448, 515}, {462, 560}, {458, 610}, {462, 700}, {476, 900}, {484, 1240}},
    {{{337, 452}, {329, 395}, 19, 17},
     {{362, 452}, {368, 391}, 14, 13},
     {{380, 458}, {384, 407}, 13, 12},
     {{400, 468}, {411, 434}, 12, 11},
     {{414, 482}, {429, 456}, 11, 10}},
};

const LegShape kMehndiLeg{
    {{282, 1240}, {286, 1000}, {294, 800}, {300, 650}, {292, 590}, {285, 530}, {298, 472}, {316, 442}, {370, 436},
     {404, 452}, {426, 474}, {446, 505}, {462, 555}, {458, 610}, {462, 700}, {476, 900}, {484, 1240}},
    {{{333, 438}, {324, 380}, 19, 17},
     {{360, 438}, {361, 372}, 14, 13},
     {{380, 444}, {385, 395}, 13, 12},
     {{398, 455}, {410, 420}, 12, 11},
     {{412, 470}, {428, 446}, 11, 10}},
};

std::vector<std::string> legShapes(const Frame& f, const LegShape& leg) {
    std::vector<Pt> o;
    for (Pt p : leg.outline) o.push_back(f.px(p));
    std::vector<std::string> s{smooth(o)};
    for (const Digit& d : leg.toes) s.push_back(digitShape(f, d));
    return s;
}

NailPlace toeNail(const Frame& f, const LegShape& leg, int k) { return digitNail(f, leg.toes[k], 0.7); }

std::string drawLeg(const Context& cx, const LegShape& leg) {
    const PictureSpec& pic = cx.pic;
    Svg doc(pic.width, pic.height);
    Frame f = frameOf(pic, 384, 762);
    auto shapes = legShapes(f, leg);
    body(doc, shapes, skinFill(doc, f.px(280, 0).x, f.px(486, 0).x), kSkinLine, 4.5, false);
    Color crease = palette::skinShade.darker(0.12);
    // Ankle bones, the instep's tendons, the creases at the roots of the toes.
    doc << path(smooth({f.px(300, 640), f.px(312, 615), f.px(306, 588)}, false), strokeOnly(crease, 2.2, 0.5));
    doc << path(smooth({f.px(455, 650), f.px(446, 622), f.px(452, 596)}, false), strokeOnly(crease, 2.2, 0.5));
    for (int k = 0; k < 5; ++k) {
        const Digit& d = leg.toes[k];
        Pt b = f.px(d.base), t = f.px(d.tip), u = unit(t - b), n = normal(u), m = lerp(b, t, 0.25);
        doc << path("M" + P(m + n * (d.rb * 0.6)) + " Q" + P(m + u * 3) + " " + P(m - n * (d.rb * 0.6)),
                      strokeOnly(crease, 1.6, 0.5));
    }
    doc << path(smooth({f.px(322, 1240), f.px(326, 1000), f.px(334, 760)}, false), strokeOnly(palette::skin.lighter(0.5), 16, 0.3));
    for (int k = 0; k < 5; ++k) {
        NailPlace n = toeNail(f, leg, k);
        doc << nail(doc, n.c, n.u, n.hw, n.hl);
    }
    return doc.str();
}

// The foot dipped in the fish tank, seen from the side through the glass: the leg comes down
// from above, the sole rests low, the toes point left. It spreads over every speck the fish eat.
std::vector<Pt> fishFootOutline() {
    return {{340, 1200}, {345, 1000}, {352, 820}, {360, 700}, {350, 640}, {322, 592}, {296, 545}, {280, 500},
            {272, 452}, {277, 420}, {305, 403}, {360, 398}, {430, 400}, {500, 404}, {556, 424}, {588, 470},
            {594, 545}, {578, 610}, {556, 700}, {556, 820}, {560, 1000}, {566, 1200}};
}

std::string drawFishLeg(const Context& cx) {
    const PictureSpec& pic = cx.pic;
    Svg doc(pic.width, pic.height);
    Frame f = frameOf(pic, 450, 765);
    std::vector<Pt> o;
    for (Pt p : fishFootOutline()) o.push_back(f.px(p));
    std::vector<std::string> shapes{smooth(o)};
    // The toes, a row of rounded tips at the front of the foot.
    const Pt toes[3] = {{292, 452}, {300, 480}, {314, 508}};
    body(doc, shapes, skinFill(doc, f.px(262, 0).x, f.px(596, 0).x), kSkinLine, 4.5, false);
    Color crease = palette::skinShade.darker(0.15);
    for (Pt t : toes) {
        Pt c = f.px(t);
        doc << path("M" + P(c + Pt{-14, 12}) + " Q" + P(c + Pt{-2, 4}) + " " + P(c + Pt{2, -10}), strokeOnly(crease, 2, 0.55));
    }
    doc << nail(doc, f.px(284, 466), unit(Pt{-0.8, 0.6}), 8, 11);
    // Ankle bone and the arch of the sole.
    doc << path(smooth({f.px(488, 548), f.px(505, 575), f.px(528, 560)}, false), strokeOnly(crease, 2.2, 0.45));
    doc << path(smooth({f.px(300, 410), f.px(380, 418), f.px(470, 416)}, false), strokeOnly(crease, 2.2, 0.4));
    doc << path(smooth({f.px(395, 1200), f.px(398, 900), f.px(405, 700)}, false), strokeOnly(palette::skin.lighter(0.5), 16, 0.3));
    return doc.str();
}

// --- overlays on the hand and the leg --------------------------------------------------------

// The white free edges over the nail points: the long nails the cutter trims.
std::string drawNailTips(const Context& cx, bool hand) {
    const PictureSpec& pic = cx.pic;
    Svg doc(pic.width, pic.height);
    Frame f = frameOf(pic, hand ? 353 : 373, hand ? 470 : 425);
    for (int k = 0; k < 5; ++k) {
        NailPlace n = hand ? handNail(f, k) : toeNail(f, kSpaLeg, k);
        doc << whiteTip(n.c, n.u, n.hw, n.hl);
        doc << gloss(n.c.x + n.u.x * n.hl * 0.7, n.c.y + n.u.y * n.hl * 0.7, n.hw * 0.25, n.hw * 0.15, 0.9);
    }
    return doc.str();
}

// A clipped nail, centred on its nail point: the crescent the cutter takes off, which the file
// then sends falling away.
std::string drawNailClip(const Context& cx, bool hand) {
    const PictureSpec& pic = cx.pic;
    int k = pic.numbers.empty() ? 0 : std::clamp(pic.numbers[0] - 1, 0, 4);
    Svg doc(pic.width, pic.height);
    Pt tip = hand ? kHandDigits[k].tip : kSpaLeg.toes[k].tip;
    Frame f{tip.x, tip.y, double(pic.width), double(pic.height)};
    NailPlace n = hand ? handNail(f, k) : toeNail(f, kSpaLeg, k);
    double s = hand ? 1.25 : 1.15;
    Pt c = n.c + n.u * (n.hl * 0.35);
    doc << "<g filter=\"" + doc.shadow(1, 1, 0.25) + "\">" + whiteTip(c, n.u, n.hw * s, n.hl * s) + "</g>";
    // A twinkle: the trimmed nail is neat and clean.
    Pt t = c + n.u * (n.hl * 0.9) + normal(n.u) * (n.hw * 1.1);
    double r = pic.width * 0.13;
    doc << path("M" + P(t + Pt{0, -r}) + " Q" + P(t) + " " + P(t + Pt{r, 0}) + " Q" + P(t) + " " + P(t + Pt{0, r}) +
                      " Q" + P(t) + " " + P(t + Pt{-r, 0}) + " Q" + P(t) + " " + P(t + Pt{0, -r}) + "Z",
                  "fill=\"#fffbe0\" stroke=\"#f4c430\" stroke-width=\"0.8\"");
    return doc.str();
}

// Mask and dirt follow the outline of the hand or leg inside their rectangle, with soft edges
// where the rectangle cuts across it.
struct Cover {
    bool hand;
    double cx, cy;  // where the scene puts the picture
};

std::vector<std::string> coverShapes(const Frame& f, bool hand) {
    return hand ? handShapes(f) : legShapes(f, kSpaLeg);
}

std::string drawMask(const Context& cx, Cover cv) {
    const PictureSpec& pic = cx.pic;
    Svg doc(pic.width, pic.height);
    Frame f{cv.cx, cv.cy, double(pic.width), double(pic.height)};
    std::string clip = clipPaths(doc, coverShapes(f, cv.hand));
    const double W = pic.width, H = pic.height;
    // The cream's own edge: wavy at the top and bottom, where the brush strokes end.
    std::vector<Pt> edge;
    for (int i = 0; i <= 8; ++i) edge.push_back({W * i / 8.0, 16 + 9 * std::sin(i * 1.9)});
    for (int i = 8; i >= 0; --i) edge.push_back({W * i / 8.0, H - 18 - 9 * std::sin(i * 2.3 + 1)});
    Color blue = Color::hex("#6cc3ec");
    std::string fill =
        pixelLinear(doc, {0, 0}, {W, 0}, {{0, blue.lighter(0.25)}, {0.5, blue}, {1, blue.darker(0.12)}});
    doc << "<g clip-path=\"" + clip + "\">";
    doc << path(smooth(edge, true, 0.8), fillOnly(fill, 0.94));
    // Swirls of cream and a few bright bubbles.
    Rng rng(fnv1a(pic.name));
    for (int i = 0; i < 9; ++i) {
        double y = 40 + (H - 80) * (i + 0.5) / 9, x = W * (0.3 + 0.4 * rng.unit());
        doc << path("M" + P({x - 40, y}) + " q20,-16 40,0 t40,0", strokeOnly(blue.lighter(0.5), 5, 0.55));
    }
    for (int i = 0; i < 14; ++i) {
        Pt c{W * (0.2 + 0.6 * rng.unit()), 30 + (H - 60) * rng.unit()};
        doc << circle(c, 3 + 4 * rng.unit(), "fill=\"#ffffff\" opacity=\"0.6\"");
    }
    doc << "</g>";
    return doc.str();
}

std::string drawDirt(const Context& cx, Cover cv) {
    const PictureSpec& pic = cx.pic;
    Svg doc(pic.width, pic.height);
    Frame f{cv.cx, cv.cy, double(pic.width), double(pic.height)};
    std::string clip = clipPaths(doc, coverShapes(f, cv.hand));
    const double W = pic.width, H = pic.height;
    Rng rng(fnv1a(pic.name));
    Color mud = Color::hex("#8a5a2b");
    doc << "<g clip-path=\"" + clip + "\">";
    std::string soft = blur(doc, 5);
    // A grey-brown film of dust, thicker in patches, with grains and smears.
    // The film fades out towards the picture's edges, so no edge of the rectangle shows.
    Color film = mud.mix(Color::hex("#9e9e8a"), 0.4);
    doc << circle(
        {W / 2, H / 2}, H / 2,
        "fill=\"" +
            pixelRadial(doc, {W / 2, H / 2}, H / 2, {{0, film, 0.22}, {0.5, film, 0.15}, {1, film, 0}}) +
            "\" transform=\"translate(" + num(W / 2) + " 0) scale(" + num(W / H) + " 1) translate(" +
            num(-W / 2) + " 0)\"");
    for (int i = 0; i < 16; ++i) {
        Pt c{W * (0.15 + 0.7 * rng.unit()), 30 + (H - 60) * rng.unit()};
        doc << ellipse(c, 14 + 16 * rng.unit(), 9 + 10 * rng.unit(), 180 * rng.unit(),
                       "fill=\"" + mud.mix(Color::hex("#9e9e8a"), 0.3).str() + "\" opacity=\"0.3\" filter=\"" + soft + "\"");
    }
    for (int i = 0; i < 8; ++i) {
        Pt c{W * (0.2 + 0.6 * rng.unit()), 30 + (H - 60) * rng.unit()};
        doc << path("M" + P(c) + " q14,-6 28,2 t26,-2", strokeOnly(mud, 4, 0.3));
    }
    for (int i = 0; i < 60; ++i) {
        Pt c{W * (0.12 + 0.76 * rng.unit()), 20 + (H - 40) * rng.unit()};
        doc << circle(c, 1.2 + 1.8 * rng.unit(), fillOnly(mud.darker(0.2).str(), 0.6));
    }
    doc << "</g>";
    return doc.str();
}

// A foam spot: a puff of white lather with a few shining bubbles.
std::string drawBubble(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, s = std::min(W, H) / 44;
    std::string foam = doc.radial(Color::hex("#ffffff"), Color::hex("#d6ecfa"), 0.4, 0.35, 0.7);
    doc << path(smooth({{W * 0.18, H * 0.6}, {W * 0.2, H * 0.32}, {W * 0.45, H * 0.2}, {W * 0.72, H * 0.26},
                                {W * 0.84, H * 0.5}, {W * 0.76, H * 0.76}, {W * 0.48, H * 0.82}}),
                  "fill=\"" + foam + "\" stroke=\"#a9cfe8\" stroke-width=\"" + num(1.4 * s) + "\"");
    struct B {
        double x, y, r;
    };
    for (B b : {B{0.36, 0.42, 0.15}, B{0.62, 0.4, 0.12}, B{0.52, 0.64, 0.11}, B{0.78, 0.7, 0.09}, B{0.22, 0.72, 0.08}}) {
        Pt c{W * b.x, H * b.y};
        double r = b.r * W;
        doc << circle(c, r, "fill=\"#eaf7ff\" fill-opacity=\"0.55\" stroke=\"#7fb9e0\" stroke-width=\"" + num(1.1 * s) + "\"");
        doc << path("M" + P(c + Pt{-r * 0.6, -r * 0.1}) + " A" + num(r * 0.62) + " " + num(r * 0.62) + " 0 0 1 " +
                          P(c + Pt{-r * 0.05, -r * 0.62}),
                      strokeOnly(Color::hex("#ffffff"), 1.3 * s, 0.95));
        doc << circle(c + Pt{r * 0.35, r * 0.35}, r * 0.12, "fill=\"#f9c8ff\" opacity=\"0.7\"");
    }
    return doc.str();
}

// A water drop, clear blue with a bright highlight.
std::string drawDrop(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, r = std::min(W * 0.38, H * 0.3);
    Pt c{W / 2, H - r - H * 0.06};
    std::string d = "M" + P({W / 2, H * 0.06}) + " C" + P({W / 2 + r * 0.3, H * 0.3}) + " " + P({W / 2 + r * 1.05, c.y - r * 0.7}) +
                    " " + P({W / 2 + r, c.y}) + " A" + num(r) + " " + num(r) + " 0 0 1 " + P({W / 2 - r, c.y}) + " C" +
                    P({W / 2 - r * 1.05, c.y - r * 0.7}) + " " + P({W / 2 - r * 0.3, H * 0.3}) + " " + P({W / 2, H * 0.06}) + "Z";
    Color blue = Color::hex("#5ab4f0");
    doc << path(d, "fill=\"" + doc.radial(blue.lighter(0.55), blue.darker(0.05), 0.4, 0.55, 0.7) + "\" stroke=\"" +
                         blue.darker(0.35).str() + "\" stroke-width=\"1.8\" opacity=\"0.92\"");
    doc << ellipse(c + Pt{-r * 0.38, -r * 0.25}, r * 0.16, r * 0.32, 20, "fill=\"#ffffff\" opacity=\"0.85\"");
    doc << circle(c + Pt{r * 0.35, r * 0.4}, r * 0.1, "fill=\"#ffffff\" opacity=\"0.6\"");
    return doc.str();
}


// --- the haldi bride -------------------------------------------------------------------------
// She sits on a painted chowki facing us, in a yellow lehenga and blouse with a pink dupatta and
// flower jewellery; her face, forearms, shins and feet are bare for the paste, under every
// checkpoint of the ritual. Design points; H_girl is centred at (375, 538), the paste at (375, 510).

const Color kHaldiYellow = Color::hex("#ffc928");
const Color kHaldiPink = Color::hex("#f0509a");
const Color kPaste = Color::hex("#f2b00c");

struct Arm {
    Pt shoulder, wrist, hand;
    double rs, rw;
};
const Arm kGirlArms[2] = {{{287, 712}, {247, 392}, {243, 372}, 31, 23}, {{467, 712}, {511, 404}, {514, 386}, 31, 23}};
const Pt kGirlShins[2][2] = {{{345, 240}, {345, 126}}, {{399, 240}, {398, 130}}};
const Pt kGirlFeet[2] = {{343, 110}, {399, 113}};
constexpr double kSleeveEnd = 628;  // the sleeves end above the highest arm checkpoint
constexpr double kHemY = 222;       // the lehenga ends above the shins' checkpoints

// A relaxed hand hanging at her side: the palm, four fingers down, the thumb towards her.
std::vector<std::string> handShapes(const Frame& f, Pt c, bool left) {
    double s = left ? 1 : -1;  // towards the body
    std::vector<std::string> out{smooth({f.px(c.x - 17, c.y + 22), f.px(c.x + 17, c.y + 22), f.px(c.x + 19, c.y), f.px(c.x + 12, c.y - 8),
                                              f.px(c.x - 12, c.y - 8), f.px(c.x - 19, c.y)})};
    for (int i = 0; i < 4; ++i) {
        double x = c.x - 12 + 8 * i, len = i == 1 || i == 2 ? 30 : 25;
        out.push_back(limb(f.px(x, c.y - 2), f.px(x - 0.5 * s, c.y - len), 4.6, 4.2));
    }
    out.push_back(limb(f.px(c.x + 13 * s, c.y + 12), f.px(c.x + 22 * s, c.y - 6), 6, 5));
    return out;
}

std::string handShape(const Frame& f, Pt c, bool left) {
    std::string d;
    for (auto& part : handShapes(f, c, left)) d += part + " ";
    return d;
}

std::string footShape(const Frame& f, Pt c) {
    return smooth({f.px(c.x - 20, c.y + 26), f.px(c.x + 20, c.y + 26), f.px(c.x + 29, c.y - 2),
                         f.px(c.x + 22, c.y - 14), f.px(c.x, c.y - 17), f.px(c.x - 22, c.y - 14), f.px(c.x - 29, c.y - 2)});
}

std::vector<std::string> girlSkin(const Frame& f) {
    std::vector<std::string> s;
    for (int k = 0; k < 2; ++k) {
        const Arm& a = kGirlArms[k];
        s.push_back(limb(f.px(a.shoulder), f.px(a.wrist), a.rs, a.rw));
        for (auto& part : handShapes(f, a.hand, k == 0)) s.push_back(part);
        s.push_back(limb(f.px(kGirlShins[k][0]), f.px(kGirlShins[k][1]), 25, 21));
        s.push_back(footShape(f, kGirlFeet[k]));
    }
    s.push_back(limb(f.px(377, 812), f.px(377, 748), 25, 28));  // the neck
    return s;
}

std::string flower(Pt c, double r, Color petal, int petals = 8) {
    std::string m;
    for (int i = 0; i < petals; ++i) {
        double a = 2 * kPi * i / petals;
        m += ellipse(c + Pt{std::cos(a) * r * 0.55, std::sin(a) * r * 0.55}, r * 0.5, r * 0.3, a * 180 / kPi,
                     "fill=\"" + petal.str() + "\" stroke=\"" + petal.darker(0.3).str() + "\" stroke-width=\"0.8\"");
    }
    return m + circle(c, r * 0.32, "fill=\"" + palette::gold.darker(0.1).str() + "\"");
}

std::string marigold(Pt c, double r) {
    Color o = palette::marigold;
    return circle(c, r, "fill=\"" + o.str() + "\" stroke=\"" + o.darker(0.35).str() + "\" stroke-width=\"1\"") +
           circle(c, r * 0.62, "fill=\"none\" stroke=\"" + o.darker(0.2).str() + "\" stroke-width=\"1\" stroke-dasharray=\"2 2\"") +
           circle(c + Pt{-r * 0.25, -r * 0.25}, r * 0.3, "fill=\"" + o.lighter(0.45).str() + "\"");
}

std::string drawHaldiGirl(const Context& cx) {
    const PictureSpec& pic = cx.pic;
    Svg doc(pic.width, pic.height);
    Frame f = frameOf(pic, 375, 538);
    const double sw = 3.5;
    // The chowki behind her: red lacquer and gold.
    Color wood = Color::hex("#c0392b");
    for (double x : {218.0, 536.0})
        doc << path(smooth({f.px(x - 11, 250), f.px(x + 11, 250), f.px(x + 9, 100), f.px(x - 9, 100)}, true, 0.3),
                      shaded(doc, wood, 2.5));
    doc << path("M" + P(f.px(196, 268)) + " L" + P(f.px(558, 268)) + " L" + P(f.px(558, 230)) + " L" + P(f.px(196, 230)) + "Z",
                  shaded(doc, wood, 2.5));
    for (int i = 0; i < 9; ++i) doc << circle(f.px(214 + i * 40.5, 249), 4.5, flat(palette::gold, 1));
    // Her hair behind, and the braid's flowers.
    doc << ellipse(f.px(377, 884), 82, 92, 0, shaded(doc, palette::hair, sw));
    // Skin: neck, arms, hands, shins and feet, one outline round them all.
    body(doc, girlSkin(f), skinFill(doc, f.px(215, 0).x, f.px(545, 0).x), kSkinLine, sw, true);
    // Fingers and toes, drawn as soft lines on the hands and feet.
    Color crease = palette::skinShade.darker(0.15);
    for (int k = 0; k < 2; ++k) {
        Pt ft = kGirlFeet[k];
        for (int i = -2; i <= 2; ++i)
            doc << path("M" + P(f.px(ft.x + i * 10, ft.y - 6)) + " L" + P(f.px(ft.x + i * 10.5, ft.y - 15)), strokeOnly(crease, 1.5, 0.55));
        for (int i = -2; i <= 2; ++i)
            doc << ellipse(f.px(ft.x + i * 10.5 + (k == 0 ? -1 : 1), ft.y - 12), 3.2, 2.2, 0, fillOnly(kNail.str()));
        // Anklets of little gold bells.
        for (int i = -2; i <= 2; ++i) doc << circle(f.px(kGirlShins[k][0].x + i * 9, 142), 3.2, flat(palette::gold, 0.8));
    }
    // The blouse.
    Color blouse = kHaldiYellow.darker(0.02);
    doc << path(smooth({f.px(300, 752), f.px(345, 770), f.px(377, 748), f.px(409, 770), f.px(454, 752),
                                f.px(450, 640), f.px(436, 520), f.px(440, 450), f.px(314, 450), f.px(318, 520), f.px(304, 640)}, true, 0.8),
                  shaded(doc, blouse, sw));
    doc << path(smooth({f.px(345, 768), f.px(377, 730), f.px(409, 768)}, false), strokeOnly(palette::marigold.darker(0.2), 5));
    // The lehenga over the chowki, flaring to a scalloped gold hem.
    std::vector<Pt> skirt{f.px(316, 470), f.px(438, 470), f.px(470, 380), f.px(500, 290), f.px(510, kHemY + 8),
                          f.px(377, kHemY - 6), f.px(244, kHemY + 8), f.px(254, 290), f.px(284, 380)};
    doc << path(smooth(skirt, true, 0.7), shaded(doc, kHaldiYellow, sw));
    doc << "<g clip-path=\"" + clipPaths(doc, {smooth(skirt, true, 0.7)}) + "\">";
    for (int i = 0; i < 7; ++i) {
        double x = 262 + i * 38;
        doc << path(smooth({f.px(x + 5, 452 - std::abs(i - 3) * 6.0), f.px(x + 8, 330), f.px(x + 3, kHemY + 14)}, false, 0.8),
                      strokeOnly(palette::marigold, 2.2, 0.55));
    }
    doc << "</g>";
    doc << path(smooth({f.px(246, kHemY + 16), f.px(377, kHemY + 2), f.px(508, kHemY + 16)}, false, 0.8),
                  strokeOnly(kHaldiPink, 10));
    for (int i = 0; i < 11; ++i) {
        double t = i / 10.0, x = 252 + 250 * t, y = kHemY + 16 - 14 * std::sin(t * kPi);
        doc << circle(f.px(x, y), 3, flat(palette::gold, 0.8));
    }
    doc << path(smooth({f.px(318, 470), f.px(377, 462), f.px(436, 470)}, false), strokeOnly(kHaldiPink, 9));
    // Puffed sleeves with a pink band.
    for (int k = 0; k < 2; ++k) {
        const Arm& a = kGirlArms[k];
        Pt u = unit(a.wrist - a.shoulder);
        double t = (a.shoulder.y - kSleeveEnd) / (a.shoulder.y - a.wrist.y);
        Pt end = lerp(a.shoulder, a.wrist, t), n = normal(u);
        double r = 34;
        std::vector<Pt> pts{f.px(a.shoulder + Pt{k == 0 ? 12.0 : -12.0, 40}), f.px(a.shoulder + n * r + Pt{0, 8}),
                            f.px(end + n * (r - 6)), f.px(end - n * (r - 6)), f.px(a.shoulder - n * r + Pt{0, 8})};
        doc << path(smooth(pts, true, 0.9), shaded(doc, kHaldiYellow, sw));
        doc << path("M" + P(f.px(end + n * (r - 7))) + " L" + P(f.px(end - n * (r - 7))), strokeOnly(kHaldiPink, 8));
    }
    // The dupatta across her, from the left shoulder to the right hip.
    doc << path(smooth({f.px(292, 745), f.px(336, 752), f.px(446, 520), f.px(452, 470), f.px(420, 472), f.px(300, 690)}, true, 0.8),
                  "fill=\"" + kHaldiPink.str() + "\" fill-opacity=\"0.85\" stroke=\"" + kHaldiPink.darker(0.35).str() +
                      "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"");
    for (int i = 0; i < 8; ++i) doc << circle(f.px(lerp({318, 728}, {436, 492}, (i + 0.5) / 8)), 3, flat(palette::gold, 0.8));
    // A garland of marigolds and jasmine round her neck.
    for (int i = 0; i <= 10; ++i) {
        double t = i / 10.0, a = kPi * t;
        Pt c{377 - 52 * std::cos(a), 748 - 58 * std::sin(a)};
        doc << (i % 2 ? flower(f.px(c), 8, Color::hex("#fffaf0"), 6) : marigold(f.px(c), 8.5));
    }
    // Face, ears and flower earrings.
    for (double x : {311.0, 443.0}) {
        doc << ellipse(f.px(x, 866), 11, 16, 0, flat(palette::skin, sw * 0.8));
        doc << marigold(f.px(x, 840), 7) << circle(f.px(x, 826), 4.5, flat(Color::hex("#fffaf0"), 0.8));
    }
    doc << ellipse(f.px(377, 868), 66, 78, 0,
                   "fill=\"" + doc.radial(palette::skin.lighter(0.12), palette::skin.mix(palette::skinShade, 0.35), 0.45, 0.4, 0.7) +
                       "\" stroke=\"" + kSkinLine.str() + "\" stroke-width=\"" + num(sw) + "\"");
    // Hair over the forehead, parted in the middle.
    doc << path("M" + P(f.px(308, 880)) + " C" + P(f.px(300, 960)) + " " + P(f.px(350, 972)) + " " + P(f.px(377, 944)) +
                      " C" + P(f.px(404, 972)) + " " + P(f.px(454, 960)) + " " + P(f.px(446, 880)) + " C" + P(f.px(440, 925)) +
                      " " + P(f.px(415, 946)) + " " + P(f.px(377, 940)) + " C" + P(f.px(339, 946)) + " " + P(f.px(314, 925)) + " " +
                      P(f.px(308, 880)) + "Z",
                  shaded(doc, palette::hair, sw * 0.8));
    doc << path(smooth({f.px(340, 962), f.px(330, 940), f.px(322, 910)}, false), strokeOnly(palette::hair.lighter(0.35), 3, 0.7));
    // A flower tikka in the parting, a bindi, eyebrows, big eyes, a small nose, a smile, rosy cheeks.
    doc << flower(f.px(377, 950), 7, Color::hex("#fffaf0"), 6);
    doc << circle(f.px(377, 905), 4.5, flat(palette::vermilion, 1));
    for (double s : {-1.0, 1.0}) {
        double x = 377 + s * 27;
        doc << path(smooth({f.px(x - 13 * s, 888), f.px(x, 894), f.px(x + 12 * s, 889)}, false), strokeOnly(palette::hair, 3.2));
        doc << ellipse(f.px(x, 868), 12.5, 15.5, 0, "fill=\"#ffffff\" stroke=\"#2b1a14\" stroke-width=\"1.2\"");
        doc << ellipse(f.px(x + 0.5 * s, 866), 10, 13, 0, "fill=\"#2b1a14\"");
        doc << ellipse(f.px(x + 0.5 * s, 864), 6, 8, 0, "fill=\"#5a3424\"");
        doc << circle(f.px(x - 3.5, 871), 4.2, "fill=\"#ffffff\"") << circle(f.px(x + 4, 860), 2.2, "fill=\"#ffffff\"");
        doc << path(smooth({f.px(x - 14 * s, 874), f.px(x - 2 * s, 885), f.px(x + 13 * s, 878)}, false), strokeOnly(Color::hex("#2b1a14"), 2.6));
        doc << path("M" + P(f.px(x + 12 * s, 878)) + " l" + num(5 * s) + ",-4 M" + P(f.px(x + 8 * s, 882)) + " l" + num(4 * s) + ",-5",
                      strokeOnly(Color::hex("#2b1a14"), 2));
        doc << ellipse(f.px(x + 9 * s, 843), 13, 8, 0, "fill=\"#ff7f9e\" opacity=\"0.45\"");
    }
    doc << path("M" + P(f.px(374, 860)) + " Q" + P(f.px(370, 846)) + " " + P(f.px(380, 847)), strokeOnly(palette::skinShade.darker(0.2), 2.2));
    doc << path("M" + P(f.px(360, 831)) + " Q" + P(f.px(377, 814)) + " " + P(f.px(394, 831)) + " Q" + P(f.px(377, 822)) + " " +
                      P(f.px(360, 831)) + "Z",
                  "fill=\"#d9455f\" stroke=\"#a3303f\" stroke-width=\"1.6\" stroke-linejoin=\"round\"");
    doc << circle(f.px(392, 853), 1.6, flat(palette::gold, 0.6));  // a tiny nose stud
    return doc.str();
}

// The paste on her face, forearms, shins and feet: turmeric yellow with the streaks of the leaf.
std::string drawHaldiPaste(const Context& cx) {
    const PictureSpec& pic = cx.pic;
    Svg doc(pic.width, pic.height);
    Frame f = frameOf(pic, 375, 510);
    std::vector<std::string> areas;
    for (int k = 0; k < 2; ++k) {
        const Arm& a = kGirlArms[k];
        double t = (a.shoulder.y - (kSleeveEnd + 6)) / (a.shoulder.y - a.wrist.y);
        Pt from = lerp(a.shoulder, a.wrist, t);
        areas.push_back(limb(f.px(from), f.px(a.wrist), a.rw + 5, a.rw - 1));
        areas.push_back(handShape(f, a.hand, k == 0));
        areas.push_back(limb(f.px(kGirlShins[k][0].x, kHemY - 22), f.px(kGirlShins[k][1]), 22, 19));
        areas.push_back(footShape(f, kGirlFeet[k]));
    }
    // Forehead and both cheeks, the eyes and lips left clear.
    areas.push_back(smooth({f.px(336, 918), f.px(377, 934), f.px(418, 918), f.px(408, 906), f.px(377, 912), f.px(346, 906)}));
    for (double s : {-1.0, 1.0})
        areas.push_back(smooth({f.px(377 + s * 20, 852), f.px(377 + s * 52, 856), f.px(377 + s * 58, 832),
                                      f.px(377 + s * 40, 814), f.px(377 + s * 22, 826)}));
    std::string fill = pixelLinear(doc, {0, 0}, {0, double(pic.height)},
                                   {{0, kPaste.lighter(0.1)}, {0.5, kPaste}, {1, kPaste.darker(0.06)}});
    doc << "<g opacity=\"0.9\">";
    for (auto& d : areas) doc << path(d, "fill=\"" + fill + "\" stroke=\"" + kPaste.darker(0.12).str() + "\" stroke-width=\"2.5\" stroke-linejoin=\"round\"");
    // Streaks where the leaf passed, and a few grains of the paste.
    std::string clip = clipPaths(doc, areas);
    doc << "<g clip-path=\"" + clip + "\">";
    Rng rng(fnv1a(pic.name));
    for (int i = 0; i < 60; ++i) {
        Pt c{pic.width * rng.unit(), pic.height * rng.unit()};
        doc << path("M" + P(c) + " q8,-6 16,0", strokeOnly(kPaste.lighter(0.45), 3, 0.6));
        doc << circle(c + Pt{10, 8}, 1.6, fillOnly(kPaste.darker(0.25).str(), 0.7));
    }
    doc << "</g></g>";
    return doc.str();
}


// --- mehndi ----------------------------------------------------------------------------------
// Real patterns drawn in henna lines: mandalas, paisleys, vines, flowers, bands and lattices.
// Each category has its own kind of design that fits where it sits (the back of the hand, the
// palm centre, a fingertip, a flower, the wrist, the arm; the leg's foot, ankle and shin), and
// its ten designs differ in motif, layout and shade.

struct Ink {
    Color c;
    double w;  // line width
    std::string line(double k = 1) const { return strokeOnly(c, w * k); }
    std::string fill() const { return "fill=\"" + c.str() + "\""; }
};

Ink inkFor(int n, double size) {
    static const Color shades[4] = {Color::hex("#8e3b16"), Color::hex("#a0461e"), Color::hex("#6e2a10"), Color::hex("#b9561f")};
    return {shades[(n - 1 + 4) % 4], std::max(1.3, size * 0.012)};
}

Pt polar(Pt c, double r, double a) { return c + Pt{std::cos(a) * r, std::sin(a) * r}; }

std::string dotRing(Pt c, double r, int count, double dot, const Ink& ink, double phase = 0) {
    std::string m;
    for (int i = 0; i < count; ++i) m += circle(polar(c, r, phase + 2 * kPi * i / count), dot, ink.fill());
    return m;
}

// A pointed petal from radius r0 to r1 at angle a, `half` its half-width in radians.
std::string petal(Pt c, double r0, double r1, double a, double half, const Ink& ink, bool vein = true) {
    Pt b1 = polar(c, r0, a - half), b2 = polar(c, r0, a + half), tip = polar(c, r1, a);
    Pt m1 = polar(c, r0 + (r1 - r0) * 0.55, a - half * 1.25), m2 = polar(c, r0 + (r1 - r0) * 0.55, a + half * 1.25);
    std::string m = path("M" + P(b1) + " Q" + P(m1) + " " + P(tip) + " Q" + P(m2) + " " + P(b2), ink.line());
    if (vein) m += path("M" + P(polar(c, r0 + (r1 - r0) * 0.2, a)) + " L" + P(polar(c, r0 + (r1 - r0) * 0.7, a)), ink.line(0.7));
    return m;
}

// A round petal (a scallop) between angles a0 and a1 at radius r, bulging out by `bulge`.
std::string scallops(Pt c, double r, int count, double bulge, const Ink& ink, double phase = 0) {
    std::string d;
    for (int i = 0; i < count; ++i) {
        double a0 = phase + 2 * kPi * i / count, a1 = phase + 2 * kPi * (i + 1) / count, am = (a0 + a1) / 2;
        Pt p0 = polar(c, r, a0), p1 = polar(c, r, a1), ctrl = polar(c, r + bulge * 2, am);
        d += (i == 0 ? "M" + P(p0) : std::string()) + " Q" + P(ctrl) + " " + P(p1);
    }
    return path(d, ink.line());
}

std::string mandala(Pt c, double r, int n, const Ink& ink) {
    int petals = 6 + (n % 4) * 2;
    std::string m = circle(c, r * 0.1, ink.fill()) + circle(c, r * 0.18, ink.line());
    m += dotRing(c, r * 0.26, petals, ink.w * 0.8, ink);
    for (int i = 0; i < petals; ++i) m += petal(c, r * 0.3, r * 0.62, 2 * kPi * i / petals, kPi / petals * 0.8, ink, n % 2 == 0);
    m += circle(c, r * 0.66, ink.line(0.8));
    if (n % 3 == 0) {
        for (int i = 0; i < petals * 2; ++i)
            m += path("M" + P(polar(c, r * 0.66, kPi * i / petals)) + " L" + P(polar(c, r * 0.76, kPi * i / petals)), ink.line(0.7));
        m += circle(c, r * 0.76, ink.line(0.8));
    } else {
        m += scallops(c, r * 0.7, petals * 2, r * 0.05, ink);
    }
    m += scallops(c, r * 0.82, petals, r * 0.07, ink, kPi / petals);
    m += dotRing(c, r * 0.97, petals, ink.w * 1.1, ink, kPi / petals);
    return m;
}

// The classic paisley: a teardrop whose tip curls, with an inner echo and dots. `a` turns it.
std::string paisley(Pt c, double s, double a, const Ink& ink, int n) {
    auto T = [&](double x, double y) {
        return c + Pt{(x * std::cos(a) - y * std::sin(a)) * s, (x * std::sin(a) + y * std::cos(a)) * s};
    };
    std::string outer = "M" + P(T(0, 0.55)) + " C" + P(T(-0.62, 0.55)) + " " + P(T(-0.62, -0.25)) + " " + P(T(-0.12, -0.52)) +
                        " C" + P(T(0.22, -0.7)) + " " + P(T(0.5, -0.9)) + " " + P(T(0.42, -1.1)) + " C" + P(T(0.7, -0.7)) +
                        " " + P(T(0.62, 0.55)) + " " + P(T(0, 0.55)) + "Z";
    std::string inner = "M" + P(T(0, 0.38)) + " C" + P(T(-0.4, 0.38)) + " " + P(T(-0.42, -0.15)) + " " + P(T(-0.05, -0.32)) +
                        " C" + P(T(0.2, -0.44)) + " " + P(T(0.42, -0.5)) + " " + P(T(0.4, -0.7)) + " C" + P(T(0.52, -0.4)) +
                        " " + P(T(0.42, 0.38)) + " " + P(T(0, 0.38)) + "Z";
    std::string m = path(outer, ink.line(1.1)) + path(inner, ink.line(0.8));
    m += circle(T(0, 0.08), s * 0.13, ink.line(0.8)) + circle(T(0, 0.08), s * 0.05, ink.fill());
    // A fringe of small petals or dots round the outside.
    for (int i = 0; i < 9; ++i) {
        double t = -0.2 + 1.4 * i / 8 * kPi / 1.4;
        Pt p = T(0.74 * std::cos(t + kPi / 2) * 1.0, 0.1 + 0.62 * std::sin(t + kPi / 2) * -1.0);
        m += n % 2 ? circle(p, ink.w * 1.1, ink.fill()) : ellipse(p, s * 0.06, s * 0.03, 0, ink.line(0.7));
    }
    return m;
}

std::string blossom(Pt c, double r, int petals, const Ink& ink, bool filled = false) {
    std::string m;
    for (int i = 0; i < petals; ++i) {
        double a = 2 * kPi * i / petals;
        Pt tip = polar(c, r, a), l = polar(c, r * 0.9, a - kPi / petals * 1.1), rr = polar(c, r * 0.9, a + kPi / petals * 1.1);
        m += path("M" + P(c) + " C" + P(l) + " " + P(polar(c, r * 1.15, a - 0.2)) + " " + P(tip) + " C" +
                        P(polar(c, r * 1.15, a + 0.2)) + " " + P(rr) + " " + P(c),
                    filled && petals % 2 == 0 && i % 2 ? ink.fill() + " opacity=\"0.85\"" : ink.line());
    }
    return m + circle(c, r * 0.22, ink.fill()) + dotRing(c, r * 0.42, petals, ink.w * 0.7, ink, kPi / petals);
}

std::string leafAt(Pt base, double len, double a, const Ink& ink) {
    Pt tip = polar(base, len, a), l = polar(base, len * 0.55, a - 0.45), r = polar(base, len * 0.55, a + 0.45);
    return path("M" + P(base) + " Q" + P(l) + " " + P(tip) + " Q" + P(r) + " " + P(base), ink.line(0.9)) +
           path("M" + P(base) + " L" + P(polar(base, len * 0.75, a)), ink.line(0.6));
}

// A vine along the points: the stem, leaves on alternate sides, curls and dots.
std::string vine(const std::vector<Pt>& pts, double leaf, const Ink& ink, int n) {
    std::string m = path(smooth(pts, false), ink.line(1.1));
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Pt a = pts[i], b = pts[i + 1], mid = lerp(a, b, 0.5), u = unit(b - a);
        double ang = std::atan2(u.y, u.x) + (i % 2 ? 1.0 : -1.0) * 0.9;
        m += leafAt(mid, leaf, ang, ink);
        if (n % 2) m += circle(polar(mid, leaf * 0.9, ang + (i % 2 ? -2.2 : 2.2)), ink.w * 1.1, ink.fill());
        else m += path("M" + P(lerp(a, b, 0.2)) + " q" + num(leaf * 0.3) + "," + num(-leaf * 0.4) + " " + num(leaf * 0.5) + ",0", ink.line(0.7));
    }
    return m;
}

// A lattice of diamonds with a dot in each, inside an ellipse.
std::string jaal(Svg& doc, Pt c, double rx, double ry, double cell, const Ink& ink) {
    std::string clip = clipPath(doc, ellipse(c, rx, ry, 0, ""));
    std::string m = "<g clip-path=\"" + clip + "\">";
    for (double k = -rx - ry; k <= rx + ry; k += cell) {
        m += path("M" + P(c + Pt{k - ry, -ry}) + " L" + P(c + Pt{k + ry, ry}), ink.line(0.8));
        m += path("M" + P(c + Pt{k + ry, -ry}) + " L" + P(c + Pt{k - ry, ry}), ink.line(0.8));
    }
    for (double y = -ry; y <= ry; y += cell / 2)
        for (double x = -rx; x <= rx; x += cell) {
            double ox = std::fmod(std::abs(y / (cell / 2)), 2.0) < 1 ? 0 : cell / 2;
            m += circle(c + Pt{x + ox + cell / 2, y}, ink.w * 0.9, ink.fill());
        }
    return m + "</g>" + ellipse(c, rx, ry, 0, ink.line(1.1)) + ellipse(c, rx + ink.w * 3, ry + ink.w * 3, 0, ink.line(0.6));
}

// A bracelet band across the picture: two lines, scallops, dots, and drops hanging below.
std::string band(double W, double H, double y, double bend, const Ink& ink, int n) {
    auto at = [&](double t, double dy) { return Pt{W * (0.04 + 0.92 * t), y + dy + bend * std::sin(t * kPi)}; };
    std::vector<Pt> top, bottom;
    for (int i = 0; i <= 8; ++i) {
        top.push_back(at(i / 8.0, -H * 0.08));
        bottom.push_back(at(i / 8.0, H * 0.08));
    }
    std::string m = path(smooth(top, false), ink.line(1.2)) + path(smooth(bottom, false), ink.line(1.2));
    int count = 9 + n % 4;
    for (int i = 0; i < count; ++i) {
        double t0 = double(i) / count, t1 = double(i + 1) / count, tm = (t0 + t1) / 2;
        Pt c = at(tm, 0);
        if (n % 3 == 0) m += blossom(c, H * 0.065, 5, ink);
        else if (n % 3 == 1) m += path("M" + P(at(t0, 0)) + " Q" + P(at(tm, -H * 0.13)) + " " + P(at(t1, 0)) + " Q" + P(at(tm, H * 0.13)) + " " + P(at(t0, 0)), ink.line(0.9)) + circle(c, ink.w, ink.fill());
        else m += circle(c, H * 0.04, ink.line(0.9)) + circle(c, ink.w * 0.8, ink.fill());
        // Hanging drops and dots.
        Pt hang = at(tm, H * 0.1);
        double len = H * (i % 2 ? 0.16 : 0.26);
        m += path("M" + P(hang) + " L" + P(hang + Pt{0, len}), ink.line(0.7));
        m += path("M" + P(hang + Pt{0, len}) + " q" + num(-H * 0.04) + "," + num(H * 0.05) + " 0," + num(H * 0.08) + " q" +
                        num(H * 0.04) + "," + num(-H * 0.03) + " 0," + num(-H * 0.08),
                    ink.fill());
        m += circle(at(t0, -H * 0.14), ink.w * 0.9, ink.fill());
    }
    return m;
}

// One design of a category in its picture.
std::string mehndiDesign(Svg& doc, int cat, int n, bool leg) {
    const double W = doc.w, H = doc.h, S = std::min(W, H);
    Pt c{W / 2, H / 2};
    Ink ink = inkFor(n, S * (cat == 2 ? 2.2 : 1.3));
    std::string m;
    switch (cat) {
        case 0: {  // the back of the hand, the top of the foot
            if (leg) {
                // An arch over the foot below the toes, with a motif at its centre and dots on its ends.
                double top = H * 0.16;
                m += path(smooth({{W * 0.06, top + H * 0.1}, {W * 0.5, top}, {W * 0.94, top + H * 0.1}}, false), ink.line(1.2));
                m += path(smooth({{W * 0.1, top + H * 0.2}, {W * 0.5, top + H * 0.1}, {W * 0.9, top + H * 0.2}}, false), ink.line(1));
                for (int i = 0; i < 11; ++i) {
                    double t = i / 10.0;
                    Pt p{W * (0.08 + 0.84 * t), top + H * 0.15 - H * 0.1 * std::sin(t * kPi) + H * 0.0};
                    m += n % 2 ? circle(p, ink.w, ink.fill()) : blossom(p, H * 0.035, 5, ink);
                }
                Pt mc{W / 2, H * 0.48};
                if (n % 3 == 0) m += mandala(mc, H * 0.3, n, ink);
                else if (n % 3 == 1) m += paisley(mc, H * 0.3, 0, ink, n) ;
                else m += blossom(mc, H * 0.26, 6 + n % 3, ink, true);
                m += vine({{W * 0.12, H * 0.4}, {W * 0.22, H * 0.55}, {W * 0.32, H * 0.5}}, H * 0.08, ink, n);
                m += vine({{W * 0.88, H * 0.4}, {W * 0.78, H * 0.55}, {W * 0.68, H * 0.5}}, H * 0.08, ink, n);
                break;
            }
            const bool alt = n > 5;  // the second five differ in layout, not only in shade
            switch (n % 5) {
                case 1:
                    m += mandala(c, S * (alt ? 0.4 : 0.46), n, ink);
                    if (alt) m += dotRing(c, S * 0.47, 20, ink.w * 0.9, ink) + scallops(c, S * 0.43, 20, S * 0.015, ink);
                    break;
                case 2:
                    if (alt) {
                        for (int i = 0; i < 3; ++i)
                            m += paisley(polar(c, S * 0.24, -kPi / 2 + i * 2 * kPi / 3), S * 0.22, i * 2 * kPi / 3, ink, n);
                        m += blossom(c, S * 0.09, 6, ink, true);
                    } else {
                        m += paisley(c + Pt{-W * 0.18, 0}, S * 0.3, -0.5, ink, n) + paisley(c + Pt{W * 0.18, 0}, S * 0.3, 0.5, ink, n);
                        m += blossom(c + Pt{0, -H * 0.3}, S * 0.1, 6, ink);
                    }
                    break;
                case 3:
                    m += jaal(doc, c, W * (alt ? 0.4 : 0.36), H * (alt ? 0.26 : 0.34), S * (alt ? 0.09 : 0.13), ink) +
                         (alt ? mandala(c, S * 0.16, n, ink) : blossom(c, S * 0.14, 6, ink, true));
                    break;
                case 4: {
                    std::vector<Pt> stem{{W * 0.1, H * 0.85}, {W * 0.3, H * 0.55}, {W * 0.55, H * 0.6}, {W * 0.7, H * 0.35}, {W * 0.9, H * 0.15}};
                    if (alt) for (Pt& q : stem) q.x = W - q.x;
                    m += vine(stem, S * 0.1, ink, n);
                    m += blossom({alt ? W * 0.5 : W * 0.5, H * 0.45}, S * 0.16, alt ? 8 : 7, ink, true) +
                         blossom({alt ? W * 0.18 : W * 0.82, H * 0.72}, S * 0.09, 6, ink);
                    if (alt) m += paisley({W * 0.8, H * 0.7}, S * 0.14, 0.6, ink, n);
                    break;
                }
                default:
                    m += mandala(c, S * 0.3, n + 1, ink);
                    for (int i = 0; i < 4; ++i) m += paisley(polar(c, S * 0.38, kPi / 4 + i * kPi / 2), S * 0.14, kPi / 4 + i * kPi / 2 + kPi / 2, ink, n);
                    break;
            }
            break;
        }
        case 1: {  // the palm centre, the middle of the foot
            if (n % 3 == 1) m += mandala(c, S * 0.46, n + 2, ink);
            else if (n % 3 == 2) m += blossom(c, S * 0.36, 8, ink, true) + dotRing(c, S * 0.46, 16, ink.w, ink);
            else if (n > 5) {
                m += paisley(c + Pt{-S * 0.14, S * 0.04}, S * 0.26, -0.5, ink, n) + paisley(c + Pt{S * 0.14, S * 0.04}, S * 0.26, 0.5, ink, n);
            } else {
                m += paisley(c + Pt{0, S * 0.05}, S * 0.36, 0.4, ink, n);
                m += vine({{W * 0.1, H * 0.9}, {W * 0.2, H * 0.6}, {W * 0.12, H * 0.3}}, S * 0.08, ink, n);
            }
            break;
        }
        case 2: {  // a fingertip or toe: the tip coloured, rings and dots below it
            double r = S * 0.2;
            Pt tip{W / 2, H * 0.68};
            m += path("M" + P(tip + Pt{-r, -S * 0.06}) + " L" + P(tip + Pt{-r, 0}) + " A" + num(r) + " " + num(r * 1.1) + " 0 0 0 " +
                            P(tip + Pt{r, 0}) + " L" + P(tip + Pt{r, -S * 0.06}) + "Z",
                        ink.fill() + " opacity=\"0.9\"");
            m += path("M" + P(tip + Pt{-r * 1.05, -S * 0.12}) + " L" + P(tip + Pt{r * 1.05, -S * 0.12}), ink.line(0.8));
            switch (n % 4) {
                case 0: m += blossom({W / 2, H * 0.38}, S * 0.14, 5, ink); break;
                case 1: m += dotRing({W / 2, H * 0.38}, S * 0.12, 6, ink.w * 0.7, ink) + circle({W / 2, H * 0.38}, ink.w * 1.2, ink.fill()); break;
                case 2:
                    for (int i = 0; i < 3; ++i) m += path("M" + P({W / 2 - r, H * (0.22 + i * 0.1)}) + " L" + P({W / 2 + r, H * (0.22 + i * 0.1)}), ink.line(0.7));
                    break;
                default: m += leafAt({W / 2, H * 0.52}, S * 0.3, -kPi / 2, ink); break;
            }
            break;
        }
        case 3: {  // a flower; the filled ones have an even count, every other petal filled
            int petals = n % 2 == 0 ? 6 + n % 4 : 5 + n % 4;
            m += blossom(c, S * 0.42, petals, ink, n % 2 == 0);
            if (n % 3 != 0) m += blossom(c, S * 0.2, petals, ink);
            if (n > 5) m += dotRing(c, S * 0.47, petals * 2, ink.w * 0.8, ink);
            if (n % 3 == 0)
                for (int i = 0; i < petals; ++i) m += leafAt(polar(c, S * 0.4, 2 * kPi * (i + 0.5) / petals), S * 0.08, 2 * kPi * (i + 0.5) / petals, ink);
            break;
        }
        case 4: {  // the wrist or the ankle: a bracelet
            double bend = (leg ? 0.1 : 0.14) * H;
            m += band(W, H, H * 0.36, bend, ink, n);
            if (n > 5)
                for (int i = 0; i < 7; ++i) m += blossom({W * (0.14 + 0.12 * i), H * 0.13 + bend * std::sin((0.14 + 0.12 * i) * kPi) * 0.6}, H * 0.05, 5, ink);
            Pt mid{W / 2, H * 0.36 + bend};
            m += n % 2 ? blossom(mid, H * 0.13, 6, ink, true) : mandala(mid, H * 0.16, n, ink);
            break;
        }
        default: {  // the arm or the shin: a trail of paisleys and flowers on a vine
            std::vector<Pt> stem{{W * 0.3, H * 0.04}, {W * 0.62, H * 0.26}, {W * 0.4, H * 0.5}, {W * 0.62, H * 0.74}, {W * 0.42, H * 0.96}};
            if (n % 2) for (Pt& p : stem) p.x = W - p.x;
            m += vine(stem, S * 0.1, ink, n);
            if (n % 3 == 0) m += mandala({W / 2, H / 2}, S * 0.22, n, ink);
            else if (n % 3 == 1) m += paisley({W / 2, H / 2}, S * 0.24, n % 2 ? 0.5 : -0.5, ink, n);
            else m += blossom({W / 2, H / 2}, S * 0.2, 7, ink, true);
            m += blossom(stem[1], S * 0.08, 5, ink) + blossom(stem[3], S * 0.08, 5, ink);
            break;
        }
    }
    return m;
}

// The picture of a design: numbers (category index, design); design 0 is the faint guide the
// first category shows before it is tapped.
std::string drawMehndi(const Context& cx, bool leg) {
    const PictureSpec& pic = cx.pic;
    if (pic.numbers.size() < 2) return "";
    int cat = pic.numbers[0], n = pic.numbers[1];
    Svg doc(pic.width, pic.height);
    if (n == 0) {
        doc << "<g opacity=\"0.4\">" + mehndiDesign(doc, cat, 1, leg) + "</g>";
        return doc.str();
    }
    doc << "<g opacity=\"0.95\">" + mehndiDesign(doc, cat, n, leg) + "</g>";
    return doc.str();
}

// A category button: a skin swatch shaped like the place the design goes, wearing design 1.
std::string drawMehndiButton(const Context& cx, int cat, bool leg) {
    const PictureSpec& pic = cx.pic;
    Svg doc(pic.width, pic.height);
    const double W = pic.width, H = pic.height, sw = std::max(1.5, std::min(W, H) * 0.025);
    doc << "<rect x=\"" + num(sw) + "\" y=\"" + num(sw) + "\" width=\"" + num(W - 2 * sw) + "\" height=\"" + num(H - 2 * sw - 3) +
               "\" rx=\"" + num(H * 0.2) + "\" " + shaded(doc, palette::cream, sw) + " filter=\"" + doc.shadow(2, 2, 0.25) + "\"/>";
    doc << "<rect x=\"" + num(sw * 3) + "\" y=\"" + num(sw * 3) + "\" width=\"" + num(W - 6 * sw) + "\" height=\"" + num(H - 6 * sw - 3) +
               "\" rx=\"" + num(H * 0.16) + "\" fill=\"none\" stroke=\"" + palette::marigold.str() + "\" stroke-width=\"" + num(sw * 0.8) +
               "\" stroke-dasharray=\"" + num(sw * 2) + " " + num(sw * 1.2) + "\"/>";
    std::string skin = doc.linear3(palette::skin.lighter(0.15), palette::skin, palette::skinShade, 0, 0, 1, 0);
    std::string skinAttrs = "fill=\"" + skin + "\" stroke=\"" + kSkinLine.str() + "\" stroke-width=\"" + num(sw * 0.8) + "\"";
    // The swatch and the box the design is drawn into.
    double bx = W * 0.14, by = H * 0.12, bw = W * 0.72, bh = H * 0.72;
    if (cat == 2) {
        doc << path(limb({W / 2, H * 0.98}, {W / 2, H * 0.36}, W * 0.17, W * 0.15), skinAttrs);
        bx = W / 2 - W * 0.2, by = H * 0.12, bw = W * 0.4, bh = W * 0.4;
    } else if (cat == 4) {
        doc << "<rect x=\"" + num(W * 0.08) + "\" y=\"" + num(H * 0.22) + "\" width=\"" + num(W * 0.84) + "\" height=\"" + num(H * 0.52) +
                   "\" rx=\"" + num(H * 0.14) + "\" " + skinAttrs + "/>";
        bx = W * 0.1, by = H * 0.2, bw = W * 0.8, bh = H * 0.6;
    } else if (cat == 5) {
        doc << "<rect x=\"" + num(W * 0.3) + "\" y=\"" + num(H * 0.1) + "\" width=\"" + num(W * 0.4) + "\" height=\"" + num(H * 0.76) +
                   "\" rx=\"" + num(W * 0.16) + "\" " + skinAttrs + "/>";
        bx = W * 0.28, by = H * 0.1, bw = W * 0.44, bh = H * 0.76;
    } else {
        doc << ellipse({W / 2, H * 0.47}, W * 0.34, H * 0.36, 0, skinAttrs);
        bx = W / 2 - H * 0.33, by = H * 0.47 - H * 0.33, bw = H * 0.66, bh = H * 0.66;
    }
    // Design 1 of the category, drawn at its own size and fitted into the box.
    static const int sizes[2][6][2] = {{{240, 220}, {150, 140}, {60, 60}, {140, 140}, {176, 130}, {170, 170}},
                                       {{200, 130}, {140, 100}, {60, 60}, {140, 140}, {170, 120}, {170, 190}}};
    int dw = sizes[leg][cat][0], dh = sizes[leg][cat][1];
    Svg inner(dw, dh);
    std::string design = mehndiDesign(inner, cat, 1, leg && cat != 2 && cat != 3);
    doc << fitted(0, 0, dw, dh, bx, by, bw, bh, design);
    return doc.str();
}


// --- spa tools and props ---------------------------------------------------------------------

double strokeFor(double w, double h) { return std::max(1.5, std::min(w, h) * 0.03); }

// The soap dish's rim, which lies over the soap: a ceramic frame, open in the middle.
std::string drawSoapBox(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, t = 9, sw = 1.6;
    Color c = Color::hex("#7fd1d9");
    std::string d = "M" + P({3, 3 + H * 0.2}) + " Q" + P({3, 3}) + " " + P({3 + H * 0.2, 3}) + " L" + P({W - 3 - H * 0.2, 3}) + " Q" +
                    P({W - 3, 3}) + " " + P({W - 3, 3 + H * 0.2}) + " L" + P({W - 3, H - 3 - H * 0.2}) + " Q" + P({W - 3, H - 3}) + " " +
                    P({W - 3 - H * 0.2, H - 3}) + " L" + P({3 + H * 0.2, H - 3}) + " Q" + P({3, H - 3}) + " " + P({3, H - 3 - H * 0.2}) + "Z";
    std::string in = "M" + P({3 + t, 3 + t + H * 0.14}) + " Q" + P({3 + t, 3 + t}) + " " + P({3 + t + H * 0.14, 3 + t}) + " L" +
                     P({W - 3 - t - H * 0.14, 3 + t}) + " Q" + P({W - 3 - t, 3 + t}) + " " + P({W - 3 - t, 3 + t + H * 0.14}) + " L" +
                     P({W - 3 - t, H - 3 - t - H * 0.14}) + " Q" + P({W - 3 - t, H - 3 - t}) + " " + P({W - 3 - t - H * 0.14, H - 3 - t}) +
                     " L" + P({3 + t + H * 0.14, H - 3 - t}) + " Q" + P({3 + t, H - 3 - t}) + " " + P({3 + t, H - 3 - t - H * 0.14}) + "Z";
    doc << path(d + " " + in, "fill-rule=\"evenodd\" " + shaded(doc, c, sw));
    for (int i = 0; i < 6; ++i) doc << circle({W * (0.16 + 0.136 * i), 3 + t / 2}, 2, "fill=\"#ffffff\" opacity=\"0.8\"");
    doc << path("M" + P({8, H * 0.35}) + " L" + P({8, H * 0.65}), strokeOnly(Color::hex("#ffffff"), 2.5, 0.7));
    return doc.str();
}

// The dish the soap rests on (under it), and the brass plate the rose petals are carried on.
std::string drawDish(const Context& cx, Color c, bool petals) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = strokeFor(W, H) * 0.7;
    Pt ctr{W / 2, H * 0.48};
    doc << ellipse(ctr, W * 0.46, H * 0.42, 0, shaded(doc, c, sw) + " filter=\"" + doc.shadow(2, 2, 0.25) + "\"");
    doc << ellipse(ctr, W * 0.36, H * 0.3, 0, "fill=\"" + doc.radial(c.darker(0.08), c.lighter(0.2), 0.5, 0.6, 0.6) + "\" stroke=\"" +
                                                 c.darker(0.3).str() + "\" stroke-width=\"" + num(sw * 0.7) + "\"");
    for (int i = 0; i < 16; ++i) {
        double a = 2 * kPi * i / 16;
        doc << circle({ctr.x + std::cos(a) * W * 0.41, ctr.y + std::sin(a) * H * 0.36}, std::max(1.2, W * 0.012), "fill=\"#ffffff\" opacity=\"0.75\"");
    }
    doc << gloss(W * 0.32, H * 0.26, W * 0.12, H * 0.05, 0.5);
    if (petals) {
        Rng rng(fnv1a(cx.pic.name));
        for (int i = 0; i < 7; ++i) {
            Pt p{ctr.x + (rng.unit() - 0.5) * W * 0.5, ctr.y + (rng.unit() - 0.5) * H * 0.34};
            doc << ellipse(p, W * 0.05, H * 0.045, 360 * rng.unit(), flat(Color::hex("#e8435a"), 1));
        }
    }
    return doc.str();
}

// A towel in stripes of pink and cream: folded in the panel, bunched up in the hand.
std::string drawTowel(const Context& cx, bool folded) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = strokeFor(W, H) * 0.8;
    Color pink = Color::hex("#f59cb4"), cream = palette::cream;
    std::string sh = doc.shadow(2, 2.5, 0.25);
    if (folded) {
        for (int k = 0; k < 2; ++k) {
            double y = H * (0.18 + k * 0.36), h = H * 0.36;
            doc << rrect(W * 0.08, y, W * 0.84, h, h * 0.45, shaded(doc, k ? pink : pink.lighter(0.15), sw) + " filter=\"" + sh + "\"");
            doc << path("M" + P({W * 0.14, y + h * 0.72}) + " L" + P({W * 0.86, y + h * 0.72}), strokeOnly(cream, h * 0.14));
            doc << path("M" + P({W * 0.14, y + h * 0.28}) + " L" + P({W * 0.86, y + h * 0.28}), strokeOnly(pink.lighter(0.4), 2));
        }
        doc << circle({W * 0.78, H * 0.34}, H * 0.06, flat(Color::hex("#ffffff"), 1));
        return doc.str();
    }
    std::string d = smooth({{W * 0.12, H * 0.3}, {W * 0.35, H * 0.12}, {W * 0.62, H * 0.2}, {W * 0.88, H * 0.14}, {W * 0.92, H * 0.5},
                                  {W * 0.84, H * 0.84}, {W * 0.52, H * 0.9}, {W * 0.2, H * 0.84}, {W * 0.08, H * 0.6}});
    doc << path(d, shaded(doc, pink, sw) + " filter=\"" + sh + "\"");
    for (double t : {0.35, 0.62}) doc << path(smooth({{W * 0.16, H * t}, {W * 0.5, H * (t + 0.08)}, {W * 0.88, H * t}}, false), strokeOnly(cream, H * 0.07));
    for (double t : {0.28, 0.5, 0.72})
        doc << path(smooth({{W * t, H * 0.2}, {W * (t + 0.04), H * 0.5}, {W * t, H * 0.82}}, false), strokeOnly(pink.darker(0.25), 1.6, 0.6));
    return doc.str();
}

// The hand shower: the head on the left sprays down to the left, the handle reaches to the
// lower right where the finger holds it.
std::string drawHandShower(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = 2.4;
    Color chrome = Color::hex("#b8c7d6"), tile = Color::hex("#5dade2");
    doc << path(limb({W * 0.92, H * 0.9}, {W * 0.44, H * 0.42}, 13, 10), shaded(doc, chrome, sw) + " filter=\"" + doc.shadow(2, 3, 0.25) + "\"");
    doc << path(limb({W * 0.84, H * 0.82}, {W * 0.6, H * 0.58}, 5, 4), "fill=\"#ffffff\" opacity=\"0.5\"");
    Pt head{W * 0.3, H * 0.36};
    doc << ellipse(head, W * 0.2, H * 0.2, -45, shaded(doc, chrome, sw));
    doc << ellipse(head + Pt{-W * 0.03, H * 0.04}, W * 0.15, H * 0.14, -45, shaded(doc, tile, sw * 0.7));
    for (int i = 0; i < 7; ++i) {
        double a = 2 * kPi * i / 7;
        doc << circle(head + Pt{-W * 0.03 + std::cos(a) * W * 0.08, H * 0.04 + std::sin(a) * H * 0.08}, 2.3, "fill=\"#1f5f8b\"");
    }
    Color water = Color::hex("#7fd3ff");
    for (int i = 0; i < 6; ++i) {
        Pt from = head + Pt{-W * 0.1 + i * 4, H * 0.18 + i * 2};
        doc << path("M" + P(from) + " l" + num(-W * 0.08 - i * 2) + "," + num(H * 0.22), strokeOnly(water, 3, 0.85));
    }
    return doc.str();
}

// The mask brush: a flat brush with a wooden handle, the bristles up with blue mask on them.
std::string drawMaskBrush(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = 2.2;
    std::string sh = " filter=\"" + doc.shadow(2, 2.5, 0.25) + "\"";
    doc << path(smooth({{W * 0.42, H * 0.42}, {W * 0.58, H * 0.42}, {W * 0.6, H * 0.9}, {W * 0.5, H * 0.96}, {W * 0.4, H * 0.9}}, true, 0.6),
                  shaded(doc, Color::hex("#a569bd"), sw) + sh);
    doc << circle({W * 0.5, H * 0.9}, 3, "fill=\"#ffffff\" opacity=\"0.8\"");
    doc << rrect(W * 0.3, H * 0.3, W * 0.4, H * 0.14, 3, shaded(doc, palette::gold, sw));
    doc << path("M" + P({W * 0.3, H * 0.31}) + " C" + P({W * 0.26, H * 0.16}) + " " + P({W * 0.34, H * 0.04}) + " " + P({W * 0.5, H * 0.03}) +
                      " C" + P({W * 0.66, H * 0.04}) + " " + P({W * 0.74, H * 0.16}) + " " + P({W * 0.7, H * 0.31}) + "Z",
                  shaded(doc, palette::cream.darker(0.05), sw));
    doc << path("M" + P({W * 0.29, H * 0.2}) + " C" + P({W * 0.3, H * 0.08}) + " " + P({W * 0.4, H * 0.03}) + " " + P({W * 0.5, H * 0.03}) +
                      " C" + P({W * 0.6, H * 0.03}) + " " + P({W * 0.7, H * 0.08}) + " " + P({W * 0.71, H * 0.2}) + " Q" + P({W * 0.5, H * 0.25}) +
                      " " + P({W * 0.29, H * 0.2}) + "Z",
                  flat(Color::hex("#6cc3ec"), 1.2));
    for (double x : {0.4, 0.5, 0.6}) doc << path("M" + P({W * x, H * 0.22}) + " L" + P({W * x, H * 0.3}), strokeOnly(palette::cream.darker(0.3), 1.2));
    return doc.str();
}

// A jar of blue mask cream with a gold lid and a flower on its label.
std::string drawMaskJar(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = strokeFor(W, H) * 0.8;
    Color glass = Color::hex("#5dade2");
    doc << rrect(W * 0.12, H * 0.3, W * 0.76, H * 0.64, W * 0.2, shaded(doc, glass, sw) + " filter=\"" + doc.shadow(2, 3, 0.28) + "\"");
    doc << rrect(W * 0.22, H * 0.5, W * 0.56, H * 0.3, W * 0.08, shaded(doc, palette::cream, sw * 0.7));
    doc << flower({W * 0.5, H * 0.65}, W * 0.13, Color::hex("#6cc3ec"), 6);
    doc << rrect(W * 0.16, H * 0.12, W * 0.68, H * 0.2, W * 0.06, shaded(doc, palette::gold, sw));
    for (int i = 1; i < 6; ++i) doc << path("M" + P({W * (0.16 + 0.68 * i / 6), H * 0.15}) + " L" + P({W * (0.16 + 0.68 * i / 6), H * 0.29}), strokeOnly(palette::gold.darker(0.3), 1.2, 0.6));
    doc << path("M" + P({W * 0.2, H * 0.4}) + " L" + P({W * 0.2, H * 0.82}), strokeOnly(Color::hex("#ffffff"), W * 0.05, 0.5));
    return doc.str();
}

// The nail clipper, lying from its jaws at the top left to the end of its lever at the lower
// right; `pressed` closes the lever on the jaws.
std::string drawClipper(const Context& cx, bool pressed, bool panel) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = 2;
    Color steel = Color::hex("#c3ccd6");
    std::string g = "<g " + fitIn(0, 0, 90, 70, 0, 0, W, H) + ">";
    std::string sh = " filter=\"" + doc.shadow(1.5, 2, 0.28) + "\"";
    std::string m;
    // The lower body and its jaws.
    m += path("M8,22 C8,14 16,10 24,14 L84,50 C88,53 86,60 80,58 L18,36 C11,33 8,28 8,22Z", shaded(doc, steel, sw) + sh);
    m += path("M10,20 L22,12", strokeOnly(steel.darker(0.45), 2));
    // The lever, raised or pressed.
    std::string lever = pressed ? "M22,24 C40,26 62,34 84,42 C88,44 87,48 82,47 L24,30 C19,29 18,24 22,24Z"
                                : "M22,24 C38,10 60,4 84,6 C89,6 89,12 84,12 C62,14 42,22 26,30 C20,32 17,27 22,24Z";
    m += path(lever, shaded(doc, steel.lighter(0.1), sw));
    m += circle({24, 25}, 4, flat(steel.darker(0.15), 1.4));
    m += gloss(50, pressed ? 36 : 14, 14, 2.5, 0.6);
    if (panel) m += circle({78, 52}, 4, "fill=\"none\" stroke=\"" + steel.darker(0.4).str() + "\" stroke-width=\"2\"");
    doc << g + m + "</g>";
    return doc.str();
}

// A nail file: a long emery board in pink with a purple grip.
std::string drawNailFile(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = std::max(1.5, H * 0.05);
    double y = H * 0.3, h = H * 0.4;
    doc << "<g filter=\"" + doc.shadow(1.5, 2, 0.28) + "\">";
    doc << rrect(W * 0.05, y, W * 0.68, h, h / 2, shaded(doc, Color::hex("#f7a1b5"), sw));
    doc << rrect(W * 0.66, y - h * 0.12, W * 0.3, h * 1.24, h * 0.6, shaded(doc, Color::hex("#9b59b6"), sw));
    doc << "</g>";
    Rng rng(fnv1a(cx.pic.name));
    for (int i = 0; i < 22; ++i)
        doc << circle({W * (0.09 + 0.56 * rng.unit()), y + h * (0.25 + 0.5 * rng.unit())}, std::max(0.8, H * 0.025), "fill=\"#c0607a\" opacity=\"0.6\"");
    doc << circle({W * 0.86, H / 2}, h * 0.18, "fill=\"#ffffff\" opacity=\"0.7\"");
    doc << gloss(W * 0.35, y + h * 0.28, W * 0.25, h * 0.1, 0.5);
    return doc.str();
}

// The rose-water bowl: a big brass bowl seen from above (under the hand), its rim engraved.
std::string drawBigBowl(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    Pt c{W / 2, H / 2};
    Color brass = Color::hex("#e8b64c");
    double r = std::min(W, H) / 2 - 10;
    doc << circle(c, r,
                  "fill=\"" +
                      pixelRadial(doc, c + Pt{-r * 0.2, -r * 0.2}, r * 1.2,
                                  {{0, brass.lighter(0.35), 1}, {0.7, brass, 1}, {1, brass.darker(0.2), 1}}) +
                      "\" stroke=\"" + brass.darker(0.4).str() + "\" stroke-width=\"6\" filter=\"" +
                      doc.shadow(8, 8, 0.3) + "\"");
    doc << circle(
        c, r * 0.9,
        "fill=\"" +
            pixelRadial(
                doc, c, r * 0.9,
                {{0, brass.darker(0.1), 1}, {0.85, brass.darker(0.25), 1}, {1, brass.darker(0.35), 1}}) +
            "\" stroke=\"" + brass.darker(0.4).str() + "\" stroke-width=\"4\"");
    // Engraved rim: a ring of lotus petals and dots.
    Ink ink{brass.darker(0.4), 2.5};
    for (int i = 0; i < 24; ++i) doc << petal(c, r * 0.9, r * 0.98, 2 * kPi * i / 24, kPi / 24 * 0.8, ink, false);
    doc << dotRing(c, r * 0.94, 24, 3, ink, kPi / 24);
    doc << path("M" + P(polar(c, r * 0.95, kPi * 1.1)) + " A" + num(r * 0.95) + " " + num(r * 0.95) + " 0 0 1 " + P(polar(c, r * 0.95, kPi * 1.45)),
                  strokeOnly(Color::hex("#ffffff"), 10, 0.45));
    return doc.str();
}

// The rose water turning in the bowl: pink, clear enough to see the hand, with rings and glints.
std::string drawBowlWater(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    Pt c{W / 2, H / 2};
    double r = std::min(W, H) / 2 - 4;
    Color rose = Color::hex("#f5a3b8");
    doc << circle(
        c, r,
        "fill=\"" +
            pixelRadial(doc, c, r,
                        {{0, rose.lighter(0.3), 0.55}, {0.8, rose, 0.7}, {1, rose.darker(0.1), 0.85}}) +
            "\"");
    for (double k : {0.3, 0.52, 0.74}) doc << circle(c, r * k, strokeOnly(Color::hex("#ffffff"), 3, 0.35));
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        doc << path("M" + P(polar(c, r * 0.82, a)) + " A" + num(r * 0.82) + " " + num(r * 0.82) + " 0 0 1 " + P(polar(c, r * 0.82, a + 0.35)),
                      strokeOnly(Color::hex("#ffffff"), 6, 0.55));
    }
    return doc.str();
}

// One rose petal floating on the water: a cupped teardrop, deep red at its base, its rim curled.
std::string drawRosePetal(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    Color red = Color::hex("#e0435a");
    std::string d = "M" + P({W * 0.06, H * 0.55}) + " C" + P({W * 0.3, H * 0.04}) + " " + P({W * 0.96, H * 0.0}) + " " + P({W * 0.95, H * 0.48}) +
                    " C" + P({W * 0.94, H * 0.96}) + " " + P({W * 0.34, H * 1.0}) + " " + P({W * 0.06, H * 0.55}) + "Z";
    doc << path(d, "fill=\"" + doc.linear3(red.darker(0.25), red, red.lighter(0.35), 0, 0.5, 1, 0.5) + "\" stroke=\"" + red.darker(0.45).str() +
                         "\" stroke-width=\"1.4\" stroke-linejoin=\"round\"");
    doc << path(smooth({{W * 0.5, H * 0.14}, {W * 0.82, H * 0.18}, {W * 0.9, H * 0.45}}, false), strokeOnly(red.lighter(0.55), 2.2, 0.8));
    doc << path(smooth({{W * 0.16, H * 0.55}, {W * 0.45, H * 0.5}, {W * 0.7, H * 0.52}}, false), strokeOnly(red.darker(0.2), 1, 0.45));
    return doc.str();
}

// The panel's bowl: the same brass bowl, small, full of rose water with petals.
std::string drawPanelBowl(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = 2.2;
    Color brass = Color::hex("#d9a441"), rose = Color::hex("#f5a3b8");
    std::string sh = " filter=\"" + doc.shadow(2, 3, 0.28) + "\"";
    doc << path("M" + P({W * 0.06, H * 0.4}) + " C" + P({W * 0.1, H * 0.95}) + " " + P({W * 0.9, H * 0.95}) + " " + P({W * 0.94, H * 0.4}) + "Z",
                  shaded(doc, brass, sw) + sh);
    doc << ellipse({W / 2, H * 0.4}, W * 0.44, H * 0.16, 0, shaded(doc, brass.lighter(0.1), sw));
    doc << ellipse({W / 2, H * 0.41}, W * 0.38, H * 0.11, 0, flat(rose, 1.4));
    for (int i = 0; i < 5; ++i) doc << ellipse({W * (0.3 + 0.1 * i), H * (0.39 + (i % 2) * 0.05)}, W * 0.04, H * 0.03, 40.0 * i, flat(Color::hex("#d63a4e"), 1));
    doc << ellipse({W / 2, H * 0.92}, W * 0.16, H * 0.05, 0, shaded(doc, brass.darker(0.1), sw));
    for (int i = 0; i < 7; ++i) doc << circle({W * (0.2 + 0.1 * i), H * 0.66}, 2, "fill=\"" + brass.darker(0.4).str() + "\"");
    doc << gloss(W * 0.26, H * 0.62, W * 0.06, H * 0.1, 0.5);
    return doc.str();
}

// A faceted perfume bottle with pink scent, a gold atomiser and its tasselled bulb.
std::string drawPerfume(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = strokeFor(W, H) * 0.7;
    Color pink = Color::hex("#f1948a");
    std::string sh = " filter=\"" + doc.shadow(2, 3, 0.28) + "\"";
    std::string bottle = smooth({{W * 0.5, H * 0.34}, {W * 0.86, H * 0.56}, {W * 0.8, H * 0.9}, {W * 0.5, H * 0.96}, {W * 0.2, H * 0.9}, {W * 0.14, H * 0.56}}, true, 0.7);
    doc << path(bottle, "fill=\"" + doc.linear3(pink.lighter(0.5), pink, pink.darker(0.1), 0, 0, 1, 1) + "\" stroke=\"" + pink.darker(0.4).str() +
                              "\" stroke-width=\"" + num(sw) + "\" stroke-linejoin=\"round\"" + sh);
    doc << path("M" + P({W * 0.5, H * 0.4}) + " L" + P({W * 0.5, H * 0.92}) + " M" + P({W * 0.22, H * 0.6}) + " L" + P({W * 0.78, H * 0.6}),
                  strokeOnly(Color::hex("#ffffff"), 1.5, 0.5));
    doc << ellipse({W * 0.34, H * 0.62}, W * 0.07, H * 0.12, 20, "fill=\"#ffffff\" opacity=\"0.55\"");
    doc << rrect(W * 0.38, H * 0.22, W * 0.24, H * 0.13, 3, shaded(doc, palette::gold, sw));
    doc << rrect(W * 0.44, H * 0.13, W * 0.12, H * 0.1, 2, shaded(doc, palette::gold, sw));
    doc << path("M" + P({W * 0.56, H * 0.17}) + " C" + P({W * 0.72, H * 0.15}) + " " + P({W * 0.74, H * 0.2}) + " " + P({W * 0.78, H * 0.2}),
                  strokeOnly(palette::gold.darker(0.3), 2));
    doc << ellipse({W * 0.84, H * 0.2}, W * 0.09, H * 0.07, 0, shaded(doc, Color::hex("#c0392b"), sw));
    doc << path("M" + P({W * 0.84, H * 0.26}) + " L" + P({W * 0.82, H * 0.34}) + " M" + P({W * 0.86, H * 0.26}) + " L" + P({W * 0.88, H * 0.33}),
                  strokeOnly(palette::gold.darker(0.1), 1.8));
    doc << path("M" + P({W * 0.2, H * 0.1}) + " l3,-6 l3,6 l-3,6Z", "fill=\"#fffbe0\" stroke=\"#f4c430\" stroke-width=\"0.8\"");
    return doc.str();
}

// The soft glow on the hand or leg after the mehndi, with a few twinkles.
std::string drawShine(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    doc << ellipse({W / 2, H / 2}, W * 0.48, H * 0.46, 0,
                   "fill=\"" +
                       pixelRadial(doc, {W / 2, H / 2}, std::max(W, H) * 0.5,
                                   {{0, Color::hex("#fffbe6"), 0.45}, {1, Color::hex("#fffbe6"), 0}}) +
                       "\"");
    Rng rng(fnv1a(cx.pic.name));
    for (int i = 0; i < 6; ++i) {
        Pt t{W * (0.15 + 0.7 * rng.unit()), H * (0.2 + 0.6 * rng.unit())};
        double r = std::min(W, H) * (0.04 + 0.04 * rng.unit());
        doc << path("M" + P(t + Pt{0, -r}) + " Q" + P(t) + " " + P(t + Pt{r, 0}) + " Q" + P(t) + " " + P(t + Pt{0, r}) + " Q" + P(t) + " " +
                          P(t + Pt{-r, 0}) + " Q" + P(t) + " " + P(t + Pt{0, -r}) + "Z",
                      "fill=\"#ffffff\" opacity=\"0.85\"");
    }
    return doc.str();
}

// --- the fish spa ----------------------------------------------------------------------------

// A little fish, head to the left; the tail swings over the four frames.
std::string drawFish(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    int frame = cx.pic.numbers.empty() ? 1 : cx.pic.numbers[0];
    double swing = std::array<double, 4>{-0.12, 0.06, 0.22, 0.06}[(frame - 1) % 4];
    Color body = Color::hex("#ff9f1c"), fin = Color::hex("#ff6b6b");
    double tailY = H * (0.5 + swing * 0.6);
    doc << path("M" + P({W * 0.66, H * 0.5}) + " L" + P({W * 0.96, tailY - H * 0.36}) + " Q" + P({W * 0.86, tailY}) + " " +
                      P({W * 0.96, tailY + H * 0.36}) + "Z",
                  shaded(doc, fin, 1.8));
    doc << path("M" + P({W * 0.34, H * 0.24}) + " Q" + P({W * 0.48, H * 0.02}) + " " + P({W * 0.6, H * 0.26}), shaded(doc, fin, 1.6));
    doc << ellipse({W * 0.4, H * 0.52}, W * 0.32, H * 0.34, 0, shaded(doc, body, 1.8));
    for (double x : {0.44, 0.54}) doc << path("M" + P({W * x, H * 0.26}) + " Q" + P({W * (x + 0.05), H * 0.52}) + " " + P({W * x, H * 0.78}),
                                                strokeOnly(Color::hex("#ffffff"), 3, 0.7));
    doc << path("M" + P({W * 0.36, H * 0.7}) + " Q" + P({W * 0.44, H * (0.96 - swing)}) + " " + P({W * 0.5, H * 0.72}), shaded(doc, fin, 1.4));
    doc << circle({W * 0.22, H * 0.44}, H * 0.12, "fill=\"#ffffff\" stroke=\"#6b3a2a\" stroke-width=\"1\"");
    doc << circle({W * 0.2, H * 0.45}, H * 0.075, "fill=\"#2b1a14\"") << circle({W * 0.18, H * 0.42}, H * 0.03, "fill=\"#ffffff\"");
    doc << path("M" + P({W * 0.1, H * 0.62}) + " Q" + P({W * 0.14, H * 0.7}) + " " + P({W * 0.19, H * 0.64}), strokeOnly(Color::hex("#8e1b3a"), 1.6));
    doc << circle({W * 0.28, H * 0.62}, H * 0.05, "fill=\"#ff7f9e\" opacity=\"0.6\"");
    return doc.str();
}

// The back of the tank: clear water, pebbles, waving weed and rising bubbles.
std::string drawTankBack(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    Color water = Color::hex("#8fd3f4");
    doc << rrect(14, 14, W - 28, H - 28, 40, "fill=\"" + doc.linear(water.lighter(0.3), water.darker(0.12)) + "\" opacity=\"0.92\"");
    Rng rng(fnv1a(cx.pic.name));
    const Color stones[4] = {Color::hex("#f6d6a8"), Color::hex("#e8b4b8"), Color::hex("#c7e0b4"), Color::hex("#d8c8f0")};
    for (int i = 0; i < 34; ++i) {
        Pt p{30 + (W - 60) * rng.unit(), H - 46 - 30 * rng.unit()};
        doc << ellipse(p, 12 + 10 * rng.unit(), 8 + 5 * rng.unit(), 0, shaded(doc, stones[i % 4], 1.5));
    }
    for (int k = 0; k < 5; ++k) {
        double x = 60 + k * (W - 120) / 4 + 20 * rng.unit(), h = 140 + 120 * rng.unit();
        doc << path(smooth({{x, H - 40}, {x + 16, H - 40 - h * 0.35}, {x - 12, H - 40 - h * 0.7}, {x + 8, H - 40 - h}}, false),
                      strokeOnly(palette::leaf, 12, 0.85));
        doc << path(smooth({{x + 4, H - 40}, {x - 14, H - 40 - h * 0.4}, {x + 10, H - 40 - h * 0.75}}, false), strokeOnly(palette::leaf.lighter(0.3), 7, 0.8));
    }
    for (int i = 0; i < 12; ++i)
        doc << circle({40 + (W - 80) * rng.unit(), 60 + (H - 200) * rng.unit()}, 4 + 6 * rng.unit(), strokeOnly(Color::hex("#ffffff"), 2, 0.7));
    return doc.str();
}

// The glass front of the tank: a rim, a light tint of water over the foot, glints, the surface.
std::string drawTankFront(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    doc << rrect(14, 60, W - 28, H - 74, 36, "fill=\"#bfe6ff\" opacity=\"0.22\"");
    doc << path(smooth({{16, 62}, {W * 0.25, 52}, {W * 0.5, 66}, {W * 0.75, 52}, {W - 16, 62}}, false), strokeOnly(Color::hex("#ffffff"), 4, 0.8));
    doc << rrect(10, 10, W - 20, H - 20, 42, "fill=\"none\" stroke=\"#d6eaf8\" stroke-width=\"20\" opacity=\"0.85\"");
    doc << rrect(10, 10, W - 20, H - 20, 42, "fill=\"none\" stroke=\"#7fb3d5\" stroke-width=\"3\"");
    doc << rrect(28, 28, W - 56, H - 56, 30, "fill=\"none\" stroke=\"#7fb3d5\" stroke-width=\"2\" opacity=\"0.7\"");
    doc << path("M60,110 L60,300 M84,120 L84,190", strokeOnly(Color::hex("#ffffff"), 10, 0.5));
    doc << path("M" + P({W - 70, H - 260}) + " L" + P({W - 70, H - 120}), strokeOnly(Color::hex("#ffffff"), 8, 0.4));
    return doc.str();
}

// A speck of dry skin the fish nibble away.
std::string drawSpeck(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    Color c = Color::hex("#a77a4a");
    doc << path(smooth({{W * 0.2, H * 0.5}, {W * 0.35, H * 0.22}, {W * 0.66, H * 0.25}, {W * 0.82, H * 0.5}, {W * 0.62, H * 0.8}, {W * 0.32, H * 0.76}}),
                  "fill=\"" + c.str() + "\" opacity=\"0.85\" stroke=\"" + c.darker(0.3).str() + "\" stroke-width=\"1.2\"");
    for (Pt p : {Pt{0.4, 0.45}, Pt{0.58, 0.56}, Pt{0.48, 0.64}}) doc << circle({W * p.x, H * p.y}, W * 0.05, "fill=\"" + c.darker(0.3).str() + "\"");
    return doc.str();
}

// The fish-spa button: a round bowl of water with a tropical fish in it.
std::string drawFishButton(const Context& cx) {
    auto fish = cx.icon("tropical-fish");
    if (!fish) return "";
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = 2.4;
    doc << ellipse({W / 2, H * 0.54}, W * 0.4, H * 0.42, 0,
                   "fill=\"" + doc.linear(Color::hex("#bfe9ff"), Color::hex("#5dade2")) + "\" stroke=\"#2e86c1\" stroke-width=\"" + num(sw) +
                       "\" filter=\"" + doc.shadow(2, 3, 0.28) + "\"");
    doc << ellipse({W / 2, H * 0.16}, W * 0.28, H * 0.07, 0, flat(Color::hex("#d6eaf8"), sw));
    doc << ellipse({W * 0.4, H * 0.82}, W * 0.06, H * 0.04, 0, flat(Color::hex("#f6d6a8"), 1)) << ellipse({W * 0.56, H * 0.84}, W * 0.05, H * 0.035, 0, flat(Color::hex("#e8b4b8"), 1));
    doc << iconIn(*fish, W * 0.24, H * 0.26, W * 0.52, H * 0.5);
    doc << circle({W * 0.72, H * 0.38}, 3, strokeOnly(Color::hex("#ffffff"), 1.5)) << circle({W * 0.76, H * 0.28}, 2, strokeOnly(Color::hex("#ffffff"), 1.2));
    doc << gloss(W * 0.26, H * 0.44, W * 0.04, H * 0.12, 0.5);
    return doc.str();
}


// --- haldi making ----------------------------------------------------------------------------

// The jar's outline as the manifest gives it (fractions of the picture).
std::vector<Pt> jarOutline(const PictureSpec& pic) {
    std::vector<Pt> v;
    if (pic.style.contains("points"))
        for (auto& q : pic.style["points"]) v.push_back({q[0].get<double>() * pic.width, q[1].get<double>() * pic.height});
    const double W = pic.width, H = pic.height;
    if (v.size() < 3) v = {{0.08 * W, 0}, {0.92 * W, 0}, {0.95 * W, H}, {0.05 * W, H}};
    return v;
}

std::string polygonPath(const std::vector<Pt>& v, double inset, Pt centre) {
    std::string d;
    for (size_t i = 0; i < v.size(); ++i) {
        Pt q = v[i] + unit(centre - v[i]) * inset;
        d += (i ? " L" : "M") + P(q);
    }
    return d + "Z";
}

// The mixing jar: a painted clay pot below and a clear glass top, through which the powder and
// the paste (drawn behind the front, near the mouth) show. The front or the back.
constexpr double kJarGlass = 0.27;  // share of the height, from the mouth, that is glass

std::string drawJar(const Context& cx, bool front) {
    const PictureSpec& pic = cx.pic;
    Svg doc(pic.width, pic.height);
    const double W = pic.width, H = pic.height;
    Pt centre{W / 2, H / 2};
    auto v = jarOutline(pic);
    std::string d = polygonPath(v, 4, centre);
    Color glass = Color::hex("#cfe8f6"), clay = Color::hex("#d35400");
    std::string clip = clipPaths(doc, {d});
    if (!front) {
        doc << path(d, "fill=\"" + doc.linear(glass.darker(0.2), glass.darker(0.35)) + "\" opacity=\"0.8\"");
        doc << ellipse({W / 2, H * 0.05}, W * 0.4, H * 0.035, 0, "fill=\"#5d7584\" opacity=\"0.5\"");
        return doc.str();
    }
    doc << path(d, "fill=\"" + glass.str() + "\" fill-opacity=\"0.25\"");
    // The clay body with its painted band of flowers.
    doc << "<g clip-path=\"" + clip + "\">";
    doc << rrect(0, H * kJarGlass, W, H, 0,
                 "fill=\"" +
                     pixelLinear(doc, {0, 0}, {W, 0},
                                 {{0, clay.darker(0.1)}, {0.3, clay.lighter(0.25)}, {1, clay.darker(0.25)}}) +
                     "\"");
    doc << path("M0," + num(H * kJarGlass) + " Q" + num(W / 2) + "," + num(H * (kJarGlass + 0.04)) + " " + num(W) + "," + num(H * kJarGlass),
                  strokeOnly(palette::gold, 8));
    doc << rrect(0, H * 0.44, W, H * 0.2, 0, "fill=\"" + palette::maroon.str() + "\"");
    for (int i = 0; i < 5; ++i) doc << flower({W * (0.14 + 0.18 * i), H * 0.54}, H * 0.06, palette::cream, 8);
    for (double y : {0.44, 0.64}) doc << path("M0," + num(H * y) + " L" + num(W) + "," + num(H * y), strokeOnly(palette::gold, 5));
    for (int i = 0; i < 9; ++i) doc << circle({W * (0.08 + 0.105 * i), H * 0.78}, 5, flat(palette::gold, 1));
    doc << path("M" + P({W * 0.2, H * 0.32}) + " L" + P({W * 0.2, H * 0.92}), strokeOnly(Color::hex("#ffffff"), W * 0.05, 0.35));
    doc << "</g>";
    doc << path(d, "fill=\"none\" stroke=\"" + clay.darker(0.45).str() + "\" stroke-width=\"5\" stroke-linejoin=\"round\"");
    doc << ellipse({W / 2, H * 0.04}, W * 0.42, H * 0.03, 0, "fill=\"none\" stroke=\"#6f93a8\" stroke-width=\"5\"");
    doc << ellipse({W / 2, H * 0.04}, W * 0.42, H * 0.03, 0, "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2\" opacity=\"0.7\"");
    doc << path("M" + P({W * 0.16, H * 0.09}) + " L" + P({W * 0.15, H * 0.24}), strokeOnly(Color::hex("#ffffff"), W * 0.04, 0.6));
    doc << path("M" + P({W * 0.86, H * 0.1}) + " L" + P({W * 0.86, H * 0.2}), strokeOnly(Color::hex("#ffffff"), W * 0.02, 0.45));
    return doc.str();
}

// A heap of powder (turmeric or gram flour), or two layers of both.
std::string drawPowder(const Context& cx, Color c, Color top, bool flat) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    // The top of the jar's filling: a mound, its sides down to the bottom edge (the jar's clay hides the rest).
    std::string d = flat ? "M" + P({W * 0.02, H * 0.7}) + " Q" + P({W * 0.5, H * 0.05}) + " " + P({W * 0.98, H * 0.7}) + " L" + P({W * 0.98, H}) + " L" + P({W * 0.02, H}) + "Z"
                         : "M" + P({W * 0.02, H * 0.6}) + " C" + P({W * 0.2, H * 0.3}) + " " + P({W * 0.35, H * 0.08}) + " " + P({W * 0.5, H * 0.08}) +
                               " C" + P({W * 0.65, H * 0.08}) + " " + P({W * 0.8, H * 0.3}) + " " + P({W * 0.98, H * 0.6}) + " L" + P({W * 0.98, H}) + " L" +
                               P({W * 0.02, H}) + "Z";
    doc << path(d, "fill=\"" + doc.linear3(top.lighter(0.2), c, c.darker(0.12), 0, 0, 0, 1) + "\" stroke=\"" + c.darker(0.3).str() + "\" stroke-width=\"2\" stroke-linejoin=\"round\"");
    Rng rng(fnv1a(cx.pic.name));
    for (int i = 0; i < 24; ++i) {
        double x = W * (0.15 + 0.7 * rng.unit()), y = H * (0.45 + 0.4 * rng.unit());
        doc << circle({x, y}, 1.6, fillOnly(c.darker(0.25).str(), 0.7));
    }
    doc << gloss(W * 0.4, H * 0.32, W * 0.1, H * 0.06, 0.35);
    return doc.str();
}

// The paste being stirred: a swirl that turns a little from frame to frame.
std::string drawMixture(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    int frame = cx.pic.numbers.empty() ? 1 : cx.pic.numbers[0];
    Color c = Color::hex("#f0a30a");
    Pt ctr{W / 2, H / 2};
    doc << ellipse(ctr, W * 0.47, H * 0.42, 0, "fill=\"" + doc.radial(c.lighter(0.3), c.darker(0.05), 0.45, 0.45, 0.7) + "\" stroke=\"" + c.darker(0.3).str() + "\" stroke-width=\"2\"");
    double turn = (frame - 1) * kPi / 8;
    for (int k = 0; k < 3; ++k) {
        std::vector<Pt> spiral;
        for (int i = 0; i <= 12; ++i) {
            double t = i / 12.0, a = turn + k * 2 * kPi / 3 + t * 3.2, r = 0.08 + 0.34 * t;
            spiral.push_back({ctr.x + std::cos(a) * W * r, ctr.y + std::sin(a) * H * r * 0.9});
        }
        doc << path(smooth(spiral, false), strokeOnly(c.lighter(0.5), 3, 0.8));
    }
    doc << gloss(W * 0.36, H * 0.3, W * 0.1, H * 0.06, 0.45);
    return doc.str();
}

// The bottles poured into the jar: rose water (pink, a rose on its label) and water (blue).
std::string drawPourBottle(const Context& cx) {
    int which = cx.pic.numbers.empty() ? 3 : cx.pic.numbers[0];
    bool rose = which == 3;
    auto mark = cx.icon(rose ? "rose" : "droplet");
    if (!mark) return "";
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = 3;
    Color liquid = rose ? Color::hex("#f48fb1") : Color::hex("#5dade2"), glass = Color::hex("#e3f2fb");
    std::string shape = smooth({{W * 0.38, H * 0.2}, {W * 0.62, H * 0.2}, {W * 0.64, H * 0.34}, {W * 0.84, H * 0.5}, {W * 0.84, H * 0.9},
                                      {W * 0.5, H * 0.96}, {W * 0.16, H * 0.9}, {W * 0.16, H * 0.5}, {W * 0.36, H * 0.34}}, true, 0.6);
    doc << path(shape, "fill=\"" + glass.str() + "\" fill-opacity=\"0.7\" stroke=\"#6f93a8\" stroke-width=\"" + num(sw) + "\" filter=\"" + doc.shadow(2, 3, 0.28) + "\"");
    std::string clip = clipPaths(doc, {shape});
    doc << "<g clip-path=\"" + clip + "\">" +
               rrect(0, H * 0.46, W, H, 0,
                     "fill=\"" + doc.linear(liquid.lighter(0.2), liquid.darker(0.1)) + "\"") +
               path("M0," + num(H * 0.46) + " Q" + num(W * 0.25) + "," + num(H * 0.43) + " " + num(W * 0.5) +
                        "," + num(H * 0.46) + " T" + num(W) + "," + num(H * 0.46),
                    strokeOnly(liquid.lighter(0.5), 3)) +
               "</g>";
    doc << rrect(W * 0.26, H * 0.58, W * 0.48, H * 0.26, 8, shaded(doc, palette::cream, 2));
    doc << iconIn(*mark, W * 0.3, H * 0.59, W * 0.4, H * 0.24);
    doc << rrect(W * 0.36, H * 0.06, W * 0.28, H * 0.14, 5, shaded(doc, rose ? palette::gold : Color::hex("#2e86c1"), 2));
    doc << path("M" + P({W * 0.24, H * 0.52}) + " L" + P({W * 0.24, H * 0.86}), strokeOnly(Color::hex("#ffffff"), W * 0.04, 0.55));
    return doc.str();
}

// A wooden stand for the jars: a little red-and-gold shelf table.
std::string drawStand(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = 2.5;
    Color wood = Color::hex("#a04000");
    doc << "<g filter=\"" + doc.shadow(2, 3, 0.28) + "\">";
    for (double x : {0.14, 0.8}) doc << rrect(W * x, H * 0.3, W * 0.07, H * 0.66, 3, shaded(doc, wood.darker(0.1), sw));
    doc << rrect(W * 0.04, H * 0.14, W * 0.92, H * 0.2, 6, shaded(doc, wood, sw));
    doc << "</g>";
    doc << rrect(W * 0.08, H * 0.36, W * 0.84, H * 0.08, 3, shaded(doc, palette::gold, 1.5));
    for (int i = 0; i < 8; ++i) doc << circle({W * (0.12 + 0.108 * i), H * 0.24}, 3, flat(palette::gold, 1));
    doc << path("M" + P({W * 0.08, H * 0.18}) + " L" + P({W * 0.92, H * 0.18}), strokeOnly(wood.lighter(0.35), 2, 0.7));
    return doc.str();
}

// The wooden spoon, its bowl down in the paste.
std::string drawSpoon(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h, sw = 2.2;
    Color wood = Color::hex("#c98a3d");
    doc << "<g filter=\"" + doc.shadow(2, 3, 0.25) + "\">";
    doc << path(limb({W / 2, H * 0.05}, {W / 2, H * 0.66}, W * 0.1, W * 0.08), shaded(doc, wood, sw));
    doc << ellipse({W / 2, H * 0.82}, W * 0.38, H * 0.15, 0, shaded(doc, wood, sw));
    doc << "</g>";
    doc << ellipse({W / 2, H * 0.84}, W * 0.26, H * 0.1, 0, fillOnly(Color::hex("#f0a30a").str(), 0.9));
    doc << path("M" + P({W * 0.45, H * 0.08}) + " L" + P({W * 0.45, H * 0.6}), strokeOnly(wood.lighter(0.4), 2, 0.7));
    return doc.str();
}

// The leaf that spreads the paste, its tip yellow with haldi.
std::string drawHaldiLeaf(const Context& cx) {
    Svg doc(cx.pic.width, cx.pic.height);
    const double W = doc.w, H = doc.h;
    std::string leaf = "M" + P({W * 0.04, H * 0.5}) + " C" + P({W * 0.3, H * 0.02}) + " " + P({W * 0.7, H * 0.02}) + " " + P({W * 0.97, H * 0.5}) +
                       " C" + P({W * 0.7, H * 0.98}) + " " + P({W * 0.3, H * 0.98}) + " " + P({W * 0.04, H * 0.5}) + "Z";
    doc << path(leaf, shaded(doc, palette::leaf, 2) + " filter=\"" + doc.shadow(1.5, 2, 0.25) + "\"");
    doc << path("M" + P({W * 0.06, H * 0.5}) + " L" + P({W * 0.92, H * 0.5}), strokeOnly(palette::leaf.darker(0.3), 1.6));
    for (int i = 1; i < 6; ++i) {
        double x = W * (0.1 + 0.14 * i);
        doc << path("M" + P({x, H * 0.5}) + " L" + P({x + W * 0.08, H * 0.2}) + " M" + P({x, H * 0.5}) + " L" + P({x + W * 0.08, H * 0.8}),
                      strokeOnly(palette::leaf.darker(0.2), 1.1, 0.7));
    }
    std::string clip = clipPaths(doc, {leaf});
    doc << "<g clip-path=\"" + clip + "\">" +
               ellipse({W * 0.88, H * 0.5}, W * 0.2, H * 0.5, 0, fillOnly(kPaste.str(), 0.92)) + "</g>";
    return doc.str();
}

}  // namespace

void addBodyCare(std::vector<Entry>& out) {
    out.push_back({"HD_hand.png", drawHand});
    out.push_back({"LS_leg.png", [](const Context& cx) { return drawLeg(cx, kSpaLeg); }});
    out.push_back({"LD_Leg.png", [](const Context& cx) { return drawLeg(cx, kMehndiLeg); }});
    out.push_back({"Fish_leg.png", drawFishLeg});
    out.push_back({"HS_Nailwhite.png", [](const Context& cx) { return drawNailTips(cx, true); }});
    out.push_back({"LS_Whitenail.png", [](const Context& cx) { return drawNailTips(cx, false); }});
    out.push_back({"HS_Nail%d.png", [](const Context& cx) { return drawNailClip(cx, true); }});
    out.push_back({"LS_Nail%d.png", [](const Context& cx) { return drawNailClip(cx, false); }});
    // Where the spa scenes put their mask and dirt.
    out.push_back({"HS_BlueMask.png", [](const Context& cx) { return drawMask(cx, {true, 396, 790}); }});
    out.push_back({"HS_dust.png", [](const Context& cx) { return drawDirt(cx, {true, 408, 806}); }});
    out.push_back({"LS_BlueMask.png", [](const Context& cx) { return drawMask(cx, {false, 370, 753}); }});
    out.push_back({"LS_dust.png", [](const Context& cx) { return drawDirt(cx, {false, 357, 730}); }});
    out.push_back({"Bubble.png", drawBubble});
    out.push_back({"Drop.png", drawDrop});
    out.push_back({"H_girl.png", drawHaldiGirl});
    // The spa's tools and props.
    out.push_back({"SV_SoapPanel.png", [](const Context& cx) { return iconPicture(cx, "soap", 0.02); }});
    out.push_back({"SV_SoapUse.png", [](const Context& cx) { return iconPicture(cx, "soap", 0.02); }});
    out.push_back({"SV_SoapBox1.png", drawSoapBox});
    out.push_back({"SV_panel_plate1.png", [](const Context& cx) { return drawDish(cx, Color::hex("#aee3e8"), false); }});
    out.push_back({"SV_panel_plate.png", [](const Context& cx) { return drawDish(cx, Color::hex("#e0b04a"), true); }});
    out.push_back({"SV_PanelShower.png", [](const Context& cx) { return iconPicture(cx, "shower", 0.04); }});
    out.push_back({"SV_UseShower.png", drawHandShower});
    out.push_back({"SV_PanelTowel.png", [](const Context& cx) { return drawTowel(cx, true); }});
    out.push_back({"SV_UseTowel.png", [](const Context& cx) { return drawTowel(cx, false); }});
    out.push_back({"HS_SpaBrush1_Panel.png", drawMaskBrush});
    out.push_back({"HS_MaskBottle1.png", drawMaskJar});
    out.push_back({"HS_NailCutterPanel.png", [](const Context& cx) { return drawClipper(cx, false, true); }});
    out.push_back({"HS_NailCutter1.png", [](const Context& cx) { return drawClipper(cx, false, false); }});
    out.push_back({"HS_NailCutter2.png", [](const Context& cx) { return drawClipper(cx, true, false); }});
    out.push_back({"HS_NailShaper.png", drawNailFile});
    out.push_back({"HS_NailShaperUse.png", drawNailFile});
    out.push_back({"HS_BowlUse.png", drawBigBowl});
    out.push_back({"HS_Bowlwater.png", drawBowlWater});
    out.push_back({"HS_RoseLeaf.png", drawRosePetal});
    out.push_back({"HS_PanelBowl.png", drawPanelBowl});
    out.push_back({"HS_PanelRose.png", [](const Context& cx) { return iconPicture(cx, "rose", 0.02); }});
    out.push_back({"HS_Perfume.png", drawPerfume});
    out.push_back({"HS_perfumeUse.png", drawPerfume});
    out.push_back({"HD_shining.png", drawShine});
    out.push_back({"LD_shining.png", drawShine});
    out.push_back({"LS_FishPanel.png", drawFishButton});
    out.push_back({"Fish_Back.png", drawTankBack});
    out.push_back({"Fish_Front.png", drawTankFront});
    out.push_back({"Fish_Dust.png", drawSpeck});
    out.push_back({"Fish_Animation%d.png", drawFish});
    out.push_back({"HD_HandItem%d_%d.png", [](const Context& cx) { return drawMehndi(cx, false); }});
    out.push_back({"LD_HandItem%d_%d.png", [](const Context& cx) { return drawMehndi(cx, true); }});
    out.push_back({"HD_PanelItem%d.png", [](const Context& cx) {
                       int n = cx.pic.numbers.empty() ? 1 : cx.pic.numbers[0];
                       return drawMehndiButton(cx, std::clamp(n - 1, 0, 5), false);
                   }});
    // The leg's own buttons: 3 the foot's flower, 4 the ankle, 5 the shin.
    out.push_back({"LD_PanelItem%d.png", [](const Context& cx) {
                       int n = cx.pic.numbers.empty() ? 3 : cx.pic.numbers[0];
                       return drawMehndiButton(cx, std::clamp(n, 3, 5), n != 3);
                   }});
    out.push_back({"H_haldi.png", drawHaldiPaste});
    out.push_back({"H_lefe.png", drawHaldiLeaf});
    out.push_back({"H_haldiremover.png", [](const Context& cx) { return iconPicture(cx, "sponge", 0.04); }});
    out.push_back({"HMK_stand.png", drawStand});
    out.push_back({"HMK_Mainjar.png", [](const Context& cx) { return drawJar(cx, true); }});
    out.push_back({"HMK_JarBack.png", [](const Context& cx) { return drawJar(cx, false); }});
    out.push_back({"HMK_Haldi%d.png", [](const Context& cx) {
                       bool both = !cx.pic.numbers.empty() && cx.pic.numbers[0] == 2;  // turmeric with the flour on it
                       return drawPowder(cx, Color::hex("#f4b90d"), both ? Color::hex("#f5deb3") : Color::hex("#f9d55b"), false);
                   }});
    out.push_back({"HMK_Haldi2Full.png", [](const Context& cx) { return drawPowder(cx, Color::hex("#f0d39c"), Color::hex("#fbeed2"), false); }});
    out.push_back({"HMK_Haldi2Upper.png", [](const Context& cx) { return drawPowder(cx, Color::hex("#f8e08e"), Color::hex("#fdf1c4"), true); }});
    out.push_back({"HMK_Mixture%d.png", drawMixture});
    out.push_back({"HMK_PanelItem%d.png", drawPourBottle});
    out.push_back({"HMK_spoon.png", drawSpoon});
}

}  // namespace mg::assets::art
