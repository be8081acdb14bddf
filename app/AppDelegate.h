// The application object the framework drives: launch (render view, frame interval,
// device profile, host preloads, the persisted keys, music, the first scene), entering
// background and foreground, and the back key. One instance lives in an owning slot.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace mg {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamplingCount = 0;
};

// Canvas and phone numbers for a window of W x H pixels.
struct DeviceProfile {
    Size canvas;
    bool isPhone = false;
    float phoneScale = 1.0f;
    float phonePosChange = 0.0f;
};
DeviceProfile classifyDevice(float width, float height);

class AppDelegate {
public:
    AppDelegate();
    ~AppDelegate();  // shuts the audio player down

    static GLContextAttrs glContextAttrs();
    // Whoever makes the render view may start the first screen's pictures before it
    // (ScenePictures::preloadFor with the launch); otherwise the launch starts them itself.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Makes the render view when the platform has not made one yet (title, window pixels).
    static std::function<std::unique_ptr<Renderer>(const std::string& title)> renderViewFactory;
    static constexpr const char* kWindowTitle = "Marigoldmandapvista";
};

// The owning slot: creating again replaces and deletes the previous instance.
AppDelegate* application();
AppDelegate& createApplication();
void destroyApplication();

// The 88 lock keys in seeding order (the launch writes each to true and flushes).
std::vector<std::string> lockKeysInSeedOrder();

// The back key as the host reports it (native callback callBackOnKeyBack).
void callBackOnKeyBack();

}  // namespace mg
