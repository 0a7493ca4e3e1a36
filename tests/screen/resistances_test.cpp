// The element bonuses and the enemy's resistances with their damage factors, for whole builds
// and for resistances around every border of the factor curve; expected values by hand.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "field_expect.h"
#include "screen/build_pass.h"
#include "screen/element_bonuses_resistances.h"

namespace korvath {
namespace {

using testing::expectFields;
using testing::FieldValue;

constexpr int kGanyu = 0, kAyaka = 2, kRaiden = 3, kHutao = 4, kEula = 5, kZhongli = 8, kAyato = 10,
              kXingqiu = 11, kXiangling = 12, kTartaglia = 14, kKokomi = 15, kTighnari = 16,
              kNilou = 18, kKeqing = 21;

constexpr double kElementMain = 46.6;   // 5-star level-20 elemental goblet
constexpr double kPhysicalMain = 58.3;  // 5-star level-20 Physical goblet

struct Case {
    std::string name;
    int theme;
    std::function<void(MyHomePageState&)> setup;  // after the pass, before the stage
    std::vector<FieldValue> expected;
};

void runCase(const Case& c) {
    MyHomePageState s;
    runBuildPass(s, c.theme);
    c.setup(s);
    computeElementBonusesAndResistances(s);
    for (const FieldValue& e : c.expected) expectFields(s, {e}, c.name);
}

// A state without any element bonus of its own: a goblet of another stat, no Blizzard
// Strayer, a weapon without passives.
void noBonuses(MyHomePageState& s, const char* weaponType) {
    s.artifact4mainstatcat = 2;
    s.blizzard2pc = false;
    s.blizzard4pc = false;
    s.blizzard4pcextra = false;
    s.mistsplitterreforgedpassive1 = false;
    s.mistsplitterreforgedpassive2 = false;
    s.weapon = weaponType;
}

const char* const kBonusFields[] = {"bonusPhysicalDMGpercent", "bonusPyroDMGpercent",
                                    "bonusHydroDMGpercent",    "bonusCryoDMGpercent",
                                    "bonusElectroDMGpercent",  "bonusAnemoDMGpercent",
                                    "bonusGeoDMGpercent",      "bonusDendroDMGpercent"};

// Expected bonuses in the order Physical, Pyro, Hydro, Cryo, Electro, Anemo, Geo, Dendro.
std::vector<FieldValue> bonuses(const std::array<double, 8>& v) {
    std::vector<FieldValue> out;
    for (std::size_t i = 0; i < v.size(); ++i) out.push_back({kBonusFields[i], v[i]});
    return out;
}

TEST(ElementBonuses, InitialGanyu) {
    // Cryo goblet 46.6 and Blizzard Strayer 2 pieces 15; every goblet main is stored, only the
    // Cryo one counts.
    runCase({"initial Ganyu",
             kGanyu,
             [](auto&) {},
             {{"levelCryoDMGpercent", 0},
              {"weaponCryoDMGpercent", 0},
              {"a4PhysicalDMGpercentMain", kPhysicalMain},
              {"a4PhysicalDMGpercent", 0},
              {"a4PyroDMGpercentMain", kElementMain},
              {"a4HydroDMGpercentMain", kElementMain},
              {"a4CryoDMGpercentMain", kElementMain},
              {"a4ElectroDMGpercentMain", kElementMain},
              {"a4AnemoDMGpercentMain", kElementMain},
              {"a4GeoDMGpercentMain", kElementMain},
              {"a4DendroDMGpercentMain", kElementMain},
              {"a4CryoDMGpercent", kElementMain},
              {"a4PyroDMGpercent", 0},
              {"a4DendroDMGpercent", 0},
              {"bonusCryoDMGpercent", kElementMain + 15},
              {"bonusPhysicalDMGpercent", 0},
              {"bonusPyroDMGpercent", 0},
              {"bonusDendroDMGpercent", 0}}});
}

TEST(ElementBonuses, WholeBuilds) {
    const std::vector<Case> cases = {
        // Staff of Homa has no elemental bonus; Pyro goblet, Sanguine Rouge 33, Crimson Witch
        // 2 pieces with 4 pieces at 3 stacks: 15 + 7.5 × 3.
        {"Hu Tao with a Pyro goblet",
         kHutao,
         [](auto& s) {
             s.artifact4mainstatcat = 6;
             s.hpbelow50On = true;
             s.witch2pc = true;
             s.witch4pc = true;
             s.witchstack = 3;
         },
         {{"a4PyroDMGpercent", kElementMain},
          {"a4HydroDMGpercentMain", kElementMain},
          {"a4HydroDMGpercent", 0},
          {"bonusPyroDMGpercent", kElementMain + (15 + 7.5 * 3) + 33},
          {"bonusHydroDMGpercent", 0}}},
        // Song of Broken Pines at 90 gives 20.7 Physical; Physical goblet; Pale Flame 2 pieces
        // with 4 pieces at 2 stacks 50; Eula's constellation 1 30; Bloodstained 25.
        {"Eula's Physical",
         kEula,
         [](auto& s) {
             s.weaponlv = 90;
             s.artifact4mainstatcat = 5;
             s.pale2pc = true;
             s.pale4pc = true;
             s.palestack = 2;
             s.eulac1On = true;
             s.blood2pc = true;
         },
         {{"weaponPhysicalDMGpercent", 20.7},
          {"a4PhysicalDMGpercent", kPhysicalMain},
          {"bonusPhysicalDMGpercent", 0 + 20.7 + kPhysicalMain + 50 + 30 + 25},
          {"bonusCryoDMGpercent", 15}}},
        {"Pale Flame at one stack",
         kEula,
         [](auto& s) {
             s.weaponlv = 90;
             s.artifact4mainstatcat = 2;
             s.pale2pc = true;
             s.pale4pc = true;
             s.palestack = 1;
         },
         {{"bonusPhysicalDMGpercent", 20.7 + 25}}},
        // Mistsplitter R1 at 3 stacks: 12 for the seven elements, 28 more for Cryo.
        {"Ayaka's Mistsplitter", kAyaka, [](auto& s) { s.artifact4mainstatcat = 2; },
         bonuses({0, 12, 12, 15 + 12 + 28, 12, 12, 12, 12})},
        {"Mistsplitter at 1 stack on Keqing", kKeqing,
         [](auto& s) {
             noBonuses(s, "sword");
             s.weapon = "mistsplitterreforged";
             s.mistsplitterreforgedpassive1 = true;
             s.mistsplitterreforgedpassive2 = true;
             s.mistsplitterreforgedstack = 1;
             s.keqingc6On = false;
         },
         bonuses({0, 12, 12, 12, 12 + 8, 12, 12, 12})},
        {"Mistsplitter at 2 stacks, refinement 2, on Keqing", kKeqing,
         [](auto& s) {
             noBonuses(s, "sword");
             s.mistsplitterreforgedpassive1 = true;
             s.mistsplitterreforgedpassive2 = true;
             s.mistsplitterreforgedstack = 2;
             s.weaponref = 2;
             s.keqingc6On = true;
             s.keqingc6stack = 3;
         },
         bonuses({0, 15, 15, 15, 15 + 20 + 6 * 3, 15, 15, 15})},
        // Haran R1 on Ayato: 12 to the seven elements.
        {"Ayato's Haran", kAyato, [](auto& s) { noBonuses(s, "haran"); },
         bonuses({0, 12, 12, 12, 12, 12, 12, 12})},
        // Tighnari at 80: his own Dendro 21.6, Hunter's Path R1 12 to the seven elements,
        // Deepwood 2 pieces 15, constellation 2 20.
        {"Tighnari's Dendro",
         kTighnari,
         [](auto& s) {
             noBonuses(s, "hunter");
             s.deepwood2pc = true;
             s.tighnaric2On = true;
         },
         {{"levelDendroDMGpercent", 21.6},
          {"bonusDendroDMGpercent", 21.6 + 12 + 15 + 20},
          {"bonusPyroDMGpercent", 12},
          {"bonusPhysicalDMGpercent", 0}}},
        {"Tartaglia at 90",
         kTartaglia,
         [](auto& s) {
             noBonuses(s, "bow");
             s.level = 90;
         },
         {{"levelHydroDMGpercent", 28.8}, {"bonusHydroDMGpercent", 28.8}}},
        {"Tartaglia at 50",
         kTartaglia,
         [](auto& s) {
             noBonuses(s, "bow");
             s.level = 50;
         },
         {{"levelHydroDMGpercent", 7.2}, {"bonusHydroDMGpercent", 7.2}}},
        // Kokomi at 80 with a Hydro goblet, Heart of Depth 2 pieces and constellation 6.
        {"Kokomi's Hydro",
         kKokomi,
         [](auto& s) {
             noBonuses(s, "catalyst");
             s.artifact4mainstatcat = 7;
             s.heartofdepth2pc = true;
             s.kokomic6On = true;
         },
         {{"bonusHydroDMGpercent", 21.6 + 0 + kElementMain + 15 + 40}}},
        {"Zhongli's Geo",
         kZhongli,
         [](auto& s) {
             noBonuses(s, "polearm");
             s.husk4pc = true;
             s.huskstack = 4;
             s.goroue3On = true;
             s.archaic2pc = true;
         },
         {{"levelGeoDMGpercent", 21.6}, {"bonusGeoDMGpercent", 21.6 + 24 + 15 + 15}}},
        {"own level bonus of another character stays 0",
         kGanyu,
         [](auto& s) { noBonuses(s, "bow"); },
         {{"levelHydroDMGpercent", 0}, {"levelGeoDMGpercent", 0}, {"levelDendroDMGpercent", 0}}},
        // Kazuha's 0.04 per point of his mastery on Pyro, Hydro, Cryo and Electro.
        {"Kazuha's talent", kGanyu,
         [](auto& s) {
             noBonuses(s, "bow");
             s.kazuhatOn = true;
             s.kazuhaem = 900;
         },
         bonuses({0, 900 * 0.04, 900 * 0.04, 900 * 0.04, 900 * 0.04, 0, 0, 0})},
        {"Raiden at 250 ER",
         kRaiden,
         [](auto& s) {
             noBonuses(s, "polearm");
             s.allER = 250;
             s.thunderbird2pc = true;
         },
         {{"bonusElectroDMGpercent", 15 + (250 - 100) * 0.4}}},
        {"Raiden at 90 ER",
         kRaiden,
         [](auto& s) {
             noBonuses(s, "polearm");
             s.allER = 90;
         },
         {{"bonusElectroDMGpercent", -4}}},
        // Xiangling's constellation 6 and Xingqiu's talent are on by default.
        {"Xiangling's Pyronado",
         kXiangling,
         [](auto& s) { noBonuses(s, "polearm"); },
         {{"bonusPyroDMGpercent", 15}, {"bonusHydroDMGpercent", 0}}},
        {"Xingqiu's talent",
         kXingqiu,
         [](auto& s) { noBonuses(s, "sword"); },
         {{"bonusHydroDMGpercent", 20}, {"bonusPyroDMGpercent", 0}}},
        // Team buffs and sets for a character without terms of her own.
        {"team buffs and sets", kNilou,
         [](auto& s) {
             noBonuses(s, "sword");
             s.blizzard2pc = true;
             s.shenheqOn = true;
             s.viridescent2pc = true;
             s.desert2pc = true;
             s.faruzanqOn = true;  // Faruzan's burst level 8: 28.8
             s.goroue3On = true;
             s.thunderbird2pc = true;
             s.heartofdepth2pc = true;
             s.ganyuharmonyOn = true;  // Ganyu's own
             s.ayakakantenOn = true;   // Ayaka's own
             s.yaec4On = true;         // Yae's own
         },
         bonuses({0, 0, 15, 15 + 15, 15, 15 + 15 + 28.8, 15, 0})},
        {"Yoimiya's talents",
         1,
         [](auto& s) {
             noBonuses(s, "bow");
             s.yoimiyatricksstack = 10;
             s.yoimiyabonfiresOn = true;
         },
         {{"bonusPyroDMGpercent", 20 + 25}}},
    };
    for (const Case& c : cases) runCase(c);
}

TEST(ElementBonuses, MissingTableKeysKeepTheirParts) {
    MyHomePageState s;
    runBuildPass(s, kTartaglia);
    noBonuses(s, "bow");
    computeElementBonuses(s);
    expectFields(s, {{"levelHydroDMGpercent", 21.6}});
    // Levels, weapon levels and goblets that no table holds (an imported build).
    s.level = 85;
    s.gstar = 3;
    s.artifact4mainstatcat = 7;
    s.weaponPhysicalDMGpercentbylevel = {{80, 10.0}};
    s.weaponlv = 80;
    computeElementBonuses(s);
    expectFields(s, {{"levelHydroDMGpercent", 21.6},
                     {"a4HydroDMGpercentMain", kElementMain},
                     {"a4HydroDMGpercent", kElementMain},
                     {"bonusHydroDMGpercent", 21.6 + kElementMain},
                     {"weaponPhysicalDMGpercent", 10.0}});
    s.weaponlv = 85;
    s.weaponPhysicalDMGpercent = 3.5;
    computeElementBonuses(s);
    expectFields(s, {{"weaponPhysicalDMGpercent", 3.5}, {"bonusPhysicalDMGpercent", 3.5}});
    // Faruzan's burst at a level the table does not hold adds nothing.
    s.faruzanqOn = true;
    s.faruzanqlv = 0;
    computeElementBonuses(s);
    expectFields(s, {{"bonusAnemoDMGpercent", 0}});
}

// ---- resistances --------------------------------------------------------------

const char* const kResvFields[] = {"enemyPhysicalresv", "enemyPyroresv",    "enemyHydroresv",
                                   "enemyDendroresv",   "enemyElectroresv", "enemyAnemoresv",
                                   "enemyCryoresv",     "enemyGeoresv"};
const char* const kResFields[] = {"enemyPhysicalres", "enemyPyrores",    "enemyHydrores",
                                  "enemyDendrores",   "enemyElectrores", "enemyAnemores",
                                  "enemyCryores",     "enemyGeores"};

// Expected resistances and factors in the order Physical, Pyro, Hydro, Dendro, Electro,
// Anemo, Cryo, Geo.
std::vector<FieldValue> resistances(const std::array<int, 8>& resv,
                                    const std::array<double, 8>& res) {
    std::vector<FieldValue> out;
    for (std::size_t i = 0; i < 8; ++i) {
        out.push_back({kResvFields[i], static_cast<double>(resv[i])});
        out.push_back({kResFields[i], res[i]});
    }
    return out;
}

TEST(EnemyResistances, WholeBuilds) {
    const std::vector<Case> cases = {
        {"Hilichurl without reductions", kGanyu, [](auto&) {},
         resistances({10, 10, 10, 10, 10, 10, 10, 10}, {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9})},
        // Pyro: 10 − 20 − 40 − 10 = −60, half of it counts: 1.3. The shield and the manual
        // reduction take every element down, Viridescent Pyro, Hydro, Electro and Cryo.
        {"shield, Viridescent and a manual 10", kGanyu,
         [](auto& s) {
             s.zhonglieOn = true;
             s.vsetOn = true;
             s.manualresdebuffOn = true;
             s.manualresdebuff = 10;
         },
         resistances({-20, -60, -60, -20, -60, -20, -60, -20},
                     {1.1, 1.3, 1.3, 1.1, 1.3, 1.1, 1.3, 1.1})},
        {"superconduct on a Ruin Guard",
         kGanyu,
         [](auto& s) {
             s.enemytype = 2;
             s.superconductOn = true;
         },
         {{"enemyPhysicalresv", 30}, {"enemyPhysicalres", 0.7}, {"enemyCryoresv", 10}}},
        {"superconduct on a Treasure Hoarder",
         kGanyu,
         [](auto& s) {
             s.enemytype = 3;
             s.superconductOn = true;
         },
         {{"enemyPhysicalresv", -60}, {"enemyPhysicalres", 1.3}}},
        // Ganyu's constellation 1 counts whatever the character; 10 − 15 = −5 crosses zero.
        {"Ganyu's constellation 1 on Hu Tao",
         kHutao,
         [](auto& s) { s.ganyuc1On = true; },
         {{"enemyCryoresv", -5}, {"enemyCryores", 1.025}, {"enemyPyroresv", 10}}},
        // Xiangling's constellation 1 and Xingqiu's constellation 2 are on by default.
        {"Xiangling's constellation 1",
         kXiangling,
         [](auto&) {},
         {{"enemyPyroresv", -5}, {"enemyPyrores", 1.025}, {"enemyHydroresv", 10}}},
        {"Xingqiu's constellation 2",
         kXingqiu,
         [](auto&) {},
         {{"enemyHydroresv", -5}, {"enemyHydrores", 1.025}, {"enemyPyroresv", 10}}},
        // Every reduction on Nilou: Shenhe's burst at level 8 is 13, Eula's decrease 25 (as
        // last stored), the manual reduction 5; Xiangling's and Xingqiu's constellations are
        // on but not theirs.
        {"every reduction on Nilou", kNilou,
         [](auto& s) {
             s.nilouc2On = true;
             s.zhonglieOn = true;
             s.vsetOn = true;
             s.deepwood4On = true;
             s.faruzanqOn = true;
             s.superconductOn = true;
             s.shenheqOn = true;
             s.eulagrimheart1On = true;
             s.icetideresdecreasepercent = 25;
             s.ganyuc1On = true;
             s.geo2On = true;
             s.manualresdebuffOn = true;
             s.manualresdebuff = 5;
         },
         resistances({10 - 25 - 20 - 5 - 40 - 13, 10 - 20 - 40 - 5, 10 - 20 - 40 - 35 - 5,
                      10 - 20 - 30 - 35 - 5, 10 - 20 - 40 - 5, 10 - 20 - 30 - 5,
                      10 - 15 - 25 - 40 - 20 - 5 - 13, 10 - 20 - 5 - 20},
                     {1.465, 1.275, 1.45, 1.4, 1.275, 1.225, 1.54, 1.175})},
        // Immunity is not worn down by any reduction; the other elements are.
        {"Pyro Slime under every Pyro reduction",
         kXiangling,
         [](auto& s) {
             s.enemytype = 5;
             s.zhonglieOn = true;
             s.vsetOn = true;
             s.manualresdebuffOn = true;
             s.manualresdebuff = 99;
         },
         {{"enemyPyroresv", 999},
          {"enemyPyrores", 0},
          {"enemyHydroresv", 10 - 20 - 40 - 99},
          {"enemyHydrores", 1 + (20 + 40 + 99 - 10) / 200.0}}},
        {"Cryo Slime under every Cryo reduction",
         kGanyu,
         [](auto& s) {
             s.enemytype = 10;
             s.ganyuc1On = true;
             s.eulagrimheart1On = true;
             s.icetideresdecreasepercent = 25;
             s.vsetOn = true;
             s.zhonglieOn = true;
             s.manualresdebuffOn = true;
             s.manualresdebuff = 99;
             s.shenheqOn = true;
             s.shenheqlv = 13;
         },
         {{"enemyCryoresv", 999}, {"enemyCryores", 0}, {"enemyGeoresv", 10 - 20 - 99}}},
        {"Andrius: two immunities", kGanyu, [](auto& s) { s.enemytype = 4; },
         resistances({10, 10, 10, 10, 10, 999, 999, 10}, {0.9, 0.9, 0.9, 0.9, 0.9, 0.0, 0.0, 0.9})},
    };
    for (const Case& c : cases) runCase(c);
}

TEST(EnemyResistances, FactorAtEveryBorder) {
    // Resistances reached through real enemy types and the manual reduction (negative
    // reductions come only from an imported build); the factor of each by hand.
    struct Border {
        int enemytype;
        int manual;    // manual reduction of every element
        int physical;  // the resulting Physical resistance
        double factor;
    };
    const Border borders[] = {
        {87, 25, 0, 1.0},               // 25 − 25
        {87, 26, -1, 1.005},            // half of −1 counts
        {106, 150, -200, 2.0},          // −50 − 150
        {87, -50, 75, 0.25},            // 25 + 50: the last plain step
        {87, -51, 76, 1 / (3.04 + 1)},  // the first step of the flattened curve
        {25, 0, 80, 1 / (3.2 + 1)},
        {33, 20, 110, 1 / (4.4 + 1)},  // Pyro Regisvine: Physical 130
        {105, -589, 799, 1 / (31.96 + 1)},
        {105, -590, 800, 0.0},  // from 800 on nothing gets through
        {105, -1000, 1210, 0.0},
    };
    for (const Border& b : borders) {
        MyHomePageState s;
        runBuildPass(s, kGanyu);
        s.enemytype = b.enemytype;
        s.manualresdebuffOn = true;
        s.manualresdebuff = b.manual;
        computeEnemyResistances(s);
        expectFields(s,
                     {{"enemyPhysicalresv", static_cast<double>(b.physical)},
                      {"enemyPhysicalres", b.factor}},
                     "Physical resistance " + std::to_string(b.physical));
    }
    // 110 straight from the table: the shielded Fatui Skirmisher's Pyro.
    MyHomePageState s;
    runBuildPass(s, kGanyu);
    s.enemytype = 25;
    computeEnemyResistances(s);
    expectFields(s, {{"enemyPyroresv", 110}, {"enemyPyrores", 1 / 5.4}});
}

TEST(EnemyResistances, EulasDecreaseOutlivesASwitchAway) {
    // Grimheart left on after switching from Eula (skill level 10: 25) to Ganyu still takes
    // the value stored for Eula off Physical and Cryo.
    MyHomePageState s;
    s.eskilllv = 10;
    s.eulagrimheart1On = true;
    runBuildPass(s, kEula);
    computeEnemyResistances(s);
    expectFields(s, {{"enemyPhysicalresv", -15}, {"enemyCryoresv", -15}}, "Eula");
    s.eskilllv = 1;
    runBuildPass(s, kGanyu);
    computeEnemyResistances(s);
    expectFields(s,
                 {{"icetideresdecreasepercent", 25},
                  {"enemyPhysicalresv", -15},
                  {"enemyPhysicalres", 1.075},
                  {"enemyCryoresv", -15},
                  {"enemyPyroresv", 10}},
                 "Ganyu after Eula");
}

TEST(EnemyResistances, UnknownEnemyTypeKeepsThePreviousValues) {
    for (int type : {0, 139, -5, 100000}) {
        MyHomePageState s;
        runBuildPass(s, kGanyu);
        s.enemytype = 2;
        computeEnemyResistances(s);
        s.enemytype = type;
        s.superconductOn = true;
        ASSERT_NO_THROW(computeElementBonusesAndResistances(s));
        expectFields(s,
                     {{"enemyPhysicalresv", 70},
                      {"enemyPhysicalres", 1 - 0.7},
                      {"enemyPyroresv", 10},
                      {"enemyPyrores", 0.9}},
                     "enemy type " + std::to_string(type));
    }
}

TEST(EnemyResistances, ShenheBurstLevelsAndMissingLevels) {
    // Levels 1 to 10 reduce by 6 to 15, higher levels by 15; a level the table does not hold
    // reduces nothing.
    const std::pair<int, int> levels[] = {{1, 6}, {8, 13}, {10, 15}, {13, 15}, {0, 0}, {16, 0}};
    for (const auto& [level, reduction] : levels) {
        MyHomePageState s;
        runBuildPass(s, kGanyu);
        s.shenheqOn = true;
        s.shenheqlv = level;
        computeEnemyResistances(s);
        expectFields(s,
                     {{"enemyPhysicalresv", 10.0 - reduction},
                      {"enemyCryoresv", 10.0 - reduction},
                      {"enemyPyroresv", 10}},
                     "Shenhe burst level " + std::to_string(level));
    }
}

TEST(EnemyResistances, HugeImportedReductionsDoNotOverflow) {
    MyHomePageState s;
    runBuildPass(s, kGanyu);
    s.manualresdebuffOn = true;
    s.manualresdebuff = -2147483647;
    s.icetideresdecreasepercent = -2147483647;
    s.eulagrimheart1On = true;
    computeEnemyResistances(s);
    EXPECT_EQ(s.enemyPhysicalresv, 2147483647);
    EXPECT_EQ(s.enemyPhysicalres, 0.0);
    s.manualresdebuff = 2147483647;
    s.icetideresdecreasepercent = 2147483647;
    computeEnemyResistances(s);
    EXPECT_EQ(s.enemyPhysicalresv, -2147483647 - 1);
    EXPECT_GT(s.enemyPhysicalres, 1e7);
}

}  // namespace
}  // namespace korvath
