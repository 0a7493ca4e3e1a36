// Xiangling: one hit of Pyronado, a Pyro burst hit on ATK alone. Each row changes one factor
// of the hit and shows that factor's growth.
#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

AnalysisCard xianglingAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("xiangling", kCardSquare, {{txkey("Pyronado Damage")}});

    // The Pyro total holds the 15 points of her sixth constellation, which Pyronado does not get.
    const double pyroBonus = s.bonusPyroDMGpercent - (s.xianglingc6On ? 15.0 : 0.0);
    const double M = bonusFactor({pyroBonus, s.bonusBurstDMGpercent, s.bonusDMGpercent});

    card.rows = {
        atkRatioRow(s.basicatk, s.allatk),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyPyroresv),
        emAmplifyingRow(s.allEM, s.witch4pc),
        severedFateEnergyRechargeRow(M, s.tsuba4pc, s.allER),
    };
    return card;
}

}  // namespace korvath
