/*
 * Maintains the scene tree and turns it into draw calls. Setters mark the cached local transform
 * dirty, and the next query recomputes it; visit() multiplies it onto the parent's on the way
 * down. A parent owns its children through shared pointers, and a child points back with a plain
 * pointer that removal and destruction reset. Entering, exiting and cleanup walk the subtree, and
 * a global arrival counter orders children with equal z.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EventDispatcher.h"

namespace mg {

namespace {
uint64_t g_arrival = 0;
constexpr float kPi = 3.14159265358979323846f;

// Snapshots of children being drawn, one above the other as visits nest: one buffer that
// grows to the deepest frame once, instead of a copy of every child list every frame.
std::vector<std::shared_ptr<Node>>& visitStack() {
    // Shared by all nodes without locking, so visits must stay on one thread.
    static std::vector<std::shared_ptr<Node>> stack;
    return stack;
}
}  // namespace

Node::Node() : arrival_(++g_arrival) {}

Node::~Node() {
    for (auto& l : listeners_) EventDispatcher::get().removeListener(l.get());
    // A child held elsewhere outlives this node and must not keep a dangling parent_.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Node::markTransformDirty() { transformDirty_ = true; }

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}
void Node::setContentSize(Size s) {
    contentSize_ = s;
    markTransformDirty();
}
void Node::setIgnoreAnchorPointForPosition(bool v) {
    ignoreAnchor_ = v;
    markTransformDirty();
}
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}
void Node::setRotationSkew(float xDeg, float yDeg) {
    rotationX_ = xDeg;
    rotationY_ = yDeg;
    markTransformDirty();
}

AffineTransform Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    const Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    float x = position_.x, y = position_.y;
    // Adding the anchor offset cancels the one subtracted below when there is no scale or
    // rotation, so the lower-left corner lands on position_.
    if (ignoreAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    // Clockwise degrees; the x angle turns the node's y axis, the y angle its x axis.
    const float rx = -rotationX_ * kPi / 180.f, ry = -rotationY_ * kPi / 180.f;
    AffineTransform t;
    t.a = std::cos(ry) * scaleX_;
    t.b = std::sin(ry) * scaleX_;
    t.c = -std::sin(rx) * scaleY_;
    t.d = std::cos(rx) * scaleY_;
    // Chosen so that the anchor point lands on (x, y). For size 100 x 50, anchor (0.5, 0.5),
    // position (200, 100) and scale 2, ap is (50, 25), tx = 200 - 100 = 100 and ty = 100 - 50 =
    // 50.
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    transform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- tree ---------------------------------------------------------------------------

void Node::addChild(std::shared_ptr<Node> child) { addChild(std::move(child), 0); }
void Node::addChild(std::shared_ptr<Node> child, int localZ) {
    if (!child) return;
    // Read first, because child is empty once moved from.
    int tag = child->tag_;
    addChild(std::move(child), localZ, tag);
}
void Node::addChild(std::shared_ptr<Node> child, int localZ, int tag) {
    if (!child || child.get() == this) return;
    // Detached without cleanup, so actions and timers survive a move to another parent.
    if (child->parent_) child->removeFromParent(false);
    child->parent_ = this;
    child->localZ_ = localZ;
    child->tag_ = tag;
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    childrenSorted_ = false;
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::shared_ptr<Node> keep = *it;  // stays alive until this call returns
    if (keep->running_) keep->onExit();
    if (cleanup) keep->cleanup();
    keep->parent_ = nullptr;
    // Looked up again, because onExit and cleanup can run code that adds or removes siblings and
    // so invalidates the earlier iterator.
    children_.erase(std::find(children_.begin(), children_.end(), keep));
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The list is emptied before any callback runs, so code in onExit or cleanup sees no children
    // here and cannot disturb the loop.
    auto kids = std::move(children_);
    children_.clear();
    for (auto& c : kids) {
        if (c->running_) c->onExit();
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
    }
}

Node* Node::childByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    arrival_ = ++g_arrival;  // a reordered node goes last among equals
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::sortChildren() {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

// --- life cycle -----------------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    // Iterates over a copy, as a child's onEnter may change children_. running_ is already true,
    // so a child added meanwhile is entered by addChild and not again here.
    auto kids = children_;
    for (auto& c : kids) c->onEnter();
}

void Node::onExit() {
    running_ = false;
    auto kids = children_;
    for (auto& c : kids) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (auto& l : listeners_) EventDispatcher::get().removeListener(l.get());
    listeners_.clear();
    auto kids = children_;
    for (auto& c : kids) c->cleanup();
}

// --- drawing ------------------------------------------------------------------------------

void Node::visit(Renderer& r, const AffineTransform& parentWorld) {
    if (!visible_) return;
    const AffineTransform world = parentWorld * nodeToParentTransform();
    if (children_.empty()) {
        draw(r, world);
        return;
    }
    sortChildren();
    // The children as they are now, kept alive even if drawing changes the tree; indexed,
    // as nested visits may grow the shared stack.
    auto& stack = visitStack();
    const size_t base = stack.size();
    stack.insert(stack.end(), children_.begin(), children_.end());
    const size_t end = stack.size();
    size_t i = base;
    for (; i < end && stack[i]->localZ_ < 0; ++i) stack[i]->visit(r, world);
    draw(r, world);
    // i carries on from the first loop: with z of -1, 0 and 2 the order is -1, this node, 0, 2.
    for (; i < end; ++i) stack[i]->visit(r, world);
    // Drops this visit's references and returns the stack to the length the enclosing visit
    // expects.
    stack.resize(base);
}

}  // namespace mg
