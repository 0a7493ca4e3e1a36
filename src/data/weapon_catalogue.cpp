// The weapon catalogue as constant data (generated from the weapon tables).
#include "data/weapon_catalogue.h"

namespace korvath {

namespace {

// Base ATK rows at the weapon levels 1, 5, 10, ..., 90.
constexpr WeaponRow<int> kB1 = {38, 48, 61, 73, 86, 105, 129, 140, 151, 182, 193, 223, 234, 264, 274, 304, 314, 344, 354};
// Base ATK row used only by Slingshot. weaponLevelIndex(25) is 5, so a level-25 Slingshot reads
// kB2[5] = 117.
constexpr WeaponRow<int> kB2 = {38, 48, 61, 73, 86, 117, 129, 140, 151, 182, 193, 223, 234, 264, 274, 304, 314, 344, 354};
// Shared by Harbinger of Dawn, White Tassel and Thrilling Tales of Dragon Slayers, so editing a
// value changes all three. Level 90 is index 18 and reads 401.
constexpr WeaponRow<int> kB3 = {39, 50, 65, 79, 94, 127, 141, 155, 169, 202, 216, 249, 263, 296, 309, 342, 355, 388, 401};
// Used by nine entries spread over all five types: Hamayumi, Favonius Warbow, Amenoma Kageuchi,
// Sacrificial Sword, Luxurious Sea-Lord, Deathmatch, Dragon's Bane, Dragon Spine and Sacrificial
// Fragments. Level 40 is index 8 and reads 184.
constexpr WeaponRow<int> kB4 = {41, 54, 69, 84, 99, 140, 155, 169, 184, 224, 238, 278, 293, 333, 347, 387, 401, 440, 454};
// Used by Prototype Crescent, The Stringless, The Viridescent Hunt, Iron Sting and Wandering
// Evenstar. It runs from 42 at index 0 (level 1) to 510 at index 18 (level 90).
constexpr WeaponRow<int> kB5 = {42, 56, 74, 91, 109, 152, 170, 187, 205, 248, 266, 306, 327, 370, 388, 431, 449, 492, 510};
// Eight entries share this row: Rust, The Black Sword, Lion's Roar, Serpent Spine, Whiteblind, The
// Catch, The Widsith and Prototype Amber.
constexpr WeaponRow<int> kB6 = {42, 56, 74, 91, 109, 152, 170, 187, 205, 248, 266, 309, 327, 370, 388, 431, 449, 492, 510};
// Used by Hunter's Path, Aqua Simulacra, Primordial Jade Cutter, Key of Khaj-Nisut, Redhorn
// Stonethresher, Staff of the Scarlet Sands and atfd. Level 70 is index 14 and reads 408.
constexpr WeaponRow<int> kB7 = {44, 58, 76, 93, 110, 158, 176, 193, 210, 258, 275, 324, 341, 390, 408, 457, 475, 524, 542};
// Used by Sacrificial Bow, Blackcliff Longsword, Snow-Tombed Starsilver, Favonius Lance and
// Crescent Pike.
constexpr WeaponRow<int> kB8 = {44, 59, 79, 99, 119, 165, 185, 205, 226, 273, 293, 340, 361, 408, 429, 476, 497, 544, 565};
// The most shared base row, with sixteen entries across all five types (Amos' Bow, Thundering
// Pulse, Polar Star, Elegy for the End, Haran Geppaku Futsu, Skyward Blade, Freedom-Sworn, Wolf's
// Gravestone, The Unforged, Engulfing Lightning, Staff of Homa, Vortex Vanquisher, Kagura's
// Verity, Memory of Dust, Lost Prayer, Everlasting Moonglow). Level 50 is index 10 and reads 308.
constexpr WeaponRow<int> kB9 = {46, 62, 82, 102, 122, 173, 194, 214, 235, 287, 308, 361, 382, 435, 457, 510, 532, 586, 608};
// Used by Skyward Harp, Mistsplitter Reforged, Skyward Pride, Skyward Spine, Primordial Jade
// Winged-Spear, Tulaytullah's Remembrance and Skyward Atlas. Level 90 reads 674.
constexpr WeaponRow<int> kB10 = {48, 65, 87, 110, 133, 188, 212, 236, 261, 316, 341, 398, 423, 480, 506, 563, 590, 648, 674};
// Used only by Song of Broken Pines. Its level-90 value of 741 is the highest of the base rows.
constexpr WeaponRow<int> kB11 = {49, 68, 93, 119, 145, 203, 230, 258, 286, 346, 374, 435, 464, 525, 555, 617, 648, 709, 741};

// Secondary rows in percent (S1..S23) and Elemental Mastery rows (S24..S28).
constexpr WeaponRow<double> kS1 = {4.5, 5.2, 6.1, 7.0, 8.0, 8.9, 9.8, 10.7, 11.6, 12.5, 13.4, 14.3, 15.2, 16.1, 17.0, 17.9, 18.9, 19.8, 20.7};
// Used by Skyward Harp and Primordial Jade Winged-Spear, both as CritRate. The entry's
// WeaponSecondaryKind, not the row, decides which page-state table a value goes to. Level 90 reads
// 22.1.
constexpr WeaponRow<double> kS2 = {4.8, 5.6, 6.5, 7.5, 8.5, 9.5, 10.4, 11.4, 12.4, 13.3, 14.3, 15.3, 16.2, 17.2, 18.2, 19.1, 20.1, 21.1, 22.1};
// Used only by White Tassel, as CritRate. Level 90 reads 23.4.
constexpr WeaponRow<double> kS3 = {5.1, 5.9, 7.0, 8.0, 9.0, 10.0, 11.1, 12.1, 13.1, 14.2, 15.2, 16.2, 17.3, 18.3, 19.3, 20.3, 21.4, 22.4, 23.4};
// Shared as CritRate by The Viridescent Hunt, The Black Sword and Serpent Spine.
constexpr WeaponRow<double> kS4 = {6.0, 7.0, 8.2, 9.4, 10.6, 11.8, 13.0, 14.2, 15.5, 16.7, 17.9, 19.1, 20.3, 21.5, 22.7, 23.9, 25.1, 26.4, 27.6};
// Used by Sacrificial Bow and Favonius Lance as EnergyRecharge. Level 20 is index 4 and reads
// 11.8.
constexpr WeaponRow<double> kS5 = {6.7, 7.7, 9.1, 10.4, 11.8, 13.1, 14.5, 15.8, 17.2, 18.5, 19.9, 21.2, 22.6, 23.9, 25.2, 26.6, 27.9, 29.3, 30.6};
// Used only by Slingshot, as CritRate.
constexpr WeaponRow<double> kS6 = {6.8, 7.9, 9.3, 10.6, 12.0, 13.4, 14.8, 16.1, 17.5, 18.9, 20.3, 21.6, 23.0, 24.4, 25.3, 27.1, 28.5, 29.9, 31.2};
// Shared across kinds: it is CritRate for Polar Star, Haran Geppaku Futsu and Lost Prayer to the
// Sacred Winds, but AtkPercent for Skyward Atlas. The same level-90 value of 33.1 therefore lands
// in two different tables.
constexpr WeaponRow<double> kS7 = {7.2, 8.4, 9.8, 11.3, 12.7, 14.2, 15.6, 17.1, 18.5, 20.0, 21.4, 22.9, 24.4, 25.8, 27.3, 28.7, 30.2, 31.6, 33.1};
// Used by Snow-Tombed Starsilver and Crescent Pike as PhysicalDMG.
constexpr WeaponRow<double> kS8 = {7.5, 8.7, 10.2, 11.7, 13.3, 14.8, 16.3, 17.8, 19.3, 20.8, 22.4, 23.9, 25.4, 26.9, 28.4, 29.9, 31.5, 33.0, 34.5};
// Used only by Thrilling Tales of Dragon Slayers, as HPPercent. Level 90 reads 35.2.
constexpr WeaponRow<double> kS9 = {7.7, 8.9, 10.4, 12.0, 13.5, 15.1, 16.6, 18.2, 19.7, 21.3, 22.8, 24.4, 25.9, 27.5, 29.0, 30.5, 32.1, 33.6, 35.2};
// Blackcliff Longsword reads this row as CritDMG, while Skyward Pride and Skyward Spine read it as
// EnergyRecharge.
constexpr WeaponRow<double> kS10 = {8.0, 9.3, 10.9, 12.5, 14.1, 15.8, 17.4, 19.0, 20.6, 22.2, 23.8, 25.4, 27.1, 28.7, 30.3, 31.9, 33.5, 35.1, 36.8};
// Used only by Deathmatch, as CritRate. Level 1 reads 9.0.
constexpr WeaponRow<double> kS11 = {9.0, 9.3, 10.9, 12.5, 14.1, 15.8, 17.4, 19.0, 20.6, 22.2, 23.8, 25.4, 27.1, 28.7, 30.3, 31.9, 33.5, 35.1, 36.8};
// Used only by Prototype Crescent, as AtkPercent.
constexpr WeaponRow<double> kS12 = {9.0, 10.5, 12.3, 14.1, 15.9, 17.7, 19.5, 21.4, 23.2, 25.0, 26.8, 28.6, 30.4, 32.3, 34.1, 35.7, 37.7, 39.5, 41.3};
// Rust and Lion's Roar read this row as AtkPercent, and Prototype Amber reads it as HPPercent.
constexpr WeaponRow<double> kS13 = {9.0, 10.5, 12.3, 14.1, 15.9, 17.7, 19.5, 21.4, 23.2, 25.0, 26.8, 28.6, 30.4, 32.3, 34.1, 35.9, 37.7, 39.5, 41.3};
// Five entries share this row. Hunter's Path, Primordial Jade Cutter and Staff of the Scarlet
// Sands read it as CritRate; Mistsplitter Reforged and Tulaytullah's Remembrance read it as
// CritDMG. Level 90 reads 44.1.
constexpr WeaponRow<double> kS14 = {9.6, 11.2, 13.1, 15.0, 17.0, 18.9, 20.8, 22.8, 24.7, 26.7, 28.6, 30.5, 32.5, 34.4, 36.3, 38.3, 40.2, 42.2, 44.1};
// Used only by The Catch, as EnergyRecharge. Level 45 is index 9 and reads 27.8.
constexpr WeaponRow<double> kS15 = {10.0, 11.6, 13.6, 15.7, 17.7, 19.7, 21.7, 23.7, 25.8, 27.8, 29.8, 31.8, 33.8, 35.9, 37.9, 39.9, 41.9, 43.9, 45.9};
// Harbinger of Dawn reads this row as CritDMG, and Black Tassel reads it as HPPercent.
constexpr WeaponRow<double> kS16 = {10.2, 11.9, 13.9, 16.0, 18.0, 20.1, 22.2, 24.2, 26.3, 28.4, 30.4, 32.5, 34.6, 36.6, 38.7, 40.7, 42.8, 44.9, 46.9};
// Six entries share this row. Amos' Bow, Wolf's Gravestone, The Unforged, Vortex Vanquisher and
// Memory of Dust read it as AtkPercent; Everlasting Moonglow reads it as HPPercent. Level 90 reads
// 49.6.
constexpr WeaponRow<double> kS17 = {10.8, 12.5, 14.7, 16.9, 19.1, 21.3, 23.4, 25.6, 27.8, 30.0, 32.2, 34.4, 36.5, 38.7, 40.9, 43.1, 45.3, 47.4, 49.6};
// Used only by Whiteblind, which is the catalogue's only DefPercent entry.
constexpr WeaponRow<double> kS18 = {11.3, 13.1, 15.3, 17.6, 19.9, 22.2, 24.4, 26.7, 29.0, 31.3, 33.5, 35.8, 38.1, 40.4, 42.6, 44.9, 47.2, 49.5, 51.7};
// Seven entries of three kinds share this row. Hamayumi, Amenoma Kageuchi and Luxurious Sea-Lord
// read it as AtkPercent; Elegy for the End, Skyward Blade and Engulfing Lightning as
// EnergyRecharge; The Widsith as CritDMG.
constexpr WeaponRow<double> kS19 = {12.0, 13.9, 16.4, 18.8, 21.2, 23.6, 26.1, 28.5, 30.9, 33.3, 35.7, 38.2, 40.6, 43.0, 45.4, 47.9, 50.3, 52.7, 55.1};
// Used by Favonius Warbow and Sacrificial Sword as EnergyRecharge. Level 90 reads 61.3.
constexpr WeaponRow<double> kS20 = {13.3, 15.5, 18.2, 20.9, 23.6, 26.3, 28.9, 31.6, 34.3, 37.0, 39.7, 42.4, 45.1, 47.8, 50.5, 53.2, 55.9, 58.6, 61.3};
// Thundering Pulse, Staff of Homa and Kagura's Verity read this row as CritDMG, and Key of
// Khaj-Nisut reads it as HPPercent.
constexpr WeaponRow<double> kS21 = {14.4, 16.7, 19.6, 22.5, 25.4, 28.4, 31.3, 34.2, 37.1, 40.0, 42.9, 45.8, 48.7, 51.6, 54.5, 57.4, 60.3, 63.2, 66.2};
// Used only by Dragon Spine, as PhysicalDMG. Level 90 reads 69.0.
constexpr WeaponRow<double> kS22 = {15.0, 17.4, 20.5, 23.5, 26.5, 29.6, 32.6, 35.6, 38.7, 41.7, 44.7, 47.8, 50.8, 53.8, 56.8, 59.9, 62.9, 65.9, 69.0};
// Used by Aqua Simulacra and Redhorn Stonethresher as CritDMG. It is the largest percent row,
// reaching 88.2 at level 90.
constexpr WeaponRow<double> kS23 = {19.2, 22.3, 26.2, 30.0, 33.9, 37.8, 41.7, 45.6, 49.4, 53.3, 57.2, 61.1, 65.0, 68.8, 72.7, 76.6, 80.4, 84.3, 88.2};
// The first Elemental Mastery row. It holds whole numbers and is reached through secondaryEMrow,
// while those entries leave secondaryrow as nullptr. Used by The Stringless, Iron Sting and
// Wandering Evenstar. Level 90 reads 165.
constexpr WeaponRow<int> kS24 = {36, 42, 49, 56, 64, 71, 78, 85, 93, 100, 107, 115, 122, 129, 136, 144, 151, 158, 165};
// Used only by Magic Guide. Level 90 reads 187.
constexpr WeaponRow<int> kS25 = {41, 47, 56, 64, 72, 80, 89, 97, 105, 113, 122, 130, 138, 146, 154, 163, 171, 179, 187};
// Used only by Freedom-Sworn.
constexpr WeaponRow<int> kS26 = {43, 50, 59, 68, 76, 85, 94, 103, 111, 120, 129, 137, 146, 155, 164, 172, 181, 190, 198};
// Used by Dragon's Bane and Sacrificial Fragments.
constexpr WeaponRow<int> kS27 = {48, 56, 65, 75, 85, 95, 104, 114, 124, 133, 143, 153, 162, 172, 182, 191, 201, 211, 221};
// Used only by atfd. Its level-90 value of 265 is the highest Elemental Mastery value in the
// tables.
constexpr WeaponRow<int> kS28 = {58, 67, 79, 90, 102, 113, 125, 137, 148, 160, 172, 183, 195, 206, 218, 230, 241, 253, 265};

}  // namespace

// The catalogue in picker order: type by type, each type's "Custom" entry last.
const std::array<WeaponEntry, kWeaponEntryCount> weaponcatalogue = {{
    {"amos", "Amos' Bow", "bow", &kB9, WeaponSecondaryKind::AtkPercent, &kS17, nullptr},
    {"skywardharp", "Skyward Harp", "bow", &kB10, WeaponSecondaryKind::CritRate, &kS2, nullptr},
    {"thunderingpulse", "Thundering Pulse", "bow", &kB9, WeaponSecondaryKind::CritDMG, &kS21, nullptr},
    {"hunter", "Hunter’s Path", "bow", &kB7, WeaponSecondaryKind::CritRate, &kS14, nullptr},
    {"prototypecrescent", "Prototype Crescent", "bow", &kB5, WeaponSecondaryKind::AtkPercent, &kS12, nullptr},
    {"rust", "Rust", "bow", &kB6, WeaponSecondaryKind::AtkPercent, &kS13, nullptr},
    {"polarstar", "Polar Star", "bow", &kB9, WeaponSecondaryKind::CritRate, &kS7, nullptr},
    {"aqua", "Aqua Simulacra", "bow", &kB7, WeaponSecondaryKind::CritDMG, &kS23, nullptr},
    {"hamayumi", "Hamayumi", "bow", &kB4, WeaponSecondaryKind::AtkPercent, &kS19, nullptr},
    {"thestringless", "The Stringless", "bow", &kB5, WeaponSecondaryKind::ElementalMastery, nullptr, &kS24},
    {"theviridescenthunt", "The Viridescent Hunt", "bow", &kB5, WeaponSecondaryKind::CritRate, &kS4, nullptr},
    {"elegyfortheend", "Elegy for the End", "bow", &kB9, WeaponSecondaryKind::EnergyRecharge, &kS19, nullptr},
    {"favoniuswarbow", "Favonius Warbow", "bow", &kB4, WeaponSecondaryKind::EnergyRecharge, &kS20, nullptr},
    {"sacrificialbow", "Sacrificial Bow", "bow", &kB8, WeaponSecondaryKind::EnergyRecharge, &kS5, nullptr},
    {"slingshot", "Slingshot", "bow", &kB2, WeaponSecondaryKind::CritRate, &kS6, nullptr},
    {"bow", "Custom", "bow", nullptr, WeaponSecondaryKind::None, nullptr, nullptr},
    {"mistsplitterreforged", "Mistsplitter Reforged", "sword", &kB10, WeaponSecondaryKind::CritDMG, &kS14, nullptr},
    {"jadecutter", "Primordial Jade Cutter", "sword", &kB7, WeaponSecondaryKind::CritRate, &kS14, nullptr},
    {"haran", "Haran Geppaku Futsu", "sword", &kB9, WeaponSecondaryKind::CritRate, &kS7, nullptr},
    {"skywardblade", "Skyward Blade", "sword", &kB9, WeaponSecondaryKind::EnergyRecharge, &kS19, nullptr},
    {"khaj", "Key of Khaj-Nisut", "sword", &kB7, WeaponSecondaryKind::HPPercent, &kS21, nullptr},
    {"freedomsworn", "Freedom-Sworn", "sword", &kB9, WeaponSecondaryKind::ElementalMastery, nullptr, &kS26},
    {"amenomakageuchi", "Amenoma Kageuchi", "sword", &kB4, WeaponSecondaryKind::AtkPercent, &kS19, nullptr},
    {"blackclifflongsword", "Blackcliff Longsword", "sword", &kB8, WeaponSecondaryKind::CritDMG, &kS10, nullptr},
    {"theblacksword", "The Black Sword", "sword", &kB6, WeaponSecondaryKind::CritRate, &kS4, nullptr},
    {"sacrificial", "Sacrificial Sword", "sword", &kB4, WeaponSecondaryKind::EnergyRecharge, &kS20, nullptr},
    {"ironsting", "Iron Sting", "sword", &kB5, WeaponSecondaryKind::ElementalMastery, nullptr, &kS24},
    {"lionroar", "Lion's Roar", "sword", &kB6, WeaponSecondaryKind::AtkPercent, &kS13, nullptr},
    {"harbinger", "Harbinger of Dawn", "sword", &kB3, WeaponSecondaryKind::CritDMG, &kS16, nullptr},
    {"sword", "Custom", "sword", nullptr, WeaponSecondaryKind::None, nullptr, nullptr},
    {"brokenpines", "Song of Broken Pines", "claymore", &kB11, WeaponSecondaryKind::PhysicalDMG, &kS1, nullptr},
    {"redhorn", "Redhorn Stonethresher", "claymore", &kB7, WeaponSecondaryKind::CritDMG, &kS23, nullptr},
    {"wolf", "Wolf's Gravestone", "claymore", &kB9, WeaponSecondaryKind::AtkPercent, &kS17, nullptr},
    {"sealord", "Luxurious Sea-Lord", "claymore", &kB4, WeaponSecondaryKind::AtkPercent, &kS19, nullptr},
    {"serpent", "Serpent Spine", "claymore", &kB6, WeaponSecondaryKind::CritRate, &kS4, nullptr},
    {"snowtomb", "Snow-Tombed Starsilver", "claymore", &kB8, WeaponSecondaryKind::PhysicalDMG, &kS8, nullptr},
    {"unforged", "The Unforged", "claymore", &kB9, WeaponSecondaryKind::AtkPercent, &kS17, nullptr},
    {"skywardpride", "Skyward Pride", "claymore", &kB10, WeaponSecondaryKind::EnergyRecharge, &kS10, nullptr},
    {"whiteblind", "Whiteblind", "claymore", &kB6, WeaponSecondaryKind::DefPercent, &kS18, nullptr},
    {"claymore", "Custom", "claymore", nullptr, WeaponSecondaryKind::None, nullptr, nullptr},
    {"engulfinglightning", "Engulfing Lightning", "polearm", &kB9, WeaponSecondaryKind::EnergyRecharge, &kS19, nullptr},
    {"skywardspine", "Skyward Spine", "polearm", &kB10, WeaponSecondaryKind::EnergyRecharge, &kS10, nullptr},
    {"catch", "The Catch", "polearm", &kB6, WeaponSecondaryKind::EnergyRecharge, &kS15, nullptr},
    {"homa", "Staff of Homa", "polearm", &kB9, WeaponSecondaryKind::CritDMG, &kS21, nullptr},
    {"primordialjadewingedspear", "Primordial Jade Winged-Spear", "polearm", &kB10, WeaponSecondaryKind::CritRate, &kS2, nullptr},
    {"scarletsand", "Staff of the Scarlet Sands", "polearm", &kB7, WeaponSecondaryKind::CritRate, &kS14, nullptr},
    {"deathmatch", "Deathmatch", "polearm", &kB4, WeaponSecondaryKind::CritRate, &kS11, nullptr},
    {"dragonsbane", "Dragon's Bane", "polearm", &kB4, WeaponSecondaryKind::ElementalMastery, nullptr, &kS27},
    {"vortex", "Vortex Vanquisher", "polearm", &kB9, WeaponSecondaryKind::AtkPercent, &kS17, nullptr},
    {"favoniuslance", "Favonius Lance", "polearm", &kB8, WeaponSecondaryKind::EnergyRecharge, &kS5, nullptr},
    {"blacktassel", "Black Tassel", "polearm", &kB1, WeaponSecondaryKind::HPPercent, &kS16, nullptr},
    {"dragonspine", "Dragon Spine", "polearm", &kB4, WeaponSecondaryKind::PhysicalDMG, &kS22, nullptr},
    {"crescentpike", "Crescent Pike", "polearm", &kB8, WeaponSecondaryKind::PhysicalDMG, &kS8, nullptr},
    {"whitetassel", "White Tassel", "polearm", &kB3, WeaponSecondaryKind::CritRate, &kS3, nullptr},
    {"polearm", "Custom", "polearm", nullptr, WeaponSecondaryKind::None, nullptr, nullptr},
    {"kagura", "Kagura's Verity", "catalyst", &kB9, WeaponSecondaryKind::CritDMG, &kS21, nullptr},
    {"atfd", "atfd", "catalyst", &kB7, WeaponSecondaryKind::ElementalMastery, nullptr, &kS28},
    {"memoryofdust", "Memory of Dust", "catalyst", &kB9, WeaponSecondaryKind::AtkPercent, &kS17, nullptr},
    {"tulaytullah", "Tulaytullah’s Remembrance", "catalyst", &kB10, WeaponSecondaryKind::CritDMG, &kS14, nullptr},
    {"skywardatlas", "Skyward Atlas", "catalyst", &kB10, WeaponSecondaryKind::AtkPercent, &kS7, nullptr},
    {"lostprayer", "Lost Prayer to the Sacred Winds", "catalyst", &kB9, WeaponSecondaryKind::CritRate, &kS7, nullptr},
    {"widsith", "The Widsith", "catalyst", &kB6, WeaponSecondaryKind::CritDMG, &kS19, nullptr},
    {"sacrificialfragments", "Sacrificial Fragments", "catalyst", &kB4, WeaponSecondaryKind::ElementalMastery, nullptr, &kS27},
    {"wanderingevenstar", "Wandering Evenstar", "catalyst", &kB5, WeaponSecondaryKind::ElementalMastery, nullptr, &kS24},
    {"moonglow", "Everlasting Moonglow", "catalyst", &kB9, WeaponSecondaryKind::HPPercent, &kS17, nullptr},
    {"amber", "Prototype Amber", "catalyst", &kB6, WeaponSecondaryKind::HPPercent, &kS13, nullptr},
    {"ttds", "Thrilling Tales of Dragon Slayers", "catalyst", &kB3, WeaponSecondaryKind::HPPercent, &kS9, nullptr},
    {"magicguide", "Magic Guide", "catalyst", &kB1, WeaponSecondaryKind::ElementalMastery, nullptr, &kS25},
    {"catalyst", "Custom", "catalyst", nullptr, WeaponSecondaryKind::None, nullptr, nullptr},
}};

// Every weapon picture: the catalogue's keys and the bows that are pictures only.
const std::array<WeaponImage, kWeaponImageCount> weaponimagetable = {{
    {"amos", "images/weapon/Weapon_Amos.png"},
    {"skywardharp", "images/weapon/Weapon_Skyward_Harp.png"},
    {"thunderingpulse", "images/weapon/Weapon_Thundering_Pulse.png"},
    {"hunter", "images/weapon/tighnaribis.png"},
    {"prototypecrescent", "images/weapon/Weapon_Prototype_Crescent.png"},
    {"rust", "images/weapon/Weapon_Rust.png"},
    {"polarstar", "images/weapon/Weapon_Polar_Star.png"},
    {"aqua", "images/weapon/yelanbis.png"},
    {"hamayumi", "images/weapon/Weapon_Hamayumi.png"},
    {"thestringless", "images/weapon/Weapon_The_Stringless.png"},
    {"theviridescenthunt", "images/weapon/Weapon_The_Viridescent_Hunt.png"},
    {"elegyfortheend", "images/weapon/Weapon_Elegy_for_the_End.png"},
    {"favoniuswarbow", "images/weapon/Weapon_Favonius_Warbow.png"},
    {"sacrificialbow", "images/weapon/Weapon_Sacrificial_Bow.png"},
    {"slingshot", "images/weapon/Weapon_Slingshot.png"},
    {"bow", "images/weapon/Icon_Bow.png"},
    {"mistsplitterreforged", "images/weapon/Weapon_Mistsplitter_Reforged.png"},
    {"jadecutter", "images/weapon/Weapon_Primordial_Jade_Cutter.png"},
    {"haran", "images/weapon/ayatobis.png"},
    {"skywardblade", "images/weapon/Weapon_Skyward_Blade.png"},
    {"khaj", "images/weapon/niloubis.png"},
    {"freedomsworn", "images/weapon/Weapon_Freedom-Sworn.png"},
    {"amenomakageuchi", "images/weapon/Weapon_Amenoma_Kageuchi.png"},
    {"blackclifflongsword", "images/weapon/Weapon_Blackcliff_Longsword.png"},
    {"theblacksword", "images/weapon/Weapon_The_Black_Sword.png"},
    {"sacrificial", "images/weapon/Weapon_Sacrificial_Sword.png"},
    {"ironsting", "images/weapon/Weapon_Iron_Sting.png"},
    {"lionroar", "images/weapon/UI_EquipIcon_Sword_Rockkiller.png"},
    {"harbinger", "images/weapon/Weapon_Harbinger_of_Dawn.png"},
    {"sword", "images/weapon/Icon_Sword.png"},
    {"brokenpines", "images/weapon/Weapon_Song_of_Broken_Pines.png"},
    {"redhorn", "images/weapon/ittobis.png"},
    {"wolf", "images/weapon/Weapon_Wolfs_Gravestone.png"},
    {"sealord", "images/weapon/Weapon_Luxurious_Sea-Lord.png"},
    {"serpent", "images/weapon/Weapon_Serpent_Spine.png"},
    {"snowtomb", "images/weapon/Weapon_Snow-Tombed_Starsilver.png"},
    {"unforged", "images/weapon/Weapon_The_Unforged.png"},
    {"skywardpride", "images/weapon/Weapon_Skyward_Pride.png"},
    {"whiteblind", "images/weapon/Weapon_Whiteblind.png"},
    {"claymore", "images/weapon/Icon_Claymore.png"},
    {"engulfinglightning", "images/weapon/Weapon_Engulfing_Lightning.png"},
    {"skywardspine", "images/weapon/Weapon_Skyward_Spine.png"},
    {"catch", "images/weapon/Weapon_The_Catch.png"},
    {"homa", "images/weapon/Weapon_Staff_of_Homa.png"},
    {"primordialjadewingedspear", "images/weapon/Weapon_Primordial_Jade_Winged_Spear.png"},
    {"scarletsand", "images/weapon/cynobis.png"},
    {"deathmatch", "images/weapon/Weapon_Deathmatch.png"},
    {"dragonsbane", "images/weapon/Weapon_Dragons_Bane.png"},
    {"vortex", "images/weapon/Weapon_Vortex_Vanquisher.png"},
    {"favoniuslance", "images/weapon/Weapon_Favonius_Lance.png"},
    {"blacktassel", "images/weapon/Weapon_Black_Tassel.png"},
    {"dragonspine", "images/weapon/Weapon_Dragonspine_Spear.png"},
    {"crescentpike", "images/weapon/Weapon_Crescent_Pike.png"},
    {"whitetassel", "images/weapon/Weapon_White_Tassel.png"},
    {"polearm", "images/weapon/Icon_Polearm.png"},
    {"kagura", "images/weapon/yaebis.png"},
    {"atfd", "images/weapon/nahidabis.png"},
    {"memoryofdust", "images/weapon/Weapon_Memory_of_Dust.png"},
    {"tulaytullah", "images/weapon/UI_EquipIcon_Catalyst_Alaya.png"},
    {"skywardatlas", "images/weapon/Weapon_Skyward_Atlas.png"},
    {"lostprayer", "images/weapon/Weapon_Lost_Prayer_to_the_Sacred_Winds.png"},
    {"widsith", "images/weapon/Weapon_The_Widsith.png"},
    {"sacrificialfragments", "images/weapon/Sacrificial_Fragments.png"},
    {"wanderingevenstar", "images/weapon/Wandering_Evenstar.png"},
    {"moonglow", "images/weapon/Weapon_Everlasting_Moonglow.png"},
    {"amber", "images/weapon/Weapon_Prototype_Amber.png"},
    {"ttds", "images/weapon/Weapon_Thrilling_Tales_of_Dragon_Slayers.png"},
    {"magicguide", "images/weapon/Magic_Guide.png"},
    {"catalyst", "images/weapon/Icon_Catalyst.png"},
    {"alleyhunter", "images/weapon/Weapon_Alley_Hunter.png"},
    {"blackcliffwarbow", "images/weapon/Weapon_Blackcliff_Warbow.png"},
    {"compoundbow", "images/weapon/Weapon_Compound_Bow.png"},
    {"windblumeode", "images/weapon/Weapon_Windblume_Ode.png"},
    {"sharpshooteroath", "images/weapon/Weapon_Sharpshooter_Oath.png"},
    {"recurvebow", "images/weapon/Weapon_Recurve_Bow.png"},
    {"messenger", "images/weapon/Weapon_Messenger.png"},
    {"ebonybow", "images/weapon/Weapon_Ebony_Bow.png"},
}};

}  // namespace korvath
