// Lookups over the weapon catalogue's constant tables.
#include "data/weapon_catalogue.h"

namespace korvath {

// Linear scan over the 19 keys. For example, 50 gives 10 and 52 gives -1.
int weaponLevelIndex(int level) {
    for (int i = 0; i < kWeaponLevelCount; ++i)
        if (weaponlevels[i] == level) return i;
    return -1;
}

// The returned pointer points into the static catalogue, so it stays valid for the whole program.
// The first exact key match wins.
const WeaponEntry* findWeapon(std::string_view key) {
    for (const auto& e : weaponcatalogue)
        if (e.key == key) return &e;
    return nullptr;
}

std::vector<const WeaponEntry*> weaponsOfType(std::string_view wtype) {
    std::vector<const WeaponEntry*> out;
    for (const auto& e : weaponcatalogue)
        if (e.wtype == wtype) out.push_back(&e);
    return out;
}

// Matching is exact and case-sensitive, so a catalogue key with no row in weaponimagetable yields
// nullopt.
std::optional<std::string_view> findWeaponImage(std::string_view key) {
    for (const auto& w : weaponimagetable)
        if (w.key == key) return w.picture;
    return std::nullopt;
}

}  // namespace korvath
