#pragma once
// Whole-number inputs that the calculation reads as plain numbers or codes rather than as keys
// of a table in this folder, with the values they can take (both ends included).
namespace korvath {

struct IntRange {
    int min;
    int max;
    constexpr bool contains(int v) const { return v >= min && v <= max; }
};

inline constexpr IntRange kConstellationRange{0, 6};
inline constexpr IntRange kRefinementRange{1, 5};
inline constexpr IntRange kEnemyLevelRange{1, 100};
// Main-stat codes: sands 1 HP%, 2 ATK%, 3 DEF%, 4 EM, 5 ER; goblet 1 to 4 as the sands, then
// 5 Physical, 6 Pyro, 7 Hydro, 8 Cryo, 9 Electro, 10 Anemo, 11 Geo, 12 Dendro DMG bonus;
// circlet 1 to 4 as the sands, then 5 CRIT Rate, 6 CRIT DMG, 7 Healing Bonus.
inline constexpr IntRange kSandsMainStatRange{1, 5};
inline constexpr IntRange kGobletMainStatRange{1, 12};
inline constexpr IntRange kCircletMainStatRange{1, 7};

}  // namespace korvath
