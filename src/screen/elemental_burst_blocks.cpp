/*
 * Looks up the character's burst block by name, searching the stored blocks before the computed
 * ones, and returns the items its make function builds. The four panel-less characters get
 * nothing.
 */
#include "screen/elemental_burst_blocks.h"

namespace korvath {

bool hasElementalBurstPanel(std::string_view character) {
    return character != "itto" && character != "xiao" && character != "cyno" && character != "nahida";
}

std::vector<PanelItem> elementalBurstPanelItems(std::string_view character) {
    if (!hasElementalBurstPanel(character)) return {};
    for (auto blocks : {storedBurstBlocks(), computedBurstBlocks()})
        for (const CharacterBlock& b : blocks)
            if (b.character == character) return b.make();
    return {};
}

}  // namespace korvath
