#pragma once
// The content of the "Elemental Skill Panel" below its title: for the current character one bar
// for every hit of its elemental skill (stored by the build pass, or computed at every redraw
// for the characters whose attacks are lists of scaling terms), the melt and vaporize variants
// of some of them, and the skill's HP, healing and shield rows.
#include <span>
#include <string_view>
#include <vector>

#include "screen/damage_panel_items.h"

namespace korvath {

// The panel's items for the character: Ganyu's HP rows, a spacer, the block of a character of
// the first group (ganyu to yelan), a spacer, the block of a character of the second group
// (tartaglia to "diy").
std::vector<PanelItem> elementalSkillPanelItems(std::string_view character);

// The blocks of the characters whose skill results the build pass stores, and of those whose
// bars compute their values.
std::span<const CharacterBlock> storedSkillBlocks();
std::span<const CharacterBlock> computedSkillBlocks();

// Tri-Karma Purification's extra bonus percents (the Illusory Heart bonus for one or two Pyro
// party members, then the bonus from elemental mastery above 200, capped at 80) and its crit
// rate from elemental mastery above 200 (capped at 24).
std::vector<double> triKarmaExtras(const MyHomePageState& s);
double triKarmaCritRate(const MyHomePageState& s);

}  // namespace korvath
