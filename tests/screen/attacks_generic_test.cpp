// The generic thirteen-attack chain at stated totals (attacks_fixture.h).
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_generic.h"

namespace korvath {
namespace {

using testing::expectTriple;
using testing::statedTotals;
using testing::Triple;

// Multipliers: hits 50, 40, 60, 70, 80, 90; charged 100, spinning 30, final 120; aimed 110;
// plunges 60, 120, 150. Bases at 2000 ATK: 1000, 800, 1200, 1400, 1600, 1800; 2000, 600, 2400;
// 2200; 1200, 2400, 3000.
MyHomePageState chainState(const std::string& character) {
    // Character is a parameter because which rows get extras and whether hit6 is computed depend
    // on it.
    MyHomePageState s = statedTotals(character);
    s.hit1dmgpercent = 50, s.hit2dmgpercent = 40, s.hit3dmgpercent = 60;
    s.hit4dmgpercent = 70, s.hit5dmgpercent = 80, s.hit6dmgpercent = 90;
    s.chargedattackdmgpercent = 100, s.chargedattackspinningdmgpercent = 30;
    s.chargedattackfinaldmgpercent = 120, s.aimdmgpercent = 110;
    s.plungedmgpercent = 60, s.lplungedmgpercent = 120, s.hplungedmgpercent = 150;
    return s;
}

// Physical factors (bonus × DEF × resistance 0.95): normal 1.6 → 0.76, charged and aimed
// 1.7 → 0.8075, plunge 1.8 → 0.855. Crit 2.5, expected 1.9.
TEST(GenericAttackChain, PlainTable) {
    // Ganyu with every extra off gives the bare table. For hit1: 1000 × 0.76 = 760, crit × 2.5 =
    // 1900, expected × 1.9 = 1444.
    MyHomePageState s = chainState("ganyu");
    computeGenericAttackChain(s);
    const Triple expected[] = {
        {"hit1", 1900, 760, 1444},
        {"hit2", 1520, 608, 1155.2},
        {"hit3", 2280, 912, 1732.8},
        {"hit4", 2660, 1064, 2021.6},
        {"hit5", 3040, 1216, 2310.4},
        {"hit6", 3420, 1368, 2599.2},
        {"chargedatk", 4037.5, 1615, 3068.5},
        {"chargedattackspinning", 1211.25, 484.5, 920.55},
        {"chargedattackfinal", 4845, 1938, 3682.2},
        {"aim", 4441.25, 1776.5, 3375.35},
        {"plunge", 2565, 1026, 1949.4},
        {"lplunge", 5130, 2052, 3898.8},
        {"hplunge", 6412.5, 2565, 4873.5},
    };
    for (const Triple& t : expected) expectTriple(s, t, "plain");
}

// Every extra on for "zhongli" with Red Horn at refinement 1:
// echo crit 1400, expected 2000 × 0.3528 = 705.6; Red Horn 1000 × 0.4 = 400;
// Zhongli 20000 × 0.0139 = 278; Yun Jin 1179.2.
TEST(GenericAttackChain, SharedExtrasGoWhereTheTableSays) {
    // As the table shows, normal hits get echo, Red Horn, Zhongli and Yun Jin. Charged rows get
    // Red Horn and Zhongli, plunges Zhongli only (1478 = 1200 + 278), and the aimed shot nothing.
    MyHomePageState s = chainState("zhongli");
    s.echo4pc = true;
    s.weapon = "redhorn";
    s.yunjinqOn = true;
    computeGenericAttackChain(s);
    // These three extras add the same amount in crit, non-crit and expected modes; only the echo
    // differs by mode (1400 crit, 705.6 expected, 0 non-crit).
    const double normalAll = 400 + 278 + 1179.2;  // 1857.2 in every mode
    const double charged = 400 + 278;
    const Triple expected[] = {
        {"hit1", (1000 + normalAll + 1400) * 2.5 * 0.76, (1000 + normalAll) * 0.76,
         (1000 + normalAll + 705.6) * 0.76 * 1.9},
        {"hit2", (800 + normalAll + 1400) * 2.5 * 0.76, (800 + normalAll) * 0.76,
         (800 + normalAll + 705.6) * 0.76 * 1.9},
        {"hit3", (1200 + normalAll + 1400) * 2.5 * 0.76, (1200 + normalAll) * 0.76,
         (1200 + normalAll + 705.6) * 0.76 * 1.9},
        {"hit4", (1400 + normalAll + 1400) * 2.5 * 0.76, (1400 + normalAll) * 0.76,
         (1400 + normalAll + 705.6) * 0.76 * 1.9},
        {"hit5", (1600 + normalAll + 1400) * 2.5 * 0.76, (1600 + normalAll) * 0.76,
         (1600 + normalAll + 705.6) * 0.76 * 1.9},
        {"hit6", (1800 + normalAll + 1400) * 2.5 * 0.76, (1800 + normalAll) * 0.76,
         (1800 + normalAll + 705.6) * 0.76 * 1.9},
        {"chargedatk", (2000 + charged) * 2.5 * 0.8075, (2000 + charged) * 0.8075,
         (2000 + charged) * 0.8075 * 1.9},
        {"chargedattackspinning", (600 + charged) * 2.5 * 0.8075, (600 + charged) * 0.8075,
         (600 + charged) * 0.8075 * 1.9},
        {"chargedattackfinal", (2400 + charged) * 2.5 * 0.8075, (2400 + charged) * 0.8075,
         (2400 + charged) * 0.8075 * 1.9},
        {"aim", 4441.25, 1776.5, 3375.35},  // no extra at all
        {"plunge", 1478 * 2.5 * 0.855, 1478 * 0.855, 1478 * 0.855 * 1.9},
        {"lplunge", 2678 * 2.5 * 0.855, 2678 * 0.855, 2678 * 0.855 * 1.9},
        {"hplunge", 3278 * 2.5 * 0.855, 3278 * 0.855, 3278 * 0.855 * 1.9},
    };
    for (const Triple& t : expected) expectTriple(s, t, "extras");
}

// With extras off, only Zhongli's own 278 (20000 × 0.0139) still reaches hit6, since it depends on
// the character rather than a switch.
TEST(GenericAttackChain, SixthHitOnlyForCharactersWithOne) {
    for (const char* character : {"ganyu", "hutao", "xiao", "zhongli", "tartaglia"}) {
        MyHomePageState s = chainState(character);
        computeGenericAttackChain(s);
        const double base = 1800 + (std::string(character) == "zhongli" ? 278 : 0);
        expectTriple(s, {"hit6", base * 2.5 * 0.76, base * 0.76, base * 0.76 * 1.9}, character);
    }
    // For characters without a sixth hit, the fields are preset to zero and must still be zero
    // afterwards, while hit5 keeps its plain-table values.
    for (const char* character : {"ayaka", "raiden", "eula", "kokomi", "diy"}) {
        MyHomePageState s = chainState(character);
        s.hit6dmgc = s.hit6dmgnc = s.hit6dmgexp = 0.0;  // as the talent step leaves them
        computeGenericAttackChain(s);
        expectTriple(s, {"hit6", 0.0, 0.0, 0.0}, character);
        expectTriple(s, {"hit5", 3040, 1216, 2310.4}, character);
    }
}

// Crit rate 100 makes the expected value equal crit (4441.25). Crit rate −10 gives 1 + 1.5 ×
// (−0.1) = 0.85, below non-crit, so there is no lower bound. Debuff 100 makes the DEF factor 1,
// doubling the non-crit 760 to 1520.
TEST(GenericAttackChain, NoExtraWhenNothingIsOnAndCritBoundsApply) {
    MyHomePageState s = chainState("ganyu");
    s.allCR = 100;
    s.weapon = "hunter";  // Hunter's Path never reaches the generic chain
    s.hunterpassive1 = true;
    computeGenericAttackChain(s);
    expectTriple(s, {"aim", 4441.25, 1776.5, 4441.25}, "crit rate 100");
    s.allCR = -10;
    computeGenericAttackChain(s);
    expectTriple(s, {"hit1", 1900, 760, 760 * 0.85}, "crit rate -10");
    s.enemydefdebuff = 100;  // DEF factor 1
    computeGenericAttackChain(s);
    expectTriple(s, {"hit1", 3800, 1520, 1520 * 0.85}, "no defence");
}

}  // namespace
}  // namespace korvath
