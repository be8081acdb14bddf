// The router's two tables: every scene id and the scene the loading screen opens for it
// (ids it does not know leave the loading screen on display), and the level order, where
// each level's Next leads, through the loading screen or straight to a follow-up scene.
#include "app/Router.h"

#include <gtest/gtest.h>

#include "globals/Globals.h"
#include "screens/LoadingScreen.h"
#include "harness/GameHarness.h"
#include "toolkit/SceneExit.h"

using namespace mg;

namespace {

// No scene sets whichLevel to this: a row that expects it says the scene leaves it alone.
constexpr int kUntouched = 99;

struct IdRow {
    int id;
    const char* scene;  // running two seconds after the loading screen for `id` came up
    int whichLevel;     // afterwards
};
const IdRow kIds[] = {
    {0, "MainScreen", 0},
    {1, "CallView", 1},
    {2, "EngegmentView", 2},
    {3, "PhotoShoot", 3},
    {4, "CardView", 4},
    {5, "CarView", 5},
    {6, "HandSpa", 6},
    {7, "LegSpa", 7},
    {8, "HaldiMaking", 8},
    {9, "HandDecoration", 9},
    {10, "LegDecoration", 10},
    {11, "MakeupView", 11},
    {12, "DressupView", 12},
    {13, "MenDressup", 13},
    {14, "GaneshSthapanView1", 14},
    {15, "WeddingView", 15},
    {16, "GrahPravesh", 16},
    {20, "LevelScreen", kUntouched},
    {17, "LoadingScreen", kUntouched},
    {18, "LoadingScreen", kUntouched},
    {19, "LoadingScreen", kUntouched},
    {21, "LoadingScreen", kUntouched},
    {-1, "LoadingScreen", kUntouched},
    {100000, "LoadingScreen", kUntouched},
};

struct NextRow {
    const char* from;
    int throughLoading;  // the id Next asks the loading screen for, -1 when it opens `direct`
    const char* direct;
};
const NextRow kNext[] = {
    {"CallView", 2, nullptr},
    {"EngegmentView", 3, nullptr},
    {"PhotoShoot", 4, nullptr},
    {"CardView", -1, "CardOpen"},
    {"CardOpen", 5, nullptr},
    {"CarView", 6, nullptr},
    {"HandSpa", 7, nullptr},
    {"LegSpa", 8, nullptr},
    {"HaldiMaking", -1, "Haldi"},
    {"Haldi", 9, nullptr},
    {"HandDecoration", 10, nullptr},
    {"LegDecoration", 11, nullptr},
    {"MakeupView", 12, nullptr},
    {"DressupView", 13, nullptr},
    {"MenDressup", 14, nullptr},
    {"GaneshSthapanView1", -1, "GaneshSthapanView2"},
    {"GaneshSthapanView2", -1, "GaneshSthapanView3"},
    {"GaneshSthapanView3", 15, nullptr},
    {"WeddingView", 16, nullptr},
};

}  // namespace

TEST(Router, TheLoadingScreenOpensTheSceneOfEveryId) {
    for (const IdRow& row : kIds) {
        SCOPED_TRACE(row.id);
        GameHarness h({.launch = false});
        whichLevel = kUntouched;
        h.show(LoadingScreen::createScene(SceneId{row.id}, false));
        h.wait(1.9);
        EXPECT_EQ(h.runningName(), "LoadingScreen");
        h.wait(0.2);
        EXPECT_EQ(h.runningName(), row.scene);
        EXPECT_EQ(whichLevel, row.whichLevel);
        EXPECT_EQ(isRoutableSceneId(SceneId{row.id}), std::string(row.scene) != "LoadingScreen");
    }
}

TEST(Router, NextLeadsAlongTheLevelOrder) {
    for (const NextRow& row : kNext) {
        for (bool advertisement : {true, false}) {
            SCOPED_TRACE(std::string(row.from) + (advertisement ? " with" : " without") + " an advertisement");
            GameHarness h({.launch = false});
            h.show(Scene::create());
            openSceneAfter(row.from, advertisement);
            h.frame();
            if (row.direct) {
                EXPECT_EQ(h.runningName(), row.direct);
                continue;
            }
            auto* loading = h.layer<LoadingScreen>();
            ASSERT_NE(loading, nullptr) << "running: " << h.runningName();
            EXPECT_EQ(sceneNumber(loading->targetSceneId), row.throughLoading);
            EXPECT_EQ(loading->showAd, advertisement);
        }
    }
}

TEST(Router, TheLastLevelAndTheScreensAroundTheLevelsLeadNowhere) {
    for (const char* scene : {"GrahPravesh", "MainScreen", "LevelScreen", "LoadingScreen", "SceneFrame"})
        EXPECT_EQ(stopAfter(scene), nullptr) << scene;
}

TEST(Router, ListsTheIdsItOpensInIncreasingOrder) {
    std::vector<int> numbers;
    for (SceneId id : routedSceneIds()) numbers.push_back(sceneNumber(id));
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20}));
}
