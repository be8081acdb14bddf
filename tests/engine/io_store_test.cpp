// Tests of the persisted key-value store: typed values and defaults, writes that cost what
// changed, recovery from corrupt and torn files, survival of a process killed at random
// moments, and the number of fsyncs a launch costs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/KeyValueStore.h"
#include "engine/io/StoreCodec.h"
#include "engine/platform/Trace.h"

namespace fs = std::filesystem;
using mg::KeyValueStore;

namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "mg_store_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = dir_ + "/store.bin";
        mg::Trace::setSink([this](const nlohmann::json& e) { events_.push_back(e); });
    }
    void TearDown() override {
        mg::Trace::setSink(nullptr);
        fs::remove_all(dir_);
    }
    int count(const std::string& ev) const {
        int n = 0;
        for (const auto& e : events_) n += e.value("ev", "") == ev;
        return n;
    }
    std::string dir_, path_;
    std::vector<nlohmann::json> events_;
};

// Keys and strings of awkward bytes and lengths, one of every type.
const KeyValueStore::Map& sampleValues() {
    static const KeyValueStore::Map m = {
        {"isFirstLoad", true},
        {"off", false},
        {"count", -123456789},
        {"AdScaleRatio", 1.0f},
        {"ratio", 0.1f},
        {"pi", 3.141592653589793},
        {"name", std::string("Marigold")},
        {"", std::string("empty key")},
        {std::string("nul\0key\nline", 12), std::string("nul\0value", 9)},
        {std::string(5000, 'k'), std::string(70000, 'v')},
        {"emptyString", std::string()},
    };
    return m;
}

void setAll(KeyValueStore& s, const KeyValueStore::Map& m) {
    for (const auto& [k, v] : m) {
        std::visit(
            [&, key = k](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                s.set<T>(key, x);
            },
            v);
    }
}

TEST_F(StoreTest, EveryTypeRoundTripsThroughAReopen) {
    {
        KeyValueStore s(path_);
        setAll(s, sampleValues());
        s.flush();
    }
    KeyValueStore s(path_);
    EXPECT_EQ(s.values(), sampleValues());
    EXPECT_EQ(s.get<float>("ratio"), 0.1f);
    EXPECT_EQ(s.get<std::string>(std::string("nul\0key\nline", 12)), std::string("nul\0value", 9));
    EXPECT_EQ(count("log"), 0);
}

TEST_F(StoreTest, AbsentKeysAndKeysOfAnotherTypeReadAsTheDefault) {
    KeyValueStore s(path_);
    s.set<int>("int", 7);
    s.set<std::string>("str", "x");
    EXPECT_TRUE(s.get<bool>("absent", true));
    EXPECT_FALSE(s.get<bool>("absent"));
    EXPECT_TRUE(s.get<bool>("int", true));
    EXPECT_EQ(s.get<int>("str", 42), 42);
    EXPECT_EQ(s.get<float>("int", 2.5f), 2.5f);
    EXPECT_EQ(s.get<double>("int", -1.0), -1.0);
    EXPECT_EQ(s.get<std::string>("int", "def"), "def");
    EXPECT_EQ(s.get<int>("int"), 7);
    s.set<bool>("int", true);  // a new type replaces the old value
    EXPECT_EQ(s.get<int>("int", -5), -5);
    EXPECT_TRUE(s.get<bool>("int"));
}

TEST_F(StoreTest, WritesAndFlushesAreTraced) {
    KeyValueStore s(path_);
    s.set<bool>("b", true);
    s.set<float>("f", 0.1f);
    s.set<std::string>("s", "hi");
    s.flush();
    s.flush();
    ASSERT_EQ(events_.size(), 5u);
    EXPECT_EQ(events_[0]["ev"], "store");
    EXPECT_EQ(events_[0]["key"], "b");
    EXPECT_EQ(events_[0]["value"], true);
    EXPECT_EQ(events_[1]["value"].get<double>(), 0.1);
    EXPECT_EQ(events_[2]["value"], "hi");
    EXPECT_EQ(count("flush"), 2);
}

TEST_F(StoreTest, UnchangedFlushWritesNothingAndAChangeWritesOnlyItself) {
    KeyValueStore s(path_);
    for (int i = 0; i < 100; ++i) s.set<int>("key" + std::to_string(i), i);
    s.flush();
    const uint64_t written = s.bytesWritten();
    const auto size = fs::file_size(path_);
    ASSERT_GT(written, 0u);

    s.flush();
    s.set<int>("key5", 5);  // the same value again is no change
    s.flush();
    EXPECT_EQ(s.bytesWritten(), written);
    EXPECT_EQ(fs::file_size(path_), size);

    s.set<int>("key5", 500);
    s.flush();
    const uint64_t delta = s.bytesWritten() - written;
    EXPECT_GT(delta, 0u);
    EXPECT_LT(delta * 20, size);  // one record, not the whole store
    EXPECT_EQ(fs::file_size(path_), size + delta);
    EXPECT_EQ(KeyValueStore(path_).get<int>("key5"), 500);
}

TEST_F(StoreTest, WritesLeftUnflushedAreKeptOnAnOrderlyClose) {
    { KeyValueStore(path_).set<std::string>("late", "kept"); }
    EXPECT_EQ(KeyValueStore(path_).get<std::string>("late"), "kept");
}

TEST_F(StoreTest, SyncFsyncsOnlyWhatWasNotYetDurable) {
    KeyValueStore s(path_);
    s.set<int>("a", 1);
    s.flush();  // creates the file through a durable snapshot
    const uint64_t afterCreate = s.syncCount();
    s.sync();
    EXPECT_EQ(s.syncCount(), afterCreate);
    s.set<int>("a", 2);
    s.flush();
    EXPECT_EQ(s.syncCount(), afterCreate);  // an append costs no fsync
    s.sync();
    s.sync();
    EXPECT_EQ(s.syncCount(), afterCreate + 1);
}

// What stands at the store's path may not be a file at all: loading never blocks or reads
// without end, plays on defaults, saves nothing and leaves the thing as it was.
TEST_F(StoreTest, WhatIsNotARegularFileIsLeftAloneAndNothingIsSaved) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        std::function<bool(const std::string&)> unchanged;
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         [](const std::string& p) { return fs::is_fifo(p); }},
        {"directory", [](const std::string& p) { fs::create_directory(p); },
         [](const std::string& p) { return fs::is_directory(p) && fs::is_empty(p); }},
        {"endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         [](const std::string& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/dev/zero"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path_);
        c.make(path_);
        events_.clear();
        {
            KeyValueStore s(path_);
            EXPECT_FALSE(s.saving());
            EXPECT_EQ(s.get<int>("Music", 7), 7);
            s.set<int>("Music", 1);
            s.flush();
            EXPECT_EQ(s.get<int>("Music"), 1) << "the game plays on in memory";
        }
        EXPECT_EQ(count("log"), 1);
        EXPECT_TRUE(c.unchanged(path_));
    }
}

TEST_F(StoreTest, CorruptFileLoadsAsDefaultsWithOneLogLine) {
    const std::string good = [&] {
        KeyValueStore s(path_);
        s.set<bool>("a", true);
        s.flush();
        return readBytes(path_);
    }();
    std::string wrongVersion = good;
    wrongVersion[4] = 9;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"garbage", "this is not a settings file at all, just text\n"},
        {"empty", ""},
        {"truncated header", good.substr(0, 5)},
        {"wrong version", wrongVersion},
        {"random bytes", std::string("\x8f\x01\xff\x00\x13\x37\xde\xad\xbe\xef\x00\x00", 12)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        writeBytes(path_, bytes);
        events_.clear();
        {
            KeyValueStore s(path_);
            EXPECT_TRUE(s.values().empty());
            EXPECT_FALSE(s.get<bool>("a"));
            EXPECT_EQ(count("log"), 1);
            s.set<int>("after", 3);
            s.flush();
        }
        events_.clear();
        KeyValueStore again(path_);
        EXPECT_EQ(again.get<int>("after"), 3);
        EXPECT_EQ(count("log"), 0);
    }
}

// The writable directory could not be made (its path is a file): the game runs on its
// defaults, and the failed writes are logged once, not once per flush.
TEST_F(StoreTest, StoreInADirectoryThatCannotExistKeepsValuesInMemoryAndLogsOnce) {
    writeBytes(dir_ + "/data", "a file where the directory should be");
    KeyValueStore s(dir_ + "/data/store.bin");
    EXPECT_EQ(count("log"), 0);  // nothing to read is not a damaged file
    for (int n = 0; n < 20; ++n) {
        s.set<int>("k" + std::to_string(n), n);
        s.flush();
    }
    s.sync();
    EXPECT_EQ(s.get<int>("k7"), 7);
    EXPECT_EQ(count("log"), 1);
}

TEST_F(StoreTest, DamagedTailIsDroppedAndEarlierRecordsKept) {
    std::string good;
    {
        KeyValueStore s(path_);
        s.set<int>("a", 1);
        s.set<std::string>("b", "two");
        s.flush();
        s.set<std::string>("c", "three, the last record");
        s.flush();
        good = readBytes(path_);
    }
    std::string flipped = good;
    flipped.back() ^= 0x40;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut mid-record", good.substr(0, good.size() - 3)},
        {"cut inside the frame", good.substr(0, good.size() - 32)},
        {"checksum mismatch", flipped},
        {"garbage appended", good + std::string("\x05\x00\x00\x00zz", 6)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        writeBytes(path_, bytes);
        events_.clear();
        {
            KeyValueStore s(path_);
            EXPECT_EQ(s.get<int>("a"), 1);
            EXPECT_EQ(s.get<std::string>("b"), "two");
            const bool keepsC = std::string(name) == "garbage appended";
            EXPECT_EQ(s.get<std::string>("c", "gone"), keepsC ? "three, the last record" : "gone");
            EXPECT_EQ(count("log"), 1);
            s.set<int>("d", 4);
            s.flush();
        }
        events_.clear();
        KeyValueStore again(path_);  // the file was repaired: appends after it are readable
        EXPECT_EQ(again.get<int>("a"), 1);
        EXPECT_EQ(again.get<int>("d"), 4);
        EXPECT_EQ(count("log"), 0);
    }
}

TEST_F(StoreTest, ParseOfEveryPrefixKeepsExactlyTheWholeRecords) {
    KeyValueStore::Map written;
    std::vector<size_t> ends;  // file size after each flush of one key
    {
        KeyValueStore s(path_);
        for (int i = 0; i < 5; ++i) {
            s.set<std::string>("k" + std::to_string(i), std::string(i * 7, 'x'));
            s.flush();
            ends.push_back(fs::file_size(path_));
        }
        written = s.values();
    }
    const std::string bytes = readBytes(path_);
    KeyValueStore::Map out;
    ASSERT_TRUE(mg::storecodec::parse(bytes, out));
    EXPECT_EQ(out, written);
    for (size_t len = 0; len < bytes.size(); ++len) {
        const bool atBoundary = len == 8 || std::count(ends.begin(), ends.end(), len);  // 8: the header
        EXPECT_EQ(mg::storecodec::parse(bytes.substr(0, len), out), atBoundary) << len;
        size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= len) ++whole;
        EXPECT_EQ(out.size(), whole) << len;
    }
}

// One launch of the game: 90 keys set and flushed one at a time (the lock seeding).
void launch(const std::string& path, int round, uint64_t& syncs) {
    KeyValueStore s(path);
    s.set<bool>("isFirstLoad", true);
    s.flush();
    for (int n = 1; n <= 88; ++n) {
        s.set<bool>("Lock_" + std::to_string(n), (n + round) % 2 == 0);
        s.flush();
    }
    s.set<int>("launch", round);
    s.flush();
    syncs = s.syncCount();
}

TEST_F(StoreTest, LaunchOfNinetyFlushesCostsAtMostTwoSyncsAndTheJournalStaysSmall) {
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        uint64_t syncs = 0;
        launch(path_, round, syncs);
        EXPECT_LE(syncs, 2u);
        KeyValueStore s(path_);
        EXPECT_EQ(s.get<int>("launch", -1), round);
        EXPECT_EQ(s.get<bool>("Lock_7"), (7 + round) % 2 == 0);
        EXPECT_EQ(s.values().size(), 90u);
    }
    // 40 launches appended ~40 x 90 records; compaction keeps the file near the live data.
    EXPECT_LT(fs::file_size(path_), 32u * 1024);
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

// A child process sets and flushes keys in a loop and reports each finished flush through
// a pipe; it is killed at a random moment. Every flush it reported must be intact. Every
// 10th flush carries a large value and is announced before it starts; half of the trials
// kill the child as soon as that flush touches the files, so kills land inside writes.
class CrashTest : public StoreTest {
protected:
    static constexpr uint64_t kStarting = uint64_t(1) << 63;  // "about to flush seq"

    static std::vector<std::string> keysOf(uint64_t seq) {
        const std::string k = std::to_string(seq % 40);
        std::vector<std::string> keys = {"n" + k, "s" + k};
        if (seq % 10 == 0) keys.push_back("big");
        return keys;
    }
    static std::string textOf(const std::string& key, uint64_t seq) {
        const size_t pad = key == "big" ? 200000 + seq % 1000 : seq % 97;
        return std::string(pad, 'x') + std::to_string(seq);
    }
    static void report(int out, uint64_t token) {
        if (::write(out, &token, sizeof token) != sizeof token) ::_exit(2);
    }

    // Returns as soon as the announced flush starts changing the files (the journal grows
    // or a snapshot is being written), or when the flush has ended without that.
    void waitUntilWriting(int pipeFd) const {
        std::error_code ec;
        const auto before = fs::file_size(path_, ec);
        for (;;) {
            if (fs::file_size(path_, ec) != before || fs::exists(path_ + ".tmp", ec)) return;
            pollfd p{pipeFd, POLLIN, 0};
            if (::poll(&p, 1, 0) != 0) return;
        }
    }

    [[noreturn]] static void child(const std::string& path, uint64_t first, int out) {
        KeyValueStore s(path);
        report(out, 0);
        for (uint64_t seq = first; seq < first + 1000000; ++seq) {
            const auto keys = keysOf(seq);
            for (const auto& key : keys) {
                if (key[0] == 'n') s.set<int>(key, int(seq));
                else s.set<std::string>(key, textOf(key, seq));
            }
            if (keys.size() > 2) report(out, seq | kStarting);
            s.flush();
            report(out, seq);
        }
        ::_exit(0);
    }
};

TEST_F(CrashTest, KilledWriterNeverLosesAReportedFlush) {
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    std::map<std::string, std::set<uint64_t>> allowed;  // key -> seqs it may hold
    uint64_t next = 1, reportedTotal = 0;
    auto record = [&](uint64_t seq, uint64_t& last) {
        for (const auto& key : keysOf(seq)) allowed[key] = {seq};
        last = seq;
        ++reportedTotal;
    };
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            mg::Trace::setSink(nullptr);
            child(path_, next, fds[1]);
        }
        ::close(fds[1]);
        uint64_t token = 0, last = next - 1;
        if (::read(fds[0], &token, sizeof token) == sizeof token) {
            if (trial % 2 == 0) {
                ::usleep(useconds_t(delayUs(rng)));
            } else {
                while (::read(fds[0], &token, sizeof token) == sizeof token) {
                    if (token & kStarting) break;
                    record(token, last);
                }
                waitUntilWriting(fds[0]);
            }
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        while (::read(fds[0], &token, sizeof token) == sizeof token) {
            if (!(token & kStarting)) record(token, last);
        }
        ::close(fds[0]);
        // The flush after the last report may or may not have reached the file.
        const uint64_t inFlight = last + 1;
        for (const auto& key : keysOf(inFlight)) allowed[key].insert(inFlight);

        KeyValueStore s(path_);
        size_t present = 0;
        for (auto& [key, seqs] : allowed) {
            auto it = s.values().find(key);
            if (it == s.values().end()) {
                // Only a key whose first write was in flight may be missing.
                ASSERT_TRUE(seqs.size() == 1 && *seqs.begin() == inFlight) << key;
                seqs.clear();
                continue;
            }
            ++present;
            uint64_t held = 0;
            if (key[0] == 'n') {
                ASSERT_TRUE(std::holds_alternative<int>(it->second)) << key;
                held = uint64_t(std::get<int>(it->second));
            } else {
                ASSERT_TRUE(std::holds_alternative<std::string>(it->second)) << key;
                const std::string& text = std::get<std::string>(it->second);
                held = std::strtoull(text.c_str() + text.find_first_not_of('x'), nullptr, 10);
                ASSERT_EQ(text, textOf(key, held)) << key;
            }
            ASSERT_TRUE(seqs.count(held)) << key << " holds " << held;
            seqs = {held};
        }
        ASSERT_EQ(s.values().size(), present);
        for (auto it = allowed.begin(); it != allowed.end();) it = it->second.empty() ? allowed.erase(it) : ++it;
        next = inFlight + 1;
    }
    EXPECT_GT(reportedTotal, 0u);
    RecordProperty("damaged_tails_repaired", count("log"));  // how often a kill tore a write
}

}  // namespace
