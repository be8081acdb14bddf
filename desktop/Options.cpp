// The runner's command line; see Options.h.
#include "desktop/Options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

namespace mg {

// Turns the command line into a filled RunnerOptions or an exit code. CLI11 writes most options
// straight into the struct, while size, seed and rewards land in strings first and are converted
// once parsing has succeeded. The first bad value ends the work with code 2, before the data and
// pack defaults are filled in.
bool parseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    // The whole side must be digits: "600x800x2" fails because parsing "800x2" stops at the second
    // x. An empty side is an error too, and "-5" parses but falls below 1.
    auto side = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out >= 1 && out <= 16384;
    };
    // Parsed into locals so that a failure, as with "600x0", leaves the caller's width and height
    // untouched.
    int w = 0, h = 0;
    if (!side(std::string_view(text).substr(0, x), w) || !side(std::string_view(text).substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

std::string defaultDataDir(const std::string& homeDir) {
    // A relative XDG_DATA_HOME is ignored like an unset one; with no home directory either, the
    // path starts at the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/marigold";
    return (homeDir.empty() ? std::string(".") : homeDir) + "/.local/share/marigold";
}

ParsedOptions parseOptions(int argc, const char* const* argv, const std::string& exeDir, const std::string& homeDir) {
    ParsedOptions parsed;
    RunnerOptions& o = parsed.options;
    std::string size, seed, rewards;

    CLI::App app{"Marigold Mandap Vista: plays the game in a window, or headless for automation.", "marigold"};
    app.add_option("--size", size, "Window size in pixels, WxH (default 600x800)");
    app.add_flag("--headless", o.headless, "No window, no sound device (chosen anyway when there is no display)");
    app.add_option("--script", o.script, "Script to play, one command a line ('-' = standard input)");
    app.add_option("--trace", o.trace, "Write the JSON-lines trace here ('-' = standard output)");
    app.add_option("--shots", o.shots, "Directory for the script's screenshots");
    app.add_option("--data", o.data, "Writable directory (default " + defaultDataDir(homeDir) + ")");
    app.add_option("--assets", o.assets, "Directory searched before the pack (replacement art)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--pack", o.pack, "The asset pack (default <executable dir>/assets/pack)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", seed, "Seed of the random source (default 1 for scripted or headless runs)");
    app.add_flag("--offline", o.offline, "The connectivity query answers false");
    app.add_option("--rewards", rewards, "A rewarded video is watched, skipped or asked about (default: ask, headless skip)")
        ->check(CLI::IsMember({"watch", "skip", "ask"}));
    app.add_option("--store-url", o.storeUrl, "Address that 'more apps' and 'rate us' open (default none)");

    auto fail = [&](const std::string& message) {
        std::cerr << "marigold: " << message << "\nRun with --help for the options.\n";
        parsed.exitCode = 2;
        return parsed;
    };
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first or --help would end
        // with code 2.
        parsed.exitCode = app.exit(e);
        return parsed;
    } catch (const CLI::ParseError& e) {
        return fail(e.what());
    }

    if (!size.empty() && !parseSize(size, o.width, o.height))
        return fail("--size expects WxH with sides from 1 to 16384, not '" + size + "'");
    if (!seed.empty()) {
        uint64_t s = 0;
        // Reading into an unsigned type rejects "-1", and a value above 64 bits reports an error
        // instead of wrapping.
        auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), s);
        if (ec != std::errc() || end != seed.data() + seed.size())
            return fail("--seed expects a non-negative integer, not '" + seed + "'");
        o.seed = s;
    }
    // IsMember has already refused other words; without the option o.rewards stays empty, and the
    // runner chooses once it knows whether a window opened.
    if (rewards == "watch") o.rewards = RewardMode::Watch;
    if (rewards == "skip") o.rewards = RewardMode::Skip;
    if (rewards == "ask") o.rewards = RewardMode::Ask;
    if (!o.script.empty() && o.script != "-") {
        std::error_code ec;
        // With the error_code overload an unreadable path counts as missing instead of throwing;
        // pipes and directories are refused as well.
        if (!std::filesystem::is_regular_file(o.script, ec)) return fail("--script: no such file: " + o.script);
    }
    if (o.data.empty()) o.data = defaultDataDir(homeDir);
    if (o.pack.empty()) o.pack = exeDir + "/assets/pack";
    return parsed;
}

}  // namespace mg
