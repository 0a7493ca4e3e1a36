/*
 * Computes Tighnari's stored Dendro hits by running one row table through runHits. The four
 * charged-shot rows come from chargedShot, which fixes Dendro, the reactionBase and huntersPath
 * extras and the charged crit rate. The skill row carries only reactionBase, and the burst rows
 * add critRateWithBurst. The additional Clusterbloom Arrow uses a fixed 150 % ATK term instead of
 * a state field.
 */
#include "screen/attacks_tighnari.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element dendro = Element::dendro;

// Constellation 1: charged attack crit rate +15.
double chargedCritRate(const S& s) { return s.allCR + (s.tighnaric1On ? 15 : 0); }

// The kind parameter lets the Clusterbloom rows take bloomCharged instead of charged. Every row
// built here uses chargedCritRate in its expected value: with allCR 60 that is 75 while
// tighnaric1On is set, otherwise 60.
constexpr HitRow chargedShot(ResultFields out, ScalingTerm term, KindBonus kind) {
    return HitRow{out, term, dendro, kind, {reactionBase, huntersPath}, chargedCritRate};
}

// result fields | scaling term | element | kind bonus | extras | crit rate of the expected mode
constexpr HitRow kRows[] = {
    chargedShot(KORVATH_HIT_RESULTS(tighnaricaim), atk(&S::tighnaricaimdmgpercent), charged),
    chargedShot(KORVATH_HIT_RESULTS(wreatharrow), atk(&S::wreatharrowdmgpercent), charged),
    chargedShot(KORVATH_HIT_RESULTS(clusterbloomarrow), atk(&S::clusterbloomarrowdmgpercent), bloomCharged),
    chargedShot(KORVATH_HIT_RESULTS(addtionalclusterbloomarrow), atkPercent(0, 150), bloomCharged),
    {KORVATH_HIT_RESULTS(vijnanaphalamine), atk(&S::vijnanaphalaminedmgpercent), dendro, skill, {reactionBase}},
    {KORVATH_HIT_RESULTS(tanglevineshaft), atk(&S::tanglevineshaftdmgpercent), dendro, burst, {reactionBase}, critRateWithBurst},
    {KORVATH_HIT_RESULTS(secondarytanglevineshaft), atk(&S::secondarytanglevineshaftdmgpercent), dendro, burst, {reactionBase}, critRateWithBurst},
};

}  // namespace

// Exposes the same table that computeTighnariAttacks runs.
std::span<const HitRow> tighnariAttackRows() { return kRows; }

void computeTighnariAttacks(MyHomePageState& s) {
    // Keeps a direct call from writing these fields for another character.
    if (s.character != "tighnari") return;
    runHits(s, kRows);
}

}  // namespace korvath
