/*
 * Stores a chosen set in slot A or B, then rewrites every set's piece switches from both slots'
 * selections.
 */
#include "equipment/artifact_stat_control.h"

#include "data/artifact_sets.h"

namespace korvath {

void artifactstatcontrol(MyHomePageState& state, const std::string& slot, const std::string& setKey) {
    if (slot == "A")
        state.artifactAselect = setKey;
    else if (slot == "B")
        state.artifactBselect = setKey;

    const std::string& a = state.artifactAselect;
    const std::string& b = state.artifactBselect;
    for (const ArtifactSet& set : artifactsets) {
        const bool inA = a == set.key;
        const bool inB = b == set.key;
        // A null member pointer means the set lacks that switch. For example, with A and B both
        // holding a set, its 4-piece switch turns on; with only A holding it, only its 2-piece
        // switch turns on.
        if (set.twopiece) state.*set.twopiece = inA || inB;
        if (set.fourpiece) state.*set.fourpiece = inA && inB;
        if (set.fourpieceextra) state.*set.fourpieceextra = inA && inB;
    }
}

}  // namespace korvath
