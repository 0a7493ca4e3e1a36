// Yae Miko's and Nahida's analyses at stated page states, against hand computations (Nahida's
// through a damage formula worked out apart from the engine).
#include <gtest/gtest.h>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

TEST(YaeAnalysis, EmRowAddsSkillBonusInsideTheBonusFactor) {
    MyHomePageState s = analysisState("yae");
    s.basicatk = 1000;
    s.allatk = 1000;
    s.allCR = 90;
    // The expected crit rows match 95 %, that is burstCR added to allCR: a factor of 1.95 rising
    // to 2.0 gives 2.6 %.
    s.burstCR = 5;
    s.allCD = 100;
    s.enemyElectroresv = 10;
    s.allEM = 700;  // the mastery itself does not enter
    AnalysisCard card = yaeAnalysis(s);
    // ATK equals the base here, so the two steps come out at exactly 10 % and 5.8 %.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"10.0", "5.8"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"2.6", "2.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"10.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"15.0", "3.5"}));  // 3.450000000000003
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    // The EM row's gains of 15 and 3.45 bonus points sit inside M. At M = 1 they read 15.0 and
    // 3.5. After Electro 50 makes M = 1.5 they read 10.0 and 2.3, and 0.1 / 1.5 = 6.7 %.
    s.bonusElectroDMGpercent = 50;
    card = yaeAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"6.7"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"10.0", "2.3"}));
}

// Nahida: 103.2 % of 1000 ATK and 206.4 % of mastery, Dendro bonus 15, crit 50 / 100, one
// Pyro member with the Illusory Heart (20 %), Dendro factor 0.9, D = 0.5, Spread off.
MyHomePageState nahida(int mastery) {
    MyHomePageState s = analysisState("nahida");
    s.basicatk = 800;
    s.allatk = 1000;
    s.allEM = mastery;
    // At 150 mastery the hit is 1.032 × 1000 + 2.064 × 150 = 1341.6.
    s.trikarmapurificationatkdmgpercent = 103.2;
    s.trikarmapurificationemdmgpercent = 206.4;
    s.bonusDendroDMGpercent = 15;
    s.allCR = 50;
    s.allCD = 100;
    s.enemyDendrores = 0.9;
    s.enemyDendroresv = 10;
    s.nahidaillusoryheartOn = true;
    s.nahidapyrocount = 1;
    s.illusoryheart1pyrobonusdmgpercent = 20;
    s.illusoryheart2pyrobonusdmgpercent = 32;
    return s;
}

// The passive gives 5 % and 1.5 % for the 50 points over 200, which is 0.1 % and 0.03 % per point.
// At 1000 these reach 80 % and 24 %.
TEST(NahidaAnalysis, TheFirstMasteryStepCrossesThePassiveThreshold) {
    // At 150 the current hit has no passive bonus; at 250 it has 5 % damage and 1.5 % crit.
    const AnalysisCard card = nahidaAnalysis(nahida(150));
    // 10 % of the 800 base adds 80 ATK, which adds 82.56 damage: 82.56 / 1341.6 = 6.2 %.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"6.2", "3.6"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"6.7", "2.6"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"3.3", "2.6"}));
    // M is 1 + 0.15 Dendro + 0.20 heart = 1.35, so 0.1 / 1.35 = 7.4 %. Crit 50 / 100 gives 0.1 /
    // 1.5 = 6.7 %.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"7.4"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"20.9", "3.5"}));
}

TEST(NahidaAnalysis, PassiveBonusesAtTheirCaps) {
    // From 1000 on the passive gives 80 % damage and 24 % crit on both sides of every ratio.
    const AnalysisCard card = nahidaAnalysis(nahida(1000));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"2.7", "1.5"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"5.7", "2.2"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"4.3", "3.3"}));
    // Here M = 1.35 + 0.80 = 2.15, so 0.1 / 2.15 = 4.7 %. Crit 74 / 100 gives 0.1 / 1.74 = 5.7 %.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"4.7"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"6.7", "1.5"}));
}

TEST(NahidaAnalysis, SpreadAndTwoPyroMembers) {
    MyHomePageState s = nahida(400);
    s.allCR = 80;
    // With two Pyro members the 32 % field counts. At 400 mastery M = 1 + 0.15 + 0.32 + 0.20
    // passive = 1.67, so 0.1 / 1.67 = 6.0 %. The passive's 6 % crit makes 86 %, so 0.1 / 1.86 =
    // 5.4 %.
    s.nahidapyrocount = 2;
    s.spreadOn = true;
    s.spreadbaseDMG = 1500;
    s.spreadbaseDMG100 = 1700;
    s.spreadbaseDMG23 = 1550;
    const AnalysisCard card = nahidaAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"2.5", "1.4"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"5.4", "2.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"4.6", "3.6"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"6.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"20.7", "4.7"}));
}

TEST(NahidaAnalysis, HeartSwitchWithoutPyroMembersAddsNothing) {
    MyHomePageState on = nahida(150);
    on.nahidapyrocount = 0;
    MyHomePageState off = nahida(150);
    off.nahidaillusoryheartOn = false;
    off.nahidapyrocount = 2;
    const AnalysisCard a = nahidaAnalysis(on);
    const AnalysisCard b = nahidaAnalysis(off);
    // A heart with no Pyro member and two Pyro members with the heart off both leave M at 1.15, so
    // every row must match, index by index.
    for (std::size_t i = 0; i < a.rows.size(); ++i) EXPECT_EQ(numbers(a.rows[i]), numbers(b.rows[i])) << i;
    EXPECT_EQ(numbers(rowOf(a, AnalysisStat::damageBonus)), (Numbers{"8.7"}));  // M = 1.15
}

}  // namespace
