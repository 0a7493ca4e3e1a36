// Xiangling's and Xingqiu's stored attacks at stated totals (attacks_fixture.h).
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_xiangling_xingqiu.h"

namespace korvath::testing::more {
namespace {

MyHomePageState xianglingTotals() {
    MyHomePageState s = statedTotals("xiangling");
    s.guobaattackdmgpercent = 200;
    s.pyronadodmgpercent = 100;
    s.pyronado1hitswingdmgpercent = 80;
    s.pyronado2hitswingdmgpercent = 90;
    s.pyronado3hitswingdmgpercent = 110;
    s.xianglingc6On = false;
    return s;
}

// Pyro (40) with res 0.9: skill 1.65, burst 1.75, Oil Meets Fire without kind bonus 1.5.
TEST(XianglingAttacks, RowsAndOilMeetsFire) {
    MyHomePageState s = xianglingTotals();
    s.xianglingc2On = false;  // computed anyway
    computeXianglingAttacks(s);
    // 2000 × 75 % = 1500; 1500 × 1.5 × 0.5 × 0.9 = 1012.5
    expectHit(s, "oilmeetsfire", {1012.5 * 2.5, 1012.5, 1012.5 * 1.9});
    const Row rows[] = {
        {"guobaattack", byHand(4000, 1.65, 0.9)},
        {"pyronado", byHand(2000, 1.75, 0.9)},
        {"pyronado1hitswing", byHand(1600, 1.75, 0.9)},
        {"pyronado2hitswing", byHand(1800, 1.75, 0.9)},
        {"pyronado3hitswing", byHand(2200, 1.75, 0.9)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);
}

// With constellation 6 the Pyro bonus holds its 15 points (here 55 in all), which Pyronado takes
// out again: Pyronado 1 + .40 + .25 + .10 = 1.75, the swings and Guoba keep 55.
TEST(XianglingAttacks, PyronadoLeavesOutConstellationSix) {
    MyHomePageState s = xianglingTotals();
    s.xianglingc6On = true;
    s.bonusPyroDMGpercent = 55;
    computeXianglingAttacks(s);
    expectHit(s, "pyronado", byHand(2000, 1.75, 0.9));
    expectHit(s, "pyronado1hitswing", byHand(1600, 1.9, 0.9));
    expectHit(s, "pyronado3hitswing", byHand(2200, 1.9, 0.9));
    expectHit(s, "guobaattack", byHand(4000, 1.8, 0.9));
    expectHit(s, "oilmeetsfire", byHand(1500, 1.65, 0.9));
}

// Every Xiangling row takes allCR + burstCR in its expected value, capped at 100 as a whole.
TEST(XianglingAttacks, BurstCritRateOnEveryRow) {
    MyHomePageState s = xianglingTotals();
    s.burstCR = 15;  // 75: 1 + 1.5 × 0.75 = 2.125
    computeXianglingAttacks(s);
    expectHit(s, "guobaattack", byHand(4000, 1.65, 0.9, 2.5, 2.125));
    expectHit(s, "pyronado2hitswing", byHand(1800, 1.75, 0.9, 2.5, 2.125));
    expectHit(s, "oilmeetsfire", byHand(1500, 1.5, 0.9, 2.5, 2.125));

    s.burstCR = 50;  // 110, held at 100: expected equals crit
    computeXianglingAttacks(s);
    expectHit(s, "guobaattack", byHand(4000, 1.65, 0.9, 2.5, 2.5));
    expectHit(s, "oilmeetsfire", byHand(1500, 1.5, 0.9, 2.5, 2.5));
}

MyHomePageState xingqiuTotals() {
    MyHomePageState s = statedTotals("xingqiu");
    s.fatalrainscreen1hitdmgpercent = 150;
    s.fatalrainscreen2hitdmgpercent = 170;
    s.raincutterdmgpercent = 60;
    return s;
}

// Hydro (41) with res 0.85: skill 1.66, burst 1.76. Constellation 4 scales the Fatal Rainscreen
// bases by 1.5.
TEST(XingqiuAttacks, ConstellationFourScalesFatalRainscreenOnly) {
    MyHomePageState s = xingqiuTotals();
    s.xingqiuc4On = false;
    computeXingqiuAttacks(s);
    // 3000 × 1.66 × 0.5 × 0.85 = 2116.5
    expectHit(s, "fatalrainscreen1hit", {2116.5 * 2.5, 2116.5, 2116.5 * 1.9}, "C4 off");
    expectHit(s, "fatalrainscreen2hit", byHand(3400, 1.66, 0.85), "C4 off");
    expectHit(s, "raincutter", byHand(1200, 1.76, 0.85), "C4 off");

    s.xingqiuc4On = true;
    computeXingqiuAttacks(s);
    expectHit(s, "fatalrainscreen1hit", {2116.5 * 1.5 * 2.5, 2116.5 * 1.5, 2116.5 * 1.5 * 1.9}, "C4 on");
    expectHit(s, "fatalrainscreen2hit", byHand(5100, 1.66, 0.85), "C4 on");
    expectHit(s, "raincutter", byHand(1200, 1.76, 0.85), "C4 on");
}

TEST(XingqiuAttacks, BurstCritRateAndHydroResistanceOnly) {
    MyHomePageState s = xingqiuTotals();
    s.xingqiuc4On = true;
    s.burstCR = 15;
    s.enemyPyrores = 0.1;  // not Xingqiu's element
    computeXingqiuAttacks(s);
    expectHit(s, "fatalrainscreen1hit", byHand(4500, 1.66, 0.85, 2.5, 2.125));
    expectHit(s, "fatalrainscreen2hit", byHand(5100, 1.66, 0.85, 2.5, 2.125));
    expectHit(s, "raincutter", byHand(1200, 1.76, 0.85, 2.5, 2.125));
}

TEST(XianglingXingqiuAttacks, EachBlockOnlyForItsCharacter) {
    MyHomePageState s = xianglingTotals();
    s.fatalrainscreen1hitdmgpercent = 150;
    computeXingqiuAttacks(s);  // Xiangling is current
    expectHit(s, "fatalrainscreen1hit", {0, 0, 0});
    s.character = "xingqiu";
    computeXianglingAttacks(s);
    expectHit(s, "guobaattack", {0, 0, 0});
    expectHit(s, "oilmeetsfire", {0, 0, 0});
}

}  // namespace
}  // namespace korvath::testing::more
