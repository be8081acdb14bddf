// The frame loop and the scene stack. One frame: a pending scene change takes effect
// (the scene that leaves is stopped and, unless pushed under, cleaned up for good), queued
// input is delivered, timers and actions advance, then the running scene is drawn.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/TextureCache.h"
#include "engine/render/Renderer.h"

namespace mg {

class Scene;

class Director {
public:
    static Director& get();

    void setRenderer(std::unique_ptr<Renderer> r);
    Renderer& renderer();
    bool hasRenderer() const { return static_cast<bool>(renderer_); }
    TextureCache& textures() { return textures_; }

    // Window in pixels and the design canvas in points, stretched to it on each axis.
    void setWindowSize(Size px) { window_ = px; }
    Size windowSize() const { return window_; }
    void setDesignResolution(Size canvas) { canvas_ = canvas; }
    Size canvasSize() const { return canvas_; }
    Size visibleSize() const { return canvas_; }
    // Window pixels (y down) to canvas points (y up), and back.
    Vec2 convertToGL(Vec2 windowPx) const;
    Vec2 convertToWindow(Vec2 canvasPt) const;

    void runWithScene(std::shared_ptr<Scene> s);
    void replaceScene(std::shared_ptr<Scene> s);
    void pushScene(std::shared_ptr<Scene> s);
    void popScene();
    Scene* runningScene() const { return running_.get(); }
    size_t stackDepth() const { return stack_.size(); }
    bool hasPendingScene() const { return static_cast<bool>(next_); }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void setAnimationInterval(double s) { interval_ = s; }
    double animationInterval() const { return interval_; }
    void setDisplayStats(bool) {}
    void setDrawEnabled(bool on) { drawEnabled_ = on; }
    // Draws the running scene as it stands (mainLoop does this every frame while drawing is on).
    void drawFrame();

    // Input arrives in canvas points and is delivered at the start of the next frame.
    void queueTouch(TouchPhase phase, int id, Vec2 canvasPoint);
    void queueKey(KeyCode key, bool pressed);

    // One frame of dt seconds.
    void mainLoop(float dt);
    double gameTime() const { return time_; }
    uint64_t frames() const { return frames_; }

    // Ends every scene and forgets all state (shutdown and tests).
    void reset();

    // Called after a scene change took effect: op is run/replace/push/pop.
    std::function<void(const std::string& op, Scene* nowRunning)> onSceneChange;
    // Called after each frame's update, before drawing (invariant checks, traces).
    std::function<void()> afterUpdate;

private:
    void applyPendingScene();
    void deliverInput();

    std::unique_ptr<Renderer> renderer_;
    TextureCache textures_;
    Size window_{768, 1024}, canvas_{768, 1024};
    std::vector<std::shared_ptr<Scene>> stack_;
    std::shared_ptr<Scene> running_, next_;
    std::string nextOp_;
    bool cleanupRunning_ = false;
    bool paused_ = false, drawEnabled_ = true;
    double interval_ = 1.0 / 60, time_ = 0;
    uint64_t frames_ = 0;

    struct InputEvent {
        bool isKey;
        TouchPhase phase;
        int id;
        Vec2 point;
        KeyCode key;
        bool pressed;
    };
    std::deque<InputEvent> input_;
    std::vector<Touch> touches_;
};

}  // namespace mg
