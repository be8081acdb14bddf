// Playing the panel studios (makeup, bridal and groom dress-up) by touch: the bottom panel
// paged to a category and tapped, the side panel paged to an item and the item chosen.
// Failed checks on the way go to the failure sink (PlayChecks.h).
#pragma once
#include "harness/GameHarness.h"
#include "harness/plays/PlayChecks.h"
#include "harness/plays/Touch.h"
#include "scenes/dressup/PanelStudio.h"

namespace studio_play {

using play::centreOf;
using play::tapOn;

// Pages the bottom panel to category `c` (when it pages) and taps it; returns once the side
// panel is in, touch is back on and the items have grown.
inline void openCategory(mg::GameHarness& h, PanelStudio* s, int c, int toolsPerPage) {
    if (toolsPerPage > 0) {
        const int page = (c - 1) / toolsPerPage;
        while (s->bottomPage != page) {
            tapOn(h, s->bottomPage < page ? s->bottomNextButton : s->bottomPrevButton);
            h.wait(0.45);
        }
    }
    tapOn(h, s->bottomTools[c]);
    h.wait(1.1);
    PLAY_ASSERT_EQ(s->categoryIndex, c);
}

// Pages the side panel until item `i` is shown and lets it grow.
inline void showItem(mg::GameHarness& h, PanelStudio* s, int i) {
    for (int guard = 0; guard < 10 && (i < s->firstShownItem || i > s->lastShownItem); ++guard) {
        tapOn(h, i > s->lastShownItem ? s->sideDownButton : s->sideUpButton);
        h.wait(0.85);
    }
    PLAY_ASSERT_TRUE(i >= s->firstShownItem && i <= s->lastShownItem) << "item " << i;
}

// Category `c` opened if needed, item `i` shown and tapped; returns after its press bounce.
inline void chooseItem(mg::GameHarness& h, PanelStudio* s, int c, int i, int toolsPerPage) {
    if (s->categoryIndex != c) openCategory(h, s, c, toolsPerPage);
    showItem(h, s, i);
    tapOn(h, s->sideItems[c][i]);
    h.wait(0.45);
}

}  // namespace studio_play
