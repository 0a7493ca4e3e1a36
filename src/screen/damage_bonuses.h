#pragma once
// The bonuses that depend on the kind of attack rather than its element: shield strength,
// healing, the damage bonuses of normal, charged and plunging attacks, elemental skill and
// burst, the damage bonus of every hit, and the charged-attack bonus of a late-blooming shot.
// Runs after the crit totals (it reads allEM and allER) and before the element bonuses.
#include "calculator/page_state.h"

namespace korvath {

// Stores, in this order: bonusshieldstrength, a5HBmain, bonushealing, incomingbonushealing,
// bonusNormalATKDMGpercent, bonusChargedATKDMGpercent, bonusPlungeATKDMGpercent,
// bonusSkillDMGpercent, bonusBurstDMGpercent, bonusDMGpercent, bloomBonusChargedATKDMGpercent.
// A circlet star or level that is not a key of the healing main-stat table leaves a5HBmain at
// its previous value; a Mona or Raiden buff level that is not a key of its table adds nothing,
// and so does Raiden's buff for a character without a row in the character table.
void computeDamageBonuses(MyHomePageState& s);

}  // namespace korvath
