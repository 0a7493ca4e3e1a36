/*
 * Computes the factors of expected damage and the rows that show how each factor grows under a
 * stat step. Each row helper fixes the current value of one factor, then passes statRow a lambda
 * that recomputes the factor at the step size. Capturing by reference holds because statRow calls
 * the lambdas before returning. engineRow instead asks the damage engine for the expected damage
 * with and without each what-if key.
 */
#include "analysis/analysis_formulas.h"

#include "calculator/page_state.h"

namespace korvath {

double percentGrowth(double stepped, double current) { return 100 * stepped / current - 100; }

double cappedCritRate(double c) { return c < 100 ? c : 100.0; }

// Example: crit rate 60 and crit damage 120 give 1 + 72 / 100 = 1.72, and a crit rate step of 10
// gives 1.84, an x of about 6.98.
double expectedCritFactor(double critRate, double critDamage) {
    return 1 + (critDamage / 100 * cappedCritRate(critRate)) / 100;
}

double bonusFactor(std::initializer_list<double> percents) {
    double m = 1;
    for (double p : percents) m += p / 100;
    return m;
}

double analysisDefenceFactor(const MyHomePageState& s) {
    return defenceFactor(s.level, s.enemylv, s.enemydefdebuff);
}

// Example: mastery 100 gives 2500 / 13500, so F ≈ 1.185 without the 4-piece effect. The EM step of
// 100 raises it to about 1.347, an x of about 13.7.
double amplifyingFactor(long long mastery, bool witch4pc) {
    const long long numerator = 25 * mastery;
    const long long denominator = 9 * (mastery + 1400);
    const double w = witch4pc ? 0.15 : 0.0;
    return 1 + static_cast<double>(numerator) / static_cast<double>(denominator) + w;
}

double tableValueOrNothing(const std::map<int, double>& table, int key) {
    double value = 0.0;
    // value starts at 0, so it stays 0 when lookupInto finds no entry.
    lookupInto(table, key, value);
    return value;
}

double echoesExpectedAddition(const MyHomePageState& s) { return s.echo4pc ? s.allatk * 35.28 / 100 : 0.0; }

double yunjinBurstAddition(const MyHomePageState& s) {
    if (!s.yunjinqOn) return 0.0;
    double byLevel = 0.0;
    double byParty = 0.0;
    // Both lookups must succeed, and the party lookup runs only when the level one does. Example:
    // DEF 2000 with entries 40 and 5 gives 900.
    if (!lookupInto(s.yunjinqbylevel, s.yunjinqlv, byLevel) || !lookupInto(s.yunjinbypartynum, s.yunjinpartynum, byParty))
        return 0.0;
    return s.yunjindef * (byLevel + byParty) / 100;
}

double severedFateBurstBonusStep(bool tsuba4pc, double allER, double step) {
    // Example: allER 200 and step 10 give 210 / 4 = 52.5, below 75, so the result is 2.5. With
    // allER 290 the quarter reaches exactly 75, so the result is 0.
    if (!tsuba4pc || (allER + step) / 4 >= 75) return 0.0;
    return step / 4;
}

AnalysisCardRow critRateRow(double critRate, double critDamage) {
    const double current = expectedCritFactor(critRate, critDamage);
    return statRow(AnalysisStat::critRate,
                   [&](double s) { return percentGrowth(expectedCritFactor(critRate + s, critDamage), current); });
}

AnalysisCardRow critDamageRow(double critRate, double critDamage) {
    const double current = expectedCritFactor(critRate, critDamage);
    return statRow(AnalysisStat::critDamage,
                   [&](double s) { return percentGrowth(expectedCritFactor(critRate, critDamage + s), current); });
}

AnalysisCardRow damageBonusRatioRow(double bonusFactorM) {
    // Damage Bonus sizes are already fractions, so they go into M as they are. M 1.616 gives about
    // 6.19.
    return statRow(AnalysisStat::damageBonus, [&](double s) { return percentGrowth(bonusFactorM + s, bonusFactorM); });
}

AnalysisCardRow resDebuffRow(int resistance) {
    const double current = enemyresvtores(resistance);
    return statRow(AnalysisStat::resDebuff, [&](double s) {
        // resistance is widened to double before the step is subtracted.
        return percentGrowth(enemyresvtores(static_cast<double>(resistance) - s), current);
    });
}

AnalysisCardRow emAmplifyingRow(int allEM, bool witch4pc) {
    const double current = amplifyingFactor(allEM, witch4pc);
    return statRow(AnalysisStat::em, [&](double s) {
        return percentGrowth(amplifyingFactor(allEM + static_cast<long long>(s), witch4pc), current);
    });
}

AnalysisCardRow severedFateEnergyRechargeRow(double bonusFactorM, bool tsuba4pc, double allER) {
    return statRow(AnalysisStat::energyRecharge, [&](double s) {
        // The bonus is in percent points and is divided by 100 to match M's scale. M 1.616 with a
        // bonus of 2.5 gives about 1.55.
        return percentGrowth(bonusFactorM + severedFateBurstBonusStep(tsuba4pc, allER, s) / 100, bonusFactorM);
    });
}

AnalysisCardRow atkRatioRow(int basicatk, double allatk) {
    // Example: basicatk 900, allatk 2000 and step 0.1 give 4.5.
    return statRow(AnalysisStat::atk, [&](double s) { return 100 * s * basicatk / allatk; });
}

AnalysisCardRow atkOverDamageBaseRow(int basicatk, double multiplier, double damageBase) {
    return statRow(AnalysisStat::atk, [&](double s) { return 100 * s * basicatk * (multiplier / 100) / damageBase; });
}

double hitTerm(const AnalysisHit& h) {
    return (h.scaling * h.multiplier / 100 + h.flat) * h.M * h.D * h.R * h.E;
}

AnalysisCardRow atkRowOverHits(std::span<const AnalysisHit> hits, int basicatk, double currentExpected) {
    return statRow(AnalysisStat::atk, [&](double s) {
        double sum = 0;
        // Only the added ATK's part of each hit is summed; flat additions and the current ATK stay
        // out. currentExpected must be the stored expected damage of these same hits.
        for (const AnalysisHit& h : hits) sum += s * basicatk * h.multiplier / 100 * h.M * h.D * h.R * h.E;
        return 100 * sum / currentExpected;
    });
}

AnalysisCardRow damageBonusRowOverHits(std::span<const AnalysisHit> hits, double currentExpected) {
    return statRow(AnalysisStat::damageBonus, [&](double s) {
        double sum = 0;
        // Each hit is a copy, so raising its M leaves the caller's hits unchanged.
        for (AnalysisHit h : hits) {
            h.M += s;
            sum += hitTerm(h);
        }
        return percentGrowth(sum, currentExpected);
    });
}

AnalysisCardRow engineRow(const MyHomePageState& s, AnalysisRowKind kind, std::span<const BaseSectionItem> scalings,
                          std::span<const double> extras, Element element, AttackKind attackKind, double bonusCR) {
    // Indexed by the value of AnalysisRowKind, so its entries must follow that enum's order.
    static constexpr AnalysisStat kStatOf[] = {AnalysisStat::atk, AnalysisStat::critRate, AnalysisStat::critDamage,
                                               AnalysisStat::damageBonus, AnalysisStat::em};
    if (kind == AnalysisRowKind::em) {
        element = Element::electro;
        bonusCR = 0.0;
    }
    const AnalysisRowSpec& spec = analysisRowSpec(kind);
    AnalysisCardRow row{kStatOf[static_cast<int>(kind)], {}};
    // The row's x entries come from spec.pairCount pairs, while the stat's step table decides how
    // many are shown. The two counts must agree.
    for (int i = 0; i < spec.pairCount; ++i) {
        const AnalysisGain g = analysisGain(s, scalings, extras, element, attackKind, spec.pairs[i].raise, bonusCR);
        row.x[static_cast<std::size_t>(i)] = gainPercent(g.with, g.without);
    }
    return row;
}

}  // namespace korvath
