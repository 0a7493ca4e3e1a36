#pragma once
// The build record's reader, in two steps: readBuildText decodes a build text and checks the
// whole record (kinds, required members, the values the calculation reads tables with) into a
// staged build; applyBuild then writes the staged build into the page state, which cannot fail.
// A text that fails the check changes nothing at all.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculator/page_state.h"
#include "data/build_record_members.h"

namespace korvath {

// A checked build record, ready to be applied.
struct StagedBuild {
    // The value of each member of buildrecordmembers, by position, of the field's own type;
    // monostate for an optional member that the record left out or gave as null.
    using Value = std::variant<std::monostate, std::string, bool, int, double>;
    std::array<Value, kBuildRecordMemberCount> values;
    // The theme number of the record's character ("color" in charactertable).
    int theme = 0;
};

struct BuildReadResult {
    std::optional<StagedBuild> build;
    // Why the text was refused, in a player's words: where reading stopped, or the member's key
    // and what is wrong with its value. Empty on success.
    std::string error;
    // When the text did not decode: the decoder's own message, cut before it quotes the text.
    std::string decoderMessage;

    bool ok() const { return build.has_value(); }
};

// The longest build text that is read. A build record is about 4 KB: a text past this is no
// build, and is refused before it is decoded.
inline constexpr std::size_t kMaxBuildTextBytes = 1024 * 1024;

// Why a text longer than kMaxBuildTextBytes is refused.
std::string buildTextTooLarge();

// Decodes and checks a build text. Accepted:
//  - a text of at most kMaxBuildTextBytes, nested no deeper than any outside JSON may be
//    (exchange/outside_json.h), with every number within the range of a double;
//  - one JSON object; members are found by key, their order does not matter and keys that are
//    not members are ignored;
//  - members 1 to 124 present and not null, the later members absent, null or present;
//  - each present value of its member's kind: a text, true or false, an integer (no point or
//    exponent, within int), any number for a sub-stat percent, a number with a point or an
//    exponent for a custom multiplier;
//  - character, weapon and set keys of their tables; levels, talent levels, constellation,
//    refinements, artifact stars and levels, main-stat codes, the enemy's level and type, team
//    members' talent levels and Yun Jin's party count among the keys the calculation reads.
// The first member that breaks a rule, in the record's order, names the failure.
BuildReadResult readBuildText(std::string_view text);

// Writes a staged build into the page state in one step: `character`, `manualset` := true (so
// that the next redraw keeps the imported weapon), every present member's field, the texts of
// the input boxes of the present typed values, the weapon's tables and passive switches
// (weaponstatcontrol), the sets' switches (artifactstatcontrol) and each piece's count of
// switched-on sub stats. Switching the theme to `build.theme` is left to the caller.
void applyBuild(MyHomePageState& state, const StagedBuild& build);

struct SetBuildResult {
    std::optional<int> theme;  // the imported character's theme number; empty on failure
    std::string error;         // empty on success
    std::string decoderMessage;             // as in BuildReadResult
    std::vector<std::string> consoleLines;  // what to write to the console, line by line

    bool ok() const { return theme.has_value(); }
};

// readBuildText, then applyBuild when the text passed. On failure the state is unchanged.
// On success consoleLines hold the record's level, first set and Bennet's base ATK ("null"
// when left out).
SetBuildResult setbuild(MyHomePageState& state, std::string_view text);

}  // namespace korvath
