// One game session: what it installs and what it leaves alone, the reverse order of its
// teardown (the application object goes while its sound is still there, the store is closed
// before the platform goes), and a session without a renderer.
#include <gtest/gtest.h>

#include <filesystem>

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
std::string g_data;              // the session's writable directory

// Whether the settings store is open: it holds files of the writable directory open.
std::string store() {
    // The links under /proc/self/fd name what each descriptor of this process has open. The slash
    // after the directory keeps a sibling such as "dir2" from matching "dir".
    int open = 0;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        // With an error code a link that cannot be read is left uncounted instead of throwing.
        std::error_code ec;
        const std::string target = fs::read_symlink(fd.path(), ec).string();
        open += !ec && target.rfind(g_data + "/", 0) == 0;
    }
    return open ? "store open" : "store closed";
}

// The overrides log first and then forward, so RecordingAudio keeps its own record too. A
// destructor's body runs before the base class goes, so the log shows the store as it was when
// destruction began.
struct LoggedAudio : RecordingAudio {
    ~LoggedAudio() override { g_log.push_back("audio gone, " + store()); }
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
    ~LoggedHost() override { g_log.push_back("host gone, " + store()); }
};

struct LoggedPlatform : Platform {
    ~LoggedPlatform() override { g_log.push_back("platform gone, " + store()); }
};

struct LoggedRenderer : NullRenderer {
    ~LoggedRenderer() override { g_log.push_back("renderer gone"); }
};

struct TempDir {
    TempDir() {
        // mkdtemp replaces the X characters in place, hence a string of its own to write into.
        std::string tmpl = (fs::temp_directory_path() / "marigold-session-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string path;
};

// Platform, audio and host stay unset here; a test adds the ones it wants the session to install.
GameSession::Parts partsIn(const std::string& data) {
    GameSession::Parts parts;
    parts.pack = GameHarness::packDir();
    parts.data = data;
    parts.view = [] { return GameSession::View{std::make_unique<LoggedRenderer>(), {768, 1024}}; };
    return parts;
}

TEST(GameSession, TearsDownInTheReverseOrderWithTheApplicationFirst) {
    TempDir data;
    // The links in /proc show resolved paths. If the temporary directory is itself reached through
    // a symlink, an unresolved prefix would never match and store() would say "store closed"
    // throughout.
    g_data = fs::canonical(data.path).string();
    {
        GameSession::Parts parts = partsIn(data.path);
        parts.platform = [] { return std::make_unique<LoggedPlatform>(); };
        parts.audio = [] { return std::make_unique<LoggedAudio>(); };
        parts.host = [] { return std::make_unique<LoggedHost>(); };
        GameSession session(std::move(parts));
        ASSERT_TRUE(session.ready());
        session.launch();
        ASSERT_EQ(store(), "store open");
        // Drops whatever construction and launch logged, so the comparison below sees only the
        // teardown at the end of this block.
        g_log.clear();
    }
    // The store has to close between the audio and the platform: it is still open when the audio
    // goes and already closed when the platform does.
    EXPECT_EQ(g_log, (std::vector<std::string>{"effects stopped", "music stopped", "host gone, store open",
                                                "audio gone, store open", "platform gone, store closed",
                                                "renderer gone"}));
    EXPECT_EQ(application(), nullptr);
}

TEST(GameSession, PartsLeftOutAreKeptAndLeftAlone) {
    TempDir data;
    // The raw pointers outlive the handover of ownership, so the test can compare identities
    // during the session and after it.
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
    // Takes out what this test installed, so that later tests in the process do not start with it.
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
        // A default View carries no renderer, which is what makes the session not ready.
        parts.view = [] { return GameSession::View{}; };
        // The factory notes that it was called: a host built and then thrown away would otherwise
        // pass unnoticed, as the installed one would look unchanged.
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
