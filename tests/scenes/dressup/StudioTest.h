// What the dress-up studio scene tests share: where a finger touches a sprite, the locks in
// the store, the loading screen a scene left through, bursts heard and seen, and a
// screenshot of the running scene for a person to look at.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "screens/LoadingVideo.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/nodes/Node.h"
#include "engine/render/SdlRenderer.h"
#include "scenes/dressup/DesignStudio.h"
#include "scenes/dressup/PanelStudio.h"
#include "screens/LoadingScreen.h"
#include "harness/GameHarness.h"
#include "harness/plays/StudioPlay.h"
#include "tests/scenes/ceremony/TestSupport.h"

namespace studio_test {

// Where a finger touches a sprite, a studio opened through the router, a locked item's video
// and the panel studio's drivers, shared with the benchmarks (harness/plays/StudioPlay.h).
using studio_play::centreOf;
using studio_play::chooseItem;
using studio_play::openCategory;
using studio_play::openThroughRouter;
using studio_play::showItem;
using studio_play::tapOn;
using studio_play::watchVideoFor;

// Sets the lock keys "<prefix>_1".."<prefix>_<count>" (true = locked).
inline void setLocks(const std::string& prefix, int count, bool locked) {
    for (int n = 1; n <= count; ++n) mg::userDefault().set<bool>(prefix + "_" + std::to_string(n), locked);
}

using ceremony_test::countParticles;
using ceremony_test::expectLoadingFor;
inline int smallBursts(const mg::GameHarness& h) { return countParticles(h, "ToolCompleteParticle.plist"); }
inline int completionBursts(const mg::GameHarness& h) { return countParticles(h, "PhaseCompleteParticle.plist"); }

// Where the last small burst went off, in canvas points.
inline mg::Vec2 lastSmallBurst(const mg::GameHarness& h) {
    mg::Vec2 at{-1, -1};
    for (auto& e : h.events("particle"))
        if (e.value("file", "") == "ToolCompleteParticle.plist") at = {e.value("x", -1.0f), e.value("y", -1.0f)};
    return at;
}

// Points as the trace records them (rounded), compared with a point computed here.
inline ::testing::AssertionResult nearPoint(mg::Vec2 seen, mg::Vec2 expected) {
    if (std::abs(seen.x - expected.x) < 0.05f && std::abs(seen.y - expected.y) < 0.05f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << seen.x << ", " << seen.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

inline int effectsHeard(mg::GameHarness& h, const std::string& file) {
    int n = 0;
    for (auto& e : h.sound().effects()) n += e.file == file;
    return n;
}

// --- design studio (car and card) ----------------------------------------------------
// Opens scene `sceneId` (class `name`) through the router: a tap on the free button `button`
// before touch is live (1.0 s) changes nothing; the menu then leaves for level selection
// with an advertisement, and the leaving scene ignores the button.
inline void expectMenuLeavesOnceTouchIsLive(mg::GameHarness& h, int sceneId, const std::string& name, int button) {
    h.show(LoadingScreen::createScene(SceneId{sceneId}, false));
    h.wait(2.1);
    ASSERT_EQ(h.runningName(), name);
    auto* s = h.layer<DesignStudio>();
    const std::vector<int> designs = s->designNumbers;
    h.wait(0.7);
    tapOn(h, s->designButtons[button]);
    EXPECT_EQ(s->designNumbers, designs);
    h.wait(0.3);
    tapOn(h, s->menuButton);
    EXPECT_EQ(s->menuButton->opacity(), 254);
    tapOn(h, s->designButtons[button]);
    EXPECT_EQ(s->designNumbers, designs);
    expectLoadingFor(h, 20, true);
}

// Swaps the harness's null renderer for an offscreen SDL one; call it before the scene is
// made so that its pictures load as pixels. Null when SDL cannot draw here.
inline mg::SdlRenderer* drawOffscreen() {
    mg::Director& d = mg::Director::get();
    auto renderer = mg::SdlRenderer::createOffscreen(d.canvasSize());
    mg::SdlRenderer* raw = renderer.get();
    if (renderer) d.setRenderer(std::move(renderer));
    return raw;
}

// Keeps the last drawn frame as <build>/shots/<name>.png for a person to look at.
inline bool saveShot(mg::SdlRenderer* renderer, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MG_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    return renderer && renderer->savePNG(nullptr, (dir / (name + ".png")).string());
}

}  // namespace studio_test
