// The bride's face parts as one table (picture, place, z, shown at start, category) and
// the choices laid over them.
#include "scenes/shared/BrideFace.h"

#include "globals/Globals.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {

// Tells buildDefault() which member of BrideFace receives the sprite of a row.
enum class Slot { Body, Face, EyeOverlay, EyeLine, Lips, Category };

// One sprite of the face. `category` is the index into BrideFace::parts and is read only for
// Slot::Category; the other rows carry 0.
struct PartRow {
    const char* file;
    Vec2 pos;
    Vec2 headPos;  // where the head-only face differs
    int z;
    bool shown;
    Slot slot;
    int category;  // for Slot::Category
};

// In drawing order; the body is skipped for the head.
const PartRow kParts[] = {
    {"SV_Character1.png", {402, 225}, {402, 225}, 1, true, Slot::Body, 0},
    {"SV_Character2.png", {405, 604}, {407, 604}, 1, true, Slot::Face, 0},
    {"MV_EyeBallUsed0.png", {406, 595}, {406, 595}, 1, true, Slot::Category, facecat::EyeBall},
    {"SV_Character5.png", {404, 607}, {404, 607}, 1, true, Slot::EyeOverlay, 0},
    {"MV_UseItem_3_1.png", {406, 603}, {406, 603}, 1, false, Slot::Category, facecat::EyeShadow},
    {"SV_EyeLine.png", {405, 603}, {405, 602}, 1, true, Slot::EyeLine, 0},
    {"MV_UseItem_4_0.png", {404, 611}, {404, 611}, 1, true, Slot::Category, facecat::EyeLash},
    {"MV_EyeBrow0.png", {405, 641}, {405, 641}, 1, true, Slot::Category, facecat::EyeBrow},
    {"MV_UseItem_5_0.png", {406, 447}, {406, 447}, 1, true, Slot::Lips, 0},
    {"MV_UseItem_5_0.png", {406, 447}, {406, 447}, 1, true, Slot::Category, facecat::Lipstick},
    {"MV_UseItem_2_8.png", {404, 500}, {404, 500}, 1, false, Slot::Category, facecat::Blush},
    {"MV_Earing1.png", {404, 449}, {404, 449}, 3, false, Slot::Category, facecat::Earring},
    {"MV_Necklace1.png", {418, 252}, {418, 252}, 2, false, Slot::Category, facecat::Necklace},
    {"MV_Nosering1.png", {428, 500}, {428, 500}, 2, false, Slot::Category, facecat::NoseRing},
    {"MV_Hair0.png", {382, 454}, {382, 454}, 2, true, Slot::Category, facecat::Hair},
    {"MV_Bindi1.png", {406, 643}, {406, 643}, 2, false, Slot::Category, facecat::Bindi},
    {"MV_Tika1.png", {347, 769}, {347, 769}, 2, false, Slot::Category, facecat::Tika},
};

// Picture pattern and global of each category, by category number.
struct CategoryRow {
    const char* pattern;
    // Points at the global itself, so each read sees the current choice and choose() can write
    // through it.
    int* choice;
};
// Indexed directly by category number, so the rows must stay in the order of the facecat values:
// Blush is 3 and finds its row after the filler, Hair and NoseRing. The null row only fills index
// 0.
const CategoryRow kCategories[facecat::kCount + 1] = {
    {nullptr, nullptr},
    {"MV_Hair%d.png", &WhichHairTouch},
    {"MV_Nosering%d.png", &WhichNoseRingTouch},
    {"MV_UseItem_2_%d.png", &WhichBlushTouch},
    {"MV_Earing%d.png", &WhichEaringTouch},
    {"MV_EyeBallUsed%d.png", &WhichEyeBallTouch},
    {"MV_UseItem_4_%d.png", &WhichEyeLashTouch},
    {"MV_UseItem_3_%d.png", &WhichEyeShadowTouch},
    {"MV_UseItem_5_%d.png", &WhichLipstickTouch},
    {"MV_Necklace%d.png", &WhichNecklaceTouch},
    {"MV_Bindi%d.png", &WhichBindiTouch},
    {"MV_EyeBrow%d.png", &WhichEyeBrowTouch},
    {"MV_Tika%d.png", &WhichTikaTouch},
};

// The order in which kept choices are laid over the face.
const int kKeptOrder[] = {facecat::Hair,     facecat::Tika,    facecat::EyeBrow, facecat::NoseRing,
                          facecat::Bindi,    facecat::Earring, facecat::Necklace, facecat::Blush,
                          facecat::EyeBall,  facecat::EyeLash, facecat::EyeShadow, facecat::Lipstick};

// Keeps 0 out as well, because that row has neither a pattern nor a global.
bool validCategory(int c) { return c >= 1 && c <= facecat::kCount; }

}  // namespace

// Category 1 with item 3 names "MV_Hair3.png"; a category outside 1..12 gives an empty string.
std::string BrideFace::pictureFor(int category, int item) {
    return validCategory(category) ? pictureName(kCategories[category].pattern, item) : std::string();
}

int* BrideFace::choiceOf(int category) { return validCategory(category) ? kCategories[category].choice : nullptr; }

// Walks kParts once, creating a sprite for each row and storing it by its slot. For the head the
// body row is passed over, so `body` stays null and must be tested before use.
BrideFace BrideFace::buildDefault(Node* parent, Style style) {
    BrideFace f;
    const bool head = style == Style::Head;
    for (const PartRow& row : kParts) {
        if (head && row.slot == Slot::Body) continue;
        Sprite* s = createSprite(parent, row.file, head ? row.headPos : row.pos, unsigned(row.z));
        // Parts hidden at the start, such as the earring, are created all the same, so apply()
        // only has to show them and change their picture.
        s->setVisible(row.shown);
        switch (row.slot) {
            case Slot::Body: f.body = s; break;
            case Slot::Face: f.face = s; break;
            case Slot::EyeOverlay: f.eyeOverlay = s; break;
            case Slot::EyeLine: f.eyeLine = s; break;
            case Slot::Lips: f.lips = s; break;
            case Slot::Category: f.parts[row.category] = s; break;
        }
    }
    // The pointer is used without a test, so kParts must keep its EyeBall row for both styles.
    f.eyeBallRestPosition = f.parts[facecat::EyeBall]->position();
    return f;
}

BrideFace BrideFace::build(Node* parent, Style style) {
    BrideFace f = buildDefault(parent, style);
    f.applyKept();
    return f;
}

// An unknown category or a part that was not built is passed over quietly. The part is made
// visible because several start hidden; nothing here hides one again.
void BrideFace::apply(int category, int item) {
    if (!validCategory(category) || !parts[category]) return;
    parts[category]->setVisible(true);
    parts[category]->setTexture(pictureFor(category, item));
}

// The range test is needed here too, since choiceOf() gives null outside 1..12. The global is
// written even when the face has no such part and apply() did nothing.
void BrideFace::choose(int category, int item) {
    if (!validCategory(category)) return;
    apply(category, item);
    *choiceOf(category) = item;
}

// A choice of 0 or less is skipped and not reset: the part keeps the picture and visibility it has
// now, which right after buildDefault() are the defaults.
void BrideFace::applyKept() {
    for (int c : kKeptOrder)
        if (*choiceOf(c) > 0) apply(c, *choiceOf(c));
}

std::string BrideFigure::dressPicture(int item) { return pictureName("DV_Dress%d.png", item); }

BrideFigure BrideFigure::buildDefault(Node* parent) {
    BrideFigure b;
    b.dress = createSprite(parent, dressPicture(0), {392, 515}, 3);
    auto head = createDesignLayer();
    // The figure keeps plain pointers to nodes that hang under `parent`, so it must not be used
    // once they are gone.
    b.headLayer = head.get();
    // The dress has z 3 as well, so the head must be added after it to be drawn on top.
    parent->addChild(head, 3);
    b.headLayer->setPosition(7, 370);
    // The parts keep their full-size coordinates inside the layer; two parts 100 points apart
    // there end up 25 apart in `parent`.
    b.headLayer->setScale(0.25f);
    b.face = BrideFace::buildDefault(b.headLayer, BrideFace::Style::Head);
    return b;
}

BrideFigure BrideFigure::build(Node* parent) {
    BrideFigure b = buildDefault(parent);
    b.applyKept();
    return b;
}

void BrideFigure::applyKept() {
    face.applyKept();
    // With no kept dress the sprite keeps its present picture, so a dress shown earlier is not
    // taken back to "DV_Dress0.png".
    if (WhichDressTouch > 0) dress->setTexture(dressPicture(WhichDressTouch));
}
