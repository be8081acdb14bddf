// Small helpers the ceremony scene tests share: where to tap a node, what the loading
// screen a scene left through was asked for, the couple's pictures and offscreen shots.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/AppDelegate.h"
#include "globals/Globals.h"
#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/NodeDump.h"
#include "engine/render/SdlRenderer.h"
#include "screens/LoadingScreen.h"
#include "harness/GameHarness.h"
#include "harness/plays/Touch.h"

namespace ceremony_test {

// A harness that runs no launch: the test shows its scene itself. Portrait by default.
inline mg::HarnessOptions sceneOnly(float windowWidth = 768, float windowHeight = 1024) {
    mg::HarnessOptions o;
    o.launch = false;
    o.windowWidth = windowWidth;
    o.windowHeight = windowHeight;
    return o;
}
inline mg::HarnessOptions landscapeOnly() { return sceneOnly(1024, 768); }
// A phone held upright (short-to-long 0.56): the layer is squeezed along its height and the
// corner buttons are lifted by phonePosChange.
inline mg::HarnessOptions phoneOnly() { return sceneOnly(640, 1136); }

// The device profile start-up would find for the harness's window (a scene-only harness does
// not launch); call before the scene is created.
inline void useWindowProfile() {
    const mg::Size w = mg::Director::get().windowSize();
    const mg::DeviceProfile p = mg::classifyDevice(w.width, w.height);
    isPhone = p.isPhone;
    phoneScale = p.phoneScale;
    phonePosChange = p.phonePosChange;
}

// The centre of a node's box, in canvas points (where a finger would touch it), and a tap
// there (harness/plays/Touch.h).
using play::centreOf;
using play::tapOn;

// The node's whole box lies on the canvas, where the player can see and reach it.
inline void expectOnCanvas(const mg::Node* n, const char* what) {
    const mg::Rect b = n->boundingBox();
    const mg::Node* p = n->parent();
    const mg::Vec2 lo = p ? p->convertToWorldSpace({b.minX(), b.minY()}) : mg::Vec2{b.minX(), b.minY()};
    const mg::Vec2 hi = p ? p->convertToWorldSpace({b.maxX(), b.maxY()}) : mg::Vec2{b.maxX(), b.maxY()};
    const mg::Size c = mg::Director::get().canvasSize();
    EXPECT_TRUE(lo.x >= 0 && lo.y >= 0 && hi.x <= c.width && hi.y <= c.height)
        << what << " spans (" << lo.x << ", " << lo.y << ") to (" << hi.x << ", " << hi.y << ")";
}
// The centre of the node's box lies on the canvas: a finger can tap it, though the picture
// may reach past the edge (a hand coming in from the side).
inline void expectInReach(const mg::Node* n, const char* what) {
    const mg::Vec2 c = centreOf(n);
    const mg::Size canvas = mg::Director::get().canvasSize();
    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x <= canvas.width && c.y <= canvas.height)
        << what << " is centred at (" << c.x << ", " << c.y << ")";
}

// Lets a press bounce finish, then checks that the loading screen runs for `sceneId`,
// with or without an advertisement.
inline void expectLoadingFor(mg::GameHarness& h, int sceneId, bool advertisement = true) {
    h.wait(0.5);
    auto* loading = h.layer<LoadingScreen>();
    ASSERT_NE(loading, nullptr) << "running: " << h.runningName();
    EXPECT_EQ(sceneNumber(loading->targetSceneId), sceneId);
    EXPECT_EQ(loading->showAd, advertisement);
}

// Every picture, sound and particle file the scene asked for so far is in the pack.
inline void expectNothingMissing(const mg::GameHarness& h) {
    for (auto& e : h.events("missing")) ADD_FAILURE() << "missing asset: " << e.value("file", "");
}

inline int countParticles(const mg::GameHarness& h, const std::string& file) {
    int n = 0;
    for (auto& e : h.events("particle")) n += e.value("file", "") == file;
    return n;
}

}  // namespace ceremony_test

namespace ceremony_test {

inline int itemTaps(mg::GameHarness& h) {
    int n = 0;
    for (auto& e : h.sound().effects()) n += e.file == "TapButton63.mp3";
    return n;
}

// Every sprite of a node dump whose picture is `file`: its visibility, one entry each.
inline void findPictures(const nlohmann::json& node, const std::string& file, std::vector<bool>& visible) {
    if (node.value("file", "") == file) visible.push_back(node.value("visible", true));
    if (node.contains("children"))
        for (auto& c : node["children"]) findPictures(c, file, visible);
}
inline std::vector<bool> picturesIn(const mg::Node* n, const std::string& file) {
    std::vector<bool> v;
    findPictures(mg::dumpTree(*n), file, v);
    return v;
}

struct PictureCase {
    bool bride;  // in the bride's layer, else the groom's
    const char* file;
    std::vector<bool> visible;  // one entry per sprite showing it; {} = not there
};

inline void expectPictures(const mg::Node* bride, const mg::Node* groom, const std::vector<PictureCase>& cases) {
    for (const PictureCase& c : cases)
        EXPECT_EQ(picturesIn(c.bride ? bride : groom, c.file), c.visible) << c.file;
}

// The couple of a player who skipped the makeup, dress-up and groom dress-up levels.
inline void expectDefaultCouple(const mg::Node* bride, const mg::Node* groom) {
    expectPictures(bride, groom,
                   {{true, "DV_Dress0.png", {true}},        {true, "SV_Character2.png", {true}},
                    {true, "MV_Hair0.png", {true}},         {true, "MV_EyeBallUsed0.png", {true}},
                    {true, "MV_UseItem_4_0.png", {true}},   {true, "MV_EyeBrow0.png", {true}},
                    {true, "MV_UseItem_5_0.png", {true, true}},  // lips and lipstick
                    {true, "MV_Earing1.png", {false}},      {true, "MV_Necklace1.png", {false}},
                    {true, "MV_Nosering1.png", {false}},    {true, "MV_Bindi1.png", {false}},
                    {true, "MV_Tika1.png", {false}},        {true, "MV_UseItem_3_1.png", {false}},
                    {true, "MV_UseItem_2_8.png", {false}},  {false, "MD_Face1.png", {true}},
                    {false, "MDV_Panel1_UI0.png", {true}},  {false, "MDV_Panel2_UI1.png", {false}},
                    {false, "MDV_Panel3_UI1.png", {false}}});
}

// The choices as the makeup, bridal dress-up and groom dress-up levels leave them.
inline void chooseForTheCouple() {
    WhichHairTouch = 3;
    WhichEaringTouch = 2;
    WhichEyeShadowTouch = 5;
    WhichLipstickTouch = 7;
    WhichTikaTouch = 4;
    WhichDressTouch = 6;
    WhichBoyItems[1] = 2;
    WhichBoyItems[2] = 9;
}

inline void expectChosenCouple(const mg::Node* bride, const mg::Node* groom) {
    expectPictures(bride, groom,
                   {{true, "MV_Hair3.png", {true}},        {true, "MV_Hair0.png", {}},
                    {true, "MV_Earing2.png", {true}},      {true, "MV_UseItem_3_5.png", {true}},
                    {true, "MV_UseItem_5_7.png", {true}},  {true, "MV_UseItem_5_0.png", {true}},  // the lips stay
                    {true, "MV_Tika4.png", {true}},        {true, "DV_Dress6.png", {true}},
                    {true, "DV_Dress0.png", {}},           {true, "MV_Nosering1.png", {false}},  // not chosen
                    {false, "MDV_Panel1_UI2.png", {true}}, {false, "MDV_Panel1_UI0.png", {}},
                    {false, "MDV_Panel2_UI9.png", {true}}, {false, "MDV_Panel3_UI1.png", {false}}});
}

}  // namespace ceremony_test

namespace ceremony_test {

// Frames drawn offscreen by the SDL backend, but only for a shot, so that a long play
// stays quick. Create before the scene is shown (the aarti snapshot needs real pixels).
class OffscreenShots {
public:
    OffscreenShots() {
        auto renderer = mg::SdlRenderer::createOffscreen(mg::Director::get().canvasSize());
        sdl_ = renderer.get();
        if (renderer) mg::Director::get().setRenderer(std::move(renderer));
        mg::Director::get().setDrawEnabled(false);
    }
    ~OffscreenShots() { mg::Director::get().setDrawEnabled(true); }
    // Draws one frame and keeps it as <build>/shots/<name>.png; false when no renderer
    // could be made or the picture could not be saved.
    bool take(mg::GameHarness& h, const std::string& name) {
        if (!sdl_) return false;
        mg::Director::get().setDrawEnabled(true);
        h.frame();
        mg::Director::get().setDrawEnabled(false);
        const auto dir = std::filesystem::path(MG_BINARY_DIR) / "shots";
        std::filesystem::create_directories(dir);
        return sdl_->savePNG(nullptr, (dir / (name + ".png")).string());
    }
    // The same, as a test expectation.
    void shot(mg::GameHarness& h, const std::string& name) { EXPECT_TRUE(take(h, name)) << name; }

private:
    mg::SdlRenderer* sdl_ = nullptr;
};

}  // namespace ceremony_test
