#include "screen/reaction_values.h"

#include <cstdint>
#include <optional>

namespace korvath {

namespace {

using S = MyHomePageState;

// The three elemental-mastery curves for a mastery m; whole-number numerator and denominator,
// divided as doubles. Fractions: 0.5 means +50 %.
double amplifyingTerm(std::int64_t m) {
    return static_cast<double>(25 * m) / static_cast<double>(9 * (m + 1400));
}
double transformativeTerm(std::int64_t m) {
    return static_cast<double>(16 * m) / static_cast<double>(m + 2000);
}
double quickenTerm(std::int64_t m) {
    return static_cast<double>(5 * m) / static_cast<double>(m + 1200);
}

// Nilou's "Dreamy Dance of Aeons" bonus to Bountiful Cores: 0.009 % per HP above 30000,
// between 0 and 4.
double dreamyDance(const S& s) {
    if (!s.niloudreamydanceOn) return 0.0;
    const double n = (s.allHP - 30000) * 0.00009;
    if (!(n > 0.0)) return 0.0;
    return n < 4.0 ? n : 4.0;
}

}  // namespace

void computeReactionValues(MyHomePageState& s) {
    const std::int64_t m = s.allEM;
    std::optional<double> base;
    if (const auto it = s.reactionbaseDMGbylevel.find(s.level);
        it != s.reactionbaseDMGbylevel.end())
        base = it->second;

    // Set bonuses (fractions): Thundering Fury 4-piece (0.2 for aggravate, 0.4 elsewhere),
    // Crimson Witch 4-piece (0.4, 0.15 for vaporize and melt), Flower of Paradise Lost 4-piece.
    const double thunderAggravate = s.thunderbird4pc ? 0.2 : 0.0;
    const double thunder = s.thunderbird4pc ? 0.4 : 0.0;
    const double witch = s.witch4pc ? 0.4 : 0.0;
    const double witchAmplifying = s.witch4pc ? 0.15 : 0.0;
    const double flower = s.flower4pc ? 0.4 + 0.1 * s.flowerstack : 0.0;

    s.basicmeltpercent = amplifyingTerm(m);
    s.basicsuperconductpercent = transformativeTerm(m);
    s.basicquikenpercent = quickenTerm(m);

    // Aggravate and spread: flat damage added to Electro and Dendro hits.
    s.aggravateDMGpercent = (1 + s.basicquikenpercent + thunderAggravate) * 100;
    if (!s.aggravateOn) {
        s.aggravatebaseDMG = 0.0;
        s.aggravatebaseDMG100 = 0.0;
        s.aggravatebaseDMG23 = 0.0;
    } else if (base) {
        const double b = *base;
        s.aggravatebaseDMG = b * 2.0 * 1.15 * s.aggravateDMGpercent / 100;
        s.aggravatebaseDMG100 = b * 2.0 * 1.15 * (1 + quickenTerm(m + 100) + thunderAggravate);
        s.aggravatebaseDMG23 = b * 2.0 * 1.15 * (1 + quickenTerm(m + 23) + thunderAggravate);
    }
    s.spreadDMGpercent = (1 + s.basicquikenpercent) * 100;
    if (!s.spreadOn) {
        s.spreadbaseDMG = 0.0;
        s.spreadbaseDMG100 = 0.0;
        s.spreadbaseDMG23 = 0.0;
    } else if (base) {
        const double b = *base;
        s.spreadbaseDMG = b * 2.0 * 1.25 * s.spreadDMGpercent / 100;
        s.spreadbaseDMG100 = b * 2.0 * 1.25 * (1 + quickenTerm(m + 100));
        s.spreadbaseDMG23 = b * 2.0 * 1.25 * (1 + quickenTerm(m + 23));
    }

    // Transformative reactions against the enemy's resistance to the reaction's element.
    const double sc = s.basicsuperconductpercent;
    s.superconductDMGpercent = (1 + sc + thunder) * 100;
    if (base) s.superconductDMG = *base * s.superconductDMGpercent / 100 * s.enemyCryores;
    s.overloadDMGpercent = (1 + sc + thunder + witch) * 100;
    if (base) s.overloadDMG = *base * 4.0 * s.overloadDMGpercent / 100 * s.enemyPyrores;
    s.bloomDMGpercent = (1 + sc + flower) * 100;
    if (base) {
        s.bloomDMG = *base * 4.0 * s.bloomDMGpercent / 100 * s.enemyDendrores;
        s.bountifulCoresbloomDMG =
            *base * 4.0 * (1 + transformativeTerm(m) + dreamyDance(s) + flower) * s.enemyDendrores;
    }
    s.hyperbloomDMGpercent = (1 + sc + thunder + flower) * 100;
    if (base) s.hyperbloomDMG = *base * 6.0 * s.hyperbloomDMGpercent / 100 * s.enemyDendrores;
    s.burgeonDMGpercent = (1 + sc + witch + flower) * 100;
    if (base) s.burgeonDMG = *base * 6.0 * s.burgeonDMGpercent / 100 * s.enemyDendrores;
    s.electrochargedDMGpercent = (1 + sc + thunder) * 100;
    if (base)
        s.electrochargedDMG = *base * 2.4 * s.electrochargedDMGpercent / 100 * s.enemyElectrores;
    s.shatteredDMGpercent = (1 + sc) * 100;
    if (base) s.shatteredDMG = *base * 3.0 * s.shatteredDMGpercent / 100 * s.enemyPhysicalres;
    // Ocean-Hued Clam's bubble: kept from the last pass while the set effect is off.
    if (s.oceanhued4pc) s.oceanbubbleDMG = 27000.0 * s.enemyPhysicalres;

    // Amplifying reactions: a percent of the triggering hit.
    s.vaporizeDMGpercent = 100 * (1 + s.basicmeltpercent + witchAmplifying);
    s.meltDMGpercent = 100 * (1 + s.basicmeltpercent + witchAmplifying);

    s.swirlDMGpercent = (1 + sc) * 100;
    if (base) {
        const double b = *base;
        s.swirlDMGonHydro = b * 1.2 * s.swirlDMGpercent / 100 * s.enemyHydrores;
        s.swirlDMGonPyro = b * 1.2 * s.swirlDMGpercent / 100 * s.enemyPyrores;
        s.swirlDMGonElectro = b * 1.2 * s.swirlDMGpercent / 100 * s.enemyElectrores;
        s.swirlDMGonCryo = b * 1.2 * s.swirlDMGpercent / 100 * s.enemyCryores;
    }
}

}  // namespace korvath
