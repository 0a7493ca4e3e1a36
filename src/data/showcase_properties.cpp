/*
 * Defines the 19 showcase property rows and an exact-text lookup over them. A caller reads a row's
 * sub-stat field and its three main-stat codes, where 0 or an empty field means the id plays no
 * part in that slot.
 */
#include "data/showcase_properties.h"

namespace korvath {

// Flat HP, ATK and DEF feed sub stats but select no main stat. ER gives sands code 5, and Geo
// (ROCK, 11) comes before Dendro (GRASS, 12) in goblet codes.
const std::array<ShowcaseProperty, kShowcasePropertyCount> showcaseproperties = {{
    {"FIGHT_PROP_HP", "hp", 0, 0, 0},
    {"FIGHT_PROP_HP_PERCENT", "hppercent", 1, 1, 1},
    {"FIGHT_PROP_ATTACK", "atk", 0, 0, 0},
    {"FIGHT_PROP_ATTACK_PERCENT", "atkpercent", 2, 2, 2},
    {"FIGHT_PROP_DEFENSE", "def", 0, 0, 0},
    {"FIGHT_PROP_DEFENSE_PERCENT", "defpercent", 3, 3, 3},
    {"FIGHT_PROP_ELEMENT_MASTERY", "EM", 4, 4, 4},
    {"FIGHT_PROP_CHARGE_EFFICIENCY", "ERpercent", 5, 0, 0},
    {"FIGHT_PROP_CRITICAL", "CRpercent", 0, 0, 5},
    {"FIGHT_PROP_CRITICAL_HURT", "CDpercent", 0, 0, 6},
    {"FIGHT_PROP_HEAL_ADD", "", 0, 0, 7},
    {"FIGHT_PROP_PHYSICAL_ADD_HURT", "", 0, 5, 0},
    {"FIGHT_PROP_FIRE_ADD_HURT", "", 0, 6, 0},
    {"FIGHT_PROP_WATER_ADD_HURT", "", 0, 7, 0},
    {"FIGHT_PROP_ICE_ADD_HURT", "", 0, 8, 0},
    {"FIGHT_PROP_ELEC_ADD_HURT", "", 0, 9, 0},
    {"FIGHT_PROP_WIND_ADD_HURT", "", 0, 10, 0},
    {"FIGHT_PROP_ROCK_ADD_HURT", "", 0, 11, 0},
    {"FIGHT_PROP_GRASS_ADD_HURT", "", 0, 12, 0},
}};

// Returns the first row whose id matches case-sensitively, or nullptr.
const ShowcaseProperty* findShowcaseProperty(std::string_view id) {
    for (const auto& row : showcaseproperties)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace korvath
