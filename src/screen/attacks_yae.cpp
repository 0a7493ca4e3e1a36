/*
 * Computes Yae's stored Electro hits by running one row table through runHits. Every row carries
 * the reactionBase extra, and the three normal hits also add echo, moonglow and yunJin. The
 * Sesshou Sakura row is tied to yaec6On through ignoringDefenceWhen, so the switch is read when
 * the row runs. No row names a crit-rate function, so the burst rows do not pick up burstCR the
 * way critRateWithBurst rows elsewhere do.
 */
#include "screen/attacks_yae.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

// Shorthand so every row of the table reads the same.
constexpr Element electro = Element::electro;

// result fields | scaling term | element | kind bonus | extras
constexpr HitRow kRows[] = {
    {KORVATH_HIT_RESULTS(yaehit1), atk(&S::hit1dmgpercent), electro, normal, {echo, moonglow, reactionBase, yunJin}},
    {KORVATH_HIT_RESULTS(yaehit2), atk(&S::hit2dmgpercent), electro, normal, {echo, moonglow, reactionBase, yunJin}},
    {KORVATH_HIT_RESULTS(yaehit3), atk(&S::hit3dmgpercent), electro, normal, {echo, moonglow, reactionBase, yunJin}},
    {KORVATH_HIT_RESULTS(yaechargedatk), atk(&S::chargedattackdmgpercent), electro, charged, {reactionBase}},
    {KORVATH_HIT_RESULTS(yaeplunge), atk(&S::plungedmgpercent), electro, plunge, {reactionBase}},
    {KORVATH_HIT_RESULTS(yaelplunge), atk(&S::lplungedmgpercent), electro, plunge, {reactionBase}},
    {KORVATH_HIT_RESULTS(yaehplunge), atk(&S::hplungedmgpercent), electro, plunge, {reactionBase}},
    HitRow{KORVATH_HIT_RESULTS(sesshousakura), atk(&S::sesshousakuradmgpercent), electro, skill, {reactionBase}}
        .ignoringDefenceWhen(&S::yaec6On),
    {KORVATH_HIT_RESULTS(tenkokenshin), atk(&S::tenkokenshindmgpercent), electro, burst, {reactionBase}},
    {KORVATH_HIT_RESULTS(tenkothunderbolt), atk(&S::tenkothunderboltdmgpercent), electro, burst, {reactionBase}},
};

}  // namespace

// A view of the static table, valid for the whole run.
std::span<const HitRow> yaeAttackRows() { return kRows; }

void computeYaeAttacks(MyHomePageState& s) {
    // Keeps a direct call from writing Yae's fields for another character.
    if (s.character != "yae") return;
    runHits(s, kRows);
}

}  // namespace korvath
