// Ayaka's and Raiden's analyses at stated page states, against hand computations.
#include <gtest/gtest.h>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// Ayaka's cutting hit: 400 % of 2000 ATK (900 base), M = 1.5, crit 40 + 20 (burst) / 120,
// Cryo factor 0.9, D = 0.5; its plain expected damage is 9288 (by hand).
MyHomePageState ayaka() {
    MyHomePageState s = analysisState("ayaka");
    s.basicatk = 900;
    s.allatk = 2000;
    s.soumetsucuttingdmgpercent = 400;
    s.bonusCryoDMGpercent = 30;
    s.bonusBurstDMGpercent = 20;
    s.allCR = 40;
    s.burstCR = 20;
    s.allCD = 120;
    s.enemyCryores = 0.9;
    s.enemyCryoresv = 10;
    s.soumetsucuttingdmgexp = 9288.0;
    return s;
}

TEST(AyakaAnalysis, AtkRowsPriceTheAddedAtkAgainstTheStoredDamage) {
    MyHomePageState s = ayaka();
    EXPECT_EQ(numbers(rowOf(ayakaAnalysis(s), AnalysisStat::atk)), (Numbers{"4.5", "2.6"}));
    // A stored damage with a flat 3000 in it lowers both ATK results and no other row.
    const AnalysisCard plain = ayakaAnalysis(s);
    s.soumetsucuttingdmgexp = 12771.0;
    const AnalysisCard flat = ayakaAnalysis(s);
    EXPECT_EQ(numbers(rowOf(flat, AnalysisStat::atk)), (Numbers{"3.3", "1.9"}));
    for (std::size_t i = 1; i < plain.rows.size(); ++i) EXPECT_EQ(numbers(flat.rows[i]), numbers(plain.rows[i]));
    EXPECT_EQ(numbers(rowOf(flat, AnalysisStat::damageBonus)), (Numbers{"6.7"}));
    EXPECT_EQ(numbers(rowOf(flat, AnalysisStat::em)), (Numbers{"18.5", "4.5"}));
}

TEST(AyakaAnalysis, TheBurstCritRateIsCappedAsAWhole) {
    MyHomePageState s = ayaka();
    s.allCD = 100;
    s.allCR = 80;  // 80 + 25 reaches the cap only with the burst's rate
    s.burstCR = 25;
    AnalysisCard card = ayakaAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"0.0", "0.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"5.0", "3.9"}));
    s.allCR = 90;
    s.burstCR = 5;
    card = ayakaAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"2.6", "2.0"}));
}

MyHomePageState raiden() {
    MyHomePageState s = analysisState("raiden");
    s.basicatk = 1000;
    s.allatk = 2000;
    s.weaponref = 1;
    s.allER = 200;
    s.enemyElectroresv = 10;
    return s;
}

TEST(RaidenAnalysis, EnergyRechargeRowsWithEachOfItsBonuses) {
    struct Case {
        const char* what;
        bool engulfing, tsuba;
        double er, electroBonus;
        Numbers x;
    };
    const Case cases[] = {
        {"own bonus only", false, false, 200, 0, {"4.0", "2.6"}},
        {"all three", true, true, 200, 46.6, {"5.9", "3.8"}},
        // (290 + 10) / 4 reaches the set's cap, (290 + 6.5) / 4 does not
        {"set at its cap", false, true, 290, 0, {"4.0", "4.2"}},
        // the weapon's ATK is 81.2 and 80.22 after the steps, over its cap 80
        {"weapon over its cap", true, false, 380, 0, {"4.0", "2.6"}},
        {"weapon under its cap", true, false, 370, 0, {"5.5", "3.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MyHomePageState s = raiden();
        s.engulfinglightningpassive1 = c.engulfing;
        s.tsuba4pc = c.tsuba;
        s.allER = c.er;
        s.bonusElectroDMGpercent = c.electroBonus;
        EXPECT_EQ(numbers(rowOf(raidenAnalysis(s), AnalysisStat::energyRecharge)), c.x);
    }
}

TEST(RaidenAnalysis, RatioRows) {
    MyHomePageState s = raiden();
    s.allCR = 80;
    s.burstCR = 25;
    s.allCD = 100;
    const AnalysisCard card = raidenAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"5.0", "2.9"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"0.0", "0.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"5.0", "3.9"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"10.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
}

}  // namespace
