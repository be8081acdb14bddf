// The spot and nail rules of the spa's care tools.
#include "scenes/spa/SpaRules.h"

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace spa {

using mg::ActionPtr;
using mg::Sprite;
using mg::Vec2;

// The step of a spot tool is over when no spot is left for it to take, after a move; the
// soap's at once, when its twentieth spot is full.
const SpotRule kSpotRules[] = {
    {.tool = ToolKind::Soap, .reach = Reach::ToolBox, .from = SpotState::Clean, .to = SpotState::Foamed,
     .buildUp = 60, .rubbing = "applying_mask.mp3", .coolDown = 0.86f, .rubsAnyCovered = true,
     .spotsNeeded = kSoapSpotsNeeded, .usedOpacity = 150},
    {.tool = ToolKind::ShowerDust, .reach = Reach::Around, .around = {-125, -50, 70, 70}, .to = SpotState::Drop,
     .rinses = Coat::Dust},
    {.tool = ToolKind::ShowerMask, .reach = Reach::Around, .around = {-125, -50, 70, 70}, .to = SpotState::Drop,
     .rinses = Coat::Mask},
    {.tool = ToolKind::Towel, .reach = Reach::Around, .around = {-30, -30, 60, 70}, .from = SpotState::Drop,
     .to = SpotState::Dried, .rubbing = "towel RUB.mp3", .coolDown = 0.79f, .end = StepEnd::TurnPage},
    {.tool = ToolKind::MaskBrush, .reach = Reach::MaskProbe, .to = SpotState::Brushed, .rubbing = "wax liquid rub.mp3",
     .coolDown = 1.1f, .paints = Coat::Mask},
};

// The two rules form a chain: the cutter takes a nail from Uncut to Cut, and the file accepts only
// Cut ones, so a nail cannot be filed first. Cutting makes the nail picture fully opaque; filing
// slides it down 50 points while it fades out over one second.
const NailRule kNailRules[] = {
    {.tool = ToolKind::NailCutter, .reach = NailReach::ToolOverPoint, .from = NailState::Uncut, .to = NailState::Cut,
     .sound = "plucker hair pick.mp3", .nailsWhenDone = 5,
     .nailLook = [](Sprite* nail) { nail->setOpacity(255); },
     .toolMotion = [](Vec2) -> ActionPtr {
         // The position handed in is not used: the cutter switches between its two pictures
         // without being moved.
         return mg::animate(std::vector<std::string>{"HS_NailCutter1.png", "HS_NailCutter2.png"}, 0.1f, 2);
     }},
    {.tool = ToolKind::NailFile, .reach = NailReach::NailUnderProbe, .from = NailState::Cut, .to = NailState::Filed,
     .sound = "SugInBowlSnd.mp3", .soundLoops = true, .restOffset = {-30, 50}, .nailsWhenDone = 11,
     .nailLook = [](Sprite* nail) { nail->runAction(mg::spawn(mg::moveBy(1, {0, -50}), mg::fadeOut(1))); },
     .toolMotion = [](Vec2 rest) -> ActionPtr {
         // Strokes sideways relative to the rest point: from a rest of (200, 300) the file goes to
         // (120, 330) and (170, 330), twice, 0.8 s in all. It ends at the second point, not at the
         // rest point itself.
         return mg::repeat(mg::sequence(mg::moveTo(0.2f, rest + Vec2{-80, 30}), mg::moveTo(0.2f, rest + Vec2{-30, 30})),
                           2);
     }},
};

// Finds the first row for the tool. The result points into the constant table, so it stays valid
// and must not be freed; a tool without a spot rule, such as the nail file, gives null, which the
// caller has to test.
const SpotRule* spotRuleFor(ToolKind kind) {
    for (const SpotRule& r : kSpotRules)
        if (r.tool == kind) return &r;
    return nullptr;
}

// The same search over the nail rules: only NailCutter and NailFile have a row, and other kinds
// give null.
const NailRule* nailRuleFor(ToolKind kind) {
    for (const NailRule& r : kNailRules)
        if (r.tool == kind) return &r;
    return nullptr;
}

}  // namespace spa
