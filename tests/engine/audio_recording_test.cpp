// The recording audio backend and the global audio slot: ids, effect parameters, which ids
// play or are paused, music state, volumes, and that files are looked up (missing reported).
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Trace.h"

#include <unistd.h>

namespace fs = std::filesystem;
using mg::RecordingAudio;

namespace {
// This is 2^-126, a positive float far below any audible level. Tests use it to check that a
// volume so small is stored as it is and not rounded to zero.
const float kMute = 0x1p-126f;

// gtest builds a new fixture for each test, so audio_ starts empty and the first effect gets id 1.
// Tests that write literal ids depend on that.
class RecordingAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side from deleting each other's
        // files.
        dir_ = fs::temp_directory_path() / ("mg_audio_rec_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        for (const char* name : {"a.mp3", "b.mp3", "music.mp3"}) std::ofstream(dir_ / name) << "x";
        // FileUtils is shared by the whole process, so the search path is set again before each
        // test.
        mg::FileUtils::get().setSearchPaths({dir_.string()});
        // A missing file is reported only once, so a name remembered from an earlier test would
        // hide the event a later test waits for.
        mg::FileUtils::get().forgetMissingReports();
    }
    void TearDown() override {
        // Sinks set in the tests capture local variables by reference. Those are gone once the
        // test body returns, so the sink must not outlive it.
        mg::Trace::setSink(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    RecordingAudio audio_;
};

// The first call leaves out every optional argument to pin the defaults: no loop, pitch 1, pan 0,
// gain 1. The second passes values that floats hold exactly, so plain equality works.
TEST_F(RecordingAudioTest, IdsCountFromOneAndKeepEveryParameter) {
    EXPECT_EQ(audio_.playEffect("a.mp3"), 1);
    EXPECT_EQ(audio_.playEffect("b.mp3", true, 1.5f, -0.25f, 0.5f), 2);
    ASSERT_EQ(audio_.effects().size(), 2u);

    const RecordingAudio::Effect* a = audio_.effect(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->file, "a.mp3");
    EXPECT_EQ(fs::path(a->path), dir_ / "a.mp3");
    EXPECT_FALSE(a->loop);
    EXPECT_EQ(a->pitch, 1.0f);
    EXPECT_EQ(a->pan, 0.0f);
    EXPECT_EQ(a->gain, 1.0f);

    const RecordingAudio::Effect* b = audio_.effect(2);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->loop);
    EXPECT_EQ(b->pitch, 1.5f);
    EXPECT_EQ(b->pan, -0.25f);
    EXPECT_EQ(b->gain, 0.5f);
    // Ids 0 and 3 lie just outside the issued range 1 to 2, and the lookup answers null for both.
    EXPECT_EQ(audio_.effect(0), nullptr);
    EXPECT_EQ(audio_.effect(3), nullptr);
}

// The ids run 1, 2, 3. Stopping 2 leaves {1, 3}, both get paused, effect 4 starts, 1 is stopped
// while paused, and resuming gives {3, 4}.
TEST_F(RecordingAudioTest, StopPauseAndResumeTrackEachId) {
    for (int i = 0; i < 3; ++i) audio_.playEffect("a.mp3");
    audio_.stopEffect(2);
    // The extra parentheses stop the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(audio_.playingIds(), (std::vector<int>{1, 3}));

    // Id 0, an unknown id and an id already stopped change nothing.
    for (int id : {0, 99, -4, 2}) audio_.stopEffect(id);
    EXPECT_EQ(audio_.playingIds(), (std::vector<int>{1, 3}));

    audio_.pauseAllEffects();
    EXPECT_TRUE(audio_.playingIds().empty());
    EXPECT_EQ(audio_.pausedIds(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(audio_.isPaused(3));

    int during = audio_.playEffect("b.mp3");  // started while others are paused: it plays
    EXPECT_TRUE(audio_.isPlaying(during));
    audio_.stopEffect(1);  // a paused effect can be stopped
    audio_.resumeAllEffects();
    EXPECT_EQ(audio_.playingIds(), (std::vector<int>{3, during}));
    EXPECT_TRUE(audio_.pausedIds().empty());

    audio_.stopAllEffects();
    EXPECT_TRUE(audio_.playingIds().empty());
    EXPECT_FALSE(audio_.isPlaying(3));
}

// The comparison covers the exact text as well as the order, so a change to the log wording has to
// be made here too.
TEST_F(RecordingAudioTest, LogRecordsOperationsInOrder) {
    audio_.playEffect("a.mp3", true);
    audio_.stopEffect(1);
    audio_.pauseAllEffects();
    audio_.resumeAllEffects();
    audio_.stopAllEffects();
    audio_.setEffectsVolume(0.5f);
    audio_.playBackgroundMusic("music.mp3", true);
    EXPECT_EQ(audio_.log(), (std::vector<std::string>{"effect a.mp3 id=1 loop=1", "stop 1", "pauseAll",
                                                     "resumeAll", "stopAll", "effectsVolume 0.5",
                                                     "music music.mp3 loop=1"}));
}

TEST_F(RecordingAudioTest, MissingFileGetsAnIdAndIsReportedOnce) {
    std::vector<nlohmann::json> missing;
    mg::Trace::setSink([&](const nlohmann::json& e) {
        if (e.value("ev", "") == "missing") missing.push_back(e);
    });
    int first = audio_.playEffect("gone.mp3");
    int second = audio_.playEffect("gone.mp3");
    EXPECT_EQ(second, first + 1);
    EXPECT_TRUE(audio_.isPlaying(second));  // no clock and no device: it just "plays" silence
    // An empty path marks an effect whose file was not found. The effect is still recorded under
    // its id.
    EXPECT_EQ(audio_.effect(first)->path, "");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0]["file"], "gone.mp3");
}

TEST_F(RecordingAudioTest, MusicFollowsPlayPauseResumeStop) {
    // A new backend has no music, so pausing at this point must not set the paused flag.
    EXPECT_FALSE(audio_.music().playing);
    audio_.pauseBackgroundMusic();  // nothing to pause
    EXPECT_FALSE(audio_.music().paused);

    audio_.playBackgroundMusic("music.mp3", true);
    EXPECT_EQ(audio_.music().file, "music.mp3");
    EXPECT_TRUE(audio_.music().loop);
    EXPECT_TRUE(audio_.music().playing);
    audio_.pauseBackgroundMusic();
    EXPECT_TRUE(audio_.music().paused);
    audio_.resumeBackgroundMusic();
    EXPECT_FALSE(audio_.music().paused);
    audio_.stopBackgroundMusic();
    EXPECT_FALSE(audio_.music().playing);
}

// Values are held to 0..1: 2 becomes 1 and -1 becomes 0. NaN needs its own case because every
// ordered comparison with it is false, so a plain clamp could let it through; here it must become
// 0.
TEST_F(RecordingAudioTest, VolumesKeepTheSilentValueAndStayInRange) {
    EXPECT_EQ(audio_.effectsVolume(), 1.0f);
    EXPECT_EQ(audio_.backgroundMusicVolume(), 1.0f);
    struct Case { float in, kept; };
    for (Case c : {Case{kMute, kMute}, Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{2.0f, 1.0f},
                   Case{-1.0f, 0.0f}, Case{NAN, 0.0f}}) {
        audio_.setEffectsVolume(c.in);
        audio_.setBackgroundMusicVolume(c.in);
        EXPECT_EQ(audio_.effectsVolume(), c.kept) << c.in;
        EXPECT_EQ(audio_.backgroundMusicVolume(), c.kept) << c.in;
    }
}

TEST(AudioSlot, DefaultsToRecordingAndNullRestoresIt) {
    EXPECT_NE(dynamic_cast<RecordingAudio*>(&mg::audio()), nullptr);
    auto mine = std::make_unique<RecordingAudio>();
    // The raw pointer is taken before ownership moves into the slot. It is only used while that
    // backend is installed.
    RecordingAudio* raw = mine.get();
    mg::setAudio(std::move(mine));
    EXPECT_EQ(&mg::audio(), raw);
    mg::audio().playEffect("a.mp3");
    EXPECT_EQ(raw->effects().size(), 1u);

    // Passing null installs a default backend again, which also leaves the global slot usable for
    // later tests.
    mg::setAudio(nullptr);
    auto* fresh = dynamic_cast<RecordingAudio*>(&mg::audio());
    ASSERT_NE(fresh, nullptr);
    // The replaced backend held one effect, so an empty list shows that this is a new object.
    EXPECT_TRUE(fresh->effects().empty());
}

}  // namespace
