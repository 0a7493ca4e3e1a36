#pragma once
// Kokomi's stored attacks and healing. Her normal, charged and plunging attacks are Hydro: her
// step overwrites the generic chain's results for hits 1 to 3, the charged attack and the three
// plunges. Also the constellation-1 fish, Bake-Kurage, Nereid's Ascension and the two healings.
#include <span>

#include "calculator/page_state.h"
#include "screen/hit_formula.h"

namespace korvath {

// Only while `character` is "kokomi"; otherwise nothing changes. Every expected value uses
// allCR bounded to 0..100 on both sides (her allCR is normally negative, so her expected values
// normally equal her non-crit values). While kokominereidsascensionOn, hits 1 to 3, the charged
// attack and Bake-Kurage add shares of allHP to their base. Then kurageregeneration and
// nereidsascensionregeneration.
void computeKokomiAttacks(MyHomePageState& s);

std::span<const HitRow> kokomiAttackRows();

// The crit rate of her expected values: allCR held to 0..100.
double kokomiCritRate(const MyHomePageState& s);

// Healing per hit (no crit, bonus, defence or resistance factor):
// (allHP × (percent [+ 4.5 | + 0.6 with kokomic2On]) / 100 + plus)
// × (1 + bonushealing / 100 + incomingbonushealing / 100).
double kurageRegeneration(const MyHomePageState& s);
double nereidsAscensionRegeneration(const MyHomePageState& s);

}  // namespace korvath
