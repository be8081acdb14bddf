// The runner's script parser: a table of good lines and what they mean, and a table of
// malformed lines that must be refused (unsafe screenshot names among them).
#include <gtest/gtest.h>

#include "desktop/Script.h"

namespace mg::script {
namespace {

struct Good {
    const char* line;
    Op op;
    Vec2 from{}, to{};
    double seconds = 0;
    const char* name = "";
};

const Good kGood[] = {
    {"", Op::Nothing},
    {"   # only a comment", Op::Nothing},
    {"wait 2.2", Op::Wait, {}, {}, 2.2},
    {"wait 0", Op::Wait, {}, {}, 0},
    {"\twait  1   # settle", Op::Wait, {}, {}, 1},
    {"tap 536 446", Op::Tap, {536, 446}},
    {"tap -10.5 +3e2", Op::Tap, {-10.5f, 300}},
    {"down 1 2", Op::Down, {1, 2}},
    {"move 3 4\r", Op::Move, {3, 4}},
    {"up 5 6", Op::Up, {5, 6}},
    {"cancel 7 8", Op::Cancel, {7, 8}},
    {"drag 10 20 110 220 0.5", Op::Drag, {10, 20}, {110, 220}, 0.5},
    {"key back", Op::KeyBack},
    {"host back", Op::HostBack},
    {"host reward", Op::HostReward},
    {"host online", Op::HostOnline},
    {"host offline", Op::HostOffline},
    {"background", Op::Background},
    {"foreground", Op::Foreground},
    {"screenshot title", Op::Screenshot, {}, {}, 0, "title"},
    {"screenshot level-1_done.png", Op::Screenshot, {}, {}, 0, "level-1_done"},
    {"dump", Op::Dump},
    {"quit", Op::Quit},
};

TEST(ScriptLine, GoodLinesMeanWhatTheySay) {
    for (const Good& g : kGood) {
        SCOPED_TRACE(g.line);
        auto parsed = parseScriptLine(g.line);
        ASSERT_TRUE(std::holds_alternative<Command>(parsed)) << std::get<Error>(parsed).text;
        const Command& c = std::get<Command>(parsed);
        EXPECT_EQ(c.op, g.op);
        EXPECT_FLOAT_EQ(c.from.x, g.from.x);
        EXPECT_FLOAT_EQ(c.from.y, g.from.y);
        EXPECT_FLOAT_EQ(c.to.x, g.to.x);
        EXPECT_FLOAT_EQ(c.to.y, g.to.y);
        EXPECT_DOUBLE_EQ(c.seconds, g.seconds);
        EXPECT_EQ(c.name, g.name);
    }
}

const char* const kBad[] = {
    "jump 1 2",        // unknown verb
    "Tap 1 2",         // verbs are lower case
    "tap 1",           // too few numbers
    "tap 1 2 3",       // too many
    "tap x 2",         // not a number
    "tap 1 2px",       // trailing garbage
    "tap nan 2",       // not finite
    "tap 1 inf",
    "tap 384 5e61",    // finite, but no float holds it
    "up -1000001 0",   // beyond the farthest point
    "drag -3e38 0 3e38 0 1",  // a step between them would overflow
    "wait",            //
    "wait -1",         // negative duration
    "wait 100000",     // beyond the longest allowed
    "drag 1 2 3 4",    // no duration
    "drag 1 2 3 4 -1",
    "key",             //
    "key home",        // only the back key exists
    "host",            //
    "host dance",      //
    "host back now",   //
    "dump tree",       // takes no arguments
    "quit now",
    "screenshot",      // needs a name
    "screenshot a b",  // one name only
    "screenshot ../escape",
    "screenshot ..",
    "screenshot .",       // would write "..png"
    "screenshot ..png",
    "screenshot sub/dir",
    "screenshot /etc/passwd",
    "screenshot back\\slash",
    "screenshot tab\x01name",
};

TEST(ScriptLine, MalformedLinesAreRefusedWithAReason) {
    for (const char* line : kBad) {
        SCOPED_TRACE(line);
        auto parsed = parseScriptLine(line);
        ASSERT_TRUE(std::holds_alternative<Error>(parsed));
        EXPECT_FALSE(std::get<Error>(parsed).text.empty());
    }
}

TEST(ScriptLine, DurationsBecomeWholeFrames) {
    const std::pair<double, int> cases[] = {{0, 0}, {1.0 / 60, 1}, {2.2, 132}, {0.5, 30}, {0.009, 1}, {0.008, 0}};
    for (auto [seconds, frames] : cases) EXPECT_EQ(framesFor(seconds), frames) << seconds;
}

}  // namespace
}  // namespace mg::script
