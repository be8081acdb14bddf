// The tracing audio decorator: the exact sound events it writes, that it forwards every call
// to the wrapped backend, and that volume events appear only when a volume changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudio.h"
#include "engine/audio/TracingAudio.h"
#include "engine/platform/Trace.h"

using nlohmann::json;

namespace {
// Small enough to count as silent but above zero, so a trace that wrote 0 for it would be caught.
const float kMute = 0x1p-126f;

// Calls go into audio_, which owns the recording backend and passes them on. rec_ looks at that
// backend from behind, and events_ collects what was traced, so a test can check both ends of one
// call.
class TracingAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto inner = std::make_unique<mg::RecordingAudio>();
        // The pointer is taken before the move, after which inner is null. It stays valid as long
        // as audio_ lives.
        rec_ = inner.get();
        audio_ = std::make_unique<mg::TracingAudio>(std::move(inner));
        mg::Trace::setSink([this](const json& e) {
            // Other events, such as reports of missing files, also reach the sink and would upset
            // the exact lists.
            if (e.value("ev", "") != "sound") return;
            json copy = e;
            // The "t" field is dropped so that the expected events can be written as fixed values.
            copy.erase("t");
            events_.push_back(copy);
        });
    }
    // The sink captures this, so it must be removed before the fixture is destroyed.
    void TearDown() override { mg::Trace::setSink(nullptr); }

    mg::RecordingAudio* rec_ = nullptr;
    std::unique_ptr<mg::TracingAudio> audio_;
    std::vector<json> events_;
};

TEST_F(TracingAudioTest, WritesOneExactEventPerOperation) {
    int id = audio_->playEffect("sparkle.mp3");
    int looped = audio_->playEffect("Sparkle73.mp3", true, 1.0f, 0.0f, 1.0f);
    audio_->stopEffect(id);
    // Id 0 names no effect, but the call is still traced: there is one event for each stop call,
    // whether or not it stops anything.
    audio_->stopEffect(0);
    audio_->stopAllEffects();
    audio_->pauseAllEffects();
    audio_->resumeAllEffects();
    audio_->playBackgroundMusic("music.mp3", true);

    std::vector<json> expected = {
        json::parse(R"({"ev":"sound","op":"effect","file":"sparkle.mp3","id":1,"loop":false})"),
        json::parse(R"({"ev":"sound","op":"effect","file":"Sparkle73.mp3","id":2,"loop":true})"),
        json::parse(R"({"ev":"sound","op":"stop","id":1})"),
        json::parse(R"({"ev":"sound","op":"stop","id":0})"),
        json::parse(R"({"ev":"sound","op":"stopAll"})"),
        json::parse(R"({"ev":"sound","op":"pauseAll"})"),
        json::parse(R"({"ev":"sound","op":"resumeAll"})"),
        json::parse(R"({"ev":"sound","op":"music","file":"music.mp3","loop":true})"),
    };
    // Comparing whole lists also catches extra events, extra fields and a changed order.
    EXPECT_EQ(events_, expected);
    EXPECT_EQ(looped, 2);
}

// The state is read from rec_, so a call that was traced but not passed on would fail here.
TEST_F(TracingAudioTest, ForwardsEveryCallToTheWrappedBackend) {
    int id = audio_->playEffect("a.mp3", true, 1.0f, 0.5f, 0.75f);
    audio_->pauseAllEffects();
    audio_->playBackgroundMusic("music.mp3", false);
    audio_->pauseBackgroundMusic();
    audio_->setEffectsVolume(0.5f);

    ASSERT_NE(rec_->effect(id), nullptr);
    EXPECT_EQ(rec_->effect(id)->pan, 0.5f);
    EXPECT_EQ(rec_->effect(id)->gain, 0.75f);
    EXPECT_TRUE(rec_->isPaused(id));
    EXPECT_TRUE(rec_->music().paused);
    EXPECT_FALSE(rec_->music().loop);
    EXPECT_EQ(audio_->effectsVolume(), 0.5f);
    EXPECT_EQ(&audio_->inner(), rec_);
}

// Both volumes start at 1. Of the six calls only three change a value, and each of these writes
// both current volumes, not just the changed one.
TEST_F(TracingAudioTest, VolumeEventCarriesBothValuesAndOnlyOnChange) {
    audio_->setBackgroundMusicVolume(1.0f);  // unchanged: no event
    audio_->setEffectsVolume(1.0f);
    EXPECT_TRUE(events_.empty());

    audio_->setBackgroundMusicVolume(kMute);  // going to the background
    audio_->setEffectsVolume(kMute);
    audio_->setEffectsVolume(kMute);          // again: no event
    audio_->setBackgroundMusicVolume(1.0f);

    auto volume = [](float music, float effects) {
        // A braced list of pairs that each start with a string becomes a JSON object. Floats widen
        // to double exactly, so equality holds.
        return json{{"ev", "sound"}, {"op", "volume"}, {"music", music}, {"effects", effects}};
    };
    std::vector<json> expected = {volume(kMute, 1.0f), volume(kMute, kMute), volume(1.0f, kMute)};
    EXPECT_EQ(events_, expected);
    EXPECT_GT(events_[0]["music"].get<double>(), 0.0);  // the silent value is kept, not zeroed
}

}  // namespace
