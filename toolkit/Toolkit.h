// The helpers every scene uses: layout values for both orientations, sprites placed in
// one call (and mirrored backgrounds), sounds, celebration bursts and the action recipes
// (press bounce, wobble, blink, Next pulse). They hold no state but the global SFX.
#pragma once
#include <string>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

namespace mg {
class ParticleSystem;
}

// True when the running layout is landscape: the window is wider than tall (canvas
// 1024 x 768) and the screen is not a portrait design fitted into it. Evaluated at each use.
bool isLandscape();
// The space the running layout is written in: 768 x 1024 in portrait, 1024 x 768 in landscape.
mg::Size designSize();
// The phone offset as the running layout uses it: phonePosChange, except for a portrait
// design fitted into a landscape canvas, whose edges are the canvas's own (0 there).
float layoutPosChange();

// A layout value with a portrait and a landscape variant, chosen when used.
template <typename T>
struct OrientedPair {
    T portrait;
    T landscape;
    T get() const { return isLandscape() ? landscape : portrait; }
    operator T() const { return get(); }
};
using OPoint = OrientedPair<mg::Vec2>;
using OFloat = OrientedPair<float>;
inline OPoint opoint(float px, float py, float lx, float ly) { return {{px, py}, {lx, ly}}; }
// The centre of the design canvas: (384, 512) portrait, (512, 384) landscape.
mg::Vec2 canvasCentre();

// An empty layer the size of the running layout's design, anchored at its centre (so that
// scaling it keeps its content where the design puts it).
std::shared_ptr<mg::Layer> createDesignLayer();

// Sprite added to `parent` at z, then positioned, then scaled. Empty file = empty sprite.
mg::Sprite* createSprite(mg::Node* parent, const std::string& file, mg::Vec2 pos, unsigned z = 0, float sx = 1,
                         float sy = 1);
// createSprite plus two mirrored copies that cover the margins of wide or tall screens.
mg::Sprite* createSpriteBG(mg::Node* parent, const std::string& file, mg::Vec2 pos, unsigned z = 0, float sx = 1,
                           float sy = 1);

// A button in a corner of the canvas at z 100 (Menu, Next, camera), moved by the phone
// offset towards the edge that a phone's squeezed layer pulls it away from: up in portrait,
// out to its own side in landscape (the squeeze is along x there; y has no margin).
mg::Sprite* createCornerButton(mg::Node* layer, const std::string& file, OPoint pos);
// Where createCornerButton puts a button laid out at `pos` in the running layout.
mg::Vec2 cornerButtonPosition(OPoint pos);

// A printf-style picture name filled with numbers ("MV_Hair%d.png", 3).
std::string pictureName(const char* format, int a);
std::string pictureName(const char* format, int a, int b);

void playSound(const std::string& file);  // once, id not kept
void playSFX(const std::string& file);    // stops the previous playSFX sound first
void TapButton();                         // "buttonup.mp3"
void TapItem();                           // "TapButton63.mp3"
// A celebration burst: phase complete (top of the screen, the position is ignored) or a
// tool complete at `pos` in `parent`'s space.
mg::ParticleSystem* setParticle(mg::Node* parent, mg::Vec2 pos, bool phaseComplete);

// --- action recipes -----------------------------------------------------------------
mg::ActionPtr pressBounce();                                   // 0.9 over 0.2 s, 1.0 over 0.2 s
mg::ActionPtr pressBounceThen(std::function<void()> atEnd);   // the same, then a callback
// Forever: rotate to +a1 over t1, to -a2 over t2; t in [d0, d1], a in [a0, a1), drawn once.
mg::ActionPtr wobble(float d0, float d1, float a0, float a1);
// The same with a rotate to 0 over 1 s after the pair.
mg::ActionPtr wobbleAndSettle(float d0, float d1, float a0, float a1);
// Forever: fade out at once, wait hidden, fade in at once, wait shown.
mg::ActionPtr blink(float hidden, float shown);
// Forever: scale to 0.9 over 0.3 s, then to 1.0 over 0.3 s.
mg::ActionPtr nextPulse();

// --- busy lock ----------------------------------------------------------------------
// Input is taken only while the busy sprite's opacity is exactly 255.
bool isIdle(const mg::Node* busy);
void busyFor(mg::Node* busy, float seconds);  // 254, then fade back in
void busyForever(mg::Node* busy);             // 254 without a fade: the scene is leaving
