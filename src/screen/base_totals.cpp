/*
 * Computes five totals into the page state, in the order the build pass calls them: the enemy
 * defence reduction, energy recharge, HP, DEF and elemental mastery. Each compute function first
 * refreshes its table-driven parts. These are the character level values, the weapon level values,
 * the artifact main stats by star and level, and the switched sub stats. Only then does it hand a
 * constant term list to sumTerms, because the terms read those refreshed fields straight from the
 * state. HP and DEF pass their level value as the base, while ER and EM pass 0. The khaj EM terms
 * read allHP, so computeHP must run before computeEM.
 */
#include "screen/base_totals.h"

#include <cmath>
#include <cstdint>

#include "data/character_level_tables.h"
#include "screen/level_lookup.h"
#include "screen/stat_terms.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using namespace terms;

// ---- energy recharge ------------------------------------------------------

constexpr StatTerm kERBonusTerms[] = {
    field(always, &S::weaponERpercent),
    field(always, &S::a3percentERMain),
    field(when(&S::stat1ERpercentOn), &S::stat1ERpercent),
    field(when(&S::stat2ERpercentOn), &S::stat2ERpercent),
    field(when(&S::stat3ERpercentOn), &S::stat3ERpercent),
    field(when(&S::stat4ERpercentOn), &S::stat4ERpercent),
    field(when(&S::stat5ERpercentOn), &S::stat5ERpercent),
    amount(when(&S::tsuba2pc), 20),
    field(when(&S::manualERpercentOn), &S::manualERpercent),
    amount(when(&S::engulfinglightningpassive2), 5, 25),
    amount(whenCharacter("keqing", &S::keqingaristocraticOn), 15),
};

// ---- HP: base HP is the rows' base ----------------------------------------

constexpr StatTerm kHPBonusTerms[] = {
    field(always, &S::weaponHPpercentstat),
    formula(always, [](const S& s, double) { return s.levelhppercent * s.lvlhp / 100.0; }),
    field(always, &S::a1percenthp),
    field(when(&S::stat1hpOn), &S::stat1hp),
    field(always, &S::a1hp),
    field(always, &S::a2percenthp),
    field(when(&S::stat2hpOn), &S::stat2hp),
    field(always, &S::a3percentHPMain),
    field(always, &S::a3percentHP),
    field(when(&S::stat3hpOn), &S::stat3hp),
    field(always, &S::a4percentHPMain),
    field(always, &S::a4percentHP),
    field(when(&S::stat4hpOn), &S::stat4hp),
    field(always, &S::a5percentHPMain),
    field(always, &S::a5percentHP),
    field(when(&S::stat5hpOn), &S::stat5hp),
    ratioOfBase(when(&S::jadecutterpassive1), 5, 15),
    ratioOfBase(when(&S::tenacity2pc), 20),
    ratioOfBase(whenWeapon("homa"), 5, 15),
    formula(whenCharacter("ayato", &S::ayatoc2On),
            [](const S& s, double) { return s.ayatonamisenstack >= 3 ? 0.5 * s.lvlhp : 0.0; }),
    percentOfBase(whenWeapon("aqua"), 4, 12),
    formula(whenCharacter("yelan"),
            [](const S& s, double) {
                // A party count of 1 to 3 gives 6% of lvlhp per member; for example, 3 members on
                // 12000 give 0.18 × 12000 = 2160. A count of 4 gives 0 here and is handled by the
                // next row's flat 30%, so at most one of the two rows is nonzero.
                return s.yelanpartynum < 4 ? (6.0 * s.yelanpartynum / 100.0) * s.lvlhp : 0.0;
            }),
    formula(whenCharacter("yelan"),
            [](const S& s, double) { return s.yelanpartynum == 4 ? 0.3 * s.lvlhp : 0.0; }),
    formula(whenCharacter("yelan", &S::yelanc4On),
            [](const S& s, double) { return (10.0 * s.yelanc4stack / 100.0) * s.lvlhp; }),
    ratioOfBase(when(&S::hydro2On), 25),
    ratioOfBase(whenWeapon("khaj"), 5, 15),
    formula(when(&S::manualhppercentOn),
            [](const S& s, double) {
                // Manual HP% is taken of the level HP only, not of allHP; for example, 10 on a
                // lvlhp of 15000 adds 1500.
                return static_cast<double>(s.lvlhp) * s.manualhppercent / 100.0;
            }),
};

// ---- DEF: base DEF is the rows' base --------------------------------------

constexpr StatTerm kDEFBonusTerms[] = {
    field(always, &S::weapondefpercentstat),
    field(always, &S::a1percentdef),
    field(when(&S::stat1defOn), &S::stat1def),
    field(always, &S::a2percentdef),
    field(when(&S::stat2defOn), &S::stat2def),
    field(always, &S::a3percentdefMain),
    field(always, &S::a3percentdef),
    field(when(&S::stat3defOn), &S::stat3def),
    field(always, &S::a4percentdefMain),
    field(always, &S::a4percentdef),
    field(when(&S::stat4defOn), &S::stat4def),
    field(always, &S::a5percentdefMain),
    field(always, &S::a5percentdef),
    field(when(&S::stat5defOn), &S::stat5def),
    percentOfBase(when(&S::deathmatchpassive1), 4, 12),
    percentOfBase(whenWeapon("redhorn"), 7, 21),
    formula(whenWeapon("whiteblind"),
            [](const S& s, double r) {
                // Grows linearly with whiteblindstack, so a stack count of 0 adds nothing.
                return s.lvldef * ((4.5 + 1.5 * r) * s.whiteblindstack) / 100.0;
            }),
    percentOfBase(when(&S::husk2pc), 30),
    formula(when(&S::husk4pc),
            [](const S& s, double) {
                // Each husk stack adds 6% of lvldef; for example, 3 stacks on 800 DEF add 800 × 6
                // × 3 / 100 = 144.
                return static_cast<double>(s.lvldef) * 6 * s.huskstack / 100.0;
            }),
    formula(when(&S::eulagrimheart2On),
            [](const S& s, double) {
                // Each stack adds 30% of lvldef; for example, 2 stacks on 900 DEF add 540.
                return static_cast<double>(s.lvldef) * 30 * s.eulagrimheartstack / 100.0;
            }),
    formula(when(&S::goroue1On),
            [](const S& s, double) { return valueOrZero(s.gorouebylevel, s.gorouelv); }),
    percentOfBase(when(&S::goroutalentOn), 25),
    formula(when(&S::manualdefpercentOn),
            [](const S& s, double) {
                return static_cast<double>(s.lvldef) * s.manualdefpercent / 100.0;
            }),
};

// ---- elemental mastery: whole numbers --------------------------------------

constexpr StatTerm kEMBonusTerms[] = {
    formula(always,
            [](const S& s, double) {
                // The three main-stat EM values are widened to 64 bits before they are added, so
                // their int sum cannot overflow. computeEM has already set each of them to 0 when
                // its slot's main stat is not EM.
                return static_cast<double>(static_cast<std::int64_t>(s.a3EM) + s.a4EM + s.a5EM);
            }),
    field(when(&S::stat1EMOn), &S::stat1EM),
    field(when(&S::stat2EMOn), &S::stat2EM),
    field(when(&S::stat3EMOn), &S::stat3EM),
    field(when(&S::stat4EMOn), &S::stat4EM),
    field(when(&S::stat5EMOn), &S::stat5EM),
    amount(when(&S::troupe2pc), 80),
    formula(whenWeapon("widsith"),
            [](const S& s, double r) { return s.widsithbuff == 3 ? 60 * r + 180 : 0.0; }),
    amount(whenCharacter("tighnari", &S::tighnarikeensightOn), 50),
    formula(when(&S::dendro2On),
            [](const S& s, double) {
                // 50 flat, plus 20 and 30 for the two extra switches, so the row gives 50, 70, 80
                // or 100.
                return 50.0 + (s.dendro2p1On ? 20 : 0) + (s.dendro2p2On ? 30 : 0);
            }),
    field(when(&S::manualEMOn), &S::manualEM),
    formula(when(&S::elegyfortheendbuffOn),
            [](const S& s, double) { return 25.0 * s.elegyfortheendref + 75; }),
    amount(when(&S::glideddream2pc), 80),
    amount(when(&S::flower2pc), 80),
    formula(when(&S::glideddream4pc),
            [](const S& s, double) { return (3.0 - s.glideddreamstack) * 50; }),
    amount(when(&S::tighnaric4On1), 60),
    amount(when(&S::tighnaric4On2), 60),
    amount(whenCharacter("nilou", &S::niloucourtOn), 100),
    formula(whenWeapon("khaj"),
            [](const S& s, double r) {
                // Converts a share of allHP into EM, rounded to a whole number. allHP must already
                // hold this pass's HP total, which the step order gives by running computeHP
                // before computeEM.
                return std::round(s.allHP * (0.09 + 0.03 * r) * s.khajstack / 100.0);
            }),
    formula(when(&S::khajpassive1),
            [](const S& s, double r) { return std::round(s.allHP * (0.15 + 0.05 * r) / 100.0); }),
    amount(whenCharacter("cyno", &S::cynosacredriteOn), 100),
    formula(whenWeapon("atfd"),
            [](const S& s, double r) { return (8 * r + 24) * (s.atfdstack - 1.0); }),
    formula(whenCharacter("nahida", &S::nahidac4On),
            [](const S& s, double) { return 20.0 * s.nahidaseedscount + 80; }),
};

// An HP%/DEF% sub stat of one slot as points of the base value, 0 while switched off.
double subPercentOf(int base, bool on, double percent) {
    // For example, a base of 10000 with the slot switched on and 5.8 gives 580.0.
    return on ? base * percent / 100.0 : 0.0;
}

// A main stat chosen for a slot as points of the base value, 0 for any other choice.
double mainPercentOf(int base, int choice, int wanted, double percent) {
    // computeHP asks for choice 1 and computeDEF for choice 3; for example, base 1000, choice 1,
    // wanted 1 and 46.6 give 466.0.
    return choice == wanted ? base * percent / 100.0 : 0.0;
}

}  // namespace

// Adds the two 30-point switches and the typed input in 64 bits, then clamps to int. The Nahida
// switch is read whatever the current character is. For example, Ayaka with c4, the Nahida switch
// and an input of 10 give 70.
void computeEnemyDefence(MyHomePageState& s) {
    std::int64_t d = 0;
    if (s.character == "ayaka" && s.ayakac4On) d += 30;
    if (s.nahidaconstellation2On1) d += 30;
    d += s.enemydefinput;
    s.enemydefdebuff = clampToInt(d);
}

void computeEnergyRecharge(MyHomePageState& s) {
    // The 100.0 argument is used when the character or level has no entry in baseERtable.
    lookupLevelOr(baseERtable, s.character, s.level, 100.0, s.baseER);
    lookupInto(s.weaponERpercentbylevel, s.weaponlv, s.weaponERpercent);
    lookupInto(s.a3ERpercentMaintable, s.sstar, s.slv, s.a3ERpercentMain);
    // Slot 3's ER main stat counts only while that slot's main category is 5. The term list reads
    // a3percentERMain, so it must be set before sumTerms.
    s.a3percentERMain = s.artifact3mainstatcat == 5 ? s.a3ERpercentMain : 0.0;
    s.bonusER = sumTerms(kERBonusTerms, s, 0.0);
    s.allER = s.baseER + s.bonusER;
}

void computeHP(MyHomePageState& s) {
    lookupLevel(lvlhptable, s.character, s.level, s.lvlhp);
    // Weapon HP% becomes points of lvlhp, so lvlhp has to be looked up first. A weapon level
    // without an entry zeroes the stat, while weaponHPpercent keeps its old value.
    if (lookupInto(s.weaponHPpercentbylevel, s.weaponlv, s.weaponHPpercent))
        s.weaponHPpercentstat = s.lvlhp * s.weaponHPpercent / 100.0;
    else
        s.weaponHPpercentstat = 0.0;
    lookupLevelOr(levelhppercenttable, s.character, s.level, 0.0, s.levelhppercent);

    // Each slot's HP% sub stat is converted to points of lvlhp; a slot switched off contributes 0.
    s.a1percenthp = subPercentOf(s.lvlhp, s.stat1hppercentOn, s.stat1hppercent);
    s.a2percenthp = subPercentOf(s.lvlhp, s.stat2hppercentOn, s.stat2hppercent);
    s.a3percentHP = subPercentOf(s.lvlhp, s.stat3hppercentOn, s.stat3hppercent);
    s.a4percentHP = subPercentOf(s.lvlhp, s.stat4hppercentOn, s.stat4hppercent);
    s.a5percentHP = subPercentOf(s.lvlhp, s.stat5hppercentOn, s.stat5hppercent);

    // Slot 1's flat HP by star and level enters the terms unscaled.
    lookupInto(s.a1hptable, s.fstar, s.flv, s.a1hp);
    lookupInto(s.a3HPpercentMaintable, s.sstar, s.slv, s.a3HPpercentMain);
    lookupInto(s.a4HPpercentMaintable, s.gstar, s.glv, s.a4HPpercentMain);
    lookupInto(s.a5HPpercentMaintable, s.cstar, s.clv, s.a5HPpercentMain);
    // The main-stat value is looked up for every slot but counts only when that slot's category is
    // 1.
    s.a3percentHPMain = mainPercentOf(s.lvlhp, s.artifact3mainstatcat, 1, s.a3HPpercentMain);
    s.a4percentHPMain = mainPercentOf(s.lvlhp, s.artifact4mainstatcat, 1, s.a4HPpercentMain);
    s.a5percentHPMain = mainPercentOf(s.lvlhp, s.artifact5mainstatcat, 1, s.a5HPpercentMain);

    // Every field the terms read is now current; lvlhp is passed as the base for the base-relative
    // rows.
    s.bonusHP = sumTerms(kHPBonusTerms, s, static_cast<double>(s.lvlhp));
    s.allHP = s.lvlhp + s.bonusHP;
}

void computeDEF(MyHomePageState& s) {
    // DEF is built like HP: the level DEF first, because every percent part below is converted to
    // points of it.
    lookupLevel(lvldeftable, s.character, s.level, s.lvldef);
    // The field holds 0.0 while the weapon has no DEF% at this level.
    if (lookupInto(s.weapondefpercentbylevel, s.weaponlv, s.weapondefpercent)) {
        s.weapondefpercentstat = s.lvldef * s.weapondefpercent / 100.0;
    } else {
        s.weapondefpercent = 0.0;
        s.weapondefpercentstat = 0.0;
    }

    s.a1percentdef = subPercentOf(s.lvldef, s.stat1defpercentOn, s.stat1defpercent);
    s.a2percentdef = subPercentOf(s.lvldef, s.stat2defpercentOn, s.stat2defpercent);
    s.a3percentdef = subPercentOf(s.lvldef, s.stat3defpercentOn, s.stat3defpercent);
    s.a4percentdef = subPercentOf(s.lvldef, s.stat4defpercentOn, s.stat4defpercent);
    s.a5percentdef = subPercentOf(s.lvldef, s.stat5defpercentOn, s.stat5defpercent);

    lookupInto(s.a3defpercentMaintable, s.sstar, s.slv, s.a3defpercentMain);
    lookupInto(s.a4defpercentMaintable, s.gstar, s.glv, s.a4defpercentMain);
    lookupInto(s.a5defpercentMaintable, s.cstar, s.clv, s.a5defpercentMain);
    // The DEF% main stats count only for category 3.
    s.a3percentdefMain = mainPercentOf(s.lvldef, s.artifact3mainstatcat, 3, s.a3defpercentMain);
    s.a4percentdefMain = mainPercentOf(s.lvldef, s.artifact4mainstatcat, 3, s.a4defpercentMain);
    s.a5percentdefMain = mainPercentOf(s.lvldef, s.artifact5mainstatcat, 3, s.a5defpercentMain);

    s.bonusdef = sumTerms(kDEFBonusTerms, s, static_cast<double>(s.lvldef));
    s.alldef = s.lvldef + s.bonusdef;
}

void computeEM(MyHomePageState& s) {
    lookupInto(s.weaponEMbylevel, s.weaponlv, s.weaponEM);
    lookupInto(s.a3EMmaintable, s.sstar, s.slv, s.a3EMmain);
    lookupInto(s.a4EMmaintable, s.gstar, s.glv, s.a4EMmain);
    lookupInto(s.a5EMmaintable, s.cstar, s.clv, s.a5EMmain);
    // The EM main stats count only for category 4; these three ints feed the first EM term.
    s.a3EM = s.artifact3mainstatcat == 4 ? s.a3EMmain : 0;
    s.a4EM = s.artifact4mainstatcat == 4 ? s.a4EMmain : 0;
    s.a5EM = s.artifact5mainstatcat == 4 ? s.a5EMmain : 0;

    // The character's own part; a level that is not a key keeps the previous lvlEM.
    int characterEM = 0;
    // The weapon's EM is folded into lvlEM, not into bonusEM. The sum is widened to 64 bits and
    // then clamped to int.
    if (lookupLevel(lvlEMtable, s.character, s.level, characterEM) != LevelLookup::noLevel)
        s.lvlEM = clampToInt(static_cast<std::int64_t>(characterEM) + s.weaponEM);

    // The double sum of all EM terms is clamped to an int.
    s.bonusEM = clampToInt(sumTerms(kEMBonusTerms, s, 0.0));

    // With Nahida counted as the party's highest, her own lvlEM plus bonusEM is used. This leaves
    // out inconvertiblebonusEM, which is derived from this value next. Otherwise the typed
    // partyhighestEM is used.
    s.teamMaxEM = s.nahidaEMashighestOn
                      ? clampToInt(static_cast<std::int64_t>(s.lvlEM) + s.bonusEM)
                      : s.partyhighestEM;
    if (s.character == "nahida" && s.nahidaillusoryheartOn && s.nahidacompassionOn) {
        // A quarter of teamMaxEM, rounded and capped at 250; for example, 800 gives 200, and 1200
        // gives 300, which is capped to 250.
        const int quarter = roundToInt(s.teamMaxEM * 0.25);
        s.inconvertiblebonusEM = quarter > 250 ? 250 : quarter;
    } else {
        s.inconvertiblebonusEM = 0;
    }
    // All three parts are summed in 64 bits before the clamp.
    s.allEM = clampToInt(static_cast<std::int64_t>(s.lvlEM) + s.bonusEM + s.inconvertiblebonusEM);
}

}  // namespace korvath
