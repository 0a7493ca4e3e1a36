/*
 * Sums crit rate and crit damage the same way as the other totals. Lookups first refresh the
 * weapon and slot-5 main stat fields; then a constant term list is summed with a base of 0 and
 * added to the character's base value. burstCR is computed beside allCR and is never added into
 * it.
 */
#include "screen/crit_totals.h"

#include "data/character_level_tables.h"
#include "screen/level_lookup.h"
#include "screen/stat_terms.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using namespace terms;

// Kokomi's row subtracts 100 points, so with a base of 5 her allCR is negative unless other rows
// make up the difference. Nilou's row takes 0.06% of allHP; for example, 40000 HP gives 24 before
// cappedAt with 30.
constexpr StatTerm kCRBonusTerms[] = {
    field(always, &S::weaponCR),
    field(always, &S::a5CR),
    field(when(&S::stat1CRpercentOn), &S::stat1CRpercent),
    field(when(&S::stat2CRpercentOn), &S::stat2CRpercent),
    field(when(&S::stat3CRpercentOn), &S::stat3CRpercent),
    field(when(&S::stat4CRpercentOn), &S::stat4CRpercent),
    field(when(&S::stat5CRpercentOn), &S::stat5CRpercent),
    amount(whenCharacter("ganyu", &S::ganyuundividedheartOn), 20),
    amount(when(&S::skywardbladepassive1), 1, 3),
    amount(when(&S::skywardspinepassive1), 2, 6),
    amount(when(&S::blizzard4pc), 20),
    amount(when(&S::blizzard4pcextra), 20),
    amount(when(&S::cryo2On), 15),
    field(when(&S::manualCRpercentOn), &S::manualCRpercent),
    amount(when(&S::hutaoc6On), 100),
    amount(whenWeapon("harbinger"), 3.5, 10.5),
    amount(whenCharacter("kokomi"), -100),
    formula(whenCharacter("nilou", &S::nilouc6On),
            [](const S& s, double) { return cappedAt(s.allHP * 0.0006, 30.0); }),
    amount(whenCharacter("keqing", &S::keqingaristocraticOn), 15),
    amount(whenCharacter("wanderer", &S::wanderercryoOn), 20),
};

// The two Goro rows differ only in their second switch and give 10 or 30 points. Nilou's row takes
// 0.12% of allHP; for example, 40000 HP gives 48 before cappedAt with 60.
constexpr StatTerm kCDBonusTerms[] = {
    field(always, &S::weaponCD),
    field(always, &S::a5CD),
    field(when(&S::stat1CDpercentOn), &S::stat1CDpercent),
    field(when(&S::stat2CDpercentOn), &S::stat2CDpercent),
    field(when(&S::stat3CDpercentOn), &S::stat3CDpercent),
    field(when(&S::stat4CDpercentOn), &S::stat4CDpercent),
    field(when(&S::stat5CDpercentOn), &S::stat5CDpercent),
    amount(when(&S::skywardharppassive1), 5, 15),
    amount(when(&S::kujouc6On), 60),
    amount(when(&S::gorouc6On, &S::goroue1On), 10),
    amount(when(&S::gorouc6On, &S::goroue3On), 30),
    amount(when(&S::faruzanc6On), 40),
    formula(whenCharacter("nilou", &S::nilouc6On),
            [](const S& s, double) { return cappedAt(s.allHP * 0.0012, 60.0); }),
    field(when(&S::manualCDpercentOn), &S::manualCDpercent),
};

}  // namespace

void computeCrit(MyHomePageState& s) {
    // baseCR uses 5.0 when the table has no entry, and baseCD below uses 50.0.
    lookupLevelOr(baseCRtable, s.character, s.level, 5.0, s.baseCR);
    // A missing crit-rate entry of the weapon zeroes weaponCR, unlike weaponCD further down.
    if (!lookupInto(s.weaponCRbylevel, s.weaponlv, s.weaponCR)) s.weaponCR = 0.0;
    lookupInto(s.a5CRmaintable, s.cstar, s.clv, s.a5CRmain);
    // Slot 5 counts as crit rate for category 5 and as crit damage for category 6.
    s.a5CR = s.artifact5mainstatcat == 5 ? s.a5CRmain : 0.0;
    s.bonusCR = sumTerms(kCRBonusTerms, s, 0.0);
    s.allCR = s.baseCR + s.bonusCR;
    // Kept out of allCR; weaponref 1 gives 6.0 and weaponref 5 gives 12.0.
    s.burstCR = s.weapon == "catch" ? 4.5 + 1.5 * s.weaponref : 0.0;

    lookupLevelOr(baseCDtable, s.character, s.level, 50.0, s.baseCD);
    lookupInto(s.weaponCDbylevel, s.weaponlv, s.weaponCD);
    lookupInto(s.a5CDmaintable, s.cstar, s.clv, s.a5CDmain);
    s.a5CD = s.artifact5mainstatcat == 6 ? s.a5CDmain : 0.0;
    s.bonusCD = sumTerms(kCDBonusTerms, s, 0.0);
    s.allCD = s.baseCD + s.bonusCD;
}

}  // namespace korvath
