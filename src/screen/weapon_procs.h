#pragma once
// The extra Physical hits that ten weapons' passives add (two of them with a variant against
// Cryo-affected enemies), each by the hit formula with allatk × P / 100, P a whole-number
// percent of the refinement, no kind bonus and no extra.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// The Skyward Harp, Skyward Blade and Skyward Spine procs are computed whatever the weapon;
// the others only while their weapon is equipped (otherwise their fields keep their values).
// The Skyward Atlas proc takes the atlas's own general DMG bonus, (3 × weaponref + 9) %, back
// out of its bonus factor.
void computeWeaponProcs(MyHomePageState& s);

std::span<const HitRow> weaponProcRows();

}  // namespace korvath
