// Tighnari's stored attacks at stated totals (attacks_fixture.h), worked out by hand.
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_tighnari.h"

namespace korvath::testing::more {
namespace {

MyHomePageState tighnariTotals() {
    MyHomePageState s = statedTotals("tighnari");
    s.tighnaricaimdmgpercent = 220;
    s.wreatharrowdmgpercent = 100;
    s.clusterbloomarrowdmgpercent = 40;
    s.vijnanaphalaminedmgpercent = 150;
    s.tanglevineshaftdmgpercent = 50;
    s.secondarytanglevineshaftdmgpercent = 60;
    return s;
}

// Dendro (46) with res 0.6: charged 1.86, Clusterbloom 1 + .46 + .35 + .10 = 1.91, skill 1.71,
// burst 1.81.
TEST(TighnariAttacks, Rows) {
    MyHomePageState s = tighnariTotals();
    s.tighnaric6On = false;  // the additional arrow is computed anyway
    computeTighnariAttacks(s);
    // 2000 × 150 % = 3000; 3000 × 1.91 × 0.5 × 0.6 = 1719
    expectHit(s, "addtionalclusterbloomarrow", {1719 * 2.5, 1719, 1719 * 1.9});
    const Row rows[] = {
        {"tighnaricaim", byHand(4400, 1.86, 0.6)},
        {"wreatharrow", byHand(2000, 1.86, 0.6)},
        {"clusterbloomarrow", byHand(800, 1.91, 0.6)},
        {"vijnanaphalamine", byHand(3000, 1.71, 0.6)},
        {"tanglevineshaft", byHand(1000, 1.81, 0.6)},
        {"secondarytanglevineshaft", byHand(1200, 1.81, 0.6)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);

    // A bonus only in the bloom arrows' kind moves the two Clusterbloom rows alone.
    s.bloomBonusChargedATKDMGpercent = 45;
    computeTighnariAttacks(s);
    expectHit(s, "clusterbloomarrow", byHand(800, 2.01, 0.6), "bloom bonus");
    expectHit(s, "addtionalclusterbloomarrow", byHand(3000, 2.01, 0.6), "bloom bonus");
    expectHit(s, "wreatharrow", byHand(2000, 1.86, 0.6), "bloom bonus");
}

// Spread (1000) on all seven rows; Hunter's Path (320) on the four charged rows.
TEST(TighnariAttacks, SpreadAndHuntersPath) {
    MyHomePageState s = tighnariTotals();
    s.spreadbaseDMG = 1000;
    s.weapon = "hunter";
    s.hunterpassive1 = true;
    computeTighnariAttacks(s);
    const Row rows[] = {
        {"tighnaricaim", byHand(4400 + 1320, 1.86, 0.6)},
        {"wreatharrow", byHand(2000 + 1320, 1.86, 0.6)},
        {"clusterbloomarrow", byHand(800 + 1320, 1.91, 0.6)},
        {"addtionalclusterbloomarrow", byHand(3000 + 1320, 1.91, 0.6)},
        {"vijnanaphalamine", byHand(3000 + 1000, 1.71, 0.6)},
        {"tanglevineshaft", byHand(1000 + 1000, 1.81, 0.6)},
        {"secondarytanglevineshaft", byHand(1200 + 1000, 1.81, 0.6)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);
}

// Constellation 1: the four charged rows' expected values use allCR + 15; the mine allCR, the
// burst rows allCR + burstCR.
TEST(TighnariAttacks, ConstellationOneCritRateOnChargedShots) {
    MyHomePageState s = tighnariTotals();
    s.tighnaric1On = true;
    s.allCR = 50;
    s.burstCR = 10;
    computeTighnariAttacks(s);
    // charged 65: 1 + 1.5 × 0.65 = 1.975; mine 50: 1.75; burst 60: 1.9
    expectHit(s, "tighnaricaim", byHand(4400, 1.86, 0.6, 2.5, 1.975));
    expectHit(s, "wreatharrow", byHand(2000, 1.86, 0.6, 2.5, 1.975));
    expectHit(s, "clusterbloomarrow", byHand(800, 1.91, 0.6, 2.5, 1.975));
    expectHit(s, "addtionalclusterbloomarrow", byHand(3000, 1.91, 0.6, 2.5, 1.975));
    expectHit(s, "vijnanaphalamine", byHand(3000, 1.71, 0.6, 2.5, 1.75));
    expectHit(s, "tanglevineshaft", byHand(1000, 1.81, 0.6, 2.5, 1.9));
    expectHit(s, "secondarytanglevineshaft", byHand(1200, 1.81, 0.6, 2.5, 1.9));

    // At 90 the charged rows reach the cap: expected equals crit.
    s.allCR = 90;
    s.burstCR = 0;
    computeTighnariAttacks(s);
    expectHit(s, "wreatharrow", byHand(2000, 1.86, 0.6, 2.5, 2.5), "cap");
    expectHit(s, "vijnanaphalamine", byHand(3000, 1.71, 0.6, 2.5, 2.35), "cap");
}

TEST(TighnariAttacks, OtherCharacterChangesNothing) {
    MyHomePageState s = tighnariTotals();
    s.character = "kokomi";
    computeTighnariAttacks(s);
    expectHit(s, "tighnaricaim", {0, 0, 0});
    expectHit(s, "secondarytanglevineshaft", {0, 0, 0});
}

}  // namespace
}  // namespace korvath::testing::more
