// One picture of the pack, made from its template or painted: what falls back and how (a
// damaged or missing icon set, an icon the set lacks, an SVG librsvg refuses, a template that
// draws nothing or fails), always at the manifest size; and the PNG encoder, lossless in its
// exact forms, true to the look in its palette ones, and free of anything that would differ
// between two runs.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "Pictures.h"
#include "PngWriter.h"
#include "art/Svg.h"

namespace fs = std::filesystem;
using namespace mg::assets;

namespace {

// A one-icon set in Iconify JSON, and the same text cut off half-way.
const std::string kIconSet =
    R"({"prefix": "t", "width": 16, "height": 16, "icons": {"dot": {"body": "<circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#e63946\"/>"}},
        "aliases": {"red-dot": {"parent": "dot"}}})";

class AssetPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0);
        ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    }
    static void TearDownTestSuite() {
        IMG_Quit();
        TTF_Quit();
    }
    void SetUp() override {
        dir = fs::temp_directory_path() / ("mg_asset_pictures_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream(dir / "good.json") << kIconSet;
        std::ofstream(dir / "truncated.json") << kIconSet.substr(0, kIconSet.size() / 2);
    }
    void TearDown() override { fs::remove_all(dir); }

    static PictureSpec item() {
        PictureSpec p;
        p.name = "Test_Item3.png";
        p.width = 120;
        p.height = 90;
        p.kind = "item";
        p.label = "Item";
        p.style = nlohmann::json::object();
        return p;
    }
    fs::path dir;
    TextRenderer text{MG_PACK_FONT};
};

std::string iconTemplate(const art::Context& cx) { return art::iconPicture(cx, "red-dot"); }

}  // namespace

TEST_F(AssetPictures, FallsBackToThePaintingPictureByPicture) {
    struct Case {
        const char* what;
        const char* iconFile;  // in the scratch directory ("absent.json" does not exist)
        art::Draw draw;
        bool drawn, wantedIcons;
        std::string warning;  // a part of the one warning ("" = none)
    } cases[] = {
        {"icon found", "good.json", iconTemplate, true, false, ""},
        {"icon set truncated", "truncated.json", iconTemplate, false, true, ""},
        {"icon set missing", "absent.json", iconTemplate, false, true, ""},
        {"icon not in the set", "good.json", [](const art::Context& cx) { return art::iconPicture(cx, "no-such-icon"); },
         false, false, "icon \"no-such-icon\" is not in the icon set"},
        {"SVG librsvg refuses", "good.json", [](const art::Context&) { return std::string("<svg><g></svg>"); }, false,
         false, "librsvg refused its SVG"},
        {"SVG that draws nothing", "good.json",
         [](const art::Context& cx) { return art::Svg(cx.pic.width, cx.pic.height).str(); }, false, false,
         "its SVG drew nothing"},
        {"template that fails", "good.json",
         [](const art::Context&) -> std::string { throw std::runtime_error("no such colour"); }, false, false,
         "its template failed (no such colour)"},
        {"template that does not draw it", "good.json", [](const art::Context&) { return std::string(); }, false,
         false, ""},
    };
    const PictureSpec pic = item();
    const Picture painted = paintPixels(pic, text);
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        art::IconSet icons = art::IconSet::load((dir / c.iconFile).string());
        EXPECT_EQ(icons.empty(), c.wantedIcons) << icons.problem();
        PictureResult r = makePicture(pic, &c.draw, icons, text);
        ASSERT_EQ(r.pixels.width, pic.width);
        ASSERT_EQ(r.pixels.height, pic.height);
        ASSERT_EQ(r.pixels.rgba.size(), size_t(pic.width) * pic.height * 4);
        EXPECT_EQ(r.drawn, c.drawn);
        EXPECT_EQ(r.wantedIcons, c.wantedIcons);
        EXPECT_EQ(r.holdsIcons, c.drawn);
        if (c.warning.empty()) {
            EXPECT_EQ(r.warning, "");
        } else {
            EXPECT_NE(r.warning.find(pic.name), std::string::npos) << r.warning;
            EXPECT_NE(r.warning.find(c.warning), std::string::npos) << r.warning;
        }
        if (c.drawn) EXPECT_NE(r.pixels.rgba, painted.rgba);
        else EXPECT_EQ(r.pixels.rgba, painted.rgba) << "not the plain painting";
    }
}

TEST_F(AssetPictures, DamagedIconSetsSayWhy) {
    EXPECT_NE(art::IconSet::load((dir / "truncated.json").string()).problem().find("damaged or truncated"),
              std::string::npos);
    EXPECT_NE(art::IconSet::load((dir / "absent.json").string()).problem().find("cannot open"), std::string::npos);
    art::IconSet good = art::IconSet::load((dir / "good.json").string());
    EXPECT_EQ(good.problem(), "");
    ASSERT_TRUE(good.find("red-dot"));  // through its alias
    EXPECT_EQ(good.find("red-dot")->width, 16);
}

TEST_F(AssetPictures, TheTemplateIsRenderedAtTheManifestSize) {
    // The template's document is twice the size: librsvg scales it into the picture.
    art::Draw big = [](const art::Context& cx) {
        art::Svg doc(cx.pic.width * 2, cx.pic.height * 2);
        doc << "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(doc.w / 2) + "\" height=\"" + std::to_string(doc.h) +
                   "\" fill=\"#ff0000\"/>";
        return doc.str();
    };
    art::IconSet none;
    PictureResult r = makePicture(item(), &big, none, text);
    ASSERT_TRUE(r.drawn) << r.warning;
    ASSERT_EQ(r.pixels.width, 120);
    auto at = [&](int x, int y) { return &r.pixels.rgba[(size_t(y) * 120 + x) * 4]; };
    EXPECT_EQ(at(10, 45)[0], 255);  // the left half is red
    EXPECT_EQ(at(10, 45)[3], 255);
    EXPECT_EQ(at(110, 45)[3], 0);  // the right half is clear
}

namespace {

Picture decode(const std::vector<uint8_t>& png) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(png.size()));
    SDL_Surface* raw = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    Picture p{s->w, s->h, std::vector<uint8_t>(size_t(s->w) * s->h * 4)};
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&p.rgba[size_t(y) * s->w * 4], static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                    size_t(s->w) * 4);
    SDL_FreeSurface(s);
    return p;
}

std::vector<std::string> chunkTypes(const std::vector<uint8_t>& png) {
    std::vector<std::string> out;
    for (size_t at = 8; at + 8 <= png.size();) {
        uint32_t len = uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        out.emplace_back(reinterpret_cast<const char*>(&png[at + 4]), 4);
        at += 12 + len;
    }
    return out;
}

}  // namespace

TEST_F(AssetPictures, PngsAreLosslessInTheirExactForms) {
    struct Case {
        const char* what;
        int colours;  // distinct colours of the picture
        bool opaque;
        PngForm form;
    } cases[] = {
        {"two colours", 2, false, PngForm::Palette},      {"a few colours", 5, false, PngForm::Palette},
        {"a full palette", 256, false, PngForm::Palette}, {"opaque, many colours", 5000, true, PngForm::Rgb},
        {"translucent, many colours", 5000, false, PngForm::Rgba},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Picture p{97, 61, std::vector<uint8_t>(97 * 61 * 4)};
        for (int i = 0; i < 97 * 61; ++i) {
            uint32_t k = uint32_t(i * 7919) % uint32_t(c.colours);
            uint8_t* px = &p.rgba[size_t(i) * 4];
            px[0] = uint8_t(k * 37);
            px[1] = uint8_t(k >> 4);
            px[2] = uint8_t(k * 11 + 3);
            px[3] = c.opaque ? 255 : uint8_t(128 + k % 128);  // never 0: every colour stays distinct
        }
        PngForm form;
        std::vector<uint8_t> png = encodePng(p, &form);
        EXPECT_EQ(form, c.form);
        Picture back = decode(png);
        ASSERT_EQ(back.width, 97);
        ASSERT_EQ(back.height, 61);
        EXPECT_TRUE(back.rgba == p.rgba) << "pixels changed";
        for (auto& t : chunkTypes(png))
            EXPECT_TRUE(t == "IHDR" || t == "PLTE" || t == "tRNS" || t == "IDAT" || t == "IEND") << t;
        EXPECT_EQ(encodePng(p), png);
    }
}

TEST_F(AssetPictures, GradientsKeepTheirLookInAPalette) {
    // A drawn picture's kind of content: clear all round, an opaque two-way gradient with a
    // flat patch, a translucent gradient (a soft shadow) below it. Far more than 256 colours.
    const int W = 240, H = 180;
    Picture p{W, H, std::vector<uint8_t>(size_t(W) * H * 4, 0)};
    for (int y = 10; y < H - 10; ++y)
        for (int x = 10; x < W - 10; ++x) {
            uint8_t* px = &p.rgba[(size_t(y) * W + x) * 4];
            bool flat = x > 150 && y < 60;
            if (y < 120) {
                px[0] = flat ? 40 : uint8_t(200 + x * 50 / W);
                px[1] = flat ? 90 : uint8_t(60 + y * 120 / 120);
                px[2] = flat ? 200 : uint8_t(40 + (x + y) * 40 / (W + H));
                px[3] = 255;
            } else {
                px[0] = px[1] = px[2] = 30;
                px[3] = uint8_t(20 + (x * 200) / W);
            }
        }
    PngForm form;
    std::vector<uint8_t> png = encodePng(p, &form);
    EXPECT_TRUE(form == PngForm::Quantised || form == PngForm::Dithered) << int(form);
    Picture back = decode(png);
    ASSERT_EQ(back.width, W);
    // Premultiplied values, what the pixel shows over anything.
    auto shown = [](const Picture& q, int x, int y, int k) {
        const uint8_t* px = &q.rgba[(size_t(y) * q.width + x) * 4];
        return k == 3 ? double(px[3]) : double(px[k]) * px[3] / 255;
    };
    double worstBlock = 0, worstPixel = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint8_t a = p.rgba[(size_t(y) * W + x) * 4 + 3], b = back.rgba[(size_t(y) * W + x) * 4 + 3];
            if (a == 0 || a == 255) {
                ASSERT_EQ(b, a) << "opacity changed at " << x << "," << y;
            }
            for (int k = 0; k < 4; ++k) worstPixel = std::max(worstPixel, std::fabs(shown(p, x, y, k) - shown(back, x, y, k)));
        }
    // Every 6 x 6 block keeps its average colour: no bands.
    for (int by = 0; by + 6 <= H; by += 6)
        for (int bx = 0; bx + 6 <= W; bx += 6)
            for (int k = 0; k < 4; ++k) {
                double d = 0;
                for (int y = by; y < by + 6; ++y)
                    for (int x = bx; x < bx + 6; ++x) d += shown(p, x, y, k) - shown(back, x, y, k);
                worstBlock = std::max(worstBlock, std::fabs(d / 36));
            }
    EXPECT_LE(worstBlock, 2.0);
    EXPECT_LE(worstPixel, 12.0);
    // The flat patch is one exact colour, not dithered.
    for (int y = 12; y < 58; ++y)
        for (int x = 152; x < 228; ++x)
            ASSERT_EQ(std::memcmp(&back.rgba[(size_t(y) * W + x) * 4], &p.rgba[(size_t(y) * W + x) * 4], 4), 0)
                << x << "," << y;
}

TEST_F(AssetPictures, ClearPixelsAreWrittenAsClearBlack) {
    // Two pixels that differ only in the colour under alpha 0 are one palette entry.
    Picture p{2, 1, {10, 20, 30, 0, 200, 100, 50, 0}};
    PngForm form;
    Picture back = decode(encodePng(p, &form));
    EXPECT_EQ(form, PngForm::Palette);
    EXPECT_EQ(back.rgba, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0}));
}
