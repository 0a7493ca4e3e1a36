// The rows that every analysis shares (Crit Rate, Crit Damage, Damage Bonus, RES debuff, EM,
// ATK) and the result number, against hand computations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/analysis_formulas.h"
#include "analysis_test_support.h"
#include "calculator/analysis_gain.h"

using namespace korvath;
using testing_support::numbers;
using testing_support::Numbers;

namespace {

TEST(AnalysisNumberText, OneDecimalWithTheSignKeptAndADashForNoNumber) {
    EXPECT_EQ(analysisNumberText(6.666666), "6.7");
    EXPECT_EQ(analysisNumberText(10), "10.0");
    EXPECT_EQ(analysisNumberText(3.450000000000003), "3.5");
    EXPECT_EQ(analysisNumberText(-1.05), "-1.1");  // -1.05 is stored just below -1.05
    EXPECT_EQ(analysisNumberText(0.0), "0.0");
    EXPECT_EQ(analysisNumberText(-1.4210854715202004e-14), "-0.0");  // a quotient just below 100, less 100
    EXPECT_EQ(analysisNumberText(1e-14), "0.0");
    EXPECT_EQ(analysisNumberText(std::numeric_limits<double>::quiet_NaN()), "-");
    EXPECT_EQ(analysisNumberText(std::numeric_limits<double>::infinity()), "-");
    EXPECT_EQ(analysisNumberText(-std::numeric_limits<double>::infinity()), "-");
}

TEST(AnalysisRowKinds, CritRowsCapTheRateAt100AndHaveNoLowerBound) {
    struct Case {
        double cr, cd;
        Numbers critRate, critDamage;
    };
    const Case cases[] = {
        {50, 100, {"6.7", "2.6"}, {"3.3", "2.6"}},
        {95, 100, {"2.6", "2.0"}, {"4.9", "3.8"}},   // the first step counts up to 100 only
        {-10, 50, {"5.3", "2.1"}, {"-1.1", "-0.8"}},  // a negative rate is used as it is
        {100, 100, {"0.0", "0.0"}, {"5.0", "3.9"}},
        {130, 100, {"0.0", "0.0"}, {"5.0", "3.9"}},
        {std::nan(""), 100, {"0.0", "0.0"}, {"5.0", "3.9"}},  // not a number counts as 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cr);
        EXPECT_EQ(numbers(critRateRow(c.cr, c.cd)), c.critRate);
        EXPECT_EQ(numbers(critDamageRow(c.cr, c.cd)), c.critDamage);
    }
}

TEST(AnalysisRowKinds, ACritRateResultThatIsZeroCanReadMinusZero) {
    // At the cap both factors are the same number E = 1.282, and 100 × E / E falls just
    // below 100.
    const AnalysisCardRow row = critRateRow(100, 28.2);
    EXPECT_LT(row.x[0], 0.0);
    EXPECT_GT(row.x[0], -1e-12);
    EXPECT_EQ(numbers(row), (Numbers{"-0.0", "-0.0"}));
}

TEST(AnalysisRowKinds, ResDebuffAtTheBreaksOfTheResistanceFactor) {
    struct Case {
        int r;
        const char* x;
    };
    const Case cases[] = {{10, "11.1"}, {0, "5.0"},  {5, "7.9"},   {75, "40.0"}, {80, "26.0"},
                          {-20, "4.5"}, {800, "-"},  {805, "-"},   {900, "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        const AnalysisCardRow row = resDebuffRow(c.r);
        ASSERT_EQ(row.stepCount(), 1);
        EXPECT_EQ(row.resultNumber(0), c.x);
    }
}

TEST(AnalysisRowKinds, EmRowComparesTheAmplifyingFactor) {
    EXPECT_EQ(numbers(emAmplifyingRow(0, false)), (Numbers{"18.5", "4.5"}));
    EXPECT_EQ(numbers(emAmplifyingRow(0, true)), (Numbers{"16.1", "3.9"}));
    EXPECT_EQ(numbers(emAmplifyingRow(500, false)), (Numbers{"5.9", "1.4"}));
    EXPECT_EQ(numbers(emAmplifyingRow(100, false)), (Numbers{"13.7", "3.3"}));
    // A huge imported mastery neither overflows nor gives a number that is not finite.
    EXPECT_EQ(numbers(emAmplifyingRow(2000000000, false)), (Numbers{"0.0", "0.0"}));
}

TEST(AnalysisRowKinds, DamageBonusAndAtkRatioForms) {
    EXPECT_EQ(numbers(damageBonusRatioRow(1.0)), (Numbers{"10.0"}));
    EXPECT_EQ(numbers(damageBonusRatioRow(1.5)), (Numbers{"6.7"}));
    EXPECT_EQ(numbers(atkRatioRow(900, 2000)), (Numbers{"4.5", "2.6"}));
    EXPECT_EQ(numbers(atkRatioRow(1000, 1000)), (Numbers{"10.0", "5.8"}));
    EXPECT_EQ(numbers(atkRatioRow(1000, 0)), (Numbers{"-", "-"}));  // nothing to compare with
    // 150 % of ATK plus a flat 1000 on 1000 ATK: B = 2500, the added ATK brings 1.5 × s × 800.
    EXPECT_EQ(numbers(atkOverDamageBaseRow(800, 150, 2500)), (Numbers{"4.8", "2.8"}));
}

TEST(AnalysisRowKinds, StepsOfEveryStat) {
    struct Case {
        AnalysisStat stat;
        const char* name;
        int count;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {AnalysisStat::atk, "ATK", 2, "+10%", "+5.8%"},
        {AnalysisStat::critRate, "Crit Rate", 2, "+10%", "+3.9%"},
        {AnalysisStat::critDamage, "Crit Damage", 2, "+10%", "+7.8%"},
        {AnalysisStat::damageBonus, "Damage Bonus", 1, "+10%", ""},
        {AnalysisStat::resDebuff, "RES debuff", 1, "+10%", ""},
        {AnalysisStat::em, "EM", 2, "+100", "+23"},
        {AnalysisStat::hp, "HP", 2, "+10%", "+5.8%"},
        {AnalysisStat::def, "DEF", 2, "+10%", "+7.3%"},
        {AnalysisStat::energyRecharge, "Energy Recharge", 2, "+10%", "+6.5%"},
        {AnalysisStat::healingBonus, "Healing Bonus", 1, "+10%", ""},
    };
    for (const Case& c : cases) {
        const AnalysisCardRow row{c.stat, {}};
        EXPECT_EQ(row.name(), c.name);
        EXPECT_EQ(row.stepCount(), c.count) << c.name;
        EXPECT_EQ(row.literal(0), c.first) << c.name;
        if (c.count == 2) EXPECT_EQ(row.literal(1), c.second) << c.name;
    }
    EXPECT_EQ(stepColour(0), StepColour::black);
    EXPECT_EQ(stepColour(1), StepColour::darkPrimary);
}

}  // namespace
