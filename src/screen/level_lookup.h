#pragma once
// Reading the per-level character tables and the page state's own tables for the totals.
#include <string_view>

#include "data/character_level_tables.h"

namespace korvath {

enum class LevelLookup { found, noRow, noLevel };

// The character's value at `level` into `out`, converted to V. Leaves `out` unchanged when the
// table has no row for the character (noRow) or the row has no such level (noLevel).
template <class T, class V>
LevelLookup lookupLevel(const CharacterLevelTable<T>& table, std::string_view character, int level,
                        V& out) {
    const CharacterLevelRow<T>* row = table.find(character);
    if (row == nullptr) return LevelLookup::noRow;
    const T* value = row->at(level);
    if (value == nullptr) return LevelLookup::noLevel;
    out = static_cast<V>(*value);
    return LevelLookup::found;
}

// An ascension stat: the row's value at `level`, `fallback` for a character without a row;
// a level that is not a key leaves `out` unchanged.
template <class T, class V>
void lookupLevelOr(const CharacterLevelTable<T>& table, std::string_view character, int level,
                   V fallback, V& out) {
    if (lookupLevel(table, character, level, out) == LevelLookup::noRow) out = fallback;
}

// A team-buff or similar table's value at `key`, or 0 when the key is not in it.
template <class M>
double valueOrZero(const M& table, int key) {
    const auto it = table.find(key);
    return it == table.end() ? 0.0 : static_cast<double>(it->second);
}

}  // namespace korvath
