// Kokomi's stored attacks and healing at stated totals (attacks_fixture.h).
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_generic.h"
#include "screen/attacks_kokomi.h"

namespace korvath::testing::more {
namespace {

// Bases are percentages of 20000, for example kurage 110 → 2200 and the burst 10 → 2000. The
// regeneration percentages and flat amounts feed the Healing test.
MyHomePageState kokomiTotals() {
    MyHomePageState s = statedTotals("kokomi");
    s.allCR = -40;  // her usual case: 100 points below the others
    s.hit1dmgpercent = 70;
    s.hit2dmgpercent = 60;
    s.hit3dmgpercent = 90;
    s.chargedattackdmgpercent = 150;
    s.plungedmgpercent = 100;
    s.lplungedmgpercent = 150;
    s.hplungedmgpercent = 200;
    s.kuragedmgpercent = 110;
    s.nereidsascensiondmgpercent = 10;
    s.nereidsascensionnatkbonusdmgpercent = 5;
    s.nereidsascensioncatkbonusdmgpercent = 4;
    s.nereidsascensionkuragebonusdmgpercent = 7;
    s.kurageregenerationpercent = 6;
    s.kurageregenerationplus = 700;
    s.nereidsascensionregenerationpercent = 0.8;
    s.nereidsascensionregenerationplus = 80;
    return s;
}

// Hydro (41) with res 0.85: normal 1.71, charged 1.81, plunge 1.91, skill 1.66, burst 1.76, the
// fish without kind bonus 1.51. allCR −40 is raised to 0: every expected value is the non-crit one.
TEST(KokomiAttacks, HydroRowsWithNegativeCritRateHeldAtZero) {
    MyHomePageState s = kokomiTotals();
    // Setting burstCR shows it has no effect: every expected factor below stays 1.0, the non-crit
    // value.
    s.burstCR = 30;  // never used by Kokomi
    computeKokomiAttacks(s);
    // 20000 × 30 % = 6000; 6000 × 1.51 × 0.5 × 0.85 = 3850.5
    expectHit(s, "kokomiconstellation1", {3850.5 * 2.5, 3850.5, 3850.5});
    // In these rows the last two byHand numbers are the crit and expected factors. The expected
    // factor is 1 + 1.5 × rate, so a rate of 0 gives 1.0.
    const Row rows[] = {
        {"hit1", byHand(1400, 1.71, 0.85, kCrit, 1.0)},
        {"hit2", byHand(1200, 1.71, 0.85, kCrit, 1.0)},
        {"hit3", byHand(1800, 1.71, 0.85, kCrit, 1.0)},
        {"chargedatk", byHand(3000, 1.81, 0.85, kCrit, 1.0)},
        {"plunge", byHand(2000, 1.91, 0.85, kCrit, 1.0)},
        {"lplunge", byHand(3000, 1.91, 0.85, kCrit, 1.0)},
        {"hplunge", byHand(4000, 1.91, 0.85, kCrit, 1.0)},
        {"kurage", byHand(2200, 1.66, 0.85, kCrit, 1.0)},
        {"nereidsascension", byHand(2000, 1.76, 0.85, kCrit, 1.0)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);
}

// The bound is two-sided: 50 stays 50, 120 becomes 100 (expected = crit without echo).
TEST(KokomiAttacks, CritRateBoundOnBothSides) {
    MyHomePageState s = kokomiTotals();
    s.allCR = 50;  // 1 + 1.5 × 0.5 = 1.75
    computeKokomiAttacks(s);
    expectHit(s, "hit2", byHand(1200, 1.71, 0.85, kCrit, 1.75), "50");
    expectHit(s, "nereidsascension", byHand(2000, 1.76, 0.85, kCrit, 1.75), "50");

    // 120 is held at 100, so the expected factor reaches the full 2.5. This holds for
    // constellation 1's hit as well.
    s.allCR = 120;
    computeKokomiAttacks(s);
    expectHit(s, "chargedatk", byHand(3000, 1.81, 0.85, 2.5, 2.5), "120");
    expectHit(s, "kokomiconstellation1", byHand(6000, 1.51, 0.85, 2.5, 2.5), "120");

    // At exactly 0 the expected factor is 1.0 while the crit factor stays 2.5.
    s.allCR = 0;
    computeKokomiAttacks(s);
    expectHit(s, "kurage", byHand(2200, 1.66, 0.85, 2.5, 1.0), "0");

    // kokomiCritRate returns the bounded rate directly; here allCR is still 0.
    EXPECT_EQ(kokomiCritRate(s), 0.0);
    s.allCR = -100;
    EXPECT_EQ(kokomiCritRate(s), 0.0);
    // Just above 100 is held at 100, while a value inside the range such as 33.3 passes unchanged,
    // fraction included.
    s.allCR = 100.5;
    EXPECT_EQ(kokomiCritRate(s), 100.0);
    s.allCR = 33.3;
    EXPECT_EQ(kokomiCritRate(s), 33.3);
}

// Nereid's Ascension: normal share (5 + 0.15 × 20) % of 20000 = 1600, charged (4 + 3) % = 1400,
// skill 7 % = 1400 without the healing part. Moonglow (200), echo and Yun Jin on hits 1 to 3.
TEST(KokomiAttacks, BurstStateSharesAndNormalAttackExtras) {
    MyHomePageState s = kokomiTotals();
    s.kokominereidsascensionOn = true;
    s.bonushealing = 20;
    s.weapon = "moonglow";
    s.echo4pc = true;
    s.yunjinqOn = true;
    computeKokomiAttacks(s);
    // Normal hits add Moonglow's 200, the burst's normal share of 1600 and Yun Jin's flat amount.
    // Plunges and the burst hit get none of these.
    const double normal = 200 + 1600 + kYunJin;
    const Row rows[] = {
        {"hit1", byHand(1400 + normal, 1.71, 0.85, kCrit, 1.0, kEchoCrit, kEchoExp)},
        {"hit2", byHand(1200 + normal, 1.71, 0.85, kCrit, 1.0, kEchoCrit, kEchoExp)},
        {"hit3", byHand(1800 + normal, 1.71, 0.85, kCrit, 1.0, kEchoCrit, kEchoExp)},
        {"kokomiconstellation1", byHand(6000, 1.51, 0.85, kCrit, 1.0)},
        {"chargedatk", byHand(3000 + 1400, 1.81, 0.85, kCrit, 1.0)},
        {"plunge", byHand(2000, 1.91, 0.85, kCrit, 1.0)},
        {"hplunge", byHand(4000, 1.91, 0.85, kCrit, 1.0)},
        {"kurage", byHand(2200 + 1400, 1.66, 0.85, kCrit, 1.0)},
        {"nereidsascension", byHand(2000, 1.76, 0.85, kCrit, 1.0)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);

    // More healing bonus: the normal and charged shares grow, the skill share does not.
    s.bonushealing = 40;  // normal (5 + 6) % = 2200, charged (4 + 6) % = 2000
    // With echo and Yun Jin off, hit 1 keeps only Moonglow and the share. At 40 % healing bonus
    // the share is (5 + 0.15 × 40) % of 20000 = 2200.
    s.echo4pc = s.yunjinqOn = false;
    computeKokomiAttacks(s);
    expectHit(s, "hit1", byHand(1400 + 200 + 2200, 1.71, 0.85, kCrit, 1.0), "healing bonus 40");
    expectHit(s, "chargedatk", byHand(3000 + 2000, 1.81, 0.85, kCrit, 1.0), "healing bonus 40");
    expectHit(s, "kurage", byHand(2200 + 1400, 1.66, 0.85, kCrit, 1.0), "healing bonus 40");
}

// (20000 × 6 / 100 + 700) × (1 + .20 + .10) = 2470; with C2 10.5 %: 3640.
// (20000 × 0.8 / 100 + 80) × 1.3 = 312; with C2 1.4 %: 468.
TEST(KokomiAttacks, Healing) {
    MyHomePageState s = kokomiTotals();
    s.bonushealing = 20;
    s.incomingbonushealing = 10;
    computeKokomiAttacks(s);
    expectFields(s, {{"kurageregeneration", 2470.0}, {"nereidsascensionregeneration", 312.0}}, "C2 off");

    s.kokomic2On = true;
    computeKokomiAttacks(s);
    expectFields(s, {{"kurageregeneration", 3640.0}, {"nereidsascensionregeneration", 468.0}}, "C2 on");

    // C2 is still on and both bonuses are zero, so the healing factor is 1. Kurage gives 20000 ×
    // 10.5 % + 700 = 2800, and the burst gives 20000 × 1.4 % + 80 = 360.
    s.bonushealing = 0;
    s.incomingbonushealing = 0;
    computeKokomiAttacks(s);
    expectFields(s, {{"kurageregeneration", 2800.0}, {"nereidsascensionregeneration", 360.0}}, "no bonus");
}

// Her step overwrites the generic chain's Physical results; another character's chain brings
// Physical values back.
TEST(KokomiAttacks, OverwritesTheGenericChain) {
    MyHomePageState s = kokomiTotals();
    // The generic chain runs first and writes Physical values. Running her step afterwards must
    // replace them with Hydro.
    computeGenericAttackChain(s);
    // Physical (1 + .30 + .20 + .10 = 1.6, res 0.95) first.
    expectFields(s, {{"hit1dmgnc", 1400 * 1.6 * 0.5 * 0.95}}, "chain");
    computeKokomiAttacks(s);
    expectHit(s, "hit1", byHand(1400, 1.71, 0.85, kCrit, 1.0), "Kokomi after the chain");
    expectHit(s, "plunge", byHand(2000, 1.91, 0.85, kCrit, 1.0), "Kokomi after the chain");

    // For another character her step is a no-op. The Physical values the chain just wrote, with
    // default factors 2.5 and 1.9 at allCR 60, remain.
    s.character = "xingqiu";
    s.allCR = 60;
    computeGenericAttackChain(s);
    computeKokomiAttacks(s);
    expectHit(s, "hit1", byHand(1400, 1.6, 0.95), "another character");
    expectHit(s, "plunge", byHand(2000, 1.8, 0.95), "another character");
}

TEST(KokomiAttacks, OtherCharacterChangesNothing) {
    MyHomePageState s = kokomiTotals();
    // No write happens for another character, so both the hits and the healing stay at zero.
    s.character = "tartaglia";
    computeKokomiAttacks(s);
    expectHit(s, "kurage", {0, 0, 0});
    expectFields(s, {{"kurageregeneration", 0.0}, {"nereidsascensionregeneration", 0.0}});
}

}  // namespace
}  // namespace korvath::testing::more
