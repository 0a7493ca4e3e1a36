#include "screen/attacks_ayato.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element hydro = Element::hydro;

// Namisen: a share of max HP per stack, all three modes.
double namisen(const S& s, DamageMode) {
    return s.allHP * s.namisendmgbonuspercent * s.ayatonamisenstack / 100.0;
}

// Constellation 1: Shunsuiken DMG +40 %, after the element, kind and general bonuses.
double shunsuikenC1(const S& s) { return s.ayatoc1On ? 0.4 : 0.0; }

constexpr HitRow shunsuiken(ResultFields out, ScalingTerm term, ExtraList extras) {
    return HitRow{out, term, hydro, normal, extras}.withBonusAddition(shunsuikenC1);
}

// result fields | scaling term | element | kind bonus | extras
constexpr HitRow kRows[] = {
    shunsuiken(KORVATH_HIT_RESULTS(shunsuikenhit1), atk(&S::shunsuikenhit1dmgpercent), {own(namisen), echo, yunJin}),
    shunsuiken(KORVATH_HIT_RESULTS(shunsuikenhit2), atk(&S::shunsuikenhit2dmgpercent), {own(namisen), echo, yunJin}),
    shunsuiken(KORVATH_HIT_RESULTS(shunsuikenhit3), atk(&S::shunsuikenhit3dmgpercent), {own(namisen), echo, yunJin}),
    shunsuiken(KORVATH_HIT_RESULTS(shunsuikenextra), atkPercent(0, 450), {echo, yunJin}),
    {KORVATH_HIT_RESULTS(waterillusion), atk(&S::waterillusiondmgpercent), hydro, skill, {}},
    {KORVATH_HIT_RESULTS(bloomwaterblade), atk(&S::bloomwaterbladedmgpercent), hydro, burst, {}},
};

}  // namespace

std::span<const HitRow> ayatoAttackRows() { return kRows; }

void computeAyatoAttacks(MyHomePageState& s) {
    if (s.character != "ayato") return;
    runHits(s, kRows);
}

}  // namespace korvath
