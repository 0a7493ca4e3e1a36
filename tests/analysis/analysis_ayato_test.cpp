// Ayato's analysis at stated page states, against hand computations.
#include <gtest/gtest.h>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// Shunsuiken's second hit at 120 % of 1800 ATK (900 base), 4 Namisen stacks of 1.1 % of
// 20000 HP (13000 base): damage base 3040. Hydro bonus 46.6, all damage bonus 15, crit 70 / 160.
MyHomePageState ayato() {
    // Fixes every input of the header's hand numbers; echoes, Yun Jin and constellation 1 are off,
    // so this base case holds none of their effects.
    MyHomePageState s = analysisState("ayato");
    s.basicatk = 900;
    s.allatk = 1800;
    s.shunsuikenhit2dmgpercent = 120;
    s.allHP = 20000;
    s.lvlhp = 13000;
    s.namisendmgbonuspercent = 1.1;
    // Four stacks of 1.1 % of 20000 HP add 880 to 120 % of 1800 ATK (2160), giving the damage base
    // of 3040.
    s.ayatonamisenstack = 4;
    s.bonusHydroDMGpercent = 46.6;
    s.bonusNormalATKDMGpercent = 0;
    s.bonusDMGpercent = 15;
    s.allCR = 70;
    s.allCD = 160;
    s.enemyHydroresv = 10;
    s.echo4pc = false;
    s.yunjinqOn = false;
    s.ayatoc1On = false;
    return s;
}

// With HP feeding the damage base through Namisen, the card gets an HP row beside the ATK row.
TEST(AyatoAnalysis, RowsOverTheDamageBaseWithNamisen) {
    const AnalysisCard card = ayatoAnalysis(ayato());
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"3.6", "2.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"7.5", "2.9"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"3.3", "2.6"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"6.2"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::hp)), (Numbers{"1.9", "1.1"}));
}

TEST(AyatoAnalysis, BranchesThatChangeARow) {
    struct Case {
        const char* what;
        int stacks;
        bool echo, yunjin, c1;
        Numbers atk, hp, damageBonus;
    };
    // Without stacks HP no longer reaches the damage base: its row is 0.0 and the ATK row rises to
    // 5.0 / 2.9.
    const Case cases[] = {
        {"no stacks", 0, false, false, false, {"5.0", "2.9"}, {"0.0", "0.0"}, {"6.2"}},
        {"echoes 4-piece", 4, true, false, false, {"2.9", "1.7"}, {"1.6", "0.9"}, {"6.2"}},
        // Yun Jin's DEF 2000 at burst level 8 with three element types: 1179.2 more
        {"yun jin", 4, false, true, false, {"2.6", "1.5"}, {"1.4", "0.8"}, {"6.2"}},
        {"constellation 1", 4, false, false, true, {"3.6", "2.1"}, {"1.9", "1.1"}, {"5.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MyHomePageState s = ayato();
        // Each case starts from the base state and changes only these four inputs.
        s.ayatonamisenstack = c.stacks;
        s.echo4pc = c.echo;
        s.yunjinqOn = c.yunjin;
        s.ayatoc1On = c.c1;
        const AnalysisCard card = ayatoAnalysis(s);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), c.atk);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::hp)), c.hp);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), c.damageBonus);
        // No branch here moves the crit rate row, so it stays at its base-case numbers.
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"7.5", "2.9"}));
    }
}

TEST(AyatoAnalysis, ConstellationOneOnABareBonusFactor) {
    MyHomePageState s = ayato();
    s.bonusHydroDMGpercent = 0;
    s.bonusDMGpercent = 0;
    // With no Hydro or all damage bonus the row is 10.0; turning on constellation 1 lowers it to
    // 7.1, as it lowers 6.2 to 5.0 in the case table.
    EXPECT_EQ(numbers(rowOf(ayatoAnalysis(s), AnalysisStat::damageBonus)), (Numbers{"10.0"}));
    s.ayatoc1On = true;
    EXPECT_EQ(numbers(rowOf(ayatoAnalysis(s), AnalysisStat::damageBonus)), (Numbers{"7.1"}));
}

}  // namespace
