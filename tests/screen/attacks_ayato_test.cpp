// Ayato's stored attacks at stated totals (attacks_fixture.h), worked out by hand.
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_ayato.h"

namespace korvath::testing::more {
namespace {

MyHomePageState ayatoTotals() {
    MyHomePageState s = statedTotals("ayato");
    s.shunsuikenhit1dmgpercent = 50;
    s.shunsuikenhit2dmgpercent = 55;
    s.shunsuikenhit3dmgpercent = 60;
    s.waterillusiondmgpercent = 100;
    s.bloomwaterbladedmgpercent = 70;
    s.namisendmgbonuspercent = 1.11;
    s.ayatonamisenstack = 4;
    return s;
}

// Hydro (41) with res 0.85: normal 1.71, skill 1.66, burst 1.76. Namisen: 20000 × 1.11 × 4 / 100
// = 888 on the three Shunsuiken hits.
TEST(AyatoAttacks, NamisenOnShunsuikenHitsOnly) {
    MyHomePageState s = ayatoTotals();
    s.burstCR = 40;  // never used by Ayato
    computeAyatoAttacks(s);
    // 2000 × 4.5 = 9000; 9000 × 1.71 × 0.5 × 0.85 = 6540.75
    expectHit(s, "shunsuikenextra", {6540.75 * 2.5, 6540.75, 6540.75 * 1.9});
    const Row rows[] = {
        {"shunsuikenhit1", byHand(1000 + 888, 1.71, 0.85)},
        {"shunsuikenhit2", byHand(1100 + 888, 1.71, 0.85)},
        {"shunsuikenhit3", byHand(1200 + 888, 1.71, 0.85)},
        {"waterillusion", byHand(2000, 1.66, 0.85)},
        {"bloomwaterblade", byHand(1400, 1.76, 0.85)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected, "4 stacks");

    s.ayatonamisenstack = 0;
    computeAyatoAttacks(s);
    expectHit(s, "shunsuikenhit1", byHand(1000, 1.71, 0.85), "no stacks");
    expectHit(s, "shunsuikenhit3", byHand(1200, 1.71, 0.85), "no stacks");
    expectHit(s, "shunsuikenextra", {6540.75 * 2.5, 6540.75, 6540.75 * 1.9}, "no stacks");
}

// Constellation 1 adds 0.4 to the bonus factor of the four Shunsuiken rows (1.71 -> 2.11); echo
// and Yun Jin reach the same four rows, Namisen only the three hits.
TEST(AyatoAttacks, ConstellationOneEchoAndYunJin) {
    MyHomePageState s = ayatoTotals();
    s.ayatoc1On = true;
    s.echo4pc = true;
    s.yunjinqOn = true;
    s.ayatoc6On = false;  // the extra strike is computed anyway
    computeAyatoAttacks(s);
    const Row rows[] = {
        {"shunsuikenhit1", byHand(1000 + 888 + kYunJin, 2.11, 0.85, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"shunsuikenhit2", byHand(1100 + 888 + kYunJin, 2.11, 0.85, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"shunsuikenhit3", byHand(1200 + 888 + kYunJin, 2.11, 0.85, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"shunsuikenextra", byHand(9000 + kYunJin, 2.11, 0.85, kCrit, kExp, kEchoCrit, kEchoExp)},
        {"waterillusion", byHand(2000, 1.66, 0.85)},
        {"bloomwaterblade", byHand(1400, 1.76, 0.85)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);
}

TEST(AyatoAttacks, OtherCharacterChangesNothing) {
    MyHomePageState s = ayatoTotals();
    s.character = "yae";
    computeAyatoAttacks(s);
    expectHit(s, "shunsuikenhit1", {0, 0, 0});
    expectHit(s, "shunsuikenextra", {0, 0, 0});
}

}  // namespace
}  // namespace korvath::testing::more
