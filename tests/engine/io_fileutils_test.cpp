// Tests of asset lookup: unsafe names resolve to nothing, the override directory wins
// over the pack, a missing asset is reported once, and the writable directory is created.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/FileUtils.h"
#include "engine/platform/Trace.h"

namespace fs = std::filesystem;
using mg::FileUtils;

namespace {

// Runs the shared FileUtils against a throwaway directory tree, with real files standing in an
// override directory and a pack directory. Each test writes the files it needs with put(), asks
// for them by name, and checks both the returned path and the trace events that the lookup caused.
// The search paths and the memory of what was already reported live in the shared object, so SetUp
// sets them afresh before a test starts; otherwise a name reported in one test would stay silent
// in the next.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "mg_files_XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so it needs the string's writable buffer, and tmpl
        // holds the real directory name afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        override_ = root_ + "/override";
        pack_ = root_ + "/pack";
        fs::create_directories(override_);
        fs::create_directories(pack_);
        // Order is priority: the override is searched first. One path ends in a slash and the
        // other doesn't, and results must come out with a single slash either way.
        FileUtils::get().setSearchPaths({override_, pack_ + "/"});
        FileUtils::get().forgetMissingReports();
        mg::Trace::setSink([this](const nlohmann::json& e) { events_.push_back(e); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        mg::Trace::setSink(nullptr);
        fs::remove_all(root_);
    }
    static void put(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next lookup.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string root_, override_, pack_;
    std::vector<nlohmann::json> events_;
};

TEST_F(FileUtilsTest, UnsafeNamesResolveToNothingEvenWhenTheFileExists) {
    // This file sits one level above both search directories, so "../secret.png" joined to either
    // would reach it. An empty result therefore comes from the name check, not from an absent
    // file.
    put(root_ + "/secret.png", "outside the search directories");
    put(pack_ + "/a/b.png", "inside");
    // The last name needs its explicit length of 12 (7 characters, a NUL, then 4) to keep what
    // follows the NUL. A C file call would stop at the NUL and open the existing a/b.png.
    const std::vector<std::string> unsafe = {
        "",
        "../secret.png",
        "a/../../secret.png",
        "..",
        root_ + "/secret.png",  // absolute
        "\\secret.png",
        "C:secret.png",
        "c:/secret.png",
        std::string("a/b.png\0.txt", 12),
    };
    for (const auto& name : unsafe) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileUtils::isSafeName(name));
        EXPECT_EQ(FileUtils::get().fullPathFor(name), "");
        EXPECT_EQ(FileUtils::get().findQuietly(name), "");
    }
}

TEST_F(FileUtilsTest, NamesWithSpacesAndSubdirectoriesResolve) {
    for (const std::string name : {"level bg.png", "fonts/arial.ttf", "a.b.c.plist", "MV_Hair3.png"}) {
        SCOPED_TRACE(name);
        put(pack_ + "/" + name, name);
        EXPECT_TRUE(FileUtils::isSafeName(name));
        EXPECT_EQ(FileUtils::get().fullPathFor(name), pack_ + "/" + name);
    }
    EXPECT_TRUE(events_.empty());
}

TEST_F(FileUtilsTest, OverrideDirectoryWinsOverThePack) {
    put(override_ + "/bg.png", "real art");
    put(pack_ + "/bg.png", "placeholder");
    put(pack_ + "/only.png", "placeholder");
    fs::create_directories(override_ + "/dir.png");  // a directory is not a file
    put(pack_ + "/dir.png", "file");

    EXPECT_EQ(FileUtils::get().fullPathFor("bg.png"), override_ + "/bg.png");
    EXPECT_EQ(FileUtils::readFile(FileUtils::get().fullPathFor("bg.png")), "real art");
    EXPECT_EQ(FileUtils::get().fullPathFor("only.png"), pack_ + "/only.png");
    EXPECT_EQ(FileUtils::get().fullPathFor("dir.png"), pack_ + "/dir.png");

    // Every copy, the replacement first, for callers that fall back when one is damaged.
    using Paths = std::vector<std::string>;
    EXPECT_EQ(FileUtils::get().allPathsFor("bg.png"), (Paths{override_ + "/bg.png", pack_ + "/bg.png"}));
    EXPECT_EQ(FileUtils::get().allPathsFor("dir.png"), (Paths{pack_ + "/dir.png"}));
    EXPECT_TRUE(events_.empty());
}

TEST_F(FileUtilsTest, MissingOrUnusableFilesAreReportedOncePerFile) {
    // Both lookups miss the same name, yet together they may leave just one log line and one
    // "missing" event.
    EXPECT_EQ(FileUtils::get().allPathsFor("nope.png"), std::vector<std::string>{});
    EXPECT_EQ(FileUtils::get().fullPathFor("nope.png"), "");
    // Six calls give two log lines. Both files are named bad.png, so remembering the bare name
    // alone would swallow the second one.
    for (int i = 0; i < 3; ++i) {
        FileUtils::get().reportUnusable("/x/bad.png", "bad.png is damaged");
        FileUtils::get().reportUnusable("/y/bad.png", "the other bad.png is damaged");
    }
    std::vector<std::string> texts;
    // Log events carry "text" and missing events carry "file"; the nested default picks whichever
    // is there.
    for (const auto& e : events_) texts.push_back(e.value("ev", "") + ": " + e.value("text", e.value("file", "")));
    EXPECT_EQ(texts, (std::vector<std::string>{"log: missing asset: nope.png", "missing: nope.png",
                                               "log: bad.png is damaged", "log: the other bad.png is damaged"}));
    events_.clear();
    FileUtils::get().forgetMissingReports();
    FileUtils::get().reportUnusable("/x/bad.png", "bad.png is damaged");
    EXPECT_EQ(events_.size(), 1u);
}

TEST_F(FileUtilsTest, MissingAssetIsReportedOncePerName) {
    auto missing = [&](const std::string& file) {
        int n = 0;
        // The whole condition is a bool, so each matching event adds 1. The empty defaults let
        // events without these fields pass as non-matches.
        for (const auto& e : events_) n += e.value("ev", "") == "missing" && e.value("file", "") == file;
        return n;
    };
    auto logs = [&] {
        int n = 0;
        for (const auto& e : events_) n += e.value("ev", "") == "log";
        return n;
    };
    EXPECT_EQ(FileUtils::get().fullPathFor("nope.png"), "");
    EXPECT_EQ(FileUtils::get().fullPathFor("nope.png"), "");
    EXPECT_EQ(FileUtils::get().findQuietly("quiet.png"), "");
    EXPECT_EQ(missing("nope.png"), 1);
    EXPECT_EQ(missing("quiet.png"), 0);
    EXPECT_EQ(logs(), 1);
    // The log line comes before its "missing" event, so it is at index 0.
    EXPECT_NE(events_[0].value("text", "").find("nope.png"), std::string::npos);

    FileUtils::get().fullPathFor("other.png");
    EXPECT_EQ(missing("other.png"), 1);
    FileUtils::get().forgetMissingReports();
    FileUtils::get().fullPathFor("nope.png");
    // events_ was not cleared, so this is the first report plus the one allowed again by
    // forgetMissingReports().
    EXPECT_EQ(missing("nope.png"), 2);
}

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsWithASlash) {
    // Neither directory exists yet, nor does their parent w. One is given without a closing slash
    // and one with it, and both must end in exactly one.
    for (const std::string& dir : {root_ + "/w/a/b", root_ + "/w/c/"}) {
        SCOPED_TRACE(dir);
        FileUtils::get().setWritablePath(dir);
        const std::string& w = FileUtils::get().writablePath();
        ASSERT_FALSE(w.empty());
        EXPECT_EQ(w.back(), '/');
        EXPECT_EQ(w.find("//"), std::string::npos);
        EXPECT_TRUE(fs::is_directory(w));
    }
}

TEST_F(FileUtilsTest, ReadFileGivesExactBytesOrNothing) {
    // The length of 5 keeps the embedded NUL; together with 0xff and the newline it would expose
    // any text-mode or C-string handling.
    const std::string bytes("a\0b\xff\n", 5);
    put(pack_ + "/bin.dat", bytes);
    EXPECT_EQ(FileUtils::readFile(pack_ + "/bin.dat"), bytes);
    EXPECT_EQ(FileUtils::readFile(pack_ + "/absent.dat"), std::nullopt);
    EXPECT_EQ(FileUtils::readFile(pack_), std::nullopt);  // a directory
    EXPECT_EQ(FileUtils::readFile(""), std::nullopt);
}

}  // namespace
