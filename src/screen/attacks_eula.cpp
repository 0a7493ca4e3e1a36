/*
 * Builds Eula's attack results from a constant row table that mixes Cryo skill and burst hits with
 * two Physical Lightfall rows, and runs it in order through runHits. Both Physical rows come from
 * the lightfall helper, so any change to their bonus order or the constellation-4 addition reaches
 * Roiling Rime and the Lightfall Sword together.
 */
#include "screen/attacks_eula.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element cryo = Element::cryo;
constexpr Element physical = Element::physical;

// Constellation 4: Lightfall Sword damage +25 %, after the element, general and burst bonuses.
double lightfallC4(const S& s) { return (s.eulac4On ? 25 : 0) / 100.0; }

constexpr HitRow lightfall(ResultFields out, ScalingTerm term) {
    // Puts the general bonus ahead of the burst kind bonus, then adds lightfallC4's 0.25 (0 with
    // eulac4On off) to the bonus factor. The extras are empty, so neither Physical row takes
    // Shenhe.
    return HitRow{out, term, physical, burst, {}}.withGeneralBonusBeforeKind().withBonusAddition(lightfallC4);
}

// result fields | scaling term | element | kind bonus | extras
constexpr HitRow kRows[] = {
    {KORVATH_HIT_RESULTS(icetidevortexpress), atk(&S::icetidevortexpressdmgpercent), cryo, skill, {shenhe}},
    {KORVATH_HIT_RESULTS(icetidevortexhold), atk(&S::icetidevortexholddmgpercent), cryo, skill, {shenhe}},
    {KORVATH_HIT_RESULTS(icewhirlbrand), atk(&S::icewhirlbranddmgpercent), cryo, skill, {shenhe}},
    lightfall(KORVATH_HIT_RESULTS(roilingrime), atk(&S::lightfallswordbasedmgpercent).over(200)),
    {KORVATH_HIT_RESULTS(glacialillumination), atk(&S::glacialilluminationdmgpercent), cryo, burst, {shenhe}},
    lightfall(KORVATH_HIT_RESULTS(lightfallsword),
              atk(&S::lightfallswordbasedmgpercent).plusStacks(&S::lighyfallswordperstackdmgpercent, &S::eulaglacialstack)),
};

}  // namespace

std::span<const HitRow> eulaAttackRows() { return kRows; }

void computeEulaAttacks(MyHomePageState& s) {
    if (s.character != "eula") return;
    runHits(s, kRows);
}

}  // namespace korvath
