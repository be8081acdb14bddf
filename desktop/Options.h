// The runner's command line: what to show (window or headless, its size), what to feed it
// (a script), what to record (a trace, screenshots) and where the game's files live.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "desktop/DesktopHost.h"

namespace mg {

struct RunnerOptions {
    int width = 600, height = 800;  // window pixels, portrait by default
    bool headless = false;
    std::string script;             // "" none, "-" standard input
    std::string trace;              // "" none, "-" standard output
    std::string shots;              // screenshot directory; "" = screenshots refused
    std::string data;               // writable directory
    std::string assets;             // override directory searched before the pack
    std::string pack;               // the shipped asset pack
    std::optional<uint64_t> seed;
    bool offline = false;
    std::optional<RewardMode> rewards;  // default: ask in a window, skip headless
    std::string storeUrl;
};

struct ParsedOptions {
    RunnerOptions options;
    std::optional<int> exitCode;  // set when the process should end now (help: 0, bad value: 2)
};

// Parses the arguments; messages go to stdout (help) or stderr (errors). `exeDir` and
// `homeDir` give the defaults of --pack and --data.
[[nodiscard]] ParsedOptions parseOptions(int argc, const char* const* argv, const std::string& exeDir, const std::string& homeDir);

// "WxH" with both sides from 1 to 16384.
[[nodiscard]] bool parseSize(const std::string& text, int& width, int& height);

// Default writable directory: $XDG_DATA_HOME/marigold, else ~/.local/share/marigold.
std::string defaultDataDir(const std::string& homeDir);

}  // namespace mg
