// Yoimiya's aimed shots, Teika Fire Dance hits with their loop total, and burst at stated
// totals (attacks_fixture.h).
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_yoimiya.h"

namespace korvath {
namespace {

using testing::expectTriple;
using testing::statedTotals;
using testing::Triple;

// Multipliers: charged aimed 200, Kindling 80, hits 50, 40, 60, 70, 80 under a skill of 150 %,
// Ryukin Saxifrage 120, Aurous Blaze 100.
MyHomePageState yoimiyaState() {
    MyHomePageState s = statedTotals("yoimiya");
    s.yoimiyacaimdmgpercent = 200;
    s.kindlingdmgpercent = 80;
    s.hit1dmgpercent = 50, s.hit2dmgpercent = 40, s.hit3dmgpercent = 60;
    s.hit4dmgpercent = 70, s.hit5dmgpercent = 80;
    s.teikafiredancebonuspercent = 150;
    s.ryukinsaxifragedmgpercent = 120;
    s.aurousblazedmgpercent = 100;
    return s;
}

// Pyro factors, bonus × 0.5 × 0.88: charged 1.8 → 0.792, normal 1.7 → 0.748, burst
// 1.75 → 0.77. Hunter's Path at refinement 1: 320. Yun Jin 1179.2. Echo: crit 1400,
// expected at Yoimiya's 33.13 %: 2000 × 0.3313 = 662.6. Burst crit rate 60 + 20: 2.2.
// Teika talent parts, 2000 × hit % × 1.5: 1500, 1200, 1800, 2100, 2400.
TEST(YoimiyaAttacks, TableWithTeikaBonusEchoAndLoopTotal) {
    MyHomePageState s = yoimiyaState();
    s.echo4pc = true;
    s.yunjinqOn = true;
    s.weapon = "hunter";
    s.hunterpassive1 = true;
    s.burstCR = 20;
    computeYoimiyaAttacks(s);
    const Triple expected[] = {
        {"yoimiyacaim", 4320 * 2.5 * 0.792, 4320 * 0.792, 4320 * 0.792 * 1.9},
        {"kindlingarrow", 1920 * 2.5 * 0.792, 1920 * 0.792, 1920 * 0.792 * 1.9},
        {"teikafiredancehit1", 4079.2 * 2.5 * 0.748, 2679.2 * 0.748, 3341.8 * 0.748 * 1.9},
        {"teikafiredancehit2", 3779.2 * 2.5 * 0.748, 2379.2 * 0.748, 3041.8 * 0.748 * 1.9},
        {"teikafiredancehit3", 4379.2 * 2.5 * 0.748, 2979.2 * 0.748, 3641.8 * 0.748 * 1.9},
        {"teikafiredancehit4", 4679.2 * 2.5 * 0.748, 3279.2 * 0.748, 3941.8 * 0.748 * 1.9},
        {"teikafiredancehit5", 4979.2 * 2.5 * 0.748, 3579.2 * 0.748, 4241.8 * 0.748 * 1.9},
        // 2 × hit 1 + hit 2 + hit 3 + 2 × hit 4 + hit 5, base sums 30654.4, 20854.4, 25492.6
        {"teikafiredanceallhit", 30654.4 * 2.5 * 0.748, 20854.4 * 0.748, 25492.6 * 0.748 * 1.9},
        {"ryukinsaxifrage", 2400 * 2.5 * 0.77, 2400 * 0.77, 2400 * 0.77 * 2.2},
        {"aurousblaze", 2000 * 2.5 * 0.77, 2000 * 0.77, 2000 * 0.77 * 2.2},
    };
    for (const Triple& t : expected) expectTriple(s, t, "all on");
}

TEST(YoimiyaAttacks, PlainTeikaHitsAndNoHuntersPathWithoutItsPassive) {
    MyHomePageState s = yoimiyaState();
    s.teikafiredancebonuspercent = 100;  // the talent part is the plain normal hit
    s.weapon = "hunter";
    computeYoimiyaAttacks(s);
    const Triple expected[] = {
        {"yoimiyacaim", 4000 * 2.5 * 0.792, 4000 * 0.792, 4000 * 0.792 * 1.9},
        {"teikafiredancehit1", 1000 * 2.5 * 0.748, 1000 * 0.748, 1000 * 0.748 * 1.9},
        // 2 × 1000 + 800 + 1200 + 2 × 1400 + 1600 = 8400
        {"teikafiredanceallhit", 8400 * 2.5 * 0.748, 8400 * 0.748, 8400 * 0.748 * 1.9},
        {"ryukinsaxifrage", 2400 * 2.5 * 0.77, 2400 * 0.77, 2400 * 0.77 * 1.9},
    };
    for (const Triple& t : expected) expectTriple(s, t, "plain");
}

}  // namespace
}  // namespace korvath
