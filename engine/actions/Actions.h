// Everything scene code needs to build and run timed actions: include this one header
// and write e.g. node->runAction(sequence(moveTo(0.5f, {x, y}), callFunc([] {...}))).
#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalAction.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleRotateActions.h"
