// What the haldi and Ganesh scene tests share: where a finger finds a node, dragging an
// offering to the spot that puts its copy over its place, the exits, and counting
// bursts and sounds.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "globals/Globals.h"
#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "scenes/offering/OfferingScene.h"
#include "screens/LoadingScreen.h"
#include "harness/GameHarness.h"
#include "tests/scenes/ceremony/TestSupport.h"
#include "tests/scenes/spa/Shots.h"

namespace ritual_test {

// Window shapes every scene is played on: tablet portrait and landscape, a phone.
struct Shape {
    const char* name;
    float width, height;
    bool landscape() const { return width > height; }
};
inline constexpr Shape kShapes[] = {{"portrait", 768, 1024}, {"landscape", 1024, 768}, {"phone", 640, 1136}};

inline mg::HarnessOptions optionsFor(const Shape& shape) {
    mg::HarnessOptions o;
    o.windowWidth = shape.width;
    o.windowHeight = shape.height;
    o.launch = false;
    return o;
}
// The device profile start-up would find for the shape (the harness does not launch).
inline void useDevice(const Shape& shape) {
    const mg::DeviceProfile p = mg::classifyDevice(shape.width, shape.height);
    isPhone = p.isPhone;
    phoneScale = p.phoneScale;
    phonePosChange = p.phonePosChange;
}

// A point of a node's own content, in canvas points.
inline mg::Vec2 worldOf(const mg::Node* n, mg::Vec2 local) { return n->convertToWorldSpace(local); }
using ceremony_test::centreOf;
using ceremony_test::countParticles;
using ceremony_test::expectLoadingFor;
// A layer-space point in canvas points.
inline mg::Vec2 canvasOf(const mg::Node* layer, mg::Vec2 p) { return layer->convertToWorldSpace(p); }

// Picks panel item i and drags it until its copy (100 points above the finger) lies over
// `target` (layer space), then lifts.
inline void dragOfferingTo(mg::GameHarness& h, OfferingScene* s, int i, mg::Vec2 target,
                           double seconds = 0.4) {
    h.drag(centreOf(s->panelItems[i]), canvasOf(s, target - mg::Vec2{0, 100}), seconds);
}
inline void placeOffering(mg::GameHarness& h, OfferingScene* s, int i) {
    dragOfferingTo(h, s, i, s->placedItems[i]->position());
}

inline int countSounds(mg::GameHarness& h, const std::string& file) {
    int n = 0;
    for (auto& e : h.sound().effects()) n += e.file == file;
    return n;
}
inline bool sawScene(const mg::GameHarness& h, const std::string& name) {
    for (auto& s : h.sceneChanges())
        if (s == name) return true;
    return false;
}

// Every placed offering that overlaps the panel is drawn over it (and under a dragged copy),
// so a child sees it land. Returns how many overlap it.
inline int expectPlacedOverThePanel(const OfferingScene* s) {
    int overlapping = 0;
    for (const mg::Sprite* placed : s->placedItems) {
        if (placed->tag() != 2 || !placed->boundingBox().intersectsRect(s->toolPanel->boundingBox())) continue;
        ++overlapping;
        const mg::Node* panel = s->toolPanel;
        EXPECT_TRUE(placed->localZOrder() > panel->localZOrder() ||
                    (placed->localZOrder() == panel->localZOrder() &&
                     placed->orderOfArrival() > panel->orderOfArrival()))
            << placed->file();
        EXPECT_LT(placed->localZOrder(), 10) << placed->file();  // under a dragged copy
    }
    return overlapping;
}

// The Next button's spot is unreachable until it pulses; then a tap leaves.
inline void expectNextClosed(mg::GameHarness& h, const RitualScene* s) {
    EXPECT_FLOAT_EQ(s->nextButton->scaleX(), 0.0f);
    EXPECT_EQ(s->nextButton->numberOfRunningActions(), 0);
}

// Menu taps into the loading screen for level selection.
inline void expectMenuLeaves(mg::GameHarness& h, const RitualScene* s) {
    h.tap(centreOf(s->menuButton));
    EXPECT_EQ(s->menuButton->opacity(), 254);
    expectLoadingFor(h, 20);
}

// Taps a pulsing Next; `next` is the scene that must follow without the loading screen.
inline void expectNextOpensDirectly(mg::GameHarness& h, const RitualScene* s, const std::string& next) {
    ASSERT_GT(s->nextButton->numberOfRunningActions(), 0);
    h.wait(0.3);
    h.tap(centreOf(s->nextButton));
    h.wait(0.5);
    EXPECT_EQ(h.runningName(), next);
    EXPECT_FALSE(sawScene(h, "LoadingScreen"));
}

// Saves a frame drawn offscreen as <build>/shots/<name>.png (the fixture made `shots` before
// showing its scene; frames are drawn only when a shot is taken).
inline void saveShot(mg::GameHarness& h, spa_test::Shots* shots, const std::string& name) {
    ASSERT_NE(shots, nullptr);
    EXPECT_TRUE(shots->take(h, name));
}

}  // namespace ritual_test
