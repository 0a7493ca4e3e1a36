#pragma once
// The members of the build record, the exchange form of one calculator set-up: 209 keys in the
// writer's order, each with the kind of its value, the page-state field it carries, the keys its
// value must be one of, and the input box that shows it. Members 1 to 124 (the selection and the
// five artifact pieces) must be present in every record; the enemy, team buffs, manual
// adjustments and custom multipliers that follow may be left out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "calculator/page_state.h"

namespace korvath {

enum class RecordKind : std::uint8_t {
    Text,        // a JSON string
    Switch,      // true or false
    Integer,     // a number written without point or exponent, within the range of int
    Percent,     // any number, kept as a double (the sub-stat percents)
    Multiplier,  // a number written with a point or an exponent (the custom multipliers)
};

// The keys of which table a value must be: the keys the calculation reads its tables with.
enum class RecordCheck : std::uint8_t {
    None,
    Character,        // a key of charactertable
    CharacterLevel,   // 1, 10, 20, ..., 90
    TalentLevel,      // 1..15
    Constellation,    // 0..6
    Weapon,           // a key of the weapon catalogue (a type word for a "Custom" entry)
    WeaponLevel,      // 1, 5, 10, ..., 90
    Refinement,       // 1..5
    ArtifactSet,      // a key of artifactsets
    ArtifactStar,     // 4 or 5
    ArtifactLevel,    // 1, 4, 8, 12, 16, 20
    SandsMainStat,    // main-stat codes of the sands, goblet and circlet
    GobletMainStat,
    CircletMainStat,
    EnemyLevel,       // 1..100
    EnemyType,        // a type number of enemytypetable
    TeamTalentLevel,  // a team member's talent level: a key of the team-buff tables
    PartyCount,       // elemental types in Yun Jin's party: a key of her party table
};

using RecordField = std::variant<std::string MyHomePageState::*, bool MyHomePageState::*,
                                 int MyHomePageState::*, double MyHomePageState::*>;

struct RecordMember {
    std::string_view key;
    RecordKind kind = RecordKind::Integer;
    RecordField field{};
    RecordCheck check = RecordCheck::None;
    // The text controller of the input box that edits the value, or nullptr.
    TextController MyHomePageState::*controller = nullptr;

    constexpr RecordMember checked(RecordCheck c) const {
        RecordMember m = *this;
        m.check = c;
        return m;
    }
    constexpr RecordMember shownIn(TextController MyHomePageState::*c) const {
        RecordMember m = *this;
        m.controller = c;
        return m;
    }
};

inline constexpr std::size_t kBuildRecordMemberCount = 209;
inline constexpr std::size_t kRequiredRecordMemberCount = 124;

// In the writer's order; the first kRequiredRecordMemberCount are required.
extern const std::array<RecordMember, kBuildRecordMemberCount> buildrecordmembers;

// Whether the member at `index` (0-based) must be present in every record.
constexpr bool isRequiredRecordMember(std::size_t index) { return index < kRequiredRecordMemberCount; }

}  // namespace korvath
