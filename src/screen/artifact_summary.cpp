/*
 * Builds an artifact card's sub-stat lines by walking the fixed summary order and keeping only the
 * stats switched on for the slot.
 */
#include "screen/artifact_summary.h"

namespace korvath {

std::vector<SubStatLine> subStatSummary(const MyHomePageState& state, int slot) {
    std::vector<SubStatLine> lines;
    if (slot < 1 || slot > kArtifactSlotCount) return lines;
    for (SubStat stat : kSubStatSummaryOrder) {
        if (!subStatOn(state, slot, stat)) continue;
        const SubStatRow& row = subStatRow(stat);
        lines.push_back({stat, row.label, row.suffix, subStatValueText(state, slot, stat)});
    }
    return lines;
}

}  // namespace korvath
