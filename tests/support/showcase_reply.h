#pragma once
// Small showcase replies of our own making, in the shape the showcase service answers with:
// {"playerInfo": {...}, "avatarInfoList": [{"avatarId", "equipList": [five artifacts, weapon]}]}.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace korvath::testing_support {

using ShowcaseJson = nlohmann::ordered_json;

inline ShowcaseJson substat(const std::string& id, ShowcaseJson value) {
    return ShowcaseJson::object({{"appendPropId", id}, {"statValue", std::move(value)}});
}

// An artifact with the given sub stats and main stat.
inline ShowcaseJson artifact(std::vector<ShowcaseJson> substats, const std::string& mainPropId = "FIGHT_PROP_HP") {
    ShowcaseJson subs = ShowcaseJson::array();
    for (auto& s : substats) subs.push_back(std::move(s));
    return ShowcaseJson::object(
        {{"itemId", 81234},
         {"flat", ShowcaseJson::object({{"itemType", "ITEM_RELIQUARY"},
                                        {"reliquaryMainstat", ShowcaseJson::object({{"mainPropId", mainPropId},
                                                                                    {"statValue", 46.6}})},
                                        {"reliquarySubstats", std::move(subs)}})}});
}

inline ShowcaseJson weaponItem() {
    return ShowcaseJson::object({{"itemId", 11509}, {"flat", ShowcaseJson::object({{"itemType", "ITEM_WEAPON"}})}});
}

// A character whose equipment list holds `items` items: artifacts without sub stats and,
// as the sixth, a weapon.
inline ShowcaseJson avatar(std::int64_t avatarId, int items = 6) {
    ShowcaseJson equip = ShowcaseJson::array();
    for (int i = 0; i < items; ++i) equip.push_back(i < 5 ? artifact({}) : weaponItem());
    return ShowcaseJson::object({{"avatarId", avatarId}, {"equipList", std::move(equip)}});
}

// A character with the given five artifacts and a weapon.
inline ShowcaseJson equippedAvatar(std::int64_t avatarId, std::vector<ShowcaseJson> artifacts) {
    ShowcaseJson equip = ShowcaseJson::array();
    for (auto& a : artifacts) equip.push_back(std::move(a));
    equip.push_back(weaponItem());
    return ShowcaseJson::object({{"avatarId", avatarId}, {"equipList", std::move(equip)}});
}

inline ShowcaseJson showcaseReply(std::vector<ShowcaseJson> avatars) {
    ShowcaseJson list = ShowcaseJson::array();
    for (auto& a : avatars) list.push_back(std::move(a));
    return ShowcaseJson::object({{"playerInfo", ShowcaseJson::object({{"nickname", "Traveler"}, {"level", 60}})},
                                 {"avatarInfoList", std::move(list)},
                                 {"ttl", 60}});
}

}  // namespace korvath::testing_support
