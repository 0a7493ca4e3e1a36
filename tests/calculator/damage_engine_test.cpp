#include "calculator/damage_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculator/page_state.h"

namespace korvath {
namespace {

void expectRel(double actual, double expected, const std::string& what) {
    if (expected == 0.0) {
        EXPECT_EQ(actual, 0.0) << what;
        return;
    }
    EXPECT_LE(std::fabs(actual - expected) / std::fabs(expected), 1e-12)
        << what << ": got " << actual << ", expected " << expected;
}

// A plain state: level 90 against level 90 without reduction (defence factor 0.5), every
// resistance factor 0.9, no bonus, so a term's damage is its base × 0.45 × crit factor.
MyHomePageState plainState() {
    MyHomePageState s;
    s.level = 90;
    s.enemylv = 90;
    s.enemydefdebuff = 0;
    for (double* r : {&s.enemyPyrores, &s.enemyHydrores, &s.enemyElectrores, &s.enemyCryores, &s.enemyAnemores,
                      &s.enemyGeores, &s.enemyDendrores, &s.enemyPhysicalres})
        *r = 0.9;
    s.allatk = 2000;
    s.basicatk = 1000;
    s.alldef = 800;
    s.allHP = 20000;
    s.allEM = 200;
    s.allCR = 50;
    s.allCD = 100;
    s.aggravatebaseDMG = 1000;
    s.aggravatebaseDMG100 = 1200;
    s.aggravatebaseDMG23 = 1050;
    s.spreadbaseDMG = 1500;
    s.spreadbaseDMG100 = 1700;
    s.spreadbaseDMG23 = 1550;
    s.weapon = "amos";
    s.echo4pc = false;
    s.hunterpassive1 = false;
    return s;
}

struct HitCase {
    const char* name;
    std::function<void(MyHomePageState&)> setup;
    std::vector<BaseSectionItem> scalings;
    std::vector<double> extras;
    const char* element;
    const char* kind;
    const char* mode;
    CalcDMGOptions options;
    double expected;
};

const std::vector<BaseSectionItem> kAtk100{{100, "allatk"}};
const auto kNoSetup = [](MyHomePageState&) {};

TEST(CalcDMG, HitTable) {
    const std::vector<HitCase> cases = {
        // the three modes
        {"nc", kNoSetup, kAtk100, {}, "physical", "normal", "nc", {}, 900},
        {"c", kNoSetup, kAtk100, {}, "physical", "normal", "c", {}, 1800},
        {"exp", kNoSetup, kAtk100, {}, "physical", "normal", "exp", {}, 1350},
        // crit-rate clamps
        {"CR 120 caps at 100", [](auto& s) { s.allCR = 120; }, kAtk100, {}, "physical", "normal", "exp", {}, 1800},
        {"CR -5 counts as 0", [](auto& s) { s.allCR = -5; }, kAtk100, {}, "physical", "normal", "exp", {}, 900},
        {"CR 95 + cr10 caps", [](auto& s) { s.allCR = 95; }, kAtk100, {}, "physical", "normal", "exp",
         {.bonusstring = "cr10"}, 1800},
        {"CR 100 + cr39 stays 100", [](auto& s) { s.allCR = 100; }, kAtk100, {}, "physical", "normal", "exp",
         {.bonusstring = "cr39"}, 1800},
        {"alonebonusCR lifts past the cap", [](auto& s) { s.allCR = 90; }, kAtk100, {}, "physical", "normal", "exp",
         {.alonebonusCR = 20}, 1800},
        // crit what-ifs act on exp only
        {"cr10 exp", kNoSetup, kAtk100, {}, "physical", "normal", "exp", {.bonusstring = "cr10"}, 1440},
        {"cr39 exp", kNoSetup, kAtk100, {}, "physical", "normal", "exp", {.bonusstring = "cr39"}, 1385.1},
        {"cd10 exp", kNoSetup, kAtk100, {}, "physical", "normal", "exp", {.bonusstring = "cd10"}, 1395},
        {"cd78 exp", kNoSetup, kAtk100, {}, "physical", "normal", "exp", {.bonusstring = "cd78"}, 1385.1},
        {"cr10 ignored by c", kNoSetup, kAtk100, {}, "physical", "normal", "c", {.bonusstring = "cr10"}, 1800},
        {"cr39 ignored by c", kNoSetup, kAtk100, {}, "physical", "normal", "c", {.bonusstring = "cr39"}, 1800},
        {"cd10 ignored by c", kNoSetup, kAtk100, {}, "physical", "normal", "c", {.bonusstring = "cd10"}, 1800},
        {"cd78 ignored by c", kNoSetup, kAtk100, {}, "physical", "normal", "c", {.bonusstring = "cd78"}, 1800},
        {"cd10 ignored by nc", kNoSetup, kAtk100, {}, "physical", "normal", "nc", {.bonusstring = "cd10"}, 900},
        {"unknown key changes nothing", kNoSetup, kAtk100, {}, "physical", "normal", "exp",
         {.bonusstring = "atk11"}, 1350},
        // alone bonuses
        {"alonebonusCD in c", kNoSetup, kAtk100, {}, "physical", "normal", "c", {.alonebonusCD = 50}, 2250},
        {"alone bonuses in exp", kNoSetup, kAtk100, {}, "physical", "normal", "exp",
         {.alonebonusCD = 50, .alonebonusCR = 20}, 1845},
        {"alone bonuses ignored by nc", kNoSetup, kAtk100, {}, "physical", "normal", "nc",
         {.alonebonusCD = 50, .alonebonusCR = 20}, 900},
        {"alonebonusCR ignored by c", kNoSetup, kAtk100, {}, "physical", "normal", "c", {.alonebonusCR = 20}, 1800},
        // ATK, EM and damage-bonus what-ifs act in all three modes
        {"atk10 nc", kNoSetup, {{200, "allatk"}}, {}, "physical", "skill", "nc", {.bonusstring = "atk10"}, 1890},
        {"atk10 c", kNoSetup, {{200, "allatk"}}, {}, "physical", "skill", "c", {.bonusstring = "atk10"}, 3780},
        {"atk10 exp", kNoSetup, {{200, "allatk"}}, {}, "physical", "skill", "exp", {.bonusstring = "atk10"}, 2835},
        {"atk58 nc", kNoSetup, {{200, "allatk"}}, {}, "physical", "skill", "nc", {.bonusstring = "atk58"}, 1852.2},
        {"atk10 leaves HP terms", kNoSetup, {{10, "allHP"}}, {}, "physical", "skill", "nc",
         {.bonusstring = "atk10"}, 900},
        {"em100 on 50 % EM", kNoSetup, {{50, "allEM"}}, {}, "physical", "skill", "nc", {.bonusstring = "em100"}, 67.5},
        {"em23 on 50 % EM", kNoSetup, {{50, "allEM"}}, {}, "physical", "skill", "c", {.bonusstring = "em23"}, 100.35},
        {"EM term without raise", kNoSetup, {{50, "allEM"}}, {}, "physical", "skill", "nc", {}, 45},
        {"dmg10 nc", kNoSetup, kAtk100, {}, "physical", "normal", "nc", {.bonusstring = "dmg10"}, 990},
        {"dmg10 c", kNoSetup, kAtk100, {}, "physical", "normal", "c", {.bonusstring = "dmg10"}, 1980},
        {"dmg10 exp", kNoSetup, kAtk100, {}, "physical", "normal", "exp", {.bonusstring = "dmg10"}, 1485},
        // aggravate and spread
        {"electro aggravate", kNoSetup, kAtk100, {}, "electro", "skill", "nc", {}, 1350},
        {"electro em100", kNoSetup, kAtk100, {}, "electro", "skill", "nc", {.bonusstring = "em100"}, 1440},
        {"electro em23", kNoSetup, kAtk100, {}, "electro", "skill", "nc", {.bonusstring = "em23"}, 1372.5},
        {"electro EM term em100", kNoSetup, {{100, "allEM"}}, {}, "electro", "skill", "nc",
         {.bonusstring = "em100"}, 675},
        {"electro ignorereaction", kNoSetup, kAtk100, {}, "electro", "skill", "nc", {.ignorereaction = true}, 900},
        {"electro ignorereaction em100", kNoSetup, kAtk100, {}, "electro", "skill", "exp",
         {.bonusstring = "em100", .ignorereaction = true}, 1350},
        {"dendro spread", kNoSetup, kAtk100, {}, "dendro", "skill", "nc", {}, 1575},
        {"dendro em100", kNoSetup, kAtk100, {}, "dendro", "skill", "nc", {.bonusstring = "em100"}, 1665},
        {"dendro em23", kNoSetup, kAtk100, {}, "dendro", "skill", "nc", {.bonusstring = "em23"}, 1597.5},
        {"dendro ignorereaction", kNoSetup, kAtk100, {}, "dendro", "skill", "nc", {.ignorereaction = true}, 900},
        {"pyro has no reaction flat", kNoSetup, kAtk100, {}, "pyro", "skill", "nc", {.bonusstring = "em100"}, 900},
        // Shenhe (Cryo), Faruzan (Anemo), Yun Jin (normal attacks)
        {"shenhe press", [](auto& s) { s.shenheepressOn = true; }, kAtk100, {}, "cryo", "burst", "nc", {}, 1787.5575},
        {"shenhe hold lv 13", [](auto& s) { s.shenheeholdOn = true; s.shenheelv = 13; s.shenheatk = 3000; },
         kAtk100, {}, "cryo", "burst", "nc", {}, 2209.77},
        {"shenhe not on hydro", [](auto& s) { s.shenheepressOn = true; }, kAtk100, {}, "hydro", "burst", "nc", {},
         900},
        {"faruzan", [](auto& s) { s.faruzantalentOn = true; }, kAtk100, {}, "anemo", "normal", "nc", {}, 1009.584},
        {"faruzan not on geo", [](auto& s) { s.faruzantalentOn = true; }, kAtk100, {}, "geo", "normal", "nc", {},
         900},
        {"yun jin", [](auto& s) { s.yunjinqOn = true; }, kAtk100, {}, "geo", "normal", "nc", {}, 1430.64},
        {"yun jin lv 1, 1 type", [](auto& s) { s.yunjinqOn = true; s.yunjinqlv = 1; s.yunjinpartynum = 1; },
         kAtk100, {}, "geo", "normal", "nc", {}, 1211.94},
        {"yun jin not on charged", [](auto& s) { s.yunjinqOn = true; }, kAtk100, {}, "geo", "charged", "nc", {},
         900},
        // weapons and the echo set
        {"redhorn normal r1", [](auto& s) { s.weapon = "redhorn"; }, kAtk100, {}, "geo", "normal", "nc", {}, 1044},
        {"redhorn charged r5", [](auto& s) { s.weapon = "redhorn"; s.weaponref = 5; }, kAtk100, {}, "geo",
         "charged", "nc", {}, 1188},
        {"redhorn not on skill", [](auto& s) { s.weapon = "redhorn"; }, kAtk100, {}, "geo", "skill", "nc", {}, 900},
        {"moonglow r1", [](auto& s) { s.weapon = "moonglow"; }, kAtk100, {}, "hydro", "normal", "nc", {}, 990},
        {"moonglow r5", [](auto& s) { s.weapon = "moonglow"; s.weaponref = 5; }, kAtk100, {}, "hydro", "normal",
         "nc", {}, 1170},
        {"moonglow not on charged", [](auto& s) { s.weapon = "moonglow"; }, kAtk100, {}, "hydro", "charged", "nc",
         {}, 900},
        {"hunter r1", [](auto& s) { s.weapon = "hunter"; s.hunterpassive1 = true; }, kAtk100, {}, "anemo",
         "charged", "nc", {}, 1044},
        {"hunter r5", [](auto& s) { s.weapon = "hunter"; s.hunterpassive1 = true; s.weaponref = 5; }, kAtk100, {},
         "anemo", "charged", "nc", {}, 1188},
        {"hunter passive off", [](auto& s) { s.weapon = "hunter"; }, kAtk100, {}, "anemo", "charged", "nc", {},
         900},
        {"hunter not on normal", [](auto& s) { s.weapon = "hunter"; s.hunterpassive1 = true; }, kAtk100, {},
         "anemo", "normal", "nc", {}, 900},
        {"passive switch without the weapon", [](auto& s) { s.hunterpassive1 = true; }, kAtk100, {}, "anemo",
         "charged", "nc", {}, 900},
        {"echo nc", [](auto& s) { s.echo4pc = true; }, kAtk100, {}, "geo", "normal", "nc", {}, 900},
        {"echo c", [](auto& s) { s.echo4pc = true; }, kAtk100, {}, "geo", "normal", "c", {}, 3060},
        {"echo exp", [](auto& s) { s.echo4pc = true; }, kAtk100, {}, "geo", "normal", "exp", {}, 1826.28},
        {"echo not on charged", [](auto& s) { s.echo4pc = true; }, kAtk100, {}, "geo", "charged", "c", {}, 1800},
        // bonuses and extras
        {"element, kind and general bonus", [](auto& s) {
             s.bonusPyroDMGpercent = 46.6; s.bonusSkillDMGpercent = 20; s.bonusDMGpercent = 15;
             s.bonusNormalATKDMGpercent = 99; },
         kAtk100, {}, "pyro", "skill", "nc", {}, 1634.4},
        {"other takes no kind bonus", [](auto& s) { s.bonusNormalATKDMGpercent = 50; }, kAtk100, {}, "physical",
         "other", "nc", {}, 900},
        {"plunge bonus", [](auto& s) { s.bonusPlungeATKDMGpercent = 50; }, kAtk100, {}, "physical", "plunge", "nc",
         {}, 1350},
        {"charged bonus", [](auto& s) { s.bonusChargedATKDMGpercent = 50; }, kAtk100, {}, "physical", "charged",
         "nc", {}, 1350},
        {"burst bonus", [](auto& s) { s.bonusBurstDMGpercent = 50; }, kAtk100, {}, "physical", "burst", "nc", {},
         1350},
        {"extras", kNoSetup, kAtk100, {20, 15}, "physical", "normal", "nc", {}, 1215},
        // scaling types
        {"fix", kNoSetup, {{1000, "fix"}}, {}, "geo", "skill", "nc", {}, 450},
        {"alldef", kNoSetup, {{100, "alldef"}}, {}, "geo", "skill", "nc", {}, 360},
        {"several terms", kNoSetup, {{100, "allatk"}, {10, "allHP"}, {1000, "fix"}}, {}, "geo", "skill", "nc", {},
         2250},
        {"unknown type adds nothing", kNoSetup, {{100, "atk"}}, {}, "geo", "skill", "nc", {}, 0},
        {"no terms pyro skill", kNoSetup, {}, {}, "pyro", "skill", "exp", {}, 0},
        {"no terms electro keeps aggravate", kNoSetup, {}, {}, "electro", "skill", "nc", {}, 450},
        // defence reduction, including past 100 %
        {"def -50 %", [](auto& s) { s.enemydefdebuff = 50; }, kAtk100, {}, "geo", "skill", "nc", {}, 1200},
        {"def -100 %", [](auto& s) { s.enemydefdebuff = 100; }, kAtk100, {}, "geo", "skill", "nc", {}, 1800},
        {"def -160 % held at no defence", [](auto& s) { s.enemydefdebuff = 160; }, kAtk100, {}, "geo", "skill", "nc",
         {}, 1800},
    };
    for (const auto& c : cases) {
        MyHomePageState s = plainState();
        c.setup(s);
        expectRel(calcDMG(s, c.scalings, c.extras, c.element, c.kind, c.mode, c.options), c.expected, c.name);
        // the enum form gives the same result
        expectRel(calcDMG(s, c.scalings, c.extras, *parseElement(c.element), *parseAttackKind(c.kind),
                          *parseDamageMode(c.mode), c.options),
                  c.expected, std::string(c.name) + " (enum keys)");
    }
}

// Every input away from round numbers: the result must match an exact rational computation of
// the same formula to 1e-12.
TEST(CalcDMG, MixedInputsMatchExactComputation) {
    MyHomePageState s = plainState();
    s.level = 80;
    s.enemylv = 93;
    s.enemydefdebuff = 30;
    s.enemyCryores = 1.075;
    s.allatk = 1873.4;
    s.basicatk = 913;
    s.allHP = 18234.5;
    s.alldef = 812.7;
    s.allEM = 187;
    s.allCR = 71.3;
    s.allCD = 163.2;
    s.bonusCryoDMGpercent = 46.6;
    s.bonusNormalATKDMGpercent = 15.5;
    s.bonusDMGpercent = 12.3;
    s.shenheepressOn = true;
    s.yunjinqOn = true;
    s.weapon = "redhorn";
    s.weaponref = 3;
    s.echo4pc = true;
    const std::vector<BaseSectionItem> terms{{187.3, "allatk"}, {35.2, "alldef"}, {12.5, "allHP"}, {50, "fix"}};
    const std::vector<double> extras{7.5, 12.25};
    struct Row {
        const char* mode;
        const char* key;
        double expected;
    };
    const Row rows[] = {
        {"nc", "", 11640.521220265868},    {"nc", "atk58", 11758.772679733562},
        {"nc", "dmg10", 12240.084507428674}, {"nc", "cd78", 11640.521220265868},
        {"c", "", 36073.392183799166},     {"c", "atk58", 36396.45517106491},
        {"c", "dmg10", 37931.40877838063},   {"c", "cr39", 36073.392183799166},
        {"exp", "", 28960.65385317383},    {"exp", "atk58", 29236.200565990424},
        {"exp", "dmg10", 30452.317713754506}, {"exp", "cd78", 29705.172296596353},
        {"exp", "cr39", 29800.175952137248}, {"exp", "cr10", 31113.2746197467},
    };
    for (const Row& r : rows) {
        const double got = calcDMG(s, terms, extras, "cryo", "normal", r.mode,
                                   {.alonebonusCD = 10, .alonebonusCR = 5.5, .bonusstring = r.key});
        expectRel(got, r.expected, std::string(r.mode) + " " + r.key);
    }
}

TEST(CalcDMG, AbsentEntriesAreSkipped) {
    const MyHomePageState s = plainState();
    const std::vector<std::optional<BaseSectionItem>> terms{std::nullopt, BaseSectionItem(100, "allatk"),
                                                            std::nullopt};
    const std::vector<std::optional<double>> extras{20.0, std::nullopt, 15.0};
    expectRel(calcDMG(s, terms, extras, "physical", "normal", "nc"), 1215, "optional lists");
    const std::vector<BaseSectionItem> withAbsent{BaseSectionItem{}, {100, "allatk"}};
    expectRel(calcDMG(s, withAbsent, {}, Element::physical, AttackKind::normal, DamageMode::nc), 900,
              "default item");
}

TEST(CalcDMG, UnknownKeysAreRejected) {
    const MyHomePageState s = plainState();
    EXPECT_THROW(calcDMG(s, kAtk100, {}, "diy", "normal", "nc"), std::invalid_argument);
    EXPECT_THROW(calcDMG(s, kAtk100, {}, "pyro", "dash", "nc"), std::invalid_argument);
    EXPECT_THROW(calcDMG(s, kAtk100, {}, "pyro", "normal", "avg"), std::invalid_argument);
}

TEST(CalcDMG, KeysRoundTrip) {
    for (auto k : {"pyro", "hydro", "electro", "cryo", "anemo", "geo", "dendro", "physical"})
        EXPECT_EQ(elementKey(*parseElement(k)), k);
    for (auto k : {"normal", "charged", "plunge", "skill", "burst", "other"})
        EXPECT_EQ(attackKindKey(*parseAttackKind(k)), k);
    for (auto k : {"nc", "c", "exp"}) EXPECT_EQ(damageModeKey(*parseDamageMode(k)), k);
    for (auto k : {"atk10", "atk58", "em100", "em23", "cr10", "cr39", "cd10", "cd78", "dmg10"})
        EXPECT_EQ(whatIfKey(parseWhatIf(k)), k);
    EXPECT_EQ(parseWhatIf(""), WhatIf::none);
    EXPECT_EQ(parseWhatIf("ATK10"), WhatIf::none);
    EXPECT_EQ(BaseSectionItem(150, "allHP").typeText(), "allHP");
    EXPECT_EQ(BaseSectionItem(150, "hp").type, ScalingType::none);
    EXPECT_EQ(BaseSectionItem(3, "fix").ratio, 3.0);
}

TEST(EnemyResistance, FactorAtTheBranchBorders) {
    struct Row {
        int resv;
        double factor;
    };
    const Row rows[] = {
        {-20, 1.1},       {-15, 1.075},     {-1, 1.005},           {0, 1.0},
        {10, 0.9},        {75, 0.25},       {76, 1 / 4.04},        {100, 0.2},
        {799, 1 / 32.96}, {800, 0.0},       {999, 0.0},
    };
    for (const Row& r : rows) expectRel(enemyresvtores(r.resv), r.factor, "resistance " + std::to_string(r.resv));
}

TEST(DefenceFactor, ReductionUpToAndPast100) {
    struct Row {
        int level, enemy;
        double debuff, factor;
    };
    const Row rows[] = {
        {90, 90, 0, 0.5},      {80, 100, 30, 0.5625}, {90, 90, 50, 2.0 / 3.0}, {90, 90, 100, 1.0},
        {90, 90, 130, 1.0},    {90, 90, 160, 1.0},    {1, 100, 0, 101.0 / 301.0},
    };
    for (const Row& r : rows)
        expectRel(defenceFactor(r.level, r.enemy, r.debuff), r.factor,
                  "defence " + std::to_string(r.debuff));
}

}  // namespace
}  // namespace korvath
