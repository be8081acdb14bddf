// Pictures decoded ahead on the worker: a picture being decoded is waited for rather than
// decoded twice, a queued one is handed back to the caller, and a launch's preload started
// before its renderer exists survives that renderer being set (and only that), and is
// dropped when the renderer decodes in another way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/PicturePreloader.h"
#include "engine/core/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

// A decoder that counts its calls per file and can be held inside a call until released.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool hold = false, inside = false;
    std::map<std::string, int> calls;
};
Gate g_gate;

class CountedPicture final : public DecodedPicture {
public:
    explicit CountedPicture(std::string p) : path(std::move(p)) {}
    std::string path;
};

DecodedPicturePtr countingDecode(const std::string& path) {
    std::unique_lock<std::mutex> lock(g_gate.m);
    ++g_gate.calls[fs::path(path).filename().string()];
    g_gate.inside = true;
    g_gate.cv.notify_all();
    g_gate.cv.wait(lock, [] { return !g_gate.hold; });
    g_gate.inside = false;
    return std::make_unique<CountedPicture>(path);
}
DecodedPicturePtr otherDecode(const std::string& path) { return countingDecode(path); }

int callsFor(const std::string& file) {
    std::lock_guard<std::mutex> lock(g_gate.m);
    return g_gate.calls[file];
}

class CountedTexture final : public Texture {
public:
    CountedTexture() : Texture(4, 4) {}
};

// Pictures by the counting decoder; plain loads counted apart from uploads of preloaded ones.
class CountingRenderer final : public NullRenderer {
public:
    explicit CountingRenderer(PictureDecoder d) : decode_(d) {}
    PictureDecoder pictureDecoder() const override { return decode_; }
    TexturePtr upload(const DecodedPicture& p) override {
        if (!dynamic_cast<const CountedPicture*>(&p)) return nullptr;
        ++uploads;
        return std::make_shared<CountedTexture>();
    }
    TexturePtr loadTexture(const std::string&) override {
        ++plainLoads;
        return std::make_shared<CountedTexture>();
    }
    void expectUpload(int w, int h) override { expected.push_back({w, h}); }
    int uploads = 0, plainLoads = 0;
    std::vector<std::pair<int, int>> expected;  // sizes announced while waiting for the decoder

private:
    PictureDecoder decode_;
};

class PicturePreloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mg_preload_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        for (const char* name : {"a.png", "b.png", "c.png"}) ASSERT_TRUE(savePng((dir_ / name).string(), Image(4, 4)));
        FileUtils::get().setSearchPaths({dir_.string()});
        std::lock_guard<std::mutex> lock(g_gate.m);
        g_gate.calls.clear();
        g_gate.hold = false;
    }
    void TearDown() override {
        release();
        Director::get().reset();
        Director::get().setRenderer(std::make_unique<NullRenderer>());
        Director::get().textures().clear();
        fs::remove_all(dir_);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    static void holdDecoding() {
        std::lock_guard<std::mutex> lock(g_gate.m);
        g_gate.hold = true;
    }
    static void waitUntilInside() {
        std::unique_lock<std::mutex> lock(g_gate.m);
        g_gate.cv.wait(lock, [] { return g_gate.inside; });
    }
    static void release() {
        std::lock_guard<std::mutex> lock(g_gate.m);
        g_gate.hold = false;
        g_gate.cv.notify_all();
    }
    // Lets the decoder go a little later, from another thread, while the caller is blocked.
    static std::thread releaseSoon() {
        return std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release();
        });
    }
    fs::path dir_;
};

TEST_F(PicturePreloadTest, APictureBeingDecodedIsWaitedForAndAQueuedOneIsHandedBack) {
    PicturePreloader p;
    holdDecoding();
    p.start({{"a.png", path("a.png")}, {"b.png", path("b.png")}, {"c.png", path("c.png")}}, &countingDecode);
    waitUntilInside();  // the worker is inside the decoder with a.png

    // b.png is still queued: it comes off the queue for the caller to decode itself.
    DecodedPicturePtr picture;
    EXPECT_FALSE(p.take("b.png", picture));
    EXPECT_EQ(picture, nullptr);

    std::thread releaser = releaseSoon();
    ASSERT_TRUE(p.take("a.png", picture));  // blocks until the worker is done with it
    releaser.join();
    auto* counted = dynamic_cast<CountedPicture*>(picture.get());
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->path, path("a.png"));

    // c.png is decoded next; b.png never is.
    std::string next;
    while (!p.takeNext(next, picture)) std::this_thread::yield();
    EXPECT_EQ(next, "c.png");
    EXPECT_EQ(callsFor("a.png"), 1);
    EXPECT_EQ(callsFor("b.png"), 0);
    EXPECT_EQ(callsFor("c.png"), 1);
    EXPECT_EQ(p.pending(), 0u);
    EXPECT_FALSE(p.take("a.png", picture));  // taken once only
}

TEST_F(PicturePreloadTest, CancellingWhileWaitingGivesNothing) {
    PicturePreloader p;
    holdDecoding();
    p.start({{"a.png", path("a.png")}}, &countingDecode);
    waitUntilInside();
    std::thread canceller([&p] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        p.cancel();
        release();
    });
    DecodedPicturePtr picture;
    EXPECT_FALSE(p.take("a.png", picture));  // the picture was thrown away, not handed out
    canceller.join();
    EXPECT_EQ(picture, nullptr);
}

TEST_F(PicturePreloadTest, AheadPreloadSurvivesTheRendererBeingSetAndIsUsed) {
    Director& d = Director::get();
    TextureCache& cache = d.textures();
    holdDecoding();
    cache.preloadAhead({"a.png", "b.png", "Missing.png"}, &countingDecode);
    waitUntilInside();  // a.png is being decoded while the renderer is made
    auto owned = std::make_unique<CountingRenderer>(&countingDecode);
    CountingRenderer* r = owned.get();
    d.setRenderer(std::move(owned));  // clears the cache: the preload goes on
    TexturePtr b = cache.get("b.png");  // still queued: decoded here, by the renderer
    std::thread releaser = releaseSoon();
    TexturePtr a = cache.get("a.png");  // waits for the worker instead of decoding again
    releaser.join();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(callsFor("a.png"), 1);
    EXPECT_EQ(r->uploads, 1);
    EXPECT_EQ(r->plainLoads, 1);
    // Only the picture waited for was announced, with the size its file header gives.
    EXPECT_EQ(r->expected, (std::vector<std::pair<int, int>>{{4, 4}}));
    EXPECT_EQ(callsFor("b.png"), 0);
    EXPECT_EQ(cache.get("Missing.png"), nullptr);
}

// A picture waited for is announced with the size the worker read from its header before
// decoding it, not by reading the file again on the game thread: a file changed on disk
// meanwhile does not change what is announced.
TEST_F(PicturePreloadTest, APictureWaitedForIsAnnouncedWithTheSizeTheWorkerRead) {
    struct Case {
        const char* what;
        void (*change)(const std::string& path);
    } cases[] = {
        {"replaced by a larger picture", [](const std::string& p) { ASSERT_TRUE(savePng(p, Image(8, 6))); }},
        {"removed", [](const std::string& p) { fs::remove(p); }},
    };
    Director& d = Director::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(savePng(path("a.png"), Image(4, 4)));
        auto owned = std::make_unique<CountingRenderer>(&countingDecode);
        CountingRenderer* r = owned.get();
        d.setRenderer(std::move(owned));
        holdDecoding();
        d.textures().preload({"a.png"});
        waitUntilInside();
        c.change(path("a.png"));
        std::thread releaser = releaseSoon();
        EXPECT_TRUE(d.textures().get("a.png"));  // the worker's picture
        releaser.join();
        EXPECT_EQ(r->uploads, 1);
        EXPECT_EQ(r->expected, (std::vector<std::pair<int, int>>{{4, 4}}));
    }
}

TEST_F(PicturePreloadTest, AheadPreloadIsDroppedByAnotherDecoderOrASecondClear) {
    Director& d = Director::get();
    TextureCache& cache = d.textures();
    struct Case {
        const char* what;
        PictureDecoder rendererDecodes;
        int clears;  // after the renderer is set
    } cases[] = {
        {"a renderer decoding another way", &otherDecode, 0},
        {"a second renderer change", &countingDecode, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cache.clear();
        {
            std::lock_guard<std::mutex> lock(g_gate.m);
            g_gate.calls.clear();
        }
        holdDecoding();
        cache.preloadAhead({"a.png"}, &countingDecode);
        waitUntilInside();
        auto owned = std::make_unique<CountingRenderer>(c.rendererDecodes);
        CountingRenderer* r = owned.get();
        d.setRenderer(std::move(owned));
        std::thread releaser = releaseSoon();
        for (int i = 0; i < c.clears; ++i) cache.clear();  // waits for the worker
        ASSERT_TRUE(cache.get("a.png"));
        releaser.join();
        EXPECT_EQ(r->uploads, 0);     // the ahead picture was not used
        EXPECT_EQ(r->plainLoads, 1);  // the renderer loaded it itself
    }
}

}  // namespace

// Without a worker (a browser build without threads) the same preload is stepped: nothing is
// decoded until pictures are taken, each takeNext decodes one picture on the calling thread,
// in order, and a queued picture asked for by name is handed back to the caller.
std::thread::id g_decodedOn;
DecodedPicturePtr threadNotingDecode(const std::string& path) {
    g_decodedOn = std::this_thread::get_id();
    return countingDecode(path);
}

TEST_F(PicturePreloadTest, WithoutAWorkerThePreloadIsSteppedOnTheCallersThread) {
    PicturePreloader p(false);
    p.start({{"a", path("a.png")}, {"b", path("b.png")}, {"c", path("c.png")}}, threadNotingDecode);
    EXPECT_EQ(p.pending(), 3u);
    EXPECT_EQ(callsFor("a.png") + callsFor("b.png") + callsFor("c.png"), 0);  // nothing decodes by itself
    DecodedPicturePtr picture;
    EXPECT_FALSE(p.take("b", picture));  // queued: the caller decodes it sooner itself
    EXPECT_EQ(p.pending(), 2u);
    std::string name;
    ASSERT_TRUE(p.takeNext(name, picture));
    EXPECT_EQ(name, "a");
    ASSERT_TRUE(picture);
    EXPECT_EQ(g_decodedOn, std::this_thread::get_id());
    EXPECT_EQ(callsFor("a.png"), 1);
    EXPECT_EQ(callsFor("c.png"), 0);  // one picture per call
    EXPECT_EQ(p.pending(), 1u);
    ASSERT_TRUE(p.takeNext(name, picture));
    EXPECT_EQ(name, "c");
    EXPECT_FALSE(p.takeNext(name, picture));
    EXPECT_EQ(p.pending(), 0u);
    EXPECT_EQ(callsFor("b.png"), 0);
}

TEST_F(PicturePreloadTest, WithoutAWorkerCancelDropsTheQueueAndANewRequestStartsAfresh) {
    PicturePreloader p(false);
    p.start({{"a", path("a.png")}, {"b", path("b.png")}}, countingDecode);
    p.cancel(true);  // returns at once: nothing is being decoded
    std::string name;
    DecodedPicturePtr picture;
    EXPECT_FALSE(p.takeNext(name, picture));
    EXPECT_EQ(callsFor("a.png") + callsFor("b.png"), 0);
    // A new request after a cancel steps from its own start.
    p.start({{"c", path("c.png")}}, countingDecode);
    ASSERT_TRUE(p.takeNext(name, picture));
    EXPECT_EQ(name, "c");
    EXPECT_EQ(callsFor("c.png"), 1);
}

}  // namespace mg
