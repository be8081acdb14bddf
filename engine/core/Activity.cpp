// A node's actions and timers: starting, stopping, and the once-a-frame step, which walks
// the node's own lists in place unless game code could run while they step.
#include "engine/core/Activity.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ActionScheduler.h"
#include "engine/nodes/Node.h"

namespace mg {

struct Activity::Timer {
    TimerFn fn;
    std::string key;
    double interval = 0, delay = 0, elapsed = 0;
    int repeatsLeft = -1;  // -1 forever
    bool first = true;
    bool cancelled = false;
    uint64_t pass = 0;
};

namespace {
constexpr double kTimeEpsilon = 1e-6;  // frames of 1/60 s must add up to whole delays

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

// Work started during an update pass carries that pass's number and waits for the next.
uint64_t startPass() { return ActionScheduler::inUpdate() ? ActionScheduler::pass() : 0; }
}  // namespace

Activity::~Activity() {
    for (auto& r : actions_) r->stopped = true;
    for (auto& t : timers_) t->cancelled = true;
}

void Activity::registerOwner(Node& owner) {
    if (registered_) return;
    std::weak_ptr<Node> w = owner.weak_from_this();
    if (w.expired()) return;  // not owned by a shared pointer: nothing can drive it
    registered_ = true;
    ActionScheduler::add(w);
}

// --- actions ----------------------------------------------------------------------------

Action* Activity::run(ActionPtr action, Node& owner) {
    if (!action) return nullptr;
    auto r = std::make_shared<Running>();
    r->action = std::move(action);
    r->runsGameCode = r->action->runsGameCode();
    callingOut_ += r->runsGameCode;
    r->pass = startPass();
    Action* raw = r->action.get();
    actions_.push_back(r);
    registerOwner(owner);
    raw->start(&owner);
    return raw;
}

void Activity::stopAll() {
    auto acts = std::move(actions_);
    actions_.clear();
    callingOut_ = 0;
    for (auto& r : acts) {
        if (r->stopped) continue;
        r->stopped = true;
        r->action->stop();
    }
}

void Activity::stop(Action* action) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i]->action.get() != action) continue;
        auto r = actions_[i];
        actions_.erase(actions_.begin() + i);
        assert(callingOut_ >= uint32_t(r->runsGameCode));
        callingOut_ -= r->runsGameCode;
        r->stopped = true;
        r->action->stop();
        return;
    }
}

void Activity::stopByTag(int tag) {
    for (auto& r : actions_)
        if (r->action->tag() == tag) {
            stop(r->action.get());
            return;
        }
}

Action* Activity::byTag(int tag) const {
    for (auto& r : actions_)
        if (r->action->tag() == tag) return r->action.get();
    return nullptr;
}

// --- timers -------------------------------------------------------------------------------

void Activity::schedule(TimerFn fn, const std::string& key, float interval, int repeat, float delay, Node& owner) {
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
    t->pass = startPass();
    timers_.push_back(t);
    registerOwner(owner);
}

void Activity::unschedule(const std::string& key) {
    for (size_t i = 0; i < timers_.size(); ++i)
        if (timers_[i]->key == key) {
            timers_[i]->cancelled = true;
            timers_.erase(timers_.begin() + i);
            return;
        }
}

void Activity::unscheduleAll() {
    for (auto& t : timers_) t->cancelled = true;
    timers_.clear();
}

bool Activity::isScheduled(const std::string& key) const {
    for (auto& t : timers_)
        if (t->key == key) return true;
    return false;
}

// --- stepping -------------------------------------------------------------------------------

void Activity::finishedInPlace(size_t i) {
    actions_[i]->stopped = true;
    actions_.erase(actions_.begin() + std::ptrdiff_t(i));
}

void Activity::advanceCallingOut(float dt, uint64_t pass, Node& owner) {
    // Game code may let go of the node or change these lists while it runs.
    const std::shared_ptr<Node> keep = owner.weak_from_this().lock();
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
                assert(callingOut_ >= uint32_t(r->runsGameCode));
                callingOut_ -= r->runsGameCode;
            }
        });
    }
}

}  // namespace mg
