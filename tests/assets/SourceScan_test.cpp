// Every asset name the game sources ask for is in the manifest. The scan reads quoted literals
// ending in .png/.plist/.mp3/.wav/.ttf in app/, toolkit/, bridge/, screens/ and scenes/; printf
// and std::format patterns among them must produce at least one manifest name. It cannot see
// names assembled at run time from pieces without the extension (stem + number + ".png"), names
// read from data, or names passed in from outside those directories.
#include <gtest/gtest.h>

#include "Manifest.h"
#include "SourceScan.h"

namespace fs = std::filesystem;
using namespace mg::assets;

// Each snippet goes through scanSource and the texts come back as a list, so a missing name, an
// extra one or a wrong order all fail the comparison. The cases are the quoting forms a plain text
// search would get wrong. The last part checks the pattern flag and the line number, which the
// table leaves out.
TEST(SourceScan, FindsAssetLiteralsTheWayTheCompilerSeesThem) {
    struct Case {
        const char* what;
        std::string source;
        std::vector<std::string> expected;
    } cases[] = {
        {"plain", R"(createSprite(this, "MV_Hair0.png", p, 1);)", {"MV_Hair0.png"}},
        {"every extension", R"(a("x.plist"); b("y.mp3"); c("z.wav"); d("fonts/arial.ttf"); e("w.PNG");)",
         {"x.plist", "y.mp3", "z.wav", "fonts/arial.ttf", "w.PNG"}},
        {"spaces in names", R"(playSFX("towel RUB.mp3");)", {"towel RUB.mp3"}},
        {"adjacent literals join", "f(\"MV_\" /* part */ \"Hair%d\"\n  \".png\");", {"MV_Hair%d.png"}},
        {"prefixed and raw", R"__(f(u8"a.png"); g(R"(b.png)"); h(R"x(c"d.png)x");)__", {"a.png", "b.png", "c\"d.png"}},
        {"comments are skipped", "// uses \"old.png\"\n/* \"older.png\" */ f(\"new.png\");", {"new.png"}},
        {"a bare extension is a piece, not a name", R"(std::string n = stem + ".png"; m = "fonts/" + f + ".ttf";)", {}},
        {"other strings are ignored", R"(log("png is fine"); t("x.pngs"); c('"'); s("say \"hi.png\" now");)", {}},
        {"escaped quote inside", R"(f("a\"b.png");)", {"a\"b.png"}},
    };
    for (auto& c : cases) {
        std::vector<std::string> got;
        // Just the text is compared here. No file argument is passed, so the default empty file
        // name applies.
        for (auto& n : scanSource(c.source)) got.push_back(n.text);
        EXPECT_EQ(got, c.expected) << c.what;
    }
    auto names = scanSource("x();\n\ny(\"EV_Tool_%d_%d.png\");");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].pattern);
    EXPECT_EQ(names[0].line, 3);
}

// The false rows set the limits: %d needs at least one digit, so MV_Hair.png fails, and the dot in
// a.b%d.png is a literal dot, so aXb1.png fails.
TEST(SourceScan, PatternsMatchTheNamesTheyCanMake) {
    struct Case {
        std::string pattern, name;
        bool match;
    } cases[] = {
        {"MV_Hair%d.png", "MV_Hair10.png", true},      {"MV_Hair%d.png", "MV_Hair.png", false},
        {"EV_Tool_%d_%d.png", "EV_Tool_1_3.png", true}, {"EV_Tool_%d_%d.png", "EV_Tool_1.png", false},
        {"Level%02d.png", "Level07.png", true},         {"%s_%d.png", "GV2_PanelItem_3.png", true},
        {"Card_{}_{}.png", "Card_2_9.png", true},        {"a.b%d.png", "aXb1.png", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(std::regex_match(c.name, patternRegex(c.pattern)), c.match) << c.pattern << " vs " << c.name;
}

// A literal passes if the manifest lists it as a non-asset, as a file name or as a pattern, or if
// it is a pattern that matches at least one listed file name.
TEST(SourceScan, EveryNameInTheGameSourcesIsInTheManifest) {
    Manifest m = loadManifest(MG_MANIFEST_DIR);
    // One declaration makes two sets: names starts filled from the manifest, while patterns starts
    // empty and is filled by the loop below.
    std::set<std::string> names = m.fileNames(), patterns;
    for (auto& p : m.patterns) patterns.insert(p.pattern);
    const fs::path root = MG_SOURCE_DIR;
    auto found = scanTree({root / "globals", root / "app", root / "toolkit", root / "bridge", root / "screens", root / "scenes"});
    // With a wrong source root nothing would be found and the missing list would stay empty, so
    // the last check would pass without testing a single name.
    EXPECT_FALSE(found.empty()) << "no asset names found under " << root;
    std::vector<std::string> missing;
    for (auto& n : found) {
        if (m.notAssets.count(n.text)) continue;
        bool ok = names.count(n.text) > 0;
        // Plain literals stop at the exact lookup. Patterns get two more chances: their own text
        // among the manifest patterns, then a match against the file names.
        if (!ok && n.pattern) {
            ok = patterns.count(n.text) > 0;
            std::regex rx = patternRegex(n.text);
            // Testing !ok first skips the search when the pattern is already listed and ends it at
            // the first match. One MV_Hair10.png is enough for MV_Hair%d.png; nothing here checks
            // that other numbers have a file.
            for (auto it = names.begin(); !ok && it != names.end(); ++it) ok = std::regex_match(*it, rx);
        }
        // Failures are collected instead of asserted one by one, so a single run reports them all,
        // with paths relative to the source root.
        if (!ok) missing.push_back(n.text + " (" + fs::relative(n.file, root).string() + ":" + std::to_string(n.line) + ")");
    }
    std::string list;
    for (auto& s : missing) list += "\n  " + s;
    EXPECT_TRUE(missing.empty()) << missing.size() << " names the game uses are not in assets/manifest:" << list;
}
