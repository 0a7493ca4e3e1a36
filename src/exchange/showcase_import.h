#pragma once
// The import of one showcased character: its key and, for the five artifact pieces, the ten
// sub stats (switch and value) and, for the sands, the goblet and the circlet, the main-stat
// kind. The import reads the whole entry first into a staged value and checks it there; only
// a staged value that passed every check is applied, so a bad entry changes nothing.
#include <array>
#include <optional>
#include <string>

#include "calculator/page_state.h"
#include "equipment/sub_stats.h"

namespace korvath {

struct StagedSubStat {
    bool on = false;
    double value = 0.0;  // a whole sub stat holds a whole number
};

struct StagedArtifact {
    std::array<StagedSubStat, kSubStatRowCount> substats{};  // in SubStat order
    std::optional<int> mainstatcat;  // sands, goblet, circlet: the kind code when the main stat matched
};

struct StagedShowcaseCharacter {
    std::string character;  // a key of charactertable
    int color = 0;          // its theme number
    std::array<StagedArtifact, kArtifactSlotCount> artifacts{};  // flower, plume, sands, goblet, circlet
};

struct ShowcaseStageResult {
    std::optional<StagedShowcaseCharacter> staged;
    std::string error;  // why nothing can be imported, when staged is empty
};

// Reads showcase slot `slot` (0 to 7): the key in `showcasecharacters` and entry `slot` of the
// `avatarInfoList` of `showcasedata`. Fails (with a reason, changing nothing) when the slot is
// empty or out of range, when the entry does not count (see showcaseEntryCharacter) or names
// another character than the slot, when an artifact, its `flat`, its `reliquarySubstats` or,
// for pieces 3 to 5, its `reliquaryMainstat` is missing or of the wrong kind, or when a
// recognised sub stat's `statValue` is no number, or no int for Elemental Mastery and the flat
// stats. A sub-stat entry whose `appendPropId` is absent or not recognised, or a main stat
// without a recognised `mainPropId`, is no failure: it matches nothing (the kind then keeps
// its value). Of two entries with the same id the later one stands.
ShowcaseStageResult stageShowcaseCharacter(const MyHomePageState& state, int slot);

// Writes a staged character: `character`, every sub stat of the five slots (switches and
// values exactly as staged, so a sub stat the piece does not list ends off and zero), the
// main-stat kinds that matched, and each slot's sub-stat count. The theme is the caller's.
void applyShowcaseCharacter(MyHomePageState& state, const StagedShowcaseCharacter& staged);

}  // namespace korvath
