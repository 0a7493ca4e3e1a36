#pragma once
// Xiangling's stored attacks (Guoba, Pyronado and its three swings, the constellation-2 Oil
// Meets Fire hit) and Xingqiu's (the two Fatal Rainscreen hits and the Raincutter rain sword).
// Both characters' ordinary attacks are the generic chain.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "xiangling"; otherwise nothing changes. All Pyro; every expected
// value uses allCR + burstCR. Pyronado leaves out the 15 points of Pyro bonus that
// xianglingc6On puts into bonusPyroDMGpercent; Oil Meets Fire (75 %) has no kind bonus and is
// computed whether or not xianglingc2On is set.
void computeXianglingAttacks(MyHomePageState& s);

// Only while `character` is "xingqiu"; otherwise nothing changes. All Hydro; every expected
// value uses allCR + burstCR. The Fatal Rainscreen bases are 1.5 times as large while
// xingqiuc4On.
void computeXingqiuAttacks(MyHomePageState& s);

std::span<const HitRow> xianglingAttackRows();
std::span<const HitRow> xingqiuAttackRows();

}  // namespace korvath
