// The reaction values at character levels 80 and 90 and elemental mastery 0, 200 and 1000,
// against an enemy whose eight resistance factors all differ, so that a reaction read against
// the wrong element shows. Expected values by hand: a reaction deals base × its multiple ×
// (1 + the mastery bonus + set bonuses) × the resistance factor.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "field_expect.h"
#include "screen/reaction_values.h"

namespace korvath {
namespace {

using testing::expectFields;
using testing::FieldValue;

// Resistance factors of the test enemy.
constexpr double kPhysical = 1.3, kPyro = 0.9, kHydro = 0.5, kDendro = 1.1, kElectro = 0.75,
                 kAnemo = 0.6, kCryo = 0.8, kGeo = 0.7;

// Builds the common test state: level and mastery from the caller, 20000 HP and the eight distinct
// resistance factors above, with aggravate and spread switched on so their damage values are
// worked out rather than zeroed.
MyHomePageState stateAt(int level, int em) {
    MyHomePageState s;
    s.level = level;
    s.allEM = em;
    // 20000 HP is under the 30000 from which the Nilou bonus grows, so the Bountiful Cores bonus
    // stays 0 unless a test raises HP.
    s.allHP = 20000;
    s.enemyPhysicalres = kPhysical;
    s.enemyPyrores = kPyro;
    s.enemyHydrores = kHydro;
    s.enemyDendrores = kDendro;
    s.enemyElectrores = kElectro;
    s.enemyAnemores = kAnemo;
    s.enemyCryores = kCryo;
    s.enemyGeores = kGeo;
    s.aggravateOn = true;
    s.spreadOn = true;
    return s;
}

struct Point {
    int level;
    double base;  // reaction base damage at that level
    int em;
    // The three mastery bonuses, worked out as fractions.
    double amplifying, transformative, quicken, quicken100, quicken23;
};

// 25M / (9(M + 1400)), 16M / (M + 2000), 5M / (M + 1200), and the quicken bonus with 100 and
// 23 more mastery.
const Point kPoints[] = {
    {80, 538, 0, 0.0, 0.0, 0.0, 500.0 / 1300, 115.0 / 1223},
    {80, 538, 200, 5000.0 / 14400, 3200.0 / 2200, 1000.0 / 1400, 1500.0 / 1500, 1115.0 / 1423},
    {80, 538, 1000, 25000.0 / 21600, 16000.0 / 3000, 5000.0 / 2200, 5500.0 / 2300, 5115.0 / 2223},
    {90, 723, 0, 0.0, 0.0, 0.0, 500.0 / 1300, 115.0 / 1223},
    {90, 723, 200, 5000.0 / 14400, 3200.0 / 2200, 1000.0 / 1400, 1500.0 / 1500, 1115.0 / 1423},
    {90, 723, 1000, 25000.0 / 21600, 16000.0 / 3000, 5000.0 / 2200, 5500.0 / 2300, 5115.0 / 2223},
};

// Context for failure messages, e.g. "no sets at level 80, EM 200", so a failing row names its
// point.
std::string nameOf(const Point& p, const char* what) {
    return std::string(what) + " at level " + std::to_string(p.level) + ", EM " +
           std::to_string(p.em);
}

// For every point, each percent value is 100 + 100 × its bonus and each damage value is base ×
// multiple × (1 + bonus) × the matching resistance factor; at level 90 and mastery 200 a
// superconduct is 723 × (1 + 3200 / 2200) × 0.8 ≈ 1419.7.
TEST(ReactionValues, WithoutSetsAtTwoLevelsAndThreeMasteries) {
    for (const Point& p : kPoints) {
        MyHomePageState s = stateAt(p.level, p.em);
        // With Ocean-Hued off the stage must leave the bubble alone, so a value no formula yields
        // shows whether it was overwritten.
        s.oceanbubbleDMG = 123.0;  // the bubble is off: kept
        computeReactionValues(s);
        // The swirl entries use four different factors, so reading the wrong element's resistance
        // changes the result.
        const double B = p.base, t = p.transformative, q = p.quicken;
        expectFields(s,
                     {{"basicmeltpercent", p.amplifying},
                      {"basicsuperconductpercent", t},
                      {"basicquikenpercent", q},
                      {"aggravateDMGpercent", 100 + 100 * q},
                      {"aggravatebaseDMG", B * 2.3 * (1 + q)},
                      {"aggravatebaseDMG100", B * 2.3 * (1 + p.quicken100)},
                      {"aggravatebaseDMG23", B * 2.3 * (1 + p.quicken23)},
                      {"spreadDMGpercent", 100 + 100 * q},
                      {"spreadbaseDMG", B * 2.5 * (1 + q)},
                      {"spreadbaseDMG100", B * 2.5 * (1 + p.quicken100)},
                      {"spreadbaseDMG23", B * 2.5 * (1 + p.quicken23)},
                      {"superconductDMGpercent", 100 + 100 * t},
                      {"superconductDMG", B * (1 + t) * kCryo},
                      {"overloadDMGpercent", 100 + 100 * t},
                      {"overloadDMG", B * 4 * (1 + t) * kPyro},
                      {"bloomDMGpercent", 100 + 100 * t},
                      {"bloomDMG", B * 4 * (1 + t) * kDendro},
                      {"bountifulCoresbloomDMG", B * 4 * (1 + t) * kDendro},
                      {"hyperbloomDMGpercent", 100 + 100 * t},
                      {"hyperbloomDMG", B * 6 * (1 + t) * kDendro},
                      {"burgeonDMGpercent", 100 + 100 * t},
                      {"burgeonDMG", B * 6 * (1 + t) * kDendro},
                      {"electrochargedDMGpercent", 100 + 100 * t},
                      {"electrochargedDMG", B * 2.4 * (1 + t) * kElectro},
                      {"shatteredDMGpercent", 100 + 100 * t},
                      {"shatteredDMG", B * 3 * (1 + t) * kPhysical},
                      {"oceanbubbleDMG", 123.0},
                      {"vaporizeDMGpercent", 100 + 100 * p.amplifying},
                      {"meltDMGpercent", 100 + 100 * p.amplifying},
                      {"swirlDMGpercent", 100 + 100 * t},
                      {"swirlDMGonHydro", B * 1.2 * (1 + t) * kHydro},
                      {"swirlDMGonPyro", B * 1.2 * (1 + t) * kPyro},
                      {"swirlDMGonElectro", B * 1.2 * (1 + t) * kElectro},
                      {"swirlDMGonCryo", B * 1.2 * (1 + t) * kCryo}},
                     nameOf(p, "no sets"));
    }
}

TEST(ReactionValues, SetBonusesAndNilou) {
    // Thundering Fury: +0.2 for aggravate, +0.4 for superconduct, overload, hyperbloom and
    // electro-charged. Crimson Witch: +0.4 for overload and burgeon, +0.15 for vaporize and
    // melt. Flower of Paradise Lost at 4 stacks: +0.8 for bloom, hyperbloom, burgeon and the
    // Bountiful Cores. Nilou at 50000 HP: +(50000 − 30000) × 0.00009 = 1.8 for the Cores.
    for (const Point& p : kPoints) {
        // Every set and Nilou on at once; Thundering Fury adds nothing to spread and no set
        // touches shattered, so those rows check that bonuses stay on their own reactions.
        MyHomePageState s = stateAt(p.level, p.em);
        s.thunderbird4pc = true;
        s.witch4pc = true;
        s.flower4pc = true;
        s.flowerstack = 4;
        s.oceanhued4pc = true;
        s.niloudreamydanceOn = true;
        // 50000 HP gives Nilou's bonus (50000 − 30000) × 0.00009 = 1.8, which only the Bountiful
        // Cores row adds, together with the Flower's 0.8.
        s.allHP = 50000;
        computeReactionValues(s);
        const double B = p.base, t = p.transformative, q = p.quicken;
        // With Ocean-Hued on the bubble becomes 27000 × the Physical factor, 27000 × 1.3 = 35100.
        expectFields(s,
                     {{"aggravateDMGpercent", 100 + 100 * q + 20},
                      {"aggravatebaseDMG", B * 2.3 * (1.2 + q)},
                      {"aggravatebaseDMG100", B * 2.3 * (1.2 + p.quicken100)},
                      {"aggravatebaseDMG23", B * 2.3 * (1.2 + p.quicken23)},
                      {"spreadbaseDMG", B * 2.5 * (1 + q)},
                      {"spreadbaseDMG100", B * 2.5 * (1 + p.quicken100)},
                      {"superconductDMG", B * (1.4 + t) * kCryo},
                      {"overloadDMGpercent", 180 + 100 * t},
                      {"overloadDMG", B * 4 * (1.8 + t) * kPyro},
                      {"bloomDMGpercent", 180 + 100 * t},
                      {"bloomDMG", B * 4 * (1.8 + t) * kDendro},
                      {"bountifulCoresbloomDMG", B * 4 * (1 + t + 1.8 + 0.8) * kDendro},
                      {"hyperbloomDMGpercent", 220 + 100 * t},
                      {"hyperbloomDMG", B * 6 * (2.2 + t) * kDendro},
                      {"burgeonDMGpercent", 220 + 100 * t},
                      {"burgeonDMG", B * 6 * (2.2 + t) * kDendro},
                      {"electrochargedDMG", B * 2.4 * (1.4 + t) * kElectro},
                      {"shatteredDMG", B * 3 * (1 + t) * kPhysical},
                      {"oceanbubbleDMG", 27000 * kPhysical},
                      {"vaporizeDMGpercent", 115 + 100 * p.amplifying},
                      {"meltDMGpercent", 115 + 100 * p.amplifying},
                      {"swirlDMGonPyro", B * 1.2 * (1 + t) * kPyro}},
                     nameOf(p, "every set"));
    }
}

TEST(ReactionValues, ValuesFromTheText) {
    // No mastery at 90 against 0.9: a swirl deals 723 × 1.2 × 0.9.
    MyHomePageState s = stateAt(90, 0);
    // Set again so the expected 780.84 = 723 × 1.2 × 0.9 stands apart from the shared state's
    // factor.
    s.enemyPyrores = 0.9;
    computeReactionValues(s);
    expectFields(s, {{"swirlDMGpercent", 100}, {"swirlDMGonPyro", 780.84}});
    // 1000 mastery at 90: 16000 / 3000 = 5.333..., a hyperbloom against 0.9.
    s = stateAt(90, 1000);
    s.enemyDendrores = 0.9;
    computeReactionValues(s);
    expectFields(
        s, {{"basicsuperconductpercent", 16.0 / 3}, {"hyperbloomDMG", 723 * 6 * (19.0 / 3) * 0.9}});
}

// A switched-off reaction keeps its percent, here 100 + 100 × 1000 / 1400 ≈ 171.43 at mastery 200,
// while its three damage values become 0; the other reaction is checked so one switch does not
// affect both.
TEST(ReactionValues, AggravateAndSpreadSwitches) {
    MyHomePageState s = stateAt(90, 200);
    s.aggravateOn = false;
    computeReactionValues(s);
    expectFields(s, {{"aggravateDMGpercent", 100 + 100000.0 / 1400},
                     {"aggravatebaseDMG", 0},
                     {"aggravatebaseDMG100", 0},
                     {"aggravatebaseDMG23", 0},
                     {"spreadbaseDMG", 723 * 2.5 * (1 + 1000.0 / 1400)}});
    // Reuses the state, turning aggravate back on before spread goes off, so each half tests one
    // switch alone.
    s.aggravateOn = true;
    s.spreadOn = false;
    computeReactionValues(s);
    expectFields(s, {{"spreadDMGpercent", 100 + 100000.0 / 1400},
                     {"spreadbaseDMG", 0},
                     {"spreadbaseDMG100", 0},
                     {"spreadbaseDMG23", 0},
                     {"aggravatebaseDMG", 723 * 2.3 * (1 + 1000.0 / 1400)}});
}

TEST(ReactionValues, NilouBonusBetweenZeroAndFour) {
    struct Case {
        bool on;
        double hp;
        double bonus;
    };
    // The bonus is (HP − 30000) × 0.00009 held between 0 and 4: 74444 gives 44444 × 0.00009 =
    // 3.99996, just under the cap, 80000 would give 4.5 and is held at 4, 30000 and below give 0,
    // and a switched-off Nilou gives 0 at any HP.
    const Case cases[] = {{true, 50000, 1.8}, {true, 80000, 4}, {true, 74444, 3.99996},
                          {true, 30000, 0},   {true, 20000, 0}, {false, 80000, 0}};
    for (const Case& c : cases) {
        MyHomePageState s = stateAt(90, 0);
        s.niloudreamydanceOn = c.on;
        s.allHP = c.hp;
        computeReactionValues(s);
        // bloomDMG is checked beside the Cores so the Nilou bonus is seen not to reach plain
        // bloom.
        expectFields(s,
                     {{"bountifulCoresbloomDMG", 723 * 4 * (1 + c.bonus) * kDendro},
                      {"bloomDMG", 723 * 4 * kDendro}},
                     "allHP " + std::to_string(c.hp));
    }
}

TEST(ReactionValues, OceanBubbleKeepsItsLastValueWhenTheSetIsOff) {
    MyHomePageState s = stateAt(90, 0);
    s.oceanhued4pc = true;
    computeReactionValues(s);
    expectFields(s, {{"oceanbubbleDMG", 27000 * kPhysical}});
    s.oceanhued4pc = false;
    s.enemyPhysicalres = 0.5;
    computeReactionValues(s);
    expectFields(s, {{"oceanbubbleDMG", 27000 * kPhysical}});
}

TEST(ReactionValues, LevelWithoutBaseDamageKeepsTheDamageValues) {
    // Only an imported build can hold such a level; the percent values still follow the
    // mastery, the damage values keep the last pass's.
    MyHomePageState s = stateAt(90, 0);
    computeReactionValues(s);
    // Snapshot of a valid level's damage values, to compare after moving to levels the base table
    // lacks.
    const double swirl = s.swirlDMGonPyro, aggravate = s.aggravatebaseDMG;
    // Levels below, above and inside no range of the table; the mastery is raised so the percent
    // visibly follows it, 100 + 100 × 3200 / 2200 ≈ 245.45.
    for (int level : {0, 91, -7}) {
        s.level = level;
        s.allEM = 200;
        // ASSERT rather than EXPECT: a throw ends the test instead of checking fields of a
        // half-updated state.
        ASSERT_NO_THROW(computeReactionValues(s));
        expectFields(s,
                     {{"swirlDMGonPyro", swirl},
                      {"aggravatebaseDMG", aggravate},
                      {"swirlDMGpercent", 100 + 320000.0 / 2200}},
                     "level " + std::to_string(level));
    }
    // A switched-off reaction is 0 whatever the level.
    s.aggravateOn = false;
    computeReactionValues(s);
    expectFields(s, {{"aggravatebaseDMG", 0}});
}

TEST(ReactionValues, EveryLevelHasItsBaseDamage) {
    // Spot values of the base damage table through a swirl on a factor-1 enemy at 0 mastery
    // (swirl = base × 1.2).
    const std::pair<int, double> spots[] = {{1, 8},    {9, 16},   {20, 40},  {50, 162},
                                            {55, 199}, {75, 457}, {80, 538}, {90, 723}};
    // A fresh state per level, so no value kept from a previous level can hide a missing table
    // entry.
    for (const auto& [level, base] : spots) {
        MyHomePageState s = stateAt(level, 0);
        // A factor of 1 leaves swirl = base × 1.2, e.g. level 50 gives 162 × 1.2 = 194.4.
        s.enemyPyrores = 1.0;
        computeReactionValues(s);
        expectFields(s, {{"swirlDMGonPyro", base * 1.2}}, "level " + std::to_string(level));
    }
}

}  // namespace
}  // namespace korvath
