#pragma once
// The ATK total of the build pass: base ATK, every ATK bonus and the total. Runs after the
// base totals, since several bonuses scale with allHP, allER, alldef or allEM.
#include "calculator/page_state.h"

namespace korvath {

// levelatk, weaponatk, basicatk, the weapon and artifact ATK parts, levelatkpercent, bonusatk,
// allatk. A level, star or weapon level that is not a key of its table leaves the field it
// feeds at its previous value.
void computeATK(MyHomePageState& s);

}  // namespace korvath
