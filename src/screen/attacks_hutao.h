#pragma once
// Hu Tao's stored attacks: normal hits 1 to 5, the charged attack and the three plunges
// (Pyro while "Paramita Papilio" is on, Physical otherwise), Blood Blossom and her burst.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "hutao"; otherwise nothing changes. Blood Blossom takes the skill
// bonus but the burst's crit rate allCR + burstCR, and gains 10 % of allHP with hutaoc2On; the
// burst uses its low-HP multiplier while hpbelow50On.
void computeHutaoAttacks(MyHomePageState& s);

std::span<const HitRow> hutaoAttackRows();

}  // namespace korvath
