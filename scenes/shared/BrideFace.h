// The bride's face, drawn from the twelve makeup and jewellery choices: one sprite per
// face part, laid out once here for the makeup scene (with the body), the dress-up head,
// the wedding and the house entry (head only), so that every scene shows the same bride.
#pragma once
#include <array>
#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

// Face categories: the makeup scene's tool numbers and the first number of its item files.
namespace facecat {
enum : int {
    Hair = 1,
    NoseRing,
    Blush,
    Earring,
    EyeBall,
    EyeLash,
    EyeShadow,
    Lipstick,
    Necklace,
    Bindi,
    EyeBrow,
    Tika,
};
constexpr int kCount = 12;
}  // namespace facecat

struct BrideFace {
    // WithBody: the makeup scene's full-size bride. Head: the face alone (no body), as the
    // quarter-size head of the dressed bride draws it (face and eye line sit 1-2 pt apart).
    enum class Style { WithBody, Head };

    // Creates the parts as children of `parent` (in drawing order) with their default
    // pictures, then shows the choices kept in the Which... globals.
    static BrideFace build(mg::Node* parent, Style style);
    // The same without the kept choices: every part at its default picture.
    static BrideFace buildDefault(mg::Node* parent, Style style);

    // Shows `item` of `category` (1..12) on the face; the global is not written.
    void apply(int category, int item);
    // apply() and the category's global set to `item`.
    void choose(int category, int item);
    // Re-shows every kept choice above 0: hair, tika, eyebrow, nose ring, bindi, earring,
    // necklace, blush, eye colour, eyelash, eye shadow, lipstick.
    void applyKept();

    mg::Sprite* part(int category) const { return parts[category]; }
    // Picture of `item` in `category` ("MV_Hair%d.png" etc.).
    static std::string pictureFor(int category, int item);
    // The Which... global of `category`; null outside 1..12.
    static int* choiceOf(int category);

    mg::Sprite* body = nullptr;  // WithBody only
    mg::Sprite* face = nullptr;
    mg::Sprite* eyeOverlay = nullptr;
    mg::Sprite* eyeLine = nullptr;
    mg::Sprite* lips = nullptr;  // stays as created; the lipstick above it changes
    std::array<mg::Sprite*, facecat::kCount + 1> parts{};  // by category; [0] unused
    mg::Vec2 eyeBallRestPosition;  // the eyeballs' position right after creation
};

// The whole bride of the dress-up, wedding and house-entry scenes: the dress and, above it,
// the face as a quarter-size head (a design-sized layer scaled 0.25 about its centre, its
// lower-left corner at (7, 370) of the parent).
struct BrideFigure {
    // The dress at (392, 515), then the head layer, both at z 3 of `parent`, showing the
    // kept choices: the face's and the dress "DV_Dress%d.png" with WhichDressTouch.
    static BrideFigure build(mg::Node* parent);
    // The same with the default face and dress "DV_Dress0.png".
    static BrideFigure buildDefault(mg::Node* parent);
    // Re-shows the kept face choices, then the kept dress when WhichDressTouch > 0.
    void applyKept();
    static std::string dressPicture(int item);

    mg::Sprite* dress = nullptr;
    mg::Layer* headLayer = nullptr;
    BrideFace face;
};
