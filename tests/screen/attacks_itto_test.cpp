// Itto's stored attacks at stated totals (attacks_fixture.h), worked out by hand.
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_itto.h"

namespace korvath::testing::more {
namespace {

// Sets every multiplier the tests read. The rows below take 2000 × multiplier / 100 as their base,
// so 70 gives 1400, 90.9 gives 1818 and 300 gives 6000.
MyHomePageState ittoTotals() {
    MyHomePageState s = statedTotals("itto");
    s.hit1dmgpercent = 80;
    s.hit2dmgpercent = 70;
    s.hit3dmgpercent = 90;
    s.hit4dmgpercent = 100;
    s.plungedmgpercent = 150;
    s.lplungedmgpercent = 200;
    s.hplungedmgpercent = 250;
    s.aratakikesagiricomboslashdmgpercent = 90.9;
    s.aratakikesagirifinalslashdmgpercent = 190;
    s.saichimonjislashdmgpercent = 100;
    s.masatsuzetsugiakaushiburstdmgpercent = 300;
    return s;
}

// Physical: normal 1 + .30 + .20 + .10, plunge 1.8, charged 1.7; Geo: 1.75, 1.95, 1.85; the
// skill is Geo with 1 + .45 + .15 + .10.
TEST(IttoAttacks, PhysicalOutsideRoyalDescentGeoInside) {
    MyHomePageState s = ittoTotals();
    computeIttoAttacks(s);
    // 2000 × 80 % = 1600; 1600 × 1.6 × 0.5 × 0.95 = 1216
    expectHit(s, "ittohit1", {1216 * 2.5, 1216, 1216 * 1.9}, "hit 1 Physical");
    const Row physical[] = {
        {"ittohit2", byHand(1400, 1.6, 0.95)},
        {"ittohit3", byHand(1800, 1.6, 0.95)},
        {"ittohit4", byHand(2000, 1.6, 0.95)},
        {"ittoplunge", byHand(3000, 1.8, 0.95)},
        {"ittolplunge", byHand(4000, 1.8, 0.95)},
        {"ittohplunge", byHand(5000, 1.8, 0.95)},
        {"aratakikesagiricomboslash", byHand(1818, 1.7, 0.95)},
        {"aratakikesagirifinalslash", byHand(3800, 1.7, 0.95)},
        {"saichimonjislash", byHand(2000, 1.7, 0.95)},
        {"masatsuzetsugiakaushiburst", byHand(6000, 1.7, 0.65)},
    };
    // Outside Royal Descent, the burst row still uses 1.7 and resistance 0.65. It is the only row
    // here that keeps Geo, while the other rows use Physical at 0.95.
    for (const Row& r : physical) expectHit(s, r.stem, r.expected, "Physical");

    // Rerunning on the same state checks that the second pass overwrites the Physical results.
    // Every row except the burst switches to Geo at resistance 0.65, with bonuses 0.15 higher than
    // before.
    s.ittoroyaldescentOn = true;
    computeIttoAttacks(s);
    const Row geo[] = {
        {"ittohit1", byHand(1600, 1.75, 0.65)},
        {"ittohit2", byHand(1400, 1.75, 0.65)},
        {"ittohit3", byHand(1800, 1.75, 0.65)},
        {"ittohit4", byHand(2000, 1.75, 0.65)},
        {"ittoplunge", byHand(3000, 1.95, 0.65)},
        {"ittolplunge", byHand(4000, 1.95, 0.65)},
        {"ittohplunge", byHand(5000, 1.95, 0.65)},
        {"aratakikesagiricomboslash", byHand(1818, 1.85, 0.65)},
        {"aratakikesagirifinalslash", byHand(3800, 1.85, 0.65)},
        {"saichimonjislash", byHand(2000, 1.85, 0.65)},
        {"masatsuzetsugiakaushiburst", byHand(6000, 1.7, 0.65)},
    };
    for (const Row& r : geo) expectHit(s, r.stem, r.expected, "Royal Descent");
}

// Echo, Red Horn (refinement 1: 40 % of 1000), Yun Jin, bloodline (35 % of 1000) and the
// constellation-6 crit damage (crit 1 + 1.5 + 0.7 = 3.2, expected 1 + 2.2 × 0.6 = 2.32).
TEST(IttoAttacks, ExtrasAndConstellationSixCritDamage) {
    MyHomePageState s = ittoTotals();
    s.echo4pc = true;
    s.weapon = "redhorn";
    s.yunjinqOn = true;
    s.ittobloodlineOn = true;
    s.ittoc6On = true;
    computeIttoAttacks(s);
    // Red Horn's 400 and Yun Jin's flat amount go only to hits 1 to 4, and the echo crit and
    // expected factors apply only there. The plunges get no flat extra at all.
    const double normalExtras = 400 + kYunJin;
    const Row rows[] = {
        {"ittohit1", byHand(1600 + normalExtras, 1.6, 0.95, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"ittohit2", byHand(1400 + normalExtras, 1.6, 0.95, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"ittohit3", byHand(1800 + normalExtras, 1.6, 0.95, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"ittohit4", byHand(2000 + normalExtras, 1.6, 0.95, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"ittoplunge", byHand(3000, 1.8, 0.95)},
        {"ittolplunge", byHand(4000, 1.8, 0.95)},
        {"ittohplunge", byHand(5000, 1.8, 0.95)},
        {"aratakikesagiricomboslash", byHand(1818 + 350 + 400, 1.7, 0.95, 3.2, 2.32)},
        {"aratakikesagirifinalslash", byHand(3800 + 350 + 400, 1.7, 0.95, 3.2, 2.32)},
        {"saichimonjislash", byHand(2000 + 400, 1.7, 0.95, 3.2, 2.32)},
        {"masatsuzetsugiakaushiburst", byHand(6000, 1.7, 0.65)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected, "extras on");

    // Refinement 5: 80 % of DEF.
    s.weaponref = 5;
    // The chained assignment turns off echo, Yun Jin and the bloodline together. Red Horn and
    // constellation 6 stay on, so the final slash keeps 3.2 and 2.32.
    s.echo4pc = s.yunjinqOn = s.ittobloodlineOn = false;
    computeIttoAttacks(s);
    // Refinement 5 doubles Red Horn's share, from 400 to 800 on a DEF of 1000. The high plunge
    // still gets nothing, which shows the weapon share never reaches plunges.
    expectHit(s, "ittohit2", byHand(1400 + 800, 1.6, 0.95), "Red Horn r5");
    expectHit(s, "aratakikesagirifinalslash", byHand(3800 + 800, 1.7, 0.95, 3.2, 2.32), "Red Horn r5");
    expectHit(s, "ittohplunge", byHand(5000, 1.8, 0.95), "Red Horn r5");
}

TEST(IttoAttacks, ConstellationSixAtFullCritRateMakesExpectedEqualCrit) {
    MyHomePageState s = ittoTotals();
    s.ittoc6On = true;
    // 130 is above 100, so the expected value matches the crit value. Each charged slash's crit is
    // then 3.2 times its non-crit value, because constellation 6 raises the crit damage.
    s.allCR = 130;
    computeIttoAttacks(s);
    for (const char* stem : {"aratakikesagiricomboslash", "aratakikesagirifinalslash", "saichimonjislash"}) {
        const double* c = findField<double>(s, std::string(stem) + "dmgc");
        const double* exp = findField<double>(s, std::string(stem) + "dmgexp");
        const double* nc = findField<double>(s, std::string(stem) + "dmgnc");
        // The assert stops the test before a missing field would be dereferenced.
        ASSERT_TRUE(c && exp && nc);
        expectRelNear(*exp, *c, stem);
        expectRelNear(*c, *nc * 3.2, stem);
    }
    // The other hits keep the plain factors.
    expectHit(s, "ittohit1", byHand(1600, 1.6, 0.95, 2.5, 2.5), "hit 1 at full crit rate");
}

TEST(IttoAttacks, OtherCharacterChangesNothing) {
    // With another character current, the block writes nothing, so the fields keep their initial
    // zeros.
    MyHomePageState s = ittoTotals();
    s.character = "zhongli";
    computeIttoAttacks(s);
    expectHit(s, "ittohit1", {0, 0, 0});
    expectHit(s, "masatsuzetsugiakaushiburst", {0, 0, 0});
}

}  // namespace
}  // namespace korvath::testing::more
