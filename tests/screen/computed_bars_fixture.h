#pragma once
// A small state for bars computed at layout, worked by hand: character level 90 against an enemy
// of level 90 without defence reduction (DEF factor 190 / 380 = 0.5), every resistance 10 %
// (factor 0.9), ATK 2000, CRIT Rate 50, CRIT DMG 100, EM 100, no damage bonus of any kind and no
// team buff. So a hit of base B shows B × 0.45 without crit, × 1.5 of that expected and × 2 crit.
//
// Multipliers: hits 1 to 6 at 50, 60, 70, 80, 90, 100 %, charged 136.2456 %, plunges 81.83,
// 163.63 and 204.4 %; the custom character's normal multiplier 100 %, melt 150 %.
#include "calculator/page_state.h"

namespace korvath::testing {

inline void setHandFixture(MyHomePageState& s) {
    s.level = 90;
    s.enemylv = 90;
    s.enemydefdebuff = 0;
    for (double MyHomePageState::*res :
         {&MyHomePageState::enemyPhysicalres, &MyHomePageState::enemyPyrores, &MyHomePageState::enemyHydrores,
          &MyHomePageState::enemyElectrores, &MyHomePageState::enemyCryores, &MyHomePageState::enemyAnemores,
          &MyHomePageState::enemyGeores, &MyHomePageState::enemyDendrores})
        s.*res = 0.9;
    s.allatk = 2000;
    s.alldef = 1000;
    s.allHP = 20000;
    s.allEM = 100;
    s.allCR = 50;
    s.allCD = 100;
    for (double MyHomePageState::*bonus :
         {&MyHomePageState::bonusDMGpercent, &MyHomePageState::bonusNormalATKDMGpercent,
          &MyHomePageState::bonusChargedATKDMGpercent, &MyHomePageState::bonusPlungeATKDMGpercent,
          &MyHomePageState::bonusSkillDMGpercent, &MyHomePageState::bonusBurstDMGpercent,
          &MyHomePageState::bonusPhysicalDMGpercent, &MyHomePageState::bonusPyroDMGpercent,
          &MyHomePageState::bonusHydroDMGpercent, &MyHomePageState::bonusElectroDMGpercent,
          &MyHomePageState::bonusCryoDMGpercent, &MyHomePageState::bonusAnemoDMGpercent,
          &MyHomePageState::bonusGeoDMGpercent, &MyHomePageState::bonusDendroDMGpercent})
        s.*bonus = 0.0;
    s.weapon = "amos";
    s.echo4pc = false;
    s.yunjinqOn = false;
    s.shenheepressOn = false;
    s.shenheeholdOn = false;
    s.faruzantalentOn = false;
    s.aggravatebaseDMG = 0;
    s.spreadbaseDMG = 0;
    s.hit1dmgpercent = 50;
    s.hit2dmgpercent = 60;
    s.hit3dmgpercent = 70;
    s.hit4dmgpercent = 80;
    s.hit5dmgpercent = 90;
    s.hit6dmgpercent = 100;
    s.chargedattackdmgpercent = 136.2456;
    s.plungedmgpercent = 81.83;
    s.lplungedmgpercent = 163.63;
    s.hplungedmgpercent = 204.4;
    s.manualnormalatk = 100;
    s.meltDMGpercent = 150;
    s.vaporizeDMGpercent = 150;
}

}  // namespace korvath::testing
