#pragma once
// Yoimiya's stored attacks: the two aimed shots, the five normal hits under her skill (Teika
// Fire Dance) with their per-loop total, and the two hits of her burst.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Echo extra of Yoimiya's skill hits in the expected mode, percent of allatk.
inline constexpr double kYoimiyaEchoExpectedPercent = 33.13;

// Only while `character` is "yoimiya"; otherwise nothing changes. After the five Teika Fire
// Dance hits stores the loop of seven arrows, teikafiredanceallhitdmg{c,nc,exp} =
// 2 × hit 1 + hit 2 + hit 3 + 2 × hit 4 + hit 5.
void computeYoimiyaAttacks(MyHomePageState& s);

std::span<const HitRow> yoimiyaAttackRows();

}  // namespace korvath
