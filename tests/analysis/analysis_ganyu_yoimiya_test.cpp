// Ganyu's and Yoimiya's analyses at stated page states, against hand computations.
#include <gtest/gtest.h>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// Ganyu at 2000 ATK (900 base), both hits with M = 1.5, crit 60 / 150, Cryo resistance 10;
// the stored damage is the two hit terms, 15956.352 (by hand).
MyHomePageState ganyu() {
    MyHomePageState s = analysisState("ganyu");
    s.basicatk = 900;
    s.allatk = 2000;
    s.frostflakebloomdmgpercent = 391.68;
    s.frostflakedmgpercent = 230.4;
    s.bonusCryoDMGpercent = 50;
    s.allCR = 60;
    s.allCD = 150;
    s.enemyCryores = 0.9;
    s.enemyCryoresv = 10;
    s.frostflakealldmgexp = 15956.352000000003;
    return s;
}

TEST(GanyuAnalysis, RowsAtAStatedState) {
    const AnalysisCard card = ganyuAnalysis(ganyu());
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"4.5", "2.6"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"7.9", "3.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"3.2", "2.5"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"6.7"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"18.5", "4.5"}));
}

TEST(GanyuAnalysis, ShenhesQuillEntersTheDamageBonusRowOnly) {
    MyHomePageState s = ganyu();
    s.shenheatk = 3000;
    s.shenheelv = 10;  // 82.18 % of her ATK to each hit
    for (bool hold : {false, true}) {
        s.shenheepressOn = !hold;
        s.shenheeholdOn = hold;
        const AnalysisCard card = ganyuAnalysis(s);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"48.9"}));
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"4.5", "2.6"}));
    }
    // The stored damage with the quill in it (as the screen computes it) lowers the ATK row.
    s.frostflakealldmgexp = 22280.102999999996;
    const AnalysisCard card = ganyuAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"3.2", "1.9"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"6.7"}));
}

TEST(GanyuAnalysis, AShenheLevelWithoutTableEntryLeavesTheQuillOut) {
    MyHomePageState s = ganyu();
    s.shenheepressOn = true;
    s.shenheatk = 3000;
    s.shenheelv = 99;  // from an imported build
    EXPECT_EQ(numbers(rowOf(ganyuAnalysis(s), AnalysisStat::damageBonus)), (Numbers{"6.7"}));
}

TEST(GanyuAnalysis, WitchEffectAndAStoredDamageOfZero) {
    MyHomePageState s = ganyu();
    s.witch4pc = true;
    EXPECT_EQ(numbers(rowOf(ganyuAnalysis(s), AnalysisStat::em)), (Numbers{"16.1", "3.9"}));
    s.frostflakealldmgexp = 0;
    const AnalysisCard card = ganyuAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"-", "-"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"-"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"7.9", "3.1"}));
}

// Yoimiya: hits 63.59, 61.02, 79.14, 82.33, 94.08 % under her skill's 163.7 %, M = 1.666,
// crit 70 / 140; the stored loop damage holds 2 % more than the ATK part (by hand 26078.54).
MyHomePageState yoimiya() {
    MyHomePageState s = analysisState("yoimiya");
    s.basicatk = 900;
    s.allatk = 2000;
    s.hit1dmgpercent = 63.59;
    s.hit2dmgpercent = 61.02;
    s.hit3dmgpercent = 79.14;
    s.hit4dmgpercent = 82.33;
    s.hit5dmgpercent = 94.08;
    s.teikafiredancebonuspercent = 163.7;
    s.bonusPyroDMGpercent = 46.6;
    s.bonusNormalATKDMGpercent = 20;
    s.allCR = 70;
    s.allCD = 140;
    s.enemyPyrores = 0.9;
    s.enemyPyroresv = 10;
    s.teikafiredanceallhitdmgexp = 26078.54393842791;
    return s;
}

TEST(YoimiyaAnalysis, RowsAtAStatedState) {
    MyHomePageState s = yoimiya();
    s.allEM = 500;
    s.witch4pc = true;
    const AnalysisCard card = yoimiyaAnalysis(s);
    ASSERT_EQ(card.rows.size(), 5u);  // never an EM row
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"4.4", "2.6"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"6.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
}

TEST(YoimiyaAnalysis, DamageBonusIsTheRatioOfBonusFactorsWhateverTheStoredDamage) {
    MyHomePageState s = yoimiya();
    s.bonusNormalATKDMGpercent = 0;
    for (double stored : {26078.54393842791, 1.0, 0.0}) {
        s.teikafiredanceallhitdmgexp = stored;
        EXPECT_EQ(numbers(rowOf(yoimiyaAnalysis(s), AnalysisStat::damageBonus)), (Numbers{"6.8"})) << stored;
    }
}

}  // namespace
