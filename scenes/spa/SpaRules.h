// What the spa's care tools do: the states of the spots over the hand or leg and of the
// nails, the spot rules (which spots a tool changes, from what to what, and what ends its
// step) and, beside them, the nail rules. SpaScene plays them; the tables are SpaRules.cpp.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace mg {
class Sprite;
}

namespace spa {

// What a tool does while it is held.
enum class ToolKind {
    Soap,        // foams the spots
    ShowerDust,  // turns the spots into drops and rinses the dirt away
    ShowerMask,  // turns the spots into drops and rinses the mask away
    Towel,       // dries the drops
    MaskBrush,   // brushes the mask on, spot by spot
    NailCutter,  // cuts the nails
    NailFile,    // files the nails already cut
    Tapped,      // used by a tap, never held (the scene's tapTool)
    Own,         // held, with a rule of the scene's own (takeOwnTool, moveOwnTool)
};

// What a spot over the hand or leg holds. The spot's sprite carries it as its tag, so that
// a dump shows it; every page starts with all spots Clean.
enum class SpotState {
    Clean = 1,    // nothing on it yet (the soap's foam builds up in its opacity until Foamed)
    Foamed = 3,   // full of foam
    Brushed = 5,  // the mask brush has passed
    Drop = 10,    // a water drop, dripping
    Dried = 12,   // a drop the towel has taken
};

// A nail, carried as its sprite's tag like the spots.
enum class NailState { Uncut = -1, Cut = 1, Filed = 2 };

// Number of spots that must be full of foam before the soap is done: all but one.
inline constexpr int kSoapSpotsNeeded = 20;

// Where a tool works on the spots.
enum class Reach {
    ToolBox,    // the held tool's own box
    Around,     // a box placed from the held tool's position (SpotRule::around)
    MaskProbe,  // the mask brush's probe, swept back along the stroke
};

// A coat over the body that a rule rinses off or paints on, a little per spot.
enum class Coat { None, Dust, Mask };

enum class StepEnd {
    LightNext,  // the tool's icon dims to usedOpacity and the next icon lights up
    TurnPage,   // the next tool's page is shown; only the towel after the mask rinse dims
};

// What a care tool does to the spots under it while it moves.
struct SpotRule {
    ToolKind tool;
    Reach reach;
    mg::Rect around{};                           // for Reach::Around, from the tool's position
    std::optional<SpotState> from = std::nullopt;  // the spots it takes; none: every spot not yet `to`
    SpotState to;
    int buildUp = 0;                // opacity a pass adds before the spot turns `to` (0: at once)
    const char* rubbing = nullptr;  // rubbing sound, played unless its cool-down still runs
    float coolDown = 0;
    bool rubsAnyCovered = false;    // the sound plays over any spot covered, not only a changed one
    Coat rinses = Coat::None, paints = Coat::None;
    int spotsNeeded = 0;            // spots turned that end the step at once; 0: none left to take
    StepEnd end = StepEnd::LightNext;
    uint8_t usedOpacity = 100;      // the tool's icon once its step is over
};

// Where a nail tool finds its nail.
enum class NailReach {
    ToolOverPoint,   // the tool's box holds the nail's point
    NailUnderProbe,  // the nail's box meets the file probe, 100 pt above the finger
};

// What a nail tool does to the first nail under it that it takes.
struct NailRule {
    ToolKind tool;
    NailReach reach;
    NailState from, to;
    const char* sound;
    bool soundLoops = false;  // held until the finger lifts (the file's rasp)
    mg::Vec2 restOffset{};    // where the tool rests, from the nail's tool point
    int nailsWhenDone;        // nailCount that ends the step (the cutter leaves it at 6: the file ends at 11)
    void (*nailLook)(mg::Sprite* nail);
    mg::ActionPtr (*toolMotion)(mg::Vec2 rest);
};

// The rule of a care tool, or null for a tool with none of that kind.
const SpotRule* spotRuleFor(ToolKind kind);
const NailRule* nailRuleFor(ToolKind kind);

// The spot rule takes a spot in this state.
inline bool takes(const SpotRule& rule, SpotState state) { return rule.from ? state == *rule.from : state != rule.to; }

}  // namespace spa
