// The manifest reader: pattern expansion and labels, the errors that stop a bad manifest,
// and the sizing rules every manifest picture must keep (full-canvas backgrounds, finger-sized
// buttons).
#include <gtest/gtest.h>

#include <fstream>

#include "Manifest.h"

namespace fs = std::filesystem;
using namespace mg::assets;

namespace {

// A scratch manifest directory holding the given files.
struct TempManifest {
    // The path comes from the run's seed and the current test's name, so different tests keep
    // apart, but two TempManifests alive at once in one test would share a directory.
    // RejectsBadEntries makes one per case: each is gone before the next is built.
    fs::path dir;
    TempManifest(std::initializer_list<std::pair<std::string, std::string>> files) {
        dir = fs::temp_directory_path() / ("mg_manifest_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an interrupted run are cleared first, since a stale .json would be loaded
        // along with the files given here.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // loadManifest opens it.
        for (auto& [name, text] : files) std::ofstream(dir / name) << text;
    }
    ~TempManifest() { fs::remove_all(dir); }
    // The destructor deletes the directory, so a copy going out of scope would delete it under the
    // original. Deleting the copy constructor rules out moves as well.
    TempManifest(const TempManifest&) = delete;
};

}  // namespace

TEST(AssetManifest, FormatsPatternsWithTheirNumbers) {
    struct Case {
        std::string pattern;
        std::vector<int> numbers;
        std::string expected;
    } cases[] = {
        {"MV_Hair%d.png", {3}, "MV_Hair3.png"},
        {"EV_Tool_%d_%d.png", {1, 2}, "EV_Tool_1_2.png"},
        {"Level%d.png", {16}, "Level16.png"},
        {"a%%b%d.png", {0}, "a%b0.png"},
    };
    // In the last case %% stands for a plain percent sign and uses up no number, so the 0 goes to
    // %d and gives "a%b0.png".
    for (auto& c : cases) EXPECT_EQ(formatPattern(c.pattern, c.numbers), c.expected) << c.pattern;
    EXPECT_EQ(countNumberSlots("MV_panelItem_%d_%d.png"), 2);
    // Slots are for numbers: a %s is an error, not a slot left uncounted. Likewise, too few
    // numbers for the slots must throw rather than give a half-filled name.
    EXPECT_THROW(countNumberSlots("Pose%s.png"), ManifestError);
    EXPECT_THROW(formatPattern("A%d_%d.png", {1}), ManifestError);
}

TEST(AssetManifest, LabelsAreReadable) {
    struct Case {
        std::string file, expected;
    } cases[] = {
        {"MV_Hair3.png", "Hair 3"},          {"GV1_PanelItem2.png", "Panel Item 2"}, {"level bg.png", "Level bg"},
        {"Sound-OFF.png", "Sound OFF"},      {"setting_Menu.png", "Setting Menu"},   {"HMK_spoon.png", "Spoon"},
        {"towel RUB.mp3", "Towel RUB"},      {"Level12.png", "Level 12"},
    };
    // The cases pin the splitting rules: "GV1_PanelItem2" loses its capital-letter prefix and
    // breaks before "Item" and "2", while "setting_Menu" keeps its first word, and "OFF" stays
    // whole.
    for (auto& c : cases) EXPECT_EQ(defaultLabel(c.file), c.expected) << c.file;
    // The list starts at number 1, so {n0}, whose number is 2, picks the second name, and {1}
    // prints the plain 7. {n1} has a number but no list of names, which must be an error.
    std::vector<std::pair<int, std::vector<std::string>>> names = {{1, {"Hair", "Nose ring"}}};
    EXPECT_EQ(expandLabel("{n0}\n{1}", {2, 7}, names), "Nose ring\n7");
    EXPECT_THROW(expandLabel("{n1}", {2, 7}, names), ManifestError);
}

TEST(AssetManifest, ExpandsRangesFirstNumberSlowest) {
    TempManifest m({{"a.json", R"({"about": "t", "pictures": [
        {"pattern": "A%d_%d.png", "ranges": [[1, 2], [3, 4]], "size": [10, 20], "kind": "item", "label": "A {0}-{1}"}]})"}});
    Manifest man = loadManifest(m.dir);
    std::vector<std::string> got, labels;
    for (auto& p : man.pictures) {
        got.push_back(p.name);
        labels.push_back(p.label);
        EXPECT_EQ(p.width, 10);
        EXPECT_EQ(p.height, 20);
    }
    // Order matters to readers of the manifest: the second number runs through 3 and 4 before the
    // first moves from 1 to 2.
    EXPECT_EQ(got, (std::vector<std::string>{"A1_3.png", "A1_4.png", "A2_3.png", "A2_4.png"}));
    // The third picture is A2_3.png, so this shows that a label is filled with the same numbers as
    // its name.
    EXPECT_EQ(labels[2], "A 2-3");
    // Four pictures come from one entry, and the pattern itself is kept once, unexpanded.
    ASSERT_EQ(man.patterns.size(), 1u);
    EXPECT_EQ(man.patterns[0].pattern, "A%d_%d.png");
}

TEST(AssetManifest, RejectsBadEntries) {
    // A valid texture entry for the particle cases, so that what stops them is their own fault and
    // not a missing picture.
    const std::string tex = R"({"name": "t.png", "size": [4, 4], "kind": "particle"})";
    struct Case {
        const char* what;
        std::string pictures, particles, expected;
    } cases[] = {
        {"unknown key", R"({"name": "a.png", "size": [4, 4], "kind": "item", "colour": "#fff"})", "", "unknown key"},
        {"pattern without ranges", R"({"pattern": "a%d.png", "size": [4, 4], "kind": "item"})", "", "ranges"},
        {"one range for two numbers", R"({"pattern": "a%d_%d.png", "ranges": [[1, 2]], "size": [4, 4], "kind": "item"})", "", "ranges"},
        {"reversed range", R"({"pattern": "a%d.png", "ranges": [[3, 1]], "size": [4, 4], "kind": "item"})", "", "invalid"},
        {"zero size", R"({"name": "a.png", "size": [0, 4], "kind": "item"})", "", "size"},
        {"unknown kind", R"({"name": "a.png", "size": [4, 4], "kind": "thing"})", "", "kind"},
        {"path in name", R"({"name": "../a.png", "size": [4, 4], "kind": "item"})", "", "unsafe"},
        {"wrong extension", R"({"name": "a.jpg", "size": [4, 4], "kind": "item"})", "", ".png"},
        {"duplicate from a pattern", R"({"name": "a1.png", "size": [4, 4], "kind": "item"}, {"pattern": "a%d.png", "ranges": [[0, 2]], "size": [4, 4], "kind": "item"})", "", "already listed"},
        {"endless burst", tex, R"({"name": "b.plist", "kind": "burst", "texture": "t.png", "settings": {"duration": -1}})", "burst"},
        {"finite endless", tex, R"({"name": "b.plist", "kind": "endless", "texture": "t.png", "settings": {"duration": 2}})", "endless"},
        {"missing texture", tex, R"({"name": "b.plist", "kind": "burst", "texture": "gone.png"})", "texture"},
        {"unknown particle key", tex, R"({"name": "b.plist", "kind": "burst", "texture": "t.png", "settings": {"speeed": 3}})", "unknown key"},
    };
    for (auto& c : cases) {
        // The parts are spliced into the two arrays as they are: an empty part gives an empty
        // array, and one part may hold two entries, as in the duplicate case, where a%d.png over 0
        // to 2 yields a second a1.png.
        std::string doc = R"({"about": "t", "pictures": [)" + c.pictures + "], \"particles\": [" + c.particles + "]}";
        TempManifest m({{"a.json", doc}});
        // Rejection alone is not enough. The message must contain the expected words, or a case
        // could pass because of some other mistake in its JSON. An exception of another type is
        // not caught here and fails the test.
        try {
            loadManifest(m.dir);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ManifestError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(AssetManifest, RejectsANameListedInTwoFiles) {
    // Each file is valid alone and the sizes differ, so the clash is found by name, across files.
    TempManifest m({{"a.json", R"({"about": "t", "pictures": [{"name": "x.png", "size": [4, 4], "kind": "item"}]})"},
                    {"b.json", R"({"about": "t", "pictures": [{"name": "x.png", "size": [8, 8], "kind": "item"}]})"}});
    EXPECT_THROW(loadManifest(m.dir), ManifestError);
}

// The rules the game's layouts rely on, for every picture of the real manifest.
TEST(AssetManifest, PicturesKeepTheLayoutRules) {
    Manifest m = loadManifest(MG_MANIFEST_DIR);
    // Guards the loops below, which would pass without checking anything on an empty manifest.
    ASSERT_GT(m.pictures.size(), 500u);
    for (auto& p : m.pictures) {
        // A background covers the portrait canvas, and the landscape one with its mirrored copies.
        if (p.kind == "background") {
            EXPECT_TRUE(p.width >= 768 && p.height >= 1024) << p.name;
        }
        // A button is big enough for a child's finger.
        if (p.kind == "button") {
            // The shorter side counts: a 200 x 80 button fails although it is wide.
            EXPECT_GE(std::min(p.width, p.height), 88) << p.name;
        }
    }
    // Without a number slot, all numbers of a range would give the same name.
    for (auto& pat : m.patterns) EXPECT_GE(countNumberSlots(pat.pattern), 1) << pat.pattern;
}
