/*
 * Checks the character table in both directions: each row's colour number leads back to its key
 * through characterindextable, and its key leads back to the row itself through findCharacter. The
 * colours fill 0 to 23 once each, and a handful of sampled rows carry the expected fields.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/character_table.h"

using namespace korvath;

TEST(CharacterTable, ThemeNumbersAndKeysDetermineEachOther) {
    std::set<int> colors;
    for (const auto& c : charactertable) {
        colors.insert(c.color);
        // ASSERT stops the test at the first row whose colour does not map back to its own key, so
        // the checks below it only run on rows that map correctly.
        ASSERT_EQ(characterindextable(c.color).value(), c.key);
        EXPECT_FALSE(c.spoiler);
        EXPECT_EQ(findCharacter(c.key), &c);
    }
    // A set of size 24 whose smallest member is 0 and largest is 23 can only be exactly {0, 1, …,
    // 23}.
    EXPECT_EQ(colors.size(), 24u);
    EXPECT_EQ(*colors.begin(), 0);
    EXPECT_EQ(*colors.rbegin(), 23);
    // Walks the other direction: each number 0 to 23 resolves to a key whose row holds that same
    // number.
    for (int n = 0; n < 24; ++n) EXPECT_EQ(findCharacter(*characterindextable(n))->color, n);
}

TEST(CharacterTable, SampledRowsAndOrder) {
    EXPECT_EQ(*characterindextable(17), "diy");
    EXPECT_EQ(*characterindextable(4), "hutao");
    EXPECT_EQ(*characterindextable(5), "eula");
    // Numbers just outside 0..23, on either side, give an empty optional rather than a row.
    EXPECT_FALSE(characterindextable(24).has_value());
    EXPECT_FALSE(characterindextable(-1).has_value());
    EXPECT_EQ(findCharacter("nosuch"), nullptr);
    // table order differs from theme order: eula before hutao, diy last
    EXPECT_EQ(charactertable[4].key, "eula");
    EXPECT_EQ(charactertable[5].key, "hutao");
    EXPECT_EQ(charactertable.back().key, "diy");
    const auto* raiden = findCharacter("raiden");
    EXPECT_EQ(raiden->energy, 90);
    EXPECT_EQ(raiden->element, "electro");
    EXPECT_EQ(raiden->wtype, "polearm");
    EXPECT_EQ(findCharacter("tighnari")->tcolor, "light green");
    EXPECT_EQ(findCharacter("yae")->iconimage, "images/yaemiko.png");
    EXPECT_EQ(findCharacter("diy")->en, "Custom Character");
}
