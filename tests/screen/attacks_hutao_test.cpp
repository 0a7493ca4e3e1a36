// Hu Tao's attacks at stated totals (attacks_fixture.h): Paramita Papilio's conversion,
// Blood Blossom's crit source and constellation 2, the burst's low-HP multiplier.
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_hutao.h"

namespace korvath {
namespace {

using testing::expectTriple;
using testing::statedTotals;
using testing::Triple;

// Multipliers: hits 80, 90, 100, 110, 120; charged 150; plunges 60, 120, 150; Blood Blossom
// 100; burst 400, at low HP 500.
MyHomePageState hutaoState() {
    MyHomePageState s = statedTotals("hutao");
    s.hit1dmgpercent = 80, s.hit2dmgpercent = 90, s.hit3dmgpercent = 100;
    s.hit4dmgpercent = 110, s.hit5dmgpercent = 120;
    s.chargedattackdmgpercent = 150;
    s.plungedmgpercent = 60, s.lplungedmgpercent = 120, s.hplungedmgpercent = 150;
    s.bloodblossomdmgpercent = 100;
    s.spiritsootherdmgpercent = 400;
    s.spiritsootherlowhpdmgpercent = 500;
    s.burstCR = 20;  // 60 + 20: 2.2 where the burst crit rate applies
    return s;
}

// Paramita on: Pyro, resistance 0.88, DEF 0.5: normal 1.7 → 0.748, charged 1.8 → 0.792,
// plunge 1.9 → 0.836, skill 1.65 → 0.726, burst 1.75 → 0.77. Echo 1400 / 705.6, Yun Jin
// 1179.2; constellation 2 adds 0.1 × 20000 = 2000 to Blood Blossom.
TEST(HutaoAttacks, ParamitaOnWithExtras) {
    MyHomePageState s = hutaoState();
    s.hutaoparamitaOn = true;
    s.echo4pc = true;
    s.yunjinqOn = true;
    s.hutaoc2On = true;
    s.hpbelow50On = true;
    computeHutaoAttacks(s);
    const Triple expected[] = {
        {"hutaohit1", 4179.2 * 2.5 * 0.748, 2779.2 * 0.748, 3484.8 * 0.748 * 1.9},
        {"hutaohit2", 4379.2 * 2.5 * 0.748, 2979.2 * 0.748, 3684.8 * 0.748 * 1.9},
        {"hutaohit3", 4579.2 * 2.5 * 0.748, 3179.2 * 0.748, 3884.8 * 0.748 * 1.9},
        {"hutaohit4", 4779.2 * 2.5 * 0.748, 3379.2 * 0.748, 4084.8 * 0.748 * 1.9},
        {"hutaohit5", 4979.2 * 2.5 * 0.748, 3579.2 * 0.748, 4284.8 * 0.748 * 1.9},
        {"hutaochargedatk", 3000 * 2.5 * 0.792, 3000 * 0.792, 3000 * 0.792 * 1.9},
        {"hutaoplunge", 1200 * 2.5 * 0.836, 1200 * 0.836, 1200 * 0.836 * 1.9},
        {"hutaolplunge", 2400 * 2.5 * 0.836, 2400 * 0.836, 2400 * 0.836 * 1.9},
        {"hutaohplunge", 3000 * 2.5 * 0.836, 3000 * 0.836, 3000 * 0.836 * 1.9},
        {"bloodblossom", 4000 * 2.5 * 0.726, 4000 * 0.726, 4000 * 0.726 * 2.2},
        {"spiritsoother", 10000 * 2.5 * 0.77, 10000 * 0.77, 10000 * 0.77 * 2.2},
    };
    for (const Triple& t : expected) expectTriple(s, t, "paramita on");
}

// Paramita off: Physical, resistance 0.95: normal 1.6 → 0.76, charged 1.7 → 0.8075, plunge
// 1.8 → 0.855. Blood Blossom and the burst stay Pyro.
TEST(HutaoAttacks, ParamitaOffTurnsOnlyTheWeaponHitsPhysical) {
    MyHomePageState s = hutaoState();
    computeHutaoAttacks(s);
    const Triple expected[] = {
        {"hutaohit1", 1600 * 2.5 * 0.76, 1600 * 0.76, 1600 * 0.76 * 1.9},
        {"hutaohit2", 1800 * 2.5 * 0.76, 1800 * 0.76, 1800 * 0.76 * 1.9},
        {"hutaohit3", 2000 * 2.5 * 0.76, 2000 * 0.76, 2000 * 0.76 * 1.9},
        {"hutaohit4", 2200 * 2.5 * 0.76, 2200 * 0.76, 2200 * 0.76 * 1.9},
        {"hutaohit5", 2400 * 2.5 * 0.76, 2400 * 0.76, 2400 * 0.76 * 1.9},
        {"hutaochargedatk", 3000 * 2.5 * 0.8075, 3000 * 0.8075, 3000 * 0.8075 * 1.9},
        {"hutaoplunge", 1200 * 2.5 * 0.855, 1200 * 0.855, 1200 * 0.855 * 1.9},
        {"hutaolplunge", 2400 * 2.5 * 0.855, 2400 * 0.855, 2400 * 0.855 * 1.9},
        {"hutaohplunge", 3000 * 2.5 * 0.855, 3000 * 0.855, 3000 * 0.855 * 1.9},
        {"bloodblossom", 2000 * 2.5 * 0.726, 2000 * 0.726, 2000 * 0.726 * 2.2},
        {"spiritsoother", 8000 * 2.5 * 0.77, 8000 * 0.77, 8000 * 0.77 * 2.2},
    };
    for (const Triple& t : expected) expectTriple(s, t, "paramita off");
}

TEST(HutaoAttacks, BurstCritRateReachesBloodBlossomButNotTheWeaponHits) {
    MyHomePageState s = hutaoState();
    s.hutaoparamitaOn = true;
    s.burstCR = 40;  // 60 + 40 = 100: Blood Blossom's expected equals its crit
    computeHutaoAttacks(s);
    expectTriple(s, {"bloodblossom", 2000 * 2.5 * 0.726, 2000 * 0.726, 2000 * 2.5 * 0.726}, "capped");
    expectTriple(s, {"hutaohit1", 1600 * 2.5 * 0.748, 1600 * 0.748, 1600 * 0.748 * 1.9}, "allCR");
}

}  // namespace
}  // namespace korvath
