// Yae's stored attacks at stated totals (attacks_fixture.h), worked out by hand.
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_yae.h"

namespace korvath::testing::more {
namespace {

// Each percent is taken of ATK 2000, so a row's base is 20 × percent: hit 1 at 50 gives 1000,
// Tenko Thunderbolt at 500 gives 10000.
MyHomePageState yaeTotals() {
    MyHomePageState s = statedTotals("yae");
    s.hit1dmgpercent = 50;
    s.hit2dmgpercent = 60;
    s.hit3dmgpercent = 70;
    s.chargedattackdmgpercent = 150;
    s.plungedmgpercent = 100;
    s.lplungedmgpercent = 150;
    s.hplungedmgpercent = 200;
    s.sesshousakuradmgpercent = 120;
    s.tenkokenshindmgpercent = 400;
    s.tenkothunderboltdmgpercent = 500;
    return s;
}

// Electro (42) with res 0.8: normal 1.72, charged 1.82, plunge 1.92, skill 1.67, burst 1.77.
TEST(YaeAttacks, PlainElectroHits) {
    MyHomePageState s = yaeTotals();
    s.burstCR = 30;  // never used by Yae
    computeYaeAttacks(s);
    // 1000 × 1.72 × 0.5 × 0.8 = 688
    expectHit(s, "yaehit1", {688 * 2.5, 688, 688 * 1.9});
    // Each row's triple comes from byHand with the base, the kind's bonus factor and Electro
    // resistance 0.8.
    const Row rows[] = {
        {"yaehit2", byHand(1200, 1.72, 0.8)},
        {"yaehit3", byHand(1400, 1.72, 0.8)},
        {"yaechargedatk", byHand(3000, 1.82, 0.8)},
        {"yaeplunge", byHand(2000, 1.92, 0.8)},
        {"yaelplunge", byHand(3000, 1.92, 0.8)},
        {"yaehplunge", byHand(4000, 1.92, 0.8)},
        {"sesshousakura", byHand(2400, 1.67, 0.8)},
        {"tenkokenshin", byHand(8000, 1.77, 0.8)},
        {"tenkothunderbolt", byHand(10000, 1.77, 0.8)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);
}

// Aggravate 1500 on every hit; Moonglow (refinement 1: 1 % of 20000 = 200), echo and Yun Jin
// on the three normal hits only.
TEST(YaeAttacks, AggravateOnEveryHitMoonglowEchoYunJinOnNormalHits) {
    MyHomePageState s = yaeTotals();
    s.aggravatebaseDMG = 1500;
    s.weapon = "moonglow";
    s.echo4pc = true;
    s.yunjinqOn = true;
    computeYaeAttacks(s);
    // Flat additions that reach the normal hits alone: Moonglow's 200 and Yun Jin on top of the
    // Aggravate 1500 that every row takes.
    const double normal = 200 + 1500 + kYunJin;
    // Rows after the third hit pass no echo arguments, so echo does not reach them.
    const Row rows[] = {
        {"yaehit1", byHand(1000 + normal, 1.72, 0.8, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"yaehit2", byHand(1200 + normal, 1.72, 0.8, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"yaehit3", byHand(1400 + normal, 1.72, 0.8, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"yaechargedatk", byHand(3000 + 1500, 1.82, 0.8)},
        {"yaeplunge", byHand(2000 + 1500, 1.92, 0.8)},
        {"yaelplunge", byHand(3000 + 1500, 1.92, 0.8)},
        {"yaehplunge", byHand(4000 + 1500, 1.92, 0.8)},
        {"sesshousakura", byHand(2400 + 1500, 1.67, 0.8)},
        {"tenkokenshin", byHand(8000 + 1500, 1.77, 0.8)},
        {"tenkothunderbolt", byHand(10000 + 1500, 1.77, 0.8)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);
}

// Constellation 6: Sesshou Sakura alone ignores 60 % of the enemy's defence:
// 190 / (0.4 × 190 + 190) = 190 / 266.
TEST(YaeAttacks, ConstellationSixIgnoresDefenceOnSesshouSakuraOnly) {
    MyHomePageState s = yaeTotals();
    s.yaec6On = true;
    computeYaeAttacks(s);
    // With both terms at 190 the plain factor is 190 / 380 = 0.5, the 0.5 used in every other row.
    const double ignoring = 190.0 / 266.0;
    expectHit(s, "sesshousakura", byHand(2400, 1.67, 0.8, kCrit, kExp, 0, 0, ignoring));
    expectHit(s, "tenkokenshin", byHand(8000, 1.77, 0.8), "burst keeps the plain DEF");
    expectHit(s, "yaehit1", byHand(1000, 1.72, 0.8), "hit 1 keeps the plain DEF");

    // With 30 % reduction: (1 - 0.3) × 190 × 0.4 = 53.2.
    s.enemydefdebuff = 30;
    computeYaeAttacks(s);
    // The reduction and the C6 ignore multiply: 190 × 0.7 × 0.4 = 53.2. The plain hit below keeps
    // 0.7 × 190 = 133.
    expectHit(s, "sesshousakura", byHand(2400, 1.67, 0.8, kCrit, kExp, 0, 0, 190 / (53.2 + 190)), "30 % reduction");
    expectHit(s, "yaehit2", byHand(1200, 1.72, 0.8, kCrit, kExp, 0, 0, 190 / (133 + 190.0)), "30 % reduction");

    // A reduction past 100 % leaves no defence at all: the factor is 1, with or without C6.
    s.enemydefdebuff = 150;
    computeYaeAttacks(s);
    expectHit(s, "sesshousakura", byHand(2400, 1.67, 0.8, kCrit, kExp, 0, 0, 1.0), "150 % reduction");
    expectHit(s, "yaehit3", byHand(1400, 1.72, 0.8, kCrit, kExp, 0, 0, 1.0), "150 % reduction");
}

TEST(YaeAttacks, FullCritRateMakesExpectedEqualCritWithoutEcho) {
    MyHomePageState s = yaeTotals();
    s.allCR = 100;
    // Echo stays on to show that it reaches only the normal hits even at full crit rate.
    s.echo4pc = true;
    computeYaeAttacks(s);
    // Charged and skill rows take no echo extras, so their expected value is exactly their crit
    // value.
    expectHit(s, "yaechargedatk", byHand(3000, 1.82, 0.8, 2.5, 2.5));
    expectHit(s, "sesshousakura", byHand(2400, 1.67, 0.8, 2.5, 2.5));
    // Hit 1: the crit value carries 70 % of ATK, the expected one 35.28 %.
    expectHit(s, "yaehit1", byHand(1000, 1.72, 0.8, 2.5, 2.5, kEchoCrit, kEchoExp));
}

TEST(YaeAttacks, OtherCharacterChangesNothing) {
    MyHomePageState s = yaeTotals();
    s.character = "ayato";
    // The stored fields stay at the zeros that statedTotals starts them with, because the call
    // acts only for Yae.
    computeYaeAttacks(s);
    expectHit(s, "yaehit1", {0, 0, 0});
    expectHit(s, "sesshousakura", {0, 0, 0});
}

}  // namespace
}  // namespace korvath::testing::more
