#pragma once
// The first totals of the build pass, in this order: the enemy's defence reduction, energy
// recharge, HP, DEF and elemental mastery. Each stores every part it sums into the page state.
// A level, star or weapon level that is not a key of the table it indexes leaves the field
// that the lookup feeds at its previous value.
#include "calculator/page_state.h"

namespace korvath {

// enemydefdebuff.
void computeEnemyDefence(MyHomePageState& s);
// baseER, weaponERpercent, a3ERpercentMain, a3percentERMain, bonusER, allER.
void computeEnergyRecharge(MyHomePageState& s);
// lvlhp, the weapon and artifact HP parts, levelhppercent, bonusHP, allHP.
void computeHP(MyHomePageState& s);
// lvldef, the weapon and artifact DEF parts, bonusdef, alldef.
void computeDEF(MyHomePageState& s);
// weaponEM, the artifact EM main stats, lvlEM, bonusEM, teamMaxEM, inconvertiblebonusEM, allEM.
void computeEM(MyHomePageState& s);

}  // namespace korvath
