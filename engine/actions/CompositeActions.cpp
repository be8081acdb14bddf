// Stepping of the composite actions. Each checks its own stopped flag right after every
// child step, because that child may have been a callback that stopped the node's actions
// or removed the node; after that nothing of the composite or the target is used.
#include "engine/actions/CompositeActions.h"

#include <algorithm>

namespace mg {
namespace {
std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& actions) {
    std::vector<ActionPtr> out;
    out.reserve(actions.size());
    for (const auto& a : actions) out.push_back(a->clone());
    return out;
}
// One such child is enough, since the composite steps its children itself.
bool anyRunsGameCode(const std::vector<ActionPtr>& actions) {
    return std::any_of(actions.begin(), actions.end(), [](const ActionPtr& a) { return a->runsGameCode(); });
}
}  // namespace

// --- sequence ----------------------------------------------------------------------------

void Sequence::start(Node* target) {
    Action::start(target);
    stopped_ = false;
    index_ = 0;
    // Only the first child starts here. Each later one starts when its turn comes, so it captures
    // the state its predecessors left on the target.
    current_ = actions_.empty() ? nullptr : actions_[0].get();
    if (current_) current_->start(target);
}

inline float Sequence::stepChildren(float dt) {
    while (current_) {
        const float left = current_->step(dt);
        // With children of 0.5 s and 1 s, a step of 0.7 ends the first with 0.2 left, and the loop
        // starts the second and steps it by 0.2 in the same call.
        if (left < 0 || stopped_) return -1;
        dt = left;
        // Past the last child index_ equals the size, which is how stop() knows that no child is
        // left to stop.
        current_ = ++index_ < actions_.size() ? actions_[index_].get() : nullptr;
        if (current_) current_->start(target_);
    }
    // An empty sequence comes straight here and hands back all of dt.
    done_ = true;
    return dt;
}

float Sequence::step(float dt) { return stepChildren(dt); }

void Sequence::stop() {
    // Set before the child's stop, so a stepChildren() still on the call stack sees the flag when
    // its child returns.
    stopped_ = true;
    if (index_ < actions_.size()) actions_[index_]->stop();
}

bool Sequence::runsGameCode() const { return anyRunsGameCode(actions_); }

ActionPtr Sequence::clone() const { return std::make_unique<Sequence>(cloneAll(actions_)); }

float Sequence::duration() const {
    float d = 0;
    for (const auto& a : actions_) d += a->duration();
    return d;
}

// --- spawn -------------------------------------------------------------------------------

void Spawn::start(Node* target) {
    Action::start(target);
    stopped_ = false;
    // Sizes the flags as well as clearing them: step() and stop() index them per child, so start()
    // has to come first.
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->start(target);
}

float Spawn::step(float dt) {
    // The child that ends last in this step has the least time left over.
    float least = dt;
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        // A child that ended in an earlier step is not stepped again, and its leftover time no
        // longer counts.
        if (finished_[i]) continue;
        const float left = actions_[i]->step(dt);
        if (stopped_) return -1;
        if (left < 0) {
            all = false;
        } else {
            finished_[i] = true;
            // If two children end in a step of 0.5 with 0.3 and 0.1 left, the spawn itself ended
            // with 0.1 left.
            least = std::min(least, left);
        }
    }
    if (!all) return -1;
    done_ = true;
    return least;
}

void Spawn::stop() {
    stopped_ = true;
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
}

bool Spawn::runsGameCode() const { return anyRunsGameCode(actions_); }

ActionPtr Spawn::clone() const { return std::make_unique<Spawn>(cloneAll(actions_)); }

float Spawn::duration() const {
    float d = 0;
    // The longest child decides, and one endless child makes the whole spawn endless.
    for (const auto& a : actions_) d = std::max(d, a->duration());
    return d;
}

// --- repeat ------------------------------------------------------------------------------

void Repeat::start(Node* target) {
    Action::start(target);
    stopped_ = false;
    count_ = 0;
    if (times_ > 0) action_->start(target);
}

float Repeat::step(float dt) {
    // start() did not start the action in this case, so it must not be stepped; the whole step is
    // left over.
    if (times_ <= 0) {
        done_ = true;
        return dt;
    }
    for (;;) {
        const float left = action_->step(dt);
        if (stopped_ || left < 0) return -1;
        // Counted before the restart, so the last run is not followed by another start(). With 3
        // runs of 0.2 s, a step of 0.5 finishes two runs and puts about 0.1 into the third.
        if (++count_ >= times_) {
            done_ = true;
            return left;
        }
        action_->start(target_);
        dt = left;
    }
}

void Repeat::stop() {
    stopped_ = true;
    action_->stop();
}

// --- repeat forever ----------------------------------------------------------------------

void RepeatForever::start(Node* target) {
    Action::start(target);
    stopped_ = false;
    action_->start(target);
}

float RepeatForever::step(float dt) {
    for (;;) {
        const float left =
            ofSequence_ ? static_cast<Sequence*>(action_.get())->stepChildren(dt) : action_->step(dt);
        // Tested before the restart, because a stopped action must not be started on the target
        // again.
        if (left < 0 || stopped_) return -1;
        // Restarted even when the loop is about to return, so the next step always finds a started
        // action.
        action_->start(target_);
        // A run that used no time would come round again endlessly: wait for the next step.
        if (left >= dt) return -1;
        // Here left is smaller than dt, so the time shrinks on each pass until a run outlasts it.
        dt = left;
    }
}

void RepeatForever::stop() {
    stopped_ = true;
    action_->stop();
}

ActionPtr sequence(std::vector<ActionPtr> actions) { return std::make_unique<Sequence>(std::move(actions)); }
ActionPtr spawn(std::vector<ActionPtr> actions) { return std::make_unique<Spawn>(std::move(actions)); }
ActionPtr repeat(ActionPtr action, int times) { return std::make_unique<Repeat>(std::move(action), times); }
ActionPtr repeatForever(ActionPtr action) { return std::make_unique<RepeatForever>(std::move(action)); }

}  // namespace mg
