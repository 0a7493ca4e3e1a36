// Eula's skill and burst hits at stated totals (attacks_fixture.h): Lightfall Sword stacks,
// constellation 4 and Shenhe's buff on the Cryo hits.
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_eula.h"

namespace korvath {
namespace {

using testing::expectTriple;
using testing::statedTotals;
using testing::Triple;

// Multipliers: press 200, hold 300, Icewhirl 100, Glacial Illumination 250, Lightfall Sword
// 400 plus 80 per stack.
MyHomePageState eulaState() {
    MyHomePageState s = statedTotals("eula");
    s.icetidevortexpressdmgpercent = 200;
    s.icetidevortexholddmgpercent = 300;
    s.icewhirlbranddmgpercent = 100;
    s.glacialilluminationdmgpercent = 250;
    s.lightfallswordbasedmgpercent = 400;
    s.lighyfallswordperstackdmgpercent = 80;
    s.burstCR = 20;  // no Eula hit uses it: expected always 1.9
    return s;
}

// Cryo: skill 1.68 → 0.63, burst 1.78 → 0.6675 (× 0.5 × 0.75), Shenhe 1972.35.
// Physical burst with constellation 4: 1 + 0.3 + 0.1 + 0.25 + 0.25 = 1.9, × 0.5 × 0.95 = 0.9025.
// Roiling Rime 2000 × 400 / 200 = 4000; Lightfall Sword 2000 × (4 + 80 × 13 / 100) = 28800.
TEST(EulaAttacks, StacksConstellation4AndShenhe) {
    MyHomePageState s = eulaState();
    s.eulaglacialstack = 13;
    s.eulac4On = true;
    s.shenheepressOn = true;
    computeEulaAttacks(s);
    const Triple expected[] = {
        {"icetidevortexpress", 5972.35 * 2.5 * 0.63, 5972.35 * 0.63, 5972.35 * 0.63 * 1.9},
        {"icetidevortexhold", 7972.35 * 2.5 * 0.63, 7972.35 * 0.63, 7972.35 * 0.63 * 1.9},
        {"icewhirlbrand", 3972.35 * 2.5 * 0.63, 3972.35 * 0.63, 3972.35 * 0.63 * 1.9},
        {"roilingrime", 4000 * 2.5 * 0.9025, 4000 * 0.9025, 4000 * 0.9025 * 1.9},
        {"glacialillumination", 6972.35 * 2.5 * 0.6675, 6972.35 * 0.6675, 6972.35 * 0.6675 * 1.9},
        {"lightfallsword", 28800 * 2.5 * 0.9025, 28800 * 0.9025, 28800 * 0.9025 * 1.9},
    };
    for (const Triple& t : expected) expectTriple(s, t, "13 stacks, C4, Shenhe");
}

// Without constellation 4 the Physical burst bonus is 1.65 → 0.78375.
TEST(EulaAttacks, NoStacksNoConstellation) {
    MyHomePageState s = eulaState();
    computeEulaAttacks(s);
    const Triple expected[] = {
        {"icetidevortexpress", 4000 * 2.5 * 0.63, 4000 * 0.63, 4000 * 0.63 * 1.9},
        {"roilingrime", 4000 * 2.5 * 0.78375, 4000 * 0.78375, 4000 * 0.78375 * 1.9},
        {"lightfallsword", 8000 * 2.5 * 0.78375, 8000 * 0.78375, 8000 * 0.78375 * 1.9},
    };
    for (const Triple& t : expected) expectTriple(s, t, "plain");
}

}  // namespace
}  // namespace korvath
