// The scene-graph node: transform (position, anchor, size, scale, rotation with x/y skew),
// opacity that does NOT cascade to children, colour, tag, z-order with insertion order
// breaking ties, children owned through shared pointers. Its actions and timers run in its
// Activity (engine/core/Activity.h); its JSON dump is engine/nodes/NodeDump.h.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/actions/Action.h"
#include "engine/core/Activity.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace mg {

class Renderer;
class EventListener;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::shared_ptr<Node> create() { return std::make_shared<Node>(); }
    // Class name used in dumps and traces.
    virtual std::string className() const { return "Node"; }

    // --- transform ---------------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) {  // inline: moves set it on every node every frame
        if (p == position_) return;
        position_ = p;
        transformDirty_ = true;
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s);
    // When true (layers, scenes) the position is the lower-left corner while scale and
    // rotation still happen about the anchor.
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool v);

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }

    // Degrees, clockwise. setRotation sets both skew angles.
    float rotation() const { return rotationX_; }
    float rotationSkewX() const { return rotationX_; }
    float rotationSkewY() const { return rotationY_; }
    void setRotation(float deg) { setRotationSkew(deg, deg); }
    void setRotationSkew(float xDeg, float yDeg);

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // Axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect boundingBox() const;

    // --- look ----------------------------------------------------------------------
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    // Any other number (an int sum, a float product) is clamped to 0..255 rather than
    // wrapped; a value out of range is the caller's fault and is reported to
    // opacityOutOfRange when set (the monkey test fails on it).
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, uint8_t> && !std::is_same_v<T, bool>)
    void setOpacity(T o) {
        bool inRange;
        if constexpr (std::is_unsigned_v<T>)
            inRange = o <= 255;
        else
            inRange = o >= 0 && o <= 255;  // false for NaN
        if (!inRange) {
            if (opacityOutOfRange) opacityOutOfRange(this, double(o));
            setOpacity(uint8_t(o > 0 ? 255 : 0));
            return;
        }
        setOpacity(uint8_t(o));
    }
    static inline std::function<void(Node*, double)> opacityOutOfRange;
    Color3B color() const { return color_; }
    virtual void setColor(Color3B c) { color_ = c; }

    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // --- tree ------------------------------------------------------------------------
    void addChild(std::shared_ptr<Node> child);
    void addChild(std::shared_ptr<Node> child, int localZ);
    void addChild(std::shared_ptr<Node> child, int localZ, int tag);
    // Removes the child; with cleanup its actions, timers and listeners stop for good.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    int localZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    // Children in drawing order (z, then order of arrival).
    void sortChildren();
    std::shared_ptr<Node> self() { return shared_from_this(); }

    // --- life cycle --------------------------------------------------------------------
    // A node runs (its actions, timers and listeners are live) between onEnter and onExit,
    // which walk the subtree. A scene pushed under another is exited (paused), not cleaned.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and timers and removes listeners of the whole subtree, for good.
    virtual void cleanup();

    // --- actions (see Activity) --------------------------------------------------------
    Action* runAction(ActionPtr action) { return activity_.run(std::move(action), *this); }
    void stopAllActions() { activity_.stopAll(); }
    void stopAction(Action* action) { activity_.stop(action); }
    void stopActionByTag(int tag) { activity_.stopByTag(tag); }
    Action* actionByTag(int tag) const { return activity_.byTag(tag); }
    // Actions still running; a sequence or repeat counts as one, a finished one is gone.
    int numberOfRunningActions() const { return activity_.actionCount(); }

    // --- timers ---------------------------------------------------------------------------
    using TimerFn = Activity::TimerFn;
    // interval 0 = every frame; repeat = extra runs after the first (-1 = forever).
    void schedule(TimerFn fn, const std::string& key, float interval = 0, int repeat = -1, float delay = 0) {
        activity_.schedule(std::move(fn), key, interval, repeat, delay, *this);
    }
    void scheduleOnce(TimerFn fn, float delay, const std::string& key) { schedule(std::move(fn), key, 0, 0, delay); }
    void unschedule(const std::string& key) { activity_.unschedule(key); }
    void unscheduleAll() { activity_.unscheduleAll(); }
    bool isScheduled(const std::string& key) const { return activity_.isScheduled(key); }

    // The node's actions and timers, as the frame loop steps them.
    Activity& activity() { return activity_; }
    const Activity& activity() const { return activity_; }
    // Advances this node's actions and timers (called by the frame loop).
    void advance(float dt) { activity_.advance(dt, *this); }

    // --- drawing ------------------------------------------------------------------------
    // Draws this node and its children: children with z < 0 first, then this node, then the rest.
    virtual void visit(Renderer& r, const AffineTransform& parentWorld);
    virtual void draw(Renderer& r, const AffineTransform& world) {}
    // What a class adds to its entry in a dump (dumpTree, NodeDump.h): a file, a text.
    virtual void dumpExtra(nlohmann::json& out) const {}

    // Listeners attached to this node (kept so cleanup can remove them).
    std::vector<std::shared_ptr<EventListener>>& listeners() { return listeners_; }
    uint64_t orderOfArrival() const { return arrival_; }

private:
    void markTransformDirty();

    // What every frame's update touches comes first, next to the shared pointer's counts.
    Vec2 position_;
    bool running_ = false;
    mutable bool transformDirty_ = true;
    Activity activity_;

    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    std::string name_;
    int localZ_ = 0;
    uint64_t arrival_ = 0;
    bool childrenSorted_ = true;
    mutable AffineTransform transform_;

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<EventListener>> listeners_;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace mg
