#pragma once
// The per-level character tables: for a character key, one value at each character level
// 1, 10, 20, ..., 90 (base HP, DEF and ATK, and the ascension stats). A character without a row
// in an ascension table does not get that stat; a level that is not one of the ten keys has no
// value.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace korvath {

inline constexpr int kCharacterLevelCount = 10;
inline constexpr std::array<int, kCharacterLevelCount> characterlevels = {1,  10, 20, 30, 40,
                                                                         50, 60, 70, 80, 90};

// Position of a character level in `characterlevels`, or -1 for a level that is not a key.
constexpr int characterLevelIndex(int level) {
    if (level == 1) return 0;
    if (level >= 10 && level <= 90 && level % 10 == 0) return level / 10;
    return -1;
}

template <class T>
struct CharacterLevelRow {
    std::string_view character;
    std::array<T, kCharacterLevelCount> values;  // at `characterlevels`

    // The value at a character level, or nullptr for a level that is not a key.
    constexpr const T* at(int level) const {
        const int i = characterLevelIndex(level);
        return i < 0 ? nullptr : &values[static_cast<std::size_t>(i)];
    }
};

template <class T>
struct CharacterLevelTable {
    std::span<const CharacterLevelRow<T>> rows;

    // The row of a character key, or nullptr when the table has none.
    constexpr const CharacterLevelRow<T>* find(std::string_view character) const {
        for (const auto& row : rows)
            if (row.character == character) return &row;
        return nullptr;
    }
};

// Base stats: one row per key of the character table ("diy" all 0).
extern const CharacterLevelTable<int> lvlhptable;     // base HP
extern const CharacterLevelTable<int> lvldeftable;    // base DEF
extern const CharacterLevelTable<int> levelatktable;  // base ATK

// Ascension stats, only for the characters that have one.
extern const CharacterLevelTable<int> baseERtable;             // base Energy Recharge percent
extern const CharacterLevelTable<double> levelhppercenttable;  // HP percent
extern const CharacterLevelTable<int> lvlEMtable;              // Elemental Mastery
extern const CharacterLevelTable<double> levelatkpercenttable;  // ATK percent
extern const CharacterLevelTable<double> baseCRtable;           // base CRIT Rate percent
extern const CharacterLevelTable<double> baseCDtable;           // base CRIT DMG percent
extern const CharacterLevelTable<double> levelHydroDMGpercenttable;   // Hydro DMG Bonus percent
extern const CharacterLevelTable<double> levelGeoDMGpercenttable;     // Geo DMG Bonus percent
extern const CharacterLevelTable<double> levelDendroDMGpercenttable;  // Dendro DMG Bonus percent

}  // namespace korvath
