// One game session: what it installs and what it leaves alone, the reverse order of its
// teardown (the application object goes while its sound is still there, the store writes
// what is pending before the platform goes), and a session without a renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/AppDelegate.h"
#include "app/Session.h"
#include "bridge/Host.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/UserDefault.h"
#include "engine/platform/Platform.h"
#include "engine/render/NullRenderer.h"
#include "harness/GameHarness.h"

using namespace mg;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> g_log;  // what the parts saw, in order

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct LoggedAudio : RecordingAudio {
    ~LoggedAudio() override { g_log.push_back("audio gone"); }
    void stopAllEffects() override {
        g_log.push_back("effects stopped");
        RecordingAudio::stopAllEffects();
    }
    void stopBackgroundMusic() override {
        g_log.push_back("music stopped");
        RecordingAudio::stopBackgroundMusic();
    }
};

struct LoggedHost : RecordingHost {
    ~LoggedHost() override { g_log.push_back("host gone"); }
};

struct LoggedRenderer : NullRenderer {
    ~LoggedRenderer() override { g_log.push_back("renderer gone"); }
};

// Looks at the settings file as it goes: by then the store must have written it.
struct LoggedPlatform : Platform {
    explicit LoggedPlatform(std::string store) : store_(std::move(store)) {}
    ~LoggedPlatform() override {
        const bool written = readFile(store_).find("session-pending") != std::string::npos;
        g_log.push_back(written ? "platform gone, store written" : "platform gone, store unwritten");
    }
    std::string store_;
};

struct TempDir {
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "marigold-session-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string path;
};

GameSession::Parts partsIn(const std::string& data) {
    GameSession::Parts parts;
    parts.pack = GameHarness::packDir();
    parts.data = data;
    parts.view = [] { return GameSession::View{std::make_unique<LoggedRenderer>(), {768, 1024}}; };
    return parts;
}

TEST(GameSession, TearsDownInTheReverseOrderWithTheApplicationFirst) {
    TempDir data;
    g_log.clear();
    {
        GameSession::Parts parts = partsIn(data.path);
        parts.platform = [&] { return std::make_unique<LoggedPlatform>(data.path + "/UserDefault.kv"); };
        parts.audio = [] { return std::make_unique<LoggedAudio>(); };
        parts.host = [] { return std::make_unique<LoggedHost>(); };
        GameSession session(std::move(parts));
        ASSERT_TRUE(session.ready());
        session.launch();
        userDefault().setString("session-pending", "yes");  // not flushed
        g_log.clear();
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"effects stopped", "music stopped", "host gone", "audio gone",
                                                "platform gone, store written", "renderer gone"}));
    EXPECT_EQ(application(), nullptr);
}

TEST(GameSession, PartsLeftOutAreKeptAndLeftAlone) {
    TempDir data;
    auto* platform = new Platform;
    Platform::set(std::unique_ptr<Platform>(platform));
    auto* host = new RecordingHost;
    setHost(std::unique_ptr<Host>(host));
    {
        GameSession session(partsIn(data.path));
        ASSERT_TRUE(session.ready());
        EXPECT_EQ(&Platform::get(), platform);
        EXPECT_EQ(&currentHost(), host);
        EXPECT_FALSE(fs::is_empty(data.path)) << "the store is open in the writable directory";
    }
    EXPECT_EQ(&Platform::get(), platform);
    EXPECT_EQ(&currentHost(), host);
    Platform::set(nullptr);
    setHost(nullptr);
}

TEST(GameSession, WithoutARendererNothingPastTheFilesIsInstalled) {
    TempDir data;
    auto* host = new RecordingHost;
    setHost(std::unique_ptr<Host>(host));
    bool asked = false;
    {
        GameSession::Parts parts = partsIn(data.path);
        parts.view = [] { return GameSession::View{}; };
        parts.host = [&] {
            asked = true;
            return std::make_unique<RecordingHost>();
        };
        GameSession session(std::move(parts));
        EXPECT_FALSE(session.ready());
    }
    EXPECT_FALSE(asked);
    EXPECT_EQ(&currentHost(), host);
    EXPECT_TRUE(fs::is_empty(data.path)) << "no store was opened";
    setHost(nullptr);
}

}  // namespace
