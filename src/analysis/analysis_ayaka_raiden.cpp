// Ayaka: one cutting hit of her burst. Raiden: the burst hit Musounohitotachi. Both are burst
// hits, so their crit rate is allCR + burstCR wherever a crit rate enters.
#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

AnalysisCard ayakaAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("ayaka", kCardSquare, {{txkey("Soumetsu(Cutting)")}});

    const double critRate = s.allCR + s.burstCR;
    const double M = bonusFactor({s.bonusCryoDMGpercent, s.bonusBurstDMGpercent, s.bonusDMGpercent});
    // The ATK rows price the added ATK alone against the stored damage, whatever flat
    // additions that damage holds.
    const AnalysisHit cutting[] = {{s.allatk, s.soumetsucuttingdmgpercent, 0.0, M, analysisDefenceFactor(s),
                                    s.enemyCryores, expectedCritFactor(critRate, s.allCD)}};

    card.rows = {
        atkRowOverHits(cutting, s.basicatk, s.soumetsucuttingdmgexp),
        critRateRow(critRate, s.allCD),
        critDamageRow(critRate, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyCryoresv),
        emAmplifyingRow(s.allEM, s.witch4pc),
    };
    return card;
}

namespace {

// Energy Recharge of Raiden's burst: the ATK of "engulfinglightning", the burst bonus of the
// Emblem of Severed Fate 4-piece effect and her own Electro bonus all follow it. A capped
// bonus counts the whole step, or nothing once the stepped value reaches its cap.
double raidenEnergyRechargeGain(const MyHomePageState& s, double M, double step) {
    double atkGain = 0.0;
    if (s.engulfinglightningpassive1) {
        const double stepped = (s.allER + step - 100) * (7 * s.weaponref + 21) / 100;  // percent of base ATK
        const double cap = 10 * s.weaponref + 70;
        if (!(stepped >= cap)) atkGain = s.basicatk / 100.0 * step * (7 * s.weaponref + 21) / 100;
    }
    const double burstBonus = severedFateBurstBonusStep(s.tsuba4pc, s.allER, step);
    const double electroBonus = 0.004 * step;
    return 100 * (s.allatk + atkGain) * (M + burstBonus / 100 + electroBonus) / (s.allatk * M) - 100;
}

}  // namespace

AnalysisCard raidenAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("raiden", kCardWide, {{txkey("Musounohitotachi")}});

    const double critRate = s.allCR + s.burstCR;
    const double M = bonusFactor({s.bonusElectroDMGpercent, s.bonusBurstDMGpercent, s.bonusDMGpercent});

    card.rows = {
        atkRatioRow(s.basicatk, s.allatk),
        critRateRow(critRate, s.allCD),
        critDamageRow(critRate, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyElectroresv),
        statRow(AnalysisStat::energyRecharge, [&](double step) { return raidenEnergyRechargeGain(s, M, step); }),
    };
    return card;
}

}  // namespace korvath
