// Xingqiu: the rain sword of his burst, on ATK. Yelan: the Exquisite Throw of her burst, on HP.
// Both are single Hydro burst hits without flat additions: each row changes one factor of the
// hit and shows that factor's growth.
#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

namespace {

double hydroBurstBonusFactor(const MyHomePageState& s) {
    return bonusFactor({s.bonusHydroDMGpercent, s.bonusBurstDMGpercent, s.bonusDMGpercent});
}

}  // namespace

AnalysisCard xingqiuAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("xingqiu", kCardSquare, {{txkey("Guhua Sword:Raincutter rain sword Damage")}});

    const double M = hydroBurstBonusFactor(s);

    card.rows = {
        atkRatioRow(s.basicatk, s.allatk),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyHydroresv),
        severedFateEnergyRechargeRow(M, s.tsuba4pc, s.allER),
    };
    return card;
}

AnalysisCard yelanAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("yelan", kCardSquare, {{txkey("Exquisite Throw Damage")}});

    const double M = hydroBurstBonusFactor(s);

    card.rows = {
        // The added HP is a share of base HP, set against total HP.
        statRow(AnalysisStat::hp, [&](double step) { return step * s.lvlhp * 100 / s.allHP; }),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyHydroresv),
        severedFateEnergyRechargeRow(M, s.tsuba4pc, s.allER),
    };
    return card;
}

}  // namespace korvath
