// Ayaka's Cryo chain, skill and burst at stated totals (attacks_fixture.h).
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_ayaka.h"

namespace korvath {
namespace {

using testing::expectTriple;
using testing::statedTotals;
using testing::Triple;

// Multipliers: hits 50, 40, 60, 70, 80; charged 100; plunges 60, 120, 150; Hyouka 400;
// Soumetsu cutting 100, bloom 150.
MyHomePageState ayakaState() {
    // With ATK 2000 from statedTotals, each percent multiplier becomes a base of 2000 × p / 100.
    // That gives hit1 1000, hit5 1600, charged 2000, lplunge 2400, Hyouka 8000, Soumetsu cutting
    // 2000 and bloom 3000, the bases in the tables below.
    MyHomePageState s = statedTotals("ayaka");
    s.hit1dmgpercent = 50, s.hit2dmgpercent = 40, s.hit3dmgpercent = 60;
    s.hit4dmgpercent = 70, s.hit5dmgpercent = 80;
    s.chargedattackdmgpercent = 100;
    s.plungedmgpercent = 60, s.lplungedmgpercent = 120, s.hplungedmgpercent = 150;
    s.hyoukadmgpercent = 400;
    s.soumetsucuttingdmgpercent = 100, s.soumetsubloomdmgpercent = 150;
    return s;
}

// Cryo factors, bonus × 0.5 × 0.75: normal 1.73 → 0.64875, charged 1.83 → 0.68625, plunge
// 1.93 → 0.72375, skill 1.68 → 0.63, burst 1.78 → 0.6675.
TEST(AyakaAttacks, PlainTable) {
    MyHomePageState s = ayakaState();
    // Only the two Soumetsu rows use the burst crit rate, so their expected factor is 2.2. Every
    // other row keeps 1.9 from allCR 60 alone.
    s.burstCR = 20;  // burst rows: 1 + 1.5 × 0.8 = 2.2
    computeAyakaAttacks(s);
    const Triple expected[] = {
        {"cyrohit1", 1000 * 2.5 * 0.64875, 1000 * 0.64875, 1000 * 0.64875 * 1.9},
        {"cyrohit5", 1600 * 2.5 * 0.64875, 1600 * 0.64875, 1600 * 0.64875 * 1.9},
        {"cyrochargedatk", 2000 * 2.5 * 0.68625, 2000 * 0.68625, 2000 * 0.68625 * 1.9},
        {"cyrolplunge", 2400 * 2.5 * 0.72375, 2400 * 0.72375, 2400 * 0.72375 * 1.9},
        {"hyouka", 8000 * 2.5 * 0.63, 8000 * 0.63, 8000 * 0.63 * 1.9},
        {"soumetsucutting", 2000 * 2.5 * 0.6675, 2000 * 0.6675, 2000 * 0.6675 * 2.2},
        {"soumetsubloom", 3000 * 2.5 * 0.6675, 3000 * 0.6675, 3000 * 0.6675 * 2.2},
    };
    // Each Triple checks its stem's dmgc, dmgnc and dmgexp fields; the context string labels any
    // failure.
    for (const Triple& t : expected) expectTriple(s, t, "plain");
}

// Echo (crit 1400, expected 705.6), Shenhe 1972.35, Yun Jin 1179.2, Hunter's Path at
// refinement 1: 200 EM × 160 / 100 = 320.
TEST(AyakaAttacks, ExtrasOnEveryRowTheyBelongTo) {
    // The bases show where each extra lands. For hit1, crit 5551.55 = 1000 + echo 1400 + Yun Jin
    // 1179.2 + Shenhe 1972.35, non-crit drops the echo, and expected uses echo 705.6. Charged is
    // 2000 + Shenhe + Hunter's Path 320. Plunges, Hyouka and Soumetsu get Shenhe only.
    MyHomePageState s = ayakaState();
    s.echo4pc = true;
    s.shenheepressOn = true;
    s.yunjinqOn = true;
    s.weapon = "hunter";
    s.hunterpassive1 = true;
    s.burstCR = 20;
    computeAyakaAttacks(s);
    const Triple expected[] = {
        {"cyrohit1", 5551.55 * 2.5 * 0.64875, 4151.55 * 0.64875, 4857.15 * 0.64875 * 1.9},
        {"cyrohit2", 5351.55 * 2.5 * 0.64875, 3951.55 * 0.64875, 4657.15 * 0.64875 * 1.9},
        {"cyrohit3", 5751.55 * 2.5 * 0.64875, 4351.55 * 0.64875, 5057.15 * 0.64875 * 1.9},
        {"cyrohit4", 5951.55 * 2.5 * 0.64875, 4551.55 * 0.64875, 5257.15 * 0.64875 * 1.9},
        {"cyrohit5", 6151.55 * 2.5 * 0.64875, 4751.55 * 0.64875, 5457.15 * 0.64875 * 1.9},
        {"cyrochargedatk", 4292.35 * 2.5 * 0.68625, 4292.35 * 0.68625, 4292.35 * 0.68625 * 1.9},
        {"cyroplunge", 3172.35 * 2.5 * 0.72375, 3172.35 * 0.72375, 3172.35 * 0.72375 * 1.9},
        {"cyrolplunge", 4372.35 * 2.5 * 0.72375, 4372.35 * 0.72375, 4372.35 * 0.72375 * 1.9},
        {"cyrohplunge", 4972.35 * 2.5 * 0.72375, 4972.35 * 0.72375, 4972.35 * 0.72375 * 1.9},
        {"hyouka", 9972.35 * 2.5 * 0.63, 9972.35 * 0.63, 9972.35 * 0.63 * 1.9},
        {"soumetsucutting", 3972.35 * 2.5 * 0.6675, 3972.35 * 0.6675, 3972.35 * 0.6675 * 2.2},
        {"soumetsubloom", 4972.35 * 2.5 * 0.6675, 4972.35 * 0.6675, 4972.35 * 0.6675 * 2.2},
    };
    for (const Triple& t : expected) expectTriple(s, t, "extras");
}

// With no extras the capped Soumetsu cutting has expected equal to crit: 2000 × 0.6675 = 1335, ×
// 2.5 = 3337.5. Hyouka still uses allCR 60, so its expected is 5040 × 1.9 = 9576.
TEST(AyakaAttacks, BurstCritRateCapsOnlyTheSoumetsuRows) {
    MyHomePageState s = ayakaState();
    s.burstCR = 45;  // 60 + 45 = 105: capped at 100
    computeAyakaAttacks(s);
    expectTriple(s, {"soumetsucutting", 3337.5, 1335, 3337.5}, "capped");
    expectTriple(s, {"hyouka", 12600, 5040, 9576}, "skill keeps allCR");
}

}  // namespace
}  // namespace korvath
