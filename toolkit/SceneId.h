// The ids the loading screen is asked to open: 0 the title, 1-16 the levels (a level's
// number is its id), 20 level selection. Any other value is an id the router does not know,
// which leaves the loading screen on display. The numbers are kept on disk (the scene
// picture lists) and a level's is also its whichLevel: they do not change.
#pragma once
#include <cassert>

enum class SceneId : int {
    MainScreen = 0,
    CallView = 1,
    EngegmentView = 2,
    PhotoShoot = 3,
    CardView = 4,
    CarView = 5,
    HandSpa = 6,
    LegSpa = 7,
    HaldiMaking = 8,
    HandDecoration = 9,
    LegDecoration = 10,
    MakeupView = 11,
    DressupView = 12,
    MenDressup = 13,
    GaneshSthapanView1 = 14,
    WeddingView = 15,
    GrahPravesh = 16,
    LevelScreen = 20,
};

constexpr int sceneNumber(SceneId id) { return static_cast<int>(id); }

// The scene of level `level` (1-16, as kept in whichLevel).
constexpr SceneId levelSceneId(int level) {
    assert(level >= 1 && level <= 16);
    return SceneId{level};
}
