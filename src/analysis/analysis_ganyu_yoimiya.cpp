// Ganyu: her charged shot, the arrow and its bloom together. Yoimiya: one loop of her
// normal-attack chain under her skill.
#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

AnalysisCard ganyuAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("ganyu", kCardSquare, {{txkey("Frostflake Arrow All")}});

    const double D = analysisDefenceFactor(s);
    const double R = s.enemyCryores;
    const double E = expectedCritFactor(s.allCR, s.allCD);
    // Shenhe's quill: a flat addition to every Cryo hit while her skill buff is on.
    const double quill = (s.shenheepressOn || s.shenheeholdOn)
                             ? s.shenheatk * tableValueOrNothing(s.shenheebylevel, s.shenheelv) / 100
                             : 0.0;
    const AnalysisHit hits[] = {
        {s.allatk, s.frostflakebloomdmgpercent, quill,
         bonusFactor({s.bonusCryoDMGpercent, s.bloomBonusChargedATKDMGpercent, s.bonusDMGpercent}), D, R, E},
        {s.allatk, s.frostflakedmgpercent, quill,
         bonusFactor({s.bonusCryoDMGpercent, s.bonusChargedATKDMGpercent, s.bonusDMGpercent}), D, R, E},
    };
    const double current = s.frostflakealldmgexp;

    card.rows = {
        atkRowOverHits(hits, s.basicatk, current),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRowOverHits(hits, current),
        resDebuffRow(s.enemyCryoresv),
        emAmplifyingRow(s.allEM, s.witch4pc),
    };
    return card;
}

AnalysisCard yoimiyaAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("yoimiya", kCardSquare,
                                   {{txkey("Teika Fire Dance")}, {"/", false}, {txkey("per loop")}});

    // The loop counts the first and fourth hits twice; the skill multiplies the whole loop.
    const double loop = (2 * s.hit1dmgpercent + s.hit2dmgpercent + s.hit3dmgpercent + 2 * s.hit4dmgpercent +
                         s.hit5dmgpercent) /
                        100 * s.teikafiredancebonuspercent / 100;
    const double M = bonusFactor({s.bonusPyroDMGpercent, s.bonusNormalATKDMGpercent, s.bonusDMGpercent});
    const double D = analysisDefenceFactor(s);
    const double E = expectedCritFactor(s.allCR, s.allCD);
    const double current = s.teikafiredanceallhitdmgexp;

    card.rows = {
        statRow(AnalysisStat::atk,
                [&](double step) { return 100 * (step * s.basicatk * loop * M * D * s.enemyPyrores * E) / current; }),
        critRateRow(s.allCR, s.allCD),
        critDamageRow(s.allCR, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyPyroresv),
    };
    return card;
}

}  // namespace korvath
