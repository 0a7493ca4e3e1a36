// Itto: his Arataki Kesagiri Combo Slash, which scales with ATK and gains flat additions from
// DEF. Xiao: his high plunge, which scales with ATK alone.
#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

namespace {

// Damage base of Itto's combo slash at a total ATK and DEF: the talent part, then the
// Bloodline of the Crimson Oni addition, then the "redhorn" addition.
double ittoDamageBase(const MyHomePageState& s, double atk, double def) {
    double base = atk * s.aratakikesagiricomboslashdmgpercent / 100;
    base += s.ittobloodlineOn ? 0.35 * def : 0.0;
    base += s.weapon == "redhorn" ? def * (10 * s.weaponref + 30) / 100 : 0.0;
    return base;
}

}  // namespace

AnalysisCard ittoAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("itto", kCardSquare, {{txkey("Arataki Kesagiri Combo Slash")}});

    // Royal Descent turns the slash Geo; without it the slash is Physical.
    const double elementBonus = s.ittoroyaldescentOn ? s.bonusGeoDMGpercent : s.bonusPhysicalDMGpercent;
    const int resistance = s.ittoroyaldescentOn ? s.enemyGeoresv : s.enemyPhysicalresv;
    const double M = bonusFactor({elementBonus, s.bonusChargedATKDMGpercent, s.bonusDMGpercent});
    const double base = ittoDamageBase(s, s.allatk, s.alldef);

    card.rows = {
        atkOverDamageBaseRow(s.basicatk, s.aratakikesagiricomboslashdmgpercent, base),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(resistance),
        // The added DEF is a share of base DEF; under Royal Descent it also brings ATK.
        statRow(AnalysisStat::def,
                [&](double step) {
                    const double addedDef = step * s.lvldef;
                    const double atk = s.ittoroyaldescentOn
                                           ? s.allatk + addedDef * s.royaldescentbeholdittotheevildef2atkpercent / 100
                                           : s.allatk;
                    return percentGrowth(ittoDamageBase(s, atk, s.alldef + addedDef), base);
                }),
    };
    return card;
}

AnalysisCard xiaoAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("xiao", kCardSquare, {{txkey("High Plunge Damage")}});

    // Bane of All Evil turns the plunge Anemo; its own bonus is already in the plunge bonus.
    const double elementBonus = s.xiaobaneofallevilOn ? s.bonusAnemoDMGpercent : s.bonusPhysicalDMGpercent;
    const int resistance = s.xiaobaneofallevilOn ? s.enemyAnemoresv : s.enemyPhysicalresv;
    const double M = bonusFactor({elementBonus, s.bonusDMGpercent, s.bonusPlungeATKDMGpercent});

    card.rows = {
        atkRatioRow(s.basicatk, s.allatk),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(resistance),
    };
    return card;
}

}  // namespace korvath
