// What every dress-up studio scene shares: the Menu and Next buttons in the top corners,
// hit tests of sprites inside child layers, the small and completion bursts.
#pragma once
#include <functional>
#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/SceneExit.h"
#include "toolkit/Toolkit.h"

namespace studio {

// Menu at the top left and Next at the top right, z 100 (the level's corner buttons).
struct TopButtons {
    mg::Sprite* menu;
    mg::Sprite* next;
};
TopButtons createTopButtons(mg::Node* layer, const std::string& menuFile, const std::string& nextFile);

// "panel.png", the bottom panel, anchored at its bottom centre at height `y` across the canvas.
mg::Sprite* createBottomPanelPicture(mg::Node* parent, float y, int z);

// An empty design-sized layer added to `parent` with its lower-left corner at `pos`.
mg::Layer* addLayer(mg::Node* parent, mg::Vec2 pos, int z);

// True when `layerPoint`, a point in `layer`'s space, lies in `n`'s box (which is in the
// space of n's parent, wherever that sits under `layer`).
bool hits(const mg::Node* layer, mg::Vec2 layerPoint, const mg::Node* n);

// The small burst at `n`'s place, in `layer`'s space.
void burstAt(mg::Node* layer, const mg::Node* n);
// The completion burst and the endless pulse of `next`.
void celebrate(mg::Node* layer, mg::Node* next);

}  // namespace studio
