#pragma once
// Crit rate, crit damage and the extra crit rate of burst hits. Runs after the ATK total
// (Nilou's terms read allHP). allCR is stored as summed: it may be negative or above 100.
#include "calculator/page_state.h"

namespace korvath {

// baseCR, weaponCR, a5CRmain, a5CR, bonusCR, allCR, burstCR, baseCD, weaponCD, a5CDmain, a5CD,
// bonusCD, allCD, in this order. A missing crit-rate entry of the weapon gives 0, a missing
// crit-damage entry keeps weaponCD; a level, star or artifact level that is not a key of its
// table leaves the field it feeds at its previous value.
void computeCrit(MyHomePageState& s);

}  // namespace korvath
