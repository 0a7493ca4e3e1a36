/*
 * Fills the page state's attack-kind bonuses, which are shield strength, healing, the normal,
 * charged, plunge, skill, burst and all-damage bonuses, and a late-bloom charged bonus. Each bonus
 * is the sum of a constexpr table of StatTerm entries, evaluated in table order against the state
 * by sumTerms. Each entry pairs a condition (a switch, the current character or the current
 * weapon) with a fixed amount, a state field or a formula. Helper formulas live beside the tables
 * so that one term can be shared across several tables.
 */
#include "screen/damage_bonuses.h"

#include <string_view>

#include "data/character_table.h"
#include "screen/level_lookup.h"
#include "screen/stat_terms.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using namespace terms;

// Tighnari's "Scholarly Blade": 6 % of her elemental mastery, at most 60.
double scholarlyBlade(const S& s, double) { return cappedAt(s.allEM * 0.06, 60.0); }

// The amos flight-time step: (2r + 6) per step.
double amosStep(double r) { return 2 * r + 6; }

// ---- shield strength: whole numbers ----------------------------------------

constexpr StatTerm kShieldTerms[] = {
    amount(when(&S::geo2On), 15),
    amount(when(&S::tenacity4pc), 30),
    amount(when(&S::bolide2pc), 35),
    amount(whenWeapon("vortex"), 5, 15),
    formula(whenCharacter("zhongli", &S::zhonglieOn),
            [](const S& s, double) { return 5.0 * s.zhongliresonantwavesstack; }),
};

// ---- healing ---------------------------------------------------------------

constexpr StatTerm kHealingTerms[] = {
    amount(whenCharacter("kokomi"), 25),
    amount(when(&S::oceanhued2pc), 15),
    formula(whenWeapon("moonglow"), [](const S&, double r) { return 7.5 + 2.5 * r; }),
    formula(always,
            [](const S& s, double) { return s.artifact5mainstatcat == 7 ? s.a5HBmain : 0.0; }),
    amount(when(&S::maiden2pc), 15),
};

// ---- normal attacks --------------------------------------------------------

constexpr StatTerm kNormalTerms[] = {
    amount(when(&S::amospassive1), 3, 9),
    formula(when(&S::amospassive2), [](const S& s, double r) { return amosStep(r) * s.amosstack; }),
    amount(when(&S::rustpassive1), 10, 30),
    amount(when(&S::reminiscenceofshime4pc), 50),
    amount(when(&S::desert4pc), 40),
    amount(whenCharacter("ayaka", &S::ayakaamatsumiOn), 30),
    formula(when(&S::gladiator4pc),
            [](const S& s, double) {
                // findCharacter can return null for a character without a row; the empty view then
                // stands in for the weapon type.
                const CharacterInfo* info = findCharacter(s.character);
                const std::string_view wtype = info != nullptr ? info->wtype : std::string_view{};
                // Only non-bow, non-catalyst users gain the 35. An unknown character has an empty
                // wtype and so also gets 35.
                return wtype != "bow" && wtype != "catalyst" ? 35.0 : 0.0;
            }),
    formula(when(&S::thunderingpulsepassive2),
            [](const S& s, double r) {
                // Stack 1 gives 3r + 9 and stack 2 gives 6r + 18. Any other count, including 0,
                // falls through to the top value; at r = 1 the three results are 12, 24 and 40.
                if (s.thunderingpulsestack == 1) return 3 * r + 9;
                if (s.thunderingpulsestack == 2) return 6 * r + 18;
                return 10 * r + 30;
            }),
    amount(when(&S::theblackswordpassive1), 5, 15),
    amount(when(&S::shenheeholdOn), 15),
    amount(when(&S::yunjinc2On), 15),
    amount(when(&S::bolide4pc), 40),
    field(whenCharacter("xiao", &S::xiaobaneofallevilOn), &S::baneofallevilbonusdmgpercent),
    formula(whenWeapon("hamayumi"),
            [](const S& s, double r) {
                // The normal-attack base is 4r + 12. At r = 1 that is 16, and it doubles to 32
                // while hamayumienergyOn is set.
                const double v = 4 * r + 12;
                return s.hamayumienergyOn ? v * 2 : v;
            }),
    amount(whenWeapon("whitetassel"), 6, 18),
    formula(whenWeapon("haran"), [](const S& s, double r) { return (5 * r + 15) * s.haranstack; }),
    field(whenCharacter("ayato", &S::ayatosuiyuuOn), &S::suiyuunormalatkdmgbonuspercent),
    amount(when(&S::heartofdepth4pc), 30),
    formula(when(&S::freedomswornbuffOn),
            [](const S& s, double) { return 4.0 * s.freedomswornref + 12; }),
    amount(whenWeapon("slingshot"), 6, 30),
    formula(whenWeapon("tulaytullah"),
            [](const S& s, double r) { return (3.6 + 1.2 * r) * s.tulaytullahstack; }),
};

// ---- charged attacks (and aimed shots) -------------------------------------

constexpr StatTerm kChargedTerms[] = {
    amount(when(&S::reminiscenceofshime4pc), 50),
    amount(when(&S::desert4pc), 40),
    amount(when(&S::amospassive1), 3, 9),
    formula(when(&S::amospassive2), [](const S& s, double r) { return amosStep(r) * s.amosstack; }),
    amount(when(&S::rustpassive1), -10),
    amount(whenCharacter("ayaka", &S::ayakaamatsumiOn), 30),
    amount(whenCharacter("ayaka", &S::ayakac6On), 298),
    amount(when(&S::troupe4pc), 35),
    amount(when(&S::theblackswordpassive1), 5, 15),
    amount(when(&S::shenheeholdOn), 15),
    amount(when(&S::bolide4pc), 40),
    amount(when(&S::heartofdepth4pc), 30),
    field(whenCharacter("xiao", &S::xiaobaneofallevilOn), &S::baneofallevilbonusdmgpercent),
    formula(whenWeapon("hamayumi"),
            [](const S& s, double r) {
                // The charged-attack base is 3r + 9, smaller than the normal-attack one. At r = 1
                // that is 12, or 24 with the energy switch on.
                const double v = 3 * r + 9;
                return s.hamayumienergyOn ? v * 2 : v;
            }),
    formula(when(&S::freedomswornbuffOn),
            [](const S& s, double) { return 4.0 * s.freedomswornref + 12; }),
    formula(whenCharacter("tighnari"), scholarlyBlade),
    amount(whenWeapon("slingshot"), 6, 30),
};

// ---- plunging attacks ------------------------------------------------------

constexpr StatTerm kPlungeTerms[] = {
    amount(when(&S::reminiscenceofshime4pc), 50),
    amount(when(&S::desert4pc), 40),
    amount(when(&S::shenheeholdOn), 15),
    field(whenCharacter("xiao", &S::xiaobaneofallevilOn), &S::baneofallevilbonusdmgpercent),
    formula(when(&S::freedomswornbuffOn),
            [](const S& s, double) { return 4.0 * s.freedomswornref + 12; }),
};

// ---- elemental skill -------------------------------------------------------

constexpr StatTerm kSkillTerms[] = {
    amount(when(&S::shenheepressOn), 15),
    formula(whenCharacter("yae"), [](const S& s, double) { return s.allEM * 0.15; }),
    amount(whenWeapon("polarstar"), 3, 9),
    field(whenCharacter("xiao"), &S::xiaodissolutionpercent),
    formula(whenWeapon("kagura"), [](const S& s, double r) { return s.kagurastack * (3 * r + 9); }),
    amount(whenWeapon("thestringless"), 6, 18),
};

// ---- elemental burst -------------------------------------------------------

constexpr StatTerm kBurstTerms[] = {
    amount(when(&S::royal2pc), 20),
    formula(when(&S::tsuba4pc), [](const S& s, double) { return cappedAt(s.allER / 4, 75.0); }),
    amount(whenWeapon("catch"), 4, 12),
    amount(whenWeapon("polarstar"), 3, 9),
    formula(whenCharacter("raiden"),
            [](const S& s, double) { return s.transcendenceburstbuff * 90.0; }),
    formula(when(&S::raideneOn),
            [](const S& s, double) {
                // Raiden's own burst bonus comes from the transcendence term above, so this buff
                // adds nothing when she is the current character.
                if (s.character == "raiden") return 0.0;
                const CharacterInfo* info = findCharacter(s.character);
                // A character missing from the table has no energy value, so the buff adds
                // nothing.
                if (info == nullptr) return 0.0;
                // Burst energy times the per-energy value at the buff level. For example, an
                // energy of 80 times a table value of 0.2 gives 16. A level absent from
                // raidenebylevel yields zero through valueOrZero.
                return info->energy * valueOrZero(s.raidenebylevel, s.raidenelv);
            }),
    amount(whenWeapon("sealord"), 3, 9),
    amount(when(&S::shenheepressOn), 15),
    amount(whenWeapon("thestringless"), 6, 18),
    formula(whenCharacter("tighnari"), scholarlyBlade),
};

// ---- every hit -------------------------------------------------------------

constexpr StatTerm kAllDamageTerms[] = {
    formula(when(&S::monaqOn),
            [](const S& s, double) { return valueOrZero(s.monaqbylevel, s.monaqlv); }),
    amount(when(&S::thundersoother4pc), 35),
    amount(when(&S::primordialjadewingedspearpassive2), 3, 9),
    amount(when(&S::dragonsbanepassive1), 4, 16),
    field(when(&S::manualDMGpercentOn), &S::manualDMGpercent),
    amount(whenWeapon("skywardpride"), 2, 6),
    formula(whenWeapon("lostprayer"),
            [](const S& s, double r) { return s.lostprayerstack * (2 * r + 6); }),
    amount(whenWeapon("skywardatlas"), 3, 9),
    formula(whenWeapon("serpent"), [](const S& s, double r) { return (r + 5) * s.serpentstack; }),
    amount(when(&S::geo2On), 15),
    field(whenCharacter("xiao", &S::xiaobaneofallevilOn), &S::xiaoconquerorpercent),
    formula(whenWeapon("kagura"),
            [](const S& s, double r) { return s.kagurastack == 3 ? 3 * r + 9 : 0.0; }),
    formula(whenWeapon("widsith"),
            [](const S& s, double r) { return s.widsithbuff == 2 ? 12 * r + 36 : 0.0; }),
    amount(whenWeapon("aqua"), 5, 15),
    field(whenCharacter("yelan", &S::yelanadaptwitheaseOn), &S::yelanadaptDMGpercent),
    formula(whenWeapon("freedomsworn"), [](const S&, double r) { return 7.5 + 2.5 * r; }),
    formula(whenWeapon("ironsting"),
            [](const S& s, double r) { return (4.5 + 1.5 * r) * s.ironstingstack; }),
    formula(whenWeapon("atfd"),
            [](const S& s, double r) { return (4 * r + 6) * (4.0 - s.atfdstack); }),
    amount(when(&S::magicguidepassive1), 3, 9),
    amount(whenWeapon("lionroar"), 4, 16),
};

}  // namespace

// Each sum starts from 0.0, so every field is rewritten on every call and nothing from the
// previous pass accumulates.
void computeDamageBonuses(MyHomePageState& s) {
    s.bonusshieldstrength = sumTerms(kShieldTerms, s, 0.0);
    // The circlet's healing main stat must be looked up before the healing sum, because the
    // healing table reads a5HBmain. If the order were reversed, the sum would use the previous
    // pass's value.
    lookupInto(s.a5HBmaintable, s.cstar, s.clv, s.a5HBmain);
    // a5HBmain counts only when artifact5mainstatcat is 7. With any other circlet the looked-up
    // value is stored but contributes 0.
    s.bonushealing = sumTerms(kHealingTerms, s, 0.0);
    // Incoming healing has a single source and is set directly instead of through a term table.
    s.incomingbonushealing = s.maiden4pc ? 20.0 : 0.0;

    // The six damage sums are independent of one another: none of their terms reads a field
    // written in this function.
    s.bonusNormalATKDMGpercent = sumTerms(kNormalTerms, s, 0.0);
    // The charged table mixes positive and negative amounts, so this total can fall below zero,
    // for example when the rust term's -10 is the only one active.
    s.bonusChargedATKDMGpercent = sumTerms(kChargedTerms, s, 0.0);
    s.bonusPlungeATKDMGpercent = sumTerms(kPlungeTerms, s, 0.0);
    s.bonusSkillDMGpercent = sumTerms(kSkillTerms, s, 0.0);
    s.bonusBurstDMGpercent = sumTerms(kBurstTerms, s, 0.0);
    // The all-damage bonus is stored separately; this function does not add it into the per-kind
    // fields.
    s.bonusDMGpercent = sumTerms(kAllDamageTerms, s, 0.0);

    // A late-blooming charged shot flies three flight-time steps longer than the shot that
    // planted it, up to the passive's five steps.
    s.bloomBonusChargedATKDMGpercent = s.bonusChargedATKDMGpercent;
    // Without Amos's second passive the bloom bonus is simply the charged bonus copied above.
    if (s.amospassive2) {
        // The step is computed from weaponref. The result below assumes the charged table's stack
        // term used the same step.
        const double step = amosStep(static_cast<double>(s.weaponref));
        if (s.amosstack <= 2) {
            // With at most two stacks, three more steps are added on top of the stack steps
            // already in the charged total. With step 8 and two stacks, the total holds 16, and
            // adding 24 gives 40, which is five steps.
            s.bloomBonusChargedATKDMGpercent += step * 3;
        } else {
            // With more than two stacks, the stack contribution is swapped for exactly five steps.
            // With step 8 and four stacks, 32 is removed and 40 added, so the bloom value is
            // min(stacks + 3, 5) steps in both branches.
            s.bloomBonusChargedATKDMGpercent -= step * s.amosstack;
            s.bloomBonusChargedATKDMGpercent += step * 5;
        }
    }
}

}  // namespace korvath
