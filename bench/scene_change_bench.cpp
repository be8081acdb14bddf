// The hitch at a scene change: the loading screen shows for two seconds, then the router
// builds the next scene. The figure is the cost of the worst of the two frames around the
// change (the one whose update builds the scene and the one that first draws it) against
// a steady frame of the same scene, both on the SDL software renderer at canvas size (per
// level, the median of three visits). Judged twice: on later visits (the loading screen
// preloads what the scene asked for last time) and on first visits of new installations
// (it preloads the lists shipped with the game).
// MG_BENCH_VERBOSE=1 prints every level's figures (building frame, first drawn frame, steady
// frame, ratio). `--level N` visits only level N (each round coming from the level before it,
// as Next goes; its first visits on R new installations, then R later visits) and `--rounds R`
// sets how many times, for profiling one level's change.
// `--profile N` with MG_BENCH_PERF_CTL and MG_BENCH_PERF_ACK (the fifos of `perf record
// --control fifo:CTL,ACK -D -1`) records only level N's two frames around each change in the
// timed rounds: the building frame and the first drawn one; `--profile-first N` the same on its
// first visits (the building frame from the second installation on, once it is known).
// Frames are paced at 60 per second as on a device, so work spread over the loading
// screen's frames (and any worker thread) gets the wall time it would get there.
#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "bench/BenchReport.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "screens/LoadingScreen.h"
#include "harness/GameHarness.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60;

struct ChangeCost {
    double change = 0;  // seconds, the worse of the building frame and the first frame drawn
    double steady = 0;  // seconds, median frame of the scene once it runs
    double building = 0, firstDrawn = 0;  // seconds, the two frames around the change
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// perf's control fifos, when a profile of one level's changes is asked for.
struct PerfControl {
    int ctl = -1, ack = -1;
    void open() {
        const char* c = std::getenv("MG_BENCH_PERF_CTL");
        const char* a = std::getenv("MG_BENCH_PERF_ACK");
        if (!c || !a) return;
        ctl = ::open(c, O_WRONLY);
        ack = ::open(a, O_RDONLY);
    }
    void send(const char* command) {
        if (ctl < 0) return;
        if (::write(ctl, command, std::strlen(command)) < 0) return;
        char reply[16];
        if (ack >= 0 && ::read(ack, reply, sizeof reply) < 0) return;
    }
} perf;

// One frame, timed (and recorded by perf when `profiled`); then the rest of its 1/60 s passes.
double pacedFrame(Clock::time_point& next, bool profiled = false) {
    if (profiled) perf.send("enable\n");
    const auto start = Clock::now();
    mg::Director::get().mainLoop(kDt);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    if (profiled) perf.send("disable\n");
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(std::max(next, Clock::now()));
    if (Clock::now() > next) next = Clock::now();
    return took;
}

// The loading screen for `sceneId` over whatever runs now, until the scene has run for 1.5 s.
// The loading screen's frames are game time, so the frame that builds a level is the same
// on every visit: the first visit finds it, so that a profile records only that one.
int buildingFrame[17] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

ChangeCost visit(int sceneId, bool profiled = false) {
    mg::Director& d = mg::Director::get();
    d.replaceScene(LoadingScreen::createScene(SceneId{sceneId}, false));
    Clock::time_point next = Clock::now();
    pacedFrame(next);  // the loading screen takes over
    double building = 0;
    int i = 0;
    for (; i < 600 && !d.hasPendingScene(); ++i) building = pacedFrame(next, profiled && i == buildingFrame[sceneId]);
    buildingFrame[sceneId] = i - 1;
    ChangeCost c;
    c.building = building;
    c.firstDrawn = pacedFrame(next, profiled);
    c.change = std::max(c.building, c.firstDrawn);
    std::vector<double> steady;
    for (int i = 0; i < 90; ++i) {
        const double t = pacedFrame(next);
        if (i >= 30) steady.push_back(t);
    }
    c.steady = median(steady);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    int only = 0, rounds = 3, profiled = 0, profiledFirst = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--level")) only = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--rounds")) rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--profile")) profiled = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--profile-first")) profiledFirst = std::atoi(argv[i + 1]);
    }
    if (profiled || profiledFirst) perf.open();
    if (only < 0 || only > 16) only = 0;
    const bool verbose = std::getenv("MG_BENCH_VERBOSE") != nullptr;
    // A new installation, at level selection, drawing on the software renderer.
    const auto install = [] {
        auto h = std::make_unique<mg::GameHarness>(mg::HarnessOptions{.launch = false, .dataDir = {}});
        auto renderer = mg::SdlRenderer::createOffscreen({768, 1024});
        if (!renderer) return std::unique_ptr<mg::GameHarness>();
        mg::Director::get().setRenderer(std::move(renderer));
        h->show(LoadingScreen::createScene(SceneId::LevelScreen, false));
        return h;
    };

    // The levels visited in each pass: all of them, or one level after the one before it.
    std::vector<int> pass;
    if (only == 0) {
        for (int id = 1; id <= 16; ++id) pass.push_back(id);
    } else {
        if (only > 1) pass.push_back(only - 1);
        pass.push_back(only);
    }
    const auto measured = [&](int id) { return only == 0 || id == only; };

    // First visits: no scene has been built on this installation, so the loading screen
    // preloads the lists shipped with the game. Each level's first visit is judged by its
    // median over `rounds` new installations (the last one goes on to the later visits).
    const int makeup = 11;
    const double ms = 1000;
    std::vector<double> firstChange[17], firstSteady[17];
    std::unique_ptr<mg::GameHarness> h;
    std::vector<double> firstBuilding[17], firstDrawn[17];
    for (int round = 0; round < rounds; ++round) {
        h.reset();
        h = install();
        if (!h) return 1;
        for (int id : pass) {
            const ChangeCost c = visit(id, id == profiledFirst);
            firstChange[id].push_back(c.change);
            firstSteady[id].push_back(c.steady);
            firstBuilding[id].push_back(c.building);
            firstDrawn[id].push_back(c.firstDrawn);
        }
    }
    // Every later visit: the loading screen preloads what the scene asked for last time
    // (the pictures of the scene it replaced are dropped as it comes in, as after Next).
    // Each level is visited three times over (level to level, as Next goes) and judged by its
    // median: the worst of single samples would mostly measure the noisiest moment.
    std::vector<double> levelChange[17], levelSteady[17], levelBuilding[17], levelFirst[17];
    for (int round = 0; round < rounds; ++round)
        for (int id : pass) {
            if (only == 0 && id == makeup) continue;
            const ChangeCost c = visit(id, id == profiled);
            if (!measured(id)) continue;
            levelChange[id].push_back(c.change);
            levelSteady[id].push_back(c.steady);
            levelBuilding[id].push_back(c.building);
            levelFirst[id].push_back(c.firstDrawn);
        }
    double worstRatio = 0, worstChange = 0, worstSteady = 0;
    int worstId = 0;
    for (int id = 1; id <= 16; ++id) {
        if (levelChange[id].empty()) continue;
        const double c = median(levelChange[id]), st = median(levelSteady[id]);
        if (verbose)
            std::printf("level %2d: change %6.2f ms (building %6.2f, first drawn %6.2f), steady %5.2f ms, ratio %.2f\n",
                        id, c * ms, median(levelBuilding[id]) * ms, median(levelFirst[id]) * ms, st * ms, c / st);
        if (c / st > worstRatio) {
            worstRatio = c / st;
            worstChange = c;
            worstSteady = st;
            worstId = id;
        }
    }
    if (only != 0) {
        const double fc = median(firstChange[only]), fs = median(firstSteady[only]);
        if (verbose)
            std::printf("level %2d, first visit: change %6.2f ms (building %6.2f, first drawn %6.2f), steady %5.2f ms, "
                        "ratio %.2f\n",
                        only, fc * ms, median(firstBuilding[only]) * ms, median(firstDrawn[only]) * ms, fs * ms, fc / fs);
        mg::bench::report("scene change frame, level " + std::to_string(only) +
                              ", first visit on a new installation (vs steady frame)",
                          fc * ms, fs * ms, 2.0, "lower", "ms");
        mg::bench::report("scene change frame, level " + std::to_string(only) + " (vs steady frame)", worstChange * ms,
                          worstSteady * ms, 2.0, "lower", "ms");
        return 0;
    }
    std::vector<double> change, steady;
    for (int i = 0; i < 5; ++i) {
        const ChangeCost c = visit(makeup);
        change.push_back(c.change);
        steady.push_back(c.steady);
    }
    if (verbose)
        std::printf("level 11: change %6.2f ms, steady %5.2f ms, ratio %.2f\n", median(change) * ms,
                    median(steady) * ms, median(change) / median(steady));
    mg::bench::report("scene change frame, makeup (vs steady frame)", median(change) * ms, median(steady) * ms, 2.0,
                      "lower", "ms");
    double worstFirst = 0;
    int worstFirstId = 0;
    for (int id = 1; id <= 16; ++id) {
        if (id == makeup || firstChange[id].empty()) continue;
        const double r = median(firstChange[id]) / median(firstSteady[id]);
        if (verbose)
            std::printf("level %2d, first visit: change %6.2f ms (building %6.2f, first drawn %6.2f), steady %5.2f ms, "
                        "ratio %.2f\n",
                        id, median(firstChange[id]) * ms, median(firstBuilding[id]) * ms, median(firstDrawn[id]) * ms,
                        median(firstSteady[id]) * ms, r);
        if (r > worstFirst) worstFirst = r, worstFirstId = id;
    }
    mg::bench::report("scene change frame, makeup, first visit on a new installation (vs steady frame)",
                      median(firstChange[makeup]) * ms, median(firstSteady[makeup]) * ms, 2.0, "lower", "ms");
    if (worstFirstId)
        mg::bench::report("scene change frame, first visit, worst other level (" + std::to_string(worstFirstId) +
                              ", vs steady frame)",
                          median(firstChange[worstFirstId]) * ms, median(firstSteady[worstFirstId]) * ms, 2.0, "lower",
                          "ms");
    mg::bench::report("scene change frame, worst other level (" + std::to_string(worstId) + ", vs steady frame)",
                      worstChange * ms, worstSteady * ms, 2.0, "lower", "ms");
    return 0;
}
