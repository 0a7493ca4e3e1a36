#include "screen/attacks_yelan.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element hydro = Element::hydro;

// Constellation 6: the special barb, allHP × (breakthroughbarbdmgpercent / 100 × 1.56), as the
// row's own term; the row's scaling term adds nothing.
double specialBarbBase(const S& s, DamageMode) {
    return s.allHP * (s.breakthroughbarbdmgpercent / 100.0 * 1.56);
}

constexpr ScalingTerm kNoScaling = atkPercent(0, 0);
// Constellation 2: the additional arrow, 14 % of max HP.
constexpr ScalingTerm kAdditionalArrow{ScalingStat::allHP, nullptr, 0, 14};

// result fields | scaling term | element | kind bonus | extras
constexpr HitRow kRows[] = {
    {KORVATH_HIT_RESULTS(yelancaim), atk(&S::yelancaimdmgpercent), hydro, charged, {huntersPath}},
    {KORVATH_HIT_RESULTS(breakthroughbarb), hp(&S::breakthroughbarbdmgpercent), hydro, charged, {huntersPath}},
    {KORVATH_HIT_RESULTS(spbreakthroughbarb), kNoScaling, hydro, charged, {own(specialBarbBase), huntersPath}},
    {KORVATH_HIT_RESULTS(lingeringlifeline), hp(&S::lingeringlifelinedmgpercent), hydro, skill, {}},
    {KORVATH_HIT_RESULTS(depthclariondice), hp(&S::depthclariondicedmgpercent), hydro, burst, {}},
    {KORVATH_HIT_RESULTS(exquisitethrow), hp(&S::exquisitethrowdmgpercent), hydro, burst, {}},
    {KORVATH_HIT_RESULTS(addtionalexquisitethrow), kAdditionalArrow, hydro, burst, {}},
};

}  // namespace

std::span<const HitRow> yelanAttackRows() { return kRows; }

void computeYelanAttacks(MyHomePageState& s) {
    if (s.character != "yelan") return;
    runHits(s, kRows);
}

}  // namespace korvath
