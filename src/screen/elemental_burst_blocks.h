#pragma once
// The content of the "Elemental Burst Panel" below its title: for the current character one bar
// for every hit of its elemental burst (stored by the build pass, or computed at every redraw
// for Nilou, Keqing, Fischl, Wanderer and the custom character), with the melt and vaporize
// variants of a hit in a tile under it. Itto, Xiao, Cyno and Nahida have no burst panel.
#include <span>
#include <string_view>
#include <vector>

#include "screen/damage_panel_items.h"

namespace korvath {

// False for "itto", "xiao", "cyno" and "nahida": the page shows no burst panel for them.
bool hasElementalBurstPanel(std::string_view character);

// The panel's items for the character (nothing for a character without a burst block).
std::vector<PanelItem> elementalBurstPanelItems(std::string_view character);

std::span<const CharacterBlock> storedBurstBlocks();
std::span<const CharacterBlock> computedBurstBlocks();

}  // namespace korvath
