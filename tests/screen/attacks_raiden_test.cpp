// The Raiden Shogun's skill and burst hits and the burst's energy restoration at stated totals
// (attacks_fixture.h).
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_raiden.h"

namespace korvath {
namespace {

using testing::expectFields;
using testing::expectTriple;
using testing::statedTotals;
using testing::Triple;

// Multipliers: skill 200 and coordinated 80; initial slash 700 (Resolve 7 per stack); burst
// hits 70, 70, 85, 50, 120, charged 100, plunges 60, 120, 150 (Resolve 1.3 per stack, twice
// that on the charged attack); base energy 2.5.
MyHomePageState raidenState() {
    MyHomePageState s = statedTotals("raiden");
    s.transcendencedmgpercent = 200;
    s.transcendencecodmgpercent = 80;
    s.musounohitotachidmgpercent = 700;
    s.musoushinsetsuhit1dmgpercent = 70, s.musoushinsetsuhit2dmgpercent = 70;
    s.musoushinsetsuhit3dmgpercent = 85, s.musoushinsetsuhit4dmgpercent = 50;
    s.musoushinsetsuhit5dmgpercent = 120;
    s.musoushinsetsuchargedatkdmgpercent = 100;
    s.musoushinsetsuplungedmgpercent = 60, s.musoushinsetsulplungedmgpercent = 120;
    s.musoushinsetsuhplungedmgpercent = 150;
    s.resolveinitpercent = 7;
    s.resolvepercent = 1.3;
    s.musouisshinenergyrestoration = 2.5;
    return s;
}

// 60 stacks, aggravate 1000, constellation 2, burstCR 20.
// Skill: Electro skill bonus 1.67, DEF 0.5, resistance 0.8 → 0.668; expected with allCR: 1.9.
// Burst: bonus 1.77, DEF 190 / (190 × 0.4 + 190) = 1 / 1.4, resistance 0.8 → 1.416 / 1.4;
// expected with 60 + 20: 2.2. Bases 2000 × (M/100 + R × 60/100) + 1000:
// initial 2000 × 11.2 + 1000 = 23400; hit 1 2000 × 1.48 + 1000 = 3960; hit 3 4260; hit 5
// 4960; charged 2000 × 2.56 + 1000 = 6120; high plunge 2000 × 2.28 + 1000 = 5560.
TEST(RaidenAttacks, ResolveStacksAndDefenceIgnoringConstellation) {
    MyHomePageState s = raidenState();
    s.raidenresolvestack = 60;
    s.aggravatebaseDMG = 1000;
    s.raidenc2On = true;
    s.burstCR = 20;
    s.allER = 250;
    computeRaidenAttacks(s);
    const double burst = 1.416 / 1.4;
    const Triple expected[] = {
        {"transcendence", 5000 * 2.5 * 0.668, 5000 * 0.668, 5000 * 0.668 * 1.9},
        {"transcendenceco", 2600 * 2.5 * 0.668, 2600 * 0.668, 2600 * 0.668 * 1.9},
        {"musounohitotachi", 23400 * 2.5 * burst, 23400 * burst, 23400 * burst * 2.2},
        {"musoushinsetsuhit1", 3960 * 2.5 * burst, 3960 * burst, 3960 * burst * 2.2},
        {"musoushinsetsuhit3", 4260 * 2.5 * burst, 4260 * burst, 4260 * burst * 2.2},
        {"musoushinsetsuhit5", 4960 * 2.5 * burst, 4960 * burst, 4960 * burst * 2.2},
        {"musoushinsetsuchargedatk", 6120 * 2.5 * burst, 6120 * burst, 6120 * burst * 2.2},
        {"musoushinsetsuhplunge", 5560 * 2.5 * burst, 5560 * burst, 5560 * burst * 2.2},
    };
    for (const Triple& t : expected) expectTriple(s, t, "60 stacks, C2");
    // (250 − 100) × 0.6 = 90; (1 + 0.9) × 2.5
    expectFields(s, {{"musouisshinenergyrestorationpercent", 90.0},
                     {"musouisshinenergyrestorationvalue", 4.75}});
}

// No stacks, no aggravate, no constellation: burst bonus 1.77 × 0.5 × 0.8 = 0.708.
TEST(RaidenAttacks, WithoutStacksTheBurstHitsAreTheirPlainMultipliers) {
    MyHomePageState s = raidenState();
    s.allER = 80;
    computeRaidenAttacks(s);
    const Triple expected[] = {
        {"transcendence", 4000 * 2.5 * 0.668, 4000 * 0.668, 4000 * 0.668 * 1.9},
        {"musounohitotachi", 14000 * 2.5 * 0.708, 14000 * 0.708, 14000 * 0.708 * 1.9},
        {"musoushinsetsuhit4", 1000 * 2.5 * 0.708, 1000 * 0.708, 1000 * 0.708 * 1.9},
        {"musoushinsetsuchargedatk", 2000 * 2.5 * 0.708, 2000 * 0.708, 2000 * 0.708 * 1.9},
        {"musoushinsetsulplunge", 2400 * 2.5 * 0.708, 2400 * 0.708, 2400 * 0.708 * 1.9},
    };
    for (const Triple& t : expected) expectTriple(s, t, "plain");
    // (80 − 100) × 0.6 = −12, no lower bound; 0.88 × 2.5
    expectFields(s, {{"musouisshinenergyrestorationpercent", -12.0},
                     {"musouisshinenergyrestorationvalue", 2.2}});
}

}  // namespace
}  // namespace korvath
