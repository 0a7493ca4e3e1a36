#pragma once
// Ayato's stored attacks: the three Shunsuiken hits of his skill state, the extra Shunsuiken
// strike of constellation 6 (450 %), Water Illusion and the burst's Bloomwater Blade.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "ayato"; otherwise nothing changes. All Hydro. The Shunsuiken hits
// add allHP × namisendmgbonuspercent × ayatonamisenstack / 100 to their base; the four
// Shunsuiken rows add 0.4 to their bonus factor while ayatoc1On. The extra strike is computed
// whether or not ayatoc6On is set.
void computeAyatoAttacks(MyHomePageState& s);

std::span<const HitRow> ayatoAttackRows();

}  // namespace korvath
