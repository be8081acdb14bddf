// The generated pack against the manifest: every picture exists, decodes, is not empty and has
// its manifest size; the credits name each source with its licence; every particle plist parses,
// with bursts that end and remove themselves; every sound is a real file of its format and
// decodes; the fonts are there; nothing stale is left; the generator makes identical bytes
// twice (the whole pack too), makes the pack without its icon set with one warning, and never
// empties a directory it did not make.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "Manifest.h"

namespace fs = std::filesystem;
using namespace mg::assets;

namespace {

// The tests read this directory and leave it unchanged; those that run the generator write to
// scratch directories.
const fs::path kPack = MG_PACK_DIR;

const Manifest& manifest() {
    // Loaded on first use and then shared. As the first call comes from inside a test, a
    // ManifestError is reported as that test's failure instead of ending the program before main.
    static const Manifest m = loadManifest(MG_MANIFEST_DIR);
    return m;
}

// A file that cannot be opened gives an empty string, so callers check the size or compare
// contents. The last, short read fails as a stream operation, but gcount still tells how many
// bytes arrived, so the tail is kept.
std::string readBytes(const fs::path& p, size_t max = SIZE_MAX) {
    std::ifstream in(p, std::ios::binary);
    std::string s;
    char buf[4096];
    while (s.size() < max && in.read(buf, sizeof buf).gcount() > 0) s.append(buf, size_t(in.gcount()));
    // Reading goes in blocks of 4096 bytes and can pass the limit: with a max of 24, the first
    // block of a large file is cut back to 24 here.
    return s.substr(0, std::min(max, s.size()));
}

// Width and height from the PNG header, or {0, 0} when it is not a PNG.
std::pair<int, int> pngSize(const fs::path& p) {
    std::string h = readBytes(p, 24);
    // The size test comes first because the offsets below need 24 bytes: 8 of signature, 4 of
    // chunk length, "IHDR" at 12, the width at 16 and the height at 20.
    if (h.size() < 24 || h.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || h.compare(12, 4, "IHDR") != 0) return {0, 0};
    // PNG numbers are big-endian, so the bytes 00 00 03 00 make 768. The casts to uint8_t matter
    // where char is signed: a byte of 0x80 or more would otherwise spread its sign over the higher
    // bits.
    auto be = [&](size_t i) {
        return int((uint8_t(h[i]) << 24) | (uint8_t(h[i + 1]) << 16) | (uint8_t(h[i + 2]) << 8) | uint8_t(h[i + 3]));
    };
    return {be(16), be(20)};
}

// Any pixel not wholly transparent, in an RGBA32 surface.
bool anyVisible(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch;
        // RGBA32 names the order in memory, so alpha is the fourth byte of a pixel whatever the
        // machine's byte order.
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 0) return true;
    }
    return false;
}

// Plist <dict> as key -> value node.
std::map<std::string, pugi::xml_node> plistDict(const pugi::xml_document& doc) {
    // The values are kept as nodes because a plist boolean is an empty <true/> or <false/>
    // element, known by its name and not by its text. The nodes point into `doc` and are valid
    // while it lives. A document without the dict gives an empty map.
    std::map<std::string, pugi::xml_node> out;
    pugi::xml_node dict = doc.child("plist").child("dict");
    // Keys and values alternate as siblings: the node right after a key is its value, and the
    // named search then skips that value to reach the next key.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        out[k.text().get()] = k.next_sibling();
    return out;
}

}  // namespace

TEST(AssetPack, EveryPictureHasItsManifestSize) {
    ASSERT_TRUE(fs::exists(kPack / "pack-index.json")) << "pack not generated in " << kPack;
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    // Wrong pictures are collected and reported once at the end, so a broken pack gives one
    // message with a count instead of hundreds.
    std::vector<std::string> bad;
    for (auto& p : manifest().pictures) {
        // A missing file also comes back as 0 x 0 and is listed as having the wrong size.
        auto [w, h] = pngSize(kPack / p.name);
        if (w != p.width || h != p.height) {
            bad.push_back(p.name + " is " + std::to_string(w) + "x" + std::to_string(h));
            continue;
        }
        // The header can be right while the image data is damaged, so the picture is decoded in
        // full too, and converted to the layout anyVisible expects.
        SDL_Surface* raw = IMG_Load((kPack / p.name).string().c_str());
        SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (!s || s->w != w || s->h != h) bad.push_back(p.name + " does not decode");
        else if (!anyVisible(s)) bad.push_back(p.name + " is empty (wholly transparent)");
        if (s) SDL_FreeSurface(s);
        if (raw) SDL_FreeSurface(raw);
    }
    // The streamed message is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(bad.empty()) << bad.size() << " pictures wrong, first: " << bad.front();
}

TEST(AssetPack, CreditsNameEachSourceWithItsLicenceText) {
    std::ifstream in(kPack / "pack-index.json");
    // With exceptions off, a missing or broken index parses to a discarded value, which is no
    // object, and the next line stops the test.
    auto index = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(index.is_object() && index.contains("credits"));
    std::string credits = readBytes(kPack / index["credits"].get<std::string>());
    // The fonts are always in the pack; the icon set and the soundfont when the pack holds their work.
    EXPECT_NE(credits.find("Liberation fonts"), std::string::npos);
    EXPECT_NE(credits.find("GNU GENERAL PUBLIC LICENSE"), std::string::npos);
    if (credits.find("Noto Emoji") != std::string::npos) {
        EXPECT_NE(credits.find("Version 2.0, January 2004"), std::string::npos) << "no Apache-2.0 text";
        // Apache-2.0 asks for a notice on changed files, so naming the icon set brings in this
        // sentence as well as the licence text.
        EXPECT_NE(credits.find("The icons were modified"), std::string::npos);
    }
    if (credits.find("FluidR3Mono") != std::string::npos) {
        EXPECT_NE(credits.find("Permission is hereby granted, free of charge"), std::string::npos) << "no MIT text";
    }
    // Every file the credits name as holding a source's work is in the pack.
    std::istringstream lines(credits);
    // Rebuilds the file lists of the credits. A list starts after "   In: " (7 characters) and
    // goes on over indented lines without ": ". So "   In: a.png, b.png" followed by "   c.png"
    // adds up to "a.png, b.png,c.png,"; the added comma keeps names on neighbouring lines from
    // running together.
    std::string line, named;
    bool inList = false;
    while (std::getline(lines, line)) {
        if (line.rfind("   In: ", 0) == 0) {
            inList = true;
            named += line.substr(7) + ",";
        } else if (inList && line.rfind("   ", 0) == 0 && line.find(": ") == std::string::npos) {
            named += line.substr(3) + ",";
        } else {
            inList = false;
        }
    }
    int files = 0;
    std::istringstream list(named);
    for (std::string f; std::getline(list, f, ',');) {
        // For a piece of blanks alone, find_first_not_of returns npos and the whole piece is
        // erased. Such pieces, which a line ending in a comma leaves behind, are then skipped.
        f.erase(0, f.find_first_not_of(' '));
        if (f.empty()) continue;
        EXPECT_TRUE(fs::exists(kPack / f)) << f;
        ++files;
    }
    // If the layout of the credits changed and no list was recognised, the loop above would have
    // nothing to check; this count catches that.
    EXPECT_GE(files, 2);  // the fonts at least
}

TEST(AssetPack, ParticleFilesParseAndBurstsRemoveThemselves) {
    const std::vector<std::string> required = {"maxParticles", "duration", "particleLifespan", "angle", "speed",
                                               "gravityx", "gravityy", "startParticleSize", "finishParticleSize",
                                               "startColorRed", "startColorAlpha", "finishColorAlpha", "emitterType",
                                               "blendFuncSource", "blendFuncDestination", "textureFileName",
                                               "autoRemoveOnFinish"};
    ASSERT_FALSE(manifest().particles.empty());
    for (auto& spec : manifest().particles) {
        SCOPED_TRACE(spec.name);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((kPack / spec.name).string().c_str()));
        auto d = plistDict(doc);
        // This has to come before the d[...] lookups below, which insert a missing key with an
        // empty node. Such a node reads as 0 or as empty text, so a missing key is reported here
        // and does not crash the checks that follow.
        for (auto& key : required) EXPECT_TRUE(d.count(key)) << "missing " << key;
        std::string tex = d["textureFileName"].text().get();
        EXPECT_TRUE(fs::exists(kPack / tex)) << tex;
        EXPECT_GT(d["maxParticles"].text().as_int(), 0);
        EXPECT_GT(d["particleLifespan"].text().as_double(), 0);
        EXPECT_EQ(d["emitterType"].text().as_int(), 0);
        double duration = d["duration"].text().as_double();
        // The element's name is the value here: "true" or "false".
        std::string autoRemove = d["autoRemoveOnFinish"].name();
        // The manifest says which kind to expect. A burst must end within 3 seconds and remove
        // itself; an endless effect has the duration -1 and must stay until the game removes it.
        if (spec.burst) {
            EXPECT_EQ(autoRemove, "true");
            EXPECT_GT(duration, 0);
            EXPECT_LE(duration, 3);
        } else {
            EXPECT_EQ(autoRemove, "false");
            EXPECT_EQ(duration, -1);
        }
    }
}

TEST(AssetPack, SoundsAreRealFilesOfTheirFormat) {
    // Set before SDL_Init, which picks the driver, so that the test also runs on a machine without
    // a sound card.
    ASSERT_EQ(SDL_setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, MIX_INIT_MP3) << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with other values than those asked for, and the length worked out below
    // needs the real ones.
    Mix_QuerySpec(&freq, &format, &channels);
    bool hasMusic = false;
    for (auto& s : manifest().sounds) {
        SCOPED_TRACE(s.name);
        std::string head = readBytes(kPack / s.name, 12);
        // Stops before the header checks, as substr throws when its start lies past the end of the
        // string.
        ASSERT_GE(head.size(), 12u);
        if (s.name.size() > 4 && s.name.substr(s.name.size() - 4) == ".wav") {
            EXPECT_EQ(head.substr(0, 4), "RIFF");
            // Bytes 4 to 7 between the two tags hold the RIFF size and are not checked.
            EXPECT_EQ(head.substr(8, 4), "WAVE");
        } else {
            bool id3 = head.compare(0, 3, "ID3") == 0;
            // An MPEG frame starts with eleven set bits: all of the first byte and the top three
            // of the second. FF FB passes, since FB & E0 is E0.
            bool sync = uint8_t(head[0]) == 0xFF && (uint8_t(head[1]) & 0xE0) == 0xE0;
            EXPECT_TRUE(id3 || sync) << "no ID3 tag or MPEG frame sync";
        }
        // Despite its name, this loads MP3 as well, decoding the whole file into the format of the
        // open device.
        Mix_Chunk* chunk = Mix_LoadWAV((kPack / s.name).string().c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        // alen counts bytes in the device's format. At 22050 Hz, mono, 16 bits, a second takes
        // 22050 * 1 * 2 = 44100 bytes, so 88200 bytes are 2 seconds.
        double seconds = double(chunk->alen) / double(freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
        EXPECT_GT(seconds, 0.05);
        if (s.name == "music.mp3") {
            hasMusic = true;
            EXPECT_GE(seconds, 20);
            EXPECT_LE(seconds, 31);
        }
        // Chunks are freed while the mixer is still open; it is closed after the loop, then SDL
        // itself.
        Mix_FreeChunk(chunk);
    }
    EXPECT_TRUE(hasMusic);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

TEST(AssetPack, FontsAreTrueTypeFilesForBothNames) {
    std::set<std::string> names;
    for (auto& f : manifest().fonts) {
        names.insert(f.name);
        std::string head = readBytes(kPack / f.name, 4);
        // The length 4 is needed because the signature begins with a zero byte: built from the
        // bare literal, the string would be empty. "true" is the other signature TrueType files
        // carry.
        EXPECT_TRUE(head == std::string("\x00\x01\x00\x00", 4) || head == "true") << f.name;
    }
    // The two names differ in case alone, and on a case-sensitive file system they are two files,
    // so both must be listed.
    EXPECT_TRUE(names.count("fonts/arial.ttf") && names.count("fonts/Arial.ttf"));
}

TEST(AssetPack, HoldsNothingTheManifestDoesNotList) {
    std::set<std::string> expected = manifest().fileNames();
    // The generator's index, the credits, and the first-visit picture lists recorded from the game.
    expected.insert({"pack-index.json", ".mg-asset-pack", "CREDITS.txt", "FirstVisitPictures.json"});
    std::vector<std::string> stray;
    for (auto& e : fs::recursive_directory_iterator(kPack))
        if (e.is_regular_file()) {
            // Names are compared relative to the pack with forward slashes, the way the manifest
            // writes them, such as "fonts/arial.ttf".
            std::string rel = fs::relative(e.path(), kPack).generic_string();
            if (!expected.count(rel)) stray.push_back(rel);
        }
    EXPECT_TRUE(stray.empty()) << "stale file " << stray.front();
}

namespace {

// Runs the generator on a small manifest covering every shape, a sound and a particle file.
int runGenerator(const fs::path& manifestDir, const fs::path& out) {
    // Both output streams are dropped, so callers learn just whether the exit status was 0.
    std::string cmd = std::string("\"") + MG_ASSET_GEN + "\" --manifest \"" + manifestDir.string() + "\" --out \"" +
                      out.string() + "\" --pack-font \"" + MG_PACK_FONT + "\" --jobs 2 > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

// Returns a path that does not exist yet: tests that put files there create it themselves, and the
// generator can be given it as a fresh output. The process id keeps parallel runs apart. Asking
// for the same name again deletes what the earlier call's path held.
fs::path scratch(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("mg_assetgen_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(p);
    return p;
}

}  // namespace

TEST(AssetGenerator, MakesTheSameBytesEveryRun) {
    fs::path man = scratch("manifest");
    fs::create_directories(man);
    std::ostringstream pics;
    // Each shape's name is also its picture's file name, so these 18 entries are the 18 in the
    // count at the end. A shape added here must be added there.
    const char* shapes[] = {"roundrect", "ellipse", "ring", "frame", "pair", "pair-ring", "arrow", "star", "diamond",
                            "drop", "bubble", "jar", "car", "fish", "mandala", "rays", "soft", "badge"};
    // Each entry ends with a comma; t.png, written last, has none, which keeps the array valid
    // JSON.
    for (const char* s : shapes)
        pics << R"({"name": ")" << s << R"(.png", "size": [64, 48], "kind": "item", "shape": ")" << s
             << R"(", "speckles": 5},)";
    pics << R"({"pattern": "bg%d.png", "ranges": [[1, 2]], "size": [96, 128], "kind": "background", "label": "Hello {0}"},)"
         << R"({"name": "hand.png", "size": [100, 200], "kind": "character", "shape": "none", "placedAt": [50, 100],
                "capsules": [[50, 200, 50, 60, 20]], "marks": [[50, 50]]},)"
         << R"({"name": "t.png", "size": [8, 8], "kind": "particle"})";
    std::ofstream(man / "m.json") << R"({"about": "t", "pictures": [)" << pics.str()
                                  << R"(], "sounds": [{"name": "s.mp3", "kind": "sparkle"}, {"name": "w.wav", "kind": "water", "loop": true}],
        "particles": [{"name": "p.plist", "kind": "burst", "texture": "t.png"}]})";
    fs::path a = scratch("a"), b = scratch("b");
    ASSERT_EQ(runGenerator(man, a), 0);
    ASSERT_EQ(runGenerator(man, b), 0);
    int compared = 0;
    for (auto& e : fs::directory_iterator(a)) {
        if (!e.is_regular_file()) continue;
        // A file that b lacks reads as empty, so a file with content in a shows up as different.
        EXPECT_EQ(readBytes(e.path()), readBytes(b / e.path().filename())) << e.path().filename();
        ++compared;
    }
    // The fixed total, 27, also fails when the generator leaves a file out or adds one, which
    // comparing a with b would not show if both runs did the same.
    EXPECT_EQ(compared, 18 + 2 + 2 + 2 + 1 + 2);  // pictures, backgrounds, sounds, texture+hand, plist, index+marker
    // A second run into the same directory replaces the pack cleanly.
    ASSERT_EQ(runGenerator(man, a), 0);
    EXPECT_TRUE(fs::exists(a / "pack-index.json"));
    for (auto& p : {man, a, b}) fs::remove_all(p);
}

namespace {

// The arguments the build makes the pack with (one a line; without --out and --jobs).
std::vector<std::string> packArgs() {
    std::ifstream in(MG_ASSET_GEN_ARGS_FILE);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) args.push_back(line);
    return args;
}

// Replaces the value after the first `key`, or appends the pair when there is none: setting
// "--jobs" to 3 turns "--jobs 8" into "--jobs 3". The loop ends one short of the last argument, so
// a value is not written past the end.
void setArg(std::vector<std::string>& args, const std::string& key, const std::string& value) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == key) {
            args[i + 1] = value;
            return;
        }
    args.insert(args.end(), {key, value});
}

// Runs the generator; its standard error goes to `errors`.
int runArgs(std::vector<std::string> args, const fs::path& out, int jobs, const fs::path& errors) {
    // `args` is a copy, so the caller's list keeps its own values.
    setArg(args, "--out", out.string());
    setArg(args, "--jobs", std::to_string(jobs));
    std::string cmd = std::string("'") + MG_ASSET_GEN + "'";
    for (auto& a : args) {
        std::string q;
        // Inside single quotes the shell leaves spaces and $ alone, but a quote would end the
        // string. It becomes '\'': close, an escaped quote, open again. So it's is passed as
        // 'it'\''s'.
        for (char c : a) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        cmd += " '" + q + "'";
    }
    cmd += " > /dev/null 2> '" + errors.string() + "'";
    return std::system(cmd.c_str());
}

std::vector<std::string> warnings(const fs::path& errors) {
    std::istringstream in(readBytes(errors));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (line.find("warning") != std::string::npos) out.push_back(line);
    return out;
}

}  // namespace

TEST(AssetGenerator, TwoBuildsOfThePackAreIdentical) {
    // Made again with the build's own arguments and sources, on another number of threads.
    fs::path again = scratch("again"), errors = scratch("again.err");
    // On failure the generator's own error output, saved in `errors`, becomes the message.
    ASSERT_EQ(runArgs(packArgs(), again, 3, errors), 0) << readBytes(errors);
    int compared = 0;
    for (auto& e : fs::recursive_directory_iterator(again)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), again);
        ASSERT_TRUE(fs::exists(kPack / rel)) << rel;
        // Compared inside EXPECT_TRUE, so a difference prints the file's name and not the bytes of
        // two binary files.
        EXPECT_TRUE(readBytes(e.path()) == readBytes(kPack / rel)) << rel << " differs";
        ++compared;
    }
    // The index and the marker come on top of the files the manifest lists, so an equal count
    // would already be too few.
    EXPECT_GT(compared, int(manifest().fileNames().size()));
    // The loop above finds files missing from the pack; this one goes the other way and finds
    // files that just the pack has. FirstVisitPictures.json is left out because another tool makes
    // it.
    for (auto& e : fs::recursive_directory_iterator(kPack)) {
        if (e.is_regular_file() && e.path().filename() != "FirstVisitPictures.json") {
            EXPECT_TRUE(fs::exists(again / fs::relative(e.path(), kPack))) << e.path() << " not made again";
        }
    }
    fs::remove_all(again);
    fs::remove(errors);
}

TEST(AssetGenerator, WithoutItsIconSetThePackIsMadeWithOneWarning) {
    // Part of the real manifest (no sounds, to be quick), its pictures drawn by their templates.
    fs::path man = scratch("subset");
    fs::create_directories(man);
    // The subset must load on its own: a particle entry whose texture is in none of these files
    // would make loadManifest throw.
    for (const char* f : {"common.json", "CarView.json", "GaneshSthapanView1.json", "MakeupView.json", "particles.json"})
        fs::copy_file(fs::path(MG_MANIFEST_DIR) / f, man / f);
    const Manifest subset = loadManifest(man);
    // The real set cut off in the middle of an icon (or a small one when set-up had none).
    fs::path truncated = scratch("truncated.json");
    std::string whole = fs::exists(MG_NOTO_ICONS) ? readBytes(MG_NOTO_ICONS, 200000)
                                                  : std::string(R"({"prefix": "noto", "icons": {"ring": {"body": "<path d=\"M0 0)");
    // Dropping the last 7 bytes leaves the JSON unfinished even when the whole set is shorter than
    // the 200000 bytes read.
    std::ofstream(truncated, std::ios::binary) << whole.substr(0, whole.size() - 7);
    struct Case {
        const char* what;
        fs::path icons;
    } cases[] = {{"no icon file", scratch("absent.json")}, {"truncated icon file", truncated}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto args = packArgs();
        // Just the manifest and the icon file are replaced; the other arguments stay those of the
        // real build.
        setArg(args, "--manifest", man.string());
        setArg(args, "--icons", c.icons.string());
        fs::path out = scratch("subset-pack"), errors = scratch("subset.err");
        // Missing icons are no error: the exit status is 0 and all pictures exist at their
        // manifest size, made without the set.
        ASSERT_EQ(runArgs(args, out, 3, errors), 0) << readBytes(errors);
        for (auto& p : subset.pictures) {
            auto [w, h] = pngSize(out / p.name);
            EXPECT_TRUE(w == p.width && h == p.height) << p.name << " is " << w << "x" << h;
        }
        auto said = warnings(errors);
        // One warning for the whole run, not one per picture. The check also has to stop the test
        // here, since said[0] is read next.
        ASSERT_EQ(said.size(), 1u) << readBytes(errors);
        EXPECT_NE(said[0].find("no icon set"), std::string::npos) << said[0];
        // The warning must name the file that was tried, so that whoever builds the pack can see
        // which path to mend.
        EXPECT_NE(said[0].find(c.icons.string()), std::string::npos) << said[0];
        fs::remove_all(out);
        fs::remove(errors);
    }
    fs::remove_all(man);
    fs::remove(truncated);
}

TEST(AssetGenerator, NeverEmptiesAForeignDirectory) {
    fs::path man = scratch("manifest2"), out = scratch("foreign");
    fs::create_directories(man);
    fs::create_directories(out);
    std::ofstream(man / "m.json") << R"({"about": "t", "pictures": [{"name": "x.png", "size": [4, 4], "kind": "item"}]})";
    std::ofstream(out / "precious.txt") << "keep me";
    // `out` holds a file and no earlier pack, so the run must fail before it deletes or writes
    // anything: precious.txt stays and x.png is not made. Running again into a directory the
    // generator did make succeeds, as MakesTheSameBytesEveryRun shows.
    EXPECT_NE(runGenerator(man, out), 0);
    EXPECT_TRUE(fs::exists(out / "precious.txt"));
    EXPECT_FALSE(fs::exists(out / "x.png"));
    fs::remove_all(man);
    fs::remove_all(out);
}
