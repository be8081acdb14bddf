// Level 3, the photo shoot: two buttons cycle five backdrops and five poses of the couple,
// the camera flashes the screen; once both buttons have been used the scene celebrates
// once and Next (to the invitation card) pulses.
#pragma once
#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/SceneFrame.h"

class PhotoShoot : public SceneFrame {
public:
    static std::shared_ptr<mg::Scene> createScene() { return createSceneOf<PhotoShoot>(); }
    std::string className() const override { return "PhotoShoot"; }

    bool onTouchBegan(mg::Touch* touch) override;

    // The cycling buttons' tags: never tapped, tapped, tapped and completed the level.
    static constexpr int kUnused = -1, kUsed = 1, kCompleted = 2;
    static constexpr int kChoices = 5;

    mg::Sprite* backgroundSprite = nullptr;  // its two mirrored copies are its children
    mg::Sprite* characterSprite = nullptr;
    mg::Sprite* backdropButton = nullptr;
    mg::Sprite* poseButton = nullptr;
    mg::Sprite* menuButton = nullptr;
    mg::Sprite* nextButton = nullptr;
    mg::Sprite* cameraButton = nullptr;
    int backdropIndex = 1;
    int poseIndex = 1;

protected:
    bool layout() override;

private:
    void takePhoto();
    // Marks a cycling button used, celebrating when it is the second of the two; returns
    // the next choice after `index`.
    int cycle(mg::Sprite* button, mg::Sprite* other, int index);
};
