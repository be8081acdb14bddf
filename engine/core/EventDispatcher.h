// Input delivery: one-by-one touch listeners and keyboard listeners attached to nodes,
// dispatched top-most node first. A touch listener that does not claim touch-began gets
// nothing more of that gesture; a disabled listener, or one whose node is not running
// (its scene left, or paused under a pushed scene), receives nothing.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace mg {

class Node;

// One finger. Locations are in canvas points (y up).
class Touch {
public:
    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }

    int id_ = 0;
    Vec2 location_, previous_, start_;
};

enum class KeyCode { Unknown, Back, Menu, Enter, Space };

class EventListener {
public:
    virtual ~EventListener() = default;
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    Node* node() const { return node_; }
    bool removed() const { return removed_; }

private:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool removed_ = false;
    Node* node_ = nullptr;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static std::shared_ptr<EventListenerTouchOneByOne> create() {
        return std::make_shared<EventListenerTouchOneByOne>();
    }
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved, onTouchEnded, onTouchCancelled;
    bool swallowTouches = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static std::shared_ptr<EventListenerKeyboard> create() { return std::make_shared<EventListenerKeyboard>(); }
    std::function<void(KeyCode)> onKeyPressed, onKeyReleased;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    static EventDispatcher& get();

    // The listener lives as long as the node keeps it; removed when the node is cleaned up.
    void addEventListenerWithSceneGraphPriority(std::shared_ptr<EventListener> listener, Node* node);
    void removeListener(EventListener* listener);
    void removeAll();

    // Delivers to the listeners under `root` (the running scene).
    void dispatchTouch(Node* root, TouchPhase phase, Touch& touch);
    void dispatchKey(Node* root, KeyCode key, bool pressed);

    size_t listenerCount() const { return listeners_.size(); }
    // Every call of a listener callback increases this (the monkey checks who is called).
    std::function<void(EventListener*)> onDeliver;

private:
    std::vector<std::shared_ptr<EventListener>> orderedFor(Node* root) const;
    std::vector<std::shared_ptr<EventListener>> listeners_;
    struct Claim {
        int touchId;
        std::weak_ptr<EventListener> listener;
    };
    std::vector<Claim> claims_;
};

}  // namespace mg
