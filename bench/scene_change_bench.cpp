// The hitch at a scene change: the loading screen shows for two seconds, then the router
// builds the next scene. The figure is the cost of the worst of the two frames around the
// change (the one whose update builds the scene and the one that first draws it) against
// a steady frame of the same scene, both on the SDL software renderer at canvas size (per
// level, the median of three visits).
// Frames are paced at 60 per second as on a device, so work spread over the loading
// screen's frames (and any worker thread) gets the wall time it would get there.
#include <algorithm>
#include <cstdio>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/BenchReport.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "screens/LoadingScreen.h"
#include "tests/harness/GameHarness.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60;

struct ChangeCost {
    double change = 0;  // seconds, the worse of the building frame and the first frame drawn
    double steady = 0;  // seconds, median frame of the scene once it runs
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One frame, timed; then the rest of its 1/60 s passes.
double pacedFrame(Clock::time_point& next) {
    const auto start = Clock::now();
    mg::Director::get().mainLoop(kDt);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(std::max(next, Clock::now()));
    if (Clock::now() > next) next = Clock::now();
    return took;
}

// The loading screen for `sceneId` over whatever runs now, until the scene has run for 1.5 s.
ChangeCost visit(int sceneId) {
    mg::Director& d = mg::Director::get();
    d.replaceScene(LoadingScreen::createScene(sceneId, false));
    Clock::time_point next = Clock::now();
    pacedFrame(next);  // the loading screen takes over
    double building = 0;
    for (int i = 0; i < 600 && !d.hasPendingScene(); ++i) building = pacedFrame(next);
    ChangeCost c;
    c.change = std::max(building, pacedFrame(next));
    std::vector<double> steady;
    for (int i = 0; i < 90; ++i) {
        const double t = pacedFrame(next);
        if (i >= 30) steady.push_back(t);
    }
    c.steady = median(steady);
    return c;
}

}  // namespace

int main() {
    mg::GameHarness h({.launch = false, .dataDir = {}});
    auto renderer = mg::SdlRenderer::createOffscreen({768, 1024});
    if (!renderer) return 1;
    mg::Director::get().setRenderer(std::move(renderer));
    h.show(LoadingScreen::createScene(20, false));

    // First visits: no scene has been built on this installation, so nothing is known to
    // preload yet. The makeup scene's figure is printed for comparison.
    const int makeup = 11;
    const double ms = 1000;
    for (int id = 1; id <= 16; ++id) {
        const ChangeCost c = visit(id);
        if (id == makeup) std::printf("makeup, first visit: %.2f ms vs steady %.2f ms\n", c.change * ms, c.steady * ms);
    }
    // Every later visit: the loading screen preloads what the scene asked for last time
    // (the pictures of the scene it replaced are dropped as it comes in, as after Next).
    // Each level is visited three times over (level to level, as Next goes) and judged by its
    // median: the worst of single samples would mostly measure the noisiest moment.
    constexpr int kRounds = 3;
    std::vector<double> levelChange[17], levelSteady[17];
    for (int round = 0; round < kRounds; ++round)
        for (int id = 1; id <= 16; ++id) {
            if (id == makeup) continue;
            const ChangeCost c = visit(id);
            levelChange[id].push_back(c.change);
            levelSteady[id].push_back(c.steady);
        }
    double worstRatio = 0, worstChange = 0, worstSteady = 0;
    int worstId = 0;
    for (int id = 1; id <= 16; ++id) {
        if (id == makeup) continue;
        const double c = median(levelChange[id]), st = median(levelSteady[id]);
        if (c / st > worstRatio) {
            worstRatio = c / st;
            worstChange = c;
            worstSteady = st;
            worstId = id;
        }
    }
    std::vector<double> change, steady;
    for (int i = 0; i < 5; ++i) {
        const ChangeCost c = visit(makeup);
        change.push_back(c.change);
        steady.push_back(c.steady);
    }
    mg::bench::report("scene change frame, makeup (vs steady frame)", median(change) * ms, median(steady) * ms, 2.0,
                      "lower", "ms");
    mg::bench::report("scene change frame, worst other level (" + std::to_string(worstId) + ", vs steady frame)",
                      worstChange * ms, worstSteady * ms, 2.0, "lower", "ms");
    return 0;
}
