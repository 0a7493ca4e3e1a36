#pragma once
// The game's property ids that a player's showcase names its artifact stats by: which sub
// stat each feeds (by the field name after "stat<N>", as the sub-stat rows name them) and
// which main-stat kind code it selects for the sands, the goblet and the circlet. Every other
// id is ignored.
#include <array>
#include <string_view>

namespace korvath {

struct ShowcaseProperty {
    std::string_view id;            // "FIGHT_PROP_HP_PERCENT"
    std::string_view subStatField;  // "hppercent"; empty when the id is no sub stat
    int sandsMainCode;              // artifact3mainstatcat; 0: not a sands main stat
    int gobletMainCode;             // artifact4mainstatcat; 0: not a goblet main stat
    int circletMainCode;            // artifact5mainstatcat; 0: not a circlet main stat
};

inline constexpr int kShowcasePropertyCount = 19;

extern const std::array<ShowcaseProperty, kShowcasePropertyCount> showcaseproperties;

// The row of an id (exact text equality); nullptr for an id that is not recognised.
const ShowcaseProperty* findShowcaseProperty(std::string_view id);

}  // namespace korvath
