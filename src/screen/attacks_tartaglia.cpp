/*
 * Computes Tartaglia's stored Hydro hits by running a fixed row table through runHits, then adds
 * the six melee-stance hits into the loop totals. Each row names the result fields for no crit,
 * expected and crit, the ATK scaling field, the element, the kind bonus and extras such as echo,
 * yunJin or huntersPath. meleeSum reads the stored values back through kMeleeHits, so the totals
 * must come after runHits has written the hit fields.
 */
#include "screen/attacks_tartaglia.h"

#include <array>

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

// Shorthand so every row of the table reads the same.
constexpr Element hydro = Element::hydro;

// result fields | scaling term | element | kind bonus | extras
constexpr HitRow kRows[] = {
    {KORVATH_HIT_RESULTS(riptideflash), atk(&S::riptideflashdmgpercent), hydro, normal, {echo, yunJin}},
    {KORVATH_HIT_RESULTS(riptideburst), atk(&S::riptideburstdmgpercent), hydro, normal, {echo, yunJin}},
    {KORVATH_HIT_RESULTS(tartagliacaim), atk(&S::tartagliacaimdmgpercent), hydro, charged, {huntersPath}},
    {KORVATH_HIT_RESULTS(ragingtidestancechange), atk(&S::ragingtidestancechangedmgpercent), hydro, skill, {}},
    {KORVATH_HIT_RESULTS(riptideslash), atk(&S::riptideslashdmgpercent), hydro, skill, {}},
    {KORVATH_HIT_RESULTS(ragingtidehit1), atk(&S::ragingtidehit1dmgpercent), hydro, normal, {echo, yunJin}},
    {KORVATH_HIT_RESULTS(ragingtidehit2), atk(&S::ragingtidehit2dmgpercent), hydro, normal, {echo, yunJin}},
    {KORVATH_HIT_RESULTS(ragingtidehit3), atk(&S::ragingtidehit3dmgpercent), hydro, normal, {echo, yunJin}},
    {KORVATH_HIT_RESULTS(ragingtidehit4), atk(&S::ragingtidehit4dmgpercent), hydro, normal, {echo, yunJin}},
    {KORVATH_HIT_RESULTS(ragingtidehit5), atk(&S::ragingtidehit5dmgpercent), hydro, normal, {echo, yunJin}},
    {KORVATH_HIT_RESULTS(ragingtidehit6), atk(&S::ragingtidehit6dmgpercent), hydro, normal, {echo, yunJin}},
    {KORVATH_HIT_RESULTS(ragingtidechargedatk), atk(&S::ragingtidechargedatkdmgpercent), hydro, charged, {huntersPath}},
    {KORVATH_HIT_RESULTS(havocobliterationmelee), atk(&S::havocobliterationmeleedmgpercent), hydro, burst, {}},
    {KORVATH_HIT_RESULTS(havocobliterationranged), atk(&S::havocobliterationrangeddmgpercent), hydro, burst, {}},
    {KORVATH_HIT_RESULTS(riptideblast), atk(&S::riptideblastdmgpercent), hydro, burst, {}},
};

// The six melee hits of the loop total, in hit order.
constexpr std::array<ResultFields, 6> kMeleeHits = {
    KORVATH_HIT_RESULTS(ragingtidehit1), KORVATH_HIT_RESULTS(ragingtidehit2),
    KORVATH_HIT_RESULTS(ragingtidehit3), KORVATH_HIT_RESULTS(ragingtidehit4),
    KORVATH_HIT_RESULTS(ragingtidehit5), KORVATH_HIT_RESULTS(ragingtidehit6),
};

// Two levels of member pointer: `mode` picks nc, exp or c inside each ResultFields, which names
// the state member holding that hit's stored value. Seeding with hit 1 and adding left to right
// fixes the order of the floating-point additions. With crit values 100, 110, 120, 130, 140 and
// 150 the result is 750.
double meleeSum(const S& s, double S::*ResultFields::*mode) {
    double sum = s.*(kMeleeHits[0].*mode);
    for (std::size_t i = 1; i < kMeleeHits.size(); ++i) sum = sum + s.*(kMeleeHits[i].*mode);
    return sum;
}

}  // namespace

// A view of the same static table runHits uses, so it stays valid for the whole run.
std::span<const HitRow> tartagliaAttackRows() { return kRows; }

void computeTartagliaAttacks(MyHomePageState& s) {
    // The block table filters by character too, but this guard keeps a direct call from writing
    // Tartaglia's fields for another character.
    if (s.character != "tartaglia") return;
    runHits(s, kRows);
    // These reads depend on runHits above having just filled the six melee hits' fields.
    s.ragingtidenatkalldmgnc = meleeSum(s, &ResultFields::nc);
    s.ragingtidenatkalldmgexp = meleeSum(s, &ResultFields::exp);
    s.ragingtidenatkalldmgc = meleeSum(s, &ResultFields::c);
}

}  // namespace korvath
