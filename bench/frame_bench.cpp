// Frame cost of the heaviest scenes on the SDL software renderer at canvas size: one frame
// (input, actions, draw) against the floor, a raw SDL loop drawing the same textured quads in
// the same order with plain SDL_RenderCopyEx and no scene graph. Every timed frame's quads are
// captured on the way (the capture is counted against the game) and replayed right after it,
// so both sides see the same pictures, the same quads and the same machine load.
// The scenes are brought to their heavy moments by the play drivers (harness/plays/); a
// failed check on the way is printed and ends the run with status 1 (PlayChecks.h).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchReport.h"
#include "engine/core/Director.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlRendererProbe.h"
#include "scenes/GrahPravesh.h"
#include "scenes/HandSpa.h"
#include "scenes/LegSpa.h"
#include "scenes/MakeupView.h"
#include "scenes/WeddingView.h"
#include "harness/GameHarness.h"
#include "harness/plays/SpaPlay.h"
#include "harness/plays/StudioPlay.h"
#include "harness/plays/Touch.h"

namespace {

using Clock = std::chrono::steady_clock;
using mg::GameHarness;
using mg::Vec2;

// What one frame asked of the renderer, with SDL's own handles.
struct Command {
    enum Kind { BeginFrame, EndFrame, BeginTarget, EndTarget, Draw } kind;
    SDL_Texture* texture = nullptr;
    int height = 0;
    mg::Color4B clear;
    mg::Quad quad;
};
using Frame = std::vector<Command>;

// The SDL renderer with a tap on what is drawn: forwards everything, and while `capture` is
// set appends each frame's commands to it.
class CapturingRenderer : public mg::Renderer {
public:
    explicit CapturingRenderer(std::unique_ptr<mg::SdlRenderer> r) : sdl_(std::move(r)), probe_(mg::probe(*sdl_)) {}
    mg::SdlRenderer& sdl() { return *sdl_; }
    mg::SdlRendererProbe& probe() { return probe_; }
    std::vector<Frame>* capture = nullptr;

    mg::TexturePtr loadTexture(const std::string& p) override { return sdl_->loadTexture(p); }
    mg::PictureDecoder pictureDecoder() const override { return sdl_->pictureDecoder(); }
    mg::TexturePtr upload(const mg::DecodedPicture& p) override { return sdl_->upload(p); }
    mg::TexturePtr createText(const mg::TextSpec& s) override { return sdl_->createText(s); }
    mg::TexturePtr createTarget(int w, int h) override { return sdl_->createTarget(w, h); }
    void beginFrame(mg::Size canvas, mg::Color4B clear) override {
        if (capture) {
            capture->emplace_back();
            push({Command::BeginFrame, probe_.canvasTexture(), int(probe_.canvasSize().height), clear, {}});
        }
        sdl_->beginFrame(canvas, clear);
    }
    void draw(const mg::Quad& q) override {
        if (capture) push({Command::Draw, q.texture ? probe_.sdlTexture(q.texture) : nullptr, 0, {}, q});
        sdl_->draw(q);
    }
    void endFrame() override {
        if (capture) push({Command::EndFrame});
        sdl_->endFrame();
    }
    void beginTarget(mg::Texture* t, mg::Color4B clear) override {
        if (capture) push({Command::BeginTarget, probe_.sdlTexture(t), t ? t->height() : 0, clear, {}});
        sdl_->beginTarget(t, clear);
    }
    void endTarget() override {
        if (capture) push({Command::EndTarget});
        sdl_->endTarget();
    }
    bool savePNG(mg::Texture* t, const std::string& p) override { return sdl_->savePNG(t, p); }

private:
    void push(Command c) {
        if (!capture->empty()) capture->back().push_back(c);
    }
    std::unique_ptr<mg::SdlRenderer> sdl_;
    mg::SdlRendererProbe& probe_;
};

// The floor: the frame's quads straight to SDL, one SDL_RenderCopyEx each.
void replay(SDL_Renderer* r, const Frame& frame) {
    struct Bound {
        SDL_Texture* texture;
        float width, height;
    };
    std::vector<Bound> targets;
    float W = 0, H = 0;
    auto bind = [&](SDL_Texture* t, int h, mg::Color4B clear) {
        int w = 0;
        if (t) SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        targets.push_back({t, float(w), float(h)});
        SDL_SetRenderTarget(r, t);
        SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(r);
        W = float(w);
        H = float(h);
    };
    for (const Command& c : frame) {
        switch (c.kind) {
            case Command::BeginFrame:
            case Command::BeginTarget:
                bind(c.texture, c.height, c.clear);
                break;
            case Command::EndTarget:
                targets.pop_back();
                if (!targets.empty()) {
                    SDL_SetRenderTarget(r, targets.back().texture);
                    W = targets.back().width;
                    H = targets.back().height;
                }
                break;
            case Command::EndFrame:
                SDL_RenderFlush(r);
                break;
            case Command::Draw: {
                const mg::Quad& q = c.quad;
                // What the game leaves out for lying wholly outside the target, so does the
                // floor: neither side pays SDL for pixels nobody sees.
                if (mg::QuadBatch::outside(q, W, H)) break;
                // Corners: bottom-left, bottom-right, top-left (y up) to SDL's y down.
                const SDL_FPoint bl{q.corners[0].x, H - q.corners[0].y}, br{q.corners[1].x, H - q.corners[1].y},
                    tl{q.corners[2].x, H - q.corners[2].y};
                const float w = std::hypot(br.x - bl.x, br.y - bl.y), h = std::hypot(tl.x - bl.x, tl.y - bl.y);
                const SDL_FPoint mid{(br.x + tl.x) / 2, (br.y + tl.y) / 2};
                const SDL_FRect dst{mid.x - w / 2, mid.y - h / 2, w, h};
                // The same blending the game chooses, so both sides do the same pixel work:
                // an opaque picture drawn untinted and upright is copied, not blended.
                const SDL_BlendMode blend = mg::QuadBatch::blendFor(q);
                if (!c.texture) {
                    SDL_SetRenderDrawBlendMode(r, blend);
                    SDL_SetRenderDrawColor(r, q.color.r, q.color.g, q.color.b, q.color.a);
                    SDL_RenderFillRectF(r, &dst);
                    break;
                }
                const double angle = std::atan2(br.y - bl.y, br.x - bl.x) * 180.0 / M_PI;
                const SDL_Rect src{int(q.source.minX()), int(q.source.minY()), int(q.source.size.width),
                                   int(q.source.size.height)};
                const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
                SDL_SetTextureColorMod(c.texture, q.color.r, q.color.g, q.color.b);
                SDL_SetTextureAlphaMod(c.texture, q.color.a);
                SDL_SetTextureBlendMode(c.texture, blend);
                SDL_RenderCopyExF(r, c.texture, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
                break;
            }
        }
    }
}

struct Result {
    double game = 0, floor = 0;  // seconds per frame
    size_t quads = 0;            // per frame, on average
};
std::map<std::string, Result> g_results;

// A harness drawing through the capturing SDL renderer, with drawing off while `reach`
// brings the scene to its heavy moment.
struct Bench {
    GameHarness h{mg::HarnessOptions{.launch = false}};
    CapturingRenderer* renderer = nullptr;
    Bench() {
        auto sdl = mg::SdlRenderer::createOffscreen(mg::Director::get().canvasSize());
        if (!sdl) return;
        auto cap = std::make_unique<CapturingRenderer>(std::move(sdl));
        renderer = cap.get();
        mg::Director::get().setRenderer(std::move(cap));
        mg::Director::get().setDrawEnabled(false);
    }
    // The last frame as the game drew it and as the floor drew it, to compare by eye.
    void saveShots(const std::string& dir, const std::string& name) {
        std::vector<Frame> frames;
        renderer->capture = &frames;
        mg::Director::get().mainLoop(0);  // the same moment drawn again
        renderer->capture = nullptr;
        const std::string base = dir + "/" + name;
        std::vector<uint8_t> game, floor;
        int w = 0, h = 0;
        mg::SdlRenderer& sdl = renderer->sdl();
        if (!sdl.readPixels(nullptr, game, w, h) || !sdl.savePNG(nullptr, base + " game.png"))
            std::fprintf(stderr, "%s: the game's frame could not be saved\n", name.c_str());
        for (const Frame& f : frames) replay(renderer->probe().sdl(), f);
        if (!sdl.readPixels(nullptr, floor, w, h) || !sdl.savePNG(nullptr, base + " floor.png"))
            std::fprintf(stderr, "%s: the floor's frame could not be saved\n", name.c_str());
        // Rotated quads come out a little differently (triangles against a rotated blit).
        size_t differ = 0;
        for (size_t i = 0; i + 3 < game.size() && game.size() == floor.size(); i += 4)
            differ += std::memcmp(&game[i], &floor[i], 4) != 0;
        std::fprintf(stderr, "%s: %zu of %d pixels differ between the game and the floor\n", name.c_str(), differ,
                     w * h);
    }
    // Times `frame` (one game frame each call) against the floor replaying what it drew.
    void measure(benchmark::State& state, const std::string& name, const std::function<void()>& frame) {
        if (!renderer) {
            state.SkipWithError("no SDL renderer");
            return;
        }
        mg::Director::get().setDrawEnabled(true);
        SDL_Renderer* sdl = renderer->probe().sdl();
        std::vector<Frame> frames;
        Result res;
        for (auto _ : state) {
            frames.clear();
            renderer->capture = &frames;
            const auto t0 = Clock::now();
            frame();
            const auto t1 = Clock::now();
            renderer->capture = nullptr;
            for (const Frame& f : frames) replay(sdl, f);
            const auto t2 = Clock::now();
            state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
            res.game += std::chrono::duration<double>(t1 - t0).count();
            res.floor += std::chrono::duration<double>(t2 - t1).count();
            for (const Frame& f : frames) res.quads += f.size();
        }
        const double n = double(state.iterations());
        res.game /= n, res.floor /= n, res.quads = size_t(double(res.quads) / n);
        if (const char* dir = std::getenv("MG_BENCH_SHOTS")) saveShots(dir, name);
        state.counters["floor_ms"] = res.floor * 1e3;
        state.counters["commands"] = double(res.quads);
        g_results[name] = res;
    }
};

void BM_Makeup_SidePanelIn(benchmark::State& state) {
    Bench b;
    b.h.show(MakeupView::createScene());
    b.h.wait(1.05);
    auto* s = b.h.layer<MakeupView>();
    studio_play::openCategory(b.h, s, 1, 2);
    b.measure(state, "makeup, side panel in", [&] { b.h.frame(); });
}

void BM_HandSpa_MidStep(benchmark::State& state) {
    Bench b;
    b.h.show(HandSpa::createScene());
    b.h.wait(2.1);
    auto* s = b.h.layer<HandSpa>();
    // The soap taken and worked over the first half of the spots; the finger keeps rubbing.
    spa_play::Finger f(b.h, s);
    f.down(spa_play::iconPoint(s, 0));
    const Vec2 reach = spa_play::reach(s, 0);
    for (size_t i = 0; i < s->spotPositions.size() / 2; ++i) f.glide(s->spotPositions[i] - reach);
    const Vec2 home = f.at;
    int n = 0;
    b.measure(state, "hand spa, mid-step", [&] { f.moveTo(home + Vec2{++n % 2 ? 2.0f : -2.0f, 0}); });
}

void BM_LegSpa_FishSwimming(benchmark::State& state) {
    Bench b;
    b.h.show(LegSpa::createScene());
    b.h.wait(2.1);
    auto* s = b.h.layer<LegSpa>();
    for (int t = 0; t < LegSpa::kFish; ++t) spa_play::playSharedStep(b.h, s, t);
    b.h.tap(s->convertToWorldSpace(spa_play::iconPoint(s, LegSpa::kFish)));
    b.h.wait(1.0);
    b.measure(state, "leg spa, fish swimming", [&] { b.h.frame(); });
}

void BM_Wedding_Pheras(benchmark::State& state) {
    Bench b;
    b.h.show(WeddingView::createScene());
    b.h.wait(2.1);
    auto* s = b.h.layer<WeddingView>();
    for (int step = 1; step <= 2; ++step) {
        play::tapOn(b.h, s->panelTools[step - 1]);
        b.h.wait(1.1);
    }
    // The full-screen step: overlay, sparkles and flowers for two seconds.
    play::tapOn(b.h, s->panelTools[2]);
    b.h.wait(0.2);
    b.measure(state, "wedding, pheras overlay", [&] { b.h.frame(); });
}

void BM_HouseEntry_CloseUp(benchmark::State& state) {
    Bench b;
    b.h.show(GrahPravesh::createScene());
    b.h.wait(2.1);
    auto* s = b.h.layer<GrahPravesh>();
    play::tapOn(b.h, s->panelItems[0]);
    b.h.wait(1.2);  // the close-up is open, the plate circles and flowers fall
    b.measure(state, "house entry, aarti close-up", [&] { b.h.frame(); });
}

// Each heavy moment lasts a few seconds of game time: a fixed number of frames inside it.
BENCHMARK(BM_Makeup_SidePanelIn)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandSpa_MidStep)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LegSpa_FishSwimming)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wedding_Pheras)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HouseEntry_CloseUp)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    mg::bench::runBenchmarks(argc, argv);
    for (auto& [name, r] : g_results)
        mg::bench::report("frame: " + name + " (vs raw SDL floor)", r.game * 1e3, r.floor * 1e3, 1.15, "lower", "ms");
    return 0;
}
