/*
 * Computes Ganyu's attack results row by row instead of through runHits, because derived fields
 * must be written between the rows. All five rows share one HitContext built before the first hit.
 */
#include "screen/attacks_ganyu.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element cryo = Element::cryo;

// result fields | scaling term | element | kind bonus | extras | crit rate of the expected mode
constexpr HitRow kRows[] = {
    {KORVATH_HIT_RESULTS(ganyucaim), atk(&S::ganyucaimdmgpercent), cryo, charged, {shenhe, huntersPath}},
    {KORVATH_HIT_RESULTS(frostflake), atk(&S::frostflakedmgpercent), cryo, charged, {shenhe, huntersPath}},
    {KORVATH_HIT_RESULTS(frostflakebloom), atk(&S::frostflakebloomdmgpercent), cryo, bloomCharged, {shenhe, huntersPath}},
    {KORVATH_HIT_RESULTS(trailoftheqilin), atk(&S::trailoftheqilindmgpercent), cryo, skill, {shenhe}},
    {KORVATH_HIT_RESULTS(celestialshower), atk(&S::celestialshowerdmgpercent), cryo, burst, {shenhe}, critRateWithBurst},
};

}  // namespace

std::span<const HitRow> ganyuAttackRows() { return kRows; }

void computeGanyuAttacks(MyHomePageState& s) {
    if (s.character != "ganyu") return;
    const HitContext ctx(s);
    runHit(s, ctx, kRows[0]);  // charged aimed shot
    runHit(s, ctx, kRows[1]);  // Frostflake Arrow
    runHit(s, ctx, kRows[2]);  // its bloom
    // These sums read the fields runHit has just written for rows 1 and 2, so they must follow
    // those calls; for example, a bloom of 1000 and an arrow of 600 store 1600.
    s.frostflakealldmgc = s.frostflakebloomdmgc + s.frostflakedmgc;
    s.frostflakealldmgnc = s.frostflakebloomdmgnc + s.frostflakedmgnc;
    s.frostflakealldmgexp = s.frostflakebloomdmgexp + s.frostflakedmgexp;
    runHit(s, ctx, kRows[3]);  // skill
    // A plain HP share with no crit or bonus: allHP 20000 and trailoftheqilinhppercent 120 give
    // 24000.
    s.trailoftheqilinhp = s.allHP * s.trailoftheqilinhppercent / 100.0;
    runHit(s, ctx, kRows[4]);  // burst
}

}  // namespace korvath
