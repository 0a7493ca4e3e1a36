/*
 * Turns two expected-damage computations of calcDMG, one with a what-if raise and one without,
 * into a percent gain and its display text. It also holds the fixed table of caption/raise pairs
 * from which the analysis rows are built.
 */
#include "calculator/analysis_gain.h"

#include <cmath>

#include "calculator/number_text.h"

namespace korvath {

// Example: with 1067 and without 1000 gives 1067 / 1000 × 100 − 100 = 6.7.
double gainPercent(double with, double without) { return with / without * 100 - 100; }

std::string analysisNumberText(double x) {
    if (!std::isfinite(x)) return "-";
    return fixedTextKeepingSign(x, 1);
}

std::string gainText(double with, double without) { return analysisNumberText(gainPercent(with, without)); }

AnalysisGain analysisGain(const MyHomePageState& s, std::span<const BaseSectionItem> scalings,
                          std::span<const double> extras, Element element, AttackKind kind, WhatIf raise,
                          double bonusCR) {
    AnalysisGain g;
    // Both computations use mode exp and the same bonusCR, and add no crit damage, so they differ
    // only in the raise.
    g.with = calcDMG(s, scalings, extras, element, kind, DamageMode::exp,
                     {.alonebonusCD = 0.0, .alonebonusCR = bonusCR, .bonusstring = raise});
    g.without = calcDMG(s, scalings, extras, element, kind, DamageMode::exp,
                        {.alonebonusCD = 0.0, .alonebonusCR = bonusCR});
    g.text = gainText(g.with, g.without);
    return g;
}

const AnalysisRowSpec& analysisRowSpec(AnalysisRowKind kind) {
    static const AnalysisRowSpec kRows[] = {
        {{{"ATK", "+10%", WhatIf::atk10}, {"ATK", "+5.8%", WhatIf::atk58}}, 2},
        {{{"Crit Rate", "+10%", WhatIf::cr10}, {"Crit Rate", "+3.9%", WhatIf::cr39}}, 2},
        {{{"Crit Damage", "+10%", WhatIf::cd10}, {"Crit Damage", "+7.8%", WhatIf::cd78}}, 2},
        {{{"Damage Bonus", "+10%", WhatIf::dmg10}, {}}, 1},
        {{{"EM", "+100", WhatIf::em100}, {"EM", "+23", WhatIf::em23}}, 2},
    };
    // kRows must follow the enum order atk, crit, critD, dmg, em. The dmg row's second pair is
    // default-constructed, and its pairCount of 1 tells readers to skip it.
    return kRows[static_cast<int>(kind)];
}

}  // namespace korvath
