// Kokomi's analysis, with its HP and Healing Bonus rows, at stated page states against hand
// computations.
#include <gtest/gtest.h>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// The first hit at 100 % of 1200 ATK (800 base), 40000 HP (13000 base), the burst adding 8 %
// of HP and 15 % of the healing bonus 50 (H = 6200, B = 7400), Hydro bonus 28.8.
MyHomePageState kokomi() {
    // The hit is 100 % of 1200 ATK. The burst adds 8 % of 40000 HP (3200) and 15 % of 0.5 × 40000
    // (3000), so H = 6200 and B = 7400. Echoes, Yun Jin and the burst and all-damage bonuses are
    // off, so nothing else enters B.
    MyHomePageState s = analysisState("kokomi");
    s.allatk = 1200;
    s.hit1dmgpercent = 100;
    s.basicatk = 800;
    s.allHP = 40000;
    s.lvlhp = 13000;
    s.nereidsascensionnatkbonusdmgpercent = 8;
    s.bonushealing = 50;
    s.kokominereidsascensionOn = true;
    s.weapon = "skywardatlas";
    s.weaponref = 1;
    s.echo4pc = false;
    s.yunjinqOn = false;
    s.bonusHydroDMGpercent = 28.8;
    s.bonusBurstDMGpercent = 0;
    s.bonusDMGpercent = 0;
    s.enemyHydroresv = 10;
    return s;
}

TEST(KokomiAnalysis, RowsUnderHerBurst) {
    const AnalysisCard card = kokomiAnalysis(kokomi());
    // The ATK step is 80 / 7400, which reads 1.1. The HP step is 1300 HP × 0.155 = 201.5 over
    // 7400, which reads 2.7.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"1.1", "0.6"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::hp)), (Numbers{"2.7", "1.6"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"7.8"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    // A 10 % healing step adds 0.15 × 0.1 × 40000 = 600, and 600 / 7400 reads 8.1.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::healingBonus)), (Numbers{"8.1"}));
}

TEST(KokomiAnalysis, BranchesThatChangeTheDamageBase) {
    struct Case {
        const char* what;
        bool burst;
        const char* weapon;
        int ref;
        bool echo, yunjin;
        int partyTypes;
        Numbers atk, hp, healing;
    };
    // With the burst off, B falls to 1200, so ATK reads 80 / 1200 = 6.7 and healing adds nothing.
    // A party count of 5 has no Yun Jin entry, so that case matches the plain burst.
    const Case cases[] = {
        {"burst off", false, "skywardatlas", 1, false, false, 3, {"6.7", "3.9"}, {"0.0", "0.0"}, {"0.0"}},
        {"burst off, moonglow refinement 1", false, "moonglow", 1, false, false, 3, {"5.0", "2.9"}, {"0.8", "0.5"},
         {"0.0"}},
        {"moonglow refinement 5", true, "moonglow", 5, false, false, 3, {"0.9", "0.5"}, {"2.8", "1.6"}, {"7.0"}},
        {"echoes 4-piece", true, "skywardatlas", 1, true, false, 3, {"1.0", "0.6"}, {"2.6", "1.5"}, {"7.7"}},
        // 2000 DEF × (51.46 + 7.5) % at burst level 8 with three element types
        {"yun jin", true, "skywardatlas", 1, false, true, 3, {"0.9", "0.5"}, {"2.3", "1.4"}, {"7.0"}},
        {"yun jin with a party count without a table entry", true, "skywardatlas", 1, false, true, 5,
         {"1.1", "0.6"}, {"2.7", "1.6"}, {"8.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MyHomePageState s = kokomi();
        s.kokominereidsascensionOn = c.burst;
        s.weapon = c.weapon;
        s.weaponref = c.ref;
        s.echo4pc = c.echo;
        s.yunjinqOn = c.yunjin;
        // Yun Jin's DEF, level and party count are set in every case, but they enter only where
        // yunjinqOn is set.
        s.yunjindef = 2000;
        s.yunjinqlv = 8;
        s.yunjinpartynum = c.partyTypes;
        const AnalysisCard card = kokomiAnalysis(s);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), c.atk);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::hp)), c.hp);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::healingBonus)), c.healing);
        // None of these branches changes M, so Hydro's 1.388 / 1.288 reads 7.8 throughout.
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"7.8"}));
    }
}

TEST(KokomiAnalysis, DamageBonusTakesTheBurstBonusNotTheNormalAttackBonus) {
    MyHomePageState s = kokomi();
    s.bonusHydroDMGpercent = 0;
    // The normal attack bonus of 40 is left out, so M = 1 reads 10.0.
    s.bonusNormalATKDMGpercent = 40;
    EXPECT_EQ(numbers(rowOf(kokomiAnalysis(s), AnalysisStat::damageBonus)), (Numbers{"10.0"}));
    // A burst bonus of 28.8 alone gives the same 7.8 that Hydro did.
    s.bonusBurstDMGpercent = 28.8;
    EXPECT_EQ(numbers(rowOf(kokomiAnalysis(s), AnalysisStat::damageBonus)), (Numbers{"7.8"}));
}

}  // namespace
