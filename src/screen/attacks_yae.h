#pragma once
// Yae's stored attacks: three normal hits, the charged attack, three plunges, Sesshou Sakura
// and the two burst hits, all Electro and all with the aggravate flat damage.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "yae"; otherwise nothing changes. Sesshou Sakura ignores 60 % of
// the enemy's defence while yaec6On; its multiplier is the one of the Sesshou Sakura level
// that the talent step chose. Every expected value uses allCR (never burstCR).
void computeYaeAttacks(MyHomePageState& s);

std::span<const HitRow> yaeAttackRows();

}  // namespace korvath
