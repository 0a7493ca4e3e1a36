#pragma once
// The hit formula: the one computation behind every attack whose damage the build pass stores.
//
// An attack is a HitRow, a record of parameters; a character's attacks are a table of rows run
// through runHits. For a row and a mode (crit "c", non-crit "nc", expected "exp"):
//
//   c   = Base(c)   × (1 + allCD/100 + critDamageAddition) × Bonus × DEF × RES
//   nc  = Base(nc)  × Bonus × DEF × RES
//   exp = (Base(exp) × Bonus × DEF × RES) × (1 + ((allCD/100 + critDamageAddition) × CR) / 100)
//
// each product taken left to right, where
//
//   Base  = the scaling term + the row's extras, in the row's order (an extra whose condition
//           is false adds 0; the echo extra adds nothing to the non-crit value);
//   Bonus = 1 + element bonus/100 + kind bonus/100 + bonusDMGpercent/100 [+ bonusAddition]
//           (the general bonus before the kind bonus when generalBonusBeforeKind is set);
//   DEF   = defenceFactor(level, enemylv, reduction) from the damage engine, the same function
//           calcDMG uses; with a DEF-ignore switch on, the enemy's defence term is multiplied by
//           (1 - kDefenceIgnored) (see defenceFactorIgnoring);
//   RES   = enemy<Element>res of the row's element;
//   CR    = the row's crit rate (allCR unless the row names another source) capped at 100 and
//           not bounded below: a negative crit rate makes the expected value fall below the
//           non-crit one. (calcDMG bounds its crit rate to 0..100; the stored results do not.)
//
// Adding a character: write its rows with the builders below (atk(...), hp(...), extras,
// with... setters). A deviation that no option covers yet becomes a new defaulted member of
// HitRow (or ScalingTerm) and one line in evaluateHit; existing rows keep their meaning.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "calculator/damage_engine.h"
#include "calculator/page_state.h"

namespace korvath {

using PercentField = double MyHomePageState::*;
using CountField = int MyHomePageState::*;
using SwitchField = bool MyHomePageState::*;

// The three result fields of an attack (crit, non-crit, expected).
struct ResultFields {
    double MyHomePageState::*c = nullptr;
    double MyHomePageState::*nc = nullptr;
    double MyHomePageState::*exp = nullptr;
};

// <stem>dmgc, <stem>dmgnc, <stem>dmgexp.
#define KORVATH_HIT_RESULTS(stem)                                                   \
    ::korvath::ResultFields {                                                       \
        &::korvath::MyHomePageState::stem##dmgc, &::korvath::MyHomePageState::stem##dmgnc, \
            &::korvath::MyHomePageState::stem##dmgexp                               \
    }

// The total a scaling term multiplies.
enum class ScalingStat : std::uint8_t { allatk, allHP, alldef };

// The scaling term of a row:
//   stat × (M / divisor + (stackWeight × stackPercent) × stackCount / 100) × (scalePercent / 100)
// M is the multiplier field (or, while `alternativeSwitch` is on, `alternativeMultiplier`); a
// row without a multiplier field uses the whole-number percent perRef × weaponref + plus,
// worked out in doubles (exact for every refinement, and no int overflow for an imported one).
// The stack part and the scale are left out when not given.
struct ScalingTerm {
    ScalingStat stat = ScalingStat::allatk;
    PercentField multiplier = nullptr;
    int perRef = 0;
    int plus = 0;
    double divisor = 100.0;
    SwitchField alternativeSwitch = nullptr;
    PercentField alternativeMultiplier = nullptr;
    PercentField stackPercent = nullptr;
    CountField stackCount = nullptr;
    double stackWeight = 1.0;
    PercentField scalePercent = nullptr;

    // multiplier / divisor in place of multiplier / 100.
    constexpr ScalingTerm over(double d) const {
        ScalingTerm t = *this;
        t.divisor = d;
        return t;
    }
    // While `on` holds, `m` is the multiplier.
    constexpr ScalingTerm orWhen(SwitchField on, PercentField m) const {
        ScalingTerm t = *this;
        t.alternativeSwitch = on;
        t.alternativeMultiplier = m;
        return t;
    }
    // Adds weight × percentPerStack × stacks / 100 to the multiplier part.
    constexpr ScalingTerm plusStacks(PercentField percentPerStack, CountField stacks,
                                     double weight = 1.0) const {
        ScalingTerm t = *this;
        t.stackPercent = percentPerStack;
        t.stackCount = stacks;
        t.stackWeight = weight;
        return t;
    }
    // Multiplies the term by scale / 100 (a percent field).
    constexpr ScalingTerm scaledBy(PercentField scale) const {
        ScalingTerm t = *this;
        t.scalePercent = scale;
        return t;
    }
};

// stat × multiplier-field / 100.
constexpr ScalingTerm atk(PercentField m) { return {ScalingStat::allatk, m}; }
constexpr ScalingTerm hp(PercentField m) { return {ScalingStat::allHP, m}; }
constexpr ScalingTerm def(PercentField m) { return {ScalingStat::alldef, m}; }
// allatk × (perRef × weaponref + plus) / 100: a fixed or refinement-dependent percent.
constexpr ScalingTerm atkPercent(int perRef, int plus) {
    return {ScalingStat::allatk, nullptr, perRef, plus};
}

// The kind bonus a row takes (none: no kind bonus at all).
enum class KindBonus : std::uint8_t { none, normal, charged, bloomCharged, plunge, skill, burst };

// A flat amount added to a hit's base for one mode.
using OwnExtraFn = double (*)(const MyHomePageState& s, DamageMode mode);

// The extras added to a row's base. The shared ones (conditions and terms as below) are
// computed once per step; `own` runs a character's own term.
//   echo          echo4pc: crit allatk × 70/100, expected allatk × echoExpectedPercent/100,
//                 non-crit nothing
//   redHorn       weapon "redhorn": alldef × (10 × weaponref + 30)/100
//   zhongli       character "zhongli": allHP × 1.39/100
//   yunJin        yunjinqOn: yunjindef × (yunjinqbylevel[yunjinqlv] +
//                 yunjinbypartynum[yunjinpartynum])/100; 0 when either table lacks the key
//   shenhe        shenheepressOn or shenheeholdOn: shenheatk × shenheebylevel[shenheelv]/100;
//                 0 when the table lacks the key
//   huntersPath   weapon "hunter" and hunterpassive1: allEM × (40 × weaponref + 120)/100
//   moonglow      weapon "moonglow": allHP × (0.5 + 0.5 × weaponref)/100
//   reactionBase  aggravatebaseDMG on an Electro hit, spreadbaseDMG on a Dendro hit, else 0
enum class ExtraKind : std::uint8_t {
    none, echo, redHorn, zhongli, yunJin, shenhe, huntersPath, moonglow, reactionBase, own
};

struct Extra {
    ExtraKind kind = ExtraKind::none;
    OwnExtraFn fn = nullptr;
};

namespace extra {
inline constexpr Extra echo{ExtraKind::echo};
inline constexpr Extra redHorn{ExtraKind::redHorn};
inline constexpr Extra zhongli{ExtraKind::zhongli};
inline constexpr Extra yunJin{ExtraKind::yunJin};
inline constexpr Extra shenhe{ExtraKind::shenhe};
inline constexpr Extra huntersPath{ExtraKind::huntersPath};
inline constexpr Extra moonglow{ExtraKind::moonglow};
inline constexpr Extra reactionBase{ExtraKind::reactionBase};
constexpr Extra own(OwnExtraFn fn) { return {ExtraKind::own, fn}; }
}  // namespace extra

// Up to four extras, summed into the base in this order; unused slots are ExtraKind::none.
using ExtraList = std::array<Extra, 4>;

// The crit rate of the expected mode before its cap of 100.
using CritRateFn = double (*)(const MyHomePageState& s);
// allCR (the default of every row).
double critRateAll(const MyHomePageState& s);
// allCR + burstCR (the burst hits that a character names).
double critRateWithBurst(const MyHomePageState& s);

// A fraction added to the bonus factor after the element, kind and general bonuses.
using BonusAdditionFn = double (*)(const MyHomePageState& s);
// A fraction added to the crit damage factor, crit and expected modes (0 when not given).
using CritDamageAdditionFn = double (*)(const MyHomePageState& s);
// Whether a row is computed at all; a row that is not keeps its result fields.
using RowConditionFn = bool (*)(const MyHomePageState& s);

// Share of the enemy's defence that a DEF-ignore switch removes.
inline constexpr double kDefenceIgnored = 0.6;
// Echo extra of the expected mode, percent of allatk, unless a row says otherwise.
inline constexpr double kEchoExpectedPercent = 35.28;

// One stored attack. The first six members are the columns of a character's attack table;
// the rest are the deviations, set with the with... builders.
struct HitRow {
    ResultFields out;
    ScalingTerm term;
    Element element = Element::physical;  // while `infusion` is off: Physical
    KindBonus kind = KindBonus::none;
    ExtraList extras{};
    CritRateFn critRate = nullptr;  // nullptr: allCR

    SwitchField infusion = nullptr;          // `element` while on, Physical while off
    SwitchField defenceIgnoreSwitch = nullptr;
    double echoExpectedPercent = kEchoExpectedPercent;
    BonusAdditionFn bonusAddition = nullptr;
    bool generalBonusBeforeKind = false;
    CritDamageAdditionFn critDamageAddition = nullptr;
    std::string_view onlyForWeapon{};  // computed only while `weapon` is this key
    RowConditionFn when = nullptr;     // computed only while this holds

    constexpr HitRow infusedBy(SwitchField on) const {
        HitRow r = *this;
        r.infusion = on;
        return r;
    }
    constexpr HitRow ignoringDefenceWhen(SwitchField on) const {
        HitRow r = *this;
        r.defenceIgnoreSwitch = on;
        return r;
    }
    constexpr HitRow withEchoExpectedPercent(double percent) const {
        HitRow r = *this;
        r.echoExpectedPercent = percent;
        return r;
    }
    constexpr HitRow withBonusAddition(BonusAdditionFn fn) const {
        HitRow r = *this;
        r.bonusAddition = fn;
        return r;
    }
    constexpr HitRow withGeneralBonusBeforeKind() const {
        HitRow r = *this;
        r.generalBonusBeforeKind = true;
        return r;
    }
    constexpr HitRow withCritDamageAddition(CritDamageAdditionFn fn) const {
        HitRow r = *this;
        r.critDamageAddition = fn;
        return r;
    }
    constexpr HitRow onlyWithWeapon(std::string_view weapon) const {
        HitRow r = *this;
        r.onlyForWeapon = weapon;
        return r;
    }
    constexpr HitRow onlyWhen(RowConditionFn fn) const {
        HitRow r = *this;
        r.when = fn;
        return r;
    }
};

// The shared extras and the defence factors of one step, computed once from the page state
// before its rows run (the rows of a step read no value that the step writes).
struct HitContext {
    double echoCrit = 0.0;  // allatk × 70 / 100 while echo4pc, else 0
    bool echoOn = false;
    double redHorn = 0.0;
    double zhongli = 0.0;
    double yunJin = 0.0;
    double shenhe = 0.0;
    double huntersPath = 0.0;
    double moonglow = 0.0;
    double defencePlain = 0.0;
    double defenceIgnoring = 0.0;

    explicit HitContext(const MyHomePageState& s);
};

struct HitValues {
    double c = 0.0;
    double nc = 0.0;
    double exp = 0.0;
};

// DEF factor with a share `ignored` of the enemy's defence removed:
// (L + 100) / ((1 − d/100) × (E + 100) × (1 − ignored) + 100 + L), through defenceFactor with
// the equivalent reduction 100 − (100 − d) × (1 − ignored), so the reduction's clamp (a
// reduction past 100 % leaves no defence) is the engine's.
double defenceFactorIgnoring(int charLevel, int enemyLevel, double enemydefdebuff, double ignored);

// Whether a row is computed under the current state (its weapon and condition).
bool hitApplies(const MyHomePageState& s, const HitRow& row);
// The three values of a row; does not look at hitApplies and stores nothing.
HitValues evaluateHit(const MyHomePageState& s, const HitContext& ctx, const HitRow& row);
// Computes and stores a row (crit, non-crit, expected) if it applies.
void runHit(MyHomePageState& s, const HitContext& ctx, const HitRow& row);
// Runs rows in order with one context taken from the state before the first row.
void runHits(MyHomePageState& s, std::span<const HitRow> rows);

}  // namespace korvath
