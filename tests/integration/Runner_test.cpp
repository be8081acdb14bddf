// The runner as a child process, driven line by line through pipes the way an automation
// program would: device and scene events, acks, malformed lines, screenshots, dumps,
// connectivity, the exit at the title's back key, bad options and repeatable runs.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/integration/RunnerProcess.h"

namespace mg::test {
namespace {

// Arguments shared by the tests that talk to the runner over pipes: both "-" values put the script
// on standard input and the trace on standard output, the two ends RunnerProcess holds. Each
// instance owns a fresh data directory, so no test sees what another one saved. Declare it before
// the RunnerProcess: locals are destroyed in reverse order, so the directory is removed only after
// the process object is gone.
struct Headless {
    TempDir data;
    std::vector<std::string> args(std::vector<std::string> extra = {}) const {
        std::vector<std::string> a{"--headless", "--script", "-", "--trace", "-", "--data", data.path()};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
};

// Only events of kind `ev` count, in trace order. One without a name still adds an empty string,
// so comparing the whole list also catches extra events.
std::vector<std::string> names(const std::vector<nlohmann::json>& events, const std::string& ev) {
    std::vector<std::string> out;
    for (auto& e : events)
        if (e.value("ev", "") == ev) out.push_back(e.value("name", ""));
    return out;
}

// Width and height from a PNG's header, {0, 0} when the file is not a PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path) {
    // The 24 bytes are the 8-byte signature, the first chunk's length and type (4 bytes each),
    // then width at offset 16 and height at 20. A missing or shorter file leaves the stream
    // failed, which gives {0, 0}.
    std::ifstream f(path, std::ios::binary);
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), sizeof h);
    const unsigned char magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!f || !std::equal(magic, magic + 8, h)) return {0, 0};
    // PNG numbers are big-endian: bytes 00 00 03 00 give 3 << 8 = 768. The casts come before the
    // shifts because a byte promoted to int could overflow at << 24.
    auto be = [&](int at) { return uint32_t(h[at]) << 24 | uint32_t(h[at + 1]) << 16 | uint32_t(h[at + 2]) << 8 | h[at + 3]; };
    return {be(16), be(20)};
}

TEST(Runner, EveryEventHasTimeAndKindAndLinesAreAckedInOrder) {
    Headless h;
    RunnerProcess r(h.args());
    r.line("# a comment is a line too");
    r.line("wait 0.5");
    r.line("");
    // finish() comes before the checks so that the trace is complete, including whatever follows
    // the last ack.
    ASSERT_EQ(r.finish(), 0);
    std::vector<int> acked;
    for (auto& e : r.trace()) {
        ASSERT_TRUE(e.contains("t") && e["t"].is_number()) << e;
        ASSERT_TRUE(e.contains("ev") && e["ev"].is_string()) << e;
        if (e["ev"] == "ack") acked.push_back(e["line"]);
    }
    EXPECT_EQ(acked, (std::vector<int>{1, 2, 3}));
    // Game time: launch frame plus 30 frames of 1/60 s.
    EXPECT_NEAR(r.events("ack")[1]["t"].get<double>(), 31.0 / 60, 1e-3);
}

TEST(Runner, LaunchRunsTheLoadingScreenAfterTheDeviceEvent) {
    Headless h;
    RunnerProcess r(h.args());
    // The first line's events include everything since launch, so the order of device and scene
    // can be checked within this one list.
    auto first = r.line("wait 0.1");
    ASSERT_EQ(r.events("device").size(), 1u);
    ASSERT_EQ(names(first, "scene"), std::vector<std::string>{"LoadingScreen"});
    EXPECT_EQ(r.events("scene")[0]["op"], "run");
    auto device = std::find_if(first.begin(), first.end(), [](auto& e) { return e["ev"] == "device"; });
    auto scene = std::find_if(first.begin(), first.end(), [](auto& e) { return e["ev"] == "scene"; });
    // Compares positions in the list. A missing device event would be the end iterator, which is
    // not less than the scene's position, so that fails too.
    EXPECT_LT(device, scene);
    EXPECT_EQ(r.finish(), 0);
}

TEST(Runner, TitleFollowsTheLoadingScreen) {
    Headless h;
    RunnerProcess r(h.args());
    // Takes in the launch events and the LoadingScreen run, leaving `later` with only what the
    // next 2.2 s bring.
    r.line("wait 0.1");
    auto later = r.line("wait 2.2");
    EXPECT_EQ(names(later, "scene"), std::vector<std::string>{"MainScreen"});
    EXPECT_EQ(r.finish(), 0);
}

TEST(Runner, MalformedLineIsReportedWithItsNumberAndTheRunGoesOn) {
    Headless h;
    RunnerProcess r(h.args());
    // Launch events end up in this line's result. Without it, front() of the next result could be
    // one of them instead of the error.
    r.line("wait 0.1");
    auto bad = r.line("jump 3 4");
    auto unsafe = r.line("screenshot ../../outside");
    auto after = r.line("wait 0.1");
    ASSERT_EQ(r.events("error").size(), 2u);
    EXPECT_EQ(bad.front()["ev"], "error");
    EXPECT_EQ(bad.front()["line"], 2);
    EXPECT_NE(bad.front()["text"].get<std::string>().find("jump"), std::string::npos);
    EXPECT_EQ(unsafe.front()["line"], 3);
    // Both back() events are acks, since line() stops at the ack. The 0.1 s wait must have moved
    // the clock on between them.
    EXPECT_GT(after.back()["t"].get<double>(), bad.back()["t"].get<double>()) << "later lines still play";
    EXPECT_EQ(r.finish(), 0);
}

TEST(Runner, ScreenshotIsAPngOfTheCanvas) {
    struct Case {
        const char* size;
        uint32_t w, h;
    };
    // The expected size is the canvas, not the window: a 600x800 window gives a 768x1024 picture,
    // and a 1920x1080 one gives 1024x768.
    for (const Case& c : {Case{"600x800", 768, 1024}, Case{"1920x1080", 1024, 768}}) {
        SCOPED_TRACE(c.size);
        Headless h;
        TempDir shots;
        RunnerProcess r(h.args({"--size", c.size, "--shots", shots.path()}));
        r.line("wait 0.2");
        auto got = r.line("screenshot loading");
        ASSERT_EQ(got.front()["ev"], "screenshot") << got.front();
        const std::string file = got.front()["file"];
        EXPECT_EQ(file, shots.path() + "/loading.png");
        EXPECT_EQ(pngSize(file), std::make_pair(c.w, c.h));
        EXPECT_EQ(r.finish(), 0);
    }
}

TEST(Runner, ScreenshotWithoutADirectoryIsAnError) {
    // The name is a valid one, so only the absent --shots option can make the line fail.
    Headless h;
    RunnerProcess r(h.args());
    auto got = r.line("screenshot x");
    // Launch events (host calls) may come first; the line's own report is an error.
    const bool reported = std::any_of(got.begin(), got.end(), [](const auto& e) { return e["ev"] == "error"; });
    EXPECT_TRUE(reported);
    EXPECT_EQ(r.finish(), 0);
}

TEST(Runner, DumpHoldsTheRunningSceneTree) {
    Headless h;
    RunnerProcess r(h.args());
    // Lets the launch events pass first, so that the dump is at the front of the next line's
    // result.
    r.line("wait 0.1");
    auto got = r.line("dump");
    ASSERT_EQ(got.front()["ev"], "dump");
    const nlohmann::json& tree = got.front()["tree"];
    for (const char* field : {"class", "x", "y", "z", "tag", "sx", "sy", "opacity", "visible", "box", "children"})
        EXPECT_TRUE(tree.contains(field)) << field;
    // The root of the tree is a level above the scene, which is its first child. The assertion
    // guards the [0] lookups below.
    ASSERT_FALSE(tree["children"].empty());
    EXPECT_EQ(tree["children"][0]["class"], "LoadingScreen");
    EXPECT_FALSE(tree["children"][0]["children"].empty()) << "the loading picture, label and dots";
    EXPECT_EQ(r.finish(), 0);
}

TEST(Runner, DeviceEventDescribesWindowCanvasAndPhoneNumbers) {
    struct Case {
        const char* size;
        int w, h, cw, ch;
        bool phone;
        double scale, posChange;
    };
    // The canvas takes one of two sizes by the window's orientation, and the square 500x500 window
    // gets the portrait one. Only the 1920x1080 case is a phone; the others expect scale 1 and
    // shift 0.
    const Case cases[] = {
        {"600x800", 600, 800, 768, 1024, false, 1.0, 0.0},
        {"1920x1080", 1920, 1080, 1024, 768, true, 0.75, 128.0},
        {"1024x768", 1024, 768, 1024, 768, false, 1.0, 0.0},
        {"500x500", 500, 500, 768, 1024, false, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Headless h;
        RunnerProcess r(h.args({"--size", c.size}));
        r.line("quit");
        EXPECT_EQ(r.finish(), 0);
        ASSERT_EQ(r.events("device").size(), 1u);
        // A copy, because events() returns a temporary vector that is gone after this statement.
        const nlohmann::json d = r.events("device")[0];
        EXPECT_EQ(d["window"], nlohmann::json({c.w, c.h}));
        EXPECT_EQ(d["canvas"], nlohmann::json({c.cw, c.ch}));
        EXPECT_EQ(d["isPhone"], c.phone);
        EXPECT_DOUBLE_EQ(d["phoneScale"].get<double>(), c.scale);
        EXPECT_DOUBLE_EQ(d["phonePosChange"].get<double>(), c.posChange);
    }
}

TEST(Runner, BackKeyCallbackOnTheTitleEndsTheRunWithCodeZero) {
    Headless h;
    RunnerProcess r(h.args());
    r.line("wait 0.1");
    // line() fails the test unless an ack arrives, so the line that ends the game must still be
    // acknowledged before the process exits.
    auto got = r.line("host back");
    EXPECT_EQ(r.finish(), 0);
    ASSERT_EQ(r.events("exit").size(), 1u);
    EXPECT_EQ(r.events("exit")[0]["code"], 0);
    EXPECT_EQ(r.trace().back()["ev"], "ack") << "the trace is complete up to the exit";
    EXPECT_TRUE(r.events("error").empty());
}

TEST(Runner, ExitAfterTheBackKeyKeepsTheTraceClock) {
    Headless h;
    RunnerProcess r(h.args());
    r.line("wait 3");
    r.line("host back");
    EXPECT_EQ(r.finish(), 0);
    ASSERT_EQ(r.events("exit").size(), 1u);
    // The exit must carry the running game time: after a 3 s wait, a clock restarted for the exit
    // would show less than 3.
    EXPECT_GE(r.events("exit")[0]["t"].get<double>(), 3.0);
    double last = 0;
    for (auto& e : r.trace()) {
        // Equal times are allowed, as several events can fall in one frame; going backwards is
        // not.
        EXPECT_GE(e["t"].get<double>(), last) << e;
        last = e["t"].get<double>();
    }
}

TEST(Runner, OverlongLineIsOneErrorWithItsTextCut) {
    Headless h;
    RunnerProcess r(h.args());
    r.line("wait 0.1");
    auto bad = r.line("tap " + std::string(1 << 20, '7'));
    auto after = r.line("wait 0.1");
    ASSERT_EQ(r.events("error").size(), 1u);
    const std::string text = r.events("error")[0]["text"];
    EXPECT_NE(text.find("longer than"), std::string::npos) << text.substr(0, 200);
    EXPECT_LT(text.size(), 1000u);
    EXPECT_EQ(after.back()["ev"], "ack");
    EXPECT_EQ(after.back()["line"], 3) << "the line counts as one";
    EXPECT_EQ(r.finish(), 0);
}

TEST(Runner, ConnectivityFollowsHostOnlineAndOffline) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        Headless h;
        RunnerProcess r(h.args());
        // Set before the tap, so the answer is already in place when the game asks.
        r.line(online ? "host online" : "host offline");
        r.line("wait 4.5");  // the title, interactive after its 2 s
        r.line("tap 536 446");
        auto leaving = r.line("wait 1");
        const auto queries = r.events("query");
        // Counts queries over the whole trace so far, so one asked before the tap would fail this
        // as well.
        ASSERT_EQ(queries.size(), 1u) << "Play asks once whether an advertisement can be shown";
        EXPECT_EQ(queries[0]["method"], "isConnectedToInternet");
        EXPECT_EQ(queries[0]["result"], online);
        // Gives the advertisement call time to appear; the offline round waits just as long, so
        // its absence means something.
        r.line("wait 3");
        bool fullScreenAd = false;
        for (auto& e : r.events("host")) fullScreenAd |= e["method"] == "ShowFullScreenAd";
        EXPECT_EQ(fullScreenAd, online);
        EXPECT_EQ(r.finish(), 0);
    }
}

TEST(Runner, BadOptionValuesEndWithCodeTwo) {
    TempDir data;
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "0x600"},       {"--size", "800"},          {"--size", "axb"},
        {"--rewards", "maybe"},    {"--seed", "-3"},           {"--seed", "12z"},
        {"--no-such-option"},      {"--script", data.path() + "/missing.script"},
        {"--pack", data.path() + "/no-pack"},
    };
    // Copied, not referenced, because the common options are added to it below and the table is
    // const.
    for (auto args : cases) {
        SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
        // These are valid options, so the table entry is the only reason for the exit code.
        args.insert(args.end(), {"--headless", "--data", data.path()});
        EXPECT_EQ(runnerExitCode(args), 2);
    }
    EXPECT_EQ(runnerExitCode({"--help"}), 0);
}

TEST(Runner, SameScriptAndSeedGiveTheSameTrace) {
    TempDir dir;
    const std::string script = dir.path() + "/run.script";
    // The temporary stream is closed at the end of this statement, so the script is fully on disk
    // before the runner opens it.
    std::ofstream(script) << "wait 3\ntap 384 512\ndrag 100 100 600 900 0.5\nwait 1\ndump\n";
    std::string traces[2];
    for (int i = 0; i < 2; ++i) {
        // A new data directory for each run; with a shared one the second run could start from
        // what the first had saved.
        TempDir data;
        const std::string trace = dir.path() + "/trace" + std::to_string(i) + ".jsonl";
        ASSERT_EQ(runnerExitCode({"--headless", "--script", script, "--trace", trace, "--seed", "7", "--data",
                                  data.path()}),
                  0);
        std::ifstream in(trace);
        traces[i].assign(std::istreambuf_iterator<char>(in), {});
    }
    // Two empty or cut-off traces would also be equal, so first make sure the run got as far as
    // its last line, the dump.
    EXPECT_NE(traces[0].find("\"ev\":\"dump\""), std::string::npos);
    EXPECT_EQ(traces[0], traces[1]);
}

}  // namespace
}  // namespace mg::test
