#pragma once
// Eula's stored attacks: her skill (press, hold, Icewhirl Brand), Roiling Rime (half a
// Lightfall Sword without stacks), Glacial Illumination and the Lightfall Sword.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "eula"; otherwise nothing changes. The Cryo hits take the Shenhe
// extra; the two Physical burst hits take 25 % more bonus with eulac4On, the Lightfall Sword
// also lighyfallswordperstackdmgpercent × eulaglacialstack on its multiplier.
void computeEulaAttacks(MyHomePageState& s);

std::span<const HitRow> eulaAttackRows();

}  // namespace korvath
