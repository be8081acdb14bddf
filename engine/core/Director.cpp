#include "engine/core/Director.h"

#include <algorithm>

#include "engine/core/ActionScheduler.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Trace.h"

namespace mg {

Director& Director::get() {
    static Director* d = new Director;  // outlives every node, even at exit
    return *d;
}

void Director::setRenderer(std::unique_ptr<Renderer> r) {
    textures_.rendererChanged(r ? r->pictureDecoder() : nullptr);
    renderer_ = std::move(r);
}

Renderer& Director::renderer() { return *renderer_; }

Vec2 Director::convertToGL(Vec2 px) const {
    return {px.x * canvas_.width / window_.width, (window_.height - px.y) * canvas_.height / window_.height};
}

Vec2 Director::convertToWindow(Vec2 pt) const {
    return {pt.x * window_.width / canvas_.width, window_.height - pt.y * window_.height / canvas_.height};
}

void Director::runWithScene(std::shared_ptr<Scene> s) {
    if (!s) return;
    if (!stack_.empty()) return replaceScene(std::move(s));
    stack_.push_back(s);
    next_ = std::move(s);
    nextOp_ = "run";
    cleanupRunning_ = false;
}

void Director::replaceScene(std::shared_ptr<Scene> s) {
    if (!s) return;
    if (stack_.empty()) return runWithScene(std::move(s));
    stack_.back() = s;
    next_ = std::move(s);
    nextOp_ = "replace";
    cleanupRunning_ = true;
}

void Director::pushScene(std::shared_ptr<Scene> s) {
    if (!s) return;
    stack_.push_back(s);
    next_ = std::move(s);
    nextOp_ = "push";
    cleanupRunning_ = false;
}

void Director::popScene() {
    if (stack_.size() <= 1) return;  // never leave the game without a scene
    stack_.pop_back();
    next_ = stack_.back();
    nextOp_ = "pop";
    cleanupRunning_ = true;
}

void Director::applyPendingScene() {
    if (!next_) return;
    std::shared_ptr<Scene> old = std::move(running_);
    std::shared_ptr<Scene> incoming = std::move(next_);
    next_.reset();
    if (old && old != incoming) {
        old->onExit();
        // A scene still on the stack (pushed under) is only paused; any other leaves for good.
        bool stillStacked = std::find(stack_.begin(), stack_.end(), old) != stack_.end();
        if (cleanupRunning_ || !stillStacked) old->cleanup();
    }
    // Pictures only the scene that left showed go with it (before the incoming scene starts,
    // which may ask for pictures to be made ahead).
    old.reset();
    textures_.purgeUnused();
    running_ = incoming;
    if (!running_->isRunning()) running_->onEnter();
    touches_.clear();
    if (onSceneChange) onSceneChange(nextOp_, running_.get());
}

void Director::queueTouch(TouchPhase phase, int id, Vec2 p) { input_.push_back({false, phase, id, p, KeyCode::Unknown, false}); }

void Director::queueKey(KeyCode key, bool pressed) { input_.push_back({true, TouchPhase::Began, 0, {}, key, pressed}); }

void Director::deliverInput() {
    while (!input_.empty()) {
        InputEvent e = input_.front();
        input_.pop_front();
        if (paused_ || !running_) continue;  // in the background nothing reaches the game
        if (e.isKey) {
            EventDispatcher::get().dispatchKey(running_.get(), e.key, e.pressed);
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.id_ == e.id; });
        if (e.phase == TouchPhase::Began) {
            if (it != touches_.end()) touches_.erase(it);
            Touch t;
            t.id_ = e.id;
            t.location_ = t.previous_ = t.start_ = e.point;
            touches_.push_back(t);
            it = touches_.end() - 1;
        } else if (it == touches_.end()) {
            continue;  // a move or lift without a touch-down (e.g. begun in another scene)
        } else {
            it->previous_ = it->location_;
            it->location_ = e.point;
        }
        Touch touch = *it;
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) touches_.erase(it);
        Scene* scene = running_.get();
        EventDispatcher::get().dispatchTouch(scene, e.phase, touch);
    }
}

void Director::mainLoop(float dt) {
    applyPendingScene();
    deliverInput();
    if (!paused_) {
        time_ += dt;
        Trace::setGameTime(time_);
        ActionScheduler::update(dt);
    }
    if (afterUpdate) afterUpdate();
    if (drawEnabled_) drawFrame();
    ++frames_;
}

void Director::drawFrame() {
    if (!renderer_ || !running_) return;
    renderer_->beginFrame(canvas_, {0, 0, 0, 255});
    running_->visit(*renderer_, AffineTransform::identity());
    renderer_->endFrame();
}

void Director::reset() {
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    for (auto& s : stack_) s->cleanup();
    running_.reset();
    next_.reset();
    stack_.clear();
    input_.clear();
    touches_.clear();
    EventDispatcher::get().removeAll();
    ActionScheduler::reset();
    textures_.clear();
    paused_ = false;
    time_ = 0;
    frames_ = 0;
    // The trace clock is the run's, not the director's: events traced after a reset (the
    // exit that follows the back key) keep the time they happened at.
}

}  // namespace mg
