// Reading, checking and expanding the asset manifest. Every entry is checked strictly (unknown
// keys, bad sizes, pattern/range mismatches, duplicate names) so that a typo in a manifest file
// stops the build instead of leaving a picture out of the pack.
#include "Manifest.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace mg::assets {

namespace {

using nlohmann::json;

// The accepted picture kinds. A new kind has to be added here, or readPicture rejects the entries
// that use it.
const std::set<std::string> kKinds = {"background", "button", "item",  "tool",  "character", "overlay", "panel",
                                      "badge",      "spot",   "decoration", "card", "text", "probe", "particle"};
// The keys a picture entry may have. Only some are read in this code; the rest travel on in
// PictureSpec::style, so a new drawing option must be listed here before a manifest can use it.
const std::set<std::string> kPictureKeys = {
    "name",   "pattern", "ranges", "size",     "kind",     "shape",  "label", "names",     "color",
    "alpha",  "vary",    "placedAt", "marks",  "markColor", "markRadius", "capsules", "face", "points",
    "thickness", "part", "gap",    "speckles", "labelBox", "cut", "note"};
const std::set<std::string> kSoundKinds = {"music", "pop",     "tap",   "sparkle", "chime", "shimmer", "water",
                                           "shower", "rub",    "squish", "snip",   "scrape", "shutter"};
const std::set<std::string> kParticleKeys = {
    "maxParticles", "duration", "particleLifespan", "particleLifespanVariance", "angle", "angleVariance",
    "speed", "speedVariance", "gravityx", "gravityy", "sourcePositionVariancex", "sourcePositionVariancey",
    "startParticleSize", "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance",
    "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha", "startColorVarianceRed",
    "startColorVarianceGreen", "startColorVarianceBlue", "startColorVarianceAlpha", "finishColorRed",
    "finishColorGreen", "finishColorBlue", "finishColorAlpha", "finishColorVarianceRed",
    "finishColorVarianceGreen", "finishColorVarianceBlue", "finishColorVarianceAlpha", "rotationStart",
    "rotationStartVariance", "rotationEnd", "rotationEndVariance", "radialAcceleration", "radialAccelVariance",
    "tangentialAcceleration", "tangentialAccelVariance", "blendFuncSource", "blendFuncDestination"};

// Throws with the place in front of the message. As it never returns, the code after a failed
// check can rely on the condition having held.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw ManifestError(where + ": " + what);
}

void checkKeys(const json& obj, const std::set<std::string>& allowed, const std::string& where) {
    // This test comes first because walking an array would yield its indices as keys and give a
    // misleading message.
    if (!obj.is_object()) fail(where, "expected an object");
    for (auto& [k, v] : obj.items())
        if (!allowed.count(k)) fail(where, "unknown key \"" + k + "\"");
}

// A file name the pack can hold: no directories (fonts excepted), no "..", the given extension.
void checkFileName(const std::string& name, const std::string& ext, bool allowDirs, const std::string& where) {
    // Must precede the next test, since front() needs a name that is not empty.
    if (name.empty()) fail(where, "empty name");
    if (name.find("..") != std::string::npos || name.front() == '/' || name.find('\\') != std::string::npos)
        fail(where, "unsafe name \"" + name + "\"");
    if (!allowDirs && name.find('/') != std::string::npos) fail(where, "name must not contain '/': " + name);
    // The length test refuses a bare ".png" and keeps the subtraction from wrapping below zero.
    // The comparison is case-sensitive, so "a.png" passes and "a.PNG" does not.
    if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        fail(where, "\"" + name + "\" must end with " + ext);
}

// Returns one pair per %d, in the order the slots stand in the pattern; both ends of a range are
// included.
std::vector<std::pair<int, int>> readRanges(const json& entry, int slots, const std::string& where) {
    if (!entry.contains("ranges")) fail(where, "a pattern needs \"ranges\"");
    const json& r = entry["ranges"];
    if (!r.is_array() || int(r.size()) != slots)
        fail(where, "\"ranges\" must list one [first, last] per %d (" + std::to_string(slots) + ")");
    std::vector<std::pair<int, int>> out;
    for (const json& one : r) {
        if (!one.is_array() || one.size() != 2 || !one[0].is_number_integer() || !one[1].is_number_integer())
            fail(where, "each range is [first, last] with integers");
        int a = one[0], b = one[1];
        // A range holds 1 to 1000 numbers: [5, 5] and [0, 999] pass, [0, 1000] does not. Testing a
        // and b first also keeps b - a from overflowing.
        if (a < 0 || b < a || b - a > 999) fail(where, "range [" + std::to_string(a) + ", " + std::to_string(b) + "] is invalid");
        out.emplace_back(a, b);
    }
    return out;
}

// Every combination of the ranges, first number slowest.
std::vector<std::vector<int>> combinations(const std::vector<std::pair<int, int>>& ranges) {
    // Starts with one empty combination for the first range to extend. Ranges [1, 2] and [5, 6]
    // then grow it to 1,5 then 1,6 then 2,5 then 2,6. With no ranges the single empty combination
    // remains.
    std::vector<std::vector<int>> out{{}};
    for (auto [a, b] : ranges) {
        std::vector<std::vector<int>> next;
        for (auto& prefix : out)
            for (int n = a; n <= b; ++n) {
                auto v = prefix;
                v.push_back(n);
                next.push_back(std::move(v));
            }
        out = std::move(next);
    }
    return out;
}

// Turns one entry into one PictureSpec, or for a pattern into one per combination of its numbers.
// Entry-wide checks come first, and the checks that need a finished name run inside the last loop.
void readPicture(const json& e, const std::string& file, const std::string& theme, Manifest& m) {
    std::string where = file + " picture " + (e.contains("name") ? e.value("name", "?") : e.value("pattern", "?"));
    checkKeys(e, kPictureKeys, where);
    // The two sides are equal when both keys are present or both are absent, and either case is an
    // error.
    if (e.contains("name") == e.contains("pattern")) fail(where, "give exactly one of \"name\" and \"pattern\"");
    // The presence test has to come first, because indexing a missing key of a const object is not
    // allowed. A size written as 100.0 is refused, as it is not an integer in JSON.
    if (!e.contains("size") || !e["size"].is_array() || e["size"].size() != 2 || !e["size"][0].is_number_integer() ||
        !e["size"][1].is_number_integer())
        fail(where, "\"size\" must be [width, height] in pixels");
    int w = e["size"][0], h = e["size"][1];
    if (w < 1 || h < 1 || w > 4096 || h > 4096) fail(where, "size out of range");
    std::string kind = e.value("kind", "");
    // A missing kind reads as "", which is not in the list, so it is rejected here too.
    if (!kKinds.count(kind)) fail(where, "unknown kind \"" + kind + "\"");

    std::vector<std::pair<int, std::vector<std::string>>> names;
    // A plain name keeps this single empty combination, so the loop at the end runs once for it
    // and serves both forms.
    std::vector<std::vector<int>> combos{{}};
    std::string pattern;
    if (e.contains("pattern")) {
        pattern = e["pattern"].get<std::string>();
        int slots = 0;
        try {
            // countNumberSlots knows the pattern but not the entry, so its error is caught and
            // thrown again with the place added.
            slots = countNumberSlots(pattern);
        } catch (const ManifestError& err) {
            fail(where, err.what());
        }
        if (slots == 0) fail(where, "a pattern needs at least one %d");
        auto ranges = readRanges(e, slots, where);
        combos = combinations(ranges);
        m.patterns.push_back({pattern, ranges, file});
        if (e.contains("names")) {
            const json& n = e["names"];
            // There may be fewer lists than slots, and a list may be empty; both mean that the
            // slot's numbers have no names, which matters only if a label asks for one.
            if (!n.is_array() || n.size() > ranges.size()) fail(where, "\"names\" is one list per %d");
            for (size_t i = 0; i < n.size(); ++i) {
                auto list = n[i].get<std::vector<std::string>>();
                // A range [3, 5] covers three numbers, so its list must hold exactly three names.
                if (!list.empty() && int(list.size()) != ranges[i].second - ranges[i].first + 1)
                    fail(where, "names list " + std::to_string(i) + " must have one name per number");
                // The first number of the range is kept with the list so that expandLabel can turn
                // a number into an index.
                names.emplace_back(ranges[i].first, std::move(list));
            }
        }
    } else if (e.contains("ranges") || e.contains("names")) {
        fail(where, "\"ranges\" and \"names\" belong to patterns");
    }

    for (auto& nums : combos) {
        PictureSpec p;
        // The pattern is empty only for a plain name, because an empty "pattern" has no %d and was
        // refused above.
        p.name = pattern.empty() ? e["name"].get<std::string>() : formatPattern(pattern, nums);
        // Checked after expansion, so the rules apply to the file name that really goes into the
        // pack.
        checkFileName(p.name, ".png", false, where);
        p.width = w;
        p.height = h;
        p.kind = kind;
        p.numbers = nums;
        p.pattern = pattern;
        p.file = file;
        p.theme = theme;
        p.label = e.contains("label") ? expandLabel(e["label"].get<std::string>(), nums, names) : defaultLabel(p.name);
        // The whole entry is kept, so every picture of a pattern carries the same drawing options.
        p.style = e;
        m.pictures.push_back(std::move(p));
    }
}

void readSound(const json& e, const std::string& file, Manifest& m) {
    std::string where = file + " sound " + e.value("name", "?");
    checkKeys(e, {"name", "kind", "seconds", "pitch", "loop", "note"}, where);
    SoundSpec s;
    s.name = e.value("name", "");
    // Any name without a .wav ending must end with .mp3, so "tap.ogg" is reported as needing .mp3.
    // A bare ".wav" also takes the second branch and is refused there.
    if (s.name.size() > 4 && s.name.compare(s.name.size() - 4, 4, ".wav") == 0)
        checkFileName(s.name, ".wav", false, where);
    else
        checkFileName(s.name, ".mp3", false, where);
    s.kind = e.value("kind", "");
    if (!kSoundKinds.count(s.kind)) fail(where, "unknown sound kind \"" + s.kind + "\"");
    // A sound without "seconds" stays at 0, which passes the range check below.
    s.seconds = e.value("seconds", 0.0);
    s.pitch = e.value("pitch", 1.0);
    s.loop = e.value("loop", false);
    // A length of 0 to 60 is accepted with both ends included; a pitch must lie above 0.1 and may
    // reach 8.
    if (s.seconds < 0 || s.seconds > 60 || s.pitch <= 0.1 || s.pitch > 8) fail(where, "seconds or pitch out of range");
    m.sounds.push_back(s);
}

// Checks one particle entry and completes its settings. The texture name is only stored here,
// since its picture may stand in a file that has not been read yet; loadManifest checks it at the
// end.
void readParticle(const json& e, const std::string& file, Manifest& m) {
    std::string where = file + " particle " + e.value("name", "?");
    checkKeys(e, {"name", "kind", "texture", "settings", "note"}, where);
    ParticleSpec p;
    p.name = e.value("name", "");
    checkFileName(p.name, ".plist", false, where);
    std::string kind = e.value("kind", "");
    if (kind != "burst" && kind != "endless") fail(where, "kind is \"burst\" or \"endless\"");
    p.burst = kind == "burst";
    p.texture = e.value("texture", "");
    p.settings = e.value("settings", json::object());
    // Also refuses "settings" that is not an object, which the lookups below depend on.
    checkKeys(p.settings, kParticleKeys, where + " settings");
    for (auto& [k, v] : p.settings.items())
        if (!v.is_number()) fail(where, "setting " + k + " must be a number");
    // Without a given duration a burst gets 1 second and an endless system -1, and both defaults
    // pass the checks that follow.
    double duration = p.settings.value("duration", p.burst ? 1.0 : -1.0);
    if (p.burst && !(duration > 0 && duration <= 3)) fail(where, "a burst needs a duration in (0, 3] s");
    if (!p.burst && duration != -1) fail(where, "an endless system has duration -1");
    // Written back so that the settings hold a duration even when the manifest gave none.
    p.settings["duration"] = duration;
    m.particles.push_back(std::move(p));
}

}  // namespace

// Counts the %d slots and throws on any other use of '%' except the escape "%%".
int countNumberSlots(const std::string& pattern) {
    int n = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        if (i + 1 >= pattern.size()) throw ManifestError("pattern ends with '%': " + pattern);
        // Stepping over the character after '%' keeps an escape whole: "%%d" is a literal percent
        // sign and a 'd', and counts as no slot.
        char c = pattern[++i];
        if (c == 'd')
            ++n;
        else if (c != '%')
            throw ManifestError(std::string("only %d is supported in patterns, found %") + c + " in " + pattern);
    }
    return n;
}

// Puts the numbers into the %d slots from left to right: "P_%d_%d.png" with 2 and 7 gives
// "P_2_7.png". The count must match exactly, and too few or too many numbers throw.
std::string formatPattern(const std::string& pattern, const std::vector<int>& numbers) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            char c = pattern[++i];
            if (c == '%') {
                out += '%';
            } else if (c == 'd') {
                if (next >= numbers.size()) throw ManifestError("not enough numbers for " + pattern);
                out += std::to_string(numbers[next++]);
            } else {
                throw ManifestError("only %d is supported in patterns: " + pattern);
            }
        } else {
            out += pattern[i];
        }
    }
    if (next != numbers.size()) throw ManifestError("too many numbers for " + pattern);
    return out;
}

// Replaces {0} by the first number and {n0} by that number's name, with slots counted from 0. For
// "{n0} {1}" with numbers 4 and 2, and a first list that starts at 3 with Red and Blue, the index
// is 4 - 3 = 1 and the label is "Blue 2".
std::string expandLabel(const std::string& tmpl, const std::vector<int>& numbers,
                        const std::vector<std::pair<int, std::vector<std::string>>>& names) {
    std::string out;
    for (size_t i = 0; i < tmpl.size(); ++i) {
        size_t close = tmpl.find('}', i);
        // Braces that are not closed, or that hold something other than a slot, fall through and
        // are copied as they stand.
        if (tmpl[i] == '{' && close != std::string::npos) {
            std::string key = tmpl.substr(i + 1, close - i - 1);
            bool named = !key.empty() && key[0] == 'n';
            std::string digits = named ? key.substr(1) : key;
            if (!digits.empty() && std::all_of(digits.begin(), digits.end(), ::isdigit)) {
                size_t slot = std::stoul(digits);
                if (slot >= numbers.size()) throw ManifestError("label \"" + tmpl + "\" uses a missing number");
                if (!named) {
                    out += std::to_string(numbers[slot]);
                } else {
                    if (slot >= names.size() || names[slot].second.empty())
                        throw ManifestError("label \"" + tmpl + "\" needs a names list for number " + digits);
                    out += names[slot].second.at(size_t(numbers[slot] - names[slot].first));
                }
                // Moves to the closing brace; the loop's own step then goes past it.
                i = close;
                continue;
            }
        }
        out += tmpl[i];
    }
    return out;
}

// Makes a readable label from a file name: "MV_redLips2.png" loses its extension and its prefix,
// is split before 'L' and before '2', and becomes "Red Lips 2".
std::string defaultLabel(const std::string& fileName) {
    std::string base = fileName.substr(0, fileName.rfind('.'));
    // Drop a short scene prefix such as "MV_", "GV1_" or "HMK_".
    size_t us = base.find('_');
    // A prefix is 1 to 4 capitals or digits with something after the underscore, so "GV1_cup" is
    // shortened, while "MAKEUP_cup" keeps its first word and a name ending at the underscore is
    // not emptied.
    if (us != std::string::npos && us >= 1 && us <= 4 && us + 1 < base.size()) {
        bool prefix = true;
        for (size_t i = 0; i < us; ++i)
            if (!std::isupper(static_cast<unsigned char>(base[i])) && !std::isdigit(static_cast<unsigned char>(base[i])))
                prefix = false;
        if (prefix) base = base.substr(us + 1);
    }
    std::string out;
    for (size_t i = 0; i < base.size(); ++i) {
        char c = base[i];
        if (c == '_' || c == '-' || c == ' ') {
            // Runs of separators become one space, and leading ones vanish.
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        // Text in the output means at least one character has been passed, so base[i - 1] exists.
        // No second space is added after a separator.
        if (!out.empty() && out.back() != ' ') {
            char p = base[i - 1];
            bool lowerToUpper = std::islower(static_cast<unsigned char>(p)) && std::isupper(static_cast<unsigned char>(c));
            bool letterDigit = std::isalpha(static_cast<unsigned char>(p)) != std::isalpha(static_cast<unsigned char>(c)) &&
                               (std::isdigit(static_cast<unsigned char>(p)) || std::isdigit(static_cast<unsigned char>(c)));
            if (lowerToUpper || letterDigit) out += ' ';
        }
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!out.empty()) out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// The pointer leads into this manifest's own list, so it must not outlive the manifest or a change
// to that list. Null means there is no such picture.
const PictureSpec* Manifest::picture(const std::string& name) const {
    for (auto& p : pictures)
        if (p.name == name) return &p;
    return nullptr;
}

std::set<std::string> Manifest::fileNames() const {
    std::set<std::string> out;
    for (auto& p : pictures) out.insert(p.name);
    for (auto& p : particles) out.insert(p.name);
    for (auto& s : sounds) out.insert(s.name);
    for (auto& f : fonts) out.insert(f.name);
    return out;
}

// Works in three passes: collect the .json files, read each one into a single manifest, then check
// what can only be judged across files, namely duplicate names and particle textures. The first
// error throws, so a caller never receives a partly read manifest.
Manifest loadManifest(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // A directory that cannot be opened gives an empty walk with ec set, so ec is tested before
    // the empty list to report the real cause.
    if (ec) throw ManifestError(dir.string() + ": " + ec.message());
    if (files.empty()) throw ManifestError(dir.string() + ": no manifest files");
    // Directory order is unspecified; sorting fixes the order of the entries and which of two
    // duplicates is reported as the second.
    std::sort(files.begin(), files.end());

    Manifest m;
    for (auto& path : files) {
        const std::string file = path.filename().string();
        std::ifstream in(path);
        json doc;
        try {
            doc = json::parse(in, nullptr, true, /*ignore_comments=*/false);
        } catch (const json::exception& e) {
            fail(file, e.what());
        }
        checkKeys(doc, {"about", "theme", "pictures", "sounds", "particles", "fonts", "notAssets"}, file);
        if (!doc.contains("about")) fail(file, "say what the file is for in \"about\"");
        std::string theme = doc.value("theme", "");
        try {
            // A section the file leaves out reads as an empty array, so each file may carry just
            // the kinds it needs.
            for (auto& e : doc.value("pictures", json::array())) readPicture(e, file, theme, m);
            for (auto& e : doc.value("sounds", json::array())) readSound(e, file, m);
            for (auto& e : doc.value("particles", json::array())) readParticle(e, file, m);
            for (auto& e : doc.value("fonts", json::array())) {
                checkKeys(e, {"name", "source"}, file + " font");
                FontSpec f{e.value("name", ""), e.value("source", "")};
                // Fonts are the one kind whose name may contain directories.
                checkFileName(f.name, ".ttf", true, file + " font");
                if (f.source.empty()) fail(file + " font " + f.name, "needs a \"source\" font file");
                m.fonts.push_back(f);
            }
            for (auto& e : doc.value("notAssets", json::array())) {
                checkKeys(e, {"name", "why"}, file + " notAssets");
                m.notAssets[e.value("name", "")] = e.value("why", "");
            }
        } catch (const json::exception& e) {
            // A value of the wrong type surfaces as a JSON exception that does not know the file,
            // so the file name is added here.
            fail(file, e.what());
        }
    }

    // One table serves all kinds, since their files share the same pack.
    std::map<std::string, std::string> seen;
    auto unique = [&](const std::string& name, const std::string& file) {
        auto [it, fresh] = seen.emplace(name, file);
        if (!fresh) throw ManifestError(file + ": \"" + name + "\" is already listed in " + it->second);
    };
    for (auto& p : m.pictures) unique(p.name, p.file);
    for (auto& p : m.particles) unique(p.name, "particles");
    for (auto& s : m.sounds) unique(s.name, "sounds");
    for (auto& f : m.fonts) unique(f.name, "fonts");
    // Done after every file has been read, so a particle may use a picture listed in any of them.
    // A missing texture name reads as "" and fails here, as no picture has an empty name.
    for (auto& p : m.particles)
        if (!m.picture(p.texture)) throw ManifestError(p.name + ": texture \"" + p.texture + "\" is not a manifest picture");
    return m;
}

}  // namespace mg::assets
