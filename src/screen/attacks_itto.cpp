/*
 * Builds Itto's attack results from a constant row table and runs it through runHits in order. Two
 * helpers shape the rows: royal makes an ATK-scaled row whose Geo element is tied to
 * ittoroyaldescentOn, and chargedSlash layers the constellation-6 crit damage on top of royal for
 * the three charged slashes. Only the Ushi throw is built directly, as a skill hit with no
 * infusion and no extras.
 */
#include "screen/attacks_itto.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element geo = Element::geo;

// "Bloodline of the Crimson Oni": 35 % of DEF on the Kesagiri slashes, all three modes.
double bloodline(const S& s, DamageMode) { return s.ittobloodlineOn ? 0.35 * s.alldef : 0.0; }

// Constellation 6: charged attacks +70 % crit damage.
double chargedC6(const S& s) { return (s.ittoc6On ? 70 : 0) / 100.0; }

// Normal, charged and plunging attacks: Geo during Royal Descent, Physical otherwise.
constexpr HitRow royal(ResultFields out, PercentField m, KindBonus kind, ExtraList extras) {
    // The multiplier is plain ATK times the given percent field; infusedBy ties the Geo element to
    // the Royal Descent flag.
    return HitRow{out, atk(m), geo, kind, extras}.infusedBy(&S::ittoroyaldescentOn);
}

constexpr HitRow chargedSlash(ResultFields out, PercentField m, ExtraList extras) {
    // Fixes the kind to charged, then adds chargedC6, which is 70 / 100 = 0.70 with ittoc6On and 0
    // without. Saichimonji gets this addition too, but not the bloodline extra, which only the two
    // Kesagiri slashes list.
    return royal(out, m, KindBonus::charged, extras).withCritDamageAddition(chargedC6);
}

// result fields | multiplier | kind bonus | extras
constexpr HitRow kRows[] = {
    royal(KORVATH_HIT_RESULTS(ittohit1), &S::hit1dmgpercent, normal, {echo, redHorn, yunJin}),
    royal(KORVATH_HIT_RESULTS(ittohit2), &S::hit2dmgpercent, normal, {echo, redHorn, yunJin}),
    royal(KORVATH_HIT_RESULTS(ittohit3), &S::hit3dmgpercent, normal, {echo, redHorn, yunJin}),
    royal(KORVATH_HIT_RESULTS(ittohit4), &S::hit4dmgpercent, normal, {echo, redHorn, yunJin}),
    royal(KORVATH_HIT_RESULTS(ittoplunge), &S::plungedmgpercent, plunge, {}),
    royal(KORVATH_HIT_RESULTS(ittolplunge), &S::lplungedmgpercent, plunge, {}),
    royal(KORVATH_HIT_RESULTS(ittohplunge), &S::hplungedmgpercent, plunge, {}),
    chargedSlash(KORVATH_HIT_RESULTS(aratakikesagiricomboslash), &S::aratakikesagiricomboslashdmgpercent, {own(bloodline), redHorn}),
    chargedSlash(KORVATH_HIT_RESULTS(aratakikesagirifinalslash), &S::aratakikesagirifinalslashdmgpercent, {own(bloodline), redHorn}),
    chargedSlash(KORVATH_HIT_RESULTS(saichimonjislash), &S::saichimonjislashdmgpercent, {redHorn}),
    {KORVATH_HIT_RESULTS(masatsuzetsugiakaushiburst), atk(&S::masatsuzetsugiakaushiburstdmgpercent), geo, skill, {}},
};

}  // namespace

std::span<const HitRow> ittoAttackRows() { return kRows; }

void computeIttoAttacks(MyHomePageState& s) {
    if (s.character != "itto") return;
    runHits(s, kRows);
}

}  // namespace korvath
