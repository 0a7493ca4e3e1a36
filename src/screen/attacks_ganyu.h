#pragma once
// Ganyu's stored attacks: the charged aimed shot, the Frostflake Arrow and its bloom (with
// their sum), the skill Trail of the Qilin with its HP value, and one shard of the burst.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "ganyu"; otherwise nothing changes. Also stores
// frostflakealldmg{c,nc,exp} = bloom + arrow and trailoftheqilinhp = allHP × percent / 100.
void computeGanyuAttacks(MyHomePageState& s);

std::span<const HitRow> ganyuAttackRows();

}  // namespace korvath
