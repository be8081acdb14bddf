// The phone call: the conversation's timing line by line, its end with Next pulsing, and
// the exits (Next to the engagement, Menu to level selection at any time).
#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "scenes/CallView.h"
#include "screens/LevelScreen.h"
#include "tests/scenes/ceremony/TestSupport.h"

using namespace mg;
using namespace ceremony_test;

TEST(CallView, EachLineStaysForItsTimeInItsBubble) {
    GameHarness h(sceneOnly());
    OffscreenShots shots;
    h.show(CallView::createScene());
    auto* s = h.layer<CallView>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(whichLevel, 1);
    ASSERT_EQ(s->dialogueLines.size(), 13u);
    EXPECT_EQ(s->dialogueLines[5], "Nothing special\xE2\x80\xA6");
    // How long each line is on show, line 0 first (it waits for the touch registration).
    const double kShown[12] = {2.0, 2.3, 3.3, 1.8, 3.8, 2.3, 4.3, 6.8, 8.2, 5.3, 1.5, 2.8};
    std::vector<double> appeared{0};  // seconds since the scene started, per line
    double t = 1.0 / 60, popChecked = -1;
    while (t < 60 && s->nextButton->numberOfRunningActions() == 0) {
        h.frame();
        t += 1.0 / 60;
        const int line = s->dialogueIndex;
        if (line != int(appeared.size()) - 1) {
            if (line == 9) shots.shot(h, "CallView_talking");
            appeared.push_back(t);
            EXPECT_EQ(s->bubbleLabels[line % 2]->string(), s->dialogueLines[line]) << line;
        }
        // 0.6 s after a line appears its bubble has popped in and the other one is closed.
        if (line > 0 && t - appeared[line] >= 0.6 && popChecked < line) {
            popChecked = line;
            EXPECT_FLOAT_EQ(s->bubbleLayers[line % 2]->scaleX(), 1.0f) << line;
            EXPECT_FLOAT_EQ(s->bubbleLayers[1 - line % 2]->scaleX(), 0.0f) << line;
        }
    }
    ASSERT_EQ(appeared.size(), 13u);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(appeared[i + 1] - appeared[i], kShown[i], 1.5 / 60) << "line " << i;
    // Line 12 stays 2.4 s; then both bubbles close and Next pulses.
    EXPECT_NEAR(t - appeared[12], 2.4, 1.5 / 60);
    EXPECT_FLOAT_EQ(s->bubbleLayers[0]->scaleX(), 0.0f);
    EXPECT_FLOAT_EQ(s->bubbleLayers[1]->scaleX(), 0.0f);
    h.wait(0.1);
    EXPECT_EQ(countParticles(h, "PhaseCompleteParticle.plist"), 1);
    h.wait(0.5);
    shots.shot(h, "CallView_end");
    expectNothingMissing(h);
}

namespace {
bool heardButton(GameHarness& h) {
    for (auto& e : h.sound().effects())
        if (e.file == "buttonup.mp3") return true;
    return false;
}
}  // namespace

TEST(CallView, NextCanBeTappedOnlyAfterTheLastLine) {
    GameHarness h(sceneOnly());
    h.show(CallView::createScene());
    auto* s = h.layer<CallView>();
    const Vec2 nextSpot = s->nextButton->position();  // where Next will be
    for (double moment : {2.1, 10.0, 30.0, 46.0}) {
        h.wait(moment - Director::get().gameTime());
        h.tap(nextSpot);
        EXPECT_FALSE(heardButton(h)) << moment;
        EXPECT_FALSE(Director::get().hasPendingScene()) << moment;
    }
    h.wait(1.5);
    ASSERT_GT(s->nextButton->numberOfRunningActions(), 0);
    h.wait(0.3);  // well into the pulse
    h.tap(nextSpot);
    EXPECT_TRUE(heardButton(h));
    EXPECT_EQ(s->menuButton->opacity(), 254);
    expectLoadingFor(h, 2);
    h.wait(2.1);
    EXPECT_EQ(h.runningName(), "EngegmentView");
}

TEST(CallView, MenuLeavesForLevelSelectionAtAnyTime) {
    for (double moment : {2.1, 25.0, 48.0}) {
        GameHarness h(sceneOnly());
        h.show(CallView::createScene());
        auto* s = h.layer<CallView>();
        h.wait(moment);
        tapOn(h, s->menuButton);
        EXPECT_EQ(s->menuButton->opacity(), 254) << moment;
        h.tap(s->nextButton->position());  // nothing more is taken once leaving
        expectLoadingFor(h, 20);
        EXPECT_EQ(whichLevel, 1);  // level selection opens on this level's card
        h.wait(2.1);
        auto* levels = h.layer<LevelScreen>();
        ASSERT_NE(levels, nullptr) << h.runningName();
        EXPECT_EQ(levels->cardIndex, 0) << "opens on the phone call's card";
    }
}

TEST(CallView, TouchesBeforeRegistrationAreIgnored) {
    GameHarness h(sceneOnly());
    h.show(CallView::createScene());
    auto* s = h.layer<CallView>();
    h.wait(1.9);
    tapOn(h, s->menuButton);
    EXPECT_FALSE(heardButton(h));
    EXPECT_EQ(s->menuButton->opacity(), 255);
}

TEST(CallView, OnAPhoneAndInLandscapeBothBubblesAndTheButtonsAreOnTheCanvas) {
    const std::pair<const char*, HarnessOptions> kShapes[] = {{"phone", phoneOnly()}, {"landscape", landscapeOnly()}};
    for (const auto& [shape, options] : kShapes) {
        SCOPED_TRACE(shape);
        GameHarness h(options);
        useWindowProfile();
        OffscreenShots shots;
        h.show(CallView::createScene());
        auto* s = h.layer<CallView>();
        h.wait(2.0 + 2.3 + 1.0);  // line 2, bubble 0, has popped in
        ASSERT_EQ(s->dialogueIndex, 2);
        expectOnCanvas(s->bubbleSprites[0], "bubble 0");  // its text starts 100 pt below its top
        shots.shot(h, std::string("CallView_") + shape + "_bubble0");
        h.wait(3.3);  // line 3, bubble 1
        expectOnCanvas(s->bubbleSprites[1], "bubble 1");
        h.wait(48.9 - 9.6);
        ASSERT_GT(s->nextButton->numberOfRunningActions(), 0);
        expectOnCanvas(s->menuButton, "Menu");
        expectOnCanvas(s->nextButton, "Next");
        shots.shot(h, std::string("CallView_") + shape + "_end");
        tapOn(h, s->nextButton);
        expectLoadingFor(h, 2);
    }
}
