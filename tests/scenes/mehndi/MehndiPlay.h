// Playing the mehndi scenes by touch in tests: turning the panel to a category's page,
// tapping its button, and watching the rewarded video of a locked category.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "globals/Globals.h"
#include "scenes/mehndi/MehndiScene.h"
#include "harness/GameHarness.h"
#include "tests/scenes/spa/Shots.h"

namespace mehndi_test {

using mg::GameHarness;
using mg::Vec2;

inline Vec2 at(MehndiScene* s, mg::Node* n) { return s->convertToWorldSpace(n->position()); }

// Turns the panel with its arrows until category c's button shows.
inline void showPageOf(GameHarness& h, MehndiScene* s, int c) {
    const int page = s->tables().categories[c - 1].page;
    while (s->bottomPage != page) {
        h.tap(at(s, page > s->bottomPage ? s->bottomNextButton : s->bottomPrevButton));
        h.wait(0.45);
    }
}

// Taps category c's button (on its page) and lets its press bounce end.
inline void tapCategory(GameHarness& h, MehndiScene* s, int c) {
    showPageOf(h, s, c);
    h.tap(at(s, s->bottomTools[c - 1]));
    h.wait(0.45);
}

// After a tap on a locked category: the video plays (watched or not) and the scene resumes.
inline void videoThenBack(GameHarness& h, bool watched) {
    ASSERT_EQ(h.runningName(), "LoadingVideo");
    h.wait(1.1);
    if (watched) h.hostReward();
    h.wait(1.1);
    ASSERT_NE(h.runningName(), "LoadingVideo");
    h.wait(0.2);  // the check 0.1 s after the return
}

// Every category once, watching the video for each locked one and tapping it again.
inline void applyEveryCategory(GameHarness& h, MehndiScene* s) {
    for (int c = 1; c <= 6; ++c) {
        tapCategory(h, s, c);
        if (h.runningName() == "LoadingVideo") {
            videoThenBack(h, true);
            tapCategory(h, s, c);
        }
        ASSERT_EQ(s->handItems[c - 1]->opacity(), mehndi::kApplied) << "category " << c;
    }
}

inline std::string pictureOf(const mg::Sprite* s) { return s->file(); }

// The windows every mehndi scene is played on, with the game's launch (so the locks are set).
struct Window {
    const char* name;
    float width, height;
};
inline constexpr Window kWindows[] = {{"tablet", 768, 1024}, {"landscape", 1024, 768}, {"phone", 720, 1280}};
inline mg::HarnessOptions launchedOn(const Window& w) {
    mg::HarnessOptions o;
    o.windowWidth = w.width;
    o.windowHeight = w.height;
    return o;
}

// Runs `play` (harness, shots, shot name) once on every window, shots named <prefix>_<window>.
template <typename Play>
void playOnEveryWindow(const std::string& prefix, Play play) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        GameHarness h(launchedOn(w));
        EXPECT_EQ(isPhone, std::string(w.name) == "phone");
        spa_test::Shots shots;
        play(h, shots, prefix + "_" + w.name);
    }
}

}  // namespace mehndi_test
