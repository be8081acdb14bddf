// Update-only cost: ten thousand nodes, each running a repeating sequence of two eased
// moves (there and back), against a plain loop doing the same easing arithmetic on an array
// of positions with no nodes and no actions (the floor).
#include <cmath>
#include <numbers>
#include <vector>

#include "bench/BenchReport.h"
#include "engine/actions/Actions.h"
#include "engine/core/ActionScheduler.h"
#include "engine/nodes/Node.h"

namespace {

constexpr int kNodes = 10000;
constexpr float kDt = 1.0f / 60;
constexpr float kLeg = 0.5f;  // seconds per move
const mg::Vec2 kDelta{100, 40};

void BM_NodesRunningSequences(benchmark::State& state) {
    mg::ActionScheduler::reset();
    auto root = mg::Node::create();
    root->onEnter();
    for (int i = 0; i < kNodes; ++i) {
        auto n = mg::Node::create();
        n->setPosition(float(i % 100), float(i / 100));
        root->addChild(n);
        n->runAction(mg::repeatForever(mg::sequence(mg::easeSineInOut(mg::moveBy(kLeg, kDelta)),
                                                    mg::easeSineInOut(mg::moveBy(kLeg, -kDelta)))));
    }
    for (auto _ : state) mg::ActionScheduler::update(kDt);
    benchmark::DoNotOptimize(root->children().back()->position());
    root->onExit();
    root->cleanup();
    mg::ActionScheduler::reset();
}
BENCHMARK(BM_NodesRunningSequences)->Repetitions(9);

// The same arithmetic by hand: per node a clock, the leg it is on and the leg's start.
void BM_PlainEasingLoop(benchmark::State& state) {
    struct Mover {
        mg::Vec2 position, start;
        double elapsed = 0;
        int leg = 0;
    };
    std::vector<Mover> movers(kNodes);
    for (int i = 0; i < kNodes; ++i) {
        movers[i].position = movers[i].start = {float(i % 100), float(i / 100)};
    }
    for (auto _ : state) {
        for (Mover& m : movers) {
            m.elapsed += kDt;
            if (m.elapsed + 1e-6 >= kLeg) {  // leg done: land exactly, start the next one
                m.elapsed -= kLeg;
                m.start = m.start + (m.leg ? -kDelta : kDelta);
                m.leg ^= 1;
            }
            const float t = float(m.elapsed / kLeg);
            const float e = float(-0.5 * (std::cos(std::numbers::pi * t) - 1.0));
            const mg::Vec2 d = m.leg ? -kDelta : kDelta;
            m.position = {std::lerp(m.start.x, m.start.x + d.x, e), std::lerp(m.start.y, m.start.y + d.y, e)};
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(movers.back().position);
}
BENCHMARK(BM_PlainEasingLoop)->Repetitions(9);

}  // namespace

int main(int argc, char** argv) {
    // The two sides take turns, so a change in the machine's load falls on both alike; each
    // side's figure is its fastest repetition.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    auto t = mg::bench::runBenchmarks(int(args.size()), args.data());
    if (t.count("BM_NodesRunningSequences") && t.count("BM_PlainEasingLoop"))
        mg::bench::report("update: 10000 nodes with repeating sequences", t["BM_NodesRunningSequences"] * 1e3,
                          t["BM_PlainEasingLoop"] * 1e3, 2.0, "lower", "ms");
    return 0;
}
