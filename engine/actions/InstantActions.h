// Actions that happen at once, as steps of a sequence: place, show, hide, toggle
// visibility, remove the node from its parent, call a function. They take no time, so a
// run of them inside a sequence all happen, in order, within one frame.
#pragma once
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace mg {

class InstantAction : public Action {
public:
    // Performs the action the first time it is stepped and hands back all of dt.
    float step(float dt) override;
    float duration() const override { return 0; }

protected:
    // May remove the target or stop its actions: step() touches nothing after it.
    virtual void execute() = 0;
};

class Place : public InstantAction {
public:
    explicit Place(Vec2 p) : pos_(p) {}
    ActionPtr clone() const override { return std::make_unique<Place>(pos_); }
    bool runsGameCode() const override { return false; }

protected:
    void execute() override;

private:
    Vec2 pos_;
};

class Show : public InstantAction {
public:
    ActionPtr clone() const override { return std::make_unique<Show>(); }
    bool runsGameCode() const override { return false; }

protected:
    void execute() override;
};

class Hide : public InstantAction {
public:
    ActionPtr clone() const override { return std::make_unique<Hide>(); }
    bool runsGameCode() const override { return false; }

protected:
    void execute() override;
};

class ToggleVisibility : public InstantAction {
public:
    ActionPtr clone() const override { return std::make_unique<ToggleVisibility>(); }
    bool runsGameCode() const override { return false; }

protected:
    void execute() override;
};

// Removes the node from its parent with cleanup, which also stops this very action.
class RemoveSelf : public InstantAction {
public:
    ActionPtr clone() const override { return std::make_unique<RemoveSelf>(); }

protected:
    void execute() override;
};

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    ActionPtr clone() const override { return std::make_unique<CallFunc>(fn_); }

protected:
    void execute() override;

private:
    std::function<void()> fn_;
};

ActionPtr place(Vec2 p);
ActionPtr show();
ActionPtr hide();
ActionPtr toggleVisibility();
ActionPtr removeSelf();
ActionPtr callFunc(std::function<void()> fn);

}  // namespace mg
