// The instant actions. Their one rule: nothing of the action or its target is touched
// after execute(), because a callback or remove-self may end both.
#include "engine/actions/InstantActions.h"

#include "engine/nodes/Node.h"

namespace mg {

float InstantAction::step(float dt) {
    if (done_) return dt;
    done_ = true;
    execute();
    return dt;
}

void Place::execute() { target_->setPosition(pos_); }
void Show::execute() { target_->setVisible(true); }
void Hide::execute() { target_->setVisible(false); }
void ToggleVisibility::execute() { target_->setVisible(!target_->isVisible()); }
void RemoveSelf::execute() { target_->removeFromParent(true); }

void CallFunc::execute() {
    if (fn_) fn_();
}

ActionPtr place(Vec2 p) { return std::make_unique<Place>(p); }
ActionPtr show() { return std::make_unique<Show>(); }
ActionPtr hide() { return std::make_unique<Hide>(); }
ActionPtr toggleVisibility() { return std::make_unique<ToggleVisibility>(); }
ActionPtr removeSelf() { return std::make_unique<RemoveSelf>(); }
ActionPtr callFunc(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }

}  // namespace mg
