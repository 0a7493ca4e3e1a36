// Keqing's, Fischl's and the Wanderer's analyses, whose rows come from the damage engine, at
// stated page states against hand computations of the expected damage worked out apart from
// the engine.
#include <gtest/gtest.h>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// 2000 ATK (800 base), crit 60 / 150, Electro bonus 46.6, burst bonus 20, skill bonus 30, all
// damage bonus 10, Electro factor 0.9, D = 0.5, aggravate adding 1200 (1450 at EM + 100, 1260
// at EM + 23).
MyHomePageState electro(const char* character) {
    MyHomePageState s = analysisState(character);
    s.basicatk = 800;
    s.allatk = 2000;
    s.allCR = 60;
    s.allCD = 150;
    s.bonusElectroDMGpercent = 46.6;
    s.bonusBurstDMGpercent = 20;
    s.bonusSkillDMGpercent = 30;
    s.bonusDMGpercent = 10;
    s.enemyElectrores = 0.9;
    s.enemyElectroresv = 10;
    s.aggravateOn = true;
    s.aggravatebaseDMG = 1200;
    s.aggravatebaseDMG100 = 1450;
    s.aggravatebaseDMG23 = 1260;
    s.starwardswordlastattackdmgpercent = 377.6;
    s.ozatkdmgpercent = 177.6;
    return s;
}

TEST(KeqingAnalysis, EngineRowsOfTheBurstWithAndWithoutAggravate) {
    MyHomePageState s = electro("keqing");
    AnalysisCard card = keqingAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"3.5", "2.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"7.9", "3.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"3.2", "2.5"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"5.7"}));  // M = 1.766 (burst)
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"2.9", "0.7"}));

    // Without the reaction (the build pass stores its additions as 0) the base is ATK alone.
    s.aggravatebaseDMG = s.aggravatebaseDMG100 = s.aggravatebaseDMG23 = 0;
    card = keqingAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"4.0", "2.3"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"0.0", "0.0"}));

    s.allCR = 100;
    EXPECT_EQ(numbers(rowOf(keqingAnalysis(s), AnalysisStat::critRate)), (Numbers{"0.0", "0.0"}));
}

TEST(FischlAnalysis, OzCountsAsSkillDamage) {
    const AnalysisCard card = fischlAnalysis(electro("fischl"));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"3.0", "1.7"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"7.9", "3.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"5.4"}));  // M = 1.866 (skill)
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"5.3", "1.3"}));
    MyHomePageState s = electro("fischl");
    s.enemyElectroresv = -20;
    EXPECT_EQ(numbers(rowOf(fischlAnalysis(s), AnalysisStat::resDebuff)), (Numbers{"4.5"}));
}

TEST(WandererAnalysis, TheSkillMultipliesTheFirstHitAndNormalAttackAdditionsCount) {
    // 87.3 % × 163.16 % of 1900 ATK (700 base), crit 55 / 120, Anemo bonus 38.6.
    MyHomePageState s = analysisState("wanderer");
    s.basicatk = 700;
    s.allatk = 1900;
    s.allCR = 55;
    s.allCD = 120;
    s.bonusAnemoDMGpercent = 38.6;
    s.bonusNormalATKDMGpercent = 0;
    s.enemyAnemores = 0.9;
    s.enemyAnemoresv = 10;
    s.hit1dmgpercent = 87.3;
    s.kuugofushoudandmgpercent = 163.16;
    AnalysisCard card = wandererAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"3.7", "2.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"7.2", "2.8"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"3.3", "2.6"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"7.2"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));

    // The engine adds the Echoes 4-piece (35.28 % of ATK) and Yun Jin's burst (2000 DEF at
    // level 8 with three element types) to a normal attack.
    s.echo4pc = true;
    s.yunjinqOn = true;
    card = wandererAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"2.2", "1.3"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"7.2"}));
}

}  // namespace
