// The generated pack against the manifest: every picture exists, decodes and has its manifest
// size; every particle plist parses, with bursts that end and remove themselves; every sound is a
// real file of its format and decodes; the fonts are there; nothing stale is left; and the
// generator makes identical bytes twice and never empties a directory it did not make.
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

const fs::path kPack = MG_PACK_DIR;

const Manifest& manifest() {
    static const Manifest m = loadManifest(MG_MANIFEST_DIR);
    return m;
}

std::string readBytes(const fs::path& p, size_t max = SIZE_MAX) {
    std::ifstream in(p, std::ios::binary);
    std::string s;
    char buf[4096];
    while (s.size() < max && in.read(buf, sizeof buf).gcount() > 0) s.append(buf, size_t(in.gcount()));
    return s.substr(0, std::min(max, s.size()));
}

// Width and height from the PNG header, or {0, 0} when it is not a PNG.
std::pair<int, int> pngSize(const fs::path& p) {
    std::string h = readBytes(p, 24);
    if (h.size() < 24 || h.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || h.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto be = [&](size_t i) {
        return int((uint8_t(h[i]) << 24) | (uint8_t(h[i + 1]) << 16) | (uint8_t(h[i + 2]) << 8) | uint8_t(h[i + 3]));
    };
    return {be(16), be(20)};
}

// Plist <dict> as key -> value node.
std::map<std::string, pugi::xml_node> plistDict(const pugi::xml_document& doc) {
    std::map<std::string, pugi::xml_node> out;
    pugi::xml_node dict = doc.child("plist").child("dict");
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        out[k.text().get()] = k.next_sibling();
    return out;
}

}  // namespace

TEST(AssetPack, EveryPictureHasItsManifestSize) {
    ASSERT_TRUE(fs::exists(kPack / "pack-index.json")) << "pack not generated in " << kPack;
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    std::vector<std::string> bad;
    for (auto& p : manifest().pictures) {
        auto [w, h] = pngSize(kPack / p.name);
        if (w != p.width || h != p.height) {
            bad.push_back(p.name + " is " + std::to_string(w) + "x" + std::to_string(h));
            continue;
        }
        SDL_Surface* s = IMG_Load((kPack / p.name).string().c_str());
        if (!s || s->w != w || s->h != h) bad.push_back(p.name + " does not decode");
        if (s) SDL_FreeSurface(s);
    }
    EXPECT_TRUE(bad.empty()) << bad.size() << " pictures wrong, first: " << bad.front();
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
        for (auto& key : required) EXPECT_TRUE(d.count(key)) << "missing " << key;
        std::string tex = d["textureFileName"].text().get();
        EXPECT_TRUE(fs::exists(kPack / tex)) << tex;
        EXPECT_GT(d["maxParticles"].text().as_int(), 0);
        EXPECT_GT(d["particleLifespan"].text().as_double(), 0);
        EXPECT_EQ(d["emitterType"].text().as_int(), 0);
        double duration = d["duration"].text().as_double();
        std::string autoRemove = d["autoRemoveOnFinish"].name();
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
    ASSERT_EQ(SDL_setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, MIX_INIT_MP3) << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    bool hasMusic = false;
    for (auto& s : manifest().sounds) {
        SCOPED_TRACE(s.name);
        std::string head = readBytes(kPack / s.name, 12);
        ASSERT_GE(head.size(), 12u);
        if (s.name.size() > 4 && s.name.substr(s.name.size() - 4) == ".wav") {
            EXPECT_EQ(head.substr(0, 4), "RIFF");
            EXPECT_EQ(head.substr(8, 4), "WAVE");
        } else {
            bool id3 = head.compare(0, 3, "ID3") == 0;
            bool sync = uint8_t(head[0]) == 0xFF && (uint8_t(head[1]) & 0xE0) == 0xE0;
            EXPECT_TRUE(id3 || sync) << "no ID3 tag or MPEG frame sync";
        }
        Mix_Chunk* chunk = Mix_LoadWAV((kPack / s.name).string().c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        double seconds = double(chunk->alen) / double(freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
        EXPECT_GT(seconds, 0.05);
        if (s.name == "music.mp3") {
            hasMusic = true;
            EXPECT_GE(seconds, 20);
            EXPECT_LE(seconds, 31);
        }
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
        EXPECT_TRUE(head == std::string("\x00\x01\x00\x00", 4) || head == "true") << f.name;
    }
    EXPECT_TRUE(names.count("fonts/arial.ttf") && names.count("fonts/Arial.ttf"));
}

TEST(AssetPack, HoldsNothingTheManifestDoesNotList) {
    std::set<std::string> expected = manifest().fileNames();
    // The generator's index, the credits, and the first-visit picture lists recorded from the game.
    expected.insert({"pack-index.json", ".mg-asset-pack", "CREDITS.txt", "FirstVisitPictures.json"});
    std::vector<std::string> stray;
    for (auto& e : fs::recursive_directory_iterator(kPack))
        if (e.is_regular_file()) {
            std::string rel = fs::relative(e.path(), kPack).generic_string();
            if (!expected.count(rel)) stray.push_back(rel);
        }
    EXPECT_TRUE(stray.empty()) << "stale file " << stray.front();
}

namespace {

// Runs the generator on a small manifest covering every shape, a sound and a particle file.
int runGenerator(const fs::path& manifestDir, const fs::path& out) {
    std::string cmd = std::string("\"") + MG_ASSET_GEN + "\" --manifest \"" + manifestDir.string() + "\" --out \"" +
                      out.string() + "\" --pack-font \"" + MG_PACK_FONT + "\" --jobs 2 > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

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
    const char* shapes[] = {"roundrect", "ellipse", "ring", "frame", "pair", "pair-ring", "arrow", "star", "diamond",
                            "drop", "bubble", "jar", "car", "fish", "mandala", "rays", "soft", "badge"};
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
        EXPECT_EQ(readBytes(e.path()), readBytes(b / e.path().filename())) << e.path().filename();
        ++compared;
    }
    EXPECT_EQ(compared, 18 + 2 + 2 + 2 + 1 + 2);  // pictures, backgrounds, sounds, texture+hand, plist, index+marker
    // A second run into the same directory replaces the pack cleanly.
    ASSERT_EQ(runGenerator(man, a), 0);
    EXPECT_TRUE(fs::exists(a / "pack-index.json"));
    for (auto& p : {man, a, b}) fs::remove_all(p);
}

TEST(AssetGenerator, NeverEmptiesAForeignDirectory) {
    fs::path man = scratch("manifest2"), out = scratch("foreign");
    fs::create_directories(man);
    fs::create_directories(out);
    std::ofstream(man / "m.json") << R"({"about": "t", "pictures": [{"name": "x.png", "size": [4, 4], "kind": "item"}]})";
    std::ofstream(out / "precious.txt") << "keep me";
    EXPECT_NE(runGenerator(man, out), 0);
    EXPECT_TRUE(fs::exists(out / "precious.txt"));
    EXPECT_FALSE(fs::exists(out / "x.png"));
    fs::remove_all(man);
    fs::remove_all(out);
}
