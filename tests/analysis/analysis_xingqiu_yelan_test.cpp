// Xingqiu's and Yelan's analyses at stated page states, against hand computations.
#include <gtest/gtest.h>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// Crit 65 / 140, Hydro bonus 46.6, all damage bonus 20 (M = 1.666), Energy Recharge 200 under
// the Emblem of Severed Fate 4-piece effect.
MyHomePageState hydroBurst(const char* character) {
    // Both characters get the same state and M = 1 + 0.466 + 0.20 = 1.666, so the rows they share
    // must agree.
    MyHomePageState s = analysisState(character);
    s.basicatk = 850;
    s.allatk = 1900;
    s.lvlhp = 14450;
    s.allHP = 32000;
    s.allCR = 65;
    s.allCD = 140;
    s.bonusHydroDMGpercent = 46.6;
    s.bonusBurstDMGpercent = 0;
    s.bonusDMGpercent = 20;
    s.enemyHydroresv = 10;
    s.allER = 200;
    s.tsuba4pc = true;
    return s;
}

TEST(XingqiuYelanAnalysis, EveryRowAtAStatedState) {
    const AnalysisCard xingqiu = xingqiuAnalysis(hydroBurst("xingqiu"));
    const AnalysisCard yelan = yelanAnalysis(hydroBurst("yelan"));
    EXPECT_EQ(numbers(rowOf(xingqiu, AnalysisStat::atk)), (Numbers{"4.5", "2.6"}));
    // Xingqiu's ATK row: 85 / 1900 = 4.5 %. Yelan's HP row: 10 % of 14450 is 1445, and 1445 /
    // 32000 = 4.5 %; 5.8 % is 838.1, and 838.1 / 32000 = 2.6 %.
    EXPECT_EQ(numbers(rowOf(yelan, AnalysisStat::hp)), (Numbers{"4.5", "2.6"}));
    for (const AnalysisCard* card : {&xingqiu, &yelan}) {
        // The crit factor is 1 + 0.65 × 1.4 = 1.91, so 0.1 × 1.4 / 1.91 = 7.3 %.
        EXPECT_EQ(numbers(rowOf(*card, AnalysisStat::critRate)), (Numbers{"7.3", "2.9"}));
        EXPECT_EQ(numbers(rowOf(*card, AnalysisStat::critDamage)), (Numbers{"3.4", "2.7"}));
        EXPECT_EQ(numbers(rowOf(*card, AnalysisStat::damageBonus)), (Numbers{"6.0"}));
        EXPECT_EQ(numbers(rowOf(*card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
        // The 2.5 and 1.625 bonus points of the two ER steps, over M = 1.666, give 1.5 % and 1.0
        // %.
        EXPECT_EQ(numbers(rowOf(*card, AnalysisStat::energyRecharge)), (Numbers{"1.5", "1.0"}));
    }
}

TEST(XingqiuYelanAnalysis, EnergyRechargeRowsFollowTheSetAndItsCap) {
    struct Case {
        const char* what;
        bool tsuba;
        double er, burstBonus, hydroBonus, allBonus;
        Numbers x;
    };
    // At 290 ER the 10-point step reaches the 75 % cap (300 / 4) and yields 0.0, while the
    // 6.5-point step stays under it. With M = 1.5 the gains are 2.5 / 1.5 = 1.7 % and 1.625 / 1.5
    // = 1.1 %.
    const Case cases[] = {
        {"without the set", false, 200, 0, 46.6, 20, {"0.0", "0.0"}},
        {"set at its cap for the first step only", true, 290, 0, 46.6, 20, {"0.0", "1.0"}},
        {"M = 1.5", true, 200, 50, 0, 0, {"1.7", "1.1"}},
        {"M = 1.5 at the cap", true, 290, 50, 0, 0, {"0.0", "1.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* key : {"xingqiu", "yelan"}) {
            SCOPED_TRACE(key);
            MyHomePageState s = hydroBurst(key);
            s.tsuba4pc = c.tsuba;
            s.allER = c.er;
            s.bonusBurstDMGpercent = c.burstBonus;
            s.bonusHydroDMGpercent = c.hydroBonus;
            s.bonusDMGpercent = c.allBonus;
            // at(0) takes each character's first card and throws if analysisCards returns none.
            const AnalysisCard card = analysisCards(s).at(0);
            EXPECT_EQ(numbers(rowOf(card, AnalysisStat::energyRecharge)), c.x);
        }
    }
}

TEST(XingqiuYelanAnalysis, ResistanceAndCritEdges) {
    MyHomePageState s = hydroBurst("yelan");
    s.enemyHydroresv = 0;
    s.allCR = 95;
    s.allCD = 100;
    const AnalysisCard card = yelanAnalysis(s);
    // At 0 resistance the debuff takes it to −10 %, which counts half, giving a factor of 1.05 and
    // so 5.0 %.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"5.0"}));
    // From 95 % the first step is capped at 100 %, so the crit factor goes from 1.95 to 2.0, which
    // is 2.6 %. The 3.9-point step gives 1.989 / 1.95, which is 2.0 %.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"2.6", "2.0"}));
    // The stat rows read nothing but their two stat fields.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::hp)), (Numbers{"4.5", "2.6"}));
}

}  // namespace
