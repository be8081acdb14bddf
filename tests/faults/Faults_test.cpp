// The game played by the runner through a script with one fault in its files at a time: a
// writable directory that cannot be created or that fills up, a damaged settings file,
// damaged pictures, particle files, sounds and fonts in the override directory, a pack
// without its fonts. Every run must end normally on the same scenes as a clean run, with
// each fault logged once and nothing else logged.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/io/KeyValueStore.h"
#include "engine/io/StoreCodec.h"
#include "tests/integration/RunnerProcess.h"

namespace fs = std::filesystem;
using nlohmann::json;
using mg::KeyValueStore;
using mg::test::RunnerProcess;
using mg::test::TempDir;

namespace {

const std::string kPack = MG_PACK_DIR;
const std::string kStoreName = "UserDefault.kv";

// Where one run keeps its files; the pack is the built one unless a fixture makes its own.
struct Dirs {
    TempDir root;
    std::string data = root.path() + "/data";
    std::string override = root.path() + "/override";
    std::string pack = kPack;
    std::shared_ptr<KeyValueStore> otherProcess;  // a store held open meanwhile (its lock)
    Dirs() { fs::create_directories(override); }
};

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first half of a pack file, as a download or copy cut short leaves it.
void truncatedCopy(const Dirs& d, const std::string& name) {
    const std::string whole = readBytes(kPack + "/" + name);
    ASSERT_GT(whole.size(), 16u) << name;
    writeBytes(d.override + "/" + name, whole.substr(0, whole.size() / 2));
}

void garbage(const Dirs& d, const std::string& name) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes.push_back(char((i * 7919 + 13) % 251));
    writeBytes(d.override + "/" + name, bytes);
}

// A settings file as a clean run leaves it.
std::string goodStoreFile() {
    TempDir dir;
    {
        KeyValueStore s(dir.path() + "/" + kStoreName);
        s.set<bool>("isFirstLoad", true);
        for (int n = 1; n <= 30; ++n) s.set<bool>("MakeupView_" + std::to_string(n), true);
        s.set<int>("Music", 1);
        s.flush();
    }
    return readBytes(dir.path() + "/" + kStoreName);
}

// A settings file with a key that a launch never writes, so losing the file shows.
std::string storeWithVideoKey() {
    TempDir dir;
    {
        KeyValueStore s(dir.path() + "/" + kStoreName);
        s.set<bool>("isVideoCompleted", true);
        s.set<int>("Music", 1);
        s.flush();
    }
    return readBytes(dir.path() + "/" + kStoreName);
}

void makeFifo(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
}

struct Played {
    int exitCode = -1;
    std::vector<json> trace;

    std::vector<std::string> scenes() const {
        std::vector<std::string> out;
        for (const auto& e : trace)
            if (e.value("ev", "") == "scene") out.push_back(e.value("op", "") + " " + e.value("name", ""));
        return out;
    }
    std::vector<std::string> texts(const std::string& ev, const char* field) const {
        std::vector<std::string> out;
        for (const auto& e : trace)
            if (e.value("ev", "") == ev) out.push_back(e.value(field, ""));
        return out;
    }
};

// How a fault run plays: the tour headless with screenshots (so pictures go through the
// SDL backend's decoder), or the short walk in a window on SDL's dummy video and audio
// drivers, the only way sounds are decoded (headless runs record them unopened).
enum class Mode { Tour, TourNoFiles, WindowWalk };

// Plays the script to its end. TourNoFiles leaves out the screenshots, which a full disk
// could not take either.
Played play(const Dirs& d, Mode mode, long fileSizeLimit, bool withoutFileOverride = false) {
    const std::string script = d.root.path() + "/run.script";
    std::istringstream source(readBytes(mode == Mode::WindowWalk ? MG_WALK_SCRIPT : MG_TOUR_SCRIPT));
    std::string lines, line;
    while (std::getline(source, line))
        if (mode != Mode::TourNoFiles || line.rfind("screenshot", 0) != 0) lines += line + "\n";
    writeBytes(script, lines + "quit\n");
    std::vector<std::string> args{"--script", script, "--trace", "-", "--data", d.data, "--pack", d.pack,
                                  "--assets", d.override, "--seed", "1", "--rewards", "watch"};
    if (mode != Mode::WindowWalk) args.push_back("--headless");
    if (mode == Mode::Tour) args.insert(args.end(), {"--shots", d.root.path() + "/shots"});
    const bool window = mode == Mode::WindowWalk;
    RunnerProcess runner(args, [window, fileSizeLimit, withoutFileOverride] {
        if (window) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("DISPLAY", ":0", 0);
            setenv("LSAN_OPTIONS", "suppressions=" MG_LSAN_SUPPRESSIONS ":print_suppressions=0", 1);
        }
        if (withoutFileOverride) {
            // Root reads any file; without these capabilities permissions bind it as well.
            prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        }
        if (fileSizeLimit >= 0) {
            // A full disk: writes past this size fail with EFBIG, as they would with no space
            // left (the runner itself keeps SIGXFSZ from killing it).
            const rlimit lim{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &lim);
        }
    });
    Played r;
    r.exitCode = runner.finish();
    r.trace = runner.trace();
    return r;
}

// The same run without a fault: what every fault run must match.
const Played& cleanRun(Mode mode) {
    static std::map<Mode, Played> runs;
    auto it = runs.find(mode);
    if (it == runs.end()) {
        Dirs d;
        it = runs.emplace(mode, play(d, mode, -1)).first;
    }
    return it->second;
}

struct Fault {
    const char* name = "";
    std::function<void(Dirs&)> make = {};
    std::vector<std::string> logs = {};     // each in exactly one log line
    std::vector<std::string> missing = {};  // each reported missing exactly once
    Mode mode = Mode::Tour;
    long fileSizeLimit = -1;
    std::function<void(const Dirs&)> after = {};  // what must hold of the files afterwards
    bool withoutFileOverride = false;             // as a user for whom permissions bind
};

// The settings file loads cleanly and holds the launch's keys.
void storeIsWhole(const Dirs& d) {
    KeyValueStore::Map values;
    EXPECT_TRUE(mg::storecodec::parse(readBytes(d.data + "/" + kStoreName), values));
    EXPECT_EQ(values.count("isFirstLoad"), 1u);
    EXPECT_EQ(values.count("DressupView_4"), 1u);
}

const std::vector<Fault>& faults() {
    static const std::vector<Fault> all = {
        {.name = "data directory path is a file",
         .make = [](Dirs& d) { writeBytes(d.data, "not a directory"); },
         .logs = {"could not create writable directory", "could not write settings file"}},
        {.name = "disk full after the first kilobyte",
         .logs = {"could not append to settings file"},
         .mode = Mode::TourNoFiles,
         .fileSizeLimit = 1024,
         .after =
             [](const Dirs& d) {
                 // What was written before the disk filled up loads without damage.
                 KeyValueStore::Map values;
                 EXPECT_TRUE(mg::storecodec::parse(readBytes(d.data + "/" + kStoreName), values));
                 EXPECT_EQ(values.count("isFirstLoad"), 1u);
                 EXPECT_LE(fs::file_size(d.data + "/" + kStoreName), 1024u);
             }},
        {.name = "disk full from the start",
         .logs = {"could not write settings file"},
         .mode = Mode::TourNoFiles,
         .fileSizeLimit = 0},
        {.name = "settings file of garbage",
         .make = [](Dirs& d) { writeBytes(d.data + "/" + kStoreName, "\x89garbage, not settings\n"); },
         .logs = {"settings file is unreadable or corrupt"},
         .after = storeIsWhole},
        {.name = "settings file that never ends",
         .make =
             [](Dirs& d) {
                 fs::create_directories(d.data);
                 fs::create_symlink("/dev/zero", d.data + "/" + kStoreName);
             },
         .logs = {"settings file is not a regular file; playing on defaults and not saving"},
         .mode = Mode::TourNoFiles,
         .after = [](const Dirs& d) { EXPECT_TRUE(fs::is_symlink(d.data + "/" + kStoreName)); }},
        {.name = "settings file that is a FIFO",
         .make = [](Dirs& d) { makeFifo(d.data + "/" + kStoreName); },
         .logs = {"settings file is not a regular file; playing on defaults and not saving"},
         .mode = Mode::TourNoFiles,
         .after = [](const Dirs& d) { EXPECT_TRUE(fs::is_fifo(d.data + "/" + kStoreName)); }},
        {.name = "settings file the player may not read",
         .make =
             [](Dirs& d) {
                 writeBytes(d.data + "/" + kStoreName, storeWithVideoKey());
                 fs::permissions(d.data + "/" + kStoreName, fs::perms::none);
             },
         .logs = {"settings file may not be read; playing on defaults and not saving"},
         .mode = Mode::TourNoFiles,
         .after =
             [](const Dirs& d) {
                 EXPECT_EQ(readBytes(d.data + "/" + kStoreName), storeWithVideoKey());
             },
         .withoutFileOverride = true},
        {.name = "data directory in use by another game process",
         .make =
             [](Dirs& d) {
                 writeBytes(d.data + "/" + kStoreName, storeWithVideoKey());
                 // The lock belongs to a process: the other game must be another process.
                 // This test's own process holds it, through a store kept open meanwhile.
                 d.otherProcess = std::make_shared<KeyValueStore>(d.data + "/" + kStoreName);
             },
         .logs = {"another game process uses this data directory; playing without saving"},
         .mode = Mode::TourNoFiles,
         .after =
             [](const Dirs& d) {
                 EXPECT_EQ(readBytes(d.data + "/" + kStoreName), storeWithVideoKey());
             }},
        {.name = "scene picture records that are a FIFO",
         .make = [](Dirs& d) { makeFifo(d.data + "/ScenePictures.json"); },
         .mode = Mode::TourNoFiles},
        {.name = "settings file cut short",
         .make =
             [](Dirs& d) {
                 const std::string good = goodStoreFile();
                 writeBytes(d.data + "/" + kStoreName, good.substr(0, good.size() - 5));
             },
         .logs = {"settings file had a damaged tail"},
         .after = storeIsWhole},
        {.name = "pictures cut short and of garbage",
         .make =
             [](Dirs& d) {
                 truncatedCopy(d, "Level1.png");
                 garbage(d, "level bg.png");
             },
         .logs = {"picture could not be decoded: Level1.png", "picture could not be decoded: level bg.png"}},
        {.name = "particle files cut short and of garbage",
         .make =
             [](Dirs& d) {
                 truncatedCopy(d, "ToolCompleteParticle.plist");
                 garbage(d, "flowerFall_Main.plist");
             },
         .logs = {"particle file could not be read: ToolCompleteParticle.plist",
                  "particle file could not be read: flowerFall_Main.plist"}},
        {.name = "font of garbage",
         .make = [](Dirs& d) { garbage(d, "fonts/arial.ttf"); },
         .logs = {"font could not be opened"}},
        {.name = "font cut to its first third",
         .make =
             [](Dirs& d) {
                 const std::string whole = readBytes(kPack + "/fonts/arial.ttf");
                 writeBytes(d.override + "/fonts/arial.ttf", whole.substr(0, whole.size() / 3));
             },
         .logs = {"font could not be opened"}},
        {.name = "pack without its fonts",
         .make =
             [](Dirs& d) {
                 d.pack = d.root.path() + "/pack";
                 fs::create_directories(d.pack);
                 for (const auto& entry : fs::directory_iterator(kPack))
                     if (entry.path().filename() != "fonts")
                         fs::create_symlink(entry.path(), d.pack + "/" + entry.path().filename().string());
             },
         .logs = {"missing asset: fonts/arial.ttf", "missing asset: fonts/Arial.ttf"},
         .missing = {"fonts/arial.ttf", "fonts/Arial.ttf"}},
        {.name = "sounds, pictures and particles damaged, decoded for real in a window",
         .make =
             [](Dirs& d) {
                 garbage(d, "music.mp3");
                 truncatedCopy(d, "Sparkle77.mp3");  // plays what is left
                 garbage(d, "sparkle.mp3");
                 truncatedCopy(d, "Level1.png");
                 garbage(d, "level bg.png");
                 garbage(d, "flowerFall_Main.plist");
             },
         .logs = {"audio: cannot decode", "audio: cannot decode", "picture could not be decoded: Level1.png",
                  "picture could not be decoded: level bg.png",
                  "particle file could not be read: flowerFall_Main.plist"},
         .mode = Mode::WindowWalk},
    };
    return all;
}

class FaultRun : public ::testing::TestWithParam<size_t> {};

TEST(CleanRun, EndsNormallyOnTheHouseEntryWithNothingLoggedOrMissing) {
    for (Mode mode : {Mode::Tour, Mode::TourNoFiles, Mode::WindowWalk}) {
        SCOPED_TRACE(int(mode));
        const Played& clean = cleanRun(mode);
        EXPECT_EQ(clean.exitCode, 0);
        ASSERT_GE(clean.scenes().size(), 6u);
        if (mode != Mode::WindowWalk) {
            EXPECT_EQ(clean.scenes().back(), "replace GrahPravesh");
        }
        EXPECT_EQ(clean.texts("log", "text"), std::vector<std::string>{});
        EXPECT_EQ(clean.texts("missing", "file"), std::vector<std::string>{});
        EXPECT_EQ(clean.texts("error", "text"), std::vector<std::string>{});
    }
}

TEST_P(FaultRun, GameRunsToTheEndAndLogsTheFaultOnce) {
    const Fault& f = faults()[GetParam()];
    SCOPED_TRACE(f.name);
    Dirs d;
    if (f.make) f.make(d);
    const Played r = play(d, f.mode, f.fileSizeLimit, f.withoutFileOverride);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.scenes(), cleanRun(f.mode).scenes());
    EXPECT_EQ(r.texts("error", "text"), std::vector<std::string>{});

    const std::vector<std::string> logs = r.texts("log", "text");
    std::vector<bool> matched(logs.size(), false);
    for (const std::string& want : f.logs) {
        int hits = 0;
        for (size_t i = 0; i < logs.size(); ++i)
            if (!matched[i] && logs[i].find(want) != std::string::npos && hits++ == 0) matched[i] = true;
        EXPECT_GE(hits, 1) << "not logged: " << want;
    }
    for (size_t i = 0; i < logs.size(); ++i) EXPECT_TRUE(matched[i]) << "logged beyond the fault: " << logs[i];
    EXPECT_EQ(r.texts("missing", "file"), f.missing);
    if (f.after) f.after(d);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultRun, ::testing::Range(size_t(0), faults().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = faults()[info.param].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
