#pragma once
// The artifact sets: the 25 sets that the two set choosers offer, in their listing order, with
// each set's display name and the page-state switches of its 2-piece and 4-piece bonuses, and
// the sets' pictures (`setimagetable`, the one place that holds them; look them up with
// findSetImage).
#include <array>
#include <optional>
#include <string_view>

namespace korvath {

struct MyHomePageState;

using SetSwitch = bool MyHomePageState::*;

struct ArtifactSet {
    std::string_view key;      // "blizzard"; stored in `artifactAselect` / `artifactBselect`
    std::string_view name;     // English display name, also its translation key
    // `<key>2pc`: on while either slot holds the set. nullptr for "thundersoother", whose
    // 2-piece bonus has no switch. For the four single-switch sets (blood, viridescent,
    // archaic, deepwood) it is the set's only switch.
    SetSwitch twopiece;
    // `<key>4pc`: on while both slots hold the set; nullptr for the single-switch sets.
    SetSwitch fourpiece;
    // `blizzard4pcextra`, always derived like blizzard's 4-piece switch; nullptr elsewhere.
    SetSwitch fourpieceextra;
};

inline constexpr int kArtifactSetCount = 25;

// Chooser order: "blizzard" first, "flower" last.
extern const std::array<ArtifactSet, kArtifactSetCount> artifactsets;

// The set of a key (exact, case-sensitive), or nullptr.
const ArtifactSet* findArtifactSet(std::string_view key);

struct SetImage {
    std::string_view key;
    std::string_view picture;
};

// The picture (asset path) of each of the 25 set keys, in chooser order. The only table of set
// pictures.
extern const std::array<SetImage, kArtifactSetCount> setimagetable;

// The picture (asset path) of a set key, or nothing for a key that is not a set. Choosers and
// cards show sets with this.
std::optional<std::string_view> findSetImage(std::string_view key);

}  // namespace korvath
