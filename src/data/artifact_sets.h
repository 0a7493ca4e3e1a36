#pragma once
// The artifact sets: the 25 sets that the two set choosers offer, in their listing order, with
// each set's display name, picture (`setimagetable`) and the page-state switches of its 2-piece
// and 4-piece bonuses.
#include <array>
#include <optional>
#include <string_view>

namespace korvath {

struct MyHomePageState;

using SetSwitch = bool MyHomePageState::*;

struct ArtifactSet {
    std::string_view key;      // "blizzard"; stored in `artifactAselect` / `artifactBselect`
    std::string_view name;     // English display name, also its translation key
    std::string_view picture;  // asset path, the same as setimagetable's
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

// The picture of each of the 25 set keys.
extern const std::array<SetImage, kArtifactSetCount> setimagetable;

// The picture of a set key, or nothing for a key that is not a set.
std::optional<std::string_view> findSetImage(std::string_view key);

}  // namespace korvath
