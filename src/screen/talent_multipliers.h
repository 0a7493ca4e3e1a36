#pragma once
// The current character's talent multipliers, copied from its talent table at the three
// talent levels the user set (normalatklv, eskilllv, eburstlv) into the page state's
// `<attack>dmgpercent` fields (and the few other talent values some characters store). Runs
// after the enemy resistances and before the reaction values and the damage of each attack.
#include <span>
#include <string_view>

#include "calculator/page_state.h"

namespace korvath {

// First clears the sixth normal hit's results (hit6dmgnc, hit6dmgexp, hit6dmgc := 0.0), then
// stores the fields of the current character only; every other multiplier field keeps its
// value. The custom character "diy" stores nothing. A talent level outside 1..15 (or a
// "Sesshou Sakura LV" without a row) leaves the field it would feed at its previous value.
void computeTalentMultipliers(MyHomePageState& s);

// Which of the three talent levels a multiplier is read at.
enum class TalentLevel { normal, skill, burst };

// One multiplier field of a character and the talent-table row it is read from. A field of
// Eula's is a whole number (wholeField); Yae's Sesshou Sakura row is composed from
// yaesesshousakuralv (an empty key). Cyno's normal hits depend on his burst state and are not
// listed here.
struct TalentMultiplier {
    double MyHomePageState::*field = nullptr;
    std::string_view key;
    TalentLevel level = TalentLevel::normal;
    int MyHomePageState::*wholeField = nullptr;
};

// The fixed fields a character stores, in table order; empty for "diy" and unknown keys.
std::span<const TalentMultiplier> talentMultipliersOf(std::string_view character);

}  // namespace korvath
