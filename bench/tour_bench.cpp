// The whole scripted tour (tests/tour/tour.script) played headless by the runner, as
// `marigold --headless --script` plays it:
// - speed with no rendering (the null renderer): game seconds simulated per wall second;
// - speed with every frame drawn by the offscreen software renderer;
// - peak resident memory over the drawn tour, against the resident memory right after the
//   heaviest scene is built in a fresh game (the largest of the candidates below, each
//   measured in its own process). MG_BENCH_VERBOSE=1 prints memory at each scene change.
// Every run is a child process of its own, so one run's memory does not count in the next.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/BenchReport.h"
#include "desktop/Runner.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "scenes/GrahPravesh.h"
#include "scenes/HandSpa.h"
#include "scenes/LegSpa.h"
#include "scenes/MakeupView.h"
#include "scenes/WeddingView.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"
#include "harness/GameHarness.h"

namespace fs = std::filesystem;

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

double residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

double peakResidentBytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) * 1024.0;  // kilobytes on Linux
}

// Runs `work` in a child process and hands back the numbers it wrote; empty on failure.
std::vector<double> inChild(const std::function<std::vector<double>()>& work, size_t count) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::vector<double> out = work();
        out.resize(count);
        const ssize_t n = write(fds[1], out.data(), out.size() * sizeof(double));
        _exit(n == ssize_t(out.size() * sizeof(double)) ? 0 : 1);
    }
    close(fds[1]);
    std::vector<double> got(count);
    const ssize_t n = pid > 0 ? read(fds[0], got.data(), got.size() * sizeof(double)) : -1;
    close(fds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    if (n != ssize_t(count * sizeof(double)) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return got;
}

std::string tempDir(const char* what) {
    std::string t = (fs::temp_directory_path() / (std::string("marigold-bench-") + what + "-XXXXXX")).string();
    return mkdtemp(t.data()) ? t : std::string();
}

// {wall seconds, game seconds, peak resident bytes}
std::vector<double> playTour(bool draw) {
    mg::RunnerOptions o;
    o.headless = true;
    o.script = std::string(MG_SOURCE_DIR) + "/tests/tour/tour.script";
    o.pack = std::string(MG_BINARY_DIR) + "/assets/pack";
    o.data = tempDir("data");
    o.seed = 1;
    // The tour's screenshots need a directory; drawing every frame needs the offscreen renderer
    // that comes with it (the runner draws headless frames only for screenshots).
    const std::string shots = tempDir("shots");
    if (draw) o.shots = shots;
    uint64_t frames = 0;
    // MG_BENCH_VERBOSE=1: resident memory and pictures held at each scene change, on stdout.
    const bool verbose = std::getenv("MG_BENCH_VERBOSE") != nullptr;
    const mg::Scene* shown = nullptr;
    mg::Director::get().afterUpdate = [&] {
        ++frames;
        mg::Director& d = mg::Director::get();
        if (draw) d.setDrawEnabled(true);
        if (verbose && d.runningScene() != shown) {
            shown = d.runningScene();
            std::printf("%8.2f s  %-16s resident %6.1f MiB, %zu pictures\n", double(frames) / 60,
                        shown ? shown->layerClassName().c_str() : "-", residentBytes() / kMiB,
                        d.textures().loadedCount());
            std::fflush(stdout);
        }
    };
    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);  // the tour's screenshot errors without --shots
    (void)quiet;
    const auto t0 = std::chrono::steady_clock::now();
    {
        mg::Runner runner(o);
        runner.run();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::error_code ec;
    fs::remove_all(o.data, ec);
    fs::remove_all(shots, ec);
    return {wall, double(frames) / 60.0, peakResidentBytes()};
}

// {resident bytes} right after `make`'s scene is built and has drawn its first frames, in a
// freshly launched game drawing with the offscreen software renderer.
std::vector<double> afterBuilding(std::shared_ptr<mg::Scene> (*make)()) {
    mg::GameHarness h;
    if (auto sdl = mg::SdlRenderer::createOffscreen(mg::Director::get().canvasSize()))
        mg::Director::get().setRenderer(std::move(sdl));
    h.show(make());
    h.wait(0.5);
    return {residentBytes()};
}

}  // namespace

int main() {
    // The bare tour takes well under a second: the best of a few runs, the one least
    // disturbed by whatever else the machine does.
    std::vector<double> bare;
    for (int i = 0; i < 5; ++i) {
        const auto run = inChild([] { return playTour(false); }, 3);
        if (!run.empty() && (bare.empty() || run[0] < bare[0])) bare = run;
    }
    const auto drawn = inChild([] { return playTour(true); }, 3);
    if (bare.empty() || drawn.empty()) {
        std::fprintf(stderr, "tour_bench: a tour run failed\n");
        return 1;
    }
    std::printf("tour, no rendering:       %.1f game s in %.2f wall s\n", bare[1], bare[0]);
    std::printf("tour, software rendering: %.1f game s in %.2f wall s, peak resident %.1f MiB\n", drawn[1],
                drawn[0], drawn[2] / kMiB);
    mg::bench::report("tour headless, no rendering (game s per wall s)", bare[1] / bare[0], 1, 500, "higher", "x");
    mg::bench::report("tour headless, software rendering (game s per wall s)", drawn[1] / drawn[0], 1, 1, "higher",
                      "x");

    struct Heavy {
        const char* name;
        std::shared_ptr<mg::Scene> (*make)();
    };
    // The heavy scenes of the frame benchmark, and the two screens every tour passes through
    // (level selection holds all sixteen level cards at once).
    const Heavy heavy[] = {{"title", MainScreen::createScene},
                           {"level selection", LevelScreen::createScene},
                           {"makeup", MakeupView::createScene},
                           {"hand spa", HandSpa::createScene},
                           {"leg spa", LegSpa::createScene},
                           {"wedding", WeddingView::createScene},
                           {"house entry", GrahPravesh::createScene}};
    double heaviest = 0;
    std::string heaviestName;
    for (const Heavy& s : heavy) {
        const auto r = inChild([&] { return afterBuilding(s.make); }, 1);
        if (r.empty()) continue;
        std::printf("resident right after building %-16s %.1f MiB\n", s.name, r[0] / kMiB);
        if (r[0] > heaviest) heaviest = r[0], heaviestName = s.name;
    }
    if (heaviest > 0)
        mg::bench::report("tour peak memory (vs right after building " + heaviestName + ")", drawn[2] / kMiB,
                          heaviest / kMiB, 1.5, "lower", "MiB");
    return 0;
}
