// Terms of the totals that have a rule of their own: refinement-dependent weapon terms, caps,
// roundings, stack conditions, character conditions, a missing weapon-table entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "equipment/weapon_stat_control.h"
#include "field_expect.h"
#include "screen/build_pass.h"

namespace korvath {
namespace {

using testing::expectFields;
using testing::expectRelNear;
using Change = std::function<void(MyHomePageState&)>;
using Getter = std::function<double(const MyHomePageState&)>;

// Getter reading a double member through a pointer-to-member, for deltaOf.
Getter of(double MyHomePageState::*f) {
    return [f](const MyHomePageState& s) { return s.*f; };
}
// Int overload, widened to double so int totals can be subtracted like the others.
Getter of(int MyHomePageState::*f) {
    return [f](const MyHomePageState& s) { return static_cast<double>(s.*f); };
}

// Theme indices for runBuildPass, numbered as in the talent tests.
constexpr int kGanyu = 0, kRaiden = 3, kHutao = 4, kItto = 6, kXiangling = 12, kYelan = 13,
              kKokomi = 15, kNilou = 18, kNahida = 20, kKeqing = 21, kAyato = 10, kAyaka = 2,
              kEula = 5;

// A state after one pass on `theme`, with `before` applied and passed again.
MyHomePageState passed(int theme, const Change& before) {
    MyHomePageState s;
    // The first pass sets up the theme's state for `before` to edit; the second computes the
    // totals with the edit in place.
    runBuildPass(s, theme);
    before(s);
    runBuildPass(s, theme);
    return s;
}

// How much a change moves a field: the field after the pass with `change`, less without it.
double deltaOf(int theme, const Change& base, const Change& change, const Getter& field) {
    // Both states go through `base`, so the difference isolates `change`; `base` holds what both
    // sides share, such as the refinement.
    const MyHomePageState without = passed(theme, base);
    const MyHomePageState with = passed(theme, [&](MyHomePageState& s) {
        base(s);
        change(s);
    });
    // E.g. homa at R1 on Ganyu: bonusHP with homa less bonusHP without is 0.20 * 8643.
    return field(with) - field(without);
}

// Used as `base` or `change` when a test needs no shared setup.
const Change kNothing = [](MyHomePageState&) {};

// One weapon term and its expected delta at refinements 1 and 5.
struct RefinementCase {
    std::string name;
    int theme;
    Change change;  // given the refinement already set
    Getter field;
    // Expected deltaOf of `field` at R1; atR5 likewise at R5.
    double atR1;
    double atR5;
};

TEST(TermRules, RefinementDependentTerms) {
    // Base ATK of the Ganyu build: 295 + 532.
    const double basicatk = 827;
    // Most terms double from R1 to R5; Engulfing Lightning's recharge (30 to 50), the primordial
    // stacks (3.2 to 6.0 per stack) and elegy EM (100 at both) do not.
    const std::vector<RefinementCase> cases = {
        {"skywardspine crit rate", kGanyu, [](MyHomePageState& s) { s.skywardspinepassive1 = true; },
         of(&MyHomePageState::allCR), 8, 16},
        {"skywardblade crit rate", kGanyu, [](MyHomePageState& s) { s.skywardbladepassive1 = true; },
         of(&MyHomePageState::allCR), 4, 8},
        {"skywardharp crit damage", kGanyu, [](MyHomePageState& s) { s.skywardharppassive1 = true; },
         of(&MyHomePageState::allCD), 20, 40},
        {"harbinger crit rate", kGanyu, [](MyHomePageState& s) { s.weapon = "harbinger"; },
         of(&MyHomePageState::allCR), 14, 28},
        {"engulfing lightning energy recharge", kGanyu,
         [](MyHomePageState& s) { s.engulfinglightningpassive2 = true; }, of(&MyHomePageState::allER), 30,
         50},
        {"the catch burst crit rate", kGanyu, [](MyHomePageState& s) { s.weapon = "catch"; },
         of(&MyHomePageState::burstCR), 6, 12},
        {"homa HP", kGanyu, [](MyHomePageState& s) { s.weapon = "homa"; }, of(&MyHomePageState::bonusHP),
         0.20 * 8643, 0.40 * 8643},
        {"jade cutter HP", kGanyu, [](MyHomePageState& s) { s.jadecutterpassive1 = true; },
         of(&MyHomePageState::bonusHP), 0.20 * 8643, 0.40 * 8643},
        {"aqua HP", kGanyu, [](MyHomePageState& s) { s.weapon = "aqua"; }, of(&MyHomePageState::bonusHP),
         8643 * 16.0 / 100, 8643 * 32.0 / 100},
        {"redhorn DEF", kGanyu, [](MyHomePageState& s) { s.weapon = "redhorn"; },
         of(&MyHomePageState::bonusdef), 556 * 28.0 / 100, 556 * 56.0 / 100},
        {"deathmatch DEF", kGanyu, [](MyHomePageState& s) { s.deathmatchpassive1 = true; },
         of(&MyHomePageState::bonusdef), 556 * 16.0 / 100, 556 * 32.0 / 100},
        {"widsith EM", kGanyu,
         [](MyHomePageState& s) {
             // widsithbuff picks which of the weapon's buffs applies; 3 is the one checked on
             // allEM.
             s.weapon = "widsith";
             s.widsithbuff = 3;
         },
         of(&MyHomePageState::allEM), 240, 480},
        {"elegy EM", kGanyu, [](MyHomePageState& s) { s.elegyfortheendbuffOn = true; },
         of(&MyHomePageState::allEM), 100, 100},  // its own refinement field, not the weapon's
        {"prototype crescent ATK", kGanyu,
         [](MyHomePageState& s) { s.prototypecrescentpassive1 = true; }, of(&MyHomePageState::bonusatk),
         basicatk * 36 / 100, basicatk * 72 / 100},
        {"thundering pulse ATK", kGanyu, [](MyHomePageState& s) { s.thunderingpulsepassive1 = true; },
         of(&MyHomePageState::bonusatk), basicatk * 20 / 100, basicatk * 40 / 100},
        {"wolf ATK with its passive", kGanyu,
         [](MyHomePageState& s) {
             // Two percentages of base ATK add: 20 + 40 at R1, both doubled at R5.
             s.weapon = "wolf";
             s.wolfpassive1 = true;
         },
         of(&MyHomePageState::bonusatk), basicatk * (20 + 40) / 100.0, basicatk * (40 + 80) / 100.0},
        {"primordial jade winged-spear 7 stacks", kGanyu,
         [](MyHomePageState& s) {
             s.primordialjadewingedspearpassive1 = true;
             s.primordialjadewingedspearstack = 7;
         },
         of(&MyHomePageState::bonusatk), (basicatk * 3.2 / 100) * 7, (basicatk * 6.0 / 100) * 7},
        {"blackcliff 3 stacks", kGanyu,
         [](MyHomePageState& s) {
             s.blackclifflongswordpassive1 = true;
             s.blackclifflongswordstack = 3;
         },
         of(&MyHomePageState::bonusatk), (basicatk * 12 / 100) * 3, (basicatk * 24 / 100) * 3},
        {"memory of dust with shield", kGanyu,
         [](MyHomePageState& s) {
             // The shield doubles the stacked percent: 4 % times 5 stacks times 2 at R1.
             s.weapon = "memoryofdust";
             s.memoryofduststack = 5;
             s.memoryofdustshieldOn = true;
         },
         of(&MyHomePageState::bonusatk), basicatk * 4 * 5 * 2 / 100, basicatk * 8 * 5 * 2 / 100},
        {"the unforged without shield", kGanyu,
         [](MyHomePageState& s) {
             // The unforged uses the memoryofdust stack and shield fields; without the shield
             // nothing is doubled.
             s.weapon = "unforged";
             s.memoryofduststack = 3;
             s.memoryofdustshieldOn = false;
         },
         of(&MyHomePageState::bonusatk), basicatk * 4 * 3 / 100, basicatk * 8 * 3 / 100},
        {"whiteblind 4 stacks on ATK", kGanyu,
         [](MyHomePageState& s) {
             // The same four stacks are checked on ATK and on DEF, 24 % of each at R1.
             s.weapon = "whiteblind";
             s.whiteblindstack = 4;
         },
         of(&MyHomePageState::bonusatk), basicatk * 24 / 100, basicatk * 48 / 100},
        {"whiteblind 4 stacks on DEF", kGanyu,
         [](MyHomePageState& s) {
             s.weapon = "whiteblind";
             s.whiteblindstack = 4;
         },
         of(&MyHomePageState::bonusdef), 556 * 24.0 / 100, 556 * 48.0 / 100},
        {"atfd 4 stacks", kGanyu,
         [](MyHomePageState& s) {
             // Four stacks give 96 EM at R1; ElementalMasteryTerms finds that a single stack adds
             // none.
             s.weapon = "atfd";
             s.atfdstack = 4;
         },
         of(&MyHomePageState::allEM), 96, 192},
    };
    for (const RefinementCase& c : cases) {
        // withRef sets the refinement as `base`, so both sides of deltaOf have it before `change`
        // runs.
        const auto withRef = [](int r) { return [r](MyHomePageState& s) { s.weaponref = r; }; };
        expectRelNear(deltaOf(c.theme, withRef(1), c.change, c.field), c.atR1, c.name + " R1");
        expectRelNear(deltaOf(c.theme, withRef(5), c.change, c.field), c.atR5, c.name + " R5");
    }
}

TEST(TermRules, PolarStarStacksAndTheFourthStack) {
    const double basicatk = 827;
    // The fourth stack breaks the 10 % step: 48 rather than 40.
    const double percents[] = {10, 20, 30, 48};
    for (int stack = 1; stack <= 4; ++stack) {
        const double d = deltaOf(
            kGanyu, kNothing,
            [stack](MyHomePageState& s) {
                s.weapon = "polarstar";
                s.polarstarstack = stack;
            },
            of(&MyHomePageState::bonusatk));
        expectRelNear(d, basicatk * percents[stack - 1] / 100, "stack " + std::to_string(stack));
    }
}

TEST(TermRules, ElegyAndFreedomSwornUseTheRefinementOfTheBuffThatIsOn) {
    const double basicatk = 827;
    // Sets both buffs' switches and each buff's own refinement field in one change.
    const auto buff = [](bool elegy, int elegyRef, bool freedom, int freedomRef) {
        return [=](MyHomePageState& s) {
            s.elegyfortheendbuffOn = elegy;
            s.elegyfortheendref = elegyRef;
            s.freedomswornbuffOn = freedom;
            s.freedomswornref = freedomRef;
        };
    };
    const auto atk = [&](const Change& change) {
        return deltaOf(kGanyu, kNothing, change, of(&MyHomePageState::bonusatk));
    };
    // A switched-off buff's refinement counts for nothing; both on take the higher one.
    expectRelNear(atk(buff(true, 1, false, 3)), basicatk * 20 / 100, "elegy on, freedom off at ref 3");
    expectRelNear(atk(buff(false, 4, true, 2)), basicatk * 25 / 100, "freedom on, elegy off at ref 4");
    expectRelNear(atk(buff(true, 2, true, 4)), basicatk * 35 / 100, "both on: freedom's ref 4");
    expectRelNear(atk(buff(true, 5, true, 3)), basicatk * 40 / 100, "both on: elegy's ref 5");
    // Equal refinements on both buffs give 25 % once, not twice.
    expectRelNear(atk(buff(true, 2, true, 2)), basicatk * 25 / 100, "both on counts once");
    // Refinement 5 on two switched-off buffs counts nothing.
    expectRelNear(atk(buff(false, 5, false, 5)), 0, "both off");
}

TEST(TermRules, EngulfingLightningFollowsEnergyRechargeAndTurnsNegativeBelow100) {
    // Ganyu with the passive switched on; energy recharge moved by the manual adjustment.
    const double basicatk = 827;
    // The manual adjustment shifts energy recharge on both sides of deltaOf, along with the
    // refinement.
    const auto withER = [](int manualER, int r) {
        return [=](MyHomePageState& s) {
            s.manualERpercentOn = true;
            s.manualERpercent = manualER;
            s.weaponref = r;
        };
    };
    const auto passive = [](MyHomePageState& s) { s.engulfinglightningpassive1 = true; };
    struct Case {
        int manualER, r;
        double percent;
    };
    // The bonus is 0.28 % of base ATK per recharge point above 100 at R1, 0.56 at R5, capped at 80
    // and 120: +300 would give 84 but stops at 80, and -20 gives -5.6.
    for (const Case& c : {Case{100, 1, 28}, Case{300, 1, 80}, Case{100, 5, 56}, Case{-20, 1, -5.6},
                          Case{0, 1, 0}, Case{60, 5, 33.6}, Case{1000, 5, 120}}) {
        const double d = deltaOf(kGanyu, withER(c.manualER, c.r), passive, of(&MyHomePageState::bonusatk));
        expectRelNear(d, (basicatk / 100) * c.percent,
                      "ER +" + std::to_string(c.manualER) + " R" + std::to_string(c.r));
    }
    MyHomePageState s = passed(kGanyu, [&](MyHomePageState& st) {
        withER(-20, 1)(st);
        passive(st);
    });
    // The negative term is not clamped, so bonusatk ends below the sum of these other ATK terms.
    EXPECT_LT(s.bonusatk, s.weaponatkpercentstat + 311 + s.a3percentatkMain);
}

TEST(TermRules, HuTaoParamitaIsCappedAtFourTimesBaseATK) {
    // Skill level 8 fixes the percent at 5.66 % of allHP; both helpers set the same flat HP, so
    // the difference is the passive alone.
    const auto paramita = [](int flatHP) {
        return [flatHP](MyHomePageState& s) {
            s.hutaoparamitaOn = true;
            s.eskilllv = 8;
            s.stat1hpOn = true;
            s.stat1hp = flatHP;
        };
    };
    const auto noParamita = [](int flatHP) {
        return [flatHP](MyHomePageState& s) {
            s.stat1hpOn = true;
            s.stat1hp = flatHP;
        };
    };
    const MyHomePageState low = passed(kHutao, paramita(1000));
    const MyHomePageState lowOff = passed(kHutao, noParamita(1000));
    // Below the cap the gain is 5.66 % of the total HP.
    expectRelNear(low.bonusatk - lowOff.bonusatk, low.allHP * 5.66 / 100, "below the cap");

    // 500000 flat HP pushes 5.66 % of HP past four times basicatk, so the gain equals the cap.
    const MyHomePageState high = passed(kHutao, paramita(500000));
    const MyHomePageState highOff = passed(kHutao, noParamita(500000));
    expectRelNear(high.bonusatk - highOff.bonusatk, 4.0 * high.basicatk, "at the cap");

    // Another character with the switch on gets nothing.
    expectRelNear(deltaOf(kGanyu, kNothing, paramita(1000), of(&MyHomePageState::bonusatk)),
                  0, "not Hu Tao");
}

TEST(TermRules, NilouConstellation6CritFromHPWithCaps) {
    const auto c6 = [](MyHomePageState& s) { s.nilouc6On = true; };
    // The flat HP values run from none to enough for allHP to pass 50000, where 0.0006 × HP
    // reaches 30 and 0.0012 × HP reaches 60.
    for (int flatHP : {0, 10000, 25000, 60000}) {
        const auto hp = [flatHP](MyHomePageState& s) {
            s.stat1hpOn = true;
            s.stat1hp = flatHP;
        };
        // The caps are taken from allHP without C6, so this holds only while C6 leaves HP
        // unchanged.
        const MyHomePageState s = passed(kNilou, hp);
        const double cr = deltaOf(kNilou, hp, c6, of(&MyHomePageState::allCR));
        const double cd = deltaOf(kNilou, hp, c6, of(&MyHomePageState::allCD));
        expectRelNear(cr, std::min(s.allHP * 0.0006, 30.0), "CR at HP " + std::to_string(s.allHP));
        expectRelNear(cd, std::min(s.allHP * 0.0012, 60.0), "CD at HP " + std::to_string(s.allHP));
    }
}

TEST(TermRules, KokomiCritRateIsStoredNegative) {
    const MyHomePageState s = passed(kKokomi, [](MyHomePageState& st) {
        // Both blizzard switches off, so the totals below come without them.
        st.blizzard4pc = false;
        st.blizzard4pcextra = false;
    });
    // allCR sits 5 above bonusCR, both below zero.
    EXPECT_EQ(s.allCR, -95.0);
    EXPECT_EQ(s.bonusCR, -100.0);
}

TEST(TermRules, CritTermsWithTwoSwitchesAndCharacterConditions) {
    const auto cd = [](int theme, const Change& change) {
        return deltaOf(theme, kNothing, change, of(&MyHomePageState::allCD));
    };
    const auto cr = [](int theme, const Change& change) {
        return deltaOf(theme, kNothing, change, of(&MyHomePageState::allCR));
    };
    // Gorou's crit damage needs gorouc6On: 30 with the third effect, 40 with both effects, nothing
    // without C6.
    expectRelNear(cd(kGanyu, [](MyHomePageState& s) { s.gorouc6On = s.goroue1On = s.goroue3On = true; }),
                  40, "gorou C6 with both effects");
    expectRelNear(cd(kGanyu, [](MyHomePageState& s) { s.gorouc6On = s.goroue3On = true; }), 30,
                  "gorou C6 with the third effect");
    expectRelNear(cd(kGanyu, [](MyHomePageState& s) { s.goroue1On = s.goroue3On = true; }), 0,
                  "gorou effects without C6");
    // The two C6 crit-damage terms add up to 100.
    expectRelNear(cd(kGanyu, [](MyHomePageState& s) { s.kujouc6On = s.faruzanc6On = true; }), 100,
                  "kujou and faruzan C6");
    // hutaoc6On is not limited to Hu Tao and gives Raiden 100 crit rate, unlike Ganyu's talent
    // just below.
    expectRelNear(cr(kRaiden, [](MyHomePageState& s) { s.hutaoc6On = true; }), 100,
                  "hu tao C6 left on for another character");
    expectRelNear(cr(kRaiden, [](MyHomePageState& s) { s.ganyuundividedheartOn = true; }), 0,
                  "ganyu's talent on raiden");
    expectRelNear(cr(kGanyu, [](MyHomePageState& s) { s.ganyuundividedheartOn = true; }), 20,
                  "ganyu's talent");
    expectRelNear(cr(kGanyu, [](MyHomePageState& s) { s.cryo2On = true; }), 15, "cryo resonance");
    // Keqing's Aristocratic Dignity is on by default: crit rate and energy recharge.
    const MyHomePageState k = passed(kKeqing, kNothing);
    // Aristocratic Dignity adds 15 to both totals: allER 100 + 15, and bonusCR 40 + 15.
    expectFields(k, {{"bonusER", 15}, {"allER", 115}, {"bonusCR", 40 + 15}}, "keqing");
}

TEST(TermRules, CircletMainStatGoesToItsOwnTotalOnly) {
    // With a crit-damage circlet a5CD carries 62.2 and a5CR none, while a5CRmain still holds 31.1;
    // the crit-rate circlet mirrors this.
    const MyHomePageState cd = passed(kGanyu, [](MyHomePageState& s) { s.artifact5mainstatcat = 6; });
    expectFields(cd, {{"a5CRmain", 31.1}, {"a5CR", 0}, {"a5CD", 62.2}}, "crit damage circlet");
    const MyHomePageState cr = passed(kGanyu, [](MyHomePageState& s) { s.artifact5mainstatcat = 5; });
    expectFields(cr, {{"a5CDmain", 62.2}, {"a5CD", 0}, {"a5CR", 31.1}}, "crit rate circlet");
}

TEST(TermRules, MissingWeaponCritEntries) {
    // No crit-rate entry: 0. No crit-damage entry: the value stays.
    const MyHomePageState s = passed(kGanyu, [](MyHomePageState& st) {
        st.weaponCR = 7.5;
        st.weaponCD = 12.5;
        // With the by-level tables emptied, the pass sets weaponCR to 0 but leaves the weaponCD of
        // 12.5 set here.
        st.weaponCRbylevel.clear();
        st.weaponCDbylevel.clear();
    });
    EXPECT_EQ(s.weaponCR, 0.0);
    EXPECT_EQ(s.weaponCD, 12.5);
    // The kept 12.5 counts in allCD with the other terms.
    expectRelNear(s.allCD, 78.8 + 12.5 + 62.2, "kept crit damage counts");
}

TEST(TermRules, WeaponPercentStatsWithoutAnEntry) {
    const MyHomePageState s = passed(kGanyu, [](MyHomePageState& st) {
        // Applied inside `before`, so the second pass runs with the stat-less bow.
        weaponstatcontrol(st, "bow");  // the stat-less custom bow
    });
    // With weaponatk at 0, basicatk is the 295 of the 295 + 532 split noted above.
    expectFields(s, {{"weaponERpercent", 0}, {"weaponHPpercentstat", 0}, {"weapondefpercent", 0},
                     {"weapondefpercentstat", 0}, {"weaponatkpercent", 0},
                     {"weaponatkpercentstat", 0}, {"weaponatk", 0}, {"weaponEM", 0},
                     {"basicatk", 295}},
                 "custom bow");
}

TEST(TermRules, HPTermsWithStackAndPartyConditions) {
    const auto hp = [](int theme, const Change& change) {
        return deltaOf(theme, kNothing, change, of(&MyHomePageState::bonusHP));
    };
    const double yelan = 12749, ayato = 12101;  // base HP at level 80
    // Yelan's own party bonus is always there: 6 % per element type up to three, 30 % at four.
    const auto party = [](int n) { return [n](MyHomePageState& s) { s.yelanpartynum = n; }; };
    // Comparing with party 1 cancels the always-present 6 %: 18 − 6 at three types, 30 − 6 at
    // four.
    const MyHomePageState y1 = passed(kYelan, party(1));
    const MyHomePageState y3 = passed(kYelan, party(3));
    const MyHomePageState y4 = passed(kYelan, party(4));
    expectRelNear(y3.bonusHP - y1.bonusHP, (18.0 - 6.0) / 100 * yelan, "yelan party 3");
    expectRelNear(y4.bonusHP - y1.bonusHP, (30.0 - 6.0) / 100 * yelan, "yelan party 4");
    // Three C4 stacks give 30 % of base HP.
    expectRelNear(hp(kYelan,
                     [](MyHomePageState& s) {
                         s.yelanc4On = true;
                         s.yelanc4stack = 3;
                     }),
                  0.3 * yelan, "yelan C4 3 stacks");
    const auto ayatoC2 = [](int stacks) {
        return [stacks](MyHomePageState& s) {
            s.ayatoc2On = true;
            s.ayatonamisenstack = stacks;
        };
    };
    // Ayato's C2 gives nothing at 2 stacks, 50 % of base HP at 3, and nothing on Ganyu.
    expectRelNear(hp(kAyato, ayatoC2(2)), 0, "ayato C2 at 2 stacks");
    expectRelNear(hp(kAyato, ayatoC2(3)), 0.5 * ayato, "ayato C2 at 3 stacks");
    expectRelNear(hp(kGanyu, ayatoC2(4)), 0, "ayato C2 on ganyu");
    // The two switches add 20 % and 25 % of 8643 HP.
    expectRelNear(hp(kGanyu, [](MyHomePageState& s) { s.tenacity2pc = s.hydro2On = true; }),
                  0.2 * 8643 + 0.25 * 8643, "tenacity and hydro resonance");
}

TEST(TermRules, DEFTermsWithStacksAndTeamBuffs) {
    const auto def = [](int theme, const Change& change) {
        return deltaOf(theme, kNothing, change, of(&MyHomePageState::bonusdef));
    };
    // The 2-piece adds 30 % and the 4-piece 6 % per stack, 3 stacks here.
    expectRelNear(def(kGanyu,
                      [](MyHomePageState& s) {
                          s.husk2pc = s.husk4pc = true;
                          s.huskstack = 3;
                      }),
                  556 * 30.0 / 100 + 556 * 6.0 * 3 / 100, "husk");
    expectRelNear(def(kGanyu,
                      [](MyHomePageState& s) {
                          // Two grimheart stacks give 60 % DEF even on Ganyu.
                          s.eulagrimheart2On = true;
                          s.eulagrimheartstack = 2;
                      }),
                  556 * 30.0 * 2 / 100, "eula grimheart on any character");
    expectRelNear(def(kGanyu,
                      [](MyHomePageState& s) {
                          // Skill level 10 adds a flat 371 and the talent 25 % of DEF.
                          s.goroue1On = s.goroutalentOn = true;
                          s.gorouelv = 10;
                      }),
                  371 + 556 * 25.0 / 100, "gorou skill at 10 and talent");
    // Itto's burst turns DEF into ATK at the burst level's percent.
    const MyHomePageState i = passed(kItto, [](MyHomePageState& s) {
        s.ittoroyaldescentOn = true;
        s.eburstlv = 10;
    });
    // The same burst level without the switch, so only Royal Descent differs.
    const MyHomePageState iOff = passed(kItto, [](MyHomePageState& s) { s.eburstlv = 10; });
    // 103.68 % of alldef at burst level 10 is added to ATK.
    expectRelNear(i.bonusatk - iOff.bonusatk, i.alldef * 103.68 / 100, "itto royal descent");
}

TEST(TermRules, EnemyDefenceReduction) {
    // Only enemydefdebuff is read after the pass.
    const auto debuff = [](int theme, bool ayakaC4, bool nahidaC2, int input) {
        return passed(theme, [=](MyHomePageState& s) {
                   s.ayakac4On = ayakaC4;
                   s.nahidaconstellation2On1 = nahidaC2;
                   s.enemydefinput = input;
               })
            .enemydefdebuff;
    };
    // On Ayaka, 10 input + 30 from her C4 + 30 from Nahida's C2 make 70.
    EXPECT_EQ(debuff(kAyaka, true, true, 10), 70);
    // Ayaka's C4 adds nothing on Ganyu, while Nahida's C2 adds 30 even with no input.
    EXPECT_EQ(debuff(kGanyu, true, false, 10), 10);
    EXPECT_EQ(debuff(kGanyu, true, true, 0), 30);
    // With both switches off the input passes straight through.
    EXPECT_EQ(debuff(kAyaka, false, false, 25), 25);
}

TEST(TermRules, EnergyRechargeOfRaidenByLevelAndTsuba) {
    // Raiden's baseER grows with level: 100 at 1, 108 at 50, 132 at 90.
    for (const auto& [level, er] : std::vector<std::pair<int, double>>{{1, 100}, {50, 108}, {90, 132}}) {
        const MyHomePageState s = passed(kRaiden, [level = level](MyHomePageState& st) {
            st.level = level;
            // The weapon's recharge and the passive are cleared for these checks.
            st.engulfinglightningpassive2 = false;
            st.weaponERpercentbylevel.clear();
            st.weaponERpercent = 0;
        });
        EXPECT_EQ(s.baseER, er) << level;
    }
    // Eula's baseER stays at 100 even at level 90.
    EXPECT_EQ(passed(kEula, [](MyHomePageState& s) { s.level = 90; }).baseER, 100.0);
    // The emblem 2-piece adds 20 recharge.
    expectRelNear(deltaOf(kGanyu, kNothing, [](MyHomePageState& s) { s.tsuba2pc = true; },
                          of(&MyHomePageState::allER)),
                  20, "emblem 2-piece");
}

TEST(TermRules, ElementalMasteryTerms) {
    const auto em = [](int theme, const Change& change) {
        return deltaOf(theme, kNothing, change, of(&MyHomePageState::allEM));
    };
    const auto gilded = [](int stack) {
        return [stack](MyHomePageState& s) {
            s.glideddream4pc = true;
            s.glideddreamstack = stack;
        };
    };
    // The 4-piece gives 150 EM at stack 0 and none at stack 3.
    EXPECT_EQ(em(kGanyu, gilded(0)), 150);
    EXPECT_EQ(em(kGanyu, gilded(3)), 0);
    EXPECT_EQ(em(kGanyu,
                 [](MyHomePageState& s) {
                     s.weapon = "atfd";
                     s.atfdstack = 1;
                 }),
              0);
    // The two dendro switches together add 80 EM.
    EXPECT_EQ(em(kGanyu,
                 [](MyHomePageState& s) {
                     s.dendro2On = true;
                     s.dendro2p2On = true;
                 }),
              80);
    // The three 2-piece switches add 240 together.
    EXPECT_EQ(em(kGanyu, [](MyHomePageState& s) { s.troupe2pc = s.flower2pc = s.glideddream2pc = true; }),
              240);
    // Sands, goblet and circlet EM main stats, each at its own star and level.
    const MyHomePageState m = passed(kGanyu, [](MyHomePageState& s) {
        // Category 4 is EM on all three slots; each main follows its own star and level: 187, 82
        // and 60.
        s.artifact3mainstatcat = s.artifact4mainstatcat = s.artifact5mainstatcat = 4;
        s.sstar = 5, s.slv = 20;
        s.gstar = 4, s.glv = 8;
        s.cstar = 5, s.clv = 4;
    });
    expectFields(m, {{"a3EM", 187}, {"a4EM", 82}, {"a5EM", 60}, {"bonusEM", 187 + 82 + 60}}, "EM mains");
    // Xiangling's ascension EM and her chili ATK (on by default).
    const MyHomePageState x = passed(kXiangling, [](MyHomePageState& s) { s.level = 90; });
    // At level 90 Xiangling's lvlEM is 96 and nothing else adds EM.
    expectFields(x, {{"lvlEM", 96}, {"allEM", 96}}, "xiangling");
}

TEST(TermRules, KhajNisutEMIsRoundedHalfAwayFromZero) {
    // Nilou's default weapon sets its third stack and its passive.
    for (int r : {1, 3, 5}) {
        const MyHomePageState s = passed(kNilou, [r](MyHomePageState& st) { st.weaponref = r; });
        ASSERT_EQ(s.weapon, "khaj");
        ASSERT_TRUE(s.khajpassive1);
        // std::round rounds halves away from zero; the stack term is 3 stacks of (0.09 + 0.03r) %
        // of HP, and the passive is (0.15 + 0.05r) %.
        const double stackEM = std::round(s.allHP * (0.09 + 0.03 * r) * 3 / 100);
        const double passiveEM = std::round(s.allHP * (0.15 + 0.05 * r) / 100);
        // Nilou's court option (on by default) adds 100.
        EXPECT_EQ(s.bonusEM, 100 + stackEM + passiveEM) << r;
    }
}

TEST(TermRules, NahidaInconvertibleEM) {
    const auto nahida = [](int partyEM) {
        return passed(kNahida, [partyEM](MyHomePageState& s) {
            // With the switch off, partyhighestEM is the EM the bonus is taken from.
            s.nahidaEMashighestOn = false;
            s.partyhighestEM = partyEM;
        });
    };
    // 25 % of the party's highest EM, rounded and capped at 250: 1100 gives 250, 600 gives 150.
    EXPECT_EQ(nahida(1100).inconvertiblebonusEM, 250);
    EXPECT_EQ(nahida(998).inconvertiblebonusEM, 250);  // 249.5 rounds up
    EXPECT_EQ(nahida(997).inconvertiblebonusEM, 249);  // 249.25
    EXPECT_EQ(nahida(600).inconvertiblebonusEM, 150);
    const MyHomePageState n = nahida(600);
    // allEM adds the inconvertible 150 on top of lvlEM and bonusEM.
    EXPECT_EQ(n.allEM, n.lvlEM + n.bonusEM + 150);
    EXPECT_EQ(n.teamMaxEM, 600);

    // Own EM as the highest: without the inconvertible part itself.
    const MyHomePageState own = passed(kNahida, [](MyHomePageState& s) {
        // A weapon without EM, so Nahida's own EM is lvlEM plus the manual 700.
        weaponstatcontrol(s, "catalyst");  // a weapon without EM
        s.level = 90;
        s.manualEMOn = true;
        s.manualEM = 700;
    });
    EXPECT_EQ(own.lvlEM, 115);
    // teamMaxEM is 815 without the inconvertible part, whose 25 % is 203.75, rounded to 204.
    EXPECT_EQ(own.teamMaxEM, 115 + 700);
    EXPECT_EQ(own.inconvertiblebonusEM, 204);  // 203.75
    EXPECT_EQ(own.allEM, 115 + 700 + 204);

    // The same switches on another character add nothing.
    const MyHomePageState other = passed(kGanyu, [](MyHomePageState& s) {
        s.nahidaEMashighestOn = false;
        s.partyhighestEM = 1000;
    });
    // Only Nahida gets the inconvertible part.
    EXPECT_EQ(other.inconvertiblebonusEM, 0);
}

}  // namespace
}  // namespace korvath
