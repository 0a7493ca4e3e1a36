/*
 * Builds the page state's built-in lookup tables when the state is constructed. Artifact main-stat
 * rows become star -> level -> value maps, talent value arrays become maps keyed from 1, and
 * weapon rows become maps keyed by weapon level. Three helper templates each copy a fixed-size row
 * into a fresh std::map. The constructor body then overwrites the named fields after their
 * in-class initial values from the field list are already set.
 */
#include "calculator/page_state.h"

#include <cstddef>

#include "data/artifact_main_stat_tables.h"
#include "data/reaction_tables.h"
#include "data/team_buff_tables.h"
#include "data/weapon_catalogue.h"

namespace korvath {

namespace {

// A fresh star -> level -> value table from one main-stat row.
template <class Table, class T>
Table mainStatTable(const ArtifactMainStatRow<T>& row) {
    // Only stars 4 and 5 are filled. The i-th entry of each star row is stored under the i-th
    // artifact level, so each row needs at least artifactlevels.size() entries.
    Table table;
    for (std::size_t i = 0; i < artifactlevels.size(); ++i) {
        table[4][artifactlevels[i]] = row.star4[i];
        table[5][artifactlevels[i]] = row.star5[i];
    }
    return table;
}

// Non-template wrappers that fix the table type; the value type follows from the row passed.
DoubleStarTable doubleMainStatTable(const ArtifactMainStatRow<double>& row) {
    return mainStatTable<DoubleStarTable>(row);
}

IntStarTable intMainStatTable(const ArtifactMainStatRow<int>& row) {
    return mainStatTable<IntStarTable>(row);
}

// A fresh talent level (1, 2, ...) -> value table.
template <class Table, class T, std::size_t N>
Table byLevel(const std::array<T, N>& values) {
    // Array index 0 goes to key 1. For N = 15 the keys run 1..15, and a lookup of key 0 or 16
    // finds nothing.
    Table table;
    for (std::size_t i = 0; i < N; ++i) table[static_cast<int>(i) + 1] = values[i];
    return table;
}

// A fresh weapon level (1, 5, ..., 90) -> value table.
template <class Table, class T>
Table byWeaponLevel(const WeaponRow<T>& row) {
    // Row index i is stored under weaponlevels[i], so the row needs at least weaponlevels.size()
    // values.
    Table table;
    for (std::size_t i = 0; i < weaponlevels.size(); ++i) table[weaponlevels[i]] = row[i];
    return table;
}

}  // namespace

MyHomePageState::MyHomePageState() {
    // The initial weapon "amos": its base ATK and ATK% rows. Every other weapon table, and
    // the five character level tables, start empty.
    if (const WeaponEntry* amos = findWeapon("amos"); amos != nullptr && !amos->isCustom()) {
        // Dereferenced only after the null and isCustom checks. The ATK% table keeps its initial
        // value when the weapon has no secondary row.
        weaponatkbylevel = byWeaponLevel<IntTable>(*amos->baseatk);
        if (amos->secondaryrow != nullptr)
            weaponatkpercentbylevel = byWeaponLevel<DoubleTable>(*amos->secondaryrow);
    }

    // Levels 1..kReactionLevelCount map onto array indices 0..count-1, so level 1 reads element 0.
    for (int lv = 1; lv <= kReactionLevelCount; ++lv)
        reactionbaseDMGbylevel[lv] = reactionbasedamagebylevel[static_cast<std::size_t>(lv - 1)];

    a1hptable = intMainStatTable(kFlowerHPMain);
    a2atktable = intMainStatTable(kPlumeATKMain);

    // HP% and ATK% share the kPercentMain row, and DEF% reads kDefPhysicalMain. Each field still
    // gets a map of its own, since every call builds a new table.
    a3HPpercentMaintable = doubleMainStatTable(kPercentMain);
    a3atkpercentMaintable = doubleMainStatTable(kPercentMain);
    a3defpercentMaintable = doubleMainStatTable(kDefPhysicalMain);
    a3ERpercentMaintable = doubleMainStatTable(kEnergyRechargeMain);
    a3EMmaintable = intMainStatTable(kElementalMasteryMain);

    a4HPpercentMaintable = doubleMainStatTable(kPercentMain);
    a4atkpercentMaintable = doubleMainStatTable(kPercentMain);
    a4defpercentMaintable = doubleMainStatTable(kDefPhysicalMain);
    a4EMmaintable = intMainStatTable(kElementalMasteryMain);
    // The physical bonus shares DEF%'s row, and the elemental bonus shares the HP%/ATK% row.
    a4PhysicalDMGpercentMaintable = doubleMainStatTable(kDefPhysicalMain);
    a4elementDMGpercentMaintable = doubleMainStatTable(kPercentMain);

    a5HPpercentMaintable = doubleMainStatTable(kPercentMain);
    a5atkpercentMaintable = doubleMainStatTable(kPercentMain);
    a5defpercentMaintable = doubleMainStatTable(kDefPhysicalMain);
    a5EMmaintable = intMainStatTable(kElementalMasteryMain);
    a5CRmaintable = doubleMainStatTable(kCritRateMain);
    a5CDmaintable = doubleMainStatTable(kCritDMGMain);
    a5HBmaintable = doubleMainStatTable(kHealingBonusMain);

    // Talent and team-buff arrays are keyed from talent level 1. yunjinbypartynum uses the same
    // scheme with a party count as its key.
    raidenebylevel = byLevel<DoubleTable>(raidenebylevelvalues);
    bennetqbylevel = byLevel<DoubleTable>(bennetqbylevelvalues);
    kujoebylevel = byLevel<DoubleTable>(kujoebylevelvalues);
    gorouebylevel = byLevel<IntTable>(gorouebylevelvalues);
    shenheebylevel = byLevel<DoubleTable>(shenheebylevelvalues);
    shenheqbylevel = byLevel<IntTable>(shenheqbylevelvalues);
    yunjinqbylevel = byLevel<DoubleTable>(yunjinqbylevelvalues);
    yunjinbypartynum = byLevel<DoubleTable>(yunjinbypartynumvalues);
    monaqbylevel = byLevel<IntTable>(monaqbylevelvalues);
    faruzanqbylevel = byLevel<DoubleTable>(faruzanqbylevelvalues);
}

}  // namespace korvath
