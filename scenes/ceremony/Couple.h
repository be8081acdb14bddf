// The bride and groom as the wedding and the house entry draw them from the player's
// choices: the dressed bride with her quarter-size head (the dress-up scenes' figure) in
// one 0.7-scale layer, and the groom's face and three outfit pieces in another.
#pragma once
#include <array>
#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "scenes/shared/BrideFace.h"

struct Couple {
    // Adds the bride's layer, then the groom's, to `parent` at z 0, with their lower-left
    // corners at the given points.
    static Couple build(mg::Node* parent, mg::Vec2 bridePos, mg::Vec2 groomPos);
    // Outfit piece `c` (1..3) for item n: "MDV_Panel%d_UI%d.png".
    static std::string outfitPicture(int c, int item);

    mg::Layer* brideLayer = nullptr;
    mg::Layer* brideFaceLayer = nullptr;  // the head, inside brideLayer
    mg::Layer* groomLayer = nullptr;
    BrideFigure bride;
    mg::Sprite* groomFace = nullptr;
    // Pieces 1..3 at [0..2]. Piece 1 shows its default from the start; pieces 2 and 3 stay
    // hidden until the groom dress-up chose them, as in that scene.
    std::array<mg::Sprite*, 3> groomOutfit{};
};
