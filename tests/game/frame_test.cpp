// The scene frame: no input before the registration delay, HoldTouchOFF restarting its
// delay, a cancelled drag ending like a lift, and taps converted through the phone stretch.
#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "harness/GameHarness.h"
#include "toolkit/SceneFrame.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
// Records the point the frame works out for each touch that reaches it, so an empty list means
// that the touch was held back.
class ProbeScene : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return createSceneOf<ProbeScene>(); }
    std::string className() const override { return "ProbeScene"; }
    bool onTouchBegan(Touch* t) override {
        // The base handler goes first, so that touchPoint belongs to this touch when it is copied.
        SceneFrame::onTouchBegan(t);
        began.push_back(touchPoint);
        return true;
    }
    void onTouchEnded(Touch* t) override {
        SceneFrame::onTouchEnded(t);
        ended.push_back(touchPoint);
    }
    std::vector<Vec2> began, ended;

protected:
    float registrationDelay() const override { return delay; }

public:
    // Static because createScene() takes no arguments: a test sets it before creating the scene.
    // The value outlives the test.
    static inline float delay = 2.0f;
};
}  // namespace

TEST(SceneFrame, IgnoresTouchesUntilRegistered) {
    for (float delay : {1.0f, 2.0f}) {
        GameHarness h({.launch = false});
        ProbeScene::delay = delay;
        h.show(ProbeScene::createScene());
        h.wait(delay - 0.1);
        h.tap(10, 10);
        auto* s = h.layer<ProbeScene>();
        EXPECT_TRUE(s->began.empty()) << delay;
        // Moves from 0.1 s before the delay to 0.1 s after it. A count of 1 then also shows that
        // the early tap was dropped, not queued.
        h.wait(0.2);
        h.tap(10, 10);
        EXPECT_EQ(s->began.size(), 1u) << delay;
    }
    // Later tests wait 2.1 s and count on this default.
    ProbeScene::delay = 2.0f;
}

TEST(SceneFrame, HoldTouchOffTwiceWaitsForTheSecondDelay) {
    GameHarness h({.launch = false});
    h.show(ProbeScene::createScene());
    h.wait(2.1);
    auto* s = h.layer<ProbeScene>();
    s->HoldTouchOFF(1.0f);
    h.wait(0.5);
    s->HoldTouchOFF(1.0f);
    h.wait(0.7);  // 1.2 s after the first call, 0.7 s after the second
    h.tap(5, 5);
    EXPECT_TRUE(s->began.empty());
    // Now 1.1 s after the second call, so touches are back. Had the first call's timer survived,
    // the tap at 1.2 s would already have got through.
    h.wait(0.4);
    h.tap(5, 5);
    EXPECT_EQ(s->began.size(), 1u);
}

TEST(SceneFrame, CancelledGestureEndsLikeALiftAtItsLastPoint) {
    GameHarness h({.launch = false});
    h.show(ProbeScene::createScene());
    h.wait(2.1);
    h.down({100, 100});
    h.move({150, 120});
    h.cancel({150, 120});
    auto* s = h.layer<ProbeScene>();
    // The probe overrides no cancel handler, so this entry can only come through onTouchEnded.
    ASSERT_EQ(s->ended.size(), 1u);
    EXPECT_EQ(s->ended[0], (Vec2{150, 120}));
}

TEST(SceneFrame, PhoneStretchConvertsTapsBackIntoLayoutSpace) {
    GameHarness h({.windowWidth = 1920, .windowHeight = 1080, .launch = false});
    // Without a launch these globals are set by hand, and before the scene is created, since it
    // takes its stretch from them.
    isPhone = true;
    phoneScale = 0.75f;
    phonePosChange = 128;
    h.show(ProbeScene::createScene());
    auto* s = h.layer<ProbeScene>();
    EXPECT_FLOAT_EQ(s->scaleX(), 0.75f);
    EXPECT_FLOAT_EQ(s->scaleY(), 1.0f);
    h.wait(2.1);
    // A sprite laid out at the canvas's right edge is drawn at 1024 - 128 = 896 on screen.
    Sprite* edge = createSprite(s, "", {1000, 384}, 0);
    // Centred on x = 1000, the box spans 976 to 1024.
    edge->setContentSize({48, 48});
    h.tap(1024 - 128 - 2, 384);
    ASSERT_EQ(s->began.size(), 1u);
    // The tap at 894 becomes (894 - 128) / 0.75 = 1021.33, inside the box; unconverted, 894 would
    // miss it.
    EXPECT_NEAR(s->began[0].x, 1021.33f, 0.01f);
    EXPECT_TRUE(edge->boundingBox().containsPoint(s->began[0]));
}
