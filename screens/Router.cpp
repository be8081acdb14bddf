/*
 * Turns a numeric scene id into a newly built scene by searching a constant table of ids and
 * factory functions. The table is put together at compile time: a screen whose header is found
 * defines a macro, and that macro admits its row. Both lookups walk the same table with the same
 * test, so an id reported as routable is one that createSceneForId has a factory for.
 */
#include "screens/Router.h"

#include "engine/nodes/Scene.h"

// Each screen joins the table as soon as its header exists.
#if __has_include("screens/MainScreen.h")
#include "screens/MainScreen.h"
// The same name is tested again by the #ifdef in kRoutes. If the two spellings differ, the row
// drops out without a compile error and the id finds no scene.
#define MG_HAS_MainScreen 1
#endif
#if __has_include("screens/LevelScreen.h")
#include "screens/LevelScreen.h"
#define MG_HAS_LevelScreen 1
#endif
#if __has_include("scenes/CallView.h")
#include "scenes/CallView.h"
#define MG_HAS_CallView 1
#endif
#if __has_include("scenes/EngegmentView.h")
#include "scenes/EngegmentView.h"
#define MG_HAS_EngegmentView 1
#endif
#if __has_include("scenes/PhotoShoot.h")
#include "scenes/PhotoShoot.h"
#define MG_HAS_PhotoShoot 1
#endif
#if __has_include("scenes/CardView.h")
#include "scenes/CardView.h"
#define MG_HAS_CardView 1
#endif
#if __has_include("scenes/CarView.h")
#include "scenes/CarView.h"
#define MG_HAS_CarView 1
#endif
#if __has_include("scenes/HandSpa.h")
#include "scenes/HandSpa.h"
#define MG_HAS_HandSpa 1
#endif
#if __has_include("scenes/LegSpa.h")
#include "scenes/LegSpa.h"
#define MG_HAS_LegSpa 1
#endif
#if __has_include("scenes/HaldiMaking.h")
#include "scenes/HaldiMaking.h"
#define MG_HAS_HaldiMaking 1
#endif
#if __has_include("scenes/HandDecoration.h")
#include "scenes/HandDecoration.h"
#define MG_HAS_HandDecoration 1
#endif
#if __has_include("scenes/LegDecoration.h")
#include "scenes/LegDecoration.h"
#define MG_HAS_LegDecoration 1
#endif
#if __has_include("scenes/MakeupView.h")
#include "scenes/MakeupView.h"
#define MG_HAS_MakeupView 1
#endif
#if __has_include("scenes/DressupView.h")
#include "scenes/DressupView.h"
#define MG_HAS_DressupView 1
#endif
#if __has_include("scenes/MenDressup.h")
#include "scenes/MenDressup.h"
#define MG_HAS_MenDressup 1
#endif
#if __has_include("scenes/GaneshSthapanView1.h")
#include "scenes/GaneshSthapanView1.h"
#define MG_HAS_GaneshSthapanView1 1
#endif
#if __has_include("scenes/WeddingView.h")
#include "scenes/WeddingView.h"
#define MG_HAS_WeddingView 1
#endif
#if __has_include("scenes/GrahPravesh.h")
#include "scenes/GrahPravesh.h"
#define MG_HAS_GrahPravesh 1
#endif

namespace {
using Factory = std::shared_ptr<mg::Scene> (*)();
// One table row; create is null only in the closing row, and both lookups check it before
// comparing ids.
struct Route {
    int id;
    Factory create;
};
// The trailing comma is part of the macro, so rows can come and go without breaking the
// initializer. Class needs a static createScene that takes no arguments and returns a shared_ptr
// to mg::Scene, or its address won't convert to Factory.
#define MG_ROUTE(id, Class) {id, &Class::createScene},
// The closing {-1, nullptr} row stands outside the conditions, so the array has an element even
// when no screen header is found.
const Route kRoutes[] = {
#ifdef MG_HAS_MainScreen
    MG_ROUTE(0, MainScreen)
#endif
#ifdef MG_HAS_CallView
    MG_ROUTE(1, CallView)
#endif
#ifdef MG_HAS_EngegmentView
    MG_ROUTE(2, EngegmentView)
#endif
#ifdef MG_HAS_PhotoShoot
    MG_ROUTE(3, PhotoShoot)
#endif
#ifdef MG_HAS_CardView
    MG_ROUTE(4, CardView)
#endif
#ifdef MG_HAS_CarView
    MG_ROUTE(5, CarView)
#endif
#ifdef MG_HAS_HandSpa
    MG_ROUTE(6, HandSpa)
#endif
#ifdef MG_HAS_LegSpa
    MG_ROUTE(7, LegSpa)
#endif
#ifdef MG_HAS_HaldiMaking
    MG_ROUTE(8, HaldiMaking)
#endif
#ifdef MG_HAS_HandDecoration
    MG_ROUTE(9, HandDecoration)
#endif
#ifdef MG_HAS_LegDecoration
    MG_ROUTE(10, LegDecoration)
#endif
#ifdef MG_HAS_MakeupView
    MG_ROUTE(11, MakeupView)
#endif
#ifdef MG_HAS_DressupView
    MG_ROUTE(12, DressupView)
#endif
#ifdef MG_HAS_MenDressup
    MG_ROUTE(13, MenDressup)
#endif
#ifdef MG_HAS_GaneshSthapanView1
    MG_ROUTE(14, GaneshSthapanView1)
#endif
#ifdef MG_HAS_WeddingView
    MG_ROUTE(15, WeddingView)
#endif
#ifdef MG_HAS_GrahPravesh
    MG_ROUTE(16, GrahPravesh)
#endif
#ifdef MG_HAS_LevelScreen
    MG_ROUTE(20, LevelScreen)
#endif
    {-1, nullptr},
};
}  // namespace

// Builds a new scene on each call that finds a row. Id 20 runs LevelScreen::createScene; 17
// matches no row and gives null; -1 equals the closing row's id, but its null create rules it out.
std::shared_ptr<mg::Scene> createSceneForId(int id) {
    for (const Route& r : kRoutes)
        if (r.create && r.id == id) return r.create();
    return nullptr;
}

// Answers from the table alone, without the cost of building a scene.
bool isRoutableSceneId(int id) {
    for (const Route& r : kRoutes)
        if (r.create && r.id == id) return true;
    return false;
}
