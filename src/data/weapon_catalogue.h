#pragma once
// The weapon catalogue: the 64 weapons of the five weapon types with their base ATK and
// secondary stat at every weapon level and their passive switches, one stat-less "Custom"
// entry per weapon type, and the picture of every weapon key (`weaponimagetable`, the one
// place that holds weapon pictures; look them up with findWeaponImage).
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace korvath {

struct MyHomePageState;

// The weapon levels that every per-level row is keyed by: 1, then every multiple of 5 up to 90.
inline constexpr int kWeaponLevelCount = 19;
inline constexpr std::array<int, kWeaponLevelCount> weaponlevels = {
    1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};

// Position of a weapon level in `weaponlevels`, or -1 for a level that is not a key.
int weaponLevelIndex(int level);

template <typename T>
using WeaponRow = std::array<T, kWeaponLevelCount>;

// Which page-state table a weapon's secondary row goes to.
enum class WeaponSecondaryKind {
    None,              // the "Custom" entries
    AtkPercent,        // weaponatkpercentbylevel
    DefPercent,        // weapondefpercentbylevel
    EnergyRecharge,    // weaponERpercentbylevel
    PhysicalDMG,       // weaponPhysicalDMGpercentbylevel
    HPPercent,         // weaponHPpercentbylevel
    CritRate,          // weaponCRbylevel
    CritDMG,           // weaponCDbylevel
    ElementalMastery,  // weaponEMbylevel (whole numbers)
};

struct WeaponEntry {
    std::string_view key;      // "amos"; the type word for a "Custom" entry
    std::string_view name;     // English display text, also its translation key
    std::string_view wtype;    // "bow", "sword", "claymore", "polearm" or "catalyst"
    const WeaponRow<int>* baseatk;          // nullptr for a "Custom" entry
    WeaponSecondaryKind secondary;
    const WeaponRow<double>* secondaryrow;  // percent rows; nullptr for EM and "Custom"
    const WeaponRow<int>* secondaryEMrow;   // Elemental Mastery rows only

    bool isCustom() const { return baseatk == nullptr; }
};

inline constexpr int kWeaponEntryCount = 69;  // 64 weapons and five "Custom" entries
inline constexpr int kWeaponCount = 64;

// Picker order: bows, swords, claymores, polearms, catalysts; each type's "Custom" entry last.
extern const std::array<WeaponEntry, kWeaponEntryCount> weaponcatalogue;

// The entry of a key (a "Custom" entry for a type word), or nullptr.
const WeaponEntry* findWeapon(std::string_view key);

// The entries of one weapon type in picker order, its "Custom" entry last; empty for
// a text that is not a weapon type.
std::vector<const WeaponEntry*> weaponsOfType(std::string_view wtype);

// The weapon types in picker order.
inline constexpr std::array<std::string_view, 5> weapontypes = {"bow", "sword", "claymore", "polearm",
                                                                 "catalyst"};

struct WeaponImage {
    std::string_view key;
    std::string_view picture;
};

// Every key that has a picture: the 69 catalogue keys and eight bows that are pictures only.
// The only table of weapon pictures.
inline constexpr int kWeaponImageCount = 77;
extern const std::array<WeaponImage, kWeaponImageCount> weaponimagetable;

// The picture (asset path) of a weapon key, a "Custom" entry's type word included, or nothing
// for a key without one. Pickers and cards show weapons with this.
std::optional<std::string_view> findWeaponImage(std::string_view key);

// What choosing a switch's own weapon writes into it; every other key writes false.
enum class SwitchOnChoice { On, Off, Unchanged };

struct WeaponPassiveSwitch {
    std::string_view weapon;  // the weapon key the switch belongs to
    std::string_view field;   // the page-state field's name
    bool MyHomePageState::*member;
    SwitchOnChoice onchoice;
    bool chipwritten;         // a weapon-bonus chip also writes it
};

// The 29 passive switches of 21 weapons.
inline constexpr int kWeaponPassiveSwitchCount = 29;
extern const std::array<WeaponPassiveSwitch, kWeaponPassiveSwitchCount> weaponpassiveswitches;

}  // namespace korvath
