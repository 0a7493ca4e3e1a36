#pragma once
// Yelan's stored attacks: the fully charged aimed shot, Breakthrough Barb and its
// constellation-6 form, Lingering Lifeline, the burst's two hits and the constellation-2
// additional arrow. All but the aimed shot scale with max HP.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "yelan"; otherwise nothing changes. All Hydro, every expected value
// with allCR. The special barb is 156 % of the barb's multiplier, the additional arrow 14 % of
// allHP; both are computed whatever the constellation switches say.
void computeYelanAttacks(MyHomePageState& s);

std::span<const HitRow> yelanAttackRows();

}  // namespace korvath
