/*
 * Computes Raiden's Electro skill and burst hits from a row table run through runHits, then
 * derives the burst's energy restoration from allER. Every row takes the reactionBase extra. The
 * musou helper gives each burst-state row the Resolve stack term, the burst crit rate and the
 * raidenc2On defence switch.
 */
#include "screen/attacks_raiden.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element electro = Element::electro;

// A hit of the burst state: allatk × (M / 100 + weight × R × stacks / 100) + aggravate.
constexpr HitRow musou(ResultFields out, PercentField m, PercentField resolve, double weight = 1.0) {
    // The Resolve term scales with raidenresolvestack times weight. The opening slash reads
    // resolveinitpercent, the later hits read resolvepercent, and only the charged attack passes
    // weight 2.0. Example: M 400, R 7, 60 stacks and weight 1 give 4 + 4.2 = 8.2 times allatk.
    return HitRow{out, atk(m).plusStacks(resolve, &S::raidenresolvestack, weight), electro, burst,
                  {reactionBase}, critRateWithBurst}
        .ignoringDefenceWhen(&S::raidenc2On);
}

// result fields | scaling term | element | kind bonus | extras
constexpr HitRow kRows[] = {
    {KORVATH_HIT_RESULTS(transcendence), atk(&S::transcendencedmgpercent), electro, skill, {reactionBase}},
    {KORVATH_HIT_RESULTS(transcendenceco), atk(&S::transcendencecodmgpercent), electro, skill, {reactionBase}},
    musou(KORVATH_HIT_RESULTS(musounohitotachi), &S::musounohitotachidmgpercent, &S::resolveinitpercent),
    musou(KORVATH_HIT_RESULTS(musoushinsetsuhit1), &S::musoushinsetsuhit1dmgpercent, &S::resolvepercent),
    musou(KORVATH_HIT_RESULTS(musoushinsetsuhit2), &S::musoushinsetsuhit2dmgpercent, &S::resolvepercent),
    musou(KORVATH_HIT_RESULTS(musoushinsetsuhit3), &S::musoushinsetsuhit3dmgpercent, &S::resolvepercent),
    musou(KORVATH_HIT_RESULTS(musoushinsetsuhit4), &S::musoushinsetsuhit4dmgpercent, &S::resolvepercent),
    musou(KORVATH_HIT_RESULTS(musoushinsetsuhit5), &S::musoushinsetsuhit5dmgpercent, &S::resolvepercent),
    musou(KORVATH_HIT_RESULTS(musoushinsetsuchargedatk), &S::musoushinsetsuchargedatkdmgpercent, &S::resolvepercent, 2.0),
    musou(KORVATH_HIT_RESULTS(musoushinsetsuplunge), &S::musoushinsetsuplungedmgpercent, &S::resolvepercent),
    musou(KORVATH_HIT_RESULTS(musoushinsetsulplunge), &S::musoushinsetsulplungedmgpercent, &S::resolvepercent),
    musou(KORVATH_HIT_RESULTS(musoushinsetsuhplunge), &S::musoushinsetsuhplungedmgpercent, &S::resolvepercent),
};

}  // namespace

std::span<const HitRow> raidenAttackRows() { return kRows; }

void computeRaidenAttacks(MyHomePageState& s) {
    if (s.character != "raiden") return;
    runHits(s, kRows);
    // Energy above 100 counts at 0.6, so allER 250 gives (250 − 100) × 0.6 = 90; an allER under
    // 100 makes the value negative.
    s.musouisshinenergyrestorationpercent = (s.allER - 100) * 0.6;
    // Scales the base restoration by that percent: 90 % turns a base of 2.5 into 1.9 × 2.5 = 4.75.
    s.musouisshinenergyrestorationvalue =
        (1 + s.musouisshinenergyrestorationpercent / 100.0) * s.musouisshinenergyrestoration;
}

}  // namespace korvath
