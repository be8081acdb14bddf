// The wedding: the six steps by taps to Next and the house entry, the panel that takes no
// tap while a tool slides in or an overlay shows, the fire, and the couple drawn from the
// choices of the makeup, dress-up and groom dress-up levels.
#include <gtest/gtest.h>

#include <functional>

#include "globals/Globals.h"
#include "scenes/DressupView.h"
#include "scenes/MakeupView.h"
#include "scenes/MenDressup.h"
#include "scenes/WeddingView.h"
#include "screens/LevelScreen.h"
#include "tests/scenes/ceremony/TestSupport.h"

using namespace mg;
using namespace ceremony_test;

namespace {
struct Wedding {
    GameHarness h;
    WeddingView* s = nullptr;
    std::unique_ptr<OffscreenShots> shots;
    // `beforeShow` runs once the harness has reset the globals (choices of earlier levels).
    explicit Wedding(bool withShots = false, void (*beforeShow)() = nullptr, HarnessOptions o = sceneOnly())
        : h(std::move(o)) {
        useWindowProfile();
        if (beforeShow) beforeShow();
        if (withShots) shots = std::make_unique<OffscreenShots>();
        h.show(WeddingView::createScene());
        s = h.layer<WeddingView>();
        h.wait(2.1);
    }
    // Taps the tool of `step` and waits until the next tool has slid in.
    void takeStep(int step) {
        tapOn(h, s->panelTools[step - 1]);
        h.wait(step == 3 || step == 6 ? 3.4 : 1.1);
    }
};

}  // namespace

TEST(WeddingView, SixStepsByTapsThenNextLeadsToTheHouseEntry) {
    Wedding w(true);
    auto& s = *w.s;
    EXPECT_EQ(whichLevel, 15);
    const std::pair<int, std::vector<int>> kRevealed[] = {{1, {0, 1}}, {2, {2}}, {4, {3}}, {5, {4}}};
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(s.panelTools[step - 1]->position(), (s.panelSprite->position() + Vec2{0, 70})) << "tool in the panel";
        EXPECT_FLOAT_EQ(s.nextButton->scaleX(), 0.0f);
        w.takeStep(step);
        for (auto& [st, items] : kRevealed)
            for (int i : items) EXPECT_EQ(s.ritualItems[i]->opacity(), st <= step ? 255 : 0) << "item " << i;
        EXPECT_FLOAT_EQ(s.ritualOverlays[0]->scaleX(), 0.0f);
        EXPECT_FLOAT_EQ(s.ritualOverlays[1]->scaleX(), 0.0f);
    }
    for (Sprite* tool : s.panelTools) EXPECT_LT(tool->positionX(), 0) << "all tools slid out to the left";
    EXPECT_GT(s.nextButton->numberOfRunningActions(), 0);
    EXPECT_EQ(countParticles(w.h, "PhaseCompleteParticle.plist"), 1);
    EXPECT_FALSE(s.flowerParticles->isActive());
    w.h.wait(0.3);
    w.shots->shot(w.h, "WeddingView_end");
    expectNothingMissing(w.h);
    tapOn(w.h, s.nextButton);
    expectLoadingFor(w.h, 16);
    w.h.wait(2.1);
    EXPECT_EQ(w.h.runningName(), "GrahPravesh");
}

// A tap taken by Menu goes no further, even when a tool lay under the button.
TEST(WeddingView, ATapOnMenuIsTakenByMenuAlone) {
    Wedding w;
    auto& s = *w.s;
    s.panelTools[0]->setPosition(s.menuButton->position());
    tapOn(w.h, s.menuButton);
    EXPECT_EQ(s.ritualItems[0]->opacity(), 0) << "the garland step ran as well";
    EXPECT_EQ(s.selectedTool, -1);
    expectLoadingFor(w.h, 20);
}

TEST(WeddingView, TheFullScreenStepsShowTheirOverlayAndParticlesForTwoSeconds) {
    Wedding w(true);
    auto& s = *w.s;
    w.takeStep(1), w.takeStep(2);
    tapOn(w.h, s.panelTools[2]);
    w.h.wait(0.2);
    EXPECT_FLOAT_EQ(s.ritualOverlays[0]->scaleX(), 1.0f);
    EXPECT_TRUE(s.sparkleParticles->isActive());
    EXPECT_TRUE(s.flowerParticles->isActive());
    w.h.wait(1.0);
    w.shots->shot(w.h, "WeddingView_pheras");
    w.h.wait(1.1);
    EXPECT_FLOAT_EQ(s.ritualOverlays[0]->scaleX(), 0.0f);
    EXPECT_FALSE(s.sparkleParticles->isActive());
    EXPECT_FALSE(s.flowerParticles->isActive());
}

TEST(WeddingView, ToolTapsWhileAToolSlidesInOrAnOverlayShowsDoNothing) {
    struct Case {
        const char* what;
        int stepsBefore;  // steps taken before the probing tap
        int probedTool;   // 0-based
        double after;     // seconds after the last step's tap
    };
    const Case kCases[] = {
        {"tool 2 sliding in", 1, 1, 0.5},
        {"tool 4 sliding in after the overlay", 3, 3, 2.6},
        {"during the overlay of step 3", 3, 2, 1.0},
        {"during the overlay of step 6", 6, 5, 1.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Wedding w;
        for (int step = 1; step < c.stepsBefore; ++step) w.takeStep(step);
        tapOn(w.h, w.s->panelTools[c.stepsBefore - 1]);
        w.h.wait(c.after);
        const int taps = itemTaps(w.h);
        w.h.down(centreOf(w.s->panelTools[c.probedTool]));
        EXPECT_EQ(w.s->selectedTool, -1);
        w.h.up(centreOf(w.s->panelTools[c.probedTool]));
        EXPECT_EQ(itemTaps(w.h), taps);
    }
}

TEST(WeddingView, TheFireAnimatesFromTheStart) {
    Wedding w;  // no step taken
    std::set<std::string> frames;
    for (int i = 0; i < 60; ++i) {
        w.h.frame();
        frames.insert(w.s->fireSprite->file());
    }
    EXPECT_EQ(frames, (std::set<std::string>{"WV_Havan_1.png", "WV_Havan_2.png", "WV_Havan_3.png", "WV_Havan_4.png",
                                              "WV_Havan_5.png"}));
}

TEST(WeddingView, FromLevelSelectionTheCoupleWearsTheDefaults) {
    GameHarness h(sceneOnly());
    whichLevel = 15;  // level selection opens on the wedding's card
    h.show(LevelScreen::createScene());
    h.wait(2.1);
    auto* levels = h.layer<LevelScreen>();
    ASSERT_NE(levels, nullptr);
    const Rect area = levels->cardTapArea();
    h.tap(area.midX(), area.midY());
    h.wait(0.6 + 2.1);  // the card's half second, then the loading screen's two
    auto* s = h.layer<WeddingView>();
    ASSERT_NE(s, nullptr) << h.runningName();
    expectDefaultCouple(s->brideLayer, s->groomLayer);
}

// In a dress-up studio on show: taps category `c`'s button, then item `item` of its panel.
void chooseInStudio(GameHarness& h, PanelStudio* studio, int c, int item) {
    tapOn(h, studio->bottomTools[c]);
    h.wait(1.2);  // the side panel has slid in and the items have grown
    tapOn(h, studio->sideItems[c][item]);
    h.wait(0.5);
}

TEST(WeddingView, AfterChoicesInTheMakeupAndDressUpLevelsTheCoupleWearsThem) {
    GameHarness h(sceneOnly());
    struct Choice {
        int category, item;
    };
    struct Studio {
        std::shared_ptr<Scene> (*create)();
        std::vector<Choice> choices;  // free items only (no rewarded-video lock)
    };
    const Studio kStudios[] = {
        {&MakeupView::createScene, {{1, 2}, {2, 2}}},  // hair 2, nose ring 2
        {&DressupView::createScene, {{2, 1}, {1, 1}}},  // dress 1, then hair 1 over the makeup's
        {&MenDressup::createScene, {{1, 1}, {3, 2}}},   // outfit 1 and headwear 2
    };
    for (const Studio& st : kStudios) {
        h.show(st.create());
        h.wait(2.1);
        for (Choice c : st.choices) chooseInStudio(h, h.layer<PanelStudio>(), c.category, c.item);
    }
    h.show(WeddingView::createScene());
    auto* s = h.layer<WeddingView>();
    expectPictures(s->brideLayer, s->groomLayer,
                   {{true, "MV_Hair1.png", {true}},        {true, "MV_Hair2.png", {}},
                    {true, "MV_Nosering2.png", {true}},    {true, "DV_Dress1.png", {true}},
                    {false, "MDV_Panel1_UI1.png", {true}}, {false, "MDV_Panel3_UI2.png", {true}},
                    {false, "MDV_Panel2_UI1.png", {false}}});
}

TEST(WeddingView, TheCoupleWearsTheChoicesOfTheDressUpLevels) {
    Wedding w(true, chooseForTheCouple);
    expectChosenCouple(w.s->brideLayer, w.s->groomLayer);
    w.shots->shot(w.h, "WeddingView_chosenCouple");
}

// The upright rite fitted into the wide canvas: the design scaled 0.75 to its height and
// centred, so the panel stands at the canvas's bottom centre and Next in the design's corner.
TEST(WeddingView, InLandscapeThePanelIsCentredOnTheWideCanvasAndTheRiteCompletes) {
    Wedding w(true, nullptr, landscapeOnly());
    EXPECT_EQ(w.s->panelSprite->position(), (Vec2{384, 0}));
    EXPECT_EQ(w.s->convertToWorldSpace(w.s->panelSprite->position()), (Vec2{512, 0}));
    for (int step = 1; step <= 6; ++step) w.takeStep(step);
    EXPECT_GT(w.s->nextButton->numberOfRunningActions(), 0);
    EXPECT_EQ(w.s->nextButton->position(), (Vec2{708, 964}));
    EXPECT_EQ(w.s->convertToWorldSpace(w.s->nextButton->position()), (Vec2{755, 723}));
    expectOnCanvas(w.s->nextButton, "Next");
    w.shots->shot(w.h, "WeddingView_landscape");
    tapOn(w.h, w.s->nextButton);
    expectLoadingFor(w.h, 16);
}

TEST(WeddingView, OnAPhoneEveryToolIsTappedInThePanelAndNextIsInReach) {
    Wedding w(true, chooseForTheCouple, phoneOnly());
    ASSERT_TRUE(isPhone);
    for (int step = 1; step <= 6; ++step) {
        expectOnCanvas(w.s->panelTools[step - 1], "the current tool");
        w.takeStep(step);
    }
    ASSERT_GT(w.s->nextButton->numberOfRunningActions(), 0);
    expectOnCanvas(w.s->menuButton, "Menu");
    expectOnCanvas(w.s->nextButton, "Next");
    w.h.wait(0.3);
    w.shots->shot(w.h, "WeddingView_phone_end");
    tapOn(w.h, w.s->nextButton);
    expectLoadingFor(w.h, 16);
}
