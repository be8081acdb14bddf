// Director, scheduler and input semantics: deferred scene changes, replaced scenes that
// never run again, pushed scenes paused until they are on top, timers by key, and touch
// delivery (top-most first, claiming, disabled listeners, paused scenes).
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/Scene.h"

using namespace mg;

namespace {
// Steps the shared director by hand, a fixed 1/60 s per frame, so that scene changes, timers and
// touches can be checked at exact frame counts. Each test starts from a reset director, builds its
// scenes with helpers that count ticks or log callbacks, and compares the results after a known
// number of frames. Scene changes and touches are queued by their calls and take effect inside
// frames(), so a test must run a frame before it looks at the outcome.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::get().reset();
        // Canvas and window start at the same size, so one pixel is one point in the touch tests.
        Director::get().setDesignResolution({768, 1024});
        Director::get().setWindowSize({768, 1024});
    }
    void TearDown() override { Director::get().reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::get().mainLoop(1.0f / 60);
    }
    // A scene whose layer counts frames through a timer and an action.
    std::shared_ptr<Scene> counting(int& ticks) {
        auto s = Scene::create();
        auto l = Layer::create();
        // The timer keeps a reference to the caller's counter, so that int must outlive the last
        // frame run. With no interval given it fires once per frame.
        l->schedule([&ticks](float) { ++ticks; }, "tick");
        s->addChild(l);
        return s;
    }
    std::shared_ptr<EventListenerTouchOneByOne> listen(Node* n, std::vector<std::string>& log, const std::string& name,
                                                       bool claim = true) {
        auto l = EventListenerTouchOneByOne::create();
        // The name is captured by value because callers pass literals, whose temporary string dies
        // when listen() returns. The returned flag decides whether this listener claims the touch.
        l->onTouchBegan = [&log, name, claim](Touch*) { log.push_back(name + ":began"); return claim; };
        l->onTouchMoved = [&log, name](Touch*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [&log, name](Touch*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [&log, name](Touch*) { log.push_back(name + ":cancelled"); };
        EventDispatcher::get().addEventListenerWithSceneGraphPriority(l, n);
        return l;
    }
};
}  // namespace

TEST_F(DirectorTest, ReplacedSceneLeavesAtNextFrameAndNeverRunsAgain) {
    int a = 0, b = 0;
    auto first = counting(a);
    Director::get().runWithScene(first);
    frames(3);
    EXPECT_EQ(a, 3);
    Director::get().replaceScene(counting(b));
    EXPECT_EQ(Director::get().runningScene(), first.get());  // still running this frame
    // The swap comes before the timers of the first of these frames: the new scene gets all 5
    // ticks and the old one stays at 3.
    frames(5);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    EXPECT_FALSE(first->children()[0]->isScheduled("tick"));  // cleaned up for good
}

TEST_F(DirectorTest, PushedOverScenePausesUntilPopped) {
    int under = 0, over = 0;
    auto base = counting(under);
    Director::get().runWithScene(base);
    frames(2);
    Node* layer = base->children()[0].get();
    // 0.1 s is 6 frames, so the 10 frames under the pushed scene would finish this wait if it
    // still ran.
    layer->runAction(sequence(delayTime(0.1f), callFunc([] {})));
    Director::get().pushScene(counting(over));
    frames(10);
    EXPECT_EQ(under, 2);
    EXPECT_EQ(layer->numberOfRunningActions(), 1);  // its wait is frozen
    Director::get().popScene();
    // Six frames use up the wait and the seventh leaves room for float rounding; the timer goes
    // from 2 to 9.
    frames(7);
    EXPECT_EQ(under, 9);
    EXPECT_EQ(layer->numberOfRunningActions(), 0);
    EXPECT_EQ(over, 10);
}

TEST_F(DirectorTest, TimersFireOnceByKeyAndRestartWhenRescheduled) {
    auto s = Scene::create();
    Director::get().runWithScene(s);
    frames(1);
    int fired = 0;
    s->scheduleOnce([&](float) { ++fired; }, 0.5f, "enable");
    frames(20);
    s->unschedule("enable");
    // Rescheduling must start from zero: 0.5 s is 30 frames, so nothing fires in the next 29. Had
    // the earlier 20 frames counted, it would fire after 10.
    s->scheduleOnce([&](float) { ++fired; }, 0.5f, "enable");
    frames(29);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    frames(60);
    EXPECT_EQ(fired, 1);
}

TEST_F(DirectorTest, WholeSecondDelaysEndOnTheirFrame) {
    auto s = Scene::create();
    Director::get().runWithScene(s);
    frames(1);
    int fired = 0;
    s->scheduleOnce([&](float) { ++fired; }, 2.0f, "two");
    // 2 s is 120 steps of 1/60, a value float can't hold exactly. The accumulated time must not
    // fall short of 2 at step 120 and slip the timer to the next frame.
    frames(119);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(DirectorTest, TouchGoesTopMostFirstAndOnlyClaimersSeeTheGesture) {
    auto s = Scene::create();
    auto low = Node::create(), high = Node::create();
    Node *pl = low.get(), *ph = high.get();
    s->addChild(low, 0);
    s->addChild(high, 5);
    std::vector<std::string> log;
    listen(pl, log, "low");
    listen(ph, log, "high", false);
    Director::get().runWithScene(s);
    frames(1);
    // All three phases wait in the queue and are delivered in order within one frame. "high" sees
    // the touch first but declines it, so the rest goes to "low" alone.
    Director::get().queueTouch(TouchPhase::Began, 0, {10, 10});
    Director::get().queueTouch(TouchPhase::Moved, 0, {12, 10});
    Director::get().queueTouch(TouchPhase::Cancelled, 0, {12, 10});
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"high:began", "low:began", "low:moved", "low:cancelled"}));
}

TEST_F(DirectorTest, DisabledListenersAndPausedScenesReceiveNothing) {
    auto s = Scene::create();
    std::vector<std::string> log;
    auto l = listen(s.get(), log, "scene");
    Director::get().runWithScene(s);
    frames(1);
    l->setEnabled(false);
    Director::get().queueTouch(TouchPhase::Began, 0, {1, 1});
    Director::get().queueTouch(TouchPhase::Ended, 0, {1, 1});
    frames(1);
    // Enabled again, so only the pushed scene can keep the second gesture from the log.
    l->setEnabled(true);
    Director::get().pushScene(Scene::create());
    frames(1);
    Director::get().queueTouch(TouchPhase::Began, 0, {1, 1});
    Director::get().queueTouch(TouchPhase::Ended, 0, {1, 1});
    frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(DirectorTest, WindowPixelsMapToCanvasPointsOnEachAxis) {
    Director::get().setWindowSize({600, 800});
    // Window y grows downward and canvas y upward. Both axes scale by 1.28 (768/600 and 1024/800),
    // so pixel (600, 0) becomes (768, 1024), and back again x 384 gives 300 and y 0 gives 800.
    Vec2 p = Director::get().convertToGL({600, 0});  // top-right pixel
    EXPECT_FLOAT_EQ(p.x, 768);
    EXPECT_FLOAT_EQ(p.y, 1024);
    Vec2 q = Director::get().convertToWindow({384, 0});
    EXPECT_FLOAT_EQ(q.x, 300);
    EXPECT_FLOAT_EQ(q.y, 800);
}
