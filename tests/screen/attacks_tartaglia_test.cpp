// Tartaglia's stored attacks and melee loop total at stated totals (attacks_fixture.h).
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_tartaglia.h"

namespace korvath::testing::more {
namespace {

MyHomePageState tartagliaTotals() {
    MyHomePageState s = statedTotals("tartaglia");
    s.riptideflashdmgpercent = 20;
    s.riptideburstdmgpercent = 30;
    s.tartagliacaimdmgpercent = 150;
    s.ragingtidestancechangedmgpercent = 100;
    s.riptideslashdmgpercent = 60;
    s.ragingtidehit1dmgpercent = 40;
    s.ragingtidehit2dmgpercent = 45;
    s.ragingtidehit3dmgpercent = 50;
    s.ragingtidehit4dmgpercent = 55;
    s.ragingtidehit5dmgpercent = 60;
    s.ragingtidehit6dmgpercent = 65;
    s.ragingtidechargedatkdmgpercent = 90;
    s.havocobliterationmeleedmgpercent = 400;
    s.havocobliterationrangeddmgpercent = 300;
    s.riptideblastdmgpercent = 120;
    return s;
}

// Hydro (41) with res 0.85: normal 1.71, charged 1.81, skill 1.66, burst 1.76.
TEST(TartagliaAttacks, Rows) {
    MyHomePageState s = tartagliaTotals();
    s.burstCR = 20;  // never used by Tartaglia
    computeTartagliaAttacks(s);
    // 2000 × 400 % = 8000; 8000 × 1.76 × 0.5 × 0.85 = 5984
    expectHit(s, "havocobliterationmelee", {5984 * 2.5, 5984, 5984 * 1.9});
    const Row rows[] = {
        {"riptideflash", byHand(400, 1.71, 0.85)},
        {"riptideburst", byHand(600, 1.71, 0.85)},
        {"tartagliacaim", byHand(3000, 1.81, 0.85)},
        {"ragingtidestancechange", byHand(2000, 1.66, 0.85)},
        {"riptideslash", byHand(1200, 1.66, 0.85)},
        {"ragingtidehit1", byHand(800, 1.71, 0.85)},
        {"ragingtidehit6", byHand(1300, 1.71, 0.85)},
        {"ragingtidechargedatk", byHand(1800, 1.81, 0.85)},
        {"havocobliterationranged", byHand(6000, 1.76, 0.85)},
        {"riptideblast", byHand(2400, 1.76, 0.85)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);
}

// Echo and Yun Jin reach the Riptide hits and the six melee hits; Hunter's Path (320) the
// aimed shot and the melee charged attack; the skill and burst rows take nothing.
TEST(TartagliaAttacks, Extras) {
    MyHomePageState s = tartagliaTotals();
    s.echo4pc = true;
    s.yunjinqOn = true;
    s.weapon = "hunter";
    s.hunterpassive1 = true;
    computeTartagliaAttacks(s);
    const Row rows[] = {
        {"riptideflash", byHand(400 + kYunJin, 1.71, 0.85, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"riptideburst", byHand(600 + kYunJin, 1.71, 0.85, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"tartagliacaim", byHand(3000 + 320, 1.81, 0.85)},
        {"ragingtidestancechange", byHand(2000, 1.66, 0.85)},
        {"riptideslash", byHand(1200, 1.66, 0.85)},
        {"ragingtidehit3", byHand(1000 + kYunJin, 1.71, 0.85, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"ragingtidechargedatk", byHand(1800 + 320, 1.81, 0.85)},
        {"havocobliterationmelee", byHand(8000, 1.76, 0.85)},
        {"riptideblast", byHand(2400, 1.76, 0.85)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);
}

// The six melee hits' bases add up to 2000 × 3.15 = 6300.
TEST(TartagliaAttacks, MeleeLoopTotal) {
    MyHomePageState s = tartagliaTotals();
    computeTartagliaAttacks(s);
    const double nc = 6300 * 1.71 * 0.5 * 0.85;
    expectFields(s, {{"ragingtidenatkalldmgnc", nc},
                     {"ragingtidenatkalldmgc", nc * 2.5},
                     {"ragingtidenatkalldmgexp", nc * 1.9}},
                 "echo off");
    expectRelNear(s.ragingtidenatkalldmgc, s.ragingtidenatkalldmgnc * (1 + s.allCD / 100), "crit = nc × crit factor");

    // Each crit and expected hit carries the echo and Yun Jin extras: six of each in the totals.
    s.echo4pc = true;
    s.yunjinqOn = true;
    computeTartagliaAttacks(s);
    const double factor = 1.71 * 0.5 * 0.85;
    expectFields(s, {{"ragingtidenatkalldmgnc", (6300 + 6 * kYunJin) * factor},
                     {"ragingtidenatkalldmgc", (6300 + 6 * kYunJin + 6 * kEchoCrit) * factor * 2.5},
                     {"ragingtidenatkalldmgexp", (6300 + 6 * kYunJin + 6 * kEchoExp) * factor * 1.9}},
                 "echo and Yun Jin on");
    // The total is the plain sum of the six stored hits.
    expectRelNear(s.ragingtidenatkalldmgexp,
                  s.ragingtidehit1dmgexp + s.ragingtidehit2dmgexp + s.ragingtidehit3dmgexp +
                      s.ragingtidehit4dmgexp + s.ragingtidehit5dmgexp + s.ragingtidehit6dmgexp,
                  "sum of the six");
}

TEST(TartagliaAttacks, OtherCharacterChangesNothing) {
    MyHomePageState s = tartagliaTotals();
    s.character = "yelan";
    computeTartagliaAttacks(s);
    expectHit(s, "ragingtidehit1", {0, 0, 0});
    expectFields(s, {{"ragingtidenatkalldmgnc", 0.0}, {"ragingtidenatkalldmgexp", 0.0}, {"ragingtidenatkalldmgc", 0.0}});
}

}  // namespace
}  // namespace korvath::testing::more
