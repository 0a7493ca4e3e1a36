#pragma once
// The 24 playable characters (23 of the game and the user-defined "diy") and the
// theme number that stands for each of them.
#include <array>
#include <optional>
#include <string_view>

namespace korvath {

struct CharacterInfo {
    std::string_view key;
    std::string_view iconimage;
    std::string_view splashimage;
    std::string_view element;  // "cryo", ..., or "diy"
    std::string_view wtype;    // "bow", "sword", "polearm", "claymore", "catalyst" or "diy"
    int color;                 // theme number, 0..23
    std::string_view en;       // English name
    int energy;                // burst energy cost
    std::string_view tcolor;   // Material palette name of the accent colour
    bool spoiler;
};

inline constexpr int kCharacterCount = 24;

// In table order: the order of the drawer's list and of the shared-builds filter.
extern const std::array<CharacterInfo, kCharacterCount> charactertable;

// Row of a character key, or nullptr for a key that is not in the table.
const CharacterInfo* findCharacter(std::string_view key);

// The character whose theme number is n; empty for a number outside 0..23.
std::optional<std::string_view> characterindextable(int n);

}  // namespace korvath
