#pragma once
// The damage bonus of each of the eight elements and the enemy's resistance to each, as a
// percent and as the damage factor a hit of that element is multiplied by. Runs after the
// attack-kind bonuses and before the talent multipliers and the reaction values.
#include "calculator/page_state.h"

namespace korvath {

// For Physical, Pyro, Hydro, Cryo, Electro, Anemo, Geo, Dendro in this order:
// level<E>DMGpercent, weapon<E>DMGpercent, a4<E>DMGpercentMain, a4<E>DMGpercent and
// bonus<E>DMGpercent. The character's own bonus is 0 for a character without a row in the
// Hydro, Geo or Dendro level table; a character level, weapon level or goblet star and level
// that is not a key of its table leaves the part it feeds at its previous value.
void computeElementBonuses(MyHomePageState& s);

// For Physical, Pyro, Hydro, Dendro, Electro, Anemo, Cryo, Geo in this order: enemy<E>resv
// (the enemy type's base resistance less every reduction that applies; it may go below 0)
// and enemy<E>res (its damage factor, enemyresvtores). An element the enemy is immune to
// (base resistance 800 or more, written 999 in the enemy table) stays immune: no reduction
// lowers it, the factor is 0. An enemy type that is not in the table leaves all sixteen fields
// at their previous values. A Shenhe burst level that is not a key of its table reduces
// nothing.
void computeEnemyResistances(MyHomePageState& s);

// Both, bonuses first: the step of the build pass.
void computeElementBonusesAndResistances(MyHomePageState& s);

}  // namespace korvath
