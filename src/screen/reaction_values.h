#pragma once
// The reaction values of the current character: the elemental-mastery bonuses of the three
// reaction families, the flat damage that aggravate and spread add to Electro and Dendro hits
// (also for 100 and 23 more elemental mastery, which the panel analysis asks for), the damage
// of every transformative reaction against the chosen enemy, and the bonus of vaporize and
// melt. Runs after the talent multipliers and before the damage of each attack; it reads
// allEM, allHP, level and the enemy's resistance factors.
#include "calculator/page_state.h"

namespace korvath {

// Stores, in this order: basicmeltpercent, basicsuperconductpercent, basicquikenpercent
// (fractions), aggravateDMGpercent, aggravatebaseDMG, aggravatebaseDMG100, aggravatebaseDMG23,
// spreadDMGpercent, spreadbaseDMG, spreadbaseDMG100, spreadbaseDMG23, superconductDMGpercent,
// superconductDMG, overloadDMGpercent, overloadDMG, bloomDMGpercent, bloomDMG,
// bountifulCoresbloomDMG, hyperbloomDMGpercent, hyperbloomDMG, burgeonDMGpercent, burgeonDMG,
// electrochargedDMGpercent, electrochargedDMG, shatteredDMGpercent, shatteredDMG,
// oceanbubbleDMG (only while oceanhued4pc is on), vaporizeDMGpercent, meltDMGpercent,
// swirlDMGpercent, swirlDMGonHydro, swirlDMGonPyro, swirlDMGonElectro, swirlDMGonCryo.
// A character level that is not a key of reactionbaseDMGbylevel leaves every value that
// scales from the reaction base damage at its previous value (aggravate and spread values
// are still 0.0 while their switch is off).
void computeReactionValues(MyHomePageState& s);

}  // namespace korvath
