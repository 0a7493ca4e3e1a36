// The ten weapon procs at stated totals (attacks_fixture.h).
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/weapon_procs.h"

namespace korvath {
namespace {

using testing::expectFields;
using testing::statedTotals;

// A proc is Physical without kind bonus: 1 + 0.3 + 0.1 = 1.4, × 0.5 × 0.95 = 0.665.
// Non-crit 2000 × P / 100 × 0.665 = 13.3 × P.
struct Proc {
    // The value written to s.weapon. Dragonspine, snowtomb and amos each take more than one row
    // because each of their procs has its own three fields.
    const char* weapon;
    // The crit, non-crit and expected members are named as strings, which expectFields looks up on
    // the state.
    const char* c;
    const char* nc;
    const char* exp;
    int p1, p5;  // P at refinement 1 and 5
};
// Each row gives the non-crit value 13.3 × P. For example, sealord at r5 gives 13.3 × 200 = 2660,
// with crit 6650 and expected 5054. Echoing ballad keeps 125 at both refinements.
const Proc kProcs[] = {
    {"skywardpride", "vacuumbladedmgc", "vacuumbladedmgnc", "vacuumbladedmgexp", 80, 160},
    {"sealord", "tunadmgc", "tunadmgnc", "tunadmgexp", 100, 200},
    {"theviridescenthunt", "cyclonedmgc", "cyclonedmgnc", "cyclonedmgexp", 40, 80},
    {"crescentpike", "crescentpikec", "crescentpikenc", "crescentpikeexp", 20, 40},
    {"dragonspine", "dragonspinec", "dragonspinenc", "dragonspineexp", 80, 140},
    {"dragonspine", "dragonspineicec", "dragonspineicenc", "dragonspineiceexp", 200, 360},
    {"snowtomb", "everfrostdmgc", "everfrostdmgnc", "everfrostdmgexp", 80, 140},
    {"snowtomb", "everfrosticedmgc", "everfrosticedmgnc", "everfrosticedmgexp", 200, 360},
    {"amos", "skypiercingfangdmgc", "skypiercingfangdmgnc", "skypiercingfangdmgexp", 20, 40},
    {"amos", "blackwingdmgc", "blackwingdmgnc", "blackwingdmgexp", 40, 100},
    {"amos", "echoingballaddmgc", "echoingballaddmgnc", "echoingballaddmgexp", 125, 125},
};

TEST(WeaponProcs, PercentByRefinement) {
    for (const Proc& p : kProcs) {
        // Only the two ends of the refinement range are checked.
        for (const int r : {1, 5}) {
            // A fresh state for every weapon and refinement, so fields computed in an earlier pass
            // cannot carry into this one.
            MyHomePageState s = statedTotals("ganyu");
            s.weapon = p.weapon;
            s.weaponref = r;
            computeWeaponProcs(s);
            // The 2.5 and 1.9 are the stated crit and expected factors, 1 + 1.5 and 1 + 1.5 × 0.6.
            const double nc = 13.3 * (r == 1 ? p.p1 : p.p5);
            // The label names the weapon and refinement, so a failure shows which of the 22 cases
            // broke.
            expectFields(s, {{p.c, nc * 2.5}, {p.nc, nc}, {p.exp, nc * 1.9}},
                         std::string(p.weapon) + " r" + std::to_string(r));
        }
    }
}

// Skyward Atlas takes its own (3r + 9) % back out: at r1 1.4 − 0.12 = 1.28, at r5 1.4 − 0.24 = 1.16.
TEST(WeaponProcs, SkywardAtlasWithoutItsOwnBonus) {
    // Base 3200 is 160 % of ATK 2000 and 0.475 is 0.5 × 0.95. The refinement is left at whatever
    // statedTotals sets, which this test treats as r1.
    MyHomePageState s = statedTotals("ganyu");
    s.weapon = "skywardatlas";
    computeWeaponProcs(s);
    expectFields(s, {{"atlasdmgc", 3200 * 2.5 * 1.28 * 0.475}, {"atlasdmgnc", 3200 * 1.28 * 0.475},
                     {"atlasdmgexp", 3200 * 1.28 * 0.475 * 1.9}}, "r1");
    // The state is reused, so only the refinement changes: the base doubles to 6400 and the
    // own-bonus removal grows from 0.12 to 0.24.
    s.weaponref = 5;
    computeWeaponProcs(s);
    expectFields(s, {{"atlasdmgc", 6400 * 2.5 * 1.16 * 0.475}, {"atlasdmgnc", 6400 * 1.16 * 0.475},
                     {"atlasdmgexp", 6400 * 1.16 * 0.475 * 1.9}}, "r5");
}

TEST(WeaponProcs, ProcsOfOtherWeaponsKeepTheirFieldsTheSkywardOnesFollowAllatk) {
    MyHomePageState s = statedTotals("hutao");
    s.weapon = "homa";
    // A negative value cannot come out of a damage formula, so any field the call writes would
    // show up as changed.
    s.vacuumbladedmgnc = s.atlasdmgexp = s.tunadmgc = s.crescentpikenc = s.dragonspineicec = -3.0;
    s.everfrostdmgnc = s.cyclonedmgexp = -3.0;
    s.allatk = 1000;
    // At 150 the crit rate is held at 100, so each expected value equals its crit value, 831.25 ×
    // 2.5.
    s.allCR = 150;  // capped: expected = crit
    computeWeaponProcs(s);
    // Homa has none of these procs, so every field preset to -3 must come back untouched.
    expectFields(s, {{"vacuumbladedmgnc", -3.0}, {"atlasdmgexp", -3.0}, {"tunadmgc", -3.0},
                     {"crescentpikenc", -3.0}, {"dragonspineicec", -3.0}, {"everfrostdmgnc", -3.0},
                     {"cyclonedmgexp", -3.0}});
    // 1000 × 1.25 × 0.665; 1000 × 0.2 × 0.665; 1000 × 0.4 × 0.665
    expectFields(s, {{"echoingballaddmgnc", 831.25}, {"echoingballaddmgexp", 831.25 * 2.5},
                     {"skypiercingfangdmgnc", 133}, {"blackwingdmgc", 266 * 2.5}});
}

}  // namespace
}  // namespace korvath
