#pragma once
// The generic attack chain: thirteen Physical attacks (normal hits 1 to 6, the three charged
// attacks, the aimed shot and the three plunges) computed for whichever character is current.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Runs after the reaction values and before the per-character blocks. Hit 6 is computed only
// for "ganyu", "hutao", "xiao", "zhongli" and "tartaglia" (the characters whose talent step
// sets hit6dmgpercent); for everyone else its fields keep what the talent step left (0.0).
void computeGenericAttackChain(MyHomePageState& s);

// The chain's rows, in the order they are computed.
std::span<const HitRow> genericAttackRows();

}  // namespace korvath
