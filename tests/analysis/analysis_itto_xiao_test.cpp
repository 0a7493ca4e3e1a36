// Itto's and Xiao's analyses at stated page states, against hand computations.
#include <gtest/gtest.h>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// Itto's combo slash at 150 % of 1000 ATK (800 base), 2500 DEF (900 base), 70 % of DEF to
// ATK under Royal Descent.
MyHomePageState itto() {
    // The damage base B is 150 % of 1000 ATK, which is 1500, unless a switch or a weapon adds to
    // it. The ATK step is 10 % of the 800 base ATK, so 1.5 × 80 / 1500 reads 8.0, and 1.5 × 46.4 /
    // 1500 reads 4.6.
    MyHomePageState s = analysisState("itto");
    s.basicatk = 800;
    s.allatk = 1000;
    s.alldef = 2500;
    s.lvldef = 900;
    s.aratakikesagiricomboslashdmgpercent = 150;
    s.royaldescentbeholdittotheevildef2atkpercent = 70;
    s.weapon = "whiteblind";
    s.weaponref = 1;
    s.bonusGeoDMGpercent = 30;
    s.bonusPhysicalDMGpercent = 10;
    s.bonusChargedATKDMGpercent = 20;
    s.enemyGeoresv = 10;
    s.enemyPhysicalresv = 0;
    return s;
}

TEST(IttoAnalysis, AtkAndDefRowsOverTheDamageBase) {
    struct Case {
        const char* what;
        bool royal, bloodline;
        const char* weapon;
        int ref;
        Numbers atk, def;
    };
    // Royal Descent keeps B at 1500 and turns the DEF step into ATK: 10 % of 900 is 90 DEF, and ×
    // 0.7 × 1.5 gives 94.5, which is 6.3. The 7.3 % step gives 4.6. Bloodline and redhorn enlarge
    // B instead, which is why their ATK rows fall below 8.0.
    const Case cases[] = {
        {"no addition", false, false, "whiteblind", 1, {"8.0", "4.6"}, {"0.0", "0.0"}},
        {"bloodline", false, true, "whiteblind", 1, {"5.1", "2.9"}, {"1.3", "1.0"}},
        {"royal descent", true, false, "whiteblind", 1, {"8.0", "4.6"}, {"6.3", "4.6"}},
        {"redhorn at refinement 5", false, false, "redhorn", 5, {"3.4", "2.0"}, {"2.1", "1.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps an earlier case's switches and weapon out.
        MyHomePageState s = itto();
        s.ittoroyaldescentOn = c.royal;
        s.ittobloodlineOn = c.bloodline;
        s.weapon = c.weapon;
        s.weaponref = c.ref;
        const AnalysisCard card = ittoAnalysis(s);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), c.atk);
        EXPECT_EQ(numbers(rowOf(card, AnalysisStat::def)), c.def);
    }
}

TEST(IttoAnalysis, RoyalDescentChangesOnlyDamageBonusResDebuffAndDef) {
    MyHomePageState s = itto();
    s.allCR = 50;
    s.allCD = 100;
    // Without the switch the slash is Physical: 10 + 20 charged gives M = 1.3 (7.7) against
    // resistance 0 (5.0). With it, Geo's 30 + 20 gives 1.5 (6.7) at resistance 10 (11.1).
    const AnalysisCard physical = ittoAnalysis(s);
    s.ittoroyaldescentOn = true;
    const AnalysisCard geo = ittoAnalysis(s);
    EXPECT_EQ(numbers(rowOf(physical, AnalysisStat::damageBonus)), (Numbers{"7.7"}));
    EXPECT_EQ(numbers(rowOf(geo, AnalysisStat::damageBonus)), (Numbers{"6.7"}));
    EXPECT_EQ(numbers(rowOf(physical, AnalysisStat::resDebuff)), (Numbers{"5.0"}));
    EXPECT_EQ(numbers(rowOf(geo, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
    // ATK and both crit rows do not depend on the element, so the two cards must agree on them.
    for (AnalysisStat st : {AnalysisStat::atk, AnalysisStat::critRate, AnalysisStat::critDamage})
        EXPECT_EQ(numbers(rowOf(physical, st)), numbers(rowOf(geo, st)));
    EXPECT_EQ(numbers(rowOf(geo, AnalysisStat::critRate)), (Numbers{"6.7", "2.6"}));
}

TEST(XiaoAnalysis, BaneOfAllEvilMakesThePlungeAnemo) {
    MyHomePageState s = analysisState("xiao");
    s.basicatk = 1000;
    s.allatk = 1000;
    s.bonusAnemoDMGpercent = 30;
    s.bonusPhysicalDMGpercent = 10;
    s.bonusPlungeATKDMGpercent = 20;
    s.enemyAnemoresv = 10;
    s.enemyPhysicalresv = 0;
    s.allCR = 95;
    s.allCD = 100;
    // Without the switch the plunge is Physical: 10 + 20 plunge bonus gives M = 1.3, with
    // resistance 0. Crit 95 leaves a first step of only 5 points.
    AnalysisCard card = xiaoAnalysis(s);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"10.0", "5.8"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::critRate)), (Numbers{"2.6", "2.0"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"7.7"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"5.0"}));
    // The switch moves the element to Anemo: 30 + 20 gives M = 1.5, against resistance 10.
    s.xiaobaneofallevilOn = true;
    card = xiaoAnalysis(s);
    // The ATK row does not depend on the element: 100 of 1000 ATK reads 10.0.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::atk)), (Numbers{"10.0", "5.8"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::damageBonus)), (Numbers{"6.7"}));
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"11.1"}));
}

}  // namespace
