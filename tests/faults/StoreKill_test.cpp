// The settings file against a killed process: the runner is launched again and again on
// the same writable directory and killed with SIGKILL at a random moment of its launch,
// while it re-locks the 88 rewarded items one flush at a time. After every kill the file
// must load, keep every key the launch does not touch, and hold the re-locked items as a
// prefix of the launch's order at least as long as the flushes the trace saw finish.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "app/AppDelegate.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/Trace.h"
#include "tests/integration/RunnerProcess.h"

using mg::KeyValueStore;
using mg::test::RunnerProcess;
using mg::test::TempDir;

namespace {

// CI runs the default; a longer run by hand: MG_STORE_KILL_TRIALS=5000.
int trialCount() {
    const char* n = std::getenv("MG_STORE_KILL_TRIALS");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 200;
}

TEST(StoreKill, LaunchKilledAtRandomMomentsNeverLosesAFlushedKey) {
    const std::vector<std::string> locks = mg::lockKeysInSeedOrder();
    ASSERT_EQ(locks.size(), 88u);
    TempDir data;
    const std::string file = data.path() + "/UserDefault.kv";
    std::mt19937 rng(20241222);
    std::uniform_int_distribution<int> delayUs(0, 2500);
    int inside = 0, repaired = 0;
    const int trials = trialCount();
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // Everything unlocked, as after rewarded videos, and a value of this trial.
        {
            KeyValueStore s(file);
            for (const auto& key : locks) s.set<bool>(key, false);
            s.set<int>("faultTest.trial", trial);
            s.flush();
        }
        RunnerProcess runner({"--headless", "--script", "-", "--trace", "-", "--data", data.path()});
        nlohmann::json e;
        ASSERT_TRUE(runner.nextEvent(e));  // the launch has begun writing its trace
        const int delay = trial % 4 == 0 ? 0 : delayUs(rng);
        if (delay > 0) ::usleep(useconds_t(delay));
        runner.killNow();
        // The lock keys whose store events arrived: every one before the last was flushed.
        size_t seen = 0;
        for (const auto& ev : runner.trace())
            if (ev.value("ev", "") == "store" && seen < locks.size() && ev.value("key", "") == locks[seen]) ++seen;
        while (runner.nextEvent(e))
            if (e.value("ev", "") == "store" && seen < locks.size() && e.value("key", "") == locks[seen]) ++seen;
        const size_t flushed = seen > 0 ? seen - 1 : 0;

        int logs = 0;
        mg::Trace::setSink([&](const nlohmann::json& ev) { logs += ev.value("ev", "") == "log"; });
        KeyValueStore s(file);
        mg::Trace::setSink(nullptr);
        repaired += logs;
        ASSERT_LE(logs, 1);  // at most a torn last record, dropped
        ASSERT_EQ(s.get<int>("faultTest.trial", -1), trial);
        size_t relocked = 0;
        for (size_t i = 0; i < locks.size(); ++i) {
            const auto it = s.values().find(locks[i]);
            ASSERT_TRUE(it != s.values().end() && std::holds_alternative<bool>(it->second)) << locks[i];
            if (std::get<bool>(it->second)) {
                ASSERT_EQ(relocked, i) << locks[i] << " re-locked before an earlier key";
                ++relocked;
            }
        }
        ASSERT_GE(relocked, flushed);
        inside += relocked > 0 && relocked < locks.size();
    }
    RecordProperty("trials", trials);
    RecordProperty("killed_inside_the_seeding", inside);
    RecordProperty("torn_records_dropped", repaired);
    std::printf("store kill: %d trials, %d killed inside the seeding, %d torn records dropped\n", trials, inside,
                repaired);
    // The kills must land inside the seeding often enough to test it.
    EXPECT_GE(inside, trials / 10);
}

}  // namespace
