// The gate every scene change passes through: a loading picture with blinking dots for two
// seconds, an optional full-screen advertisement, then the scene the id names. Also asks
// the host once per installation for the tracking permission. LoadingPanel is the look it
// shares with the rewarded-video screen.
#pragma once
#include "engine/nodes/Label.h"
#include "toolkit/SceneFrame.h"
#include "toolkit/SceneId.h"

// The loading picture, the status label and the three blinking dots.
class LoadingPanel : public SceneFrame {
public:
    mg::Label* statusLabel = nullptr;
    bool showAd = false;

    // The pictures it shows, the largest first: decoded ahead at launch.
    static std::vector<std::string> pictures();

protected:
    bool layout() override;
    float registrationDelay() const override { return -1; }  // no listeners
    // Asks the connectivity class; true when online.
    static bool online();
};

class LoadingScreen : public LoadingPanel {
public:
    std::string className() const override { return "LoadingScreen"; }
    // Callers go through openThroughLoading (toolkit/SceneExit.h).
    static std::shared_ptr<mg::Scene> createScene(SceneId sceneId, bool advertisement);
    void removeLoadingScreen();
    void router();

    SceneId targetSceneId = SceneId::MainScreen;

    // While on stage, the target scene's pictures are decoded off the game thread and made
    // into textures a few a frame, so that the router's build does not stall a frame.
    void onEnter() override;
    void onExit() override;

protected:
    bool layout() override;
};
