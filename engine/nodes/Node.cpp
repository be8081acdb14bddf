#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ActionScheduler.h"
#include "engine/core/EventDispatcher.h"

namespace mg {

struct Node::Running {
    ActionPtr action;
    bool stopped = false;
    bool runsGameCode = true;  // the action's answer when it started (it cannot change)
    uint64_t pass = 0;
};

struct Node::Timer {
    TimerFn fn;
    std::string key;
    double interval = 0, delay = 0, elapsed = 0;
    int repeatsLeft = -1;  // -1 forever
    bool first = true;
    bool cancelled = false;
    uint64_t pass = 0;
};

namespace {
uint64_t g_arrival = 0;
constexpr double kTimeEpsilon = 1e-6;  // frames of 1/60 s must add up to whole delays
constexpr float kPi = 3.14159265358979323846f;

// Runs `f` on a snapshot of `list`: a callback may add or remove entries meanwhile, and every
// entry of the snapshot stays alive until the walk ends. Lists that short (almost every node
// runs one or two actions or timers) are copied onto the stack, not the heap, as this runs
// for every node every frame.
template <typename T, typename F>
void forSnapshot(const std::vector<std::shared_ptr<T>>& list, F&& f) {
    constexpr size_t kOnStack = 4;
    const size_t n = list.size();
    if (n == 1) {
        std::shared_ptr<T> only = list[0];
        f(only);
        return;
    }
    if (n <= kOnStack) {
        std::shared_ptr<T> copy[kOnStack];
        for (size_t i = 0; i < n; ++i) copy[i] = list[i];
        for (size_t i = 0; i < n; ++i) f(copy[i]);
        return;
    }
    std::vector<std::shared_ptr<T>> copy = list;
    for (auto& e : copy) f(e);
}

// Snapshots of children being drawn, one above the other as visits nest: one buffer that
// grows to the deepest frame once, instead of a copy of every child list every frame.
std::vector<std::shared_ptr<Node>>& visitStack() {
    static std::vector<std::shared_ptr<Node>> stack;
    return stack;
}
}  // namespace

Node::Node() : arrival_(++g_arrival) {}

Node::~Node() {
    for (auto& r : actions_) r->stopped = true;
    for (auto& t : timers_) t->cancelled = true;
    for (auto& l : listeners_) EventDispatcher::get().removeListener(l.get());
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
    int tag = child->tag_;
    addChild(std::move(child), localZ, tag);
}
void Node::addChild(std::shared_ptr<Node> child, int localZ, int tag) {
    if (!child || child.get() == this) return;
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
    children_.erase(std::find(children_.begin(), children_.end(), keep));
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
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

// --- actions ----------------------------------------------------------------------------

void Node::registerForUpdates() {
    if (registered_) return;
    std::weak_ptr<Node> w = weak_from_this();
    if (w.expired()) return;  // not owned by a shared pointer: nothing can drive it
    registered_ = true;
    ActionScheduler::add(w);
}

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    auto r = std::make_shared<Running>();
    r->action = std::move(action);
    r->runsGameCode = r->action->runsGameCode();
    callingOut_ += r->runsGameCode;
    r->pass = ActionScheduler::inUpdate() ? ActionScheduler::pass() : 0;
    Action* raw = r->action.get();
    actions_.push_back(r);
    registerForUpdates();
    raw->start(this);
    return raw;
}

void Node::stopAllActions() {
    auto acts = std::move(actions_);
    actions_.clear();
    callingOut_ = 0;
    for (auto& r : acts) {
        if (r->stopped) continue;
        r->stopped = true;
        r->action->stop();
    }
}

void Node::stopAction(Action* action) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i]->action.get() != action) continue;
        auto r = actions_[i];
        actions_.erase(actions_.begin() + i);
        callingOut_ -= r->runsGameCode;
        r->stopped = true;
        r->action->stop();
        return;
    }
}

void Node::stopActionByTag(int tag) {
    for (auto& r : actions_)
        if (r->action->tag() == tag) {
            stopAction(r->action.get());
            return;
        }
}

Action* Node::actionByTag(int tag) const {
    for (auto& r : actions_)
        if (r->action->tag() == tag) return r->action.get();
    return nullptr;
}

int Node::numberOfRunningActions() const { return static_cast<int>(actions_.size()); }

// --- timers -------------------------------------------------------------------------------

void Node::schedule(TimerFn fn, const std::string& key, float interval, int repeat, float delay) {
    for (auto& t : timers_)
        if (t->key == key && !t->cancelled) {  // rescheduling a key updates it
            t->interval = interval;
            t->repeatsLeft = repeat;
            t->delay = delay;
            t->fn = std::move(fn);
            return;
        }
    auto t = std::make_shared<Timer>();
    t->fn = std::move(fn);
    t->key = key;
    t->interval = interval;
    t->repeatsLeft = repeat;
    t->delay = delay;
    t->pass = ActionScheduler::inUpdate() ? ActionScheduler::pass() : 0;
    timers_.push_back(t);
    registerForUpdates();
}

void Node::scheduleOnce(TimerFn fn, float delay, const std::string& key) { schedule(std::move(fn), key, 0, 0, delay); }

void Node::unschedule(const std::string& key) {
    for (size_t i = 0; i < timers_.size(); ++i)
        if (timers_[i]->key == key) {
            timers_[i]->cancelled = true;
            timers_.erase(timers_.begin() + i);
            return;
        }
}

void Node::unscheduleAll() {
    for (auto& t : timers_) t->cancelled = true;
    timers_.clear();
}

bool Node::isScheduled(const std::string& key) const {
    for (auto& t : timers_)
        if (t->key == key) return true;
    return false;
}

void Node::advance(float dt) {
    const uint64_t pass = ActionScheduler::pass();
    if (timers_.empty() && callingOut_ == 0) {
        // Only moves, fades and the like: nothing can touch this node's lists or let it go
        // while they step, so walk the list itself, with no copy and no extra reference.
        for (size_t i = 0; i < actions_.size();) {
            Running& r = *actions_[i];
            if (r.pass != 0 && r.pass == pass) {
                ++i;
            } else if (r.action->step(dt) >= 0) {
                r.stopped = true;
                actions_.erase(actions_.begin() + std::ptrdiff_t(i));
            } else {
                ++i;
            }
        }
        return;
    }
    advanceCallingOut(dt, pass);
}

void Node::advanceCallingOut(float dt, uint64_t pass) {
    // Game code may let go of this node or change its lists while it runs.
    const std::shared_ptr<Node> keep = weak_from_this().lock();
    if (!timers_.empty()) {
        forSnapshot(timers_, [&](const std::shared_ptr<Timer>& t) {
            if (t->cancelled || (t->pass != 0 && t->pass == pass)) return;
            t->elapsed += dt;
            const double due = t->first ? t->delay + (t->delay > 0 ? 0 : t->interval) : t->interval;
            if (t->elapsed + kTimeEpsilon < due) return;
            t->elapsed = std::max(0.0, t->elapsed - due);
            t->first = false;
            bool last = t->repeatsLeft == 0;
            if (t->repeatsLeft > 0) --t->repeatsLeft;
            if (last) {
                t->cancelled = true;
                timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
            }
            TimerFn fn = t->fn;  // the callback may unschedule or reschedule this key
            fn(dt);
        });
    }
    if (!actions_.empty()) {
        forSnapshot(actions_, [&](const std::shared_ptr<Running>& r) {
            if (r->stopped || (r->pass != 0 && r->pass == pass)) return;
            float left = r->action->step(dt);
            if (left >= 0 && !r->stopped) {
                r->stopped = true;
                actions_.erase(std::remove(actions_.begin(), actions_.end(), r), actions_.end());
                callingOut_ -= r->runsGameCode;
            }
        });
    }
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
    for (; i < end; ++i) stack[i]->visit(r, world);
    stack.resize(base);
}

nlohmann::json Node::dump() const {
    const Rect box = nodeToWorldTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
    auto round2 = [](float v) { return std::round(v * 100.f) / 100.f; };
    nlohmann::json j = {{"class", className()},
                        {"x", round2(position_.x)},
                        {"y", round2(position_.y)},
                        {"z", localZ_},
                        {"tag", tag_},
                        {"sx", round2(scaleX_)},
                        {"sy", round2(scaleY_)},
                        {"rot", round2(rotationX_)},
                        {"opacity", opacity_},
                        {"visible", visible_},
                        {"actions", numberOfRunningActions()},
                        {"box", {round2(box.origin.x), round2(box.origin.y), round2(box.size.width),
                                 round2(box.size.height)}}};
    dumpExtra(j);
    nlohmann::json kids = nlohmann::json::array();
    auto* self = const_cast<Node*>(this);
    self->sortChildren();
    for (auto& c : children_) kids.push_back(c->dump());
    j["children"] = std::move(kids);
    return j;
}

}  // namespace mg
