// Hu Tao: her charged attack. Eula: the Lightfall Sword of her burst. Each row changes one
// factor of the target's expected damage and shows that factor's growth.
#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"
#include "data/talent_tables.h"

namespace korvath {

namespace {

// The ATK that the HP step brings to Hu Tao: the two shares of "homa" and, with Paramita
// Papilio, her skill's share unless her current Paramita ATK is already over its cap. A skill
// level outside her talent table leaves the Paramita share out.
double hutaoAtkFromHp(const MyHomePageState& s, double step) {
    static const TalentRow* const paramita = findTalentRow("hutao", "paramita atk increase");
    const double hp = step * s.lvlhp;
    double atk = 0.0;
    if (s.weapon == "homa") atk += hp * (0.6 + 0.2 * s.weaponref) / 100;
    if (s.weapon == "homa" && s.hpbelow50On) atk += hp * (0.8 + 0.2 * s.weaponref) / 100;
    if (s.hutaoparamitaOn) {
        const double* p = paramita == nullptr ? nullptr : paramita->at(s.eskilllv);
        if (p != nullptr && !(s.allHP * *p / 100 > 4.0 * s.basicatk)) atk += hp * *p / 100;
    }
    return atk;
}

}  // namespace

AnalysisCard hutaoAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("hutao", kCardSquare, {{txkey("Charged Attack Damage")}});

    // Paramita Papilio turns the attack Pyro; without it the attack is Physical.
    const double elementBonus = s.hutaoparamitaOn ? s.bonusPyroDMGpercent : s.bonusPhysicalDMGpercent;
    const int resistance = s.hutaoparamitaOn ? s.enemyPyroresv : s.enemyPhysicalresv;
    const double M = bonusFactor({elementBonus, s.bonusChargedATKDMGpercent, s.bonusDMGpercent});

    card.rows = {
        atkRatioRow(s.basicatk, s.allatk),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(resistance),
        emAmplifyingRow(s.allEM, s.witch4pc),
        statRow(AnalysisStat::hp,
                [&](double step) { return percentGrowth(s.allatk + hutaoAtkFromHp(s, step), s.allatk); }),
    };
    return card;
}

AnalysisCard eulaAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("eula", kCardSquare, {{txkey("Lightfall Sword")}});

    const double critRate = s.allCR + s.burstCR;
    const double M = bonusFactor({s.bonusPhysicalDMGpercent, s.bonusDMGpercent, s.bonusBurstDMGpercent,
                                  s.eulac4On ? 25.0 : 0.0});

    card.rows = {
        atkRatioRow(s.basicatk, s.allatk),
        critRateRow(critRate, s.allCD),
        critDamageRow(critRate, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyPhysicalresv),
    };
    return card;
}

}  // namespace korvath
