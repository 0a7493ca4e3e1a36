/*
 * Turns each stored attack row into crit, non-crit and expected damage and writes them into the
 * page state. runHits builds one HitContext from the state, which holds the shared extras and both
 * defence factors, and then passes each row to runHit in order. runHit skips rows that hitApplies
 * rejects; otherwise evaluateHit computes the three values and runHit stores them through the
 * row's result member pointers. The two lookup tables map an Element's integer value to the state
 * fields for its bonus and resistance.
 */
#include "screen/hit_formula.h"

#include <array>

namespace korvath {

namespace {

using S = MyHomePageState;

// Element bonus and resistance factor of each element, in the order of Element.
constexpr std::array<double S::*, 8> kElementBonus = {
    &S::bonusPyroDMGpercent, &S::bonusHydroDMGpercent, &S::bonusElectroDMGpercent,
    &S::bonusCryoDMGpercent, &S::bonusAnemoDMGpercent, &S::bonusGeoDMGpercent,
    &S::bonusDendroDMGpercent, &S::bonusPhysicalDMGpercent,
};
// Same indexing as kElementBonus: entry e is the resistance factor of the element whose value is
// e.
constexpr std::array<double S::*, 8> kElementRes = {
    &S::enemyPyrores, &S::enemyHydrores, &S::enemyElectrores, &S::enemyCryores,
    &S::enemyAnemores, &S::enemyGeores, &S::enemyDendrores, &S::enemyPhysicalres,
};

// evaluateHit calls this only for rows whose kind is not none; the none case and any value outside
// the enum give 0.
double kindBonus(const S& s, KindBonus kind) {
    switch (kind) {
        case KindBonus::normal: return s.bonusNormalATKDMGpercent;
        case KindBonus::charged: return s.bonusChargedATKDMGpercent;
        case KindBonus::bloomCharged: return s.bloomBonusChargedATKDMGpercent;
        case KindBonus::plunge: return s.bonusPlungeATKDMGpercent;
        case KindBonus::skill: return s.bonusSkillDMGpercent;
        case KindBonus::burst: return s.bonusBurstDMGpercent;
        case KindBonus::none: break;
    }
    return 0.0;
}

// A value of a team-buff table, or nothing when the key is not there (an imported build can
// hold a level or party count that the page's own controls never offer).
const double* tableValue(const DoubleTable& table, int key) {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

double scalingStat(const S& s, ScalingStat stat) {
    switch (stat) {
        case ScalingStat::allatk: return s.allatk;
        case ScalingStat::allHP: return s.allHP;
        case ScalingStat::alldef: return s.alldef;
    }
    // Reached only by a value outside the three enumerators; such a value scales by 0.
    return 0.0;
}

// Example: multiplier 150, divisor 100 gives 1.5; stacks of 10 % × 3 add 0.3, giving 1.8; allatk
// 2000 gives 3600; scalePercent 50 halves it to 1800. Without a multiplier, perRef 5, plus 15 and
// weaponref 3 give (15 + 15) / 100 = 0.3.
double termValue(const S& s, const ScalingTerm& t) {
    PercentField m = t.multiplier;
    // The switch replaces the multiplier only when it is set and on. If alternativeMultiplier is
    // null, the term falls through to the perRef path.
    if (t.alternativeSwitch != nullptr && s.*t.alternativeSwitch) m = t.alternativeMultiplier;
    double part = m != nullptr ? s.*m / t.divisor
                               : (t.perRef * static_cast<double>(s.weaponref) + t.plus) / t.divisor;
    // Both the percent and the count are needed; with only one of them given, the stack part is
    // left out.
    if (t.stackPercent != nullptr && t.stackCount != nullptr) {
        double perStack = s.*t.stackPercent;
        if (t.stackWeight != 1.0) perStack = t.stackWeight * perStack;
        part = part + perStack * (s.*t.stackCount) / 100.0;
    }
    double value = scalingStat(s, t.stat) * part;
    if (t.scalePercent != nullptr) value = value * (s.*t.scalePercent / 100.0);
    return value;
}

// Every shared kind returns its HitContext value whatever the mode, so only echo and own can
// differ between c, nc and exp.
double extraValue(const S& s, const HitContext& ctx, const HitRow& row, Element element,
                  const Extra& e, DamageMode mode) {
    switch (e.kind) {
        case ExtraKind::none: return 0.0;
        case ExtraKind::echo:
            if (!ctx.echoOn || mode == DamageMode::nc) return 0.0;
            if (mode == DamageMode::c) return ctx.echoCrit;
            // Example: allatk 2000 with the default 35.28 % gives 705.6 in expected mode; crit
            // mode instead uses the precomputed 70 %.
            return s.allatk * row.echoExpectedPercent / 100.0;
        case ExtraKind::redHorn: return ctx.redHorn;
        case ExtraKind::zhongli: return ctx.zhongli;
        case ExtraKind::yunJin: return ctx.yunJin;
        case ExtraKind::shenhe: return ctx.shenhe;
        case ExtraKind::huntersPath: return ctx.huntersPath;
        case ExtraKind::moonglow: return ctx.moonglow;
        case ExtraKind::reactionBase:
            if (element == Element::electro) return s.aggravatebaseDMG;
            if (element == Element::dendro) return s.spreadbaseDMG;
            return 0.0;
        // An own extra with no function adds nothing rather than calling through a null pointer.
        case ExtraKind::own: return e.fn != nullptr ? e.fn(s, mode) : 0.0;
    }
    return 0.0;
}

// Extras are summed in list order after the term; slots left as none are skipped.
double baseValue(const S& s, const HitContext& ctx, const HitRow& row, Element element,
                 double term, DamageMode mode) {
    double base = term;
    for (const Extra& e : row.extras)
        if (e.kind != ExtraKind::none) base = base + extraValue(s, ctx, row, element, e, mode);
    return base;
}

}  // namespace

double critRateAll(const MyHomePageState& s) { return s.allCR; }
double critRateWithBurst(const MyHomePageState& s) { return s.allCR + s.burstCR; }

double defenceFactorIgnoring(int charLevel, int enemyLevel, double enemydefdebuff, double ignored) {
    // Example: ignored 0.6 with no debuff gives reduction 60; a 30 % debuff gives 100 − 70 × 0.4 =
    // 72.
    const double reduction = 100 - (100 - enemydefdebuff) * (1 - ignored);
    return defenceFactor(charLevel, enemyLevel, reduction);
}

// Each extra stays 0 unless its condition holds. Weapon and character checks compare the whole
// string exactly, so one of these extras applies only when its key matches.
HitContext::HitContext(const MyHomePageState& s) {
    echoOn = s.echo4pc;
    if (echoOn) echoCrit = s.allatk * 70 / 100.0;
    if (s.weapon == "redhorn") redHorn = s.alldef * (s.weaponref * 10.0 + 30) / 100.0;
    if (s.character == "zhongli") zhongli = s.allHP * 1.39 / 100.0;
    if (s.yunjinqOn) {
        const double* byLevel = tableValue(s.yunjinqbylevel, s.yunjinqlv);
        const double* byParty = tableValue(s.yunjinbypartynum, s.yunjinpartynum);
        // Both table keys must be present; a build whose level or party count is not in its table
        // gets no Yun Jin extra.
        if (byLevel != nullptr && byParty != nullptr)
            yunJin = s.yunjindef * (*byLevel + *byParty) / 100.0;
    }
    if (s.shenheepressOn || s.shenheeholdOn) {
        if (const double* percent = tableValue(s.shenheebylevel, s.shenheelv))
            shenhe = s.shenheatk * *percent / 100.0;
    }
    if (s.weapon == "hunter" && s.hunterpassive1)
        huntersPath = s.allEM * (s.weaponref * 40.0 + 120) / 100.0;
    if (s.weapon == "moonglow") moonglow = s.allHP * (0.5 + s.weaponref * 0.5) / 100.0;
    defencePlain = defenceFactor(s.level, s.enemylv, s.enemydefdebuff);
    // Both defence factors are computed here for every step, so evaluateHit only picks one per
    // row.
    defenceIgnoring = defenceFactorIgnoring(s.level, s.enemylv, s.enemydefdebuff, kDefenceIgnored);
}

bool hitApplies(const MyHomePageState& s, const HitRow& row) {
    if (!row.onlyForWeapon.empty() && s.weapon != row.onlyForWeapon) return false;
    if (row.when != nullptr && !row.when(s)) return false;
    return true;
}

HitValues evaluateHit(const MyHomePageState& s, const HitContext& ctx, const HitRow& row) {
    // The infused element applies only while the switch is set and on; an infusion that is off
    // turns the hit Physical. The chosen element then selects both the bonus and the resistance.
    const Element element =
        row.infusion != nullptr && !(s.*row.infusion) ? Element::physical : row.element;
    const int e = static_cast<int>(element);

    const double elementBonus = s.*kElementBonus[e] / 100.0;
    double bonus = 1 + elementBonus;
    // The two orders give the same sum apart from floating-point rounding; generalBonusBeforeKind
    // keeps the order a given row needs.
    if (row.kind == KindBonus::none) {
        bonus = bonus + s.bonusDMGpercent / 100.0;
    } else if (row.generalBonusBeforeKind) {
        bonus = bonus + s.bonusDMGpercent / 100.0;
        bonus = bonus + kindBonus(s, row.kind) / 100.0;
    } else {
        bonus = bonus + kindBonus(s, row.kind) / 100.0;
        bonus = bonus + s.bonusDMGpercent / 100.0;
    }
    if (row.bonusAddition != nullptr) bonus = bonus + row.bonusAddition(s);

    const double defence = row.defenceIgnoreSwitch != nullptr && s.*row.defenceIgnoreSwitch
                               ? ctx.defenceIgnoring
                               : ctx.defencePlain;
    const double res = s.*kElementRes[e];

    // Crit mode: 1 + allCD/100 [+ addition]; expected mode: (allCD/100 [+ addition]) × CR.
    double critDamage = s.allCD / 100.0;
    double critFactor = 1 + critDamage;
    if (row.critDamageAddition != nullptr) {
        const double addition = row.critDamageAddition(s);
        critDamage = critDamage + addition;
        critFactor = critFactor + addition;
    }
    double critRate = row.critRate != nullptr ? row.critRate(s) : s.allCR;
    // Written as !(x < 100) so NaN is also capped at 100; there is no lower bound.
    if (!(critRate < 100)) critRate = 100;

    // The term is the same in every mode; only the extras differ, which is why baseValue runs
    // three times.
    const double term = termValue(s, row.term);
    HitValues v;
    v.c = baseValue(s, ctx, row, element, term, DamageMode::c) * critFactor * bonus * defence *
          res;
    v.nc = baseValue(s, ctx, row, element, term, DamageMode::nc) * bonus * defence * res;
    // Example: allCD 100 and CR 60 give 1 + (1.0 × 60) / 100 = 1.6 times the non-crit-style
    // product of the expected base.
    v.exp = (baseValue(s, ctx, row, element, term, DamageMode::exp) * bonus * defence * res) *
            (1 + (critDamage * critRate) / 100.0);
    return v;
}

// A row that does not apply leaves its three result fields holding whatever they held before.
void runHit(MyHomePageState& s, const HitContext& ctx, const HitRow& row) {
    if (!hitApplies(s, row)) return;
    const HitValues v = evaluateHit(s, ctx, row);
    s.*row.out.c = v.c;
    s.*row.out.nc = v.nc;
    s.*row.out.exp = v.exp;
}

void runHits(MyHomePageState& s, std::span<const HitRow> rows) {
    // The context is taken once, before any row writes its results, so rows later in the span see
    // the same shared extras as the first.
    const HitContext ctx(s);
    for (const HitRow& row : rows) runHit(s, ctx, row);
}

}  // namespace korvath
