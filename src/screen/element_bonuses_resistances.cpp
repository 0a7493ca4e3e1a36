/*
 * Computes each element's damage bonus and the enemy's effective resistance to each element.
 * ElementBonus rows describe, for each of the eight elements, where the level, weapon and goblet
 * parts are read from and stored. storeElementBonus uses one row to fill those fields and then
 * adds the element's StatTerm list in order. ElementResistance rows pair an enemy base value with
 * a list of Reduction entries; computeEnemyResistances subtracts the reductions whose condition
 * holds, then converts the result with enemyresvtores.
 */
#include "screen/element_bonuses_resistances.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "calculator/damage_engine.h"
#include "data/character_level_tables.h"
#include "data/character_table.h"
#include "data/enemy_table.h"
#include "screen/level_lookup.h"
#include "screen/stat_terms.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using namespace terms;

// ---- terms shared by several elements --------------------------------------

// Mistsplitter's element passive counts only for the character's own element.
double mistsplitterEdge(const S& s, double r, std::string_view element) {
    // The edge passive's switch is checked inside the formula, because the table entries that call
    // this use the always condition.
    if (!s.mistsplitterreforgedpassive2) return 0.0;
    const CharacterInfo* info = findCharacter(s.character);
    // Only the element string of the character's own row counts. An unknown character, or any
    // other element, adds nothing.
    if (info == nullptr || info->element != element) return 0.0;
    // Stack 1 gives 2r + 6 and stack 2 gives 4r + 12. Any other count falls through to 7r + 21; at
    // r = 1 the results are 8, 16 and 28.
    if (s.mistsplitterreforgedstack == 1) return 2 * r + 6;
    if (s.mistsplitterreforgedstack == 2) return 4 * r + 12;
    return 7 * r + 21;
}

// These four terms are shared by several element lists. Their position within each list sets where
// they fall in that list's summation order.
constexpr StatTerm kMistsplitterFirst = amount(when(&S::mistsplitterreforgedpassive1), 3, 9);
constexpr StatTerm kHaran = amount(whenWeapon("haran"), 3, 9);
constexpr StatTerm kHunter = amount(whenWeapon("hunter"), 3, 9);
// Adds 4 % of kazuhaem; for example, 800 mastery gives 32.
constexpr StatTerm kKazuha =
    formula(when(&S::kazuhatOn), [](const S& s, double) { return s.kazuhaem * 0.04; });

// ---- each element's own terms, in summation order --------------------------

constexpr StatTerm kPhysicalTerms[] = {
    formula(when(&S::pale2pc),
            [](const S& s, double) { return s.pale4pc && s.palestack == 2 ? 50.0 : 25.0; }),
    amount(whenCharacter("eula", &S::eulac1On), 30),
    amount(when(&S::blood2pc), 25),
};

// Yoimiya gains 2 per trick stack; for example, 10 stacks give 20.
constexpr StatTerm kPyroTerms[] = {
    formula(whenCharacter("yoimiya"),
            [](const S& s, double) { return 2.0 * s.yoimiyatricksstack; }),
    amount(whenCharacter("yoimiya", &S::yoimiyabonfiresOn), 25),
    kMistsplitterFirst,
    kHaran,
    formula(always, [](const S& s, double r) { return mistsplitterEdge(s, r, "pyro"); }),
    formula(when(&S::witch2pc),
            [](const S& s, double) { return s.witch4pc ? 15 + 7.5 * s.witchstack : 15.0; }),
    amount(whenCharacter("hutao", &S::hpbelow50On), 33),
    kKazuha,
    amount(whenCharacter("xiangling", &S::xianglingc6On), 15),
    kHunter,
};

// The Hydro list has no element-specific formula apart from the mistsplitter edge.
constexpr StatTerm kHydroTerms[] = {
    kMistsplitterFirst,
    kHaran,
    kKazuha,
    amount(when(&S::heartofdepth2pc), 15),
    formula(always, [](const S& s, double r) { return mistsplitterEdge(s, r, "hydro"); }),
    amount(whenCharacter("xingqiu", &S::xingqiutalentOn), 20),
    amount(whenCharacter("kokomi", &S::kokomic6On), 40),
    kHunter,
};

// Cryo keeps the shared mistsplitter terms after its own set and character bonuses.
constexpr StatTerm kCryoTerms[] = {
    amount(when(&S::blizzard2pc), 15),
    kKazuha,
    amount(whenCharacter("ganyu", &S::ganyuharmonyOn), 20),
    amount(whenCharacter("ayaka", &S::ayakakantenOn), 18),
    amount(when(&S::shenheqOn), 15),
    kMistsplitterFirst,
    kHaran,
    formula(always, [](const S& s, double r) { return mistsplitterEdge(s, r, "cryo"); }),
    kHunter,
};

// Raiden gains 0.4 per point of energy recharge above 100; 250 gives 60, and recharge below 100
// makes the term negative.
constexpr StatTerm kElectroTerms[] = {
    kKazuha,
    amount(when(&S::thunderbird2pc), 15),
    kMistsplitterFirst,
    kHaran,
    formula(always, [](const S& s, double r) { return mistsplitterEdge(s, r, "electro"); }),
    formula(whenCharacter("raiden"), [](const S& s, double) { return (s.allER - 100) * 0.4; }),
    amount(whenCharacter("yae", &S::yaec4On), 20),
    kHunter,
    formula(whenCharacter("cyno", &S::cynoc2On),
            [](const S& s, double) { return 10.0 * s.cynoc2stack; }),
    formula(whenCharacter("keqing", &S::keqingc6On),
            [](const S& s, double) { return 6.0 * s.keqingc6stack; }),
};

// Faruzan's burst value at a level absent from her table adds zero through valueOrZero.
constexpr StatTerm kAnemoTerms[] = {
    amount(when(&S::viridescent2pc), 15),
    amount(when(&S::desert2pc), 15),
    kMistsplitterFirst,
    kHaran,
    formula(always, [](const S& s, double r) { return mistsplitterEdge(s, r, "anemo"); }),
    kHunter,
    formula(when(&S::faruzanqOn),
            [](const S& s, double) { return valueOrZero(s.faruzanqbylevel, s.faruzanqlv); }),
};

// The husk term adds 6 per stack, so 4 stacks give 24.
constexpr StatTerm kGeoTerms[] = {
    kMistsplitterFirst,
    kHaran,
    formula(always, [](const S& s, double r) { return mistsplitterEdge(s, r, "geo"); }),
    formula(when(&S::husk4pc), [](const S& s, double) { return 6.0 * s.huskstack; }),
    amount(when(&S::goroue3On), 15),
    amount(when(&S::archaic2pc), 15),
    kHunter,
};

// Dendro places the two shared weapon terms before its own set and character terms.
constexpr StatTerm kDendroTerms[] = {
    kMistsplitterFirst,
    kHaran,
    formula(always, [](const S& s, double r) { return mistsplitterEdge(s, r, "dendro"); }),
    kHunter,
    amount(when(&S::deepwood2pc), 15),
    amount(whenCharacter("tighnari", &S::tighnaric2On), 20),
};

// ---- the bonus fields of one element ----------------------------------------

struct ElementBonus {
    // The character's own bonus: from a constant character table (Hydro, Geo, Dendro) or
    // from the page state's level table (the others).
    double S::*level;
    // When non-null, this constant table keyed by character and level replaces the state's
    // by-level table, and levelByLevel is null.
    const CharacterLevelTable<double>* levelTable;
    DoubleTable S::*levelByLevel;
    DoubleTable S::*weaponTable;
    // The weapon's bonus for this element, looked up by weapon level.
    double S::*weapon;
    DoubleStarTable S::*gobletTable;
    // The looked-up goblet main value is always stored, even when the worn goblet is of another
    // element.
    double S::*gobletMain;
    double S::*goblet;
    // The codes run 5 to 12 in table order from Physical to Dendro.
    int gobletCode;  // artifact4mainstatcat of a goblet of this element
    double S::*bonus;
    std::span<const StatTerm> terms;
};

// Each row writes only its own fields and reads nothing another row writes, so the order of rows
// does not affect the results.
const std::array<ElementBonus, 8> kElementBonuses = {{
    {&S::levelPhysicalDMGpercent, nullptr, &S::levelPhysicalDMGpercentbylevel,
     &S::weaponPhysicalDMGpercentbylevel, &S::weaponPhysicalDMGpercent,
     &S::a4PhysicalDMGpercentMaintable, &S::a4PhysicalDMGpercentMain, &S::a4PhysicalDMGpercent, 5,
     &S::bonusPhysicalDMGpercent, kPhysicalTerms},
    {&S::levelPyroDMGpercent, nullptr, &S::levelPyroDMGpercentbylevel,
     &S::weaponPyroDMGpercentbylevel, &S::weaponPyroDMGpercent, &S::a4elementDMGpercentMaintable,
     &S::a4PyroDMGpercentMain, &S::a4PyroDMGpercent, 6, &S::bonusPyroDMGpercent, kPyroTerms},
    {&S::levelHydroDMGpercent, &levelHydroDMGpercenttable, nullptr,
     &S::weaponHydroDMGpercentbylevel, &S::weaponHydroDMGpercent, &S::a4elementDMGpercentMaintable,
     &S::a4HydroDMGpercentMain, &S::a4HydroDMGpercent, 7, &S::bonusHydroDMGpercent, kHydroTerms},
    {&S::levelCryoDMGpercent, nullptr, &S::levelCryoDMGpercentbylevel,
     &S::weaponCryoDMGpercentbylevel, &S::weaponCryoDMGpercent, &S::a4elementDMGpercentMaintable,
     &S::a4CryoDMGpercentMain, &S::a4CryoDMGpercent, 8, &S::bonusCryoDMGpercent, kCryoTerms},
    {&S::levelElectroDMGpercent, nullptr, &S::levelElectroDMGpercentbylevel,
     &S::weaponElectroDMGpercentbylevel, &S::weaponElectroDMGpercent,
     &S::a4elementDMGpercentMaintable, &S::a4ElectroDMGpercentMain, &S::a4ElectroDMGpercent, 9,
     &S::bonusElectroDMGpercent, kElectroTerms},
    {&S::levelAnemoDMGpercent, nullptr, &S::levelAnemoDMGpercentbylevel,
     &S::weaponAnemoDMGpercentbylevel, &S::weaponAnemoDMGpercent, &S::a4elementDMGpercentMaintable,
     &S::a4AnemoDMGpercentMain, &S::a4AnemoDMGpercent, 10, &S::bonusAnemoDMGpercent, kAnemoTerms},
    {&S::levelGeoDMGpercent, &levelGeoDMGpercenttable, nullptr, &S::weaponGeoDMGpercentbylevel,
     &S::weaponGeoDMGpercent, &S::a4elementDMGpercentMaintable, &S::a4GeoDMGpercentMain,
     &S::a4GeoDMGpercent, 11, &S::bonusGeoDMGpercent, kGeoTerms},
    {&S::levelDendroDMGpercent, &levelDendroDMGpercenttable, nullptr,
     &S::weaponDendroDMGpercentbylevel, &S::weaponDendroDMGpercent,
     &S::a4elementDMGpercentMaintable, &S::a4DendroDMGpercentMain, &S::a4DendroDMGpercent, 12,
     &S::bonusDendroDMGpercent, kDendroTerms},
}};

void storeElementBonus(S& s, const ElementBonus& e) {
    // A character or level missing from the constant table gives 0.0 through lookupLevelOr's
    // default.
    if (e.levelTable != nullptr)
        lookupLevelOr(*e.levelTable, s.character, s.level, 0.0, s.*e.level);
    else
        lookupInto(s.*e.levelByLevel, s.level, s.*e.level);
    lookupInto(s.*e.weaponTable, s.weaponlv, s.*e.weapon);
    lookupInto(s.*e.gobletTable, s.gstar, s.glv, s.*e.gobletMain);
    // Only a goblet whose main-stat category matches this element's code adds its main value. For
    // example, a code-6 goblet counts for Pyro and gives 0 for all other elements.
    s.*e.goblet = s.artifact4mainstatcat == e.gobletCode ? s.*e.gobletMain : 0.0;

    // The three parts first, then the element's terms, added in order.
    const double r = static_cast<double>(s.weaponref);
    double total = s.*e.level + s.*e.weapon + s.*e.goblet;
    for (const StatTerm& t : e.terms)
        if (t.condition.holds(s)) total += termValue(t, s, 0.0, r);
    // The sum is written once at the end, so a term that read this bonus field would see the
    // previous pass's value.
    s.*e.bonus = total;
}

// ---- resistance reductions ---------------------------------------------------

// One reduction of a resistance: a fixed amount, a whole-number field, or a table lookup.
struct Reduction {
    // Gates the reduction; a reduction whose condition fails is skipped entirely.
    TermCondition condition;
    int amount = 0;
    int S::*field = nullptr;
    int (*lookup)(const S&) = nullptr;

    // A set field takes precedence over a lookup, and a lookup over the fixed amount; the helpers
    // below set exactly one of them.
    std::int64_t value(const S& s) const {
        // Returns a 64-bit value so that subtracting several reductions from the base cannot
        // overflow int before clampToInt.
        if (field != nullptr) return s.*field;
        if (lookup != nullptr) return lookup(s);
        return amount;
    }
};

constexpr Reduction by(TermCondition c, int amount) {
    return Reduction{c, amount, nullptr, nullptr};
}
constexpr Reduction by(TermCondition c, int S::*field) { return Reduction{c, 0, field, nullptr}; }
constexpr Reduction by(TermCondition c, int (*lookup)(const S&)) {
    return Reduction{c, 0, nullptr, lookup};
}

// Shenhe's burst at her burst level; nothing for a level that is not in the table.
int shenheBurst(const S& s) {
    // A burst level absent from shenheqbylevel reduces the resistance by nothing.
    const auto it = s.shenheqbylevel.find(s.shenheqlv);
    return it == s.shenheqbylevel.end() ? 0 : it->second;
}

// These reductions are shared by several element lists, so one switch lowers every resistance
// whose list includes it.
constexpr Reduction kGrimheart = by(when(&S::eulagrimheart1On), &S::icetideresdecreasepercent);
constexpr Reduction kZhongliShield = by(when(&S::zhonglieOn), 20);
constexpr Reduction kManual = by(when(&S::manualresdebuffOn), &S::manualresdebuff);
constexpr Reduction kViridescent = by(when(&S::vsetOn), 40);
constexpr Reduction kShenheBurst = by(when(&S::shenheqOn), shenheBurst);
constexpr Reduction kNilouC2 = by(whenCharacter("nilou", &S::nilouc2On), 35);

// Physical alone includes the superconduct reduction of 40.
constexpr Reduction kPhysicalReductions[] = {
    kGrimheart, kZhongliShield, kManual, by(when(&S::superconductOn), 40), kShenheBurst,
};
constexpr Reduction kPyroReductions[] = {
    kZhongliShield,
    kViridescent,
    by(whenCharacter("xiangling", &S::xianglingc1On), 15),
    kManual,
};
constexpr Reduction kHydroReductions[] = {
    kZhongliShield, kViridescent, by(whenCharacter("xingqiu", &S::xingqiuc2On), 15),
    kNilouC2,       kManual,
};
constexpr Reduction kDendroReductions[] = {
    kZhongliShield,
    by(when(&S::deepwood4On), 30),
    kNilouC2,
    kManual,
};
constexpr Reduction kElectroReductions[] = {kZhongliShield, kViridescent, kManual};
constexpr Reduction kAnemoReductions[] = {kZhongliShield, by(when(&S::faruzanqOn), 30), kManual};
// Cryo lists both Ganyu's and Eula's reductions along with the shared ones.
constexpr Reduction kCryoReductions[] = {
    by(when(&S::ganyuc1On), 15), kGrimheart, kViridescent, kZhongliShield, kManual, kShenheBurst,
};
// Geo's own reduction of 20 comes from the same geo2On switch that raises shield strength and all
// damage.
constexpr Reduction kGeoReductions[] = {kZhongliShield, kManual, by(when(&S::geo2On), 20)};

struct ElementResistance {
    // The enemy's base resistance for this element, read from its EnemyType row.
    int EnemyType::*base;
    // The whole-number resistance after reductions; res receives its converted form.
    int S::*resv;
    double S::*res;
    std::span<const Reduction> reductions;
};

// This order differs from the bonus table, which does not matter because each row touches only its
// own fields.
const std::array<ElementResistance, 8> kElementResistances = {{
    {&EnemyType::physical, &S::enemyPhysicalresv, &S::enemyPhysicalres, kPhysicalReductions},
    {&EnemyType::pyro, &S::enemyPyroresv, &S::enemyPyrores, kPyroReductions},
    {&EnemyType::hydro, &S::enemyHydroresv, &S::enemyHydrores, kHydroReductions},
    {&EnemyType::dendro, &S::enemyDendroresv, &S::enemyDendrores, kDendroReductions},
    {&EnemyType::electro, &S::enemyElectroresv, &S::enemyElectrores, kElectroReductions},
    {&EnemyType::anemo, &S::enemyAnemoresv, &S::enemyAnemores, kAnemoReductions},
    {&EnemyType::cryo, &S::enemyCryoresv, &S::enemyCryores, kCryoReductions},
    {&EnemyType::geo, &S::enemyGeoresv, &S::enemyGeores, kGeoReductions},
}};

// Resistances from this value on mean immunity (enemyresvtores gives 0 there).
constexpr int kImmunityFrom = 800;

}  // namespace

void computeElementBonuses(MyHomePageState& s) {
    // Each element's bonus is recomputed from scratch, reading the level, weapon level, goblet
    // star and level, and goblet category fields.
    for (const ElementBonus& e : kElementBonuses) storeElementBonus(s, e);
}

void computeEnemyResistances(MyHomePageState& s) {
    const EnemyType* enemy = findEnemyType(s.enemytype);
    // An unknown enemy type returns before any field is written, so all sixteen resistance fields
    // keep their previous values.
    if (enemy == nullptr) return;
    for (const ElementResistance& e : kElementResistances) {
        const int base = enemy->*e.base;
        // A base at or above 800 is stored unchanged, and no reduction applies to it.
        if (base >= kImmunityFrom) {
            // Immunity is not a resistance that can be worn down.
            s.*e.resv = base;
        } else {
            std::int64_t resv = base;
            for (const Reduction& reduction : e.reductions)
                if (reduction.condition.holds(s)) resv -= reduction.value(s);
            // The 64-bit total is clamped back into the int field.
            s.*e.resv = clampToInt(resv);
        }
        // The conversion runs for both branches, so an immune base also receives its converted
        // value.
        s.*e.res = enemyresvtores(s.*e.resv);
    }
}

void computeElementBonusesAndResistances(MyHomePageState& s) {
    // The bonuses and resistances share no fields, so the two steps could run in either order.
    computeElementBonuses(s);
    computeEnemyResistances(s);
}

}  // namespace korvath
