#pragma once
// What the "Elemental Reactions Panel" computes itself: the percentage of Nilou's Bountiful
// Cores bloom (every other value it shows the reaction step stores).
#include "calculator/page_state.h"

namespace korvath {

// 400 × (1 + 16 × allEM / (allEM + 2000) + D + F), where
//   D = min((allHP − 30000) × 0.00009, 4) while niloudreamydanceOn and allHP is above 30000,
//       else 0;
//   F = 0.4 + 0.1 × flowerstack while flower4pc, else 0.
double bountifulCoresBloomPercent(const MyHomePageState& s);

}  // namespace korvath
