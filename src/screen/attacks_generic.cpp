/*
 * Computes the shared Physical attack chain for any character. Thirteen rows cover normal hits,
 * charged attacks, the aimed shot and plunges, and they run in table order through runHits with no
 * character check. Only the hit-6 row carries a condition. Per-character tables that reuse the
 * same result fields, such as Kokomi's hit1 or plunge, run later and overwrite these values.
 */
#include "screen/attacks_generic.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

// Exact string matches for five names; for every other character the row built with
// onlyWhen(hasSixthHit) is skipped.
bool hasSixthHit(const S& s) {
    return s.character == "ganyu" || s.character == "hutao" || s.character == "xiao" ||
           s.character == "zhongli" || s.character == "tartaglia";
}

// Every row here is Physical, whatever the character's element. Hu Tao and Itto carry their own
// infused rows in their tables.
constexpr Element physical = Element::physical;

// result fields | scaling term | element | kind bonus | extras
constexpr HitRow kRows[] = {
    {KORVATH_HIT_RESULTS(hit1), atk(&S::hit1dmgpercent), physical, normal, {echo, redHorn, zhongli, yunJin}},
    {KORVATH_HIT_RESULTS(hit2), atk(&S::hit2dmgpercent), physical, normal, {echo, redHorn, zhongli, yunJin}},
    {KORVATH_HIT_RESULTS(hit3), atk(&S::hit3dmgpercent), physical, normal, {echo, redHorn, zhongli, yunJin}},
    {KORVATH_HIT_RESULTS(hit4), atk(&S::hit4dmgpercent), physical, normal, {echo, redHorn, zhongli, yunJin}},
    {KORVATH_HIT_RESULTS(hit5), atk(&S::hit5dmgpercent), physical, normal, {echo, redHorn, zhongli, yunJin}},
    HitRow{KORVATH_HIT_RESULTS(hit6), atk(&S::hit6dmgpercent), physical, normal, {echo, redHorn, zhongli, yunJin}}
        .onlyWhen(hasSixthHit),
    {KORVATH_HIT_RESULTS(chargedatk), atk(&S::chargedattackdmgpercent), physical, charged, {redHorn, zhongli}},
    {KORVATH_HIT_RESULTS(chargedattackspinning), atk(&S::chargedattackspinningdmgpercent), physical, charged, {redHorn, zhongli}},
    {KORVATH_HIT_RESULTS(chargedattackfinal), atk(&S::chargedattackfinaldmgpercent), physical, charged, {redHorn, zhongli}},
    {KORVATH_HIT_RESULTS(aim), atk(&S::aimdmgpercent), physical, charged, {}},
    {KORVATH_HIT_RESULTS(plunge), atk(&S::plungedmgpercent), physical, plunge, {zhongli}},
    {KORVATH_HIT_RESULTS(lplunge), atk(&S::lplungedmgpercent), physical, plunge, {zhongli}},
    {KORVATH_HIT_RESULTS(hplunge), atk(&S::hplungedmgpercent), physical, plunge, {zhongli}},
};

}  // namespace

std::span<const HitRow> genericAttackRows() { return kRows; }

// The extras differ by row: only hits 1 to 6 take all four, the charged rows skip echo and yunJin,
// the plunges take only zhongli, and the aimed shot takes none.
void computeGenericAttackChain(MyHomePageState& s) { runHits(s, kRows); }

}  // namespace korvath
