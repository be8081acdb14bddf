// The SDL2_mixer backend on SDL's dummy audio driver: generated WAV effects play and stop by
// id, an old id never stops a later effect on the same channel, channels grow when all are
// busy, missing or broken files give ids and silence, and the silent volume maps to level 0.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/audio/SdlMixerAudio.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Trace.h"

#include <unistd.h>

namespace fs = std::filesystem;
using mg::SdlMixerAudio;

namespace {
// Scaled by MIX_MAX_VOLUME, which is 128, this is still far below 1, so the integer mixer level
// comes out as 0 although the stored volume is positive.
const float kMute = 0x1p-126f;

// WAV fields are little-endian, so the low byte goes first: 0x1234 is written as 34 12. Writing
// single bytes keeps this independent of the host's byte order.
void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& out, uint32_t v) { put16(out, uint16_t(v & 0xffff)), put16(out, uint16_t(v >> 16)); }

// A mono 16-bit PCM sine tone.
void writeWav(const fs::path& path, double seconds) {
    // For 0.05 seconds this gives 1102 samples (1102.5 cut down) and 2204 bytes, at two bytes per
    // sample.
    const uint32_t rate = 22050, samples = uint32_t(rate * seconds), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // The RIFF size leaves out its own first 8 bytes. The header is 44 bytes long, hence 36 plus
    // the data.
    out.write("RIFF", 4), put32(out, 36 + bytes), out.write("WAVEfmt ", 8);
    // In order: format chunk size 16, format 1 for PCM, one channel, the sample rate, and bytes
    // per second. The next line adds 2 bytes per frame and 16 bits per sample.
    put32(out, 16), put16(out, 1), put16(out, 1), put32(out, rate), put32(out, rate * 2);
    put16(out, 2), put16(out, 16), out.write("data", 4), put32(out, bytes);
    // M_PI makes the whole product a double, so dividing by the rate loses nothing. Negative
    // samples pass through int16_t first, so their two's complement bits are what gets written.
    for (uint32_t i = 0; i < samples; ++i)
        put16(out, uint16_t(int16_t(8000 * std::sin(2 * M_PI * 440 * i / rate))));
}

// The sound files are made once for the suite and shared, while every test opens its own mixer
// backend. A test that adds files to the directory has to remove them itself.
class SdlMixerAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("mg_audio_sdl_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        writeWav(dir_ / "tone.wav", 0.05);
        std::ofstream(dir_ / "broken.mp3") << "this is not an mp3 file at all";
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The search path is process-wide and one test puts another directory in front, so it is
        // reset here each time.
        mg::FileUtils::get().setSearchPaths({dir_.string()});
        mg::FileUtils::get().forgetMissingReports();
        // The driver variable must be set before this line, because SDL reads it when audio is
        // initialised.
        audio_ = std::make_unique<SdlMixerAudio>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // closed device.
        ASSERT_TRUE(audio_->deviceOpen()) << "the dummy audio driver should always open";
    }
    void TearDown() override {
        audio_.reset();
        mg::Trace::setSink(nullptr);
    }
    // Waits for a non-looping effect to run out (the dummy driver consumes audio in real time).
    bool waitUntilFinished(int id) {
        // The limit is 1000 polls of 10 ms, about 10 seconds, so a stuck effect fails the test
        // instead of hanging it. The 0.05 second tone normally needs only a few polls.
        for (int i = 0; i < 1000 && audio_->isPlaying(id); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !audio_->isPlaying(id);
    }

    static fs::path dir_;
    std::unique_ptr<SdlMixerAudio> audio_;
};
// A static data member declared in the class still needs this one definition outside it.
fs::path SdlMixerAudioTest::dir_;

TEST_F(SdlMixerAudioTest, PlaysAndStopsById) {
    // Both effects loop because the tone lasts only 0.05 seconds and could otherwise end by itself
    // before the checks.
    int a = audio_->playEffect("tone.wav", true);
    int b = audio_->playEffect("tone.wav", true);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_TRUE(audio_->isPlaying(a));
    EXPECT_TRUE(audio_->isPlaying(b));
    EXPECT_NE(audio_->channelOf(a), audio_->channelOf(b));

    for (int harmless : {0, -1, 12345}) audio_->stopEffect(harmless);
    EXPECT_TRUE(audio_->isPlaying(a));

    audio_->stopEffect(a);
    EXPECT_FALSE(audio_->isPlaying(a));
    EXPECT_TRUE(audio_->isPlaying(b));
    audio_->stopAllEffects();
    EXPECT_FALSE(audio_->isPlaying(b));
}

// Ids are never the same as channels: the old id and the new one name the same channel in turn,
// and only the current owner may be stopped through it.
TEST_F(SdlMixerAudioTest, StoppedIdDoesNotStopTheEffectThatReusedItsChannel) {
    int old = audio_->playEffect("tone.wav", true);
    int channel = audio_->channelOf(old);
    audio_->stopEffect(old);
    int fresh = audio_->playEffect("tone.wav", true);
    // If the channel were not reused, the stop below would prove nothing, so this is a fatal
    // check.
    ASSERT_EQ(audio_->channelOf(fresh), channel);  // the freed channel is taken again

    audio_->stopEffect(old);
    EXPECT_TRUE(audio_->isPlaying(fresh));
}

// Here the channel is freed by the sound running out, with no stop call. The backend must still
// notice that the id no longer owns it.
TEST_F(SdlMixerAudioTest, FinishedIdDoesNotStopTheEffectThatReusedItsChannel) {
    int once = audio_->playEffect("tone.wav");
    int looped = audio_->playEffect("tone.wav", true);
    int channel = audio_->channelOf(once);
    ASSERT_TRUE(waitUntilFinished(once));
    EXPECT_TRUE(audio_->isPlaying(looped));  // the same short tone keeps going when looping

    int fresh = audio_->playEffect("tone.wav", true);
    ASSERT_EQ(audio_->channelOf(fresh), channel);
    // -1 means that the id has no channel, even though its former channel is busy again.
    EXPECT_EQ(audio_->channelOf(once), -1);
    audio_->stopEffect(once);
    EXPECT_TRUE(audio_->isPlaying(fresh));
    EXPECT_TRUE(audio_->isPlaying(looped));
}

TEST_F(SdlMixerAudioTest, AddsChannelsWhenAllAreBusy) {
    int before = audio_->channelCount();
    std::set<int> channels;
    std::vector<int> ids;
    // This asks for more than twice the starting count, so doubling the channels once would not be
    // enough. Starting from 8, for example, it plays 19 effects.
    for (int i = 0; i < before * 2 + 3; ++i) {
        ids.push_back(audio_->playEffect("tone.wav", true));
        channels.insert(audio_->channelOf(ids.back()));
    }
    // The set drops duplicates, so equal sizes mean that no two effects share a channel.
    EXPECT_EQ(channels.size(), ids.size());
    EXPECT_EQ(channels.count(-1), 0u);
    EXPECT_GE(audio_->channelCount(), int(ids.size()));
    for (int id : ids) EXPECT_TRUE(audio_->isPlaying(id));
}

TEST_F(SdlMixerAudioTest, PauseAndResumeAllEffects) {
    int id = audio_->playEffect("tone.wav", true);
    audio_->pauseAllEffects();
    // SDL_mixer is asked directly, which shows that the real channel is paused and not just the
    // backend's own record.
    EXPECT_TRUE(Mix_Paused(audio_->channelOf(id)));
    int during = audio_->playEffect("tone.wav", true);  // a paused channel is not reused
    EXPECT_NE(audio_->channelOf(during), audio_->channelOf(id));
    audio_->resumeAllEffects();
    EXPECT_FALSE(Mix_Paused(audio_->channelOf(id)));
    EXPECT_TRUE(audio_->isPlaying(id));
}

TEST_F(SdlMixerAudioTest, MissingOrBrokenFilesGetIdsAndSilence) {
    std::vector<nlohmann::json> logs;
    mg::Trace::setSink([&](const nlohmann::json& e) {
        if (e.value("ev", "") == "log") logs.push_back(e);
    });
    int last = 0;
    // Each name must still get a larger id than the one before, have no channel, and accept a
    // stop. broken.mp3 appears twice so that a repeated report would show up in the count.
    for (const char* name : {"absent.mp3", "broken.mp3", "broken.mp3", "../tone.wav"}) {
        int id = audio_->playEffect(name);
        EXPECT_GT(id, last) << name;
        EXPECT_EQ(audio_->channelOf(id), -1) << name;
        audio_->stopEffect(id);
        last = id;
    }
    // The broken file is reported once however often it is asked for.
    int brokenReports = 0;
    // Each comparison adds 0 or 1, so the sum is the number of log entries that name the file.
    for (const auto& e : logs) brokenReports += e["text"].get<std::string>().find("broken.mp3") != std::string::npos;
    EXPECT_EQ(brokenReports, 1);
}

// Two files share the name tone.wav, and the broken one is in the directory searched first.
// Playback must move on to the good copy, and the log must name the bad path.
TEST_F(SdlMixerAudioTest, BrokenReplacementFallsBackToTheShippedSoundAndIsLoggedOnce) {
    const fs::path override = dir_ / "override";
    fs::create_directories(override);
    std::ofstream(override / "tone.wav") << "RIFF cut short";
    mg::FileUtils::get().setSearchPaths({override.string(), dir_.string()});
    std::vector<nlohmann::json> logs;
    mg::Trace::setSink([&](const nlohmann::json& e) {
        if (e["ev"] == "log") logs.push_back(e);
    });
    // Three plays lead to one log entry, so the failure is remembered between calls.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(audio_->isPlaying(audio_->playEffect("tone.wav", true)));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0]["text"].get<std::string>().find("override"), std::string::npos);
    // The directory sits inside the one shared by the suite, so it is removed here.
    fs::remove_all(override);
}

// The level is gain times volume times 128: 0.5 x 1 gives 64, and 1 x 0.25 gives 32.
TEST_F(SdlMixerAudioTest, GainAndEffectsVolumeSetTheChannelLevel) {
    struct Case { float gain, volume; int level; };
    for (Case c : {Case{1.0f, 1.0f, MIX_MAX_VOLUME}, Case{0.5f, 1.0f, MIX_MAX_VOLUME / 2},
                   Case{1.0f, 0.25f, MIX_MAX_VOLUME / 4}, Case{1.0f, kMute, 0}, Case{0.5f, kMute, 0}}) {
        audio_->setEffectsVolume(c.volume);
        int id = audio_->playEffect("tone.wav", true, 1.0f, 0.0f, c.gain);
        EXPECT_EQ(audio_->mixerVolumeOf(id), c.level) << c.gain << " x " << c.volume;
        audio_->stopEffect(id);
    }
    // A volume change reaches effects already playing, keeping their own gain.
    audio_->setEffectsVolume(kMute);
    int id = audio_->playEffect("tone.wav", true, 1.0f, -0.5f, 0.5f);
    EXPECT_EQ(audio_->mixerVolumeOf(id), 0);
    audio_->setEffectsVolume(1.0f);
    // The gain of 0.5 survived the silent period, as the level returns to 64. The pan of -0.5 does
    // not lower it.
    EXPECT_EQ(audio_->mixerVolumeOf(id), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(audio_->effectsVolume(), 1.0f);
}

TEST_F(SdlMixerAudioTest, MusicLoopsPausesAndIsSilencedByTheSilentVolume) {
    audio_->playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(audio_->musicPlaying());
    audio_->setBackgroundMusicVolume(kMute);
    EXPECT_EQ(audio_->musicMixerVolume(), 0);
    // The getter returns the exact value that was set, although the mixer only holds the rounded
    // level 0.
    EXPECT_EQ(audio_->backgroundMusicVolume(), kMute);
    audio_->pauseBackgroundMusic();
    EXPECT_TRUE(audio_->musicPaused());
    audio_->resumeBackgroundMusic();
    EXPECT_FALSE(audio_->musicPaused());
    audio_->setBackgroundMusicVolume(1.0f);
    EXPECT_EQ(audio_->musicMixerVolume(), MIX_MAX_VOLUME);
    audio_->stopBackgroundMusic();
    EXPECT_FALSE(audio_->musicPlaying());
}

// This uses no fixture, since the fixture's SetUp insists on an open device. Every call must be
// harmless here, and ids must still count up.
TEST(SdlMixerAudioNoDevice, StaysSilentButKeepsHandingOutIds) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlMixerAudio audio;
    EXPECT_FALSE(audio.deviceOpen());
    int a = audio.playEffect("tone.wav", true);
    int b = audio.playEffect("tone.wav");
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(audio.channelOf(a), -1);
    audio.stopEffect(a);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.playBackgroundMusic("tone.wav", true);
    audio.setBackgroundMusicVolume(kMute);
    // The volume is kept without a device, while the mixer level below reads -1 because there is
    // no mixer to ask.
    EXPECT_EQ(audio.backgroundMusicVolume(), kMute);
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(audio.musicMixerVolume(), -1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
