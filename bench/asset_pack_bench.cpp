// The asset pack: how long the generator takes to make the whole pack at --jobs 4 (with the
// build's own arguments and sources, into a scratch directory; the median of three runs),
// against its 15 s bound; and the size of the pack the build made (the sum of its files'
// bytes, in MB of 10^6 bytes), against its 15 MB bound. MG_BENCH_VERBOSE=1 prints each run and
// the largest pictures.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchReport.h"

namespace fs = std::filesystem;

namespace {

std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    const bool verbose = std::getenv("MG_BENCH_VERBOSE") != nullptr;
    std::ifstream in(MG_ASSET_GEN_ARGS_FILE);
    std::string cmd = shellQuoted(MG_ASSET_GEN);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) cmd += " " + shellQuoted(line);
    const fs::path out = fs::temp_directory_path() / ("mg_asset_pack_bench_" + std::to_string(::getpid()));
    cmd += " --jobs 4 --out " + shellQuoted(out.string()) + " > /dev/null 2>&1";

    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        fs::remove_all(out);
        const auto start = std::chrono::steady_clock::now();
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "asset_pack_bench: the generator failed: %s\n", cmd.c_str());
            return 1;
        }
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (verbose) std::printf("pack made in %.2f s\n", times.back());
    }
    fs::remove_all(out);
    std::sort(times.begin(), times.end());
    mg::bench::report("asset pack build time, --jobs 4 (vs its 15 s bound)", times[1], 15.0, 1.0, "lower", "s");

    double bytes = 0;
    std::vector<std::pair<uintmax_t, std::string>> files;
    for (auto& e : fs::recursive_directory_iterator(MG_PACK_DIR))
        if (e.is_regular_file()) {
            bytes += double(e.file_size());
            files.emplace_back(e.file_size(), e.path().filename().string());
        }
    if (verbose) {
        std::sort(files.rbegin(), files.rend());
        for (size_t i = 0; i < std::min<size_t>(10, files.size()); ++i)
            std::printf("%9ju %s\n", files[i].first, files[i].second.c_str());
    }
    mg::bench::report("asset pack size (vs its 15 MB bound)", bytes / 1e6, 15.0, 1.0, "lower", "MB");
    return 0;
}
