#pragma once
// Ayaka's stored attacks: her Cryo chain (normal hits 1 to 5, one hit of the charged attack,
// the three plunges), her skill Hyouka and the two hits of her burst Soumetsu.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "ayaka"; otherwise nothing changes.
void computeAyakaAttacks(MyHomePageState& s);

std::span<const HitRow> ayakaAttackRows();

}  // namespace korvath
