/*
 * Computes the Bountiful Cores bloom percentage from mastery, Nilou's HP bonus and flower-set
 * stacks.
 */
#include "screen/reaction_rows.h"

#include <algorithm>

namespace korvath {

double bountifulCoresBloomPercent(const MyHomePageState& s) {
    const double em = s.allEM;
    // For allHP 40000 this gives 10000 × 0.00009 = 0.9; the bonus stops growing at 4.0.
    const double d = s.niloudreamydanceOn && s.allHP > 30000 ? std::min((s.allHP - 30000) * 0.00009, 4.0) : 0.0;
    const double f = s.flower4pc ? 0.4 + 0.1 * s.flowerstack : 0.0;
    return 400 * (1 + 16 * em / (em + 2000) + d + f);
}

}  // namespace korvath
