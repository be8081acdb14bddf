// Playing the spa scenes by touch: a finger that glides in small steps, the point each tool
// works with as seen from the finger (from the scene's own sprites), and one call per kind
// of step that plays it to its end as a child would: take the tool, rub, lift. Failed checks
// on the way go to the failure sink (PlayChecks.h).
#pragma once
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Director.h"
#include "harness/GameHarness.h"
#include "harness/plays/PlayChecks.h"
#include "scenes/spa/SpaScene.h"
#include "toolkit/Toolkit.h"

namespace spa_play {

using mg::GameHarness;
using mg::Vec2;
using spa::NailState;
using spa::ToolKind;

// Centre of icon i in the layer's space.
inline Vec2 iconPoint(SpaScene* s, int i) { return s->iconPositionInLayer(i); }

// One finger on the screen, in the layer's space; its moves stop being made once the tool
// it holds has gone back to the panel. It never leaves the screen, as a real one cannot.
class Finger {
public:
    Finger(GameHarness& h, SpaScene* s) : h_(h), s_(s) {}
    void down(Vec2 p) {
        at = p;
        expectOnScreen(p);
        h_.down(world(p));
        holding_ = s_->selectedTool;
    }
    void moveTo(Vec2 p) {
        at = p;
        expectOnScreen(p);
        h_.move(world(p));
        if (afterMove) afterMove();
    }
    void glide(Vec2 to, float step = 6) {
        const Vec2 from = at;
        const int n = std::max(1, int(std::ceil(from.distance(to) / step)));
        for (int i = 1; i <= n && holds(); ++i) moveTo(from + (to - from) * (float(i) / float(n)));
    }
    // Small strokes around the current point, ending where they began.
    void jiggle(int n) {
        const Vec2 home = at;
        for (int i = 0; i < n && holds(); ++i) moveTo(home + Vec2{i % 2 == 0 ? 2.0f : -2.0f, 0});
        if (holds()) moveTo(home);
    }
    void up() { h_.up(world(at)); }
    bool holds() const { return holding_ >= 0 && s_->selectedTool == holding_; }
    Vec2 at;
    std::function<void()> afterMove;  // runs after each move has been handled

private:
    Vec2 world(Vec2 p) const { return s_->convertToWorldSpace(p); }
    void expectOnScreen(Vec2 p) const {
        const Vec2 w = world(p);
        const mg::Size screen = mg::Director::get().canvasSize();
        PLAY_EXPECT_TRUE(w.x >= 0 && w.y >= 0 && w.x <= screen.width && w.y <= screen.height)
            << "a finger off the screen at " << w.x << ", " << w.y;
    }
    GameHarness& h_;
    SpaScene* s_;
    int holding_ = -1;
};

// From the finger to the point where the held tool works: the centre of the soap, of the
// shower's spray box, of the towel's box, of the mask brush's probe, of the file's probe.
inline Vec2 reach(SpaScene* s, int tool) {
    const Vec2 grip = s->adjustPosition();
    const mg::Size size = s->toolsInHand[tool]->contentSize();
    switch (s->tables().tools[tool].kind) {
        case ToolKind::ShowerDust:
        case ToolKind::ShowerMask:
            return grip + Vec2{-90, -15};
        case ToolKind::Towel:
            return grip + Vec2{0, 5};
        case ToolKind::MaskBrush:
            return {35 - size.width, size.height - 25 + layoutPosChange() / 3};
        case ToolKind::NailFile:
            return {0, 100};
        default:
            return grip;
    }
}

// Takes `tool` and works it over every spot until its step ends, then lifts.
inline void workSpots(GameHarness& h, SpaScene* s, int tool, std::function<void()> afterMove = {}) {
    Finger f(h, s);
    f.afterMove = std::move(afterMove);
    f.down(iconPoint(s, tool));
    PLAY_ASSERT_EQ(s->selectedTool, tool) << "tool " << tool << " could not be taken";
    const Vec2 r = reach(s, tool);
    for (int round = 0; round < 3 && f.holds(); ++round)
        for (Vec2 spot : s->spotPositions) {
            f.glide(spot - r);
            f.jiggle(5);
        }
    f.jiggle(4);  // the second shower ends on the move after the last drop
    PLAY_EXPECT_FALSE(f.holds()) << "tool " << tool << " did not finish its step";
    f.up();
    h.wait(1.1);
}

// The nail cutter or file, taken again for each nail, until its step turns the page.
inline void treatNails(GameHarness& h, SpaScene* s, int tool) {
    const bool filing = s->tables().tools[tool].kind == ToolKind::NailFile;
    const int page = s->panelPage;
    for (int tries = 0; tries < 12 && s->panelPage == page; ++tries) {
        int next = 0;
        while (next < 5 && s->nailState(next) != (filing ? NailState::Cut : NailState::Uncut)) ++next;
        if (next == 5) {
            h.wait(0.5);
            continue;
        }
        Finger f(h, s);
        f.down(iconPoint(s, tool));
        PLAY_ASSERT_EQ(s->selectedTool, tool);
        const Vec2 target = s->nailSprites[next]->position() - reach(s, tool);
        f.glide({target.x, f.at.y});  // along the panel, then up to the nail
        f.glide(target);
        f.up();
        h.wait(1.1);
    }
    PLAY_EXPECT_NE(s->panelPage, page) << "the nails of tool " << tool << " were not all treated";
}

// A step of the shared kinds, played to its end; false for the scene's own tools.
inline bool playSharedStep(GameHarness& h, SpaScene* s, int tool) {
    switch (s->tables().tools[tool].kind) {
        case ToolKind::NailCutter:
        case ToolKind::NailFile:
            treatNails(h, s, tool);
            return true;
        case ToolKind::Tapped:
        case ToolKind::Own:
            return false;
        default:
            workSpots(h, s, tool);
            return true;
    }
}

}  // namespace spa_play
