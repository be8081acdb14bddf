// The monkey: random input for a long virtual time, started from the launch and from every
// screen and level directly — taps aimed at what is on show and anywhere, drags, cancelled
// gestures, a second finger, the back key, background and foreground, rewards, connectivity
// flips, Menu and Next. After every frame it checks what must always hold: one running
// scene (plus a pushed rewarded-video screen), no listener of a scene that left ever
// called, no scene that left still alive, indices and counters within their ranges,
// opacities never computed out of 0..255, finite transforms. Leaks are LeakSanitizer's.
//
// The run is fixed by a seed. MG_MONKEY_SEED sets the base seed, MG_MONKEY_EVENTS the
// events per start (default: the bounded CI run); a failure prints the line to replay it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "globals/Globals.h"
#include "toolkit/ItemLockScene.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Platform.h"
#include "scenes/CallView.h"
#include "scenes/CardOpen.h"
#include "scenes/EngegmentView.h"
#include "scenes/GaneshSthapanView2.h"
#include "scenes/GaneshSthapanView3.h"
#include "scenes/Haldi.h"
#include "scenes/HaldiMaking.h"
#include "scenes/PhotoShoot.h"
#include "scenes/WeddingView.h"
#include "scenes/dressup/DesignStudio.h"
#include "scenes/dressup/PanelStudio.h"
#include "scenes/mehndi/MehndiScene.h"
#include "scenes/offering/OfferingScene.h"
#include "scenes/spa/SpaScene.h"
#include "screens/LevelScreen.h"
#include "app/Router.h"
#include "harness/GameHarness.h"

using namespace mg;

namespace {

// Plays random input against a running game and stops at the first broken rule. Each test
// parameter selects a Start, and play() splits its event budget into sessions whose seed and
// window derive from the base seed, the start's index and the session number. A Session installs
// its hooks, launches the game, and run() then alternates event() with a few idle frames. The
// hooks check from inside the engine and report through fail(), which keeps the first failure;
// that text or exited_ ends the run. Random choices must come from rng_, or a seed no longer
// replays.
constexpr int kCiEventsPerStart = 1200;  // the bounded run (CI, under the sanitizers)
constexpr int kSessionEvents = 300;      // a fresh game (new seed, new window) this often

uint64_t envNumber(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    // Base 0 lets strtoull read the prefix: "0x10" gives 16 and "010" gives 8. An unset or empty
    // variable gives the fallback, while text without a leading number gives 0.
    return v && *v ? std::strtoull(v, nullptr, 0) : fallback;
}

struct Shape {
    const char* name;
    float width, height;
};
const Shape kShapes[] = {
    {"tablet-portrait", 768, 1024},
    {"tablet-landscape", 1024, 768},
    {"phone-portrait", 720, 1280},
    {"phone-landscape", 1280, 720},
};

// Where a run begins: the launch (no factory), or a scene shown right after the launch.
struct Start {
    // Becomes the suffix of the test name and part of the replay filter, so it must be unique and
    // hold only letters, digits and underscores, as GoogleTest demands.
    std::string name;
    std::function<std::shared_ptr<Scene>()> create;
};

// The order matters: a start's index is its test parameter and also goes into its seeds. Inserting
// an entry in the middle gives every later start different sessions for the same base seed.
std::vector<Start> allStarts() {
    std::vector<Start> s{{"Launch", nullptr}};
    for (SceneId id : routedSceneIds())
        s.push_back({"Id" + std::to_string(sceneNumber(id)), [id] { return createSceneForId(id); }});
    // The follow-up scenes the router never opens itself.
    s.push_back({"CardOpen", &CardOpen::createScene});
    s.push_back({"Haldi", &Haldi::createScene});
    s.push_back({"GaneshSthapanView2", &GaneshSthapanView2::createScene});
    s.push_back({"GaneshSthapanView3", &GaneshSthapanView3::createScene});
    return s;
}

// Combines two numbers into one well-spread seed, so that neighbouring sessions such as 0 and 1 do
// not get similar random streams. Unsigned arithmetic wraps, which is intended here, and the
// arguments are not interchangeable. Changing a constant changes what each base seed replays.
uint64_t mix(uint64_t a, uint64_t b) {
    uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The host's exit call ends the session instead of the process; the log stays quiet.
class MonkeyPlatform : public Platform {
public:
    // The flag belongs to the Session and is not owned here, so it must outlive this platform
    // object.
    explicit MonkeyPlatform(bool* exited) : exited_(exited) {}
    void log(const std::string&, const std::string&) override {}
    void exitProcess(int) override { *exited_ = true; }

private:
    bool* exited_;
};

// Pictures of the buttons that lead away (Menu, Next, Home, Play): tapped on purpose.
bool isLeavingButton(const Sprite* s) {
    static const char* const kFiles[] = {"setting_Menu.png", "setting_next.png", "Next.png", "home.png",
                                         "MS_play-button.png"};
    for (const char* f : kFiles)
        if (s->file() == f) return true;
    return false;
}

// A node's box in canvas points.
Rect worldBox(const Node* n) {
    // boundingBox() is in the parent's space, so it is the parent's transform that takes it to the
    // canvas. Using the node's own transform would apply its position and scale twice. Without a
    // parent the box is used as it is.
    const Rect b = n->boundingBox();
    return n->parent() ? n->parent()->nodeToWorldTransform().applyToRect(b) : b;
}

// One game played by the monkey from one start, with one seed and window.
class Session {
public:
    Session(const Start& start, uint64_t seed, const Shape& shape)
        : h(options(seed, shape)), rng_(seed), startName_(start.name), seed_(seed), shape_(shape) {
        Platform::set(std::make_unique<MonkeyPlatform>(&exited_));
        Director& d = Director::get();
        // The hook already installed is copied and called first, so replacing it here does not cut
        // off whoever was listening.
        auto traceChange = d.onSceneChange;
        d.onSceneChange = [this, traceChange](const std::string& op, Scene* s) {
            if (traceChange) traceChange(op, s);
            // A scene can be reported more than once, for example when a pop uncovers it again.
            // Listing it twice would count it twice in checkFrame() and look like a scene that
            // failed to die.
            const bool known = std::any_of(scenes_.begin(), scenes_.end(), [&](auto& w) { return w.lock().get() == s; });
            if (s && !known) scenes_.push_back(std::static_pointer_cast<Scene>(s->self()));  // a pop comes back
            log("scene " + op + " " + (s ? s->layerClassName() : std::string("-")));
            if (s) reached_.insert(s->layerClassName());
        };
        d.afterUpdate = [this] { checkFrame(); };
        EventDispatcher::get().onDeliver = [this](EventListener* l) { checkDelivery(l); };
        Node::opacityOutOfRange = [this](Node* n, double v) {
            std::ostringstream o;
            o << "opacity " << v << " set on a " << n->className() << describe(n);
            fail(o.str());
        };
        // Most sessions stay in their scene to get deep into it: nothing there leads away
        // except, rarely, the host's back key.
        focused_ = chance(0.6);
        h.launch();
        // The chosen scene is shown on top of a completed launch, so the launch code runs for
        // every start, not only for "Launch".
        if (start.create) h.show(start.create());
    }
    ~Session() {
        // These hooks capture this. The destructor body runs before the members are destroyed, and
        // h goes last of them, so its shutdown cannot call checks that read members already gone.
        Director::get().afterUpdate = nullptr;
        EventDispatcher::get().onDeliver = nullptr;
        Node::opacityOutOfRange = nullptr;
        Platform::set(nullptr);
    }

    // Plays up to `n` events; stops early when the game exits or an invariant breaks.
    int run(int n) {
        int done = 0;
        // An event that ends the game or breaks a rule still counts as done, so the caller's
        // budget shrinks by what was really played.
        for (; done < n && !exited_ && failure_.empty(); ++done) {
            event();
            // Between zero and six frames pass after an event, so some events follow each other
            // with no frame from here between them.
            idle(pick(0, 6));
            for (auto& e : h.trace)
                if (e.value("ev", "") == "particle" && e.value("file", "") == "PhaseCompleteParticle.plist")
                    completions_.insert(h.runningName());
            h.trace.clear();  // read once; a long run would only grow it
        }
        return done;
    }
    const std::string& failure() const { return failure_; }
    bool exited() const { return exited_; }
    uint64_t frames() const { return frames_; }
    const std::set<std::string>& reached() const { return reached_; }
    // Scenes whose completion burst the monkey saw (progress, not only noise).
    const std::set<std::string>& completed() const { return completions_; }

private:
    static HarnessOptions options(uint64_t seed, const Shape& shape) {
        HarnessOptions o;
        o.windowWidth = shape.width;
        o.windowHeight = shape.height;
        o.seed = seed;
        o.launch = false;  // the session's hooks come first
        return o;
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float pickf(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // --- input -----------------------------------------------------------------------------

    void idle(int frames) {
        // alive() is asked before each frame, so a long wait ends at the frame that failed and the
        // report still shows the events that led there.
        for (int i = 0; i < frames && alive(); ++i) h.frame();
    }
    bool alive() const { return !exited_ && failure_.empty(); }

    Vec2 anywhere() {
        const Size c = Director::get().canvasSize();
        return {pickf(0, c.width), pickf(0, c.height)};
    }
    Vec2 inside(const Rect& r) {
        // Half the picks hit the exact centre, which suits small or oddly shaped targets; the rest
        // spread over the whole box to reach its edges.
        if (chance(0.5)) return {r.midX(), r.midY()};
        return {pickf(r.minX(), r.maxX()), pickf(r.minY(), r.maxY())};
    }

    // Sprites on show (every ancestor visible, a box on the canvas, smaller than a screen).
    void collect(Node* n, std::vector<Rect>& targets, std::vector<Rect>& buttons) {
        // An invisible node hides its whole subtree, so the walk stops here and its children are
        // never offered as targets.
        if (!n->isVisible()) return;
        if (auto* s = dynamic_cast<Sprite*>(n)) {
            const Rect b = worldBox(s);
            const Size c = Director::get().canvasSize();
            const bool onCanvas = b.size.width > 0 && b.size.height > 0 && b.maxX() > 0 && b.maxY() > 0 &&
                                  b.minX() < c.width && b.minY() < c.height;
            // Leaves out backdrops, which would otherwise draw many of the picks. On a canvas of
            // 1000 by 1000 points the limit is 600000, so a sprite of 800 by 800 (640000) is
            // skipped and one of 700 by 700 (490000) is kept.
            if (onCanvas && b.size.width * b.size.height < 0.6f * c.width * c.height) {
                if (isLeavingButton(s))
                    buttons.push_back(b);
                else
                    targets.push_back(b);
            }
        }
        for (auto& c : n->children()) collect(c.get(), targets, buttons);
    }
    // Picks a point on a random visible sprite. Leaving buttons are kept apart: they are chosen
    // when asked for, or in one of ten picks of an unfocused session that has some on show. If a
    // button is wanted and none is visible, an ordinary target serves, and with no target at all
    // any point of the canvas does.
    Vec2 target(bool button = false) {
        std::vector<Rect> targets, buttons;
        if (Scene* s = h.running()) collect(s, targets, buttons);
        if (!focused_ && !button && !buttons.empty() && chance(0.1)) button = true;
        const auto& from = button && !buttons.empty() ? buttons : targets;
        if (from.empty()) return anywhere();
        return inside(from[size_t(pick(0, int(from.size()) - 1))]);
    }
    Vec2 somewhere() { return chance(0.75) ? target() : anywhere(); }

    void tap(Vec2 p, const char* what) {
        // Logged before the input is sent, so that if the tap itself breaks a rule, it is already
        // the last line of the report.
        log(std::string(what) + " " + point(p));
        h.tap(p);
    }

    void drag() {
        const Vec2 from = target();
        // One drag in five is a short one, up to 40 points each way from its start; the others end
        // on another target or anywhere.
        const Vec2 to = chance(0.2) ? from + Vec2{pickf(-40, 40), pickf(-40, 40)} : somewhere();
        const int steps = pick(1, 60);
        const bool cancelled = chance(0.12);
        log("drag " + point(from) + " -> " + point(to) + " in " + std::to_string(steps) +
            (cancelled ? ", cancelled" : ""));
        h.down(from);
        for (int i = 1; i <= steps && alive(); ++i) {
            // Each point is computed afresh from both ends, so a shaky offset does not carry over
            // to the next one. From x 100 to 200 in 4 steps gives 125, 150, 175 and 200. The float
            // conversion matters, since i / steps in integers would be 0 until the last step.
            Vec2 p = from + (to - from) * (float(i) / steps);
            if (chance(0.1)) p = p + Vec2{pickf(-15, 15), pickf(-15, 15)};  // a shaky finger
            h.move(p);
        }
        if (cancelled)
            h.cancel(to);
        else
            h.up(to);
    }

    void hold() {
        const Vec2 p = target();
        const int frames = pick(10, 150);
        log("hold " + point(p) + " for " + std::to_string(frames));
        h.down(p);
        idle(frames);
        // The finger is lifted even when idle() stopped early, so each press has its release.
        h.up(p);
    }

    // A second finger comes down during a gesture; the two lift in either order.
    void twoFingers() {
        const Vec2 a = target(), b = target();
        log("two fingers " + point(a) + " and " + point(b));
        h.down(a, 0);
        // The first finger moves a little before the second lands, so the gesture is already under
        // way when the other touch arrives.
        h.move(a + Vec2{5, 5}, 0);
        h.down(b, 1);
        for (int i = 0; i < pick(0, 10); ++i) {
            h.move(b + Vec2{pickf(-30, 30), pickf(-30, 30)}, 1);
            h.move(a + Vec2{pickf(-30, 30), pickf(-30, 30)}, 0);
        }
        // Half the time the second finger lifts first. Otherwise the first one does, and the
        // second, now alone, is cancelled in three cases out of ten.
        if (chance(0.5)) {
            h.up(b, 1);
            h.up(a, 0);
        } else {
            h.up(a, 0);
            chance(0.3) ? h.cancel(b, 1) : h.up(b, 1);
        }
    }

    // A lift or move with no finger down, as after a gesture that began elsewhere.
    void stray() {
        const Vec2 p = anywhere();
        log("stray " + point(p));
        chance(0.5) ? h.move(p, pick(0, 2)) : h.up(p, pick(0, 2));
    }

    // Into the background and back, sometimes in the middle of a gesture or with a tap
    // that arrives while away.
    void awayAndBack() {
        const bool midGesture = chance(0.3);
        // One point serves the press before leaving, the possible tap while away and the lift
        // after the return, so all of them concern the same target.
        const Vec2 p = target();
        log(std::string("background") + (midGesture ? " mid-gesture" : ""));
        if (midGesture) h.down(p);
        h.background();
        idle(pick(1, 120));
        if (chance(0.3)) h.tap(p);
        h.foreground();
        if (midGesture) h.up(p);
    }

    // A finger rubbing to and fro over something for a while (coverage rules need it).
    void scrub() {
        const Vec2 centre = target();
        const float reach = pickf(20, 120);
        const int moves = pick(20, 240);
        log("scrub " + point(centre) + " by " + std::to_string(int(reach)) + " for " + std::to_string(moves));
        h.down(centre);
        Vec2 p = centre;
        for (int i = 0; i < moves && alive(); ++i) {
            // A random walk: each step starts from the last point, unlike in drag(), and the clamp
            // keeps it in a square around the centre. With centre x 300 and reach 50, a step from
            // 345 by +20 gives 365 and is pulled back to 350.
            p = p + Vec2{pickf(-25, 25), pickf(-25, 25)};
            p.x = std::clamp(p.x, centre.x - reach, centre.x + reach);
            p.y = std::clamp(p.y, centre.y - reach, centre.y + reach);
            h.move(p);
        }
        h.up(p);
    }

    // Something picked up, carried elsewhere and rubbed there (a tool onto the body, an
    // offering to its place).
    void carry() {
        const Vec2 from = target(), to = target();
        const int moves = pick(10, 200);
        log("carry " + point(from) + " -> " + point(to) + ", rubbing " + std::to_string(moves));
        h.down(from);
        // Twenty even steps take the finger all the way, so the object passes through the points
        // between instead of jumping. The last step, 20 / 20.0, lands exactly on the destination,
        // where the rubbing starts.
        for (int i = 1; i <= 20 && alive(); ++i) h.move(from + (to - from) * (i / 20.0f));
        Vec2 p = to;
        for (int i = 0; i < moves && alive(); ++i) {
            p = p + Vec2{pickf(-20, 20), pickf(-20, 20)};
            p.x = std::clamp(p.x, to.x - 90, to.x + 90);
            p.y = std::clamp(p.y, to.y - 90, to.y + 90);
            h.move(p);
        }
        h.up(p);
    }

    void event() {
        // The bounds below are cumulative, so each gap is a percentage: 30 for a plain tap, 16 for
        // a drag, 15 for a wait. A focused session mostly refuses the host's back call, and then
        // 73 and 74 fall through to the reward branch, giving it about 6 percent instead of 4.
        // Adding a branch means shifting every bound after it.
        const int r = pick(0, 99);
        if (r < 30)
            tap(target(), "tap");
        else if (r < 38)
            focused_ ? (chance(0.15) ? tap(target(true), "button") : chance(0.5) ? scrub() : carry())
                     : tap(target(true), "button");
        else if (r < 46)
            tap(anywhere(), "tap anywhere");
        else if (r < 62)
            drag();
        else if (r < 64)
            hold();
        else if (r < 67)
            twoFingers();
        else if (r < 69)
            stray();
        else if (r < 73)
            log("back key"), h.backKey();
        else if (r < 75 && (!focused_ || chance(0.02)))
            log("host back"), h.hostBack();
        else if (r < 79)
            log("host reward"), h.hostReward();
        else if (r < 82)
            awayAndBack();
        else if (r < 85) {
            const int k = pick(0, 2);
            // Three equally likely states: online, offline, and no value, which stands for a host
            // that gives no answer.
            h.host().online = k == 0 ? std::optional<bool>(true) : k == 1 ? std::optional<bool>(false) : std::nullopt;
            log("online " + std::to_string(k));
        } else {
            // One wait in ten is long, 300 to 900 frames, or 5 to 15 seconds at the 60 frames per
            // second of the summary, so slow timers and animations get to finish.
            const int frames = chance(0.1) ? pick(300, 900) : pick(1, 150);
            log("wait " + std::to_string(frames));
            idle(frames);
        }
        // Counted after the action, so log lines and failures during an event carry its own
        // zero-based number. A failure in the idle frames that follow already shows the next
        // number.
        ++events_;
    }

    // --- invariants ----------------------------------------------------------------------

    void checkFrame() {
        // Nothing is checked after the first failure or the exit, since the state that follows
        // would only add noise.
        if (!failure_.empty() || exited_) return;
        Director& d = Director::get();
        Scene* running = d.runningScene();
        if (!running) return fail("no running scene");
        ++frames_;
        checkGlobals();
        // The first child of the scene is taken as the layer that holds the screen's own state. An
        // empty scene is accepted and skipped.
        if (!running->children().empty()) checkLayer(running->children().front().get());
        checkTree(running);
        // A change asked for in this frame takes effect at the start of the next one.
        if (d.hasPendingScene()) return;
        const bool video = running->layerClassName() == "LoadingVideo";
        // A rewarded video is pushed over the scene that asked for it, so two scenes are right
        // then: the lower one may be alive but must not be running. Otherwise the depth must be
        // exactly one.
        if (d.stackDepth() != (video ? 2u : 1u))
            return fail("scene stack " + std::to_string(d.stackDepth()) + " deep under " + running->layerClassName());
        if (!running->isRunning()) return fail("the running scene is not running");
        size_t alive = 0;
        for (auto it = scenes_.begin(); it != scenes_.end();) {
            // The lock keeps the scene alive just for this pass of the loop. Expired entries are
            // dropped on the way, so the list does not grow with the number of scenes visited.
            std::shared_ptr<Scene> s = it->lock();
            if (!s) {
                it = scenes_.erase(it);
                continue;
            }
            ++alive;
            if (s.get() != running && s->isRunning()) return fail("a scene that left still runs: " + s->layerClassName());
            ++it;
        }
        // The running scene is in the count too. With a depth of one, a second living scene means
        // that something still owns a scene that was replaced.
        if (alive > d.stackDepth()) return fail("a scene that left is still alive: " + aliveNames());
    }

    // Climbs from the listener's node to its topmost ancestor, which must be the running scene. A
    // node detached from the tree ends at some other root and fails, and so does a listener
    // without a node.
    void checkDelivery(EventListener* l) {
        Node* n = l->node();
        Node* root = n;
        while (root && root->parent()) root = root->parent();
        if (!n || root != Director::get().runningScene())
            fail("a listener outside the running scene was called" + (n ? describe(n) : std::string(" (no node)")));
    }

    void checkTree(Node* n) {
        const Vec2 p = n->position();
        // Infinity or NaN in one node spreads to the world transforms of its descendants, so the
        // parent is tested before its children and the report names the source.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(n->scaleX()) || !std::isfinite(n->scaleY()) ||
            !std::isfinite(n->rotationSkewX()) || !std::isfinite(n->rotationSkewY()))
            return fail("a transform that is not finite on a " + n->className() + describe(n));
        for (auto& c : n->children()) {
            if (c->parent() != n) return fail("a child whose parent is another node" + describe(c.get()));
            checkTree(c.get());
            if (!failure_.empty()) return;
        }
    }

    // Both bounds are inclusive. Passing the same value twice demands equality, as the card and
    // part counts in checkLayer() do. Values are long, so sizes are cast before subtracting and an
    // empty list gives -1 rather than a huge unsigned number.
    void range(const char* what, long v, long lo, long hi) {
        if (v < lo || v > hi) {
            std::ostringstream o;
            o << what << " = " << v << ", outside " << lo << ".." << hi;
            fail(o.str());
        }
    }

    void checkGlobals() {
        range("whichLevel", whichLevel, 0, 16);
        // The allowed values are -1, 0 and 10, not a span. Any other value reaches a range that it
        // must fail: 3 is reported as "keyBackPopupAction = 3, outside 10..10".
        if (keyBackPopupAction != -1 && keyBackPopupAction != 0 && keyBackPopupAction != 10)
            range("keyBackPopupAction", keyBackPopupAction, 10, 10);
        range("Music", Music, 0, 1);
        range("WhichCardTouch", WhichCardTouch, 1, 10);
        const int* choices[] = {&WhichDressTouch,     &WhichHairTouch,     &WhichBindiTouch,    &WhichBlushTouch,
                                &WhichEyeShadowTouch, &WhichEyeLashTouch,  &WhichLipstickTouch, &WhichEyeBallTouch,
                                &WhichEyeBrowTouch,   &WhichEaringTouch,   &WhichNecklaceTouch, &WhichNoseRingTouch,
                                &WhichTikaTouch};
        for (const int* c : choices) range("a Which choice", *c, 0, 10);
        for (int c : WhichBoyItems) range("WhichBoyItems", c, 0, 10);
    }

    // Each screen's own indices and counters.
    void checkLayer(Node* layer) {
        // The casts are independent rather than an else chain, so a layer whose class derives from
        // several of these types is held to the limits of each. A layer of none of them passes
        // unchecked.
        if (auto* s = dynamic_cast<LevelScreen*>(layer)) {
            range("LevelScreen cardIndex", s->cardIndex, 0, LevelScreen::kLevels - 1);
            range("LevelScreen cards", long(s->levelCards.size()), LevelScreen::kLevels, LevelScreen::kLevels);
        }
        if (auto* s = dynamic_cast<CallView*>(layer))
            range("CallView dialogueIndex", s->dialogueIndex, 0, long(s->dialogueLines.size()));
        if (auto* s = dynamic_cast<EngegmentView*>(layer)) {
            range("EngegmentView phase", s->phase(), 1, 4);
            for (Sprite* t : s->panelTools) range("EngegmentView tool variant", t->tag(), 1, 10);
        }
        if (auto* s = dynamic_cast<PhotoShoot*>(layer)) {
            range("PhotoShoot backdropIndex", s->backdropIndex, 1, PhotoShoot::kChoices);
            range("PhotoShoot poseIndex", s->poseIndex, 1, PhotoShoot::kChoices);
        }
        if (auto* s = dynamic_cast<DesignStudio*>(layer)) {
            const long parts = long(s->designNumbers.size());
            range("DesignStudio currentPart", s->currentPart, 0, parts - 1);
            range("DesignStudio parts used", long(s->partUsed.size()), parts, parts);
            for (int n : s->designNumbers) range("DesignStudio design", n, 0, 11);
        }
        if (auto* s = dynamic_cast<PanelStudio*>(layer)) {
            // This is the last valid index, not the count: with 7 tools it is 6. The shown window
            // must also be in order, so each lower end serves as the bound of its upper end.
            const long categories = long(s->bottomTools.size()) - 1;
            range("PanelStudio categoryIndex", s->categoryIndex, 0, categories);
            range("PanelStudio bottomPage", s->bottomPage, 0, categories);
            range("PanelStudio firstShownTool", s->firstShownTool, 0, categories);
            range("PanelStudio lastShownTool", s->lastShownTool, s->firstShownTool, categories);
            range("PanelStudio sidePage", s->sidePage, 0, 9);
            range("PanelStudio selectedItem", s->selectedItem, 0, 10);
            range("PanelStudio firstShownItem", s->firstShownItem, 0, 10);
            range("PanelStudio lastShownItem", s->lastShownItem, s->firstShownItem, 10);
        }
        if (auto* s = dynamic_cast<MehndiScene*>(layer)) {
            range("MehndiScene bottomPage", s->bottomPage, 0, 1);
            range("MehndiScene categoryIndex", s->categoryIndex, 0, 6);
            for (int c : s->designCounters) range("MehndiScene design counter", c, 0, mehndi::kDesigns);
        }
        if (auto* s = dynamic_cast<SpaScene*>(layer)) {
            int lastPage = 0;
            // The last page comes from the scene's own table, so scenes with different tool sets
            // each get their own limit.
            for (auto& t : s->tables().tools) lastPage = std::max(lastPage, t.page);
            // -1 is accepted beside the real indices. With an empty panel the upper bound is -1 as
            // well, so no other value passes.
            range("SpaScene selectedTool", s->selectedTool, -1, long(s->panelTools.size()) - 1);
            range("SpaScene panelPage", s->panelPage, 0, lastPage);
            range("SpaScene nailCount", s->nailCount, 0, 12);
            range("SpaScene soapCount", s->soapCount, 0, long(s->spots.size()));
        }
        if (auto* s = dynamic_cast<OfferingScene*>(layer)) {
            range("OfferingScene selectedItem", s->selectedItem, -1, long(s->panelItems.size()) - 1);
            range("OfferingScene placedCount", s->placedCount, 0, long(s->placedItems.size()));
        }
        if (auto* s = dynamic_cast<GaneshSthapanView2*>(layer))
            range("GaneshSthapanView2 driedCount", s->driedCount, 0, long(s->waterDrops.size()));
        if (auto* s = dynamic_cast<HaldiMaking*>(layer)) {
            // kSpoon is let through separately because it is a valid selection that the range -1
            // to 3 need not cover.
            if (s->selectedItem != HaldiMaking::kSpoon) range("HaldiMaking selectedItem", s->selectedItem, -1, 3);
        }
        if (auto* s = dynamic_cast<Haldi*>(layer)) {
            range("Haldi strokeCount", s->strokeCount, 0, Haldi::kRemovingDone);
            // Each checkpoint sprite carries its state in its opacity, so this reads a small
            // number from 0 to 2 and not how visible the sprite is.
            for (Sprite* c : s->checkpoints) range("Haldi checkpoint state", c->opacity(), 0, 2);
        }
        if (auto* s = dynamic_cast<WeddingView*>(layer))
            range("WeddingView selectedTool", s->selectedTool, -1, WeddingView::kSteps - 1);
        if (auto* s = dynamic_cast<ItemLockScene*>(layer)) range("pendingLockIndex", s->pendingLockIndex, 0, 1000);
    }

    // --- reporting ---------------------------------------------------------------------

    std::string describe(Node* n) const {
        std::string path;
        for (Node* p = n; p; p = p->parent()) {
            std::string step = p->className();
            if (auto* s = dynamic_cast<Sprite*>(p); s && !s->file().empty()) step += "(" + s->file() + ")";
            // Walks upwards but puts each step in front, so the path reads from the root down to
            // the node, with a sprite's file in brackets after its class.
            path = path.empty() ? step : step + " > " + path;
        }
        return " [" + path + "]";
    }
    std::string aliveNames() {
        std::string out;
        // The running scene is listed too if it is alive, so the one that should be gone is among
        // the others named.
        for (auto& w : scenes_)
            if (auto s = w.lock()) out += s->layerClassName() + " ";
        return out;
    }
    static std::string point(Vec2 p) {
        std::ostringstream o;
        o << "(" << std::lround(p.x) << "," << std::lround(p.y) << ")";
        return o.str();
    }
    void log(std::string line) {
        recent_.push_back("#" + std::to_string(events_) + " " + line);
        // Only the last 25 lines are kept, scene changes included, which bounds the memory of a
        // long session and the length of a report.
        if (recent_.size() > 25) recent_.pop_front();
    }
    void fail(const std::string& what) {
        // The first failure wins. Later ones are often its consequences, and the log and frame
        // number must describe the moment it happened.
        if (!failure_.empty()) return;
        std::ostringstream o;
        o << what << "\n  start " << startName_ << ", " << shape_.name << ", session seed " << seed_ << ", event "
          << events_ << ", frame " << Director::get().frames() << ", running "
          << (h.running() ? h.running()->layerClassName() : "-") << "\n  last events:";
        for (auto& l : recent_) o << "\n    " << l;
        failure_ = o.str();
    }

    GameHarness h;
    std::mt19937_64 rng_;
    std::string startName_;
    uint64_t seed_;
    Shape shape_;
    // Set through the pointer that MonkeyPlatform holds, when the game asks the host to exit.
    bool exited_ = false;
    bool focused_ = false;
    int events_ = 0;
    uint64_t frames_ = 0;
    // Empty as long as every rule holds; the loops test it to know when to stop.
    std::string failure_;
    std::deque<std::string> recent_;
    // Weak references, since an owning one would keep departed scenes alive and make the check for
    // them fail.
    std::vector<std::weak_ptr<Scene>> scenes_;
    std::set<std::string> reached_, completions_;
};

// Runs `events` events from `start` in sessions of kSessionEvents, each with its own seed
// and window; fails with the first broken invariant and how to replay it.
void play(const Start& start, size_t startIndex, uint64_t baseSeed, long events) {
    // A session cut short by an exit uses up only the events it played. With 1200 events, an exit
    // after 120 leaves 1080 for further sessions, and without exits there are four of 300.
    long left = events, exits = 0;
    uint64_t frames = 0;
    std::set<std::string> reached, completed;
    for (uint64_t session = 0; left > 0; ++session) {
        const uint64_t seed = mix(mix(baseSeed, startIndex), session);
        // The window follows from the seed, so replaying the seed brings back the same shape.
        const Shape& shape = kShapes[seed % std::size(kShapes)];
        Session s(start, seed, shape);
        left -= s.run(int(std::min<long>(left, kSessionEvents)));
        frames += s.frames();
        exits += s.exited();
        reached.insert(s.reached().begin(), s.reached().end());
        completed.insert(s.completed().begin(), s.completed().end());
        if (!s.failure().empty()) {
            // The replay line repeats the base seed and the full event count, because the failing
            // session is reached by playing the earlier ones again.
            ADD_FAILURE() << s.failure() << "\n  replay: MG_MONKEY_SEED=" << baseSeed << " MG_MONKEY_EVENTS=" << events
                          << " monkey_test --gtest_filter='*/" << start.name << "'";
            return;
        }
    }
    auto names = [](const std::set<std::string>& set) {
        std::string out;
        for (auto& n : set) out += " " + n;
        return out;
    };
    std::printf("monkey %s: %ld events, %llu frames (%.0f s of play), %ld exits; reached%s; completed%s\n",
                start.name.c_str(), events, (unsigned long long)frames, frames / 60.0, exits, names(reached).c_str(),
                names(completed).c_str());
}

class Monkey : public testing::TestWithParam<size_t> {};

TEST_P(Monkey, HoldsEveryInvariant) {
    // Built on first use and shared by all parameters. It must have the same order as the list
    // used at registration, as the parameter is only an index into it.
    static const std::vector<Start> starts = allStarts();
    const Start& start = starts[GetParam()];
    const uint64_t seed = envNumber("MG_MONKEY_SEED", 20261222);
    const long events = long(envNumber("MG_MONKEY_EVENTS", kCiEventsPerStart));
    play(start, GetParam(), seed, events);
}

INSTANTIATE_TEST_SUITE_P(Starts, Monkey, testing::Range<size_t>(0, allStarts().size()),
                         [](const testing::TestParamInfo<size_t>& i) { return allStarts()[i.param].name; });

}  // namespace
