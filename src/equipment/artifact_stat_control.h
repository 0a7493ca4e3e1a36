#pragma once
// Choosing the artifact sets: the two set slots and the 2-piece / 4-piece switches of every set.
#include <string>

#include "calculator/page_state.h"

namespace korvath {

// Stores `setKey` in `artifactAselect` when `slot` is "A", in `artifactBselect` when it is "B";
// any other slot (the build import passes "") stores nothing. Then derives the switches of all
// 25 sets from the two stored selections, whatever the options panel set before:
//   - both slots hold the set: its 2-piece and 4-piece switches on;
//   - one slot holds it: 2-piece on, 4-piece off;
//   - neither: both off.
// `blizzard4pcextra` follows `blizzard4pc`; "thundersoother" has only its 4-piece switch; the
// single-switch sets (blood, viridescent, archaic, deepwood) are on while either slot holds
// them. A selection that is no set key matches nothing. Stack counts and every other field stay
// as they are; requests no redraw. All comparisons are exact and case-sensitive.
void artifactstatcontrol(MyHomePageState& state, const std::string& slot, const std::string& setKey);

}  // namespace korvath
