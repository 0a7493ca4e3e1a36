/*
 * Builds Ayaka's attack results from one constant table of hit rows. Each row names the result
 * fields it fills, the ATK-scaled multiplier field, the element, the kind bonus and the extras it
 * takes. The two burst rows also carry critRateWithBurst for the expected mode.
 * computeAyakaAttacks hands the whole table to runHits, and ayakaAttackRows exposes the same table
 * read-only.
 */
#include "screen/attacks_ayaka.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

// Every row in this table uses this alias, so none of Ayaka's stored attacks is Physical.
constexpr Element cryo = Element::cryo;

// result fields | scaling term | element | kind bonus | extras | crit rate of the expected mode
constexpr HitRow kRows[] = {
    {KORVATH_HIT_RESULTS(cyrohit1), atk(&S::hit1dmgpercent), cryo, normal, {echo, shenhe, yunJin}},
    {KORVATH_HIT_RESULTS(cyrohit2), atk(&S::hit2dmgpercent), cryo, normal, {echo, shenhe, yunJin}},
    {KORVATH_HIT_RESULTS(cyrohit3), atk(&S::hit3dmgpercent), cryo, normal, {echo, shenhe, yunJin}},
    {KORVATH_HIT_RESULTS(cyrohit4), atk(&S::hit4dmgpercent), cryo, normal, {echo, shenhe, yunJin}},
    {KORVATH_HIT_RESULTS(cyrohit5), atk(&S::hit5dmgpercent), cryo, normal, {echo, shenhe, yunJin}},
    {KORVATH_HIT_RESULTS(cyrochargedatk), atk(&S::chargedattackdmgpercent), cryo, charged, {shenhe, huntersPath}},
    {KORVATH_HIT_RESULTS(cyroplunge), atk(&S::plungedmgpercent), cryo, plunge, {shenhe}},
    {KORVATH_HIT_RESULTS(cyrolplunge), atk(&S::lplungedmgpercent), cryo, plunge, {shenhe}},
    {KORVATH_HIT_RESULTS(cyrohplunge), atk(&S::hplungedmgpercent), cryo, plunge, {shenhe}},
    {KORVATH_HIT_RESULTS(hyouka), atk(&S::hyoukadmgpercent), cryo, skill, {shenhe}},
    {KORVATH_HIT_RESULTS(soumetsucutting), atk(&S::soumetsucuttingdmgpercent), cryo, burst, {shenhe}, critRateWithBurst},
    {KORVATH_HIT_RESULTS(soumetsubloom), atk(&S::soumetsubloomdmgpercent), cryo, burst, {shenhe}, critRateWithBurst},
};

}  // namespace

// The span views the static array, so it stays valid for the whole program and lists the rows in
// the order runHits receives them.
std::span<const HitRow> ayakaAttackRows() { return kRows; }

void computeAyakaAttacks(MyHomePageState& s) {
    // Exact match on the lowercase name; any other character leaves every Ayaka result field as it
    // was.
    if (s.character != "ayaka") return;
    runHits(s, kRows);
}

}  // namespace korvath
