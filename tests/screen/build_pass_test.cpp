#include "screen/build_pass.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <random>
#include <type_traits>
#include <cmath>
#include <string>
#include <vector>

#include "equipment/weapon_stat_control.h"
#include "field_expect.h"

namespace korvath {
namespace {

using testing::expectFields;

// Theme numbers of the characters used here.
constexpr int kGanyu = 0, kRaiden = 3, kHutao = 4, kEula = 5, kItto = 6, kZhongli = 8,
              kDiy = 17, kKeqing = 21, kAyaka = 2;

TEST(BuildPassCharacter, ThemeNumberDecidesTheCharacter) {
    MyHomePageState s;
    const std::vector<std::pair<int, std::string>> themes = {
        {0, "ganyu"}, {3, "raiden"}, {4, "hutao"}, {17, "diy"}, {23, "wanderer"}, {12, "xiangling"}};
    for (const auto& [theme, key] : themes) {
        s.character = "somethingelse";  // a handler that writes the key alone has no lasting effect
        runBuildPass(s, theme);
        EXPECT_EQ(s.character, key) << theme;
    }
}

TEST(BuildPassCharacter, ThemeNumberWithoutCharacterKeepsTheCurrentOne) {
    for (int theme : {-1, 24, 99, INT_MIN, INT_MAX}) {
        MyHomePageState s;
        runBuildPass(s, kHutao);
        ASSERT_EQ(s.weapon, "homa");
        const double allHP = s.allHP;
        runBuildPass(s, theme);
        EXPECT_EQ(s.character, "hutao") << theme;
        EXPECT_EQ(s.weapon, "homa") << theme;
        EXPECT_EQ(s.lastcharacter, "hutao") << theme;
        EXPECT_EQ(s.allHP, allHP) << theme;
    }
}

TEST(BuildPassDefaultWeapon, FirstPassEquipsTheThemeCharactersWeapon) {
    MyHomePageState s;
    weaponstatcontrol(s, "rust");
    runBuildPass(s, kGanyu);
    EXPECT_EQ(s.weapon, "amos");
    EXPECT_EQ(s.lastcharacter, "ganyu");
    EXPECT_FALSE(s.manualset);

    MyHomePageState r;
    runBuildPass(r, kRaiden);
    EXPECT_EQ(r.weapon, "engulfinglightning");
    EXPECT_TRUE(r.engulfinglightningpassive1);
    EXPECT_TRUE(r.engulfinglightningpassive2);
}

// One step of a scripted session: what the user does, then the theme of the next redraw and
// the weapon and lastcharacter that must stand after it.
struct SessionStep {
    std::string action;  // "" nothing; "pick:<key>" weapon picker; "import:<key>" build import
    int theme;
    std::string weapon;
    std::string lastcharacter;
};

void runSession(const std::vector<SessionStep>& steps, const std::string& name) {
    MyHomePageState s;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SessionStep& st = steps[i];
        if (st.action.rfind("pick:", 0) == 0) {
            weaponstatcontrol(s, st.action.substr(5));
        } else if (st.action.rfind("import:", 0) == 0) {
            weaponstatcontrol(s, st.action.substr(7));
            s.manualset = true;
        }
        runBuildPass(s, st.theme);
        EXPECT_EQ(s.weapon, st.weapon) << name << " step " << i;
        EXPECT_EQ(s.lastcharacter, st.lastcharacter) << name << " step " << i;
        EXPECT_FALSE(s.manualset) << name << " step " << i;
    }
}

TEST(BuildPassDefaultWeapon, SwitchesPicksImportsAndTheCustomCharacter) {
    runSession({{"", kGanyu, "amos", "ganyu"},
                {"", kHutao, "homa", "hutao"},
                {"", kGanyu, "amos", "ganyu"},
                {"pick:skywardharp", kGanyu, "skywardharp", "ganyu"},  // a talent change redraws
                {"", kGanyu, "skywardharp", "ganyu"},
                {"", kHutao, "homa", "hutao"},
                {"", kGanyu, "amos", "ganyu"}},
               "switch back applies the default again");

    runSession({{"", kGanyu, "amos", "ganyu"},
                {"pick:rust", kGanyu, "rust", "ganyu"},
                {"", kDiy, "rust", "ganyu"},   // the custom character keeps the weapon
                {"", kGanyu, "rust", "ganyu"}, // and back to the same character keeps it too
                {"", kDiy, "rust", "ganyu"},
                {"", kHutao, "homa", "hutao"}},  // to another character: its default
               "custom character");

    runSession({{"", kGanyu, "amos", "ganyu"},
                {"import:whiteblind", kItto, "whiteblind", "itto"},  // imported weapon survives
                {"", kItto, "whiteblind", "itto"},
                {"", kHutao, "homa", "hutao"}},  // a later switch applies the default as usual
               "import");

    runSession({{"", kHutao, "homa", "hutao"},
                {"import:deathmatch", kHutao, "deathmatch", "hutao"},  // same character imported
                {"", kHutao, "deathmatch", "hutao"}},
               "import of the same character");

    runSession({{"", kDiy, "amos", ""},  // first pass on the custom character: nothing recorded
                {"", kGanyu, "amos", "ganyu"},
                {"import:rust", kDiy, "rust", "ganyu"}},  // import onto diy keeps the weapon
               "custom character at start");
}

TEST(BuildPassDefaultWeapon, SharedDefaultWeaponIsEquippedAgainOnASwitch) {
    struct Case {
        int from, to;
        std::string weapon;
        int atkAt80;  // the weapon's base ATK at level 80
    };
    for (const Case& c : {Case{kHutao, kZhongli, "homa", 532}, Case{kZhongli, kHutao, "homa", 532},
                          Case{kAyaka, kKeqing, "mistsplitterreforged", 590},
                          Case{kKeqing, kAyaka, "mistsplitterreforged", 590}}) {
        MyHomePageState s;
        runBuildPass(s, c.from);
        ASSERT_EQ(s.weapon, c.weapon);
        // A stale table entry shows whether the weapon's tables were filled again.
        s.weaponatkbylevel[80] = 1;
        runBuildPass(s, c.to);
        EXPECT_EQ(s.weapon, c.weapon);
        EXPECT_EQ(s.weaponatkbylevel.at(80), c.atkAt80) << c.from << "->" << c.to;
        EXPECT_EQ(s.weaponatk, c.atkAt80);
    }
}

TEST(BuildPassDefaultWeapon, DefaultWeaponTable) {
    EXPECT_EQ(defaultWeaponOf("ganyu"), "amos");
    EXPECT_EQ(defaultWeaponOf("zhongli"), "homa");
    EXPECT_EQ(defaultWeaponOf("wanderer"), "tulaytullah");
    EXPECT_EQ(defaultWeaponOf("nahida"), "atfd");
    EXPECT_FALSE(defaultWeaponOf("diy").has_value());
    EXPECT_FALSE(defaultWeaponOf("").has_value());
}

TEST(BuildPassTalentBuffs, ReadForEveryCharacterAtTheCurrentLevels) {
    for (int theme : {kGanyu, kDiy, kItto}) {
        MyHomePageState s;
        s.eburstlv = 12;
        s.eskilllv = 3;
        runBuildPass(s, theme);
        expectFields(s,
                     {{"suiyuunormalatkdmgbonuspercent", 20.0},
                      {"royaldescentbeholdittotheevildef2atkpercent", 115.2},
                      {"baneofallevilbonusdmgpercent", 104.3},
                      {"namisendmgbonuspercent", 0.65}},
                     std::to_string(theme));
    }
}

TEST(BuildPassTalentBuffs, RaidenAndEulaRowsOnlyWhileCurrent) {
    MyHomePageState s;
    s.eskilllv = 4;
    runBuildPass(s, kGanyu);
    EXPECT_EQ(s.transcendenceburstbuff, 0.0);
    EXPECT_EQ(s.icetideresdecreasepercent, 0);

    runBuildPass(s, kRaiden);
    EXPECT_EQ(s.transcendenceburstbuff, 0.25);
    runBuildPass(s, kEula);
    EXPECT_EQ(s.icetideresdecreasepercent, 19);

    // Another character leaves both at the values last stored.
    s.eskilllv = 10;
    runBuildPass(s, kHutao);
    EXPECT_EQ(s.transcendenceburstbuff, 0.25);
    EXPECT_EQ(s.icetideresdecreasepercent, 19);
    runBuildPass(s, kEula);
    EXPECT_EQ(s.icetideresdecreasepercent, 25);
}

TEST(BuildPassTalentBuffs, LevelOutsideTheTablesKeepsTheLastValues) {
    MyHomePageState s;
    s.eburstlv = 5;
    s.eskilllv = 5;
    runBuildPass(s, kRaiden);
    for (int level : {0, 16, -3, INT_MAX}) {
        s.eburstlv = level;
        s.eskilllv = level;
        runBuildPass(s, kRaiden);
        expectFields(s,
                     {{"royaldescentbeholdittotheevildef2atkpercent", 76.32},
                      {"baneofallevilbonusdmgpercent", 73.5},
                      {"namisendmgbonuspercent", 0.76},
                      {"suiyuunormalatkdmgbonuspercent", 15.0},
                      {"transcendenceburstbuff", 0.26}},
                     std::to_string(level));
    }
}

// An imported build can hold anything: keys that no table has, levels between the slider stops,
// huge numbers. The pass must run through, keep the looked-up fields it cannot refresh and
// keep every whole number in range.
TEST(BuildPassRobustness, OddImportedBuildRunsThroughAndKeepsLookedUpFields) {
    MyHomePageState s;
    runBuildPass(s, kHutao);
    const int lvlhp = s.lvlhp, lvldef = s.lvldef, levelatk = s.levelatk, weaponatk = s.weaponatk;
    const int a1hp = s.a1hp, a2atk = s.a2atk;
    const double a5CDmain = s.a5CDmain, a3atkpercentMain = s.a3atkpercentMain;
    const double weaponCD = s.weaponCD;

    s.level = 85;
    s.weaponlv = 83;
    s.fstar = 3;
    s.pstar = 6;
    s.slv = 7;
    s.clv = 21;
    s.artifact3mainstatcat = 99;
    s.artifact4mainstatcat = -1;
    s.artifact5mainstatcat = 0;
    s.eskilllv = 0;
    s.eburstlv = 99;
    s.hutaoparamitaOn = true;  // reads Hu Tao's table at a skill level it does not hold
    s.bennetqOn = true;
    s.bennetqlv = 40;
    s.kujoeOn = true;
    s.kujoelv = -2;
    s.goroue1On = true;
    s.gorouelv = 0;
    s.enemydefinput = INT_MAX;
    s.nahidaconstellation2On1 = true;
    s.manualbasicatkOn = true;
    s.manualbasicatk = INT_MAX;
    s.manualEMOn = true;
    s.manualEM = INT_MAX;
    s.stat1EMOn = true;
    s.stat1EM = INT_MAX;
    s.weaponref = INT_MAX;
    s.troupe2pc = true;
    EXPECT_NO_THROW(runBuildPass(s, kHutao));

    EXPECT_EQ(s.lvlhp, lvlhp);
    EXPECT_EQ(s.lvldef, lvldef);
    EXPECT_EQ(s.levelatk, levelatk);
    EXPECT_EQ(s.weaponatk, weaponatk);
    EXPECT_EQ(s.a1hp, a1hp);
    EXPECT_EQ(s.a2atk, a2atk);
    EXPECT_EQ(s.a5CDmain, a5CDmain);
    EXPECT_EQ(s.a3atkpercentMain, a3atkpercentMain);
    EXPECT_EQ(s.weaponCD, weaponCD);
    EXPECT_EQ(s.weaponCR, 0.0);
    EXPECT_EQ(s.enemydefdebuff, INT_MAX);
    EXPECT_EQ(s.basicatk, INT_MAX);
    EXPECT_EQ(s.bonusEM, INT_MAX);
    EXPECT_EQ(s.allEM, INT_MAX);
    EXPECT_EQ(s.a3percentatkMain, 0.0);
    EXPECT_TRUE(std::isfinite(s.allHP));
    EXPECT_TRUE(std::isfinite(s.alldef));
    EXPECT_TRUE(std::isfinite(s.allatk));
}

TEST(BuildPassRobustness, UnknownCharacterAndWeaponKeys) {
    MyHomePageState s;
    runBuildPass(s, kGanyu);
    const int lvlhp = s.lvlhp;
    const double baseCD = s.baseCD;
    // An import of a character that no table knows, whose theme number is out of range.
    s.character = "stranger";
    weaponstatcontrol(s, "nosuchweapon");
    s.manualset = true;
    EXPECT_NO_THROW(runBuildPass(s, -1));
    EXPECT_EQ(s.character, "stranger");
    EXPECT_EQ(s.weapon, "nosuchweapon");
    EXPECT_EQ(s.lastcharacter, "ganyu");
    EXPECT_FALSE(s.manualset);
    EXPECT_EQ(s.lvlhp, lvlhp);     // no row: the base stats keep their values
    EXPECT_EQ(s.baseER, 100.0);    // no ascension row: the defaults
    EXPECT_EQ(s.baseCR, 5.0);
    EXPECT_EQ(s.baseCD, 50.0);
    EXPECT_NE(baseCD, 50.0);
    EXPECT_EQ(s.weaponatk, 0);     // an unknown weapon has base ATK 0 at every level
}

}  // namespace
}  // namespace korvath

namespace korvath {
namespace {

// Every whole-number and decimal field of the state set to values from the far ends of their
// ranges and in between, as a tampered build text could hold them; the pass must run through
// and leave the whole-number totals in range.
TEST(BuildPassRobustness, ScrambledStatesRunThrough) {
    std::mt19937 random(20240611);
    const int ints[] = {INT_MIN, INT_MIN + 1, -1000, -1, 0, 1, 2, 3, 4, 5, 7, 15, 20, 85, 90, 1000,
                        INT_MAX - 1, INT_MAX};
    const double doubles[] = {-1e308, -1e9, -1.5, 0.0, 0.5, 46.6, 1e9, 1e308};
    const char* keys[] = {"ganyu", "hutao", "raiden", "nilou", "nahida", "diy", "", "zz",
                          "homa", "catch", "polarstar", "khaj", "widsith", "atfd", "wolf"};
    for (int round = 0; round < 200; ++round) {
        MyHomePageState s;
        forEachField(s, [&](std::string_view name, auto& field) {
            using T = std::remove_reference_t<decltype(field)>;
            if constexpr (std::is_same_v<T, int>) {
                field = ints[random() % std::size(ints)];
            } else if constexpr (std::is_same_v<T, double>) {
                field = doubles[random() % std::size(doubles)];
            } else if constexpr (std::is_same_v<T, bool>) {
                field = random() % 2 == 0;
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (name == "character" || name == "weapon" || name == "lastcharacter")
                    field = keys[random() % std::size(keys)];
            }
        });
        const int theme = static_cast<int>(random() % 30) - 3;
        EXPECT_NO_THROW(runBuildPass(s, theme)) << round;
        EXPECT_NO_THROW(runBuildPass(s, theme)) << round;
        EXPECT_FALSE(s.manualset);
    }
}

}  // namespace
}  // namespace korvath
