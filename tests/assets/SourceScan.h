// Finds the asset names written in game sources: quoted literals ending in .png, .plist, .mp3,
// .wav or .ttf (adjacent literals joined, comments skipped), and printf / std::format patterns
// among them. Names assembled at run time from pieces without an extension are not visible.
#pragma once
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace mg::assets {

struct SourceName {
    std::string text;      // the literal as written, escapes resolved
    bool pattern = false;  // holds %d, %s, {} ... (a name built from numbers or strings)
    std::string file;      // where it was found
    int line = 0;
};

// The asset literals of one source text.
std::vector<SourceName> scanSource(const std::string& source, const std::string& file = "");
// Every asset literal under the directories (C++ sources and headers), in path order.
std::vector<SourceName> scanTree(const std::vector<std::filesystem::path>& dirs);
// A regular expression matching every name a pattern can produce.
std::regex patternRegex(const std::string& pattern);

}  // namespace mg::assets
