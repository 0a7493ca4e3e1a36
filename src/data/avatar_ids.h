#pragma once
// The game's numeric character ids as a player's showcase names them, and the character key
// each one stands for. An id that is not listed stands for the custom character "diy".
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace korvath {

struct AvatarIdRow {
    std::int64_t avatarId;
    std::string_view key;  // a key of charactertable
};

inline constexpr int kAvatarIdCount = 23;

extern const std::array<AvatarIdRow, kAvatarIdCount> avataridtable;

// The character key of an avatar id; nothing for an id that is not in the table.
std::optional<std::string_view> characterOfAvatarId(std::int64_t avatarId);

}  // namespace korvath
