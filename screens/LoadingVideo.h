// The screen pushed over a scene while a rewarded video is asked for: it looks like the
// loading screen, asks the host for the video after one second and pops itself one second
// later (or replaces the scene, for the other exit actions). Offline, it says so instead.
#pragma once
#include "screens/LoadingScreen.h"

class LoadingVideo : public LoadingPanel {
public:
    std::string className() const override { return "LoadingVideo"; }
    // Exit action: 0 title screen, 1 pop back to the scene underneath, 10 level selection.
    static std::shared_ptr<mg::Scene> createScene(int exitAction, bool advertisement);
    void removeLoadingVideo();
    void exitStep();

    int targetSceneId = 0;  // the exit action

protected:
    bool layout() override;
};
