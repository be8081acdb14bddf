// What the spa scene tests share: the drivers that play the spa by touch
// (harness/plays/SpaPlay.h, here under spa_test), the spot and nail states printed by name,
// and the sounds heard.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "globals/Globals.h"
#include "scenes/spa/SpaScene.h"
#include "screens/LoadingScreen.h"
#include "harness/GameHarness.h"
#include "harness/plays/SpaPlay.h"
#include "tests/scenes/ceremony/TestSupport.h"
#include "toolkit/Toolkit.h"

namespace spa_test {

using mg::GameHarness;
using mg::Vec2;
using spa::NailState;
using spa::SpotState;
using spa::ToolKind;

// The drivers that play the spa, shared with the benchmarks.
using spa_play::Finger;
using spa_play::iconPoint;
using spa_play::playSharedStep;
using spa_play::reach;
using spa_play::treatNails;
using spa_play::workSpots;

// Spot and nail states by name in failure messages.
}  // namespace spa_test
namespace spa {
inline const char* name(SpotState s) {
    switch (s) {
        case SpotState::Clean: return "Clean";
        case SpotState::Foamed: return "Foamed";
        case SpotState::Brushed: return "Brushed";
        case SpotState::Drop: return "Drop";
        case SpotState::Dried: return "Dried";
    }
    return "?";
}
inline void PrintTo(SpotState s, std::ostream* os) { *os << name(s) << " (" << int(s) << ")"; }
inline void PrintTo(NailState s, std::ostream* os) {
    *os << (s == NailState::Uncut ? "Uncut" : s == NailState::Cut ? "Cut" : s == NailState::Filed ? "Filed" : "?")
        << " (" << int(s) << ")";
}
}  // namespace spa
namespace spa_test {

using ceremony_test::countParticles;
using ceremony_test::expectLoadingFor;

inline int timesPlayed(GameHarness& h, const std::string& file) {
    int n = 0;
    for (auto& e : h.sound().effects()) n += e.file == file;
    return n;
}


}  // namespace spa_test
