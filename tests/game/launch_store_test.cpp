// What the launch's 90 store writes and flushes cost on disk: the first launch of an
// installation creates the settings file with at most two fsyncs (the file and its
// directory); a later launch that finds every key as it sets it writes and syncs nothing;
// one that re-locks a few unlocked items appends just those keys, still without a sync.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppDelegate.h"
#include "harness/GameHarness.h"

using namespace mg;
namespace fs = std::filesystem;

TEST(LaunchStore, SyncsAndBytesFollowWhatTheLaunchChanged) {
    char tmpl[] = "/tmp/marigold-launch-store-XXXXXX";
    const std::string data = mkdtemp(tmpl);
    const std::vector<std::string> locks = lockKeysInSeedOrder();
    ASSERT_EQ(locks.size(), 88u);
    uint64_t firstBytes = 0;
    {
        GameHarness h({.dataDir = data});
        EXPECT_GE(h.store().syncCount(), 1u);  // the new file is made durable before use
        EXPECT_LE(h.store().syncCount(), 2u);
        firstBytes = h.store().bytesWritten();
        EXPECT_GT(firstBytes, 0u);
        for (const auto& key : locks) EXPECT_TRUE(h.store().get<bool>(key)) << key;
    }
    {
        GameHarness h({.dataDir = data});
        EXPECT_EQ(h.countEvents("flush"), 90);
        EXPECT_EQ(h.store().syncCount(), 0u);
        EXPECT_EQ(h.store().bytesWritten(), 0u);
    }
    const std::vector<std::string> unlocked = {locks[3], locks[40], locks[87]};
    {
        KeyValueStore s(data + "/UserDefault.kv");
        for (const auto& key : unlocked) s.set<bool>(key, false);
    }
    {
        GameHarness h({.dataDir = data});
        EXPECT_EQ(h.store().syncCount(), 0u);
        EXPECT_GT(h.store().bytesWritten(), 0u);
        EXPECT_LT(h.store().bytesWritten() * 10, firstBytes);  // three records, not the store
        for (const auto& key : unlocked) EXPECT_TRUE(h.store().get<bool>(key)) << key;
    }
    fs::remove_all(data);
}
