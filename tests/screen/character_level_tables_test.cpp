/*
 * Checks the per-character level tables, which map a character key to a row of values by character
 * level. valueAt resolves a cell in two steps, finding the row by key and then the value by level,
 * and records a non-fatal failure with a default value when either step finds nothing. The tests
 * check four things: the three base tables cover every entry of charactertable at exactly the
 * levels in characterlevels, sample cells hold the expected numbers, the ascension tables have
 * fixed row counts, and the mended cells sit beside unchanged neighbours.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "data/character_level_tables.h"
#include "data/character_table.h"

namespace korvath {
namespace {

// ADD_FAILURE does not abort, so a missing row or level fails the case while loops over many cells
// go on; the returned T{} is 0 or 0.0, which a cell expected to be 0 (as diy at 90) would also
// match, but the failure is already recorded.
template <class T>
T valueAt(const CharacterLevelTable<T>& table, std::string_view character, int level) {
    const CharacterLevelRow<T>* row = table.find(character);
    if (row == nullptr) {
        ADD_FAILURE() << "no row for " << character;
        return T{};
    }
    const T* v = row->at(level);
    if (v == nullptr) {
        ADD_FAILURE() << "no level " << level << " for " << character;
        return T{};
    }
    return *v;
}

TEST(CharacterLevelTables, BaseRowsCoverEveryCharacterAndOnlyTheTenLevels) {
    for (const CharacterInfo& c : charactertable) {
        // The three base tables share the type CharacterLevelTable<int>, which lets one braced
        // list hold pointers to all of them.
        for (const auto* table : {&lvlhptable, &lvldeftable, &levelatktable}) {
            const CharacterLevelRow<int>* row = table->find(c.key);
            ASSERT_NE(row, nullptr) << c.key;
            for (int level : characterlevels) EXPECT_NE(row->at(level), nullptr) << c.key;
            // Levels between the stops, below 1, above 90 and negative must find no cell, so a row
            // answers only the exact levels in characterlevels.
            for (int level : {0, 2, 9, 11, 15, 85, 91, 100, -10})
                EXPECT_EQ(row->at(level), nullptr) << c.key << " " << level;
        }
    }
    // Pins the HP table at 24 rows, so an added or dropped row fails here even if every lookup
    // above succeeds.
    EXPECT_EQ(lvlhptable.rows.size(), 24u);
    EXPECT_EQ(lvlhptable.find("nobody"), nullptr);
}

TEST(CharacterLevelTables, SpotValuesAgainstTheGameData) {
    struct Cell {
        const CharacterLevelTable<int>* table;
        std::string_view character;
        int level;
        int value;
    };
    const Cell cells[] = {
        {&lvlhptable, "ganyu", 1, 763},         {&lvlhptable, "ganyu", 30, 2632},
        {&lvlhptable, "hutao", 90, 15552},      {&lvlhptable, "fischl", 10, 1343},
        {&lvlhptable, "wanderer", 50, 5286},    {&lvlhptable, "diy", 90, 0},
        {&lvldeftable, "itto", 90, 959},        {&lvldeftable, "wanderer", 10, 83},
        {&lvldeftable, "yelan", 40, 220},       {&levelatktable, "hutao", 80, 94},
        {&levelatktable, "ayaka", 70, 238},     {&levelatktable, "yoimiya", 10, 65},
        {&levelatktable, "fischl", 30, 85},     {&levelatktable, "raiden", 90, 337},
        {&baseERtable, "raiden", 90, 132},      {&baseERtable, "raiden", 50, 108},
        {&lvlEMtable, "nahida", 90, 115},       {&lvlEMtable, "xiangling", 80, 72},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(valueAt(*c.table, c.character, c.level), c.value) << c.character << " " << c.level;

    // These double cells are compared exactly, so each table literal must parse to the same double
    // as the literal here.
    EXPECT_EQ(valueAt(levelhppercenttable, "nilou", 60), 14.4);
    EXPECT_EQ(valueAt(levelatkpercenttable, "fischl", 90), 24.0);
    EXPECT_EQ(valueAt(levelatkpercenttable, "xingqiu", 50), 6.0);
    EXPECT_EQ(valueAt(baseCRtable, "wanderer", 90), 24.2);
    EXPECT_EQ(valueAt(baseCRtable, "yae", 50), 9.8);
    EXPECT_EQ(valueAt(baseCDtable, "keqing", 80), 78.8);
    EXPECT_EQ(valueAt(baseCDtable, "cyno", 90), 88.4);
    EXPECT_EQ(valueAt(levelGeoDMGpercenttable, "zhongli", 90), 28.8);
    EXPECT_EQ(valueAt(levelHydroDMGpercenttable, "kokomi", 70), 14.4);
    EXPECT_EQ(valueAt(levelDendroDMGpercenttable, "tighnari", 80), 21.6);
}

// Ascension tables hold rows only for some characters; find gives nullptr for any other key, as
// for ganyu in baseERtable or diy in baseCDtable.
TEST(CharacterLevelTables, AscensionTablesHoldOnlyTheirCharacters) {
    EXPECT_EQ(baseERtable.rows.size(), 1u);
    EXPECT_EQ(baseERtable.find("ganyu"), nullptr);
    EXPECT_EQ(levelhppercenttable.rows.size(), 1u);
    EXPECT_EQ(lvlEMtable.rows.size(), 2u);
    EXPECT_EQ(levelatkpercenttable.rows.size(), 2u);
    EXPECT_EQ(baseCRtable.rows.size(), 6u);
    EXPECT_EQ(baseCRtable.find("ganyu"), nullptr);
    EXPECT_EQ(baseCDtable.rows.size(), 7u);
    EXPECT_EQ(baseCDtable.find("yoimiya"), nullptr);
    EXPECT_EQ(baseCDtable.find("diy"), nullptr);
}

// Cells where the game's value stands in place of a misplaced or mistyped number.
TEST(CharacterLevelTables, MendedCellsHoldTheGameValues) {
    EXPECT_EQ(valueAt(lvlhptable, "cyno", 40), 5022);
    EXPECT_EQ(valueAt(lvlhptable, "cyno", 50), 6459);
    EXPECT_EQ(valueAt(lvldeftable, "yae", 60), 369);
    EXPECT_EQ(valueAt(lvldeftable, "fischl", 70), 459);
    // Their neighbours stay as they are.
    EXPECT_EQ(valueAt(lvlhptable, "cyno", 60), 8103);
    EXPECT_EQ(valueAt(lvldeftable, "yae", 50), 294);
    EXPECT_EQ(valueAt(lvldeftable, "fischl", 80), 526);
}

}  // namespace
}  // namespace korvath
