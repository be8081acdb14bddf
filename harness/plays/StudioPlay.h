// Playing the dress-up studios by touch: a studio opened through the loading screen, a locked
// item unlocked by a video, and in the panel studios (makeup, bridal and groom dress-up) the
// bottom panel paged to a category and tapped, the side panel paged to an item and the item
// chosen.
// Failed checks on the way go to the failure sink (PlayChecks.h).
#pragma once
#include <string>

#include "harness/GameHarness.h"
#include "harness/plays/PlayChecks.h"
#include "harness/plays/Touch.h"
#include "scenes/dressup/PanelStudio.h"
#include "screens/LoadingScreen.h"

namespace studio_play {

using play::centreOf;
using play::tapOn;

// Opens scene `sceneId` the way the game does, through the loading screen and its router,
// and waits until the scene's touch is live (`touchDelay` seconds after its creation).
template <typename T>
T* openThroughRouter(mg::GameHarness& h, int sceneId, double touchDelay) {
    h.show(LoadingScreen::createScene(SceneId{sceneId}, false));
    h.wait(2.0 + touchDelay + 0.1);
    return h.layer<T>();
}

// A tap on a locked item: the rewarded-video screen comes over the scene; with `watch`
// the host reports the video watched while it plays. Returns once the scene is back and
// has checked for the reward.
inline void watchVideoFor(mg::GameHarness& h, const mg::Node* item, bool watch) {
    const std::string scene = h.runningName();
    tapOn(h, item);
    PLAY_ASSERT_EQ(h.runningName(), "LoadingVideo");
    h.wait(1.5);
    if (watch) h.hostReward();
    h.wait(0.8);
    PLAY_ASSERT_EQ(h.runningName(), scene);
}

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
