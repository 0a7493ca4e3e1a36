// Hu Tao's and Eula's analyses at stated page states, against hand computations.
#include <gtest/gtest.h>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// Hu Tao with "homa" at refinement 1, 10000 base HP, 30000 HP, 2000 ATK (700 base), skill
// level 10 (Paramita 6.26 % of HP).
MyHomePageState hutao() {
    // Each test below copies this state. At 30000 HP and skill level 10, Paramita gives 30000 ×
    // 6.26 % = 1878 ATK, under its cap of 4 × 700 = 2800, so its share of an HP step counts.
    MyHomePageState s = analysisState("hutao");
    s.basicatk = 700;
    s.allatk = 2000;
    s.lvlhp = 10000;
    s.allHP = 30000;
    s.weapon = "homa";
    s.weaponref = 1;
    s.eskilllv = 10;
    s.hutaoparamitaOn = true;
    s.bonusPyroDMGpercent = 46.6;
    s.bonusPhysicalDMGpercent = 30;
    s.enemyPyroresv = 10;
    s.enemyPhysicalresv = 0;
    s.allCR = 50;
    s.allCD = 100;
    return s;
}

TEST(HutaoAnalysis, HpRowsCountTheAtkThatTheAddedHpBrings) {
    struct Case {
        const char* what;
        const char* weapon;
        int ref;
        bool below50, paramita;
        double allHP;
        int skill;
        Numbers x;
    };
    // The HP steps are 10 % and 5.8 % of the 10000 base HP, that is 1000 and 580 HP. At 50000 HP,
    // Paramita would give 3130 ATK, which is over the 2800 cap, so only homa's share is left (0.4,
    // 0.2). Skill level 20 has no table entry and leaves the same share. Without homa and without
    // Paramita, the row is zero.
    const Case cases[] = {
        {"homa and Paramita", "homa", 1, false, true, 30000, 10, {"3.5", "2.0"}},
        {"Paramita over its cap", "homa", 1, false, true, 50000, 10, {"0.4", "0.2"}},
        {"homa at refinement 5 below half HP", "homa", 5, true, false, 30000, 10, {"1.7", "1.0"}},
        {"skill level without table entry", "homa", 1, false, true, 30000, 20, {"0.4", "0.2"}},
        {"neither", "dragonsbane", 1, true, false, 30000, 10, {"0.0", "0.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps an earlier case's switches out, and SCOPED_TRACE names
        // the failing case.
        MyHomePageState s = hutao();
        s.weapon = c.weapon;
        s.weaponref = c.ref;
        s.hpbelow50On = c.below50;
        s.hutaoparamitaOn = c.paramita;
        s.allHP = c.allHP;
        s.eskilllv = c.skill;
        EXPECT_EQ(numbers(rowOf(hutaoAnalysis(s), AnalysisStat::hp)), c.x);
    }
}

// Reaching the cap exactly still counts Paramita's share, so the row matches the first case even
// with a different base ATK.
TEST(HutaoAnalysis, ParamitaExactlyAtItsCapStillCounts) {
    MyHomePageState s = hutao();
    s.basicatk = 313;
    s.allHP = 20000;  // 20000 × 6.26 / 100 = 1252 = 4 × 313
    EXPECT_EQ(numbers(rowOf(hutaoAnalysis(s), AnalysisStat::hp)), (Numbers{"3.5", "2.0"}));
}

TEST(HutaoAnalysis, ParamitaPicksPyroOverPhysicalAndTheEmRowsIgnoreIt) {
    MyHomePageState s = hutao();
    AnalysisCard card = hutaoAnalysis(s);
    // With Paramita on, Pyro is chosen: 46.6 gives M = 1.466, and 1.566 / 1.466 reads 6.8. A
    // resistance of 10 reads 11.1.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"6.8"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"18.5", "4.5"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"3.5", "2.0"}));
    // At crit 50 / 100 the factor is 1.5, and +10 points gives 1.6 / 1.5, which is 6.7. The 3.9
    // step is also measured from 1.5: 1.539 / 1.5 gives 2.6.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"6.7", "2.6"}));
    s.hutaoparamitaOn = false;
    card = hutaoAnalysis(s);
    // With Paramita off, Physical is used: 30 gives 1.4 / 1.3, which is 7.7, and resistance 0
    // reads 5.0.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"7.7"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"5.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"18.5", "4.5"}));
}

TEST(EulaAnalysis, RowsWithHerBurstCritRateAndConstellationFour) {
    MyHomePageState s = analysisState("eula");
    s.basicatk = 1000;
    s.allatk = 1000;
    s.allCR = 70;
    // burstCR adds to allCR, for 95 in all, so the first step only reaches 100: 2.0 / 1.95 gives
    // 2.6.
    s.burstCR = 25;
    s.allCD = 100;
    s.enemyPhysicalresv = 10;
    AnalysisCard card = eulaAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"10.0", "5.8"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"2.6", "2.0"}));  // 95 in all
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"10.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    // With burstCR 30 the rate reaches 100, so the crit rate row is zero. Damage Bonus 8.0 fits M
    // = 1.25, since 1.35 / 1.25 = 1.08.
    s.eulac4On = true;
    s.burstCR = 30;
    card = eulaAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"8.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"0.0", "0.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"5.0", "3.9"}));
}

}  // namespace
