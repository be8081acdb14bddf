/*
 * Holds one shared set of routes; setRoutes overwrites every slot together, nulls included.
 */
#include "toolkit/Routes.h"

#include "engine/nodes/Scene.h"

namespace {
Routes g_routes;
}

void setRoutes(const Routes& routes) { g_routes = routes; }
const Routes& routes() { return g_routes; }

std::shared_ptr<mg::Scene> routedScene(SceneId id) { return g_routes.sceneFor ? g_routes.sceneFor(id) : nullptr; }
