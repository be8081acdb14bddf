// The game in-process for tests: null renderer with real picture sizes, a virtual clock
// in frames of 1/60 s, input in canvas points, the back key, background/foreground, a
// recording host and audio, a temporary writable directory and a fixed random seed.
#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Session.h"
#include "bridge/Host.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Geometry.h"
#include "engine/core/Director.h"
#include "engine/io/KeyValueStore.h"
#include "engine/nodes/Scene.h"
#include "toolkit/SceneFrame.h"

namespace mg {

// Records every host call; methods named in `missing` are reported as not found.
class RecordingHost : public Host {
public:
    struct Call {
        std::string method, signature;
        std::optional<std::string> arg;
        bool found;
    };
    bool callStatic(const std::string& method, const std::string& signature, const std::string* arg) override;
    std::optional<bool> isConnectedToInternet() override;

    int count(const std::string& method) const;
    std::vector<Call> calls;
    std::set<std::string> missing;
    std::optional<bool> online = true;  // nullopt: the connectivity method is missing
    int connectivityQueries = 0;
};

struct HarnessOptions {
    float windowWidth = 768, windowHeight = 1024;
    uint64_t seed = 1;
    bool launch = true;         // run the app's launch (title screen after 2 s)
    std::string dataDir;        // reuse a writable directory (restart tests); empty = fresh
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    void launch();
    void frame();
    void frames(int n);
    void wait(double seconds);  // whole frames of 1/60 s

    void down(Vec2 p, int id = 0);
    void move(Vec2 p, int id = 0);
    void up(Vec2 p, int id = 0);
    void cancel(Vec2 p, int id = 0);
    void tap(Vec2 p);                                  // down, a frame, up, a frame
    void tap(float x, float y) { tap(Vec2{x, y}); }
    void drag(Vec2 from, Vec2 to, double seconds);     // one move a frame along the line
    void backKey();        // key released to the running scene
    void hostBack();       // the host's back-key callback
    void hostReward();     // the host reports a rewarded video watched
    void background();
    void foreground();

    // Runs `scene` in place of whatever runs now and lets it take over (one frame).
    void show(std::shared_ptr<Scene> scene);
    Scene* running() const { return Director::get().runningScene(); }
    std::string runningName() const;
    template <typename T>
    T* layer() const {
        Scene* s = running();
        return s && !s->children().empty() ? dynamic_cast<T*>(s->children().front().get()) : nullptr;
    }

    RecordingHost& host() { return *host_; }
    RecordingAudio& sound();
    KeyValueStore& store();
    const std::string& dataDir() const { return dataDir_; }
    const std::string& overrideDir() const { return overrideDir_; }
    static std::string packDir();

    std::vector<nlohmann::json> trace;
    std::vector<nlohmann::json> events(const std::string& ev) const;
    int countEvents(const std::string& ev) const { return int(events(ev).size()); }
    std::vector<std::string> sceneChanges() const;  // names, in order

private:
    HarnessOptions options_;
    RecordingHost* host_ = nullptr;
    std::string dataDir_, overrideDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<GameSession> session_;
};

}  // namespace mg
