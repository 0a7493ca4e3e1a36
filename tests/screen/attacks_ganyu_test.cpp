// Ganyu's charged shots, skill with its HP value, and burst at stated totals
// (attacks_fixture.h).
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_ganyu.h"

namespace korvath {
namespace {

using testing::expectFields;
using testing::expectTriple;
using testing::statedTotals;
using testing::Triple;

// Multipliers: charged aimed 200, Frostflake 150, bloom 250, skill 300 (HP 6.4), burst 100.
MyHomePageState ganyuState() {
    // At ATK 2000 the bases are 4000 aimed, 3000 Frostflake, 5000 bloom, 6000 skill and 2000
    // burst. The 6.4 is the skill's HP percent and is kept apart from the damage multipliers.
    MyHomePageState s = statedTotals("ganyu");
    s.ganyucaimdmgpercent = 200;
    s.frostflakedmgpercent = 150;
    s.frostflakebloomdmgpercent = 250;
    s.trailoftheqilindmgpercent = 300;
    s.trailoftheqilinhppercent = 6.4;
    s.celestialshowerdmgpercent = 100;
    return s;
}

// Cryo factors, bonus × 0.5 × 0.75: charged 1.83 → 0.68625, bloom 1.88 → 0.705, skill
// 1.68 → 0.63, burst 1.78 → 0.6675. Shenhe 1972.35; Hunter's Path at refinement 2:
// 200 EM × 200 / 100 = 400; burst crit rate 60 + 50 capped at 100: expected = crit.
TEST(GanyuAttacks, TableWithExtrasSumsAndHP) {
    // The extras land unevenly. The aimed shot, Frostflake and bloom add Shenhe 1972.35 plus
    // Hunter's Path 400 (6372.35 = 4000 + 2372.35), while skill and burst get Shenhe only (7972.35
    // = 6000 + 1972.35). Burst crit rate 110 is capped, so the celestialshower expected value uses
    // 2.5.
    MyHomePageState s = ganyuState();
    s.shenheeholdOn = true;
    s.weapon = "hunter";
    s.weaponref = 2;
    s.hunterpassive1 = true;
    s.burstCR = 50;
    computeGanyuAttacks(s);
    // The frostflakeall row is the sum of the Frostflake and bloom rows in each mode, each with
    // its own bonus factor.
    const Triple expected[] = {
        {"ganyucaim", 6372.35 * 2.5 * 0.68625, 6372.35 * 0.68625, 6372.35 * 0.68625 * 1.9},
        {"frostflake", 5372.35 * 2.5 * 0.68625, 5372.35 * 0.68625, 5372.35 * 0.68625 * 1.9},
        {"frostflakebloom", 7372.35 * 2.5 * 0.705, 7372.35 * 0.705, 7372.35 * 0.705 * 1.9},
        {"frostflakeall", (5372.35 * 0.68625 + 7372.35 * 0.705) * 2.5,
         5372.35 * 0.68625 + 7372.35 * 0.705, (5372.35 * 0.68625 + 7372.35 * 0.705) * 1.9},
        {"trailoftheqilin", 7972.35 * 2.5 * 0.63, 7972.35 * 0.63, 7972.35 * 0.63 * 1.9},
        {"celestialshower", 3972.35 * 2.5 * 0.6675, 3972.35 * 0.6675, 3972.35 * 0.6675 * 2.5},
    };
    for (const Triple& t : expected) expectTriple(s, t, "extras");
    // The HP value is a plain 20000 × 6.4 / 100 with no crit, bonus, DEF or resistance factor.
    expectFields(s, {{"trailoftheqilinhp", 1280.0}});  // 20000 × 6.4 / 100
}

// With bloom given the same multiplier and the same kind bonus as Frostflake, the results must
// match bit for bit, hence EXPECT_EQ rather than a tolerance.
TEST(GanyuAttacks, BloomDiffersOnlyByItsKindBonus) {
    MyHomePageState s = ganyuState();
    s.frostflakebloomdmgpercent = 150;
    s.bloomBonusChargedATKDMGpercent = s.bonusChargedATKDMGpercent;
    computeGanyuAttacks(s);
    EXPECT_EQ(s.frostflakebloomdmgc, s.frostflakedmgc);
    EXPECT_EQ(s.frostflakebloomdmgnc, s.frostflakedmgnc);
    EXPECT_EQ(s.frostflakebloomdmgexp, s.frostflakedmgexp);
}

// Crit, bonus, resistance and enemy level are all changed here, yet the HP value must stay 1280,
// so none of them enters it.
TEST(GanyuAttacks, SkillHPValueTakesNoFactor) {
    MyHomePageState s = ganyuState();
    s.allCD = 300, s.allCR = 90, s.bonusDMGpercent = 80, s.enemyCryores = 0.1, s.enemylv = 100;
    computeGanyuAttacks(s);
    expectFields(s, {{"trailoftheqilinhp", 1280.0}});
}

}  // namespace
}  // namespace korvath
