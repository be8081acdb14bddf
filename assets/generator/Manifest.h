// The asset manifest: every picture, particle file, sound and font the game can ask for, read
// from the JSON files of assets/manifest/ and expanded (printf patterns with number ranges become
// one entry per file). Shared by the pack generator and the asset tests.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace mg::assets {

// Any invalid manifest entry; the message names the file and the entry.
struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One picture file of the pack, after pattern expansion.
struct PictureSpec {
    std::string name;           // file name in the pack, e.g. "MV_Hair3.png"
    int width = 0, height = 0;  // pixels = design points
    std::string kind;           // background, button, item, tool, character, ...
    std::string label;          // text drawn on the placeholder ("" = none)
    std::vector<int> numbers;   // the numbers the pattern was filled with (empty for plain names)
    std::string pattern;        // the printf pattern it came from ("" for plain names)
    std::string file;           // manifest file it is listed in
    std::string theme;          // the manifest file's theme colour ("" = none)
    nlohmann::json style;       // drawing options of the entry (shape, color, marks, ...)
};

// A printf pattern as listed, with its number ranges (used to match names built in code).
struct PatternSpec {
    std::string pattern;
    std::vector<std::pair<int, int>> ranges;
    std::string file;
};

struct SoundSpec {
    std::string name;   // "music.mp3", "Shower.mp3", ...
    std::string kind;   // synthesis recipe: music, pop, tap, sparkle, water, rub, ...
    double seconds = 0; // 0 = the recipe's own length
    double pitch = 1;   // frequency factor
    bool loop = false;  // written so that it repeats without a click
};

struct ParticleSpec {
    std::string name;         // "ToolCompleteParticle.plist"
    bool burst = false;       // burst: finite duration, removes itself; endless: duration -1
    std::string texture;      // a picture of the manifest
    nlohmann::json settings;  // particle-designer keys that differ from the defaults
};

struct FontSpec {
    std::string name;    // path in the pack, e.g. "fonts/arial.ttf"
    std::string source;  // font file the generator copies (name of a system font file)
};

struct Manifest {
    std::vector<PictureSpec> pictures;
    std::vector<PatternSpec> patterns;
    std::vector<SoundSpec> sounds;
    std::vector<ParticleSpec> particles;
    std::vector<FontSpec> fonts;
    std::map<std::string, std::string> notAssets;  // names code uses that are not in the pack, with why

    const PictureSpec* picture(const std::string& name) const;
    // Every file name the pack holds because of this manifest (pictures, plists, sounds, fonts).
    std::set<std::string> fileNames() const;
};

// Reads every *.json file of the directory, in name order. Throws ManifestError.
Manifest loadManifest(const std::filesystem::path& dir);

// Number of %d slots in a pattern; any other conversion than %d and %% throws.
int countNumberSlots(const std::string& pattern);
// The pattern with its %d slots filled in order.
std::string formatPattern(const std::string& pattern, const std::vector<int>& numbers);
// A label template: {0}, {1} are the numbers, {n0}, {n1} the names listed for them.
std::string expandLabel(const std::string& tmpl, const std::vector<int>& numbers,
                        const std::vector<std::pair<int, std::vector<std::string>>>& names);
// A readable label made from a file name: "MV_Hair3.png" -> "Hair 3".
std::string defaultLabel(const std::string& fileName);

}  // namespace mg::assets
