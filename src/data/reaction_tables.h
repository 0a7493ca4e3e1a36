#pragma once
// Reaction base damage by character level: the damage that the transformative and quicken
// reactions scale from. Whole numbers, kept as doubles as their readers use them.
#include <array>

namespace korvath {

inline constexpr int kReactionLevelCount = 90;

// Entry i is the base damage at character level i + 1.
extern const std::array<double, kReactionLevelCount> reactionbasedamagebylevel;

}  // namespace korvath
