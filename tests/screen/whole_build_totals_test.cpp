// Whole builds through the build pass, each total checked against a hand computation of its
// formula written out here with the game's table values (base stats of the character at its
// level, the weapon's row at its level, the 5-star level-20 main stats).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "field_expect.h"
#include "screen/build_pass.h"

namespace korvath {
namespace {

using testing::expectFields;
using testing::FieldValue;

// 5-star level-20 main stats.
constexpr double kFlowerHP = 4780, kPlumeATK = 311, kPercentMain = 46.6, kDefMain = 58.3,
                 kERMain = 51.8, kCRMain = 31.1, kCDMain = 62.2;
constexpr int kEMMain = 187;

struct WholeBuild {
    std::string name;
    std::function<void(MyHomePageState&)> setup;  // the user's inputs, then the passes
    std::vector<FieldValue> expected;
};

// The initial state at theme 0: Ganyu 80, Amos' Bow 80 R1, Blizzard Strayer 4-piece, sands
// ATK%, goblet Cryo, circlet CRIT DMG, no sub stats.
WholeBuild initialGanyu() {
    const double lvlhp = 8643, lvldef = 556;
    const double basicatk = 295 + 532;  // Ganyu 80 + Amos 80
    const double weaponatkpercentstat = basicatk * 45.3 / 100;
    const double a3percentatkMain = basicatk * kPercentMain / 100;
    const double bonusatk = weaponatkpercentstat + kPlumeATK + a3percentatkMain;
    return {"initial Ganyu",
            [](MyHomePageState& s) { runBuildPass(s, 0); },
            {{"enemydefdebuff", 0},
             {"baseER", 100},
             {"a3ERpercentMain", kERMain},
             {"a3percentERMain", 0},
             {"bonusER", 0},
             {"allER", 100},
             {"lvlhp", lvlhp},
             {"a1hp", kFlowerHP},
             {"a3HPpercentMain", kPercentMain},
             {"a3percentHPMain", 0},
             {"bonusHP", kFlowerHP},
             {"allHP", lvlhp + kFlowerHP},
             {"lvldef", lvldef},
             {"a5defpercentMain", kDefMain},
             {"bonusdef", 0},
             {"alldef", lvldef},
             {"a3EMmain", kEMMain},
             {"a3EM", 0},
             {"lvlEM", 0},
             {"bonusEM", 0},
             {"teamMaxEM", 0},
             {"allEM", 0},
             {"levelatk", 295},
             {"weaponatk", 532},
             {"basicatk", basicatk},
             {"weaponatkpercent", 45.3},
             {"weaponatkpercentstat", weaponatkpercentstat},
             {"a2atk", kPlumeATK},
             {"a3percentatkMain", a3percentatkMain},
             {"a4percentatkMain", 0},
             {"bonusatk", bonusatk},
             {"allatk", basicatk + bonusatk},
             {"baseCR", 5},
             {"weaponCR", 0},
             {"a5CRmain", kCRMain},
             {"a5CR", 0},
             {"bonusCR", 20 + 20},  // Blizzard Strayer 4-piece and its frozen part
             {"allCR", 5 + 40},
             {"burstCR", 0},
             {"baseCD", 78.8},
             {"weaponCD", 0},
             {"a5CDmain", kCDMain},
             {"a5CD", kCDMain},
             {"bonusCD", kCDMain},
             {"allCD", 78.8 + kCDMain}}};
}

// Hu Tao at 90 after a switch from Ganyu: Staff of Homa 90 R1 by default, sands HP%, goblet
// Pyro, circlet CRIT Rate, sub stats on four slots, Paramita and Homa's low-HP passive, Pyro
// resonance and Bennett's burst with C1.
WholeBuild hutaoAfterSwitch() {
    const double lvlhp = 15552, lvldef = 876;
    const double a1percenthp = lvlhp * 9.9 / 100;
    const double a3percentHPMain = lvlhp * kPercentMain / 100;
    const double homaHP = (5.0 * 1 + 15) / 100 * lvlhp;
    const double bonusHP = a1percenthp + 0 + kFlowerHP + 299 + a3percentHPMain + homaHP;
    const double allHP = lvlhp + bonusHP;

    const double basicatk = 106 + 608;  // Hu Tao 90 + Homa 90
    const double a4percentatk = basicatk * 5.8 / 100;
    const double pyro = basicatk * 25 / 100;
    const double bennett = 500 * (89.6 + 20) / 100;  // his burst at level 8, C1
    const double homa = allHP * (0.6 + 0.2 * 1) / 100;
    const double homaLow = allHP * (0.8 + 0.2 * 1) / 100;
    const double paramita = std::min(allHP * 6.26 / 100, 4 * basicatk);  // skill level 10
    // Flat ATK on the flower counts, on the plume it does not.
    const double bonusatk =
        19 + kPlumeATK + a4percentatk + pyro + bennett + homa + homaLow + paramita;

    return {"Hu Tao after a character switch",
            [](MyHomePageState& s) {
                runBuildPass(s, 0);
                s.level = 90;
                s.weaponlv = 90;
                s.eskilllv = 10;
                s.artifact3mainstatcat = 1;
                s.artifact4mainstatcat = 6;
                s.artifact5mainstatcat = 5;
                s.stat1hppercentOn = true, s.stat1hppercent = 9.9;
                s.stat1atkOn = true, s.stat1atk = 19;
                s.stat2hpOn = true, s.stat2hp = 299;
                s.stat2atkOn = true, s.stat2atk = 33;
                s.stat3CRpercentOn = true, s.stat3CRpercent = 10.5;
                s.stat4CDpercentOn = true, s.stat4CDpercent = 21.0;
                s.stat4atkpercentOn = true, s.stat4atkpercent = 5.8;
                s.stat5EMOn = true, s.stat5EM = 40;
                s.hutaoparamitaOn = true;
                s.hpbelow50On = true;
                s.pyro2On = true;
                s.bennetqOn = true;
                s.bennetc1On = true;
                runBuildPass(s, 4);
            },
            {{"allER", 100},
             {"lvlhp", lvlhp},
             {"weaponHPpercentstat", 0},
             {"a1percenthp", a1percenthp},
             {"a3percentHPMain", a3percentHPMain},
             {"bonusHP", bonusHP},
             {"allHP", allHP},
             {"alldef", lvldef},
             {"bonusEM", 40},
             {"allEM", 40},
             {"basicatk", basicatk},
             {"weaponatkpercent", 0},
             {"weaponatkpercentstat", 0},
             {"a4percentatk", a4percentatk},
             {"a3percentatkMain", 0},
             {"bonusatk", bonusatk},
             {"allatk", basicatk + bonusatk},
             {"a5CR", kCRMain},
             {"bonusCR", kCRMain + 10.5 + 20 + 20},
             {"allCR", 5 + kCRMain + 10.5 + 20 + 20},
             {"weaponCD", 66.2},
             {"a5CD", 0},
             {"bonusCD", 66.2 + 21.0},
             {"allCD", 88.4 + 66.2 + 21.0},
             {"burstCR", 0}}};
}

// Raiden at 90 with her default Engulfing Lightning 90 R1: sands ER, an ER sub stat, both
// passives; her ATK bonus follows her energy recharge.
WholeBuild raidenDefaultWeapon() {
    const double baseER = 132;
    const double bonusER = 55.1 + kERMain + 6.5 + (5.0 * 1 + 25);
    const double allER = baseER + bonusER;
    const double basicatk = 337 + 608;
    const double el = (basicatk / 100) * std::min((allER - 100) * (7.0 * 1 + 21) / 100, 10.0 * 1 + 70);
    const double bonusatk = kPlumeATK + el;
    return {"Raiden with her default weapon",
            [](MyHomePageState& s) {
                s.level = 90;
                s.weaponlv = 90;
                s.artifact3mainstatcat = 5;
                s.artifact4mainstatcat = 9;
                s.stat1ERpercentOn = true, s.stat1ERpercent = 6.5;
                s.eskilllv = 8;
                runBuildPass(s, 3);
            },
            {{"baseER", baseER},
             {"weaponERpercent", 55.1},
             {"a3percentERMain", kERMain},
             {"bonusER", bonusER},
             {"allER", allER},
             {"allHP", 12907 + kFlowerHP},
             {"alldef", 789},
             {"allEM", 0},
             {"basicatk", basicatk},
             {"bonusatk", bonusatk},
             {"allatk", basicatk + bonusatk},
             {"transcendenceburstbuff", 0.29},
             {"allCR", 5 + 40},
             {"baseCD", 50},
             {"allCD", 50 + kCDMain}}};
}

// The custom character, reached from Ganyu: no base stats, Amos' Bow stays, every manual
// adjustment on.
WholeBuild customCharacter() {
    const double basicatk = 0 + 532 + 100;
    const double bonusatk = basicatk * 45.3 / 100 + kPlumeATK + basicatk * kPercentMain / 100 +
                            50 + basicatk * 10 / 100;
    return {"custom character",
            [](MyHomePageState& s) {
                runBuildPass(s, 0);
                s.level = 50;
                s.manualbasicatkOn = true, s.manualbasicatk = 100;
                s.manualatkOn = true, s.manualatk = 50;
                s.manualatkpercentOn = true, s.manualatkpercent = 10;
                s.manualhppercentOn = true, s.manualhppercent = 30;
                s.manualdefpercentOn = true, s.manualdefpercent = 20;
                s.manualEMOn = true, s.manualEM = 120;
                s.manualERpercentOn = true, s.manualERpercent = 25;
                s.manualCRpercentOn = true, s.manualCRpercent = 12;
                s.manualCDpercentOn = true, s.manualCDpercent = 34;
                s.stat3defOn = true, s.stat3def = 23;
                runBuildPass(s, 17);
            },
            {{"lvlhp", 0},
             {"bonusHP", kFlowerHP},
             {"allHP", kFlowerHP},
             {"lvldef", 0},
             {"alldef", 23},
             {"allEM", 120},
             {"allER", 125},
             {"levelatk", 0},
             {"basicatk", basicatk},
             {"bonusatk", bonusatk},
             {"allatk", basicatk + bonusatk},
             {"allCR", 5 + 40 + 12},
             {"allCD", 50 + kCDMain + 34}}};
}

TEST(WholeBuildTotals, EveryTotalMatchesTheHandComputation) {
    for (const WholeBuild& build :
         {initialGanyu(), hutaoAfterSwitch(), raidenDefaultWeapon(), customCharacter()}) {
        MyHomePageState s;
        build.setup(s);
        for (const FieldValue& e : build.expected)
            expectFields(s, {e}, build.name);
    }
}

TEST(WholeBuildTotals, CustomCharacterKeepsThePreviousWeapon) {
    MyHomePageState s;
    runBuildPass(s, 0);
    runBuildPass(s, 17);
    EXPECT_EQ(s.character, "diy");
    EXPECT_EQ(s.weapon, "amos");
    EXPECT_EQ(s.lastcharacter, "ganyu");
}

TEST(WholeBuildTotals, RepeatedPassesGiveTheSameValues) {
    MyHomePageState a;
    hutaoAfterSwitch().setup(a);
    MyHomePageState b = a;
    runBuildPass(b, 4);
    runBuildPass(b, 4);
    EXPECT_EQ(a.allHP, b.allHP);
    EXPECT_EQ(a.allatk, b.allatk);
    EXPECT_EQ(a.allCR, b.allCR);
    EXPECT_EQ(a.allCD, b.allCD);
    EXPECT_EQ(a.allEM, b.allEM);
}

}  // namespace
}  // namespace korvath
