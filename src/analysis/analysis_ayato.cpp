// Ayato: the second hit of Shunsuiken, a Hydro normal attack that scales with ATK and gains a
// share of max HP for each Namisen stack. Each row changes the damage base or one factor of
// the hit and shows that piece's growth.
#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

AnalysisCard ayatoAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("ayato", kCardSquare, {{txkey("Shunsuiken 2-Hit Damage")}});

    // Namisen adds its share of max HP per stack whatever the switches.
    const double namisen = s.allHP * s.namisendmgbonuspercent * s.ayatonamisenstack / 100;
    const double base =
        s.allatk * (s.shunsuikenhit2dmgpercent / 100) + namisen + echoesExpectedAddition(s) + yunjinBurstAddition(s);
    double M = bonusFactor({s.bonusHydroDMGpercent, s.bonusNormalATKDMGpercent, s.bonusDMGpercent});
    M += s.ayatoc1On ? 0.4 : 0.0;

    card.rows = {
        atkOverDamageBaseRow(s.basicatk, s.shunsuikenhit2dmgpercent, base),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyHydroresv),
        // The added HP is a share of base HP, and only Namisen turns it into damage.
        statRow(AnalysisStat::hp,
                [&](double step) {
                    return 100 * (step * s.lvlhp * s.namisendmgbonuspercent * s.ayatonamisenstack / 100) / base;
                }),
    };
    return card;
}

}  // namespace korvath
