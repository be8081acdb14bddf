// What the phone call, engagement, photo shoot, wedding and house entry share: touches
// before the two-second registration are not delivered, the back key does nothing in them,
// and Menu leaves for level selection through the loading screen with an advertisement.
#include <gtest/gtest.h>

#include <functional>

#include "scenes/CallView.h"
#include "scenes/EngegmentView.h"
#include "scenes/GrahPravesh.h"
#include "scenes/PhotoShoot.h"
#include "scenes/WeddingView.h"
#include "tests/scenes/ceremony/TestSupport.h"

using namespace mg;
using namespace ceremony_test;

namespace {
struct SceneCase {
    const char* name;
    std::function<std::shared_ptr<Scene>()> create;
    std::function<Sprite*(GameHarness&)> menu;
};
template <typename T>
SceneCase sceneCase(const char* name) {
    return {name, [] { return T::createScene(); }, [](GameHarness& h) { return h.layer<T>()->menuButton; }};
}
const SceneCase kScenes[] = {sceneCase<CallView>("CallView"), sceneCase<EngegmentView>("EngegmentView"),
                             sceneCase<PhotoShoot>("PhotoShoot"), sceneCase<WeddingView>("WeddingView"),
                             sceneCase<GrahPravesh>("GrahPravesh")};
}  // namespace

TEST(CeremonyScenes, TouchesWaitForRegistrationTheBackKeyIsIgnoredAndMenuLeavesForLevelSelection) {
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE(c.name);
        GameHarness h(sceneOnly());
        h.show(c.create());
        ASSERT_EQ(h.runningName(), c.name);
        Sprite* menu = c.menu(h);
        h.wait(1.9);
        tapOn(h, menu);
        EXPECT_EQ(menu->opacity(), 255) << "not delivered before registration";
        h.wait(0.2);
        h.backKey();
        h.wait(0.5);
        EXPECT_FALSE(Director::get().hasPendingScene());
        EXPECT_EQ(h.runningName(), c.name);
        tapOn(h, menu);
        EXPECT_EQ(menu->opacity(), 254);
        expectLoadingFor(h, 20);
    }
}
