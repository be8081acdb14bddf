// Every level scene in every way a device is held: tablet and phone, portrait and landscape.
// In each shape the scene is played to its end by touches alone, its corner buttons lie
// wholly on the canvas and take their taps (Menu to level selection, Next on to what
// follows), and what the level is about (hand, leg, face, couple, card, body, idol) is at
// least 80% on the canvas, where the child can see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "globals/Globals.h"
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
#include "tests/scenes/ceremony/TestSupport.h"
#include "tests/scenes/dressup/StudioTest.h"
#include "tests/scenes/mehndi/MehndiPlay.h"
#include "tests/scenes/offering/RitualTestSupport.h"
#include "tests/scenes/spa/SpaPlay.h"

using namespace mg;
using ceremony_test::centreOf;
using ceremony_test::expectOnCanvas;
using ceremony_test::tapOn;

namespace {

// One window size to test. The name becomes a suffix of the test name, so it may hold only
// letters, digits and underscores, and no two shapes may share one.
struct DeviceShape {
    const char* name;
    float width, height;
};
// Two aspect ratios, 3:4 and 9:16, each upright and turned. Both parameterised suites below loop
// over this table, so one more row adds a cell for every scene and every studio.
const DeviceShape kDeviceShapes[] = {
    {"tabletPortrait", 768, 1024},
    {"tabletLandscape", 1024, 768},
    {"phonePortrait", 1080, 1920},
    {"phoneLandscape", 1920, 1080},
};

// --- measuring ---------------------------------------------------------------------------

// The part of a node's picture that the level shows: its box in the scene layer's space,
// cut to the design square (1024 x 1024 points from the layer's origin, which holds the
// design in either orientation). Pictures that reach past it, such as an arm running up
// out of the picture or a flap opening past the top, are meant to be cut there.
Rect shownPart(const Node* n, const Node* layer) {
    // The box goes up to world space and down again into the layer's, which takes in whatever
    // parents lie between the two. Only two opposite corners are converted on the way down, which
    // is enough while the layer itself is moved and scaled but not rotated.
    const AffineTransform toWorld = n->nodeToWorldTransform();
    const Rect world = toWorld.applyToRect({0, 0, n->contentSize().width, n->contentSize().height});
    const Vec2 lo = layer->convertToNodeSpace({world.minX(), world.minY()});
    const Vec2 hi = layer->convertToNodeSpace({world.maxX(), world.maxY()});
    // A box from x = -200 to 300 is cut to 0 to 300. One that lies wholly outside the square would
    // get a negative width or height; the max in the return turns that into 0, which shareOnCanvas
    // reads as nothing shown.
    const float x0 = std::max(lo.x, 0.0f), y0 = std::max(lo.y, 0.0f);
    const float x1 = std::min(hi.x, 1024.0f), y1 = std::min(hi.y, 1024.0f);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The share of that part which lies on the canvas; negative when nothing of it is shown
// (a picture scaled to nothing, hidden or not yet in).
float shareOnCanvas(const Node* n, const Node* layer) {
    const Rect part = shownPart(n, layer);
    const float area = part.size.width * part.size.height;
    // Returning here also keeps the division below from meeting a zero area.
    if (!n->isVisible() || area <= 0) return -1;
    const Vec2 lo = layer->convertToWorldSpace({part.minX(), part.minY()});
    const Vec2 hi = layer->convertToWorldSpace({part.maxX(), part.maxY()});
    const Size c = Director::get().canvasSize();
    // The part is cut a second time, now to the canvas. One that runs from x = -20 to 80 and fits
    // in height keeps 80 of its 100 points, a share of 0.8, which just meets the limit.
    const float w = std::max(0.0f, std::min(hi.x, c.width) - std::max(lo.x, 0.0f));
    const float h = std::max(0.0f, std::min(hi.y, c.height) - std::max(lo.y, 0.0f));
    return w * h / ((hi.x - lo.x) * (hi.y - lo.y));
}

// Every shown node of the subject is at least 80% on the canvas; the number measured.
int expectSubjectOnCanvas(const std::vector<const Node*>& subject, const Node* layer, const char* when) {
    // The caller adds up the counts from the start and the end of the level. Without them a
    // subject that never appeared would pass, as hidden nodes are skipped and nothing would be
    // compared.
    int measured = 0;
    for (const Node* n : subject) {
        const float share = shareOnCanvas(n, layer);
        if (share < 0) continue;
        ++measured;
        const Rect b = shownPart(n, layer);
        // EXPECT lets the remaining nodes be measured after a failure; the fatal ASSERT form does
        // not compile in a function that returns a value.
        EXPECT_GE(share, 0.8f) << "only " << int(share * 100) << "% of the subject is on the canvas " << when
                               << ": its part from (" << b.minX() << ", " << b.minY() << ") to (" << b.maxX()
                               << ", " << b.maxY() << ") in the layer";
    }
    return measured;
}

// --- playing -----------------------------------------------------------------------------

void waitForNextPulse(GameHarness& h, const Node* next, double upTo) {
    // Looks every half second and stops at the first action running on Next, so 30 seconds means
    // at most 60 waits. Running out of time is not reported here; the test's own check that the
    // level is done catches it.
    for (double t = 0; t < upTo && next->numberOfRunningActions() == 0; t += 0.5) h.wait(0.5);
}

// The call needs no touches: it runs by itself and the level is over once Next starts to pulse,
// for which a minute is allowed.
void playCall(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<CallView*>(f);
    waitForNextPulse(h, s->nextButton, 60);
}

void playEngagement(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<EngegmentView*>(f);
    // The indices start again at 0 in each phase because the panel is used anew. The pauses belong
    // to the play: each tap is given time to take effect before the following one.
    auto tool = [&](int i) { tapOn(h, s->panelTools[i]), h.wait(0.45); };
    auto next = [&] { h.wait(0.3), tapOn(h, s->nextButton), h.wait(2.1); };
    tool(0), tool(1), next();
    // A failed ASSERT leaves only this helper, not the test that called it. The test then goes on
    // to its own checks, where a level stopped half way shows up as not completed. The same holds
    // for the other play functions.
    ASSERT_EQ(s->phase(), 2);
    tool(0), tool(1), tool(2), next();
    ASSERT_EQ(s->phase(), 3);
    tapOn(h, s->groomHands[0]), h.wait(2.1), next();
    ASSERT_EQ(s->phase(), 4);
    // The last phase ends without next(), since the test itself taps Next after measuring the
    // subject and the buttons.
    tapOn(h, s->brideHands[1]), h.wait(2.1);
}

void playPhotoShoot(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<PhotoShoot*>(f);
    // Backdrop, pose and camera are each used once. The tag checked at the end shows that the
    // first tap was really taken.
    tapOn(h, s->backdropButton), h.wait(0.5);
    tapOn(h, s->poseButton), h.wait(0.5);
    tapOn(h, s->cameraButton), h.wait(1.2);
    EXPECT_EQ(s->backdropButton->tag(), PhotoShoot::kUsed);
}

// Serves both CardView and CarView through their common base, tapping each design button once in
// order.
void playDesignStudio(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<DesignStudio*>(f);
    for (Sprite* button : s->designButtons) tapOn(h, button), h.wait(0.3);
}

void playCardOpen(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<CardOpen*>(f);
    tapOn(h, s->openerSprite);
    h.wait(5.5);
}

void playHandSpa(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<HandSpa*>(f);
    // The tools are used strictly in order. playSharedStep returns true for a step it has played
    // itself; the bowl, the plate and the perfume are left to the branches below.
    for (int t = 0; t < 12; ++t) {
        // Checked before each step, so a step that did not bring on the following tool is reported
        // with that tool's number instead of as a level that never ended.
        ASSERT_EQ(s->panelTools[t]->opacity(), 255) << "tool " << t;
        if (spa_test::playSharedStep(h, s, t)) continue;
        spa_test::Finger finger(h, s);
        if (t == HandSpa::kBowl) {
            // iconPoint gives a point in the scene's space. The harness taps in world space and
            // needs the conversion, while Finger is given the scene and takes such points as they
            // are.
            h.tap(s->convertToWorldSpace(spa_test::iconPoint(s, t)));
            h.wait(1.2);
        } else if (t == HandSpa::kPlate) {
            finger.down(spa_test::iconPoint(s, t));
            finger.glide({403, 769});  // into the bowl
            finger.up();
            h.wait(4.5);
        } else if (t == HandSpa::kPerfume) {
            finger.down(spa_test::iconPoint(s, t));
            finger.glide({503, 794});  // over the hand, held for two seconds
            // The wait must come before the finger is lifted, as the hold is what this step needs.
            h.wait(2.1);
            finger.up();
            h.wait(1.0);
        }
    }
}

void playLegSpa(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<LegSpa*>(f);
    // Every tool before the fish has to be one that playSharedStep knows; a false return would
    // mean a step was left out, so it ends the play at once.
    for (int t = 0; t < LegSpa::kFish; ++t) ASSERT_TRUE(spa_test::playSharedStep(h, s, t)) << "tool " << t;
    h.tap(s->convertToWorldSpace(spa_test::iconPoint(s, LegSpa::kFish)));
    // The fish take their own time after the tap, so Next is watched for up to 30 seconds instead
    // of waiting a fixed while.
    waitForNextPulse(h, s->nextButton, 30);
}

void playHaldiMaking(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<HaldiMaking*>(f);
    const Vec2 target{HaldiMaking::kDropTarget.midX(), HaldiMaking::kDropTarget.midY()};
    // Seconds to wait after each ingredient, by its index in panelItems. The opacity check at the
    // top of the loop fails if the following ingredient is not ready by then.
    const double rest[4] = {2.3, 2.8, 2.0, 1.7};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(s->panelItems[i]->opacity(), 255) << "ingredient " << i;
        // The finger lets go 100 points below the middle of the drop target, not on it; for the
        // spoon the distance is 60.
        h.drag(centreOf(s->panelItems[i]), s->convertToWorldSpace(target - Vec2{0, 100}), 0.3);
        h.wait(rest[i]);
    }
    h.drag(centreOf(s->spoon), s->convertToWorldSpace(target - Vec2{0, 60}), 0.3);
    h.wait(4.2);
}

// A stroke from `start` over the checkpoints in `order`, each reached by the tool's part at
// `reach` from the finger; the finger stays on the canvas.
void haldiStroke(GameHarness& h, Haldi* s, Vec2 start, const std::vector<int>& order, Vec2 reach) {
    const Size canvas = Director::get().canvasSize();
    // Taking the reach away from a checkpoint near the border can put the finger outside the
    // window, where no touch could happen. It is held one point inside, so on a canvas 1080 wide x
    // stays within 1 to 1079.
    auto onCanvas = [&](Vec2 p) {
        return Vec2{std::clamp(p.x, 1.0f, canvas.width - 1), std::clamp(p.y, 1.0f, canvas.height - 1)};
    };
    h.down(start);
    Vec2 at = start;
    for (int k : order) {
        // With a checkpoint at (500, 600) and a reach of (60, 150) the finger goes to (440, 450),
        // which lays the tool's part on the checkpoint. The subtraction is done in the scene's
        // points, before the conversion to world space.
        const Vec2 to = onCanvas(s->convertToWorldSpace(s->checkpoints[k]->position() - reach));
        // Each leg is made in three equal moves, at one third, two thirds and the whole way. All
        // three are measured from the same point, so `at` may change only after the loop.
        for (int step = 1; step <= 3; ++step) h.move(at + (to - at) * (step / 3.0f));
        at = to;
    }
    // One more small move gives the scene another move event at the last checkpoint before the
    // finger is lifted.
    h.move(at + Vec2{0, 3});
    h.up(at);
}

void playHaldi(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<Haldi*>(f);
    // Holds each checkpoint from 0 to 30 exactly once. Both strokes use it, so the remover passes
    // everywhere the leaf has been.
    const std::vector<int> path = {0,  22, 23, 2,  24, 1,  21, 3,  28, 4,  27, 5,  29, 6,  7, 8,
                                   14, 13, 30, 12, 11, 26, 10, 25, 9,  18, 19, 20, 17, 16, 15};
    // The reach is worked out from the tool's picture size: a leaf of 200 by 300 would give (60,
    // 250). A changed picture therefore moves the finger's path with it.
    const Size leaf = s->dragLeaf->contentSize(), remover = s->remover->contentSize();
    haldiStroke(h, s, centreOf(s->jarLeaf), path, {leaf.width * 0.5f - 40, leaf.height * 0.5f + 100});
    // The coating has to be complete before the remover is picked up. strokeCount serves both
    // strokes, each with its own final value.
    ASSERT_EQ(s->strokeCount, Haldi::kCoatingDone);
    h.wait(1.1);
    haldiStroke(h, s, centreOf(s->remover), path, {remover.width * 0.5f - 80, remover.height * 0.5f + 80});
    ASSERT_EQ(s->strokeCount, Haldi::kRemovingDone);
    h.wait(0.5);
}

void playMehndi(GameHarness& h, SceneFrame* f) {
    mehndi_test::applyEveryCategory(h, static_cast<MehndiScene*>(f));
}

// Item 1 of every category of a panel studio.
void playPanelStudio(GameHarness& h, SceneFrame* f, int categories, int toolsPerPage) {
    // Categories count from 1. The number of categories and toolsPerPage come from the scene's row
    // in the table and have to match that scene's panel.
    auto* s = static_cast<PanelStudio*>(f);
    for (int c = 1; c <= categories; ++c) {
        studio_test::chooseItem(h, s, c, 1, toolsPerPage);
        ASSERT_EQ(s->selectedItem, 1) << "category " << c;
    }
}

void playGanesh1(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<OfferingScene*>(f);
    for (int i = 0; i < 6; ++i) {
        ritual_test::placeOffering(h, s, i);
        // Tag 2 marks an offering that has been put in its place; checking it after each one names
        // the first that failed.
        ASSERT_EQ(s->placedItems[i]->tag(), 2) << "offering " << i;
    }
}

void playGanesh2(GameHarness& h, SceneFrame* f) {
    using V2 = GaneshSthapanView2;
    auto* s = static_cast<V2*>(f);
    // The order matters: the pot is poured first, the towel then dries the drops, and the
    // offerings and bowls follow once all 16 drops are dry.
    ritual_test::dragOfferingTo(h, s, V2::Pot, {399, 857});  // over the idol's head
    h.wait(2.0);
    const Vec2 start = centreOf(s->panelItems[V2::Towel]);
    h.down(start);
    // The finger stays down for the whole wipe. Each drop gets two moves, 100 and then 98 points
    // below it, so the towel is still moving when it is at the drop.
    for (Sprite* drop : s->waterDrops) {
        h.move(s->convertToWorldSpace(drop->position() - Vec2{0, 100}));
        h.move(s->convertToWorldSpace(drop->position() - Vec2{0, 98}));
    }
    h.up(start);
    h.wait(0.6);
    ASSERT_EQ(s->driedCount, 16);
    for (int i = V2::BowlA; i <= V2::LastOffering; ++i) {
        ritual_test::placeOffering(h, s, i);
        h.wait(0.6);
    }
    // The two bowls are tapped in turn, twice each.
    for (Sprite* bowl : {s->placedItems[V2::BowlA], s->placedItems[V2::BowlB], s->placedItems[V2::BowlA],
                         s->placedItems[V2::BowlB]}) {
        tapOn(h, bowl);
        h.wait(0.3);
    }
}

void playGanesh3(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<GaneshSthapanView3*>(f);
    for (int i = 0; i < 7; ++i) {
        // Some items are placed by a tap and others by a drag; the scene's own isTapItem decides,
        // so the test follows it if an item changes kind.
        if (GaneshSthapanView3::isTapItem(i))
            tapOn(h, s->panelItems[i]);
        else
            ritual_test::placeOffering(h, s, i);
        h.wait(0.6);
        ASSERT_EQ(s->placedItems[i]->tag(), 2) << "item " << i;
    }
}

void playWedding(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<WeddingView*>(f);
    // Steps count from 1 and panelTools from 0, so step 3 taps panelTools[2]. Steps 3 and 6 are
    // given 3.4 seconds, the others 1.1.
    for (int step = 1; step <= WeddingView::kSteps; ++step) {
        tapOn(h, s->panelTools[step - 1]);
        h.wait(step == 3 || step == 6 ? 3.4 : 1.1);
    }
}

void playHouseEntry(GameHarness& h, SceneFrame* f) {
    auto* s = static_cast<GrahPravesh*>(f);
    tapOn(h, s->panelItems[0]);
    // The second item is tapped only after this long wait, and the kalash held by the lady last.
    h.wait(8.1);  // the aarti close-up, then the kalash rises
    tapOn(h, s->panelItems[1]);
    h.wait(0.5);
    tapOn(h, s->ladyKalash);
    h.wait(0.5);
}

// --- the table ---------------------------------------------------------------------------

struct SceneRow {
    // Must equal the running scene's name, which the test compares with it before and after play.
    // It is also part of the test and screenshot names.
    const char* name;
    std::function<std::shared_ptr<Scene>()> create;
    // Seconds until the scene registers its touch; open() waits a tenth longer.
    float touchDelay;
    // Plays the level to its end but leaves the final Next to the test.
    std::function<void(GameHarness&, SceneFrame*)> play;
    // The corner buttons: Menu first, then Next (null when the level has none), then others.
    std::function<std::vector<Sprite*>(SceneFrame*)> buttons;
    // True once the level is done (Next pulsing, or the last level's Menu).
    std::function<bool(SceneFrame*)> done;
    // What the level is about, measured at its start and its end.
    std::function<std::vector<const Node*>(SceneFrame*)> subject;
    // Where Next leads: a scene id through the loading screen, or a scene opened directly.
    std::variant<int, const char*> next;
};

template <typename T>
std::function<std::shared_ptr<Scene>()> maker() {
    // The scene is created when a test calls this, not when the table is built, since the table is
    // filled before any test has a harness.
    return [] { return T::createScene(); };
}
template <typename T>
std::function<std::vector<Sprite*>(SceneFrame*)> menuAndNext() {
    return [](SceneFrame* f) {
        // The cast is unchecked, so a row must name the same scene class in all of its helpers as
        // in maker.
        auto* s = static_cast<T*>(f);
        return std::vector<Sprite*>{s->menuButton, s->nextButton};
    };
}
template <typename T>
std::function<bool(SceneFrame*)> nextPulses() {
    // Any action running on Next counts as pulsing, whatever it does.
    return [](SceneFrame* f) { return static_cast<T*>(f)->nextButton->numberOfRunningActions() > 0; };
}
template <typename T, typename Get>
std::function<std::vector<const Node*>(SceneFrame*)> subjectOf(Get get) {
    // The nodes are read afresh on each call, so the measurement at the end sees what the scene
    // holds by then.
    return [get](SceneFrame* f) { return get(static_cast<T*>(f)); };
}
using Nodes = std::vector<const Node*>;

const std::vector<SceneRow>& sceneRows() {
    // Built on the first call and kept until the program ends. Each Cell points into this vector,
    // so it must stay unchanged once made.
    static const std::vector<SceneRow> rows = {
        {"CallView", maker<CallView>(), 2, playCall, menuAndNext<CallView>(), nextPulses<CallView>(),
         subjectOf<CallView>([](CallView* s) {
             return Nodes{s->bubbleSprites[0], s->bubbleSprites[1]};
         }),
         2},
        {"EngegmentView", maker<EngegmentView>(), 2, playEngagement, menuAndNext<EngegmentView>(),
         nextPulses<EngegmentView>(), subjectOf<EngegmentView>([](EngegmentView* s) {
             return Nodes{s->brideHands[1], s->groomHands[1]};
         }),
         3},
        {"PhotoShoot", maker<PhotoShoot>(), 2, playPhotoShoot,
         [](SceneFrame* f) {
             auto* s = static_cast<PhotoShoot*>(f);
             // Only the first two places have a fixed meaning, Menu and Next. Whatever follows,
             // here the camera, is only checked for lying on the canvas.
             return std::vector<Sprite*>{s->menuButton, s->nextButton, s->cameraButton};
         },
         nextPulses<PhotoShoot>(),
         subjectOf<PhotoShoot>([](PhotoShoot* s) { return Nodes{s->characterSprite}; }), 4},
        {"CardView", maker<CardView>(), 1, playDesignStudio, menuAndNext<CardView>(), nextPulses<CardView>(),
         subjectOf<CardView>([](CardView* s) { return Nodes{s->cardParts[0]}; }), "CardOpen"},
        {"CardOpen", maker<CardOpen>(), 2, playCardOpen, menuAndNext<CardOpen>(), nextPulses<CardOpen>(),
         subjectOf<CardOpen>([](CardOpen* s) {
             return Nodes{s->envelopeParts[0], s->envelopeParts[1], s->envelopeParts[2], s->cardSprite};
         }),
         5},
        {"CarView", maker<CarView>(), 1, playDesignStudio, menuAndNext<CarView>(), nextPulses<CarView>(),
         subjectOf<CarView>([](CarView* s) { return Nodes{s->carSprite}; }), 6},
        {"HandSpa", maker<HandSpa>(), 2, playHandSpa, menuAndNext<HandSpa>(), nextPulses<HandSpa>(),
         subjectOf<HandSpa>([](HandSpa* s) { return Nodes{s->handSprite}; }), 7},
        {"LegSpa", maker<LegSpa>(), 2, playLegSpa, menuAndNext<LegSpa>(), nextPulses<LegSpa>(),
         subjectOf<LegSpa>([](LegSpa* s) { return Nodes{s->legSprite}; }), 8},
        {"HaldiMaking", maker<HaldiMaking>(), 2, playHaldiMaking, menuAndNext<HaldiMaking>(),
         nextPulses<HaldiMaking>(), subjectOf<HaldiMaking>([](HaldiMaking* s) {
             return Nodes{s->bigJar, s->mixture};
         }),
         "Haldi"},
        {"Haldi", maker<Haldi>(), 2, playHaldi, menuAndNext<Haldi>(), nextPulses<Haldi>(),
         subjectOf<Haldi>([](Haldi* s) { return Nodes{s->girl}; }), 9},
        {"HandDecoration", maker<HandDecoration>(), 2, playMehndi, menuAndNext<HandDecoration>(),
         nextPulses<HandDecoration>(),
         subjectOf<HandDecoration>([](HandDecoration* s) { return Nodes{s->handSprite}; }), 10},
        {"LegDecoration", maker<LegDecoration>(), 2, playMehndi, menuAndNext<LegDecoration>(),
         nextPulses<LegDecoration>(),
         subjectOf<LegDecoration>([](LegDecoration* s) { return Nodes{s->legSprite}; }), 11},
        {"MakeupView", maker<MakeupView>(), 1,
         [](GameHarness& h, SceneFrame* f) { playPanelStudio(h, f, 12, 2); }, menuAndNext<MakeupView>(),
         nextPulses<MakeupView>(), subjectOf<MakeupView>([](MakeupView* s) { return Nodes{s->face.face}; }),
         12},
        {"DressupView", maker<DressupView>(), 2,
         [](GameHarness& h, SceneFrame* f) { playPanelStudio(h, f, 6, 2); }, menuAndNext<DressupView>(),
         nextPulses<DressupView>(), subjectOf<DressupView>([](DressupView* s) {
             return Nodes{s->figure.face.face, s->figure.dress};
         }),
         13},
        {"MenDressup", maker<MenDressup>(), 2,
         [](GameHarness& h, SceneFrame* f) { playPanelStudio(h, f, 3, 0); }, menuAndNext<MenDressup>(),
         nextPulses<MenDressup>(), subjectOf<MenDressup>([](MenDressup* s) {
             return Nodes{s->groomFace, s->outfitSprites[1]};
         }),
         14},
        {"GaneshSthapanView1", maker<GaneshSthapanView1>(), 2, playGanesh1, menuAndNext<GaneshSthapanView1>(),
         nextPulses<GaneshSthapanView1>(),
         subjectOf<GaneshSthapanView1>([](GaneshSthapanView1* s) { return Nodes{s->character}; }),
         "GaneshSthapanView2"},
        {"GaneshSthapanView2", maker<GaneshSthapanView2>(), 2, playGanesh2, menuAndNext<GaneshSthapanView2>(),
         nextPulses<GaneshSthapanView2>(),
         subjectOf<GaneshSthapanView2>([](GaneshSthapanView2* s) { return Nodes{s->character}; }),
         "GaneshSthapanView3"},
        {"GaneshSthapanView3", maker<GaneshSthapanView3>(), 2, playGanesh3, menuAndNext<GaneshSthapanView3>(),
         nextPulses<GaneshSthapanView3>(), subjectOf<GaneshSthapanView3>([](GaneshSthapanView3* s) {
             return Nodes{s->kundBack, s->kundFront};
         }),
         15},
        {"WeddingView", maker<WeddingView>(), 2, playWedding, menuAndNext<WeddingView>(),
         nextPulses<WeddingView>(), subjectOf<WeddingView>([](WeddingView* s) {
             return Nodes{s->couple.bride.dress, s->couple.bride.face.face, s->couple.groomFace,
                          s->couple.groomOutfit[0]};
         }),
         16},
        {"GrahPravesh", maker<GrahPravesh>(), 2, playHouseEntry,
         [](SceneFrame* f) {
             // The null keeps Next's place in the list. The test stops before using the row's last
             // value, so the 0 there is never compared.
             return std::vector<Sprite*>{static_cast<GrahPravesh*>(f)->menuButton, nullptr};
         },
         [](SceneFrame* f) { return static_cast<GrahPravesh*>(f)->menuButton->numberOfRunningActions() > 0; },
         subjectOf<GrahPravesh>([](GrahPravesh* s) {
             return Nodes{s->couple.bride.dress, s->couple.bride.face.face, s->couple.groomFace,
                          s->couple.groomOutfit[0]};
         }),
         0},
    };
    return rows;
}

struct Cell {
    const SceneRow* row;
    DeviceShape shape;
};

std::vector<Cell> allCells() {
    std::vector<Cell> cells;
    // 20 scenes in 4 shapes give 80 cells, and each cell runs both tests of the suite.
    for (const SceneRow& row : sceneRows())
        for (const DeviceShape& shape : kDeviceShapes) cells.push_back({&row, shape});
    return cells;
}

class EveryLevelInEveryShape : public ::testing::TestWithParam<Cell> {
protected:
    // A harness on the cell's window with the device profile start-up would find, and the
    // scene shown with its touch live.
    SceneFrame* open(std::unique_ptr<GameHarness>& h, bool drawn = false) {
        const Cell& c = GetParam();
        // The harness is handed back through the parameter because the returned scene pointer is
        // good only while it lives. Window and profile are set before the scene is created, so
        // that the scene starts in the shape under test.
        h = std::make_unique<GameHarness>(ceremony_test::sceneOnly(c.shape.width, c.shape.height));
        ceremony_test::useWindowProfile();
        if (drawn) shots = std::make_unique<ceremony_test::OffscreenShots>();
        h->show(c.row->create());
        h->wait(c.row->touchDelay + 0.1);
        auto* s = h->layer<SceneFrame>();
        EXPECT_EQ(h->runningName(), c.row->name);
        return s;
    }
    // Null unless open() was asked for drawing. As a member it outlives the harness, which is
    // local to the test body.
    std::unique_ptr<ceremony_test::OffscreenShots> shots;
};

TEST_P(EveryLevelInEveryShape, PlaysToItsEndByTouchesWithItsButtonsAndSubjectOnTheCanvas) {
    const Cell& c = GetParam();
    std::unique_ptr<GameHarness> h;
    SceneFrame* s = open(h, true);
    ASSERT_NE(s, nullptr);
    // Fetched once and used again after play, so a level has to keep the same button nodes
    // throughout.
    const std::vector<Sprite*> buttons = c.row->buttons(s);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->scaleX() > 0)
            expectOnCanvas(buttons[i], "a corner button at the start");

    const int measuredAtStart = expectSubjectOnCanvas(c.row->subject(s), s, "at the start");
    c.row->play(*h, s);
    // Comes before anything else touches `s`: if the level had been left, the pointer might no
    // longer lead to a living scene.
    ASSERT_EQ(h->runningName(), c.row->name) << "the level was left while it was played";
    ASSERT_TRUE(c.row->done(s)) << "the level was not completed";
    const int measuredAtEnd = expectSubjectOnCanvas(c.row->subject(s), s, "at the end");
    EXPECT_GT(measuredAtStart + measuredAtEnd, 0) << "nothing of the subject was shown";
    h->wait(0.3);  // Next has grown into view
    // No scale is checked this time, unlike at the start: once the level is done every button that
    // exists has to be in view.
    for (Sprite* b : buttons)
        if (b) expectOnCanvas(b, "a corner button at the end");
    ceremony_test::expectNothingMissing(*h);
    shots->shot(*h, std::string("DeviceShapes_") + c.row->name + "_" + c.shape.name);
    if (!buttons[1]) return;

    tapOn(*h, buttons[1]);
    // A number in the row means that Next goes through the loading screen, whose target is
    // compared; a name means the following scene is already running after half a second.
    if (const int* id = std::get_if<int>(&c.row->next)) {
        h->wait(0.5);
        auto* loading = h->layer<LoadingScreen>();
        ASSERT_NE(loading, nullptr) << "Next did not leave: " << h->runningName();
        EXPECT_EQ(sceneNumber(loading->targetSceneId), *id);
    } else {
        h->wait(0.5);
        EXPECT_EQ(h->runningName(), std::get<const char*>(c.row->next));
    }
}

TEST_P(EveryLevelInEveryShape, MenuLeavesForLevelSelection) {
    std::unique_ptr<GameHarness> h;
    SceneFrame* s = open(h);
    ASSERT_NE(s, nullptr);
    Sprite* menu = GetParam().row->buttons(s)[0];
    expectOnCanvas(menu, "Menu");
    tapOn(*h, menu);
    h->wait(0.5);
    auto* loading = h->layer<LoadingScreen>();
    ASSERT_NE(loading, nullptr) << "Menu did not leave: " << h->runningName();
    // 20 is the number of level selection.
    EXPECT_EQ(sceneNumber(loading->targetSceneId), 20);
}

// --- controls clear of the corner buttons ------------------------------------------------

// Where a node's picture shows at scale 1 (a category button of a page not shown yet), in
// canvas points.
Rect shownBoxAtFullSize(const Node* n) {
    // Leaves out the node's own scale, which may still be 0, but keeps that of its parents. The
    // position is taken as the picture's middle: at (100, 200) with a size of 80 by 40 the box
    // runs from (60, 180) to (140, 220) before the conversion.
    const Size z = n->contentSize();
    const Vec2 p = n->position();
    const Node* parent = n->parent();
    const Vec2 lo = parent->convertToWorldSpace({p.x - z.width / 2, p.y - z.height / 2});
    const Vec2 hi = parent->convertToWorldSpace({p.x + z.width / 2, p.y + z.height / 2});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect worldBoxOf(const Node* n) {
    // Unlike shownBoxAtFullSize this takes the node as it stands, with its present scale.
    const Rect b = n->boundingBox();
    const Vec2 lo = n->parent()->convertToWorldSpace({b.minX(), b.minY()});
    const Vec2 hi = n->parent()->convertToWorldSpace({b.maxX(), b.maxY()});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict, so boxes that only share an edge, such as x from 0 to 100 and
    // from 100 to 200, do not overlap.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

struct StudioCell {
    const char* name;
    std::function<std::shared_ptr<Scene>()> create;
    int toolsPerPage;
    DeviceShape shape;
};

std::vector<StudioCell> studioCells() {
    // The empty shape is only a filler; the loop below copies each studio once per device shape,
    // which makes 12 cells.
    const StudioCell studios[] = {{"MakeupView", maker<MakeupView>(), 2, {}},
                                  {"DressupView", maker<DressupView>(), 2, {}},
                                  {"MenDressup", maker<MenDressup>(), 0, {}}};
    std::vector<StudioCell> cells;
    for (const StudioCell& c : studios)
        for (const DeviceShape& shape : kDeviceShapes)
            cells.push_back({c.name, c.create, c.toolsPerPage, shape});
    return cells;
}

class StudioControlsInEveryShape : public ::testing::TestWithParam<StudioCell> {};

// Menu and Next are tested before the panels: a category button or a side item under
// either could never be chosen (a tap on it would leave the level).
TEST_P(StudioControlsInEveryShape, NoCategoryButtonOrSideItemLiesUnderMenuOrNext) {
    const StudioCell& c = GetParam();
    GameHarness h(ceremony_test::sceneOnly(c.shape.width, c.shape.height));
    ceremony_test::useWindowProfile();
    h.show(c.create());
    // Long enough for all three studios, whose touch delays in the table are 1 and 2 seconds.
    h.wait(2.1);
    auto* s = h.layer<PanelStudio>();
    ASSERT_NE(s, nullptr);
    // Menu is in view from the start and is measured as it is. Next has not grown in yet, so its
    // full size is used; its present box would be too small to overlap anything.
    const Rect menu = worldBoxOf(s->menuButton), next = shownBoxAtFullSize(s->nextButton);
    // Starts at 1, as categories do everywhere in these tests. The buttons of every page are
    // checked, shown or not.
    for (size_t n = 1; n < s->bottomTools.size(); ++n) {
        const Rect b = shownBoxAtFullSize(s->bottomTools[n]);
        EXPECT_FALSE(overlaps(b, menu)) << "category " << n << " lies under Menu";
        EXPECT_FALSE(overlaps(b, next)) << "category " << n << " lies under Next";
    }
    studio_test::openCategory(h, s, 1, c.toolsPerPage);
    // Both ends of the range are included. Only the items of category 1 that are on show are
    // measured.
    for (int i = s->firstShownItem; i <= s->lastShownItem; ++i) {
        const Rect b = worldBoxOf(s->sideItems[1][i]);
        EXPECT_FALSE(overlaps(b, menu)) << "side item " << i << " lies under Menu";
        EXPECT_FALSE(overlaps(b, next)) << "side item " << i << " lies under Next";
    }
}

std::string studioCellName(const ::testing::TestParamInfo<StudioCell>& info) {
    // GoogleTest accepts only letters, digits and underscores here and wants each name once;
    // studio and shape together give that.
    return std::string(info.param.name) + "_" + info.param.shape.name;
}
// GoogleTest finds this by the argument's type and uses it in failure messages, so it has to stay
// in the same namespace as StudioCell.
void PrintTo(const StudioCell& c, std::ostream* os) { *os << c.name << " on a " << c.shape.name; }

INSTANTIATE_TEST_SUITE_P(DeviceShapes, StudioControlsInEveryShape, ::testing::ValuesIn(studioCells()),
                         studioCellName);

void PrintTo(const Cell& c, std::ostream* os) { *os << c.row->name << " on a " << c.shape.name; }

std::string cellName(const ::testing::TestParamInfo<Cell>& info) {
    return std::string(info.param.row->name) + "_" + info.param.shape.name;
}

INSTANTIATE_TEST_SUITE_P(DeviceShapes, EveryLevelInEveryShape, ::testing::ValuesIn(allCells()), cellName);

}  // namespace
