// Yelan's stored attacks at stated totals (attacks_fixture.h), worked out by hand.
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_yelan.h"

namespace korvath::testing::more {
namespace {

MyHomePageState yelanTotals() {
    MyHomePageState s = statedTotals("yelan");
    s.yelancaimdmgpercent = 200;
    s.breakthroughbarbdmgpercent = 10;
    s.lingeringlifelinedmgpercent = 20;
    s.depthclariondicedmgpercent = 8;
    s.exquisitethrowdmgpercent = 12;
    return s;
}

// Hydro (41) with res 0.85: charged 1.81, skill 1.66, burst 1.76. All but the aimed shot scale
// with allHP 20000; the special barb is 156 % of the barb's 10 %, the additional arrow 14 %.
TEST(YelanAttacks, HpScaling) {
    MyHomePageState s = yelanTotals();
    s.burstCR = 25;  // never used by Yelan
    s.yelanc2On = s.yelanc6On = false;  // both constellation rows computed anyway
    computeYelanAttacks(s);
    // 2800 × 1.76 × 0.5 × 0.85 = 2094.4
    expectHit(s, "addtionalexquisitethrow", {2094.4 * 2.5, 2094.4, 2094.4 * 1.9});
    const Row rows[] = {
        {"yelancaim", byHand(4000, 1.81, 0.85)},
        {"breakthroughbarb", byHand(2000, 1.81, 0.85)},
        {"spbreakthroughbarb", byHand(3120, 1.81, 0.85)},
        {"lingeringlifeline", byHand(4000, 1.66, 0.85)},
        {"depthclariondice", byHand(1600, 1.76, 0.85)},
        {"exquisitethrow", byHand(2400, 1.76, 0.85)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);

    // Raising HP moves every row but the aimed shot.
    s.allHP = 30000;
    computeYelanAttacks(s);
    expectHit(s, "yelancaim", byHand(4000, 1.81, 0.85), "more HP");
    expectHit(s, "spbreakthroughbarb", byHand(4680, 1.81, 0.85), "more HP");
    expectHit(s, "addtionalexquisitethrow", byHand(4200, 1.76, 0.85), "more HP");
}

// Hunter's Path (refinement 1: 160 % of EM 200 = 320) on the three charged rows, not scaled by
// the special barb's 1.56.
TEST(YelanAttacks, HuntersPathOnChargedRows) {
    MyHomePageState s = yelanTotals();
    s.weapon = "hunter";
    s.hunterpassive1 = true;
    computeYelanAttacks(s);
    const Row rows[] = {
        {"yelancaim", byHand(4000 + 320, 1.81, 0.85)},
        {"breakthroughbarb", byHand(2000 + 320, 1.81, 0.85)},
        {"spbreakthroughbarb", byHand(3120 + 320, 1.81, 0.85)},
        {"lingeringlifeline", byHand(4000, 1.66, 0.85)},
        {"exquisitethrow", byHand(2400, 1.76, 0.85)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);

    // Without its passive the weapon adds nothing.
    s.hunterpassive1 = false;
    computeYelanAttacks(s);
    expectHit(s, "breakthroughbarb", byHand(2000, 1.81, 0.85), "passive off");
}

TEST(YelanAttacks, OtherCharacterChangesNothing) {
    MyHomePageState s = yelanTotals();
    s.character = "xingqiu";
    computeYelanAttacks(s);
    expectHit(s, "yelancaim", {0, 0, 0});
    expectHit(s, "addtionalexquisitethrow", {0, 0, 0});
}

}  // namespace
}  // namespace korvath::testing::more
