#pragma once
// Stated totals for the attack tests. The values are chosen so that every factor of the hit
// formula is a short decimal that a reader can check by hand:
//
//   DEF factor   level 90, enemy level 90, no reduction: 190 / (190 + 190) = 0.5
//   crit factor  allCD 150: 2.5; expected with allCR 60: 1 + 1.5 × 0.6 = 1.9
//   bonus        1 + element + kind + general (bonusDMGpercent 10); element Pyro 40, Hydro 41,
//                Electro 42, Cryo 43, Anemo 44, Geo 45, Dendro 46, Physical 30; kind normal 20,
//                charged 30, bloom arrows 35, plunge 40, skill 15, burst 25 (so Cryo normal is
//                1 + 0.43 + 0.20 + 0.10 = 1.73); each test writes its factors out
//   resistance   Physical 0.95, Pyro 0.88, Hydro 0.85, Electro 0.8, Cryo 0.75, Anemo 0.7,
//                Geo 0.65, Dendro 0.6
//   totals       allatk 2000, alldef 1000, allHP 20000, allEM 200, allER 100
//
// Team buffs at the page's initial levels: Yun Jin 2000 DEF, burst level 8 (51.46 %), three
// element types (7.5 %): 2000 × 58.96 / 100 = 1179.2. Shenhe 2700 ATK, skill level 8
// (73.05 %): 2700 × 0.7305 = 1972.35. Echo: crit 70 % of 2000 = 1400, expected 35.28 % of
// 2000 = 705.6.
//
// korvath::testing holds the totals and expectTriple (a Triple names its result stem);
// korvath::testing::more holds the variant the tests of Itto, Zhongli, Yae, Ayato, Xiangling,
// Xingqiu, Yelan, Tartaglia, Kokomi and Tighnari were worked out with (Pyro resistance 0.9,
// allER at the page's initial 0) and the byHand / expectHit helpers.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calculator/page_state.h"
#include "field_expect.h"

namespace korvath::testing {

inline constexpr double kDef = 0.5;
inline constexpr double kCrit = 2.5;
inline constexpr double kExp = 1.9;
inline constexpr double kYunJin = 1179.2;
inline constexpr double kShenhe = 1972.35;
inline constexpr double kEchoCrit = 1400;
inline constexpr double kEchoExp = 705.6;

inline MyHomePageState statedTotals(const std::string& character) {
    MyHomePageState s;
    s.character = character;
    s.weapon = "amos";
    s.weaponref = 1;
    s.level = 90;
    s.enemylv = 90;
    s.enemydefdebuff = 0;
    s.allatk = 2000.0;
    s.alldef = 1000.0;
    s.allHP = 20000.0;
    s.allEM = 200;
    s.allER = 100.0;
    s.allCD = 150.0;
    s.allCR = 60.0;
    s.burstCR = 0.0;
    s.bonusDMGpercent = 10.0;
    s.bonusNormalATKDMGpercent = 20.0;
    s.bonusChargedATKDMGpercent = 30.0;
    s.bloomBonusChargedATKDMGpercent = 35.0;
    s.bonusPlungeATKDMGpercent = 40.0;
    s.bonusSkillDMGpercent = 15.0;
    s.bonusBurstDMGpercent = 25.0;
    s.bonusPyroDMGpercent = 40.0;
    s.bonusHydroDMGpercent = 41.0;
    s.bonusElectroDMGpercent = 42.0;
    s.bonusCryoDMGpercent = 43.0;
    s.bonusAnemoDMGpercent = 44.0;
    s.bonusGeoDMGpercent = 45.0;
    s.bonusDendroDMGpercent = 46.0;
    s.bonusPhysicalDMGpercent = 30.0;
    s.enemyPhysicalres = 0.95;
    s.enemyPyrores = 0.88;
    s.enemyHydrores = 0.85;
    s.enemyElectrores = 0.8;
    s.enemyCryores = 0.75;
    s.enemyAnemores = 0.7;
    s.enemyGeores = 0.65;
    s.enemyDendrores = 0.6;
    s.aggravatebaseDMG = 0.0;
    s.spreadbaseDMG = 0.0;
    s.echo4pc = false;
    s.yunjinqOn = false;
    s.shenheepressOn = s.shenheeholdOn = false;
    s.hunterpassive1 = false;
    return s;
}

// One attack's three expected values, written out by hand.
struct Triple {
    const char* stem;  // the result fields are <stem>dmgc, <stem>dmgnc, <stem>dmgexp
    double c, nc, exp;
};

inline void expectTriple(const MyHomePageState& s, const Triple& t, const std::string& context = {}) {
    const std::string stem = t.stem;
    const std::string c = stem + "dmgc", nc = stem + "dmgnc", exp = stem + "dmgexp";
    expectFields(s, {{c, t.c}, {nc, t.nc}, {exp, t.exp}}, context);
}

namespace more {

// The stated totals with Pyro resistance 0.9 and allER left at the page's initial 0.
inline MyHomePageState statedTotals(const std::string& character) {
    MyHomePageState s = testing::statedTotals(character);
    s.allER = 0.0;
    s.enemyPyrores = 0.9;
    return s;
}

// One attack's three values, worked out by hand.
struct Triple {
    double c = 0.0, nc = 0.0, exp = 0.0;
};

// A hit by hand: nc = base × bonus × DEF × res; the crit value adds `echoC` to the base and
// multiplies by `crit`; the expected value adds `echoExp` and multiplies by `expected` last.
inline Triple byHand(double base, double bonus, double res, double crit = kCrit,
                     double expected = kExp, double echoC = 0.0, double echoExp = 0.0,
                     double def = kDef) {
    Triple t;
    t.nc = base * bonus * def * res;
    t.c = (base + echoC) * bonus * def * res * crit;
    t.exp = (base + echoExp) * bonus * def * res * expected;
    return t;
}

// Checks <stem>dmgc, <stem>dmgnc, <stem>dmgexp within a relative 1e-9.
inline void expectHit(const MyHomePageState& s, std::string_view stem, const Triple& t,
                      std::string_view context = {}) {
    const std::string c = std::string(stem) + "dmgc";
    const std::string nc = std::string(stem) + "dmgnc";
    const std::string exp = std::string(stem) + "dmgexp";
    expectFields(s, {{c, t.c}, {nc, t.nc}, {exp, t.exp}}, context);
}

struct Row {
    std::string_view stem;
    Triple expected;
};

}  // namespace more

}  // namespace korvath::testing
