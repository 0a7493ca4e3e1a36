#pragma once
// Itto's stored attacks: four normal hits, three plunges, the Arataki Kesagiri combo and final
// slashes, the Saichimonji Slash and the Ushi throw of his skill.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "itto"; otherwise nothing changes. Normal, charged and plunging
// attacks are Geo while ittoroyaldescentOn, Physical otherwise; the skill hit is always Geo.
// The Kesagiri slashes add 35 % of alldef with ittobloodlineOn; the three charged attacks add
// 70 % crit damage with ittoc6On (crit and expected modes).
void computeIttoAttacks(MyHomePageState& s);

std::span<const HitRow> ittoAttackRows();

}  // namespace korvath
