// Start-up: launch to the first frame on screen, against SDL's own part of it measured
// alone in the same program (video initialisation, a window, a renderer, one clear and
// present). The launch is that same SDL work through our renderer, the settings store
// opened, the application's launch steps (among them the 88 lock keys, each written and
// flushed) and the first frame built, drawn and presented. It begins as a launch does, by
// starting to decode the first screen's pictures before the window is made. Measured for
// the first launch of an installation (no settings file yet) and for a later one.
// Also: the fsyncs a launch pays, and the lock seeding alone against one synced write of
// the settings file (what a single durable flush would cost on its own).
// SDL's dummy video driver makes its own start far cheaper than on any real device, so
// scripts/bench.sh runs the launch figures a second time with a real X11 window (under a
// virtual X server): those are the figures against SDL's own start. On the dummy driver
// the launch is set against the one thing its first frame cannot skip, decoding the
// loading screen's background.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/AppDelegate.h"
#include "bench/BenchReport.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "harness/GameHarness.h"
#include "screens/ScenePictures.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWindowW = 768, kWindowH = 1024;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A directory on the build's disk (not a memory file system), so fsync costs what it costs.
std::string freshDataDir() {
    static int n = 0;
    const fs::path dir = fs::path(MG_BINARY_DIR) / "bench-data" / ("startup-" + std::to_string(::getpid()) + "-" +
                                                                   std::to_string(n++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string() + "/";
}

std::string g_videoDriver;  // the driver SDL's own start ran on

// Every timed start, by case: the figures use medians, as one start now and then takes far
// longer than the rest (a real display server most of all) and would swing a mean.
std::map<std::string, std::vector<double>> g_starts;
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Under a virtual X server, opening the display again right after closing it now and then
// fails once; a start that could not even connect is started again (timed afresh), on
// both sides alike.
constexpr int kConnectTries = 3;

void BM_SdlOwnStartup(benchmark::State& state) {
    for (auto _ : state) {
        auto start = Clock::now();
        int tries = 0;
        while (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (++tries == kConnectTries) {
                g_starts.erase("sdl");
                state.SkipWithError("no video");
                return;
            }
            start = Clock::now();
        }
        if (const char* driver = SDL_GetCurrentVideoDriver()) g_videoDriver = driver;
        SDL_Window* w = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowW, kWindowH,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (w && !r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (r) {
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            SDL_RenderPresent(r);
        }
        const double took = since(start);
        state.SetIterationTime(took);
        g_starts["sdl"].push_back(took);
        if (r) SDL_DestroyRenderer(r);
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (!r) {
            g_starts.erase("sdl");
            state.SkipWithError("no renderer");
            return;
        }
    }
}
BENCHMARK(BM_SdlOwnStartup)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// What no first frame can do without: decoding the loading screen's full-screen background
// once (in the renderer's decoder, on this thread). On the dummy driver, where SDL's own
// start is next to nothing, the launch is judged against this instead.
void BM_DecodeLoadingBackground(benchmark::State& state) {
    const std::string path = mg::GameHarness::packDir() + "/LoadingScreen.png";
    const mg::PictureDecoder decode = mg::SdlRenderer::decoder();
    for (auto _ : state) {
        const auto start = Clock::now();
        mg::DecodedPicturePtr picture = decode(path);
        const double took = since(start);
        if (!picture) {
            g_starts.erase("decode");
            state.SkipWithError("cannot decode the loading screen's background");
            return;
        }
        state.SetIterationTime(took);
        g_starts["decode"].push_back(took);
    }
}
BENCHMARK(BM_DecodeLoadingBackground)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

uint64_t g_syncs[2] = {0, 0};  // fsyncs of the last first launch and the last later launch

// One launch into `dir`; returns the seconds from nothing to the first frame presented.
double launchOnce(const std::string& dir, uint64_t& syncs) {
    mg::GameHarness h({.launch = false, .dataDir = dir});
    mg::setUserDefault(nullptr);  // the launch opens the store itself
    mg::Director& d = mg::Director::get();
    auto start = Clock::now();
    std::unique_ptr<mg::SdlRenderer> renderer;
    for (int tries = 0; !renderer && tries < kConnectTries; ++tries) {
        start = Clock::now();
        // As a launch begins: before the window.
        ScenePictures::preloadFor(ScenePictures::kLaunch, mg::SdlRenderer::decoder());
        renderer = mg::SdlRenderer::createWindow(mg::AppDelegate::kWindowTitle, kWindowW, kWindowH, {768, 1024}, false);
    }
    if (!renderer) return -1;
    d.setRenderer(std::move(renderer));
    mg::setUserDefault(std::make_unique<mg::KeyValueStore>(dir + "UserDefault.kv"));
    mg::createApplication().applicationDidFinishLaunching();
    d.mainLoop(1.0f / 60);
    const double took = since(start);
    syncs = mg::userDefault().syncCount();
    d.reset();
    d.setRenderer(std::make_unique<mg::NullRenderer>());  // closes the window
    return took;
}

void launches(benchmark::State& state, bool first) {
    const std::string dir = freshDataDir();
    uint64_t syncs = 0;
    if (!first) launchOnce(dir, syncs);  // the installation has been launched before
    for (auto _ : state) {
        if (first) {
            fs::remove_all(dir);  // a new installation
            fs::create_directories(dir);
        }
        const double took = launchOnce(dir, syncs);
        if (took < 0) {
            g_starts.erase(first ? "first" : "later");
            state.SkipWithError("no window");
            return;
        }
        state.SetIterationTime(took);
        g_starts[first ? "first" : "later"].push_back(took);
    }
    g_syncs[first ? 0 : 1] = syncs;
    fs::remove_all(dir);
}
void BM_FirstLaunch(benchmark::State& state) { launches(state, true); }
void BM_LaterLaunch(benchmark::State& state) { launches(state, false); }
BENCHMARK(BM_FirstLaunch)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaterLaunch)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// The launch's store work alone, on a store whose 88 locks were all unlocked since (the
// most a launch can have to write), then on one where nothing changed.
void lockSeeding(benchmark::State& state, bool changed) {
    const std::string dir = freshDataDir(), path = dir + "UserDefault.kv";
    const auto keys = mg::lockKeysInSeedOrder();
    for (auto _ : state) {
        state.PauseTiming();
        {
            mg::KeyValueStore s(path);
            for (const auto& k : keys) s.set<bool>(k, !changed);
            s.flush();
        }
        mg::KeyValueStore s(path);
        state.ResumeTiming();
        s.set<bool>("isFirstLoad", true);
        s.flush();
        for (const auto& k : keys) {
            s.set<bool>(k, true);
            s.flush();
        }
        s.set<float>("AdScaleRatio", 1.0f);
        s.flush();
    }
    fs::remove_all(dir);
}
void BM_LockSeedingAllChanged(benchmark::State& state) { lockSeeding(state, true); }
void BM_LockSeedingNoneChanged(benchmark::State& state) { lockSeeding(state, false); }
BENCHMARK(BM_LockSeedingAllChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LockSeedingNoneChanged)->Unit(benchmark::kMicrosecond);

// One durable write of a settings file of the launch's size: write, fsync, close.
void BM_OneSyncedWrite(benchmark::State& state) {
    const std::string dir = freshDataDir(), path = dir + "one.kv";
    const std::string bytes(2600, 'x');  // about what 90 keys take
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("cannot write");
            if (fd >= 0) ::close(fd);
            break;
        }
        ::close(fd);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_OneSyncedWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    auto t = mg::bench::runBenchmarks(argc, argv);
    if (std::getenv("MG_BENCH_NAMES"))
        for (const auto& [name, secs] : t) std::printf("%s %g\n", name.c_str(), secs);
    const double ms = 1000, us = 1e6;
    const double sdl = median(g_starts["sdl"]), first = median(g_starts["first"]), later = median(g_starts["later"]);
    const bool x11 = g_videoDriver == "x11";
    if (x11 && sdl > 0 && first > 0 && later > 0) {
        mg::bench::report("launch to first frame, first launch, X11 window: our share (vs SDL's own start)",
                          (first - sdl) * ms, sdl * ms, 1.0, "lower", "ms");
        mg::bench::report("launch to first frame, later launch, X11 window: our share (vs SDL's own start)",
                          (later - sdl) * ms, sdl * ms, 1.0, "lower", "ms");
    }
    if (x11) return 0;  // the rest does not depend on the display
    // No display: SDL's own start (printed above) is next to nothing, so our share is set
    // against the one decode the first frame needs; at most twice that is the goal.
    const double decode = median(g_starts["decode"]);
    if (sdl > 0 && first > 0 && later > 0 && decode > 0) {
        mg::bench::report("launch to first frame, first launch, no display: our share (vs one decode of its background)",
                          (first - sdl) * ms, decode * ms, 2.0, "lower", "ms");
        mg::bench::report("launch to first frame, later launch, no display: our share (vs one decode of its background)",
                          (later - sdl) * ms, decode * ms, 2.0, "lower", "ms");
    }
    mg::bench::report("fsyncs per launch, first launch (vs one)", double(g_syncs[0]), 1, 2, "lower", "fsync");
    mg::bench::report("fsyncs per launch, later launch (vs one)", double(g_syncs[1]), 1, 2, "lower", "fsync");
    const double one = t["BM_OneSyncedWrite"];
    const double seedChanged = t["BM_LockSeedingAllChanged"], seedSame = t["BM_LockSeedingNoneChanged"];
    if (one > 0) {
        mg::bench::report("lock seeding, 90 flushes of 88 changed keys (vs one synced write)", seedChanged * us,
                          one * us, 1.0, "lower", "us");
        mg::bench::report("lock seeding, 90 flushes of nothing changed (vs one synced write)", seedSame * us, one * us,
                          0.1, "lower", "us");
    }
    return 0;
}
