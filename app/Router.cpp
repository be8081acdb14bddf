/*
 * Two constant tables answer every lookup: the menu screens, and the levels with their follow-up
 * scenes in play order. Going from an id to a scene scans both tables, while going from a scene to
 * its successor finds the row by class name and takes the one after it. installRoutes hands these
 * lookups to the toolkit as function pointers. Nothing here changes at run time, so the order of
 * the level rows is what decides where Next leads.
 */
#include "app/Router.h"

#include <algorithm>

#include "engine/nodes/Scene.h"
#include "scenes/CallView.h"
#include "scenes/CarView.h"
#include "scenes/CardOpen.h"
#include "scenes/CardView.h"
#include "scenes/DressupView.h"
#include "scenes/EngegmentView.h"
#include "scenes/GaneshSthapanView1.h"
#include "scenes/GaneshSthapanView2.h"
#include "scenes/GaneshSthapanView3.h"
#include "scenes/GrahPravesh.h"
#include "scenes/Haldi.h"
#include "scenes/HaldiMaking.h"
#include "scenes/HandDecoration.h"
#include "scenes/HandSpa.h"
#include "scenes/LegDecoration.h"
#include "scenes/LegSpa.h"
#include "scenes/MakeupView.h"
#include "scenes/MenDressup.h"
#include "scenes/PhotoShoot.h"
#include "scenes/WeddingView.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/LoadingVideo.h"
#include "screens/MainScreen.h"

namespace {

struct Route {
    SceneId id;
    SceneFactory create;
};

// The screens around the levels.
const Route kMenus[] = {
    {SceneId::MainScreen, &MainScreen::createScene},
    {SceneId::LevelScreen, &LevelScreen::createScene},
};

// The levels in the order Next leads through them, each followed by the scenes it opens
// directly. A row names its class once: the class name the table is searched by is that
// very class's.
#define MG_LEVEL(Class) {#Class, SceneId::Class, &Class::createScene}
// A follow-up row carries no id, so it cannot be opened by id; it is reached by name as some row's
// successor.
#define MG_FOLLOW_UP(Class) {#Class, std::nullopt, &Class::createScene}
const LevelStop kLevelOrder[] = {
    MG_LEVEL(CallView),
    MG_LEVEL(EngegmentView),
    MG_LEVEL(PhotoShoot),
    MG_LEVEL(CardView),
    MG_FOLLOW_UP(CardOpen),
    MG_LEVEL(CarView),
    MG_LEVEL(HandSpa),
    MG_LEVEL(LegSpa),
    MG_LEVEL(HaldiMaking),
    MG_FOLLOW_UP(Haldi),
    MG_LEVEL(HandDecoration),
    MG_LEVEL(LegDecoration),
    MG_LEVEL(MakeupView),
    MG_LEVEL(DressupView),
    MG_LEVEL(MenDressup),
    MG_LEVEL(GaneshSthapanView1),
    MG_FOLLOW_UP(GaneshSthapanView2),
    MG_FOLLOW_UP(GaneshSthapanView3),
    MG_LEVEL(WeddingView),
    MG_LEVEL(GrahPravesh),
};
#undef MG_LEVEL
#undef MG_FOLLOW_UP

SceneFactory factoryFor(SceneId id) {
    for (const Route& r : kMenus)
        if (r.id == id) return r.create;
    for (const LevelStop& s : kLevelOrder)
        if (s.id == id) return s.create;
    return nullptr;
}

}  // namespace

std::span<const LevelStop> levelOrder() { return kLevelOrder; }

const LevelStop* stopAfter(std::string_view scene) {
    const auto* end = std::end(kLevelOrder);
    // "CardView" yields the CardOpen row, "GrahPravesh" yields null because its successor would be
    // the end, and an unlisted name yields null as well.
    const auto* it = std::find_if(std::begin(kLevelOrder), end, [scene](const LevelStop& s) { return s.scene == scene; });
    return it == end || it + 1 == end ? nullptr : it + 1;
}

std::shared_ptr<mg::Scene> createSceneForId(SceneId id) {
    const SceneFactory create = factoryFor(id);
    return create ? create() : nullptr;
}

bool isRoutableSceneId(SceneId id) { return factoryFor(id) != nullptr; }

std::vector<SceneId> routedSceneIds() {
    std::vector<SceneId> ids;
    for (const Route& r : kMenus) ids.push_back(r.id);
    for (const LevelStop& s : kLevelOrder)
        if (s.id) ids.push_back(*s.id);
    // The tables stand in play order, so the ids need sorting to come out in increasing order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void installRoutes() {
    setRoutes({&createSceneForId, &stopAfter, &LoadingScreen::createScene, &LoadingVideo::createScene});
}
