// The frame of the haldi and Ganesh ritual scenes: the Menu and Next buttons at the top
// corners, the busy lock they share (Menu's opacity), leaving for level selection or for
// the scene that follows, and the celebration that ends a scene.
#pragma once
#include <memory>
#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "scenes/shared/LevelButtons.h"
#include "toolkit/SceneExit.h"
#include "toolkit/SceneFrame.h"
#include "toolkit/Toolkit.h"

class RitualScene : public SceneFrame {
public:
    mg::Sprite* menuButton = nullptr;  // its opacity is the busy lock
    mg::Sprite* nextButton = nullptr;  // scale 0 until the scene is done

    // Out of sight: where unused sprites wait.
    static constexpr mg::Vec2 parked = level::parked;
    // The background picture, mirrored into the margins, at the canvas centre.
    mg::Sprite* createBackground(const std::string& file);

protected:
    // Menu at the top left, Next (scale 0) at the top right, both lifted by phonePosChange.
    void createButtons();
    // The first rules of every touch: busy lock, Menu, Next. True when they took the touch.
    bool handleButtons();
    // The phase-complete burst and the pulsing Next.
    void finishScene();
};
