#pragma once
// Stated totals for the attack tests. The values are chosen so that every factor of the hit
// formula is a short decimal that a reader can check by hand:
//
//   DEF factor   level 90, enemy level 90, no reduction: 190 / (190 + 190) = 0.5
//   crit factor  allCD 150: 2.5; expected with allCR 60: 1 + 1.5 × 0.6 = 1.9
//   bonus        1 + element + kind + general (bonusDMGpercent 10), e.g. Cryo normal
//                1 + 0.43 + 0.20 + 0.10 = 1.73; each test writes its factors out
//   resistance   Physical 0.95, Pyro 0.88, Hydro 0.85, Electro 0.8, Cryo 0.75, Anemo 0.7,
//                Geo 0.65, Dendro 0.6
//
// Team buffs at the page's initial levels: Yun Jin 2000 DEF, burst level 8 (51.46 %), three
// element types (7.5 %): 2000 × 58.96 / 100 = 1179.2. Shenhe 2700 ATK, skill level 8
// (73.05 %): 2700 × 0.7305 = 1972.35.
#include <gtest/gtest.h>

#include <string>

#include "calculator/page_state.h"
#include "field_expect.h"

namespace korvath::testing {

inline constexpr double kDef = 0.5;
inline constexpr double kCrit = 2.5;
inline constexpr double kExp = 1.9;
inline constexpr double kYunJin = 1179.2;
inline constexpr double kShenhe = 1972.35;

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

}  // namespace korvath::testing
