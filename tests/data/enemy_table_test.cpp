/*
 * Checks the enemy type table: 138 rows numbered 1 to 138 in order, and findEnemyType returning
 * the table row itself or null. Sampled rows are compared by name and by all eight resistances,
 * and the whole table is checked for immunity markers, the range of other values and distinct
 * names. resistancesOf flattens a row into the same element order as the expected arrays, so each
 * row can be compared in one assertion.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/enemy_table.h"

using namespace korvath;

namespace {

// Resistances in the row order physical, pyro, hydro, dendro, electro, anemo, cryo, geo.
struct Expected {
    int id;
    const char* name;
    // Eight values in the order named in the comment above Expected, matching resistancesOf.
    int res[8];
};

// The brace list fixes the element order, and it must match Expected::res; reordering either side
// would fail every sampled row.
std::array<int, 8> resistancesOf(const EnemyType& e) {
    return {e.physical, e.pyro, e.hydro, e.dendro, e.electro, e.anemo, e.cryo, e.geo};
}

}  // namespace

TEST(EnemyTable, TypeNumbersRunOneTo138InOrder) {
    ASSERT_EQ(enemytypetable.size(), 138u);
    for (std::size_t i = 0; i < enemytypetable.size(); ++i) {
        const EnemyType& e = enemytypetable[i];
        EXPECT_EQ(e.id, static_cast<int>(i) + 1);
        // Pointer equality shows that the lookup returns the row in enemytypetable, not some other
        // object with equal contents.
        EXPECT_EQ(findEnemyType(e.id), &e);
        EXPECT_FALSE(e.name.empty());
    }
    EXPECT_EQ(enemytypetable.front().name, "Hilichurl");
    EXPECT_EQ(enemytypetable.back().name,
              "Algorithm of Semi-Intransient Matrix of Overseer Network(Beginning of Fight)");
}

TEST(EnemyTable, MissingTypeNumbersFindNothing) {
    // 0 and -1 fall below the first number, and 139 and 1000 fall beyond the last, so each must
    // find nothing.
    for (int id : {0, -1, 139, 1000}) EXPECT_EQ(findEnemyType(id), nullptr) << id;
}

TEST(EnemyTable, SampledRowsMatchTheGameData) {
    const Expected cases[] = {
        {1, "Hilichurl", {10, 10, 10, 10, 10, 10, 10, 10}},
        {2, "Ruin Guard", {70, 10, 10, 10, 10, 10, 10, 10}},
        {4, "Andrius, Dominator of Wolves", {10, 10, 10, 10, 10, 999, 999, 10}},
        {7, "Dendro Slime", {10, 10, 10, 999, 10, 10, 10, 10}},
        {18, "Stonehide Lawachurl", {50, 10, 10, 10, 10, 10, 10, 70}},
        {25, "Fatui Skirmisher(Shielded)", {80, 110, 110, 110, 110, 110, 110, 110}},
        {33, "Pyro Regisvine", {130, 170, 110, 110, 110, 110, 110, 110}},
        {44, "Electro Cicin", {-50, 10, 10, 10, 50, 10, 10, 10}},
        {59, "Perpetual Mechanical Array(Stunned)", {20, -40, -40, -40, -40, -40, -40, -40}},
        {66, "Hydro Mimic Boar", {15, -40, 999, 15, 15, 15, 15, 15}},
        {70, "Hydro Mimic Finch", {15, 15, 999, 15, 15, 15, 15, -40}},
        {97, "Childe Phase1(Normal)", {0, 0, 50, 0, 0, 0, 0, 0}},
        {100, "Childe Phase2(Stunned)", {-50, -50, -50, -50, 0, -50, -50, -50}},
        {105, "Magatsu Mitake Narukami no Mikoto(Baleful Shadowlord)", {210, 210, 210, 210, 210, 210, 210, 210}},
        {119, "Grounded Hydroshroom", {10, 10, 30, 30, 10, 10, 10, 10}},
        {122, "Jadeplume Terrorshroom(Stunned)", {0, 0, 0, 55, 0, 0, 0, 0}},
        {129, "Whirling Cyro Fungus", {10, 10, 10, 20, 10, 10, 20, 10}},
        {135, "Aeonblight Drake(Beginning of Fight)", {170, 110, 110, 110, 110, 110, 110, 110}},
        {138, "Algorithm of Semi-Intransient Matrix of Overseer Network(Beginning of Fight)",
         {110, 110, 110, 110, 110, 110, 110, 110}},
    };
    for (const Expected& c : cases) {
        // Tags each failure with the case's type number, since the loop shares one set of
        // assertions.
        SCOPED_TRACE(c.id);
        const EnemyType* e = findEnemyType(c.id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->name, c.name);
        // Copies the C array into a std::array so that EXPECT_EQ compares all eight values
        // together and prints both arrays on failure.
        const std::array<int, 8> want{c.res[0], c.res[1], c.res[2], c.res[3],
                                      c.res[4], c.res[5], c.res[6], c.res[7]};
        EXPECT_EQ(resistancesOf(*e), want);
    }
}

TEST(EnemyTable, ImmunitiesAreKeptAsWrittenAndNamesAreDistinct) {
    // The table writes 41 immunities (40 rows, Andrius twice), always as 999.
    int immunities = 0;
    std::set<std::string> names;
    for (const EnemyType& e : enemytypetable) {
        for (int r : resistancesOf(e)) {
            // kEnemyImmuneResistance is the value that marks an immunity. Every other value must
            // lie in -50..210, the bounds seen in the sampled rows.
            if (r == kEnemyImmuneResistance) ++immunities;
            else EXPECT_TRUE(r >= -50 && r <= 210) << e.id << ": " << r;
        }
        names.emplace(e.name);
    }
    // Per the comment above, 40 rows hold 41 immune values between them because one row is immune
    // to two elements.
    EXPECT_EQ(immunities, 41);
    // A set the size of the table means that no name appears twice.
    EXPECT_EQ(names.size(), enemytypetable.size());
}
