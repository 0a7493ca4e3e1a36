#pragma once
// The Raiden Shogun's stored attacks: the two skill hits and every hit of her burst state
// (the initial slash and the Musou Isshin normal, charged and plunging attacks), then the
// burst's energy restoration.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "raiden"; otherwise nothing changes. Every hit is Electro and adds
// aggravatebaseDMG. A burst hit's multiplier gains its Resolve value per stack times
// raidenresolvestack (twice the value for the charged attack), takes the burst bonus and the
// crit rate allCR + burstCR, and ignores 60 % of the enemy's DEF while raidenc2On. Then
//   musouisshinenergyrestorationpercent = (allER − 100) × 0.6 (no lower bound),
//   musouisshinenergyrestorationvalue = (1 + that / 100) × musouisshinenergyrestoration.
void computeRaidenAttacks(MyHomePageState& s);

std::span<const HitRow> raidenAttackRows();

}  // namespace korvath
