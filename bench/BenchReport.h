// One benchmark figure, reported as a JSON line: what was measured, against which baseline
// measured in the same run, and the goal the ratio (value / baseline) must meet. `better`
// says which side of `goal` the ratio must be on: "lower" (ratio <= goal) or "higher"
// (ratio >= goal). Lines go to the file named by MG_BENCH_OUT (appended), else to stdout;
// scripts/bench.sh collects them into build/bench.json.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace mg::bench {

inline void report(const std::string& name, double value, double baseline, double goal,
                   const std::string& better, const std::string& unit) {
    nlohmann::json j = {
        {"name", name},
        {"value", value},
        {"baseline", baseline},
        {"ratio", baseline != 0 ? value / baseline : 0.0},
        {"goal", goal},
        {"better", better},
        {"unit", unit},
    };
    const std::string line = j.dump() + "\n";
    const char* out = std::getenv("MG_BENCH_OUT");
    if (out && *out) {
        if (FILE* f = std::fopen(out, "a")) {
            std::fputs(line.c_str(), f);
            std::fclose(f);
            return;
        }
        std::fprintf(stderr, "bench: cannot append to %s\n", out);
    }
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

// Runs the registered Google Benchmark cases (console output as usual) and returns each
// case's real time per iteration in seconds, by case name (the best of its repetitions, the
// one least disturbed by whatever else the machine does), so main() can report ratios of
// cases measured in the same run.
inline std::map<std::string, double> runBenchmarks(int argc, char** argv) {
    class Collector : public benchmark::ConsoleReporter {
    public:
        std::map<std::string, double> times;
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& r : runs) {
                if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
                const double t = r.real_accumulated_time / double(r.iterations);
                auto [it, fresh] = times.emplace(r.run_name.function_name, t);
                if (!fresh && t < it->second) it->second = t;
            }
        }
    };
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    return collector.times;
}

}  // namespace mg::bench
