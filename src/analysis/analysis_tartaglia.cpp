// Tartaglia's two cards: one melee hit of his burst Havoc: Obliteration, and his Raging Tide
// normal attack, represented by its first hit. Both are Hydro hits on ATK; each row changes
// one piece of the hit and shows that piece's growth.
#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

AnalysisCard tartagliaAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("tartaglia", kCardSquare, {{txkey("Havoc:Obliteration Melee Damage")}});

    const double M = bonusFactor({s.bonusHydroDMGpercent, s.bonusBurstDMGpercent, s.bonusDMGpercent});

    card.rows = {
        atkRatioRow(s.basicatk, s.allatk),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyHydroresv),
        emAmplifyingRow(s.allEM, s.witch4pc),
    };
    return card;
}

AnalysisCard tartagliaRagingTideAnalysis(const MyHomePageState& s) {
    AnalysisCard card =
        targetCardWithoutIcon("tartaglia", kCardShort, {{txkey("Raging Tide Normal Attack Damage")}});

    // A normal attack: the Echoes 4-piece and Yun Jin's burst add to its damage base.
    const double base =
        (s.allatk * (s.ragingtidehit1dmgpercent / 100) + echoesExpectedAddition(s)) + yunjinBurstAddition(s);
    const double M = bonusFactor({s.bonusHydroDMGpercent, s.bonusNormalATKDMGpercent, s.bonusDMGpercent});

    card.rows = {
        atkOverDamageBaseRow(s.basicatk, s.ragingtidehit1dmgpercent, base),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyHydroresv),
    };
    return card;
}

}  // namespace korvath
