#include "calculator/analysis_gain.h"

#include <gtest/gtest.h>

#include <vector>

#include "calculator/page_state.h"

namespace korvath {
namespace {

MyHomePageState analysisState() {
    MyHomePageState s;
    s.level = 90;
    s.enemylv = 90;
    for (double* r : {&s.enemyPyrores, &s.enemyHydrores, &s.enemyElectrores, &s.enemyCryores, &s.enemyAnemores,
                      &s.enemyGeores, &s.enemyDendrores, &s.enemyPhysicalres})
        *r = 0.9;
    s.allatk = 2000;
    s.basicatk = 1000;
    s.allEM = 200;
    s.allCR = 50;
    s.allCD = 100;
    return s;
}

TEST(GainText, OneDecimalAndDash) {
    EXPECT_EQ(gainText(1.0, 1.0), "0.0");
    EXPECT_EQ(gainText(16.0, 15.0), "6.7");     // 6.666...
    EXPECT_EQ(gainText(1.1, 1.0), "10.0");      // 10.000000000000014
    EXPECT_EQ(gainText(0.0, 5.0), "-100.0");
    EXPECT_EQ(gainText(0.0, 0.0), "-");         // immune enemy: no NaN
    EXPECT_EQ(gainText(5.0, 0.0), "-");         // no infinity either
    EXPECT_DOUBLE_EQ(gainPercent(16.0, 15.0), 16.0 / 15.0 * 100 - 100);
}

TEST(AnalysisGain, RowsOfTheTargetHit) {
    const std::vector<BaseSectionItem> atk{{100, "allatk"}};
    const std::vector<BaseSectionItem> em{{100, "allEM"}};
    struct Row {
        const char* name;
        std::vector<BaseSectionItem> terms;
        Element element;
        WhatIf raise;
        double allCR;
        double bonusCR;
        const char* text;
    };
    const std::vector<Row> rows = {
        {"atk10", atk, Element::physical, WhatIf::atk10, 50, 0, "5.0"},     // 2100 / 2000
        {"atk58", atk, Element::physical, WhatIf::atk58, 50, 0, "2.9"},     // 2058 / 2000
        {"atk on EM-only hit", em, Element::physical, WhatIf::atk10, 50, 0, "0.0"},
        {"cr10", atk, Element::physical, WhatIf::cr10, 50, 0, "6.7"},       // 1.6 / 1.5
        {"cr10 at cap", atk, Element::physical, WhatIf::cr10, 100, 0, "0.0"},
        {"cr39 at cap", atk, Element::physical, WhatIf::cr39, 120, 0, "0.0"},
        {"cr10 capped by bonusCR", atk, Element::physical, WhatIf::cr10, 80, 20, "0.0"},
        {"cr10 with bonusCR", atk, Element::physical, WhatIf::cr10, 50, 5, "6.5"},  // 1.65 / 1.55
        {"cd10", atk, Element::physical, WhatIf::cd10, 50, 0, "3.3"},       // 1.55 / 1.5
        {"cd78", atk, Element::physical, WhatIf::cd78, 50, 0, "2.6"},       // 1.539 / 1.5
        {"dmg10", atk, Element::physical, WhatIf::dmg10, 50, 0, "10.0"},
        {"em100 on EM term + aggravate", em, Element::electro, WhatIf::em100, 50, 0, "33.3"},  // 1600 / 1200
        {"em23", em, Element::electro, WhatIf::em23, 50, 0, "8.9"},
    };
    for (const auto& r : rows) {
        MyHomePageState s = analysisState();
        s.allCR = r.allCR;
        s.aggravatebaseDMG = 1000;     // base 200 + 1000 = 1200
        s.aggravatebaseDMG100 = 1300;  // with em100: 300 + 1300 = 1600 -> +33.3 %
        s.aggravatebaseDMG23 = 1084;   // with em23: 223 + 1084 = 1307 -> +8.9 %
        EXPECT_EQ(analysisGain(s, r.terms, {}, r.element, AttackKind::skill, r.raise, r.bonusCR).text, r.text)
            << r.name;
    }
}

TEST(AnalysisGain, DamageBonusGainAtMultiplierOnePointFive) {
    MyHomePageState s = analysisState();
    s.bonusDMGpercent = 50;
    const std::vector<BaseSectionItem> atk{{100, "allatk"}};
    EXPECT_EQ(analysisGain(s, atk, {}, Element::geo, AttackKind::burst, WhatIf::dmg10).text, "6.7");
}

TEST(AnalysisGain, IndependentOfEnemy) {
    const std::vector<BaseSectionItem> atk{{150, "allatk"}};
    MyHomePageState a = analysisState();
    MyHomePageState b = analysisState();
    b.enemylv = 100;
    b.enemydefdebuff = 40;
    b.enemyPyrores = 1.1;
    for (WhatIf w : {WhatIf::atk10, WhatIf::cr10, WhatIf::cd78, WhatIf::dmg10})
        EXPECT_EQ(analysisGain(a, atk, {}, Element::pyro, AttackKind::skill, w).text,
                  analysisGain(b, atk, {}, Element::pyro, AttackKind::skill, w).text);
}

TEST(AnalysisGain, ImmuneEnemyShowsDash) {
    MyHomePageState s = analysisState();
    s.enemyElectrores = 0.0;  // resistance 800 and above
    const std::vector<BaseSectionItem> atk{{100, "allatk"}};
    const AnalysisGain g = analysisGain(s, atk, {}, Element::electro, AttackKind::burst, WhatIf::atk10);
    EXPECT_EQ(g.without, 0.0);
    EXPECT_EQ(g.text, "-");
}

TEST(AnalysisGain, RowSpecs) {
    const auto& atk = analysisRowSpec(AnalysisRowKind::atk);
    EXPECT_EQ(atk.pairCount, 2);
    EXPECT_EQ(atk.pairs[1].suffix, "+5.8%");
    EXPECT_EQ(atk.pairs[1].raise, WhatIf::atk58);
    EXPECT_EQ(analysisRowSpec(AnalysisRowKind::dmg).pairCount, 1);
    EXPECT_EQ(analysisRowSpec(AnalysisRowKind::em).pairs[1].raise, WhatIf::em23);
    EXPECT_EQ(analysisRowSpec(AnalysisRowKind::critD).pairs[0].captionKey, "Crit Damage");
}

}  // namespace
}  // namespace korvath
