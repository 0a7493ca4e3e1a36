// The showcase's avatar ids and property ids: spot rows against the tables as stated, and the
// links to the character table and to the sub-stat rows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/avatar_ids.h"
#include "data/character_table.h"
#include "data/showcase_properties.h"
#include "equipment/sub_stats.h"

using namespace korvath;

// Avatar rows must name real characters other than diy, with keys and ids each distinct. The
// character table has 24 keys including diy, so 23 distinct keys that all resolve and exclude diy
// cover every other character exactly once.
TEST(AvatarIds, EveryNamedCharacterOnceAndSpotRows) {
    std::set<std::string_view> keys;
    std::set<std::int64_t> ids;
    for (const auto& row : avataridtable) {
        EXPECT_NE(findCharacter(row.key), nullptr) << row.key;
        EXPECT_NE(row.key, "diy");
        keys.insert(row.key);
        // Ids are counted separately from keys, so two rows sharing an avatar id would also drop
        // the count below 23.
        ids.insert(row.avatarId);
    }
    EXPECT_EQ(keys.size(), 23u);
    EXPECT_EQ(ids.size(), 23u);

    EXPECT_EQ(characterOfAvatarId(10000058), "yae");
    EXPECT_EQ(characterOfAvatarId(10000046), "hutao");
    EXPECT_EQ(characterOfAvatarId(10000002), "ayaka");
    EXPECT_EQ(characterOfAvatarId(10000042), "keqing");
    EXPECT_EQ(characterOfAvatarId(10000075), "wanderer");
    // An id absent from the table, and 0, give an empty optional instead of a key.
    EXPECT_FALSE(characterOfAvatarId(10000047).has_value());
    EXPECT_FALSE(characterOfAvatarId(0).has_value());
}

TEST(ShowcaseProperties, SubStatsAndMainStatCodes) {
    int subStats = 0;
    for (const auto& p : showcaseproperties) {
        // Rows whose subStatField is empty are not sub-stats. Only the remaining rows, ten in all,
        // must name a field that subStatOfField recognises.
        if (p.subStatField.empty()) continue;
        ++subStats;
        EXPECT_TRUE(subStatOfField(p.subStatField).has_value()) << p.id;
    }
    EXPECT_EQ(subStats, 10);

    // For each property: its sub-stat field, or empty if it has none, and its main-stat codes on
    // sands, goblet and circlet, with 0 where the property has no code for that piece.
    struct Case {
        const char* id;
        const char* field;
        int sands, goblet, circlet;
    };
    const Case cases[] = {
        {"FIGHT_PROP_HP", "hp", 0, 0, 0},
        {"FIGHT_PROP_ATTACK_PERCENT", "atkpercent", 2, 2, 2},
        {"FIGHT_PROP_ELEMENT_MASTERY", "EM", 4, 4, 4},
        {"FIGHT_PROP_CHARGE_EFFICIENCY", "ERpercent", 5, 0, 0},
        {"FIGHT_PROP_CRITICAL", "CRpercent", 0, 0, 5},
        {"FIGHT_PROP_CRITICAL_HURT", "CDpercent", 0, 0, 6},
        {"FIGHT_PROP_HEAL_ADD", "", 0, 0, 7},
        {"FIGHT_PROP_PHYSICAL_ADD_HURT", "", 0, 5, 0},
        {"FIGHT_PROP_ICE_ADD_HURT", "", 0, 8, 0},
        {"FIGHT_PROP_GRASS_ADD_HURT", "", 0, 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // ASSERT stops this case before a null pointer is read.
        const ShowcaseProperty* p = findShowcaseProperty(c.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->subStatField, c.field);
        EXPECT_EQ(p->sandsMainCode, c.sands);
        EXPECT_EQ(p->gobletMainCode, c.goblet);
        EXPECT_EQ(p->circletMainCode, c.circlet);
    }
    // Exact text equality only.
    EXPECT_EQ(findShowcaseProperty("FIGHT_PROP_ATTACK")->subStatField, "atk");
    // The lower-case spelling and the trailing space both find nothing, confirming that no case
    // folding or trimming takes place.
    EXPECT_EQ(findShowcaseProperty("fight_prop_attack"), nullptr);
    EXPECT_EQ(findShowcaseProperty("FIGHT_PROP_ATTACK "), nullptr);
}
