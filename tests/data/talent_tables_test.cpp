/*
 * Checks the talent value tables: 23 character tables in a fixed order with known row counts, and
 * every row reachable by its own character and key at each level from 1 to kTalentLevelCount. It
 * also checks sampled values at levels 1, 8, 10, 12 and 15, and empty results for unknown
 * characters, mistyped keys and out-of-range levels. findTalentTable, TalentTable::find,
 * findTalentRow and TalentRow::at return pointers into the tables, so pointer equality pins the
 * exact row; talentValue returns an optional double.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "data/talent_tables.h"

using namespace korvath;

TEST(TalentTables, TablesAndRowCountsInOrder) {
    const std::pair<const char*, std::size_t> expected[] = {
        {"yoimiya", 14}, {"ganyu", 16},   {"ayaka", 12},     {"raiden", 25},    {"hutao", 14},  {"eula", 17},
        {"itto", 12},    {"xiao", 12},    {"zhongli", 16},   {"yae", 13},       {"ayato", 16},  {"xiangling", 14},
        {"xingqiu", 12}, {"yelan", 13},   {"tartaglia", 25}, {"kokomi", 16},    {"tighnari", 14}, {"nilou", 16},
        {"cyno", 16},    {"nahida", 14},  {"keqing", 15},    {"fischl", 13},    {"wanderer", 11},
    };
    // The sizes are asserted first, so the loop below never reads past the end of expected.
    ASSERT_EQ(talenttable.size(), std::size(expected));
    std::size_t total = 0;
    for (std::size_t i = 0; i < talenttable.size(); ++i) {
        EXPECT_EQ(talenttable[i].character, expected[i].first);
        EXPECT_EQ(talenttable[i].rows.size(), expected[i].second) << expected[i].first;
        // Pointer equality ties the name lookup to the very table at position i, which also
        // confirms the listed order.
        EXPECT_EQ(findTalentTable(expected[i].first), &talenttable[i]);
        total += talenttable[i].rows.size();
    }
    // The 23 counts above sum to 346: 98 in the first line, 83 in the second, 96 in the third and
    // 69 in the fourth.
    EXPECT_EQ(total, 346u);
}

TEST(TalentTables, EveryRowIsFoundByItsOwnKeysAtEveryLevel) {
    // Runs every (character, row) pair through the lookup index, so key clashes in the index
    // cannot hand back a neighbour's row.
    for (const TalentTable& table : talenttable) {
        std::set<std::string_view> keys;
        for (const TalentRow& row : table.rows) {
            // insert returns false as its second value when this key was already seen in the same
            // table, which catches a key repeated within one character.
            EXPECT_TRUE(keys.insert(row.key).second) << table.character << " repeats " << row.key;
            EXPECT_EQ(findTalentRow(table.character, row.key), &row) << table.character << " / " << row.key;
            EXPECT_EQ(table.find(row.key), &row);
            for (int level = 1; level <= kTalentLevelCount; ++level) {
                // Level n reads values[n - 1], so level 1 is index 0 and level kTalentLevelCount
                // is the last index.
                const auto v = talentValue(table.character, row.key, level);
                ASSERT_TRUE(v.has_value());
                EXPECT_EQ(*v, row.values[static_cast<std::size_t>(level - 1)]);
                // Every stored value is positive, at every level of every row.
                EXPECT_GT(*v, 0.0) << table.character << " / " << row.key << " level " << level;
            }
        }
    }
}

TEST(TalentTables, RowOrderFollowsTheTables) {
    EXPECT_EQ(findTalentTable("yoimiya")->rows.front().key, "1hitDMG");
    EXPECT_EQ(findTalentTable("yoimiya")->rows.back().key, "Aurous Blaze DMG");
    // Index 22 is the 23rd of raiden's 25 rows.
    EXPECT_EQ(findTalentTable("raiden")->rows[22].key, "Resolve Bonus Init");
    EXPECT_EQ(findTalentTable("nilou")->rows[9].key, "Whirling Steps 1Hit DMG");
    EXPECT_EQ(findTalentTable("wanderer")->rows.back().key, "Kyougen: Five Ceremonial Plays DMG");
}

TEST(TalentTables, SampledValuesAtLevelsOneEightTenFifteen) {
    struct Case {
        const char* character;
        const char* row;
        double l1, l8, l10, l15;
    };
    const Case cases[] = {
        {"yoimiya", "1hitDMG", 35.64, 56.29, 63.59, 81.81},
        {"yoimiya", "Teika Fire Dance Bonus", 137.91, 155.84, 161.74, 176.5},
        {"raiden", "transcendencebuff", 0.22, 0.29, 0.3, 0.3},
        {"raiden", "Resolve Bonus Init", 3.89, 6.22, 7, 9.23},
        {"raiden", "Resolve Bonus", 0.73, 1.16, 1.31, 1.72},
        {"raiden", "Musou Isshin Energy Restoration", 1.6, 2.3, 2.5, 2.5},
        {"hutao", "paramita atk increase", 3.84, 5.66, 6.26, 7.75},
        {"eula", "Icetide RES Decrease", 16, 23, 25, 25},
        {"zhongli", "Shield Base Absorption", 1232, 2311, 2712, 3893},
        {"zhongli", "Additional Shield Absorption", 12.8, 20.48, 23.04, 30.4},
        {"itto", "Royal Descent:Behold, Itto the Evil DEF2ATK", 57.6, 92.16, 103.68, 136.8},
        {"xiao", "Bane of All Evil DMG Bonus", 58.45, 86.1, 95.2, 117.95},
        {"ayato", "Namisen DMG Bonus", 0.56, 0.96, 1.11, 1.5},
        {"ayato", "Suiyuu NormalATK DMG Bonus", 11, 18, 20, 20},
        {"ganyu", "Frostflake Arrow Bloom DMG", 217.6, 348.16, 391.68, 516.8},
        {"fischl", "Oz\u2019s ATK DMG", 88.8, 142.08, 159.84, 210.9},
        {"yae", "Sesshou Sakura LV2 DMG", 75.84, 121.34, 136.51, 180.12},
        {"itto", "Saichimonji Slash DMG", 90.47, 154.64, 178.84, 262.89},
        {"tartaglia", "Riptide Blast DMG", 120, 192, 216, 285},
        {"cyno", "Wolfs Swiftness 5hitDMG", 130.84, 223.65, 258.65, 349.93},
        {"kokomi", "Kurage Regeneration Plus", 424, 795, 932, 1338},
        {"wanderer", "Kyougen: Five Ceremonial Plays DMG", 147.2, 235.52, 264.96, 349.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.character) + " / " + c.row);
        // The optional is compared with a double literal, so this is exact equality with the
        // stored value, not near-equality.
        EXPECT_EQ(talentValue(c.character, c.row, 1), c.l1);
        EXPECT_EQ(talentValue(c.character, c.row, 8), c.l8);
        EXPECT_EQ(talentValue(c.character, c.row, 10), c.l10);
        EXPECT_EQ(talentValue(c.character, c.row, 15), c.l15);
    }
}

TEST(TalentTables, RaidenResolveBonusInitUsesTheGameValueAtLevelFive) {
    // ASSERT stops the test before a null row is dereferenced below.
    const TalentRow* row = findTalentRow("raiden", "Resolve Bonus Init");
    ASSERT_NE(row, nullptr);
    // at takes the same 1-based level as talentValue, so these are levels 4, 5 and 6.
    EXPECT_EQ(*row->at(4), 4.86);
    EXPECT_EQ(*row->at(5), 5.15);
    EXPECT_EQ(*row->at(6), 5.44);
    // the row rises with every level
    for (int level = 2; level <= kTalentLevelCount; ++level) EXPECT_GT(*row->at(level), *row->at(level - 1));
}

TEST(TalentTables, BurstLevelTwelveBuffs) {
    // Level 12 lies between the sampled 10 and 15. Ayato's bonus reads 20 at both of those, so it
    // must read 20 at 12 too.
    EXPECT_EQ(talentValue("ayato", "Suiyuu NormalATK DMG Bonus", 12), 20.0);
    EXPECT_EQ(talentValue("itto", "Royal Descent:Behold, Itto the Evil DEF2ATK", 12), 115.2);
}

TEST(TalentTables, MissesAreReported) {
    // diy has no talent table, the empty name matches nothing, and names are case-sensitive.
    EXPECT_EQ(findTalentTable("diy"), nullptr);
    EXPECT_EQ(findTalentTable(""), nullptr);
    EXPECT_EQ(findTalentTable("Raiden"), nullptr);

    const std::pair<const char*, const char*> missingRows[] = {
        {"diy", "1hitDMG"},
        {"nosuch", "1hitDMG"},
        {"", ""},
        {"raiden", ""},
        {"yoimiya", "6hitDMG"},             // only some characters have a sixth hit
        {"ganyu", "KindlingArrowDMG"},      // another character's row
        {"raiden", "1HitDMG"},              // keys are case-sensitive
        {"raiden", "1hitDMG "},
        {"fischl", "Oz's ATK DMG"},         // the key's apostrophe is U+2019
        {"raiden", "Secret Art: Musoushinsetsu 6hitDMG"},
        {"yae", "Sesshou Sakura LV5 DMG"},
        {"1hitDMG", "raiden"},
    };
    for (const auto& [character, row] : missingRows) {
        SCOPED_TRACE(std::string(character) + " / " + row);
        // For each pair, both the row lookup and the value lookup must fail.
        EXPECT_EQ(findTalentRow(character, row), nullptr);
        EXPECT_FALSE(talentValue(character, row, 1).has_value());
    }
    // TalentTable::find searches only the rows of its own table, even though the key exists under
    // another character.
    EXPECT_EQ(findTalentTable("ganyu")->find("KindlingArrowDMG"), nullptr);

    for (int level : {0, -1, 16, 100}) {
        // 0, negative levels and anything above kTalentLevelCount give no value, even for a row
        // that exists.
        EXPECT_FALSE(talentValue("raiden", "1hitDMG", level).has_value()) << level;
        EXPECT_EQ(findTalentRow("raiden", "1hitDMG")->at(level), nullptr) << level;
    }
}
