#pragma once
// Tighnari's stored attacks: the fully charged aimed shot, Wreath Arrow, Clusterbloom Arrow and
// the constellation-6 additional Clusterbloom Arrow (150 %), the skill's mine and the burst's two
// hits. All Dendro, all with the spread flat damage.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "tighnari"; otherwise nothing changes. The four charged rows take
// the Hunter's Path extra and, with tighnaric1On, 15 more crit rate in their expected values;
// the burst rows use allCR + burstCR. The additional arrow is computed whether or not
// tighnaric6On is set.
void computeTighnariAttacks(MyHomePageState& s);

std::span<const HitRow> tighnariAttackRows();

}  // namespace korvath
