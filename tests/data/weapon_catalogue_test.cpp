// The weapon catalogue's constant data: its shape, and values read against the game tables.
#include "data/weapon_catalogue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

using namespace korvath;

namespace {

// Returns the base ATK of the weapon at one of the listed levels, using weaponLevelIndex to turn
// the level into a row index. A missing key is reported through EXPECT_NE.
int baseAtkAt(std::string_view key, int level) {
    const WeaponEntry* e = findWeapon(key);
    EXPECT_NE(e, nullptr) << key;
    return (*e->baseatk)[weaponLevelIndex(level)];
}

// The secondary kind decides which row holds the value: the EM row for ElementalMastery, and the
// other row for every other kind.
double secondaryAt(std::string_view key, int level) {
    const WeaponEntry* e = findWeapon(key);
    EXPECT_NE(e, nullptr) << key;
    if (e->secondary == WeaponSecondaryKind::ElementalMastery) return (*e->secondaryEMrow)[weaponLevelIndex(level)];
    return (*e->secondaryrow)[weaponLevelIndex(level)];
}

}  // namespace

TEST(WeaponCatalogue, LevelKeysAreOneThenEveryFiveUpToNinety) {
    EXPECT_EQ(weaponlevels.front(), 1);
    // Each index i from 1 onward holds level 5i. Together with weaponLevelIndex(90) being 18, this
    // gives the keys 1, 5, 10, …, 90.
    for (int i = 1; i < kWeaponLevelCount; ++i) EXPECT_EQ(weaponlevels[i], 5 * i);
    EXPECT_EQ(weaponLevelIndex(1), 0);
    EXPECT_EQ(weaponLevelIndex(90), 18);
    // Only exact key levels have an index. 2, 4, 81 and 89 fall between keys, 0, 91, 95 and -5
    // fall outside them, and all of them give -1.
    for (int level : {0, 2, 4, 81, 89, 91, 95, -5}) EXPECT_EQ(weaponLevelIndex(level), -1) << level;
}

TEST(WeaponCatalogue, CountsPerTypeAndCustomEntryLast) {
    // The five types hold 16 + 14 + 10 + 15 + 14 = 69 entries, which must equal the catalogue size
    // checked below.
    const std::pair<std::string_view, size_t> counts[] = {
        {"bow", 16}, {"sword", 14}, {"claymore", 10}, {"polearm", 15}, {"catalyst", 14}};
    size_t total = 0;
    for (auto [wtype, n] : counts) {
        auto list = weaponsOfType(wtype);
        ASSERT_EQ(list.size(), n) << wtype;
        // Each type's list ends with its custom entry, whose key is the type name itself. Every
        // entry before it must be non-custom.
        EXPECT_EQ(list.back()->key, wtype);
        EXPECT_EQ(list.back()->name, "Custom");
        EXPECT_TRUE(list.back()->isCustom());
        for (size_t i = 0; i + 1 < list.size(); ++i) EXPECT_FALSE(list[i]->isCustom()) << list[i]->key;
        total += n;
    }
    EXPECT_EQ(total, weaponcatalogue.size());
    // A key that is not a weapon type, such as diy, gives an empty list.
    EXPECT_TRUE(weaponsOfType("diy").empty());

    std::set<std::string_view> keys;
    // insert returns false as its second value for a key seen earlier, so no catalogue key appears
    // twice.
    for (const auto& e : weaponcatalogue) EXPECT_TRUE(keys.insert(e.key).second) << "duplicate " << e.key;
}

TEST(WeaponCatalogue, PickerOrderOfOneType) {
    auto polearms = weaponsOfType("polearm");
    ASSERT_EQ(polearms.size(), 15u);
    EXPECT_EQ(polearms[0]->key, "engulfinglightning");
    EXPECT_EQ(polearms[3]->key, "homa");
    EXPECT_EQ(polearms[13]->key, "whitetassel");
    // These are the catalogue's own first and last entries, independent of the per-type lists
    // above.
    EXPECT_EQ(weaponcatalogue.front().key, "amos");
    EXPECT_EQ(weaponcatalogue.back().key, "catalyst");
}

TEST(WeaponCatalogue, EveryWeaponHasFullRowsOfItsKind) {
    for (const auto& e : weaponcatalogue) {
        // Custom entries have neither a secondary kind nor either row.
        if (e.isCustom()) {
            EXPECT_EQ(e.secondary, WeaponSecondaryKind::None) << e.key;
            EXPECT_EQ(e.secondaryrow, nullptr) << e.key;
            EXPECT_EQ(e.secondaryEMrow, nullptr) << e.key;
            continue;
        }
        ASSERT_NE(e.secondary, WeaponSecondaryKind::None) << e.key;
        const bool em = e.secondary == WeaponSecondaryKind::ElementalMastery;
        // Exactly one of the two secondary rows is set, and the kind decides which one.
        EXPECT_EQ(e.secondaryEMrow != nullptr, em) << e.key;
        EXPECT_EQ(e.secondaryrow != nullptr, !em) << e.key;
        // Stats grow with the level; a slipped digit almost always breaks this.
        for (int i = 1; i < kWeaponLevelCount; ++i) {
            // Base ATK and EM must rise strictly at every level step. The decimal secondary may
            // repeat between steps, so it only needs not to fall.
            EXPECT_GT((*e.baseatk)[i], (*e.baseatk)[i - 1]) << e.key << " base ATK at " << weaponlevels[i];
            if (em)
                EXPECT_GT((*e.secondaryEMrow)[i], (*e.secondaryEMrow)[i - 1]) << e.key << " at " << weaponlevels[i];
            else
                EXPECT_GE((*e.secondaryrow)[i], (*e.secondaryrow)[i - 1]) << e.key << " at " << weaponlevels[i];
        }
        if (!em)
            for (double v : *e.secondaryrow) {
                // A one-decimal value such as 45.3 gives 453.0 tenths, which rounds to itself
                // within 1e-9. A value such as 45.35 gives 453.5 tenths, which rounds to 454 and
                // fails. Adding 0.5 before the truncating cast rounds positive values to the
                // nearest integer.
                const double tenths = v * 10.0;
                EXPECT_NEAR(tenths, static_cast<double>(static_cast<long long>(tenths + 0.5)), 1e-9)
                    << e.key << " has more than one decimal: " << v;
            }
    }
}

TEST(WeaponCatalogue, SpotValuesFromTheGameTables) {
    // Spot: a weapon key, one of the listed levels, the expected secondary kind, and the base ATK
    // and secondary value expected at that level.
    struct Spot {
        std::string_view key;
        int level;
        WeaponSecondaryKind kind;
        int atk;
        double secondary;
    };
    using K = WeaponSecondaryKind;
    const Spot spots[] = {
        {"amos", 1, K::AtkPercent, 46, 10.8},
        {"amos", 80, K::AtkPercent, 532, 45.3},
        {"amos", 90, K::AtkPercent, 608, 49.6},
        {"brokenpines", 90, K::PhysicalDMG, 741, 20.7},
        {"brokenpines", 45, K::PhysicalDMG, 346, 12.5},
        {"deathmatch", 1, K::CritRate, 41, 9.0},
        {"deathmatch", 5, K::CritRate, 54, 9.3},
        {"skywardpride", 5, K::EnergyRecharge, 65, 9.3},
        {"slingshot", 70, K::CritRate, 274, 25.3},
        {"slingshot", 25, K::CritRate, 117, 13.4},
        {"blacktassel", 25, K::HPPercent, 105, 20.1},
        {"magicguide", 25, K::ElementalMastery, 105, 80},
        {"prototypecrescent", 75, K::AtkPercent, 431, 35.7},
        {"prototypecrescent", 55, K::AtkPercent, 306, 28.6},
        {"rust", 75, K::AtkPercent, 431, 35.9},
        {"rust", 55, K::AtkPercent, 309, 28.6},
        {"whiteblind", 60, K::DefPercent, 327, 38.1},
        {"khaj", 90, K::HPPercent, 542, 66.2},
        {"homa", 85, K::CritDMG, 586, 63.2},
        {"aqua", 90, K::CritDMG, 542, 88.2},
        {"redhorn", 20, K::CritDMG, 110, 33.9},
        {"dragonspine", 40, K::PhysicalDMG, 184, 38.7},
        {"freedomsworn", 90, K::ElementalMastery, 608, 198},
        {"atfd", 90, K::ElementalMastery, 542, 265},
        {"atfd", 35, K::ElementalMastery, 193, 137},
        {"dragonsbane", 50, K::ElementalMastery, 238, 143},
        {"thestringless", 65, K::ElementalMastery, 370, 129},
        {"engulfinglightning", 10, K::EnergyRecharge, 82, 16.4},
        {"favoniuswarbow", 30, K::EnergyRecharge, 155, 28.9},
        {"skywardatlas", 15, K::AtkPercent, 110, 11.3},
        {"ttds", 70, K::HPPercent, 309, 29.0},
        {"whitetassel", 90, K::CritRate, 401, 23.4},
        {"mistsplitterreforged", 90, K::CritDMG, 674, 44.1},
        {"widsith", 90, K::CritDMG, 510, 55.1},
        {"harbinger", 1, K::CritDMG, 39, 10.2},
        {"snowtomb", 65, K::PhysicalDMG, 408, 26.9},
    };
    for (const auto& s : spots) {
        SCOPED_TRACE(std::string(s.key) + " at level " + std::to_string(s.level));
        const WeaponEntry* e = findWeapon(s.key);
        // ASSERT ends the case before the helpers below are called with a missing key.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->secondary, s.kind);
        EXPECT_EQ(baseAtkAt(s.key, s.level), s.atk);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, since decimals like 45.3 have no
        // exact binary form.
        EXPECT_DOUBLE_EQ(secondaryAt(s.key, s.level), s.secondary);
    }
}

TEST(WeaponCatalogue, SecondaryKindsOfEachType) {
    using K = WeaponSecondaryKind;
    // Weapons drawn from all five types, each paired with its expected secondary kind.
    const std::pair<std::string_view, K> kinds[] = {
        {"skywardharp", K::CritRate},       {"thunderingpulse", K::CritDMG},    {"elegyfortheend", K::EnergyRecharge},
        {"skywardblade", K::EnergyRecharge}, {"amenomakageuchi", K::AtkPercent}, {"ironsting", K::ElementalMastery},
        {"lionroar", K::AtkPercent},        {"sealord", K::AtkPercent},         {"serpent", K::CritRate},
        {"catch", K::EnergyRecharge},       {"vortex", K::AtkPercent},          {"crescentpike", K::PhysicalDMG},
        {"kagura", K::CritDMG},             {"tulaytullah", K::CritDMG},        {"moonglow", K::HPPercent},
        {"amber", K::HPPercent},            {"sacrificialfragments", K::ElementalMastery},
        {"wanderingevenstar", K::ElementalMastery},
    };
    for (auto [key, kind] : kinds) {
        const WeaponEntry* e = findWeapon(key);
        ASSERT_NE(e, nullptr) << key;
        EXPECT_EQ(e->secondary, kind) << key;
    }
}

TEST(WeaponCatalogue, DisplayTexts) {
    // The name is the display text. For atfd it is the key unchanged. amos keeps a straight
    // apostrophe, while hunter and tulaytullah keep U+2019, so the two kinds of apostrophe must
    // stay distinct.
    EXPECT_EQ(findWeapon("atfd")->name, "atfd");
    EXPECT_EQ(findWeapon("amos")->name, "Amos' Bow");
    EXPECT_EQ(findWeapon("hunter")->name, "Hunter\u2019s Path");
    EXPECT_EQ(findWeapon("tulaytullah")->name, "Tulaytullah\u2019s Remembrance");
    EXPECT_EQ(findWeapon("primordialjadewingedspear")->name, "Primordial Jade Winged-Spear");
    // A custom entry is found by its type name as the key, and its display text is Custom.
    EXPECT_EQ(findWeapon("sword")->name, "Custom");
    EXPECT_EQ(findWeapon("lionroar")->wtype, "sword");
}

TEST(WeaponCatalogue, PicturesOfEveryKey) {
    EXPECT_EQ(findWeaponImage("amos"), "images/weapon/Weapon_Amos.png");
    // Image paths need not follow the key, as khaj shows.
    EXPECT_EQ(findWeaponImage("khaj"), "images/weapon/niloubis.png");
    EXPECT_EQ(findWeaponImage("polearm"), "images/weapon/Icon_Polearm.png");
    EXPECT_EQ(findWeaponImage("ebonybow"), "images/weapon/Weapon_Ebony_Bow.png");
    // Unknown and empty keys give nullopt rather than an empty path.
    EXPECT_EQ(findWeaponImage("nosuchweapon"), std::nullopt);
    EXPECT_EQ(findWeaponImage(""), std::nullopt);

    // A picture-only bow has a picture but no catalogue entry and no place in any list.
    EXPECT_EQ(findWeaponImage("alleyhunter"), "images/weapon/Weapon_Alley_Hunter.png");
    EXPECT_EQ(findWeapon("alleyhunter"), nullptr);
    for (auto* e : weaponsOfType("bow")) EXPECT_NE(e->key, "alleyhunter");

    // Every catalogue entry has a picture, and the table holds no key twice.
    for (const auto& e : weaponcatalogue) EXPECT_TRUE(findWeaponImage(e.key).has_value()) << e.key;
    std::set<std::string_view> keys;
    for (const auto& w : weaponimagetable) EXPECT_TRUE(keys.insert(w.key).second) << w.key;
    // The image table holds 77 distinct keys, more than the 69 catalogue entries, because it also
    // contains picture-only keys such as alleyhunter.
    EXPECT_EQ(keys.size(), 77u);
}

// Weapon names are looked up with a variable key, so the scan for literal keys cannot see them:
// every display text must be in each of the three translation tables.
TEST(WeaponCatalogue, EveryDisplayTextIsInEveryTranslationTable) {
    for (const char* lang : {"en", "zh", "ja"}) {
        // Each language table is read directly from the source tree, the same files that
        // translation_keys_test checks.
        const std::string path = std::string(KORVATH_SOURCE_DIR) + "/assets/langs/" + lang + ".json";
        std::ifstream in(path);
        // ASSERT ends the whole test here, so a missing table skips the languages after it.
        ASSERT_TRUE(in) << path;
        const nlohmann::json table = nlohmann::json::parse(in);
        for (const auto& e : weaponcatalogue) {
            const std::string key(e.name);
            // The key is the display name, for example Amos' Bow, not the catalogue key. A key
            // that maps to an empty text also fails.
            ASSERT_TRUE(table.contains(key)) << lang << " lacks " << key;
            EXPECT_FALSE(table.at(key).get<std::string>().empty()) << lang << " " << key;
        }
    }
}
