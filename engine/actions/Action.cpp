// The part of the action base that is not inline: binding an action to its target.
// Every concrete action calls this first from its own start().
#include "engine/actions/Action.h"

namespace mg {

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
}

}  // namespace mg
