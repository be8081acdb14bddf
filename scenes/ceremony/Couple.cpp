// The couple drawn from the Which... choice globals.
#include "scenes/ceremony/Couple.h"

#include "globals/Globals.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
constexpr float kCoupleScale = 0.7f;

struct OutfitRow {
    Vec2 pos;
    int defaultItem;
    bool shown;
};
// Fallbacks for an unchosen piece: with choice 0, piece 1 appears as MDV_Panel1_UI0.png, while
// piece 2 gets MDV_Panel2_UI1.png but stays hidden. A choice of 4 for piece 2 loads
// MDV_Panel2_UI4.png and shows it.
const OutfitRow kOutfit[3] = {{{328, 454}, 0, true}, {{325, 704}, 1, false}, {{325, 903}, 1, false}};

Layer* addFigureLayer(Node* parent, Vec2 pos) {
    auto layer = createDesignLayer();
    // Callers keep this plain pointer; the parent holds the layer once the local handle goes out
    // of scope.
    Layer* raw = layer.get();
    parent->addChild(layer, 0);
    raw->setPosition(pos);
    raw->setScale(kCoupleScale);
    return raw;
}
}  // namespace

std::string Couple::outfitPicture(int c, int item) { return pictureName("MDV_Panel%d_UI%d.png", c, item); }

Couple Couple::build(Node* parent, Vec2 bridePos, Vec2 groomPos) {
    Couple c;
    c.brideLayer = addFigureLayer(parent, bridePos);
    c.bride = BrideFigure::build(c.brideLayer);
    c.brideFaceLayer = c.bride.headLayer;

    c.groomLayer = addFigureLayer(parent, groomPos);
    c.groomFace = createSprite(c.groomLayer, "MD_Face1.png", {329, 843}, 2);
    for (int i = 0; i < 3; ++i) {
        // The choice array counts pieces from 1, the table and groomOutfit from 0.
        const int chosen = WhichBoyItems[i + 1];
        Sprite* piece = createSprite(c.groomLayer, outfitPicture(i + 1, chosen ? chosen : kOutfit[i].defaultItem),
                                     kOutfit[i].pos, 3);
        piece->setVisible(kOutfit[i].shown || chosen != 0);
        c.groomOutfit[i] = piece;
    }
    return c;
}
