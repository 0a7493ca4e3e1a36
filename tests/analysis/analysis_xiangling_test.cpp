// Xiangling's analysis at stated page states, against hand computations.
#include <gtest/gtest.h>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// Pyronado on 2000 ATK (900 base), crit 60 / 130, Pyro total 61.6 with the constellation's
// 15 in it, Energy Recharge 200 under the Emblem of Severed Fate 4-piece effect.
MyHomePageState xiangling() {
    MyHomePageState s = analysisState("xiangling");
    s.basicatk = 900;
    s.allatk = 2000;
    s.allCR = 60;
    s.allCD = 130;
    s.bonusPyroDMGpercent = 61.6;
    s.bonusBurstDMGpercent = 0;
    s.bonusDMGpercent = 0;
    // With the constellation switch on, its 15 is taken out of the Pyro total: M = 1 + 0.616 −
    // 0.15 = 1.466. With the switch off the full 61.6 counts and M = 1.616.
    s.xianglingc6On = true;
    s.enemyPyroresv = 10;
    s.allEM = 0;
    s.witch4pc = false;
    // 200 ER puts the set's burst bonus at 200 / 4 = 50 %, below the 75 % cap that 300 / 4
    // reaches.
    s.allER = 200;
    s.tsuba4pc = true;
    return s;
}

TEST(XianglingAnalysis, EveryRowAtAStatedState) {
    MyHomePageState s = xiangling();
    const AnalysisCard card = xianglingAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"4.5", "2.6"}));
    // Crit 60 / 130 gives a crit factor of 1 + 0.6 × 1.3 = 1.78, so 0.1 × 1.3 / 1.78 = 7.3 %.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"7.3", "2.8"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critDamage)), (Numbers{"3.4", "2.6"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"6.8"}));  // M = 1.466
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), (Numbers{"18.5", "4.5"}));
    // The two ER steps are 10 and 6.5 points, worth 2.5 and 1.625 bonus points. Over M = 1.466
    // they give 1.7 % and 1.1 %, so the set's own 50 % stays outside M.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::energyRecharge)), (Numbers{"1.7", "1.1"}));
    // The burst's own crit rate does not enter.
    s.burstCR = 12;
    EXPECT_EQ(numbers(rowOf(xianglingAnalysis(s), AnalysisStat::critRate)), (Numbers{"7.3", "2.8"}));
}

TEST(XianglingAnalysis, BranchesThatChangeARow) {
    struct Case {
        const char* what;
        bool c6, witch, tsuba;
        double er;
        int em;
        double burstBonus;
        Numbers damageBonus, em_, energyRecharge;
    };
    // A step whose new ER reaches 300 yields 0.0, because the bonus would stand at its cap.
    // Without the set both steps yield 0.0. With burst bonus 30, M = 1.766, so 0.1 / 1.766 = 5.7 %
    // and 2.5 / 1.766 = 1.4 %.
    const Case cases[] = {
        {"constellation 6 off: M = 1.616", false, false, true, 200, 0, 0, {"6.2"}, {"18.5", "4.5"}, {"1.5", "1.0"}},
        // 300 / 4 reaches the cap, 296.5 / 4 does not
        {"set at its cap", true, false, true, 290, 0, 0, {"6.8"}, {"18.5", "4.5"}, {"0.0", "1.1"}},
        {"both steps over the cap", true, false, true, 293.5, 0, 0, {"6.8"}, {"18.5", "4.5"}, {"0.0", "0.0"}},
        {"without the set", true, false, false, 200, 0, 0, {"6.8"}, {"18.5", "4.5"}, {"0.0", "0.0"}},
        {"crimson witch", true, true, true, 200, 0, 0, {"6.8"}, {"16.1", "3.9"}, {"1.7", "1.1"}},
        {"mastery 500, burst bonus 30", true, false, true, 200, 500, 30, {"5.7"}, {"5.9", "1.4"}, {"1.4", "0.9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MyHomePageState s = xiangling();
        s.xianglingc6On = c.c6;
        s.witch4pc = c.witch;
        s.tsuba4pc = c.tsuba;
        s.allER = c.er;
        s.allEM = c.em;
        s.bonusBurstDMGpercent = c.burstBonus;
        const AnalysisCard card = xianglingAnalysis(s);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), c.damageBonus);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::em)), c.em_);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::energyRecharge)), c.energyRecharge);
        // The ATK row reads none of the varied fields, so it stays at 4.5 / 2.6 in every case.
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"4.5", "2.6"}));
    }
}

}  // namespace
