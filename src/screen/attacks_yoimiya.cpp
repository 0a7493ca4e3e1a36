#include "screen/attacks_yoimiya.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element pyro = Element::pyro;

// A normal hit under the skill: only the talent part is scaled by the skill's multiplier; the
// extras come after it, unscaled, and the echo extra's expected share is Yoimiya's own.
constexpr HitRow teika(ResultFields out, PercentField hit) {
    return HitRow{out, atk(hit).scaledBy(&S::teikafiredancebonuspercent), pyro, normal, {echo, yunJin}}
        .withEchoExpectedPercent(kYoimiyaEchoExpectedPercent);
}

// result fields | scaling term | element | kind bonus | extras | crit rate of the expected mode
constexpr HitRow kRows[] = {
    {KORVATH_HIT_RESULTS(yoimiyacaim), atk(&S::yoimiyacaimdmgpercent), pyro, charged, {huntersPath}},
    {KORVATH_HIT_RESULTS(kindlingarrow), atk(&S::kindlingdmgpercent), pyro, charged, {huntersPath}},
    teika(KORVATH_HIT_RESULTS(teikafiredancehit1), &S::hit1dmgpercent),
    teika(KORVATH_HIT_RESULTS(teikafiredancehit2), &S::hit2dmgpercent),
    teika(KORVATH_HIT_RESULTS(teikafiredancehit3), &S::hit3dmgpercent),
    teika(KORVATH_HIT_RESULTS(teikafiredancehit4), &S::hit4dmgpercent),
    teika(KORVATH_HIT_RESULTS(teikafiredancehit5), &S::hit5dmgpercent),
    {KORVATH_HIT_RESULTS(ryukinsaxifrage), atk(&S::ryukinsaxifragedmgpercent), pyro, burst, {}, critRateWithBurst},
    {KORVATH_HIT_RESULTS(aurousblaze), atk(&S::aurousblazedmgpercent), pyro, burst, {}, critRateWithBurst},
};
constexpr std::size_t kFirstBurstRow = 7;

}  // namespace

std::span<const HitRow> yoimiyaAttackRows() { return kRows; }

void computeYoimiyaAttacks(MyHomePageState& s) {
    if (s.character != "yoimiya") return;
    const HitContext ctx(s);
    for (std::size_t i = 0; i < kFirstBurstRow; ++i) runHit(s, ctx, kRows[i]);
    s.teikafiredanceallhitdmgc = 2 * s.teikafiredancehit1dmgc + s.teikafiredancehit2dmgc +
                                 s.teikafiredancehit3dmgc + 2 * s.teikafiredancehit4dmgc +
                                 s.teikafiredancehit5dmgc;
    s.teikafiredanceallhitdmgnc = 2 * s.teikafiredancehit1dmgnc + s.teikafiredancehit2dmgnc +
                                  s.teikafiredancehit3dmgnc + 2 * s.teikafiredancehit4dmgnc +
                                  s.teikafiredancehit5dmgnc;
    s.teikafiredanceallhitdmgexp = 2 * s.teikafiredancehit1dmgexp + s.teikafiredancehit2dmgexp +
                                   s.teikafiredancehit3dmgexp + 2 * s.teikafiredancehit4dmgexp +
                                   s.teikafiredancehit5dmgexp;
    for (std::size_t i = kFirstBurstRow; i < std::size(kRows); ++i) runHit(s, ctx, kRows[i]);
}

}  // namespace korvath
