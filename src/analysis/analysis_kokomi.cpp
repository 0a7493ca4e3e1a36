// Kokomi: the first normal-attack hit during her burst Nereid's Ascension, a Hydro hit on ATK
// with flat additions from max HP (the burst's own, which grows with the healing bonus, and
// "moonglow"), from ATK (Echoes 4-piece) and from Yun Jin's DEF. Her card has HP and Healing
// Bonus rows in place of the crit rows; each row changes the damage base or one factor.
#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

namespace {

// The percent of max HP that the burst adds to the hit: its own share and 15 % of the healing
// bonus; 0 while the burst switch is off.
double burstHpPercent(const MyHomePageState& s) {
    return s.kokominereidsascensionOn ? s.nereidsascensionnatkbonusdmgpercent + 0.15 * s.bonushealing : 0.0;
}

// The percent of max HP that "moonglow" adds to a normal attack: 1 to 3 by refinement.
double moonglowHpPercent(const MyHomePageState& s) {
    return s.weapon == "moonglow" ? 0.5 + s.weaponref * 0.5 : 0.0;
}

}  // namespace

AnalysisCard kokomiAnalysis(const MyHomePageState& s) {
    AnalysisCard card =
        targetCard("kokomi", kCardSquare, {{txkey("Nereid's Ascension")}, {txkey("1-Hit Damage")}});

    const double burst = s.kokominereidsascensionOn ? burstHpPercent(s) / 100 * s.allHP : 0.0;
    const double moonglow = s.weapon == "moonglow" ? s.allHP * moonglowHpPercent(s) / 100 : 0.0;
    const double base = s.allatk * (s.hit1dmgpercent / 100) + burst + moonglow + echoesExpectedAddition(s) +
                        yunjinBurstAddition(s);
    const double M = bonusFactor({s.bonusHydroDMGpercent, s.bonusBurstDMGpercent, s.bonusDMGpercent});

    card.rows = {
        atkOverDamageBaseRow(s.basicatk, s.hit1dmgpercent, base),
        // The added HP is a share of base HP; the burst and "moonglow" additions take their
        // percents of it (a hundred times the rise of the base).
        statRow(AnalysisStat::hp,
                [&](double step) {
                    const double burstRise = burstHpPercent(s) * step * s.lvlhp;
                    const double moonglowRise = step * s.lvlhp * moonglowHpPercent(s);
                    return (burstRise + moonglowRise) / base;
                }),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyHydroresv),
        // Ten more points of healing bonus raise the burst's percent by 1.5.
        statRow(AnalysisStat::healingBonus,
                [&](double) { return s.kokominereidsascensionOn ? 1.5 * s.allHP / base : 0.0; }),
    };
    return card;
}

}  // namespace korvath
