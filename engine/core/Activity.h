// What a node runs over time: its actions and its timers, stepped once a frame by the
// ActionScheduler (timers first, then actions). A node owns one and forwards to it; once
// the node is cleaned up or destroyed, nothing of it runs again.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/ActionScheduler.h"

namespace mg {

class Node;

class Activity {
public:
    using TimerFn = std::function<void(float)>;

    Activity() = default;
    ~Activity();  // whatever a running step still holds is marked stopped
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    // --- actions (on `owner`, which registers with the scheduler on its first one) -------
    Action* run(ActionPtr action, Node& owner);
    void stopAll();
    void stop(Action* action);
    void stopByTag(int tag);
    Action* byTag(int tag) const;
    // Actions still running; a sequence or repeat counts as one, a finished one is gone.
    int actionCount() const { return static_cast<int>(actions_.size()); }

    // --- timers ---------------------------------------------------------------------------
    // interval 0 = every frame; repeat = extra runs after the first (-1 = forever).
    void schedule(TimerFn fn, const std::string& key, float interval, int repeat, float delay, Node& owner);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // --- stepping ---------------------------------------------------------------------------
    // One frame of `owner`'s timers, then its actions. Work started during the current
    // update pass waits for the next one.
    void advance(float dt, Node& owner) {
        if (stepsInPlace())
            stepInPlace(dt, ActionScheduler::pass());
        else
            advanceCallingOut(dt, ActionScheduler::pass(), owner);
    }
    // No timers and only moves, fades and the like: nothing can touch these lists, let the
    // node go or reset the scheduler while they step.
    bool stepsInPlace() const { return timers_.empty() && callingOut_ == 0; }
    // advance() when stepsInPlace(), during update pass `pass`: walks the list itself, with
    // no copy and no extra reference. Inline, as the scheduler runs it for nearly every node
    // every frame.
    void stepInPlace(float dt, uint64_t pass) {
        for (size_t i = 0, n = actions_.size(); i < n;) {
            Running& r = *actions_[i];
            if ((r.pass == 0 || r.pass != pass) && r.action->step(dt) >= 0) {
                finishedInPlace(i);
                --n;
            } else {
                ++i;
            }
        }
    }
    // Nothing left to run: the scheduler lets the node go (and is told again on new work).
    bool idle() const { return actions_.empty() && timers_.empty(); }
    void leftScheduler() { registered_ = false; }

private:
    struct Timer;
    struct Running {
        ActionPtr action;
        bool stopped = false;
        bool runsGameCode = true;  // the action's answer when it started (it cannot change)
        uint64_t pass = 0;
    };
    void registerOwner(Node& owner);
    void finishedInPlace(size_t i);  // the in-place walk's action i has ended
    // advance() when a timer or an action may run game code: out of line, off the common path.
    [[gnu::noinline]] void advanceCallingOut(float dt, uint64_t pass, Node& owner);

    bool registered_ = false;
    uint32_t callingOut_ = 0;  // running actions that may run game code (see Action::runsGameCode)
    std::vector<std::shared_ptr<Running>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace mg
