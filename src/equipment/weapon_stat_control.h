#pragma once
// Equipping a weapon: the page state's weapon key, per-level weapon tables, the weapon stats
// derived from them and the weapon passive switches.
#include <string>

#include "calculator/page_state.h"

namespace korvath {

// Stores `key` in `weapon` and replaces every weapon table with new tables: base ATK from the
// catalogue entry (0 at each of the 19 weapon levels for a key without stats, such as a
// "Custom" entry or an unknown key), the secondary row in the table of its kind and every other
// secondary table empty. Zeroes the weapon stats the screen derives from those tables, so that
// no stat of the previous weapon survives, and sets the passive switches: the chosen weapon's
// to their values on choice, every other weapon's off. Choosing "khaj" also sets `khajstack`
// to 3. Leaves `weaponlv`, `weaponref`, the weapon's Dendro table and every stack count alone.
void weaponstatcontrol(MyHomePageState& state, const std::string& key);

}  // namespace korvath
