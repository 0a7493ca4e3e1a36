#pragma once
// The enemy types the damage is computed against: the base resistance of each of the eight
// damage elements and the English name (shown, translated, in the enemy list).
#include <array>
#include <cstddef>
#include <string_view>

namespace korvath {

// Resistances are whole percents and may be negative; a value of 800 or more means the enemy
// is immune to the element (the table writes immunity as 999).
inline constexpr int kEnemyImmuneResistance = 999;

struct EnemyType {
    int id;  // the type number `enemytype` holds, 1..kEnemyTypeCount
    // In the order the resistance stage handles the elements.
    int physical;
    int pyro;
    int hydro;
    int dendro;
    int electro;
    int anemo;
    int cryo;
    int geo;
    std::string_view name;  // English name, also its translation key
};

inline constexpr int kEnemyTypeCount = 138;

// In table order (type numbers 1, 2, ..., 138): the order of the enemy list.
extern const std::array<EnemyType, kEnemyTypeCount> enemytypetable;

// The row of a type number, or nullptr for a number that is not in the table.
const EnemyType* findEnemyType(int id);

}  // namespace korvath
