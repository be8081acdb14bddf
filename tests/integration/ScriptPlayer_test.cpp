// The script player on the in-process game: the frames each kind of line takes, a script
// spread over small frame budgets (as the browser plays it) tracing exactly what it traces
// played at once (as the desktop plays it), the acknowledged line that ends the game, and
// the texts of its errors.
#include <gtest/gtest.h>

#include "desktop/ScriptPlayer.h"
#include "harness/GameHarness.h"

using namespace mg;

namespace {

// Connects a ScriptPlayer to an in-process game: the player's frame hook advances the harness by
// one frame and counts it, and its end hook reports the game over once `endAfter` frames have run.
// Tests queue a line with add(), run it with play(), then read the harness's trace. The hooks hold
// `this` and the harness by reference, so do not copy or move a Played, and let the harness
// outlive it.
struct Played {
    int frames = 0;      // frames the player ran through its hook
    int endAfter = -1;   // the game ends after this many frames; -1: never
    ScriptPlayer player;
    explicit Played(GameHarness& h, std::string shots = "")
        : player({std::move(shots), true, nullptr},
                 {[this, &h] {
                      h.frame();
                      ++frames;
                  },
                  [this] { return endAfter >= 0 && frames >= endAfter; }, [] {}, nullptr}) {}
};

std::vector<int> acks(const GameHarness& h) {
    std::vector<int> out;
    for (const auto& e : h.events("ack")) out.push_back(e["line"]);
    return out;
}

TEST(ScriptPlayer, EachLineTakesItsFramesAndEndsInItsAck) {
    struct Case {
        const char* line;
        int frames;
    };
    // At 60 frames a second, a wait of 0.5 s is 30 frames. The drag's 0.1 s is 6 frames, and it
    // takes two more, 8 in all. Lines without game time, the malformed one included, take none.
    const Case cases[] = {
        {"wait 0.5", 30}, {"tap 10 10", 2}, {"down 10 10", 1},       {"cancel 10 10", 1},
        {"drag 0 0 100 100 0.1", 8},       {"key back", 1},          {"dump", 0},
        {"# a note", 0},  {"", 0},         {"jump 3 4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        GameHarness h;
        Played p(h);
        // An arbitrary number: the ack must repeat what the caller passed, not a count of its own.
        p.player.add(c.line, 7);
        // The returned count and the hook's own count must agree, since callers budget frames by
        // the former.
        EXPECT_EQ(p.player.play(), c.frames);
        EXPECT_EQ(p.frames, c.frames);
        EXPECT_TRUE(p.player.idle());
        ASSERT_FALSE(h.trace.empty());
        EXPECT_EQ(h.trace.back()["ev"], "ack");
        EXPECT_EQ(h.trace.back()["line"], 7);
    }
}

TEST(ScriptPlayer, SpreadOverFrameBudgetsItTracesWhatItTracesAtOnce) {
    const std::vector<std::string> script = {"wait 0.3", "tap 384 512", "drag 100 100 600 900 0.2", "jump",
                                             "key back", "wait 0", "dump", "down 50 50", "up 60 60", "wait 0.1"};
    std::vector<nlohmann::json> atOnce;
    {
        GameHarness h;
        Played p(h);
        for (size_t i = 0; i < script.size(); ++i) {
            p.player.add(script[i], int(i) + 1);
            p.player.play();
        }
        atOnce = h.trace;
        EXPECT_EQ(acks(h), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
    for (int budget : {1, 4, 10}) {
        SCOPED_TRACE(budget);
        GameHarness h;
        Played p(h);
        size_t next = 0;
        // A line is added only when the player is idle, and the loop goes on until the last one
        // has finished. With a budget of 4, the 18 frames of "wait 0.3" need at least five calls.
        while (next < script.size() || !p.player.idle()) {
            if (p.player.idle()) {
                p.player.add(script[next], int(next) + 1);
                ++next;
            }
            EXPECT_LE(p.player.play(budget), budget);
        }
        // Compares whole events, times and dump included, so a frame gained or lost at a budget
        // boundary shows up.
        EXPECT_EQ(h.trace, atOnce);
    }
}

TEST(ScriptPlayer, TheLineThatEndsTheGameIsAcknowledgedAndItsRestDropped) {
    GameHarness h;
    Played p(h);
    // The full drag would take 62 frames, 60 for its second plus two, so the end falls in the
    // middle of it.
    p.endAfter = 3;
    p.player.add("drag 0 0 100 100 1", 1);
    EXPECT_EQ(p.player.play(), 3);
    EXPECT_TRUE(p.player.idle());
    EXPECT_EQ(acks(h), std::vector<int>{1});
}

TEST(ScriptPlayer, ErrorsNameTheirLineAndCutLongText) {
    struct Case {
        std::function<void(ScriptPlayer&)> add;
        std::string text;
    };
    // Quoted text is cut to 120 characters plus "...": "key " is 4, which leaves 116 of the x's.
    // addTooLong() takes the limit only to name it in the message, as 200 characters are enough
    // here.
    const Case cases[] = {
        {[](ScriptPlayer& p) { p.add("key " + std::string(200, 'x'), 4); },
         "'key' expects 'back': key " + std::string(116, 'x') + "..."},
        {[](ScriptPlayer& p) { p.addTooLong(std::string(200, 'y'), 65536, 4); },
         "line longer than 65536 bytes: " + std::string(120, 'y') + "..."},
        {[](ScriptPlayer& p) { p.add("screenshot title", 4); }, "screenshot needs --shots DIR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        GameHarness h;
        Played p(h);
        // The harness may have traced events already, so the checks count from here: exactly one
        // error, then its ack.
        const size_t before = h.trace.size();
        c.add(p.player);
        EXPECT_EQ(p.player.play(), 0);
        ASSERT_EQ(h.trace.size(), before + 2);
        EXPECT_EQ(h.trace[before]["ev"], "error");
        EXPECT_EQ(h.trace[before]["line"], 4);
        EXPECT_EQ(h.trace[before]["text"], c.text);
        EXPECT_EQ(h.trace[before + 1]["ev"], "ack");
    }
}

}  // namespace
