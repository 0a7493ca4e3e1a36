#pragma once
// Zhongli's stored attacks (stone stele press and hold, resonance, Planet Befall) and the
// absorption of his Jade Shield. His normal attacks are the generic chain, which adds his
// HP share there.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "zhongli"; otherwise nothing changes. All hits are Geo; the skill
// hits add 1.9 % of allHP to their base, the burst 33 %. Then jadeshieldabsorption.
void computeZhongliAttacks(MyHomePageState& s);

std::span<const HitRow> zhongliAttackRows();

// (zhonglishieldbaseabsorption + zhongliadditionalshieldabsorptionpercent / 100 × allHP)
// × (1 + bonusshieldstrength / 100) × 1.5.
double jadeShieldAbsorption(const MyHomePageState& s);

}  // namespace korvath
