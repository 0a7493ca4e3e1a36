#include "screen/attacks_hutao.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element pyro = Element::pyro;

// Constellation 2: 10 % of max HP on Blood Blossom, all three modes.
double bloodBlossomC2(const S& s, DamageMode) { return s.hutaoc2On ? 0.1 * s.allHP : 0.0; }

// Normal, charged and plunging attacks: Pyro while Paramita Papilio is on, else Physical.
constexpr HitRow paramita(ResultFields out, PercentField m, KindBonus kind, ExtraList extras) {
    return HitRow{out, atk(m), pyro, kind, extras}.infusedBy(&S::hutaoparamitaOn);
}

// result fields | scaling term | element | kind bonus | extras | crit rate of the expected mode
constexpr HitRow kRows[] = {
    paramita(KORVATH_HIT_RESULTS(hutaohit1), &S::hit1dmgpercent, normal, {echo, yunJin}),
    paramita(KORVATH_HIT_RESULTS(hutaohit2), &S::hit2dmgpercent, normal, {echo, yunJin}),
    paramita(KORVATH_HIT_RESULTS(hutaohit3), &S::hit3dmgpercent, normal, {echo, yunJin}),
    paramita(KORVATH_HIT_RESULTS(hutaohit4), &S::hit4dmgpercent, normal, {echo, yunJin}),
    paramita(KORVATH_HIT_RESULTS(hutaohit5), &S::hit5dmgpercent, normal, {echo, yunJin}),
    paramita(KORVATH_HIT_RESULTS(hutaochargedatk), &S::chargedattackdmgpercent, charged, {}),
    paramita(KORVATH_HIT_RESULTS(hutaoplunge), &S::plungedmgpercent, plunge, {}),
    paramita(KORVATH_HIT_RESULTS(hutaolplunge), &S::lplungedmgpercent, plunge, {}),
    paramita(KORVATH_HIT_RESULTS(hutaohplunge), &S::hplungedmgpercent, plunge, {}),
    {KORVATH_HIT_RESULTS(bloodblossom), atk(&S::bloodblossomdmgpercent), pyro, skill, {own(bloodBlossomC2)}, critRateWithBurst},
    {KORVATH_HIT_RESULTS(spiritsoother), atk(&S::spiritsootherdmgpercent).orWhen(&S::hpbelow50On, &S::spiritsootherlowhpdmgpercent),
     pyro, burst, {}, critRateWithBurst},
};

}  // namespace

std::span<const HitRow> hutaoAttackRows() { return kRows; }

void computeHutaoAttacks(MyHomePageState& s) {
    if (s.character != "hutao") return;
    runHits(s, kRows);
}

}  // namespace korvath
