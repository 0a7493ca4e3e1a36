// Yae Miko: one hit of her skill's Sesshou Sakura, worked in place. Nahida: her Tri-Karma
// Purification, handed to the damage engine, since her passive bonuses grow with mastery.
#include <optional>
#include <vector>

#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

AnalysisCard yaeAnalysis(const MyHomePageState& s) {
    AnalysisCard card =
        targetCard("yae", kCardWide, {{txkey("Yakan Evocation: Sesshou Sakura DMG")}});

    const double critRate = s.allCR + s.burstCR;
    const double M = bonusFactor({s.bonusElectroDMGpercent, s.bonusSkillDMGpercent, s.bonusDMGpercent});

    card.rows = {
        atkRatioRow(s.basicatk, s.allatk),
        critRateRow(critRate, s.allCD),
        critDamageRow(critRate, s.allCD),
        damageBonusRatioRow(M),
        resDebuffRow(s.enemyElectroresv),
        // Her passive turns each point of mastery into 0.15 % skill damage bonus.
        statRow(AnalysisStat::em, [&](double step) { return percentGrowth(M + step * 0.15 / 100, M); }),
    };
    return card;
}

namespace {

// Nahida's hit at a mastery m: the scaling terms, the extra bonus percents (the Illusory
// Heart bonus, then the mastery bonus) and the crit rate of this hit alone.
struct NahidaHit {
    BaseSectionItem scalings[2];
    std::vector<double> extras;  // the entries that are not absent, in order
    double critBonus = 0.0;
};

NahidaHit nahidaHit(const MyHomePageState& s, long long mastery) {
    NahidaHit hit{{{s.trikarmapurificationatkdmgpercent, ScalingType::allatk},
                   {s.trikarmapurificationemdmgpercent, ScalingType::allEM}},
                  {},
                  0.0};
    hit.extras.reserve(2);
    if (s.nahidaillusoryheartOn && s.nahidapyrocount == 1) hit.extras.push_back(s.illusoryheart1pyrobonusdmgpercent);
    if (s.nahidaillusoryheartOn && s.nahidapyrocount == 2) hit.extras.push_back(s.illusoryheart2pyrobonusdmgpercent);
    if (mastery > 200) {
        const double over = static_cast<double>(mastery - 200);
        const double bonus = over * 0.1;
        hit.extras.push_back(bonus > 80 ? 80.0 : bonus);
        const double crit = over * 0.03;
        hit.critBonus = crit > 24 ? 24.0 : crit;
    }
    return hit;
}

double nahidaExpected(const MyHomePageState& s, const NahidaHit& hit, WhatIf raise) {
    return calcDMG(s, hit.scalings, hit.extras, Element::dendro, AttackKind::skill, DamageMode::exp,
                   {.alonebonusCD = 0.0, .alonebonusCR = hit.critBonus, .bonusstring = raise});
}

}  // namespace

AnalysisCard nahidaAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("nahida", kCardWide, {{txkey("Tri-Karma Purification DMG")}});

    const NahidaHit now = nahidaHit(s, s.allEM);
    auto engine = [&](AnalysisRowKind kind) {
        return engineRow(s, kind, now.scalings, now.extras, Element::dendro, AttackKind::skill, now.critBonus);
    };
    // The mastery step also raises her passive bonuses, so the raised hit is built anew.
    const double current = nahidaExpected(s, now, WhatIf::none);
    const AnalysisCardRow em{AnalysisStat::em,
                             {gainPercent(nahidaExpected(s, nahidaHit(s, s.allEM + 100LL), WhatIf::em100), current),
                              gainPercent(nahidaExpected(s, nahidaHit(s, s.allEM + 23LL), WhatIf::em23), current)}};

    card.rows = {
        engine(AnalysisRowKind::atk),
        engine(AnalysisRowKind::crit),
        engine(AnalysisRowKind::critD),
        engine(AnalysisRowKind::dmg),
        resDebuffRow(s.enemyDendroresv),
        em,
    };
    return card;
}

}  // namespace korvath
