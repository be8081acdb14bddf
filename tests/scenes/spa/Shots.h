// Screenshots of the spa and mehndi scenes from tests: the ceremony tests' offscreen shots
// (drawn only when a picture is asked for, saved in <build>/shots/ to be looked at).
#pragma once
#include "tests/scenes/ceremony/TestSupport.h"

namespace spa_test {

// Frames drawn offscreen only for a shot; install before the scene is created, so its
// pictures are real textures.
using Shots = ceremony_test::OffscreenShots;

// A harness that shows one scene without the game's launch.
using ceremony_test::sceneOnly;

}  // namespace spa_test
