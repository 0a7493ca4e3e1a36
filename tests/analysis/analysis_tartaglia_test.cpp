// Tartaglia's two analyses at stated page states, against hand computations.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// 2000 ATK (900 base), crit 70 / 180, Hydro bonus 28.8, burst bonus 20, normal-attack bonus
// 10, the first Raging Tide hit at 80 %.
MyHomePageState tartaglia() {
    MyHomePageState s = analysisState("tartaglia");
    s.basicatk = 900;
    s.allatk = 2000;
    s.allCR = 70;
    s.allCD = 180;
    s.bonusHydroDMGpercent = 28.8;
    s.bonusBurstDMGpercent = 20;
    s.bonusNormalATKDMGpercent = 10;
    s.bonusDMGpercent = 0;
    s.enemyHydroresv = 10;
    s.allEM = 0;
    s.ragingtidehit1dmgpercent = 80;
    s.echo4pc = false;
    s.yunjinqOn = false;
    return s;
}

TEST(TartagliaAnalysis, TwoCardsTheMeleeBurstThenRagingTide) {
    const std::vector<AnalysisCard> cards = analysisCards(tartaglia());
    // ASSERT rather than EXPECT stops the test before cards[1] could be read past the end of a
    // shorter list.
    ASSERT_EQ(cards.size(), 2u);
    const AnalysisCard& burst = cards[0];
    const AnalysisCard& tide = cards[1];
    EXPECT_EQ(burst.iconimage, "images/tartaglia.png");
    EXPECT_TRUE(tide.iconimage.empty());
    EXPECT_EQ(tide.size.width, 500);
    EXPECT_EQ(tide.size.height, 300);

    // Each step is weighed against the current 2000 ATK: 10 % of the 900 base is 90, and 90 / 2000
    // = 4.5 %; 5.8 % of 900 is 52.2, and 52.2 / 2000 = 2.6 %.
    EXPECT_EQ(numbers(rowOf(burst, AnalysisStat::atk)), (Numbers{"4.5", "2.6"}));
    // Crit 70 / 180 gives a crit factor of 1 + 0.7 × 1.8 = 2.26, so ten more points of rate add
    // 0.1 × 1.8 / 2.26 = 8.0 %.
    EXPECT_EQ(numbers(rowOf(burst, AnalysisStat::critRate)), (Numbers{"8.0", "3.1"}));
    EXPECT_EQ(numbers(rowOf(burst, AnalysisStat::critDamage)), (Numbers{"3.1", "2.4"}));
    // M is 1 + 0.288 Hydro + 0.20 burst, so adding 0.1 to it gives 0.1 / 1.488 = 6.7 %.
    EXPECT_EQ(numbers(rowOf(burst, AnalysisStat::damageBonus)), (Numbers{"6.7"}));  // M = 1.488
    // The 10 % resistance leaves a factor of 0.9, and lowering the resistance to 0 gives 1 / 0.9,
    // which is 11.1 %.
    EXPECT_EQ(numbers(rowOf(burst, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    EXPECT_EQ(numbers(rowOf(burst, AnalysisStat::em)), (Numbers{"18.5", "4.5"}));

    // Without additions the multiplier cancels and the ATK row equals the burst card's.
    EXPECT_EQ(numbers(rowOf(tide, AnalysisStat::atk)), (Numbers{"4.5", "2.6"}));
    EXPECT_EQ(numbers(rowOf(tide, AnalysisStat::critRate)), (Numbers{"8.0", "3.1"}));
    EXPECT_EQ(numbers(rowOf(tide, AnalysisStat::critDamage)), (Numbers{"3.1", "2.4"}));
    // On this card the normal-attack 10 takes the place of the burst 20, so 0.1 / 1.388 = 7.2 %.
    EXPECT_EQ(numbers(rowOf(tide, AnalysisStat::damageBonus)), (Numbers{"7.2"}));  // M = 1.388
    EXPECT_EQ(numbers(rowOf(tide, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
}

TEST(TartagliaAnalysis, AdditionsOfTheNormalAttackLowerOnlyItsAtkRow) {
    struct Case {
        const char* what;
        bool echo, yunjin;
        int yunjinLevel;
        Numbers atk;
    };
    const Case cases[] = {
        {"echoes 4-piece", true, false, 9, {"3.1", "1.8"}},
        // 2000 DEF × (54.67 + 11.5) %
        {"yun jin at level 9 with four element types", false, true, 9, {"2.5", "1.4"}},
        {"both", true, true, 9, {"2.0", "1.2"}},
        {"yun jin at a level without a table entry", false, true, 16, {"4.5", "2.6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MyHomePageState s = tartaglia();
        s.echo4pc = c.echo;
        s.yunjinqOn = c.yunjin;
        // Yun Jin's DEF, level and party count are set in every case, even where yunjinqOn is
        // false, so only the two switches and the level tell the cases apart.
        s.yunjindef = 2000;
        s.yunjinqlv = c.yunjinLevel;
        s.yunjinpartynum = 4;
        const std::vector<AnalysisCard> cards = analysisCards(s);
        ASSERT_EQ(cards.size(), 2u);
        // Only the Raging Tide card at index 1 takes the additions. With Yun Jin's 1323.4 added to
        // the 1600 hit (80 % of 2000), the 72 that 90 ATK adds is 72 / 2923.4 = 2.5 %. Level 16
        // finds no entry, so nothing is added.
        EXPECT_EQ(numbers(rowOf(cards[1], AnalysisStat::atk)), c.atk);
        // The burst card at index 0 must keep 4.5 / 2.6 whatever is added to the normal attack.
        EXPECT_EQ(numbers(rowOf(cards[0], AnalysisStat::atk)), (Numbers{"4.5", "2.6"}));
    }
}

TEST(TartagliaAnalysis, TheWitchEffectChangesOnlyTheBurstCardsEmRow) {
    MyHomePageState s = tartaglia();
    s.allEM = 300;
    s.witch4pc = true;
    EXPECT_EQ(numbers(rowOf(tartagliaAnalysis(s), AnalysisStat::em)), (Numbers{"7.7", "1.9"}));
    // With every bonus at zero M = 1, so +10 % gives exactly 10.0 on both cards. This shows the
    // witch flag adds nothing to the damage bonus factor.
    s.bonusHydroDMGpercent = s.bonusBurstDMGpercent = s.bonusNormalATKDMGpercent = 0;
    EXPECT_EQ(numbers(rowOf(tartagliaAnalysis(s), AnalysisStat::damageBonus)), (Numbers{"10.0"}));
    EXPECT_EQ(numbers(rowOf(tartagliaRagingTideAnalysis(s), AnalysisStat::damageBonus)), (Numbers{"10.0"}));
}

}  // namespace
