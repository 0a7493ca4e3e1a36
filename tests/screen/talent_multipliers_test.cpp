// The talent stage: the current character's multipliers at its three talent levels, with the
// values of the game's talent scaling written out here for levels 1, 8, 10 and 15.
#include "screen/talent_multipliers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/talent_tables.h"
#include "field_expect.h"
#include "screen/build_pass.h"

namespace korvath {
namespace {

using testing::expectFields;
using testing::FieldValue;

// Theme indices for runBuildPass; only the characters this file checks are named, so the numbers
// skip.
constexpr int kGanyu = 0, kRaiden = 3, kHutao = 4, kEula = 5, kZhongli = 8, kYae = 9,
              kXiangling = 12, kDiy = 17, kCyno = 19;
// The talent levels each Row is indexed by: values[i] belongs to kLevels[i], so Row::values must
// keep the same length and order.
constexpr std::array<int, 4> kLevels = {1, 8, 10, 15};

// One field and its value at talent levels 1, 8, 10, 15.
struct Row {
    // Name of a MyHomePageState field in the form expectFields takes.
    const char* field;
    // Expected value per level, e.g. values[2] is the value at level 10.
    std::array<double, 4> values;
};

// All three talent levels set to each of 1, 8, 10, 15 in turn.
void expectAtEveryLevel(int theme, const std::vector<Row>& rows) {
    // Each level starts from a fresh state, so nothing left over from the previous level can
    // satisfy an expectation.
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        MyHomePageState s;
        // All three talents share one level, so this helper cannot tell which talent a field is
        // read from; the tests with three different levels check that.
        s.normalatklv = s.eskilllv = s.eburstlv = kLevels[i];
        // The pass sets up the theme's character before the multipliers are computed from the
        // three levels.
        runBuildPass(s, theme);
        computeTalentMultipliers(s);
        // One expectFields call per row, each with a message naming the character and the level.
        for (const Row& r : rows)
            expectFields(s, {{r.field, r.values[i]}},
                         s.character + " at talent level " + std::to_string(kLevels[i]));
    }
}

TEST(TalentMultipliers, SeveralCharactersAtLevels1_8_10_15) {
    // Most rows grow with every level, but the burst buff and the energy restoration hold the same
    // value at 10 and 15.
    expectAtEveryLevel(kRaiden, {{"hit1dmgpercent", {39.65, 67.77, 78.37, 115.2}},
                                 {"chargedattackdmgpercent", {99.59, 170.23, 196.86, 289.38}},
                                 {"transcendencedmgpercent", {117.2, 187.52, 210.96, 278.35}},
                                 {"transcendenceburstbuff", {0.22, 0.29, 0.3, 0.3}},
                                 {"musounohitotachidmgpercent", {400.8, 641.28, 721.44, 951.9}},
                                 {"resolvepercent", {0.73, 1.16, 1.31, 1.72}},
                                 {"musouisshinenergyrestoration", {1.6, 2.3, 2.5, 2.5}}});
    // The resistance decrease is a whole number and stays at 25 from level 10 on.
    expectAtEveryLevel(kEula,
                       {{"icetideresdecreasepercent", {16, 23, 25, 25}},
                        {"chargedattackfinaldmgpercent", {124.4, 212.64, 245.91, 361.48}},
                        {"lighyfallswordperstackdmgpercent", {74.99, 128.18, 148.24, 217.91}}});
    // Ganyu and Zhongli both have a sixth hit, with different rows per character.
    expectAtEveryLevel(kGanyu, {{"hit6dmgpercent", {57.62, 98.49, 113.9, 167.43}},
                                {"ganyucaimdmgpercent", {124, 198.4, 223.2, 294.5}},
                                {"frostflakebloomdmgpercent", {217.6, 348.16, 391.68, 516.8}},
                                {"trailoftheqilinhppercent", {120, 192, 216, 285}},
                                {"celestialshowerdmgpercent", {70.27, 112.44, 126.49, 166.9}}});
    // The shield's base absorption is a flat amount and the additional absorption a percent, both
    // from the same row table.
    expectAtEveryLevel(kZhongli,
                       {{"hit6dmgpercent", {54.5, 93.15, 107.73, 158.36}},
                        {"zhonglishieldbaseabsorption", {1232, 2311, 2712, 3893}},
                        {"zhongliadditionalshieldabsorptionpercent", {12.8, 20.48, 23.04, 30.4}},
                        {"planetbefalldmgpercent", {401.08, 769.64, 899.72, 1192.4}}});
    // Only two of Xiangling's hits are checked.
    expectAtEveryLevel(kXiangling, {{"hit1dmgpercent", {42.05, 71.88, 83.13, 122.2}},
                                    {"hit5dmgpercent", {71.04, 121.42, 140.42, 206.42}}});
    // Yae's Sesshou Sakura row follows its slider; here at level 2.
    {
        // Yae is not run through expectAtEveryLevel because the Sesshou Sakura slider must be set
        // before the pass; this row is the slider's level 2.
        std::vector<Row> yae = {{"hit3dmgpercent", {56.89, 91.02, 102.4, 135.11}},
                                {"tenkokenshindmgpercent", {260, 416, 468, 617.5}},
                                {"sesshousakuradmgpercent", {75.84, 121.34, 136.51, 180.12}}};
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
            MyHomePageState s;
            s.normalatklv = s.eskilllv = s.eburstlv = kLevels[i];
            // Set together with the talent levels, before the pass, as the talent levels are.
            s.yaesesshousakuralv = 2;
            runBuildPass(s, kYae);
            computeTalentMultipliers(s);
            for (const Row& r : yae)
                expectFields(s, {{r.field, r.values[i]}}, "yae at " + std::to_string(kLevels[i]));
        }
    }
}

// Three different levels show which talent each field is read from.
TEST(TalentMultipliers, EachLevelComesFromItsOwnTalent) {
    // Normal attack 1, skill 10, burst 15: hits from the first, Sesshou Sakura from the
    // second, Tenko Kenshin from the third; the slider switches the row.
    MyHomePageState s;
    s.normalatklv = 1;
    s.eskilllv = 10;
    s.eburstlv = 15;
    s.yaesesshousakuralv = 2;
    runBuildPass(s, kYae);
    computeTalentMultipliers(s);
    // 56.89 and 617.5 match the first test's level-1 hit 3 and level-15 Tenko Kenshin; 136.51 is
    // Sesshou Sakura at slider 2 and skill level 10.
    expectFields(s, {{"hit3dmgpercent", 56.89},
                     {"sesshousakuradmgpercent", 136.51},
                     {"tenkokenshindmgpercent", 617.5}});
    // No new pass: computeTalentMultipliers alone reads the slider again and switches the row.
    s.yaesesshousakuralv = 4;
    computeTalentMultipliers(s);
    expectFields(s, {{"sesshousakuradmgpercent", 213.3}});
    // A Sesshou Sakura level without a row (only from an imported build) keeps the value.
    s.yaesesshousakuralv = 5;
    computeTalentMultipliers(s);
    expectFields(s, {{"sesshousakuradmgpercent", 213.3}});
}

TEST(TalentMultipliers, CynoFollowsHisBurstState) {
    // Normal attack 8, skill 10, burst 10.
    MyHomePageState s;
    s.normalatklv = 8;
    s.eskilllv = 10;
    s.eburstlv = 10;
    // Switched on, the normal-attack fields take their in-burst values; mortuaryritedmgpercent is
    // only checked in this state.
    s.cynosacredriteOn = true;
    runBuildPass(s, kCyno);
    computeTalentMultipliers(s);
    expectFields(s,
                 {{"hit1dmgpercent", 154.75},
                  {"hit4dmgpercent", 102.19},
                  {"chargedattackdmgpercent", 199.75},
                  {"hit5dmgpercent", 258.65},
                  {"plungedmgpercent", 109.28},
                  {"mortuaryritedmgpercent", 282.24}},
                 "in his burst");
    // Off, hit 1, hit 4 and the charged attack change, while hit 5 and the plunge keep the values
    // from inside the burst.
    s.cynosacredriteOn = false;
    computeTalentMultipliers(s);
    expectFields(s,
                 {{"hit1dmgpercent", 84.2},
                  {"hit4dmgpercent", 129.72},
                  {"chargedattackdmgpercent", 209.18},
                  {"hit5dmgpercent", 258.65},
                  {"plungedmgpercent", 109.28}},
                 "outside his burst");
}

TEST(TalentMultipliers, OnlyTheCurrentCharacterStoresAndHit6IsCleared) {
    MyHomePageState s;
    s.normalatklv = 10;
    runBuildPass(s, kGanyu);
    computeTalentMultipliers(s);
    // 113.9 is Ganyu's hit 6 at level 10, as in the first test.
    expectFields(s, {{"hit6dmgpercent", 113.9}});
    // Nonzero hit-6 results let the checks below see them being cleared.
    s.hit6dmgnc = 1.0, s.hit6dmgexp = 2.0, s.hit6dmgc = 3.0;
    // Hu Tao has six hits; Yae three: hits 4 to 6 keep Hu Tao's values.
    runBuildPass(s, kHutao);
    computeTalentMultipliers(s);
    // Kept to show that Yae, whose rows end at hit 3, leaves Hu Tao's hits 4 to 6 in place.
    const double hutaoHit4 = s.hit4dmgpercent, hutaoHit6 = s.hit6dmgpercent;
    runBuildPass(s, kYae);
    computeTalentMultipliers(s);
    // Hit 3 is Yae's level-10 row; the three hit-6 results are cleared even though hit6dmgpercent
    // itself stays.
    expectFields(s, {{"hit3dmgpercent", 102.4},
                     {"hit4dmgpercent", hutaoHit4},
                     {"hit6dmgpercent", hutaoHit6},
                     {"hit6dmgnc", 0},
                     {"hit6dmgexp", 0},
                     {"hit6dmgc", 0}});
    // The custom character changes only the three hit-6 results.
    s.hit6dmgnc = 1.0, s.hit6dmgexp = 2.0, s.hit6dmgc = 3.0;
    // Yae's Sesshou Sakura value, expected to survive the switch to the custom character.
    const double sesshou = s.sesshousakuradmgpercent;
    // The custom character writes no multiplier, so every multiplier field keeps Yae's or Hu Tao's
    // value.
    runBuildPass(s, kDiy);
    computeTalentMultipliers(s);
    expectFields(s, {{"hit6dmgnc", 0},
                     {"hit6dmgexp", 0},
                     {"hit6dmgc", 0},
                     {"hit3dmgpercent", 102.4},
                     {"hit6dmgpercent", hutaoHit6},
                     {"sesshousakuradmgpercent", sesshou}});
}

TEST(TalentMultipliers, TalentLevelsOutsideTheTablesKeepTheFields) {
    MyHomePageState s;
    // The default state's levels give baseline values to compare against.
    runBuildPass(s, kEula);
    computeTalentMultipliers(s);
    // Both double fields and an int field are kept, so both kinds of store are checked.
    const double hit1 = s.hit1dmgpercent, press = s.icetidevortexpressdmgpercent;
    const int decrease = s.icetideresdecreasepercent;
    // 0, 16 and a negative level all lie outside the levels 1 to 15 used above.
    for (int level : {0, 16, -3}) {
        s.normalatklv = s.eskilllv = s.eburstlv = level;
        // ASSERT stops the loop at the first throw.
        ASSERT_NO_THROW(computeTalentMultipliers(s));
        // Exact equality: the fields must be left untouched, not recomputed.
        EXPECT_EQ(s.hit1dmgpercent, hit1);
        EXPECT_EQ(s.icetidevortexpressdmgpercent, press);
        EXPECT_EQ(s.icetideresdecreasepercent, decrease);
    }
}

TEST(TalentMultipliers, EveryListedRowExistsAndIsStoredAtItsLevel) {
    // Catches a misspelt row key or a field read at the wrong talent: with three different
    // levels, each field must hold its row at the level of its own talent.
    const char* characters[] = {"yoimiya", "ganyu",  "ayaka",     "raiden", "hutao",    "eula",
                                "itto",    "xiao",   "zhongli",   "yae",    "ayato",    "xiangling",
                                "xingqiu", "yelan",  "tartaglia", "kokomi", "tighnari", "nilou",
                                "cyno",    "nahida", "keqing",    "fischl", "wanderer"};
    // Counts every entry checked across all characters and is compared with the table's size at
    // the end.
    int stored = 0;
    for (const char* character : characters) {
        // talentMultipliersOf gives the stage's table entries for a character, each with a talent,
        // a row key and a target field.
        const auto fields = talentMultipliersOf(character);
        ASSERT_FALSE(fields.empty()) << character;
        // No runBuildPass here: only s.character and the levels are set, so
        // computeTalentMultipliers works from those alone.
        MyHomePageState s;
        s.character = character;
        // 3, 11 and 14 differ from each other, so a field read at the wrong talent shows up.
        s.normalatklv = 3;
        s.eskilllv = 11;
        s.eburstlv = 14;
        computeTalentMultipliers(s);
        for (const TalentMultiplier& m : fields) {
            // Maps the entry's talent to the level set above; any talent other than normal or
            // skill is taken as burst.
            const int level = m.level == TalentLevel::normal  ? 3
                              : m.level == TalentLevel::skill ? 11
                                                              : 14;
            // An empty key marks the Sesshou Sakura entry, whose row name is built from the
            // slider's current value.
            const std::string key =
                m.key.empty() ? "Sesshou Sakura LV" + std::to_string(s.yaesesshousakuralv) + " DMG"
                              : std::string(m.key);
            // talentValue looks the row up apart from the stage and gives no value when the row
            // does not exist.
            const auto expected = talentValue(character, key, level);
            ASSERT_TRUE(expected.has_value()) << character << ": no row " << key;
            // Entries stored into an int member use wholeField, so the expected row value is
            // truncated with static_cast to match.
            if (m.wholeField != nullptr)
                EXPECT_EQ(s.*m.wholeField, static_cast<int>(*expected)) << character << " " << key;
            else
                EXPECT_EQ(s.*m.field, *expected) << character << " " << key;
            ++stored;
        }
    }
    // The custom character has no entries at all.
    EXPECT_TRUE(talentMultipliersOf("diy").empty());
    // Every field of the stage's table, Cyno's five state-dependent ones aside.
    EXPECT_EQ(stored, 325);
}

}  // namespace
}  // namespace korvath
