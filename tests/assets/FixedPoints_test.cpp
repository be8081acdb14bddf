// The drawn hand, legs and haldi body carry the points the game fixes on them: each scene is
// built, its own points (nails, spots, finger and toe points, design spots, fish specks,
// checkpoints) are taken from the scene and turned into pixels of the sprite they lie on, and
// the picture drawn by its template must be opaque there.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Manifest.h"
#include "art/Art.h"
#include "art/Render.h"
#include "scenes/Haldi.h"
#include "scenes/HandDecoration.h"
#include "scenes/HandSpa.h"
#include "scenes/LegDecoration.h"
#include "scenes/LegSpa.h"
#include "harness/GameHarness.h"

using namespace mg;
namespace art = mg::assets::art;

namespace {

// The pictures as their templates draw them, each rendered once.
const art::Pixels& drawn(const std::string& name) {
    static std::map<std::string, art::Pixels> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    static const assets::Manifest manifest = assets::loadManifest(MG_MANIFEST_DIR);
    static const art::IconSet noIcons;
    art::Pixels& px = cache[name];
    for (const auto& pic : manifest.pictures) {
        if (pic.name != name) continue;
        const art::Draw* draw = art::findTemplate(pic);
        if (!draw) break;
        art::Context cx{pic, noIcons, {}};
        std::string svg = (*draw)(cx);
        if (!svg.empty()) art::renderSvg(svg, pic.width, pic.height, &px);
    }
    return px;
}

// Alpha of the sprite's picture under a point of the scene layer; -1 off the picture.
int alphaUnder(const Node* layer, const Sprite* sprite, Vec2 point) {
    const art::Pixels& px = drawn(sprite->file());
    if (px.rgba.empty()) return -1;
    const Vec2 local = sprite->convertToNodeSpace(layer->convertToWorldSpace(point));
    const int x = int(local.x), y = px.height - 1 - int(local.y);
    if (local.x < 0 || local.y < 0 || x >= px.width || y < 0) return -1;
    return px.rgba[(size_t(y) * px.width + x) * 4 + 3];
}

struct Point {
    std::string what;
    Vec2 at;
};

struct Body {
    const Node* layer;
    const Sprite* sprite;
    std::vector<Point> points;
};

template <typename Points>
void add(std::vector<Point>& out, const std::string& what, const Points& list) {
    int k = 0;
    for (Vec2 p : list) out.push_back({what + " " + std::to_string(++k), p});
}

std::vector<Vec2> positions(const std::vector<Sprite*>& sprites) {
    std::vector<Vec2> out;
    for (const Sprite* s : sprites) out.push_back(s->position());
    return out;
}

const Sprite* childShowing(const Node* parent, const std::string& file) {
    for (const auto& c : parent->children())
        if (auto* s = dynamic_cast<const Sprite*>(c.get()); s && s->file() == file) return s;
    return nullptr;
}

struct Case {
    const char* name;
    std::function<std::shared_ptr<Scene>()> scene;
    // The bodies of the built scene and the points that must lie on them.
    std::function<std::vector<Body>(Scene*)> bodies;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

template <typename T>
T* layerOf(Scene* s) {
    return s && !s->children().empty() ? dynamic_cast<T*>(s->children().front().get()) : nullptr;
}

const Case kCases[] = {
    {"HandSpa", HandSpa::createScene,
     [](Scene* scene) {
         auto* s = layerOf<HandSpa>(scene);
         Body hand{s, s->handSprite, {}};
         add(hand.points, "nail", s->nailPoints);
         add(hand.points, "spot", s->spotPositions);
         add(hand.points, "nail sprite", positions(s->nailSprites));
         // The white tips lie over the nail points too.
         Body tips{s, childShowing(s, s->tables().nailOverlay.picture), {}};
         add(tips.points, "white tip", s->nailPoints);
         return std::vector<Body>{hand, tips};
     }},
    {"LegSpa", LegSpa::createScene,
     [](Scene* scene) {
         auto* s = layerOf<LegSpa>(scene);
         Body leg{s, s->legSprite, {}};
         add(leg.points, "toenail", s->nailPoints);
         add(leg.points, "spot", s->spotPositions);
         Body tips{s, childShowing(s, s->tables().nailOverlay.picture), {}};
         add(tips.points, "white tip", s->nailPoints);
         // The fish eat the specks off the foot in the tank (shown open, as the fish tool leaves it).
         s->fishLayer->setScale(1);
         Body foot{s->fishLayer, childShowing(s->fishLayer, "Fish_leg.png"), {}};
         add(foot.points, "speck", positions(s->fishDust));
         return std::vector<Body>{leg, tips, foot};
     }},
    {"HandDecoration", HandDecoration::createScene,
     [](Scene* scene) {
         auto* s = layerOf<HandDecoration>(scene);
         Body hand{s, s->handSprite, {}};
         add(hand.points, "finger point", s->fingerPoints);
         std::vector<Vec2> designs = positions(s->handItems);
         designs.erase(designs.begin() + 2);  // category 3 waits off the hand until it jumps to a finger
         add(hand.points, "design", designs);
         return std::vector<Body>{hand};
     }},
    {"LegDecoration", LegDecoration::createScene,
     [](Scene* scene) {
         auto* s = layerOf<LegDecoration>(scene);
         Body leg{s, s->legSprite, {}};
         add(leg.points, "toe point", s->toePoints);
         std::vector<Vec2> designs = positions(s->handItems);
         designs.erase(designs.begin() + 2);  // category 3 waits off the foot until it jumps to a toe
         add(leg.points, "design", designs);
         return std::vector<Body>{leg};
     }},
    {"Haldi", Haldi::createScene,
     [](Scene* scene) {
         auto* s = layerOf<Haldi>(scene);
         std::vector<Vec2> checkpoints;
         for (const Sprite* c : s->checkpoints) checkpoints.push_back(c->position());
         Body girl{s, s->girl, {}}, paste{s, s->haldiCoat, {}};
         add(girl.points, "checkpoint", checkpoints);
         add(paste.points, "paste on checkpoint", checkpoints);
         return std::vector<Body>{girl, paste};
     }},
};

class FixedPoints : public ::testing::TestWithParam<Case> {};

TEST_P(FixedPoints, FallOnTheDrawing) {
    HarnessOptions options;
    options.launch = false;
    GameHarness h(options);
    h.show(GetParam().scene());
    std::vector<Body> bodies = GetParam().bodies(h.running());
    for (const Body& b : bodies) {
        ASSERT_NE(b.sprite, nullptr);
        const art::Pixels& px = drawn(b.sprite->file());
        ASSERT_FALSE(px.rgba.empty()) << b.sprite->file() << " has no template";
        ASSERT_FALSE(b.points.empty());
        // Paste is laid on semi-opaque; skin and nails are fully opaque.
        const int needed = b.sprite->file() == "H_haldi.png" ? 200 : 250;
        for (const Point& p : b.points)
            EXPECT_GE(alphaUnder(b.layer, b.sprite, p.at), needed)
                << p.what << " (" << p.at.x << ", " << p.at.y << ") is not on " << b.sprite->file();
        // The corner is clear: the picture is a shape, not a filled box.
        EXPECT_EQ(px.rgba[3], 0) << b.sprite->file() << " is opaque at its corner";
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, FixedPoints, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
