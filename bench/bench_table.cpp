// Collects the JSON lines the benchmarks wrote into one JSON list and prints a short table.
// Usage: bench_table LINES_FILE OUT_JSON. Exit status 0 even when a goal is missed: the
// table says pass or fail, the benchmarks are not a gate.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_table LINES_FILE OUT_JSON\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    nlohmann::json all = nlohmann::json::array();
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            std::fprintf(stderr, "bench_table: skipping a line that is not a JSON object: %s\n", line.c_str());
            continue;
        }
        all.push_back(j);
    }
    std::ofstream out(argv[2]);
    out << all.dump(2) << "\n";
    if (!out) {
        std::fprintf(stderr, "bench_table: cannot write %s\n", argv[2]);
        return 1;
    }

    int width = 4;
    for (const auto& j : all) width = std::max(width, int(j.value("name", std::string("?")).size()));
    std::printf("%-*s %14s %14s %9s %8s  %s\n", width, "name", "value", "baseline", "ratio", "goal", "result");
    int failed = 0;
    for (const auto& j : all) {
        const double ratio = j.value("ratio", 0.0), goal = j.value("goal", 0.0);
        const bool lower = j.value("better", std::string("lower")) == "lower";
        const bool pass = lower ? ratio <= goal : ratio >= goal;
        failed += !pass;
        const std::string unit = j.value("unit", std::string());
        std::printf("%-*s %10.4g %-3s %10.4g %-3s %9.3f %s%-7.3g  %s\n", width,
                    j.value("name", std::string("?")).c_str(), j.value("value", 0.0), unit.c_str(), j.value("baseline", 0.0), unit.c_str(), ratio,
                    lower ? "<=" : ">=", goal, pass ? "pass" : "FAIL");
    }
    std::printf("%zu figures, %d missing their goal; written to %s\n", all.size(), failed, argv[2]);
    return 0;
}
