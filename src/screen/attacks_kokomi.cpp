/*
 * Computes Kokomi's Hydro attacks and two healing values. Every row goes through the kokomi
 * helper, which sets the element to Hydro and the expected-mode crit rate to kokomiCritRate.
 * computeKokomiAttacks runs the first nine rows and stores kurageregeneration. It then runs the
 * remaining Nereid's Ascension row and stores its healing, so the row order and
 * kRowsBeforeSkillHealing must stay in step.
 */
#include "screen/attacks_kokomi.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element hydro = Element::hydro;

// Nereid's Ascension shares of max HP, all three modes, 0 while the burst state is off. The
// normal and charged shares grow by 0.15 points per point of healing bonus.
double nereidNormalShare(const S& s, DamageMode) {
    if (!s.kokominereidsascensionOn) return 0.0;
    // For example, a share of 10, bonushealing 20 and allHP 40000 give (10 + 3) / 100 × 40000 =
    // 5200 added to the base.
    return (s.nereidsascensionnatkbonusdmgpercent + 0.15 * s.bonushealing) / 100.0 * s.allHP;
}
double nereidChargedShare(const S& s, DamageMode) {
    if (!s.kokominereidsascensionOn) return 0.0;
    return (s.nereidsascensioncatkbonusdmgpercent + 0.15 * s.bonushealing) / 100.0 * s.allHP;
}
double nereidSkillShare(const S& s, DamageMode) {
    if (!s.kokominereidsascensionOn) return 0.0;
    // Unlike the normal and charged shares, this one has no healing-bonus term.
    return s.nereidsascensionkuragebonusdmgpercent / 100.0 * s.allHP;
}

constexpr HitRow kokomi(ResultFields out, ScalingTerm term, KindBonus kind, ExtraList extras) {
    return HitRow{out, term, hydro, kind, extras, kokomiCritRate};
}

// Constellation 1: the fish, 30 % of max HP.
constexpr ScalingTerm kSwimmingFish{ScalingStat::allHP, nullptr, 0, 30};

// The rows up to Bake-Kurage, then (after the skill healing) Nereid's Ascension.
// result fields | scaling term | kind bonus | extras
constexpr HitRow kRows[] = {
    kokomi(KORVATH_HIT_RESULTS(hit1), atk(&S::hit1dmgpercent), normal, {moonglow, own(nereidNormalShare), echo, yunJin}),
    kokomi(KORVATH_HIT_RESULTS(hit2), atk(&S::hit2dmgpercent), normal, {moonglow, own(nereidNormalShare), echo, yunJin}),
    kokomi(KORVATH_HIT_RESULTS(hit3), atk(&S::hit3dmgpercent), normal, {moonglow, own(nereidNormalShare), echo, yunJin}),
    kokomi(KORVATH_HIT_RESULTS(kokomiconstellation1), kSwimmingFish, none, {}),
    kokomi(KORVATH_HIT_RESULTS(chargedatk), atk(&S::chargedattackdmgpercent), charged, {own(nereidChargedShare)}),
    kokomi(KORVATH_HIT_RESULTS(plunge), atk(&S::plungedmgpercent), plunge, {}),
    kokomi(KORVATH_HIT_RESULTS(lplunge), atk(&S::lplungedmgpercent), plunge, {}),
    kokomi(KORVATH_HIT_RESULTS(hplunge), atk(&S::hplungedmgpercent), plunge, {}),
    kokomi(KORVATH_HIT_RESULTS(kurage), atk(&S::kuragedmgpercent), skill, {own(nereidSkillShare)}),
    kokomi(KORVATH_HIT_RESULTS(nereidsascension), hp(&S::nereidsascensiondmgpercent), burst, {}),
};
// Index of the Nereid's Ascension row, the first one run after the skill healing. Adding or moving
// a row before it means updating this count, or the healing is stored at the wrong point in the
// run.
constexpr std::size_t kRowsBeforeSkillHealing = 9;

// Both bonuses add onto 1; bonushealing 20 and incomingbonushealing 10 give 1.3.
double healingFactor(const S& s) {
    return 1 + s.bonushealing / 100.0 + s.incomingbonushealing / 100.0;
}

}  // namespace

double kokomiCritRate(const MyHomePageState& s) {
    // Clamps allCR into 0..100: -75 gives 0, 120 gives 100, and 60 stays 60.
    if (s.allCR < 0) return 0.0;
    if (s.allCR > 100) return 100.0;
    return s.allCR;
}

// Example: allHP 40000 and percent 7 with kokomic2On (7 + 4.5 = 11.5) give 4600; adding plus 800
// and multiplying by a factor of 1.3 gives 7020.
double kurageRegeneration(const MyHomePageState& s) {
    return (s.allHP * (s.kurageregenerationpercent + (s.kokomic2On ? 4.5 : 0)) / 100.0 +
            s.kurageregenerationplus) *
           healingFactor(s);
}

// Same shape as the Kurage healing, but constellation 2 adds only 0.6 points.
double nereidsAscensionRegeneration(const MyHomePageState& s) {
    return (s.allHP * (s.nereidsascensionregenerationpercent + (s.kokomic2On ? 0.6 : 0)) / 100.0 +
            s.nereidsascensionregenerationplus) *
           healingFactor(s);
}

std::span<const HitRow> kokomiAttackRows() { return kRows; }

void computeKokomiAttacks(MyHomePageState& s) {
    if (s.character != "kokomi") return;
    // One context serves both loops and all ten rows.
    const HitContext ctx(s);
    for (std::size_t i = 0; i < kRowsBeforeSkillHealing; ++i) runHit(s, ctx, kRows[i]);
    s.kurageregeneration = kurageRegeneration(s);
    for (std::size_t i = kRowsBeforeSkillHealing; i < std::size(kRows); ++i) runHit(s, ctx, kRows[i]);
    s.nereidsascensionregeneration = nereidsAscensionRegeneration(s);
}

}  // namespace korvath
