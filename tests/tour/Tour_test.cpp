// The tour: a script of tests/tour/ played by the `marigold` runner headless, from launch to
// the house entry, and its trace read back. Every screen in order, every level's completion
// burst and screenshot, nothing missing and no script error, the choices of the three
// studios worn at the wedding and the house entry, and the Menu pulsing at the end. The
// screenshots and their contact sheet stay in <build>/<MG_TOUR_OUT> for a person to look at.
// Built twice: tour.script on the default window (tablet portrait), and tour_landscape.script
// on a phone held sideways (MG_TOUR_SCRIPT, MG_TOUR_SIZE and MG_TOUR_OUT say which).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "tests/integration/RunnerProcess.h"
#include "tests/tour/ContactSheet.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The level scenes in the order the tour meets them, and the screenshot each completes with
// (lettered where a level has several scenes, so that file names sort in playing order).
struct Stop {
    const char* scene;
    bool direct;  // opened by the scene before it, not through the loading screen
    const char* shot;
};
const Stop kStops[] = {
    {"CallView", false, "01-CallView"},
    {"EngegmentView", false, "02-EngegmentView"},
    {"PhotoShoot", false, "03-PhotoShoot"},
    {"CardView", false, "04a-CardView"},
    {"CardOpen", true, "04b-CardOpen"},
    {"CarView", false, "05-CarView"},
    {"HandSpa", false, "06-HandSpa"},
    {"LegSpa", false, "07-LegSpa"},
    {"HaldiMaking", false, "08a-HaldiMaking"},
    {"Haldi", true, "08b-Haldi"},
    {"HandDecoration", false, "09-HandDecoration"},
    {"LegDecoration", false, "10-LegDecoration"},
    {"MakeupView", false, "11-MakeupView"},
    {"DressupView", false, "12-DressupView"},
    {"MenDressup", false, "13-MenDressup"},
    {"GaneshSthapanView1", false, "14a-GaneshSthapanView1"},
    {"GaneshSthapanView2", true, "14b-GaneshSthapanView2"},
    {"GaneshSthapanView3", true, "14c-GaneshSthapanView3"},
    {"WeddingView", false, "15-WeddingView"},
    {"GrahPravesh", false, "16-GrahPravesh"},
};

// What the tour chooses in the studios (see the script's comments), by the studio whose
// dump shows it first; the wedding and the house entry must show every one of them.
struct Choice {
    const char* studio;
    const char* picture;
};
const Choice kChoices[] = {
    {"MakeupView", "MV_EyeBallUsed2.png"},  // eye colour 2
    {"MakeupView", "MV_UseItem_4_2.png"},   // eyelashes 2
    {"MakeupView", "MV_UseItem_3_3.png"},   // eye shadow 3
    {"MakeupView", "MV_UseItem_2_3.png"},   // blush 3
    {"MakeupView", "MV_UseItem_5_2.png"},   // lipstick 2
    {"MakeupView", "MV_EyeBrow3.png"},      // eyebrows 3
    {"MakeupView", "MV_Bindi2.png"},        // bindi 2
    {"MakeupView", "MV_Hair5.png"},         // hair 5, a locked item unlocked by its video
    {"DressupView", "MV_Hair5.png"},        // chosen again in the dress-up
    {"DressupView", "DV_Dress6.png"},
    {"DressupView", "MV_Nosering6.png"},
    {"DressupView", "MV_Earing5.png"},
    {"DressupView", "MV_Necklace4.png"},
    {"DressupView", "MV_Tika8.png"},
    {"MenDressup", "MDV_Panel1_UI7.png"},
    {"MenDressup", "MDV_Panel2_UI6.png"},
    {"MenDressup", "MDV_Panel3_UI4.png"},
};
// Pictures a studio replaces by a choice: still showing, one of the choices was lost.
const char* const kDefaults[] = {"DV_Dress0.png", "MV_Hair0.png", "MV_EyeBallUsed0.png", "MDV_Panel1_UI0.png"};

const fs::path kOut = fs::path(MG_BINARY_DIR) / MG_TOUR_OUT;
const std::string kScript = std::string(MG_SOURCE_DIR) + "/tests/tour/" MG_TOUR_SCRIPT;
// The runner's window: its own default when empty.
const std::string kWindowSize = MG_TOUR_SIZE;

// One run of the tour for all the tests of this file.
struct TourRun {
    int exitCode = -1;
    std::vector<json> trace;
    std::string text;  // the trace file as written
    fs::path shots = kOut / "shots";

    TourRun() {
        std::error_code ec;
        fs::remove_all(kOut, ec);
        fs::create_directories(kOut, ec);
        const fs::path traceFile = kOut / "trace.jsonl";
        std::vector<std::string> args = {"--headless", "--script", kScript, "--trace", traceFile.string(),
                                         "--shots", shots.string(), "--data", (kOut / "data").string(),
                                         "--seed", "1", "--rewards", "watch"};
        if (!kWindowSize.empty()) args.insert(args.end(), {"--size", kWindowSize});
        exitCode = mg::test::runnerExitCode(args);
        std::ifstream in(traceFile);
        for (std::string line; std::getline(in, line);) {
            text += line + "\n";
            if (!line.empty()) trace.push_back(json::parse(line, nullptr, false));
        }
    }
    std::vector<json> events(const std::string& ev) const {
        std::vector<json> out;
        for (const json& e : trace)
            if (e.value("ev", "") == ev) out.push_back(e);
        return out;
    }
};

const TourRun& tour() {
    static const TourRun run;
    return run;
}

// The scene changes that replace the running scene (pushed video screens left out), with
// where they are in the trace.
struct Visit {
    std::string scene;
    size_t from, to;  // trace indices: its scene event, the next one
};
std::vector<Visit> visits(const std::vector<json>& trace) {
    std::vector<Visit> v;
    for (size_t i = 0; i < trace.size(); ++i) {
        const json& e = trace[i];
        if (e.value("ev", "") != "scene") continue;
        const std::string op = e.value("op", "");
        if (op != "run" && op != "replace") continue;
        if (!v.empty()) v.back().to = i;
        v.push_back({e.value("name", ""), i, trace.size()});
    }
    return v;
}

// Pictures showing in a dumped tree: the node and every node above it visible, not fully
// transparent and not scaled to nothing.
void collectShown(const json& node, std::multiset<std::string>& shown) {
    if (!node.is_object()) return;
    if (!node.value("visible", true) || node.value("opacity", 255) == 0 || node.value("sx", 1.0) == 0 ||
        node.value("sy", 1.0) == 0)
        return;
    if (node.contains("file")) shown.insert(node["file"].get<std::string>());
    if (node.contains("children"))
        for (const json& c : node["children"]) collectShown(c, shown);
}

// The last dump taken while `scene` was running (its layer is the scene's first child).
const json* lastDumpOf(const std::vector<json>& trace, const std::string& scene) {
    const json* found = nullptr;
    for (const json& e : trace) {
        if (e.value("ev", "") != "dump" || !e["tree"].is_object()) continue;
        const json& kids = e["tree"]["children"];
        if (!kids.empty() && kids[0].value("class", "") == scene) found = &e["tree"];
    }
    return found;
}

// The trace's fingerprint, in the manner of a determinism test: the same script, seed and
// window always give the same trace, so a commit that changes what the game does changes
// this number, and says so by updating it. One per tour (MG_TOUR_OUT).
struct StoredHash {
    const char* tour;
    uint64_t hash;
};
constexpr StoredHash kTraceHashes[] = {
    {"tour", 0xfd1e58518c8a18a4ull},
    {"tour-landscape", 0xa62792bcb20f66c9ull},
};

// 64-bit FNV-1a: simple, and the same on every machine and compiler.
uint64_t stableHash(const std::string& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// The trace as written, with the screenshot directory left out of its file names (it is
// where this build happens to live).
std::string portableTrace(const TourRun& t) {
    std::string text = t.text;
    const std::string dir = '"' + t.shots.string() + '/';
    for (size_t at = text.find(dir); at != std::string::npos; at = text.find(dir, at + 1))
        text.replace(at, dir.size(), "\"");
    return text;
}

const json* findNode(const json& node, const std::string& file) {
    if (node.value("file", "") == file) return &node;
    if (node.contains("children"))
        for (const json& c : node["children"])
            if (const json* f = findNode(c, file)) return f;
    return nullptr;
}

}  // namespace

TEST(Tour, RunsToItsEndWithoutAMissingAssetOrAScriptError) {
    const TourRun& t = tour();
    ASSERT_EQ(t.exitCode, 0);
    ASSERT_FALSE(t.trace.empty());
    for (const json& e : t.trace) ASSERT_FALSE(e.is_discarded()) << "a trace line is not JSON";
    for (const json& e : t.events("missing")) ADD_FAILURE() << "missing asset: " << e.value("file", "");
    for (const json& e : t.events("error")) ADD_FAILURE() << "script line " << e.value("line", 0) << ": " << e.value("text", "");
    // Every line of the script was carried out, and it plays by touch alone: no host event,
    // no back key, no background (the rewarded videos are the runner's --rewards watch).
    const std::set<std::string> kTouchAndLook = {"wait", "tap", "drag", "down", "move", "up", "screenshot", "dump"};
    std::ifstream script(kScript);
    int lines = 0;
    for (std::string l; std::getline(script, l);) {
        ++lines;
        const std::string word = l.substr(0, l.find(' '));
        if (!word.empty() && word[0] != '#') EXPECT_TRUE(kTouchAndLook.count(word)) << "line " << lines << ": " << l;
    }
    const auto acks = t.events("ack");
    ASSERT_FALSE(acks.empty());
    EXPECT_EQ(acks.back().value("line", 0), lines);
}

TEST(Tour, TraceMatchesItsStoredHash) {
    const TourRun& t = tour();
    ASSERT_EQ(t.exitCode, 0);
    const uint64_t hash = stableHash(portableTrace(t));
    const StoredHash* stored = nullptr;
    for (const StoredHash& s : kTraceHashes)
        if (std::string(s.tour) == MG_TOUR_OUT) stored = &s;
    ASSERT_NE(stored, nullptr) << "no stored hash for " << MG_TOUR_OUT;
    char now[19];
    std::snprintf(now, sizeof now, "0x%016llx", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, stored->hash)
        << "The trace of " << kScript << " changed; its hash is now " << now << ".\n"
        << "If the game is meant to behave differently, put " << now << " for \"" << MG_TOUR_OUT
        << "\" in kTraceHashes (tests/tour/Tour_test.cpp) in the same commit. If not, compare "
        << (kOut / "trace.jsonl").string() << " with the trace of the commit before.";
}

TEST(Tour, ReachesEveryScreenInOrderThroughEveryNext) {
    std::vector<std::string> expected = {"LoadingScreen", "MainScreen", "LoadingScreen", "LevelScreen"};
    for (const Stop& s : kStops) {
        if (!s.direct) expected.push_back("LoadingScreen");
        expected.push_back(s.scene);
    }
    std::vector<std::string> seen;
    for (const Visit& v : visits(tour().trace)) seen.push_back(v.scene);
    EXPECT_EQ(seen, expected);
    // A rewarded video's screen comes over a scene and gives it back.
    std::string under;
    for (const json& e : tour().events("scene")) {
        const std::string op = e.value("op", ""), name = e.value("name", "");
        if (op == "push") {
            EXPECT_EQ(name, "LoadingVideo");
        } else if (op == "pop") {
            EXPECT_EQ(name, under) << "a video screen gave back another scene";
        } else {
            under = name;
        }
    }
}

TEST(Tour, EveryLevelCelebratesItsCompletionAndIsPhotographedAfterIt) {
    const TourRun& t = tour();
    const std::vector<Visit> all = visits(t.trace);
    for (const Stop& s : kStops) {
        SCOPED_TRACE(s.scene);
        auto v = std::find_if(all.begin(), all.end(), [&](const Visit& x) { return x.scene == s.scene; });
        ASSERT_NE(v, all.end()) << "never reached";
        size_t burst = 0, shot = 0;
        for (size_t i = v->from; i < v->to; ++i) {
            const json& e = t.trace[i];
            if (!burst && e.value("ev", "") == "particle" && e.value("file", "") == "PhaseCompleteParticle.plist")
                burst = i;
            if (e.value("ev", "") == "screenshot" && fs::path(e.value("file", "")).stem() == std::string(s.shot)) shot = i;
        }
        ASSERT_NE(burst, 0u) << "no completion burst";
        ASSERT_NE(shot, 0u) << "no screenshot " << std::string(s.shot);
        EXPECT_GT(shot, burst) << "photographed before its completion";
        EXPECT_GT(fs::file_size(t.shots / (std::string(s.shot) + ".png")), 0u);
    }
}

TEST(Tour, TheWeddingAndTheHouseEntryShowWhatTheStudiosChose) {
    const TourRun& t = tour();
    for (const char* scene : {"MakeupView", "DressupView", "MenDressup", "WeddingView", "GrahPravesh"})
        ASSERT_NE(lastDumpOf(t.trace, scene), nullptr) << "no dump of " << scene;
    auto shownIn = [&](const std::string& scene) {
        std::multiset<std::string> shown;
        collectShown(*lastDumpOf(t.trace, scene), shown);
        return shown;
    };
    for (const Choice& c : kChoices) EXPECT_TRUE(shownIn(c.studio).count(c.picture)) << c.picture << " in " << c.studio;
    for (const char* scene : {"WeddingView", "GrahPravesh"}) {
        SCOPED_TRACE(scene);
        const auto shown = shownIn(scene);
        for (const Choice& c : kChoices) EXPECT_TRUE(shown.count(c.picture)) << c.picture;
        for (const char* d : kDefaults) EXPECT_FALSE(shown.count(d)) << d << " still shows";
    }
}

TEST(Tour, EndsOnTheHouseEntryWithItsMenuPulsing) {
    const TourRun& t = tour();
    const std::vector<Visit> all = visits(t.trace);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().scene, "GrahPravesh");
    const auto dumps = t.events("dump");
    ASSERT_FALSE(dumps.empty());
    const json& last = dumps.back()["tree"];
    ASSERT_TRUE(last.is_object());
    EXPECT_EQ(last["children"][0].value("class", ""), "GrahPravesh");
    const json* menu = findNode(last, "setting_Menu.png");
    ASSERT_NE(menu, nullptr);
    EXPECT_GT(menu->value("actions", 0), 0) << "the Menu is not pulsing";
}

TEST(Tour, ContactSheetOfTheLevelScreenshots) {
    const TourRun& t = tour();
    std::vector<mg::tour::SheetPicture> pictures;
    for (const Stop& s : kStops) {
        const fs::path shot = t.shots / (std::string(s.shot) + ".png");
        ASSERT_TRUE(fs::exists(shot)) << shot;
        pictures.push_back({shot.string(), mg::tour::labelFromFileName(shot.string())});
    }
    const fs::path sheet = kOut / "contact-sheet.png";
    const mg::tour::SheetLayout layout;
    const std::string why = mg::tour::makeContactSheet(pictures, std::string(MG_PACK_DIR) + "/fonts/arial.ttf",
                                                       sheet.string(), layout);
    ASSERT_EQ(why, "");
    SDL_Surface* read = IMG_Load(sheet.string().c_str());
    ASSERT_NE(read, nullptr);
    const int rows = (int(pictures.size()) + layout.columns - 1) / layout.columns;
    EXPECT_EQ(read->w, layout.columns * (layout.thumbWidth + 12) + 12);
    // Each row is at least a thumbnail of the shots' shape high (portrait: taller than wide).
    SDL_Surface* shot = IMG_Load(pictures.front().file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(read->h, rows * layout.thumbWidth * shot->h / shot->w);
    SDL_FreeSurface(shot);
    SDL_FreeSurface(read);
    std::cout << "tour screenshots: " << t.shots.string() << "\ncontact sheet: " << sheet.string() << "\n";
}

TEST(Tour, ContactSheetRefusesWhatItCannotDraw) {
    const std::string font = std::string(MG_PACK_DIR) + "/fonts/arial.ttf";
    const std::string out = (kOut / "refused.png").string();
    EXPECT_NE(mg::tour::makeContactSheet({}, font, out), "");
    EXPECT_NE(mg::tour::makeContactSheet({{(kOut / "no-such.png").string(), "x"}}, font, out), "");
    EXPECT_NE(mg::tour::makeContactSheet({{(kOut / "no-such.png").string(), "x"}}, kOut / "no-font.ttf", out), "");
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(mg::tour::labelFromFileName("/a/b/06-HandSpa.png"), "06 HandSpa");
}
