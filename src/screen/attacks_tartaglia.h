#pragma once
// Tartaglia's stored attacks: the Riptide Flash and Burst of his ranged stance, the fully
// charged aimed shot, the melee stance of his skill (stance change, Riptide Slash, six hits,
// charged attack), the burst in both stances and Riptide Blast; then the melee loop total.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "tartaglia"; otherwise nothing changes. All Hydro, every expected
// value with allCR. After the rows, ragingtidenatkalldmg{nc,exp,c} := the sums of the six melee
// hits' values, added in hit order.
void computeTartagliaAttacks(MyHomePageState& s);

std::span<const HitRow> tartagliaAttackRows();

}  // namespace korvath
