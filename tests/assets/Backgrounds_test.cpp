// The drawn backgrounds are mirror-symmetric about their vertical middle. On a wide screen the
// game lays a copy flipped left-right on each side of the background (createSpriteBG); a flipped
// copy meets the picture edge to edge whatever it shows, but only a symmetric picture makes each
// copy the same scene as the middle one rather than its mirror image (beams and folds that fall
// the other way, a motif on the other side). On tall screens the copies above and below are
// flipped top to bottom, so their seam rows are the picture's own edge rows: nothing in the
// picture has to hold for that. Each template is rendered as the pack renders it and compared
// with its own mirror image in small blocks; what may differ is anti-aliasing and small details
// (a glint on the mirror, the light on a leaf, which of two flowers overlaps the other), not
// whole patterns or motifs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "Manifest.h"
#include "art/Art.h"
#include "art/Render.h"

namespace art = mg::assets::art;

namespace {

struct Asymmetry {
    int offBlocks = 0;  // blocks whose mean colour differs from their mirror block's by more than kBlockTolerance
    int blocks = 0;
    int worst = 0;      // the largest difference of a block (0..255)
    int worstX = -1, worstY = -1;  // its top left pixel
};

// The picture is compared in blocks of kBlock x kBlock pixels, colour weighted by coverage: along
// an edge anti-aliasing moves a pixel's share between its neighbours, and a block averages that
// out, while a motif drawn on one side only (or off the middle) changes whole blocks.
constexpr int kBlock = 4;
constexpr int kBlockTolerance = 10;
// At most this share of the blocks of a half may differ: about a 75 x 75 pixel patch of a
// background, far less than one beam of a sunburst out of step or a lantern on one side only.
constexpr double kMaxOffShare = 0.015;

// The mean of one block, premultiplied by alpha, per channel.
std::array<int, 4> blockMean(const art::Pixels& px, int bx, int by, bool mirror) {
    std::array<int, 4> sum{};
    int count = 0;
    for (int y = by; y < std::min(by + kBlock, px.height); ++y)
        for (int x = bx; x < std::min(bx + kBlock, px.width); ++x) {
            const int sx = mirror ? px.width - 1 - x : x;
            const uint8_t* p = &px.rgba[(size_t(y) * px.width + sx) * 4];
            for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3] / 255;
            sum[3] += p[3];
            ++count;
        }
    for (int& s : sum) s = count ? s / count : 0;
    return sum;
}

// How far the picture is from its left-right mirror image.
Asymmetry asymmetry(const art::Pixels& px) {
    Asymmetry a;
    for (int by = 0; by < px.height; by += kBlock)
        for (int bx = 0; bx < px.width / 2; bx += kBlock) {
            // This block against the block of the mirrored columns.
            const auto p = blockMean(px, bx, by, false), q = blockMean(px, bx, by, true);
            int d = 0;
            for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(p[c] - q[c]));
            ++a.blocks;
            if (d > kBlockTolerance) ++a.offBlocks;
            if (d > a.worst) {
                a.worst = d;
                a.worstX = bx;
                a.worstY = by;
            }
        }
    return a;
}

bool symmetric(const Asymmetry& a) { return a.offBlocks <= a.blocks * kMaxOffShare; }

art::Pixels render(const std::string& svg, int w, int h) {
    art::Pixels px;
    std::string why = art::renderSvg(svg, w, h, &px);
    EXPECT_EQ(why, "");
    return px;
}

}  // namespace

// The measure itself: a picture with a motif on one side only is caught, the same picture with
// the motif mirrored onto the other side passes, and so does a soft-edged symmetric one.
TEST(Backgrounds, TheMirrorCheckCatchesAMotifOnOneSide) {
    const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                             "<rect width=\"200\" height=\"100\" fill=\"#ffd08a\"/>";
    const std::string lantern = "<circle cx=\"40.3\" cy=\"30\" r=\"12\" fill=\"#e2384d\"/>";
    const std::string mirroredLantern = "<circle cx=\"159.7\" cy=\"30\" r=\"12\" fill=\"#e2384d\"/>";
    EXPECT_FALSE(symmetric(asymmetry(render(head + lantern + "</svg>", 200, 100))));
    EXPECT_TRUE(symmetric(asymmetry(render(head + lantern + mirroredLantern + "</svg>", 200, 100))));
    // A shape a little off the middle (3 pixels) is caught too.
    EXPECT_FALSE(symmetric(
        asymmetry(render(head + "<ellipse cx=\"103\" cy=\"50\" rx=\"30\" ry=\"40\" fill=\"#8e1b3a\"/></svg>", 200, 100))));
}

TEST(Backgrounds, EveryDrawnBackgroundIsMirrorSymmetric) {
    const mg::assets::Manifest manifest = mg::assets::loadManifest(MG_MANIFEST_DIR);
    const art::IconSet icons = art::IconSet::load(MG_NOTO_ICONS);
    int checked = 0;
    for (const auto& pic : manifest.pictures) {
        if (pic.kind != "background") continue;
        // The wedding's two full-screen moments (the rounds, the blessing) show the couple side
        // by side in the middle: a picture of people, not a backdrop, which no mirror can hold.
        if (pic.name == "WV_Use_3_Item_1.png" || pic.name == "WV_Use_6_Item_1.png") continue;
        const art::Draw* draw = art::findTemplate(pic);
        if (!draw) continue;  // painted: a gradient symmetric by construction
        art::Context cx{pic, icons, {}};
        const std::string svg = (*draw)(cx);
        if (svg.empty() || !cx.missing.empty()) continue;  // falls back to the painting in the pack
        SCOPED_TRACE(pic.name);
        const art::Pixels px = render(svg, pic.width, pic.height);
        ASSERT_EQ(px.width, pic.width);
        const Asymmetry a = asymmetry(px);
        EXPECT_TRUE(symmetric(a)) << pic.name << ": " << a.offBlocks << " of " << a.blocks << " blocks of " << kBlock << " px differ from their mirror image, the worst by "
                                  << a.worst << " at (" << a.worstX << ", " << a.worstY << ")";
        ++checked;
    }
    // Every background of the manifest has its template (the title, the levels, each scene).
    EXPECT_GE(checked, 15);
}
