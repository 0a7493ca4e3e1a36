#pragma once
// The talent tables: for each of the 23 playable characters, its attack rows (and a few
// buff, shield, healing and energy rows), each holding one value per talent level 1 to 15.
// Damage rows are multipliers in percent of the scaling stat (79.23 means 79.23 %); the other
// rows are in the unit their name gives (a flat shield or healing value, a percent, energy).
// The custom character "diy" has no table.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace korvath {

inline constexpr int kTalentLevelCount = 15;  // talent levels 1..15
inline constexpr int kTalentTableCount = 23;

struct TalentRow {
    std::string_view key;                                // "1hitDMG", "Resolve Bonus Init", ...
    std::array<double, kTalentLevelCount> values;       // values[level - 1]

    // The value at a talent level, or nullptr for a level outside 1..15.
    const double* at(int level) const {
        if (level < 1 || level > kTalentLevelCount) return nullptr;
        return &values[static_cast<std::size_t>(level - 1)];
    }
};

struct TalentTable {
    std::string_view character;     // character key, e.g. "raiden"
    std::span<const TalentRow> rows;  // in the table's own order

    // The row with exactly this key, or nullptr.
    const TalentRow* find(std::string_view rowKey) const;
};

// One table per character, in the order yoimiya, ganyu, ayaka, raiden, ..., wanderer.
extern const std::array<TalentTable, kTalentTableCount> talenttable;

// The table of a character key, or nullptr (also for "diy").
const TalentTable* findTalentTable(std::string_view character);

// The row (character, row key), or nullptr when either key is not in the tables.
const TalentRow* findTalentRow(std::string_view character, std::string_view rowKey);

// table[character][rowKey][level]; empty when the character, the row or the level is missing.
std::optional<double> talentValue(std::string_view character, std::string_view rowKey, int level);

}  // namespace korvath
