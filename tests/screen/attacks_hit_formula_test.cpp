// The hit formula itself: crit-rate cap without a lower bound, the DEF factor with its clamp and
// the DEF-ignore variant, team-buff tables without the stored key, and the row options.
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/hit_formula.h"

namespace korvath {
namespace {

using testing::expectRelNear;
using testing::kCrit;
using testing::kDef;
using testing::kExp;
using testing::statedTotals;
using S = MyHomePageState;

// A plain Physical normal hit of 50 % ATK into hit1: base 1000, bonus 1 + 0.3 + 0.2 + 0.1 = 1.6,
// so non-crit 1000 × 1.6 × 0.5 × 0.95 = 760.
constexpr HitRow kPlainHit{KORVATH_HIT_RESULTS(hit1), atk(&S::hit1dmgpercent), Element::physical,
                           KindBonus::normal, {}};

// Ganyu is used so the Zhongli extra never applies. Hit1 at 50 % of ATK 2000 gives base 1000, the
// base of every case here.
MyHomePageState plainHitState() {
    MyHomePageState s = statedTotals("ganyu");
    s.hit1dmgpercent = 50.0;
    return s;
}

// A new HitContext is built from the state on each call, so edits to s made just before evaluating
// take effect.
HitValues evaluate(const MyHomePageState& s, const HitRow& row) {
    return evaluateHit(s, HitContext(s), row);
}

// Expected is non-crit × (1 + 1.5 × min(CR, 100) / 100). So 99 gives 1 + 1.5 × 0.99 = 2.485, both
// 100 and 140 give 2.5, and nothing clamps from below.
TEST(HitFormula, CritRateCappedAt100WithoutLowerBound) {
    struct Case {
        double allCR;
        double expected;  // expected-mode value; non-crit is 760, crit 1900
    };
    const Case cases[] = {
        {60.0, 760 * kExp},
        {0.0, 760.0},
        {99.0, 760 * (1 + 1.5 * 0.99)},
        {100.0, 1900.0},
        {140.0, 1900.0},
        {-10.0, 760 * 0.85},  // 1 + 1.5 × (−0.1): below the non-crit value
    };
    // Non-crit and crit do not depend on crit rate, so they are checked as 760 and 1900 in every
    // case.
    for (const Case& c : cases) {
        MyHomePageState s = plainHitState();
        s.allCR = c.allCR;
        const HitValues v = evaluate(s, kPlainHit);
        expectRelNear(v.nc, 760.0, "nc");
        expectRelNear(v.c, 1900.0, "c");
        expectRelNear(v.exp, c.expected, "exp at allCR " + std::to_string(c.allCR));
    }
}

// Uneven values test the ratios directly. Crit / non-crit is 1 + 123.4 / 100 = 2.234, and expected
// / non-crit is 1 + 123.4 × 45.6 / 10000 = 1.562704.
TEST(HitFormula, CritRatioAndExpectedRatioExact) {
    MyHomePageState s = plainHitState();
    s.allCD = 123.4;
    s.allCR = 45.6;
    const HitValues v = evaluate(s, kPlainHit);
    expectRelNear(v.c / v.nc, 1 + 123.4 / 100, "crit / non-crit");
    expectRelNear(v.exp / v.nc, 1 + 123.4 * 45.6 / 10000, "expected / non-crit");
}

// The factor is (L + 100) / ((1 − d / 100)(E + 100) + L + 100). For level 80, enemy 100 and debuff
// 30 that is 180 / (0.7 × 200 + 180) = 0.5625. A debuff of 100 or more gives 1.
TEST(HitFormula, DefenceFactorAndItsClamp) {
    struct Case {
        int level, enemylv, debuff;
        double def;
    };
    const Case cases[] = {
        {90, 90, 0, 0.5},
        {80, 100, 30, 180.0 / (0.7 * 200 + 180)},
        {90, 90, 100, 1.0},
        {90, 90, 150, 1.0},  // reductions past 100 % leave no defence, never more
        {1, 100, 0, 101.0 / 301.0},
    };
    for (const Case& c : cases) {
        MyHomePageState s = plainHitState();
        s.level = c.level;
        s.enemylv = c.enemylv;
        s.enemydefdebuff = c.debuff;
        const HitValues v = evaluate(s, kPlainHit);
        expectRelNear(v.nc, 1000 * 1.6 * c.def * 0.95, "debuff " + std::to_string(c.debuff));
    }
}

// The enemy term is also scaled by 0.4, so at 90/90 with no debuff the factor is 190 / 266 ≈
// 0.714. Debuffs of 100 and above still reach exactly 1. The row applies this only while its
// switch is on; with it off the row must equal the plain hit.
TEST(HitFormula, DefenceIgnoreSwitchRemoves60PercentOfTheEnemyTerm) {
    struct Case {
        int level, enemylv, debuff;
        double def;  // (L + 100) / ((1 − d/100)(E + 100) × 0.4 + 100 + L)
    };
    const Case cases[] = {
        {90, 90, 0, 190.0 / (190 * 0.4 + 190)},  // 0.714…
        {80, 100, 30, 180.0 / (0.7 * 200 * 0.4 + 180)},
        {90, 90, 100, 1.0},
        {90, 90, 170, 1.0},
    };
    const HitRow ignoring = kPlainHit.ignoringDefenceWhen(&S::raidenc2On);
    for (const Case& c : cases) {
        MyHomePageState s = plainHitState();
        s.level = c.level;
        s.enemylv = c.enemylv;
        s.enemydefdebuff = c.debuff;
        s.raidenc2On = true;
        expectRelNear(evaluate(s, ignoring).nc, 1000 * 1.6 * c.def * 0.95,
                      "ignoring, debuff " + std::to_string(c.debuff));
        expectRelNear(defenceFactorIgnoring(c.level, c.enemylv, c.debuff, kDefenceIgnored), c.def,
                      "factor, debuff " + std::to_string(c.debuff));
        s.raidenc2On = false;
        expectRelNear(evaluate(s, ignoring).nc, evaluate(s, kPlainHit).nc, "switch off");
    }
}

// The Yun Jin and Shenhe amounts are looked up by level (and party count) in their tables. A key
// that is absent, or an emptied table, must add nothing and throw nothing, while the other buff
// still applies.
TEST(HitFormula, TeamBuffTablesWithoutTheStoredKeyContributeNothing) {
    const HitRow row{KORVATH_HIT_RESULTS(hit1), atk(&S::hit1dmgpercent), Element::cryo,
                     KindBonus::normal, {extra::yunJin, extra::shenhe}};
    // Cryo normal: bonus 1 + 0.43 + 0.2 + 0.1 = 1.73, resistance 0.75.
    const double factor = 1.73 * kDef * 0.75;
    struct Case {
        const char* what;
        void (*set)(MyHomePageState&);
        double base;
    };
    const Case cases[] = {
        {"both at known keys", [](S&) {}, 1000 + 1179.2 + 1972.35},
        {"Yun Jin level 99", [](S& s) { s.yunjinqlv = 99; }, 1000 + 1972.35},
        {"Yun Jin party of 0", [](S& s) { s.yunjinpartynum = 0; }, 1000 + 1972.35},
        {"Shenhe level 20", [](S& s) { s.shenheelv = 20; }, 1000 + 1179.2},
        {"Shenhe level -1", [](S& s) { s.shenheelv = -1; }, 1000 + 1179.2},
        {"tables emptied", [](S& s) { s.yunjinqbylevel.clear(); s.shenheebylevel.clear(); }, 1000.0},
    };
    // Both buff switches are on in every case, so a missing base shows that lookup failed, not
    // that a switch was off.
    for (const Case& c : cases) {
        MyHomePageState s = plainHitState();
        s.yunjinqOn = true;
        s.shenheeholdOn = true;
        c.set(s);
        HitValues v;
        // ASSERT_NO_THROW stops this test at the first case that throws, since v would then be
        // unusable.
        ASSERT_NO_THROW(v = evaluate(s, row)) << c.what;
        expectRelNear(v.nc, c.base * factor, c.what);
    }
}

// Each case gives the base per mode: echo differs by mode, the others add the same amount to all
// three. At DEF 1000 Red Horn adds 400 at r1 and 800 at r5, and Hunter's Path adds 320 only with
// its passive on. At HP 20000 Moonglow adds 200 or 600. Shenhe adds 1972.35 once even with press
// and hold both on, and the reaction base adds nothing to a Physical hit.
TEST(HitFormula, SharedExtrasByConditionAndMode) {
    // Each extra alone on a Physical normal hit (factor 1.6 × 0.5 × 0.95 = 0.76).
    struct Case {
        const char* what;
        Extra extra;
        void (*set)(MyHomePageState&);
        double cBase, ncBase, expBase;
    };
    const Case cases[] = {
        {"echo", extra::echo, [](S& s) { s.echo4pc = true; }, 1000 + 1400, 1000, 1000 + 705.6},
        {"echo off", extra::echo, [](S&) {}, 1000, 1000, 1000},
        {"Red Horn r1", extra::redHorn, [](S& s) { s.weapon = "redhorn"; }, 1400, 1400, 1400},
        {"Red Horn r5", extra::redHorn, [](S& s) { s.weapon = "redhorn"; s.weaponref = 5; },
         1800, 1800, 1800},
        {"Zhongli", extra::zhongli, [](S& s) { s.character = "zhongli"; }, 1278, 1278, 1278},
        {"Hunter's Path r1", extra::huntersPath,
         [](S& s) { s.weapon = "hunter"; s.hunterpassive1 = true; }, 1320, 1320, 1320},
        {"Hunter's Path without its passive", extra::huntersPath, [](S& s) { s.weapon = "hunter"; },
         1000, 1000, 1000},
        {"Moonglow r1", extra::moonglow, [](S& s) { s.weapon = "moonglow"; }, 1200, 1200, 1200},
        {"Moonglow r5", extra::moonglow, [](S& s) { s.weapon = "moonglow"; s.weaponref = 5; },
         1600, 1600, 1600},
        {"Shenhe by press", extra::shenhe, [](S& s) { s.shenheepressOn = true; }, 2972.35, 2972.35,
         2972.35},
        {"Shenhe by both", extra::shenhe, [](S& s) { s.shenheepressOn = s.shenheeholdOn = true; },
         2972.35, 2972.35, 2972.35},
        {"reaction base on Physical", extra::reactionBase,
         [](S& s) { s.aggravatebaseDMG = 500; s.spreadbaseDMG = 700; }, 1000, 1000, 1000},
    };
    // The plain row is copied and its extras replaced, so each case measures one extra alone.
    for (const Case& c : cases) {
        MyHomePageState s = plainHitState();
        c.set(s);
        HitRow row = kPlainHit;
        row.extras = {c.extra};
        const HitValues v = evaluate(s, row);
        expectRelNear(v.c, c.cBase * kCrit * 0.76, std::string(c.what) + " c");
        expectRelNear(v.nc, c.ncBase * 0.76, std::string(c.what) + " nc");
        expectRelNear(v.exp, c.expBase * 0.76 * kExp, std::string(c.what) + " exp");
    }
}

// The reaction base depends on element: Electro adds aggravatebaseDMG (1000 + 500), Dendro adds
// spreadbaseDMG (1000 + 700), and Pyro adds neither.
TEST(HitFormula, ReactionBaseFollowsTheHitsElement) {
    MyHomePageState s = plainHitState();
    s.aggravatebaseDMG = 500;
    s.spreadbaseDMG = 700;
    HitRow row = kPlainHit;
    row.extras = {extra::reactionBase};
    row.element = Element::electro;  // bonus 1 + 0.42 + 0.2 + 0.1 = 1.72, resistance 0.8
    expectRelNear(evaluate(s, row).nc, 1500 * 1.72 * kDef * 0.8, "electro");
    row.element = Element::dendro;  // bonus 1.76, resistance 0.6
    expectRelNear(evaluate(s, row).nc, 1700 * 1.76 * kDef * 0.6, "dendro");
    row.element = Element::pyro;  // bonus 1.7, resistance 0.88
    expectRelNear(evaluate(s, row).nc, 1000 * 1.7 * kDef * 0.88, "pyro");
}

// One shared state serves all row options: 30 resolve stacks at 2 % each, a 150 % Teika scale, an
// 80 % low-HP alternative with its switch on, and burst crit rate 20.
TEST(HitFormula, RowOptions) {
    MyHomePageState s = plainHitState();
    s.raidenresolvestack = 30;
    s.resolvepercent = 2.0;
    s.teikafiredancebonuspercent = 150.0;
    s.spiritsootherlowhpdmgpercent = 80.0;
    s.hpbelow50On = true;
    s.burstCR = 20.0;
    struct Case {
        const char* what;
        HitRow row;
        double c, nc, exp;
    };
    const HitRow p = kPlainHit;
    // The plain hit with another scaling term.
    const auto with = [&p](ScalingTerm t) { return HitRow{p.out, t, p.element, p.kind, {}}; };
    // f is the Physical normal factor 1.6 × 0.5 × 0.95, shared by every case that keeps bonus and
    // kind unchanged.
    const double f = 0.76;
    const Case cases[] = {
        // 2000 × (0.5 + 2 × 30 / 100) = 2200; (0.5 + 2 × 2 × 30 / 100) = 1.7 → 3400.
        {"stacks", with(atk(&S::hit1dmgpercent).plusStacks(&S::resolvepercent, &S::raidenresolvestack)),
         2200 * kCrit * f, 2200 * f, 2200 * f * kExp},
        {"stacks weighted 2", with(atk(&S::hit1dmgpercent).plusStacks(&S::resolvepercent, &S::raidenresolvestack, 2.0)),
         3400 * kCrit * f, 3400 * f, 3400 * f * kExp},
        {"divisor 200", with(atk(&S::hit1dmgpercent).over(200)), 500 * kCrit * f, 500 * f,
         500 * f * kExp},
        {"scaled 150 %", with(atk(&S::hit1dmgpercent).scaledBy(&S::teikafiredancebonuspercent)),
         1500 * kCrit * f, 1500 * f, 1500 * f * kExp},
        {"alternative multiplier while on",
         with(atk(&S::hit1dmgpercent).orWhen(&S::hpbelow50On, &S::spiritsootherlowhpdmgpercent)),
         1600 * kCrit * f, 1600 * f, 1600 * f * kExp},
        {"HP scaling", with(hp(&S::hit1dmgpercent)), 10000 * kCrit * f, 10000 * f,
         10000 * f * kExp},
        {"DEF scaling", with(def(&S::hit1dmgpercent)), 500 * kCrit * f, 500 * f,
         500 * f * kExp},
        {"refinement percent 20 r + 60", with(atkPercent(20, 60)), 1600 * kCrit * f,
         1600 * f, 1600 * f * kExp},
        // burst crit rate 60 + 20 = 80: 1 + 1.5 × 0.8 = 2.2
        {"crit rate with burst", HitRow{p.out, p.term, p.element, p.kind, {}, critRateWithBurst},
         1000 * kCrit * f, 1000 * f, 1000 * f * 2.2},
        // bonus 1.6 + 0.25
        {"bonus addition", p.withBonusAddition([](const S&) { return 0.25; }),
         1000 * kCrit * 1.85 * kDef * 0.95, 1000 * 1.85 * kDef * 0.95, 1000 * 1.85 * kDef * 0.95 * kExp},
        // crit damage 1.5 + 0.7: crit 3.2, expected 1 + 2.2 × 0.6 = 2.32
        {"crit damage addition", p.withCritDamageAddition([](const S&) { return 0.7; }),
         1000 * 3.2 * f, 1000 * f, 1000 * f * 2.32},
        // no kind bonus: 1 + 0.3 + 0.1 = 1.4
        {"no kind bonus", HitRow{p.out, p.term, Element::physical, KindBonus::none, {}},
         1000 * kCrit * 1.4 * kDef * 0.95, 1000 * 1.4 * kDef * 0.95, 1000 * 1.4 * kDef * 0.95 * kExp},
    };
    // Each case is checked in all three modes, labelled by its name.
    for (const Case& c : cases) {
        const HitValues v = evaluate(s, c.row);
        expectRelNear(v.c, c.c, std::string(c.what) + " c");
        expectRelNear(v.nc, c.nc, std::string(c.what) + " nc");
        expectRelNear(v.exp, c.exp, std::string(c.what) + " exp");
    }
}

// The row's Pyro element applies only while the infusion switch is on. With it off the hit falls
// back to Physical (bonus 1.6, resistance 0.95 → 760). With it on, both the Pyro bonus 1.7 and the
// Pyro resistance 0.88 apply.
TEST(HitFormula, InfusionSwitchPicksBonusAndResistanceTogether) {
    MyHomePageState s = plainHitState();
    const HitRow row = HitRow{kPlainHit.out, kPlainHit.term, Element::pyro, KindBonus::normal, {}}
                           .infusedBy(&S::hutaoparamitaOn);
    expectRelNear(evaluate(s, row).nc, 760.0, "off: Physical");
    s.hutaoparamitaOn = true;
    expectRelNear(evaluate(s, row).nc, 1000 * 1.7 * kDef * 0.88, "on: Pyro");
}

// Fields preset to −7 show whether a row wrote them. Both rows target hit1.
TEST(HitFormula, ConditionsLeaveTheFieldsAsTheyWere) {
    MyHomePageState s = plainHitState();
    s.hit1dmgc = s.hit1dmgnc = s.hit1dmgexp = -7.0;
    const HitRow rows[] = {
        kPlainHit.onlyWithWeapon("skywardpride"),
        kPlainHit.onlyWhen([](const S& st) { return st.character == "zhongli"; }),
    };
    // With weapon "amos" and character "ganyu" neither condition holds, so no row writes and the
    // −7 values stay.
    runHits(s, rows);
    testing::expectFields(s, {{"hit1dmgc", -7.0}, {"hit1dmgnc", -7.0}, {"hit1dmgexp", -7.0}});
    // Now only the weapon row's condition holds; the Zhongli row still does not run, so hit1 gets
    // the plain 1900 / 760 / 1444.
    s.weapon = "skywardpride";
    runHits(s, rows);
    testing::expectFields(s, {{"hit1dmgc", 1900.0}, {"hit1dmgnc", 760.0}, {"hit1dmgexp", 1444.0}});
}

}  // namespace
}  // namespace korvath
