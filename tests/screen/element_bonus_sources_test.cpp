// Every source of the eight element bonuses, through the build pass, with all eight bonuses
// checked in each build so that a term counted for the wrong element fails as well as a missing
// one. One build switches on every source that does not name a character or a weapon; tables
// of small builds cover each goblet, the two weapons named by a term and every character's own
// terms (each with Mistsplitter's element passive, which goes to the character's own element).
// Weapon refinement 2 throughout; expected values worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "equipment/weapon_stat_control.h"
#include "field_expect.h"
#include "screen/build_pass.h"

namespace korvath {
namespace {

using testing::expectFields;

constexpr int kGanyu = 0, kYoimiya = 1, kAyaka = 2, kRaiden = 3, kHutao = 4, kEula = 5, kItto = 6,
              kZhongli = 8, kYae = 9, kXingqiu = 11, kXiangling = 12, kTartaglia = 14,
              kKokomi = 15, kTighnari = 16, kCyno = 19, kKeqing = 21, kWanderer = 23;

constexpr double r = 2;

// Physical, Pyro, Hydro, Cryo, Electro, Anemo, Geo, Dendro.
using Bonuses = std::array<double, 8>;
const char* const kBonusFields[] = {"bonusPhysicalDMGpercent", "bonusPyroDMGpercent",
                                    "bonusHydroDMGpercent",    "bonusCryoDMGpercent",
                                    "bonusElectroDMGpercent",  "bonusAnemoDMGpercent",
                                    "bonusGeoDMGpercent",      "bonusDendroDMGpercent"};

using Inputs = std::function<void(MyHomePageState&)>;

// After the first pass on `theme`: the default weapon swapped for the stat-less custom sword
// (none of its passives on), level 90, refinement 2, no set, an ATK% goblet.
MyHomePageState bareBuild(int theme, const Inputs& inputs) {
    MyHomePageState s;
    runBuildPass(s, theme);
    weaponstatcontrol(s, "sword");
    s.level = 90;
    s.weaponlv = 90;
    s.weaponref = static_cast<int>(r);
    s.blizzard2pc = s.blizzard4pc = s.blizzard4pcextra = false;
    s.artifact4mainstatcat = 2;
    inputs(s);
    runBuildPass(s, theme);
    return s;
}

void expectBonuses(const MyHomePageState& s, const Bonuses& expected, const std::string& what) {
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectFields(s, {{kBonusFields[i], expected[i]}}, what);
}

// Itto (Geo, no element term of his own) with every source that names no character or weapon,
// and every other character's own switches on, which must add nothing for him.
TEST(ElementBonusSources, EverySourceThatNamesNoCharacterOrWeapon) {
    const MyHomePageState s = bareBuild(kItto, [](MyHomePageState& st) {
        st.weaponPhysicalDMGpercentbylevel = {{90, 1.5}};
        st.weaponPyroDMGpercentbylevel = {{90, 2.5}};
        st.weaponHydroDMGpercentbylevel = {{90, 3.5}};
        st.weaponCryoDMGpercentbylevel = {{90, 4.5}};
        st.weaponElectroDMGpercentbylevel = {{90, 5.5}};
        st.weaponAnemoDMGpercentbylevel = {{90, 6.5}};
        st.weaponGeoDMGpercentbylevel = {{90, 7.5}};
        st.weaponDendroDMGpercentbylevel = {{90, 8.5}};
        st.mistsplitterreforgedpassive1 = true;
        st.mistsplitterreforgedpassive2 = true, st.mistsplitterreforgedstack = 2;
        st.kazuhatOn = true, st.kazuhaem = 500;
        st.pale2pc = st.pale4pc = true, st.palestack = 2;
        st.blood2pc = true;
        st.witch2pc = st.witch4pc = true, st.witchstack = 2;
        st.heartofdepth2pc = true;
        st.blizzard2pc = st.shenheqOn = true;
        st.thunderbird2pc = true;
        st.viridescent2pc = st.desert2pc = true;
        st.faruzanqOn = true, st.faruzanqlv = 11;
        st.husk4pc = true, st.huskstack = 3;
        st.goroue3On = st.archaic2pc = true;
        st.deepwood2pc = true;
        // Other characters' own terms.
        st.eulac1On = st.yoimiyabonfiresOn = st.hpbelow50On = st.xianglingc6On = true;
        st.yoimiyatricksstack = 5;
        st.xingqiutalentOn = st.kokomic6On = st.ganyuharmonyOn = st.ayakakantenOn = true;
        st.yaec4On = st.cynoc2On = st.keqingc6On = st.tighnaric2On = true;
        st.cynoc2stack = 2, st.keqingc6stack = 2;
    });
    const double mistsplitter = 3 * r + 9;    // the first passive, seven elements
    const double ownElement = 4 * r + 12;     // the element passive at 2 stacks, Geo for Itto
    const double kazuha = 500 * 0.04;         // Pyro, Hydro, Cryo, Electro
    expectBonuses(s,
                  {1.5 + (25 + 25) + 25,
                   2.5 + mistsplitter + (15 + 7.5 * 2) + kazuha,
                   3.5 + mistsplitter + kazuha + 15,
                   4.5 + 15 + kazuha + 15 + mistsplitter,
                   5.5 + kazuha + 15 + mistsplitter,
                   6.5 + 15 + 15 + mistsplitter + 34.2,
                   7.5 + mistsplitter + ownElement + 6 * 3 + 15 + 15,
                   8.5 + mistsplitter + 15},
                  "every shared source on Itto");
    expectFields(s, {{"weaponPyroDMGpercent", 2.5}, {"weaponDendroDMGpercent", 8.5}}, "weapon parts");
}

// Each goblet counts for its own element only (5-star level 20: Physical 58.3, the others 46.6).
TEST(ElementBonusSources, EachGobletForItsOwnElement) {
    for (int code = 5; code <= 12; ++code) {
        const MyHomePageState s =
            bareBuild(kItto, [code](MyHomePageState& st) { st.artifact4mainstatcat = code; });
        Bonuses expected{};
        expected[static_cast<std::size_t>(code - 5)] = code == 5 ? 58.3 : 46.6;
        expectBonuses(s, expected, "goblet " + std::to_string(code));
    }
}

TEST(ElementBonusSources, WeaponsNamedByATerm) {
    const double w = 3 * r + 9;
    for (const char* weapon : {"haran", "hunter"}) {
        const MyHomePageState s =
            bareBuild(kItto, [weapon](MyHomePageState& st) { st.weapon = weapon; });
        expectBonuses(s, {0, w, w, w, w, w, w, w}, weapon);
    }
}

// Each character with its own switches and Mistsplitter's element passive at one stack
// (2r + 6 = 10) for its own element; levels 90, so the ascension bonuses are 28.8.
TEST(ElementBonusSources, CharactersOwnTerms) {
    const double m = 2 * r + 6;
    struct Case {
        const char* name;
        int theme;
        Inputs inputs;
        Bonuses expected;
    };
    const std::vector<Case> cases = {
        {"eula C1", kEula, [](MyHomePageState& s) { s.eulac1On = true; },
         {30, 0, 0, m, 0, 0, 0, 0}},
        {"yoimiya, 4 stacks and bonfires", kYoimiya,
         [](MyHomePageState& s) {
             s.yoimiyatricksstack = 4;
             s.yoimiyabonfiresOn = true;
         },
         {0, 2 * 4 + 25 + m, 0, 0, 0, 0, 0, 0}},
        {"hu tao below half HP", kHutao, [](MyHomePageState& s) { s.hpbelow50On = true; },
         {0, 33 + m, 0, 0, 0, 0, 0, 0}},
        {"xiangling C6", kXiangling, [](MyHomePageState& s) { s.xianglingc6On = true; },
         {0, 15 + m, 0, 0, 0, 0, 0, 0}},
        {"xingqiu's talent", kXingqiu, [](MyHomePageState& s) { s.xingqiutalentOn = true; },
         {0, 0, 20 + m, 0, 0, 0, 0, 0}},
        {"kokomi C6", kKokomi, [](MyHomePageState& s) { s.kokomic6On = true; },
         {0, 0, 28.8 + m + 40, 0, 0, 0, 0, 0}},
        {"tartaglia", kTartaglia, [](MyHomePageState&) {}, {0, 0, 28.8 + m, 0, 0, 0, 0, 0}},
        {"ganyu's harmony", kGanyu, [](MyHomePageState& s) { s.ganyuharmonyOn = true; },
         {0, 0, 0, 20 + m, 0, 0, 0, 0}},
        {"ayaka's kanten", kAyaka, [](MyHomePageState& s) { s.ayakakantenOn = true; },
         {0, 0, 0, 18 + m, 0, 0, 0, 0}},
        // Raiden at 90: energy recharge 132.
        {"raiden", kRaiden, [](MyHomePageState&) {}, {0, 0, 0, 0, m + (132 - 100) * 0.4, 0, 0, 0}},
        {"yae C4", kYae, [](MyHomePageState& s) { s.yaec4On = true; },
         {0, 0, 0, 0, m + 20, 0, 0, 0}},
        {"cyno C2, 3 stacks", kCyno,
         [](MyHomePageState& s) {
             s.cynoc2On = true;
             s.cynoc2stack = 3;
         },
         {0, 0, 0, 0, m + 10 * 3, 0, 0, 0}},
        {"keqing C6, 2 stacks", kKeqing,
         [](MyHomePageState& s) {
             s.keqingc6On = true;
             s.keqingc6stack = 2;
         },
         {0, 0, 0, 0, m + 6 * 2, 0, 0, 0}},
        {"wanderer", kWanderer, [](MyHomePageState&) {}, {0, 0, 0, 0, 0, m, 0, 0}},
        {"zhongli", kZhongli, [](MyHomePageState&) {}, {0, 0, 0, 0, 0, 0, 28.8 + m, 0}},
        {"tighnari C2", kTighnari, [](MyHomePageState& s) { s.tighnaric2On = true; },
         {0, 0, 0, 0, 0, 0, 0, 28.8 + m + 20}},
    };
    for (const Case& c : cases) {
        const MyHomePageState s = bareBuild(c.theme, [&c](MyHomePageState& st) {
            st.mistsplitterreforgedpassive2 = true;
            st.mistsplitterreforgedstack = 1;
            c.inputs(st);
        });
        expectBonuses(s, c.expected, c.name);
    }
}

}  // namespace
}  // namespace korvath
