/*
 * Maps the game's numeric avatar ids to character keys through a fixed 23-row table and a linear
 * lookup. An unlisted id yields nothing, and per the header that stands for the custom character
 * "diy".
 */
#include "data/avatar_ids.h"

namespace korvath {

const std::array<AvatarIdRow, kAvatarIdCount> avataridtable = {{
    {10000058, "yae"},
    {10000049, "yoimiya"},
    {10000051, "eula"},
    {10000052, "raiden"},
    {10000030, "zhongli"},
    {10000046, "hutao"},
    {10000037, "ganyu"},
    {10000033, "tartaglia"},
    {10000002, "ayaka"},
    {10000057, "itto"},
    {10000026, "xiao"},
    {10000066, "ayato"},
    {10000025, "xingqiu"},
    {10000023, "xiangling"},
    {10000060, "yelan"},
    {10000054, "kokomi"},
    {10000069, "tighnari"},
    {10000070, "nilou"},
    {10000071, "cyno"},
    {10000073, "nahida"},
    {10000042, "keqing"},
    {10000031, "fischl"},
    {10000075, "wanderer"},
}};

// Returns the key of the first row whose id matches exactly, so 10000052 gives "raiden". The view
// refers to a literal held in the static table.
std::optional<std::string_view> characterOfAvatarId(std::int64_t avatarId) {
    for (const auto& row : avataridtable)
        if (row.avatarId == avatarId) return row.key;
    return std::nullopt;
}

}  // namespace korvath
