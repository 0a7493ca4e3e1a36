// Huge whole numbers, as a tampered or odd build text can hold them (a refinement of
// 214748365, flat stats of INT_MAX, INT_MIN where a value may be negative), go through the
// build pass and calcDMG without int overflow: the damage stays finite and does not wrap
// into a negative or a small number. Run under the sanitizer build, every int overflow on the
// way is an error of its own.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <type_traits>
#include <vector>

#include "calculator/damage_engine.h"
#include "calculator/page_state.h"
#include "data/character_table.h"
#include "data/weapon_catalogue.h"
#include "equipment/weapon_stat_control.h"
#include "screen/build_pass.h"

namespace korvath {
namespace {

constexpr int kRef = 214748365;  // ten times it, or forty times it, no longer fits an int

// A state after a first pass for the character of `theme`, then wearing `weapon` as an import
// leaves it (the next pass keeps it).
MyHomePageState importedState(int theme, const std::string& weapon) {
    MyHomePageState s;
    runBuildPass(s, theme);
    weaponstatcontrol(s, weapon);
    s.manualset = true;
    return s;
}

// The defence factor of the state, as the hit formula defines it, for a reduction up to 100 %.
double defence(const MyHomePageState& s) {
    const double kept = 1 - s.enemydefdebuff / 100.0;
    return (s.level + 100.0) / (kept * (s.enemylv + 100.0) + 100.0 + s.level);
}

void expectClose(double actual, double expected) {
    EXPECT_TRUE(std::isfinite(actual));
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << actual << " vs " << expected;
}

TEST(HugeImportedValues, ThroughTheBuildPass) {
    struct Case {
        const char* name;
        int theme;
        const char* weapon;
        std::function<void(MyHomePageState&)> import;
        std::function<void(const MyHomePageState&)> check;
    };
    const Case cases[] = {
        {"Red Horn at refinement 214748365", 0, "redhorn", [](auto& s) { s.weaponref = kRef; },
         [](const MyHomePageState& s) {
             // hit 1 = (ATK part + alldef × (10 r + 30) / 100) × bonus × DEF × RES
             const double base = s.allatk * (s.hit1dmgpercent / 100) + s.alldef * (10.0 * kRef + 30) / 100;
             const double bonus =
                 1 + s.bonusPhysicalDMGpercent / 100 + s.bonusNormalATKDMGpercent / 100 + s.bonusDMGpercent / 100;
             expectClose(s.hit1dmgnc, base * bonus * defence(s) * s.enemyPhysicalres);
             EXPECT_GT(s.hit1dmgnc, 1e9);
             EXPECT_GT(s.chargedatkdmgnc, 1e9);
         }},
        {"Skyward Pride at refinement 214748365", 0, "skywardpride", [](auto& s) { s.weaponref = kRef; },
         [](const MyHomePageState& s) {
             const double bonus = 1 + s.bonusPhysicalDMGpercent / 100 + s.bonusDMGpercent / 100;
             expectClose(s.vacuumbladedmgnc,
                         s.allatk * (20.0 * kRef + 60) / 100 * bonus * defence(s) * s.enemyPhysicalres);
             EXPECT_GT(s.vacuumbladedmgnc, 1e9);
             // the procs of every weapon grow with the refinement as well
             EXPECT_GT(s.skypiercingfangdmgnc, 1e8);
             EXPECT_GT(s.blackwingdmgnc, 1e8);
         }},
        {"Skyward Atlas at refinement 214748365", 0, "skywardatlas", [](auto& s) { s.weaponref = kRef; },
         [](const MyHomePageState& s) {
             // The atlas's own bonus, 3 r + 9, sits in bonusDMGpercent and is taken back out.
             EXPECT_GT(s.bonusDMGpercent, 3.0 * kRef);
             const double bonus = 1 + s.bonusPhysicalDMGpercent / 100 + s.bonusDMGpercent / 100 - (3.0 * kRef + 9) / 100;
             EXPECT_GT(bonus, 0.5);
             expectClose(s.atlasdmgnc,
                         s.allatk * (40.0 * kRef + 120) / 100 * bonus * defence(s) * s.enemyPhysicalres);
             EXPECT_GT(s.atlasdmgnc, 1e9);
         }},
        {"INT_MAX flat ATK, HP, DEF and EM sub stats", 4, "homa",
         [](auto& s) {
             // (the plume's flat ATK, stat2atk, never counts)
             s.stat1atk = s.stat3atk = s.stat4atk = INT_MAX;
             s.stat1atkOn = s.stat3atkOn = s.stat4atkOn = true;
             s.stat1hp = s.stat1def = s.stat1EM = s.stat2EM = INT_MAX;
             s.stat1hpOn = s.stat1defOn = s.stat1EMOn = s.stat2EMOn = true;
         },
         [](const MyHomePageState& s) {
             EXPECT_GT(s.allatk, 3.0 * INT_MAX);
             EXPECT_GT(s.allHP, 1.0 * INT_MAX);
             EXPECT_GT(s.alldef, 1.0 * INT_MAX);
             EXPECT_EQ(s.allEM, INT_MAX);  // a whole-number total is held at the top of its range
             const double bonus =
                 1 + s.bonusPhysicalDMGpercent / 100 + s.bonusNormalATKDMGpercent / 100 + s.bonusDMGpercent / 100;
             expectClose(s.hit1dmgnc, s.allatk * (s.hit1dmgpercent / 100) * bonus * defence(s) * s.enemyPhysicalres);
             EXPECT_GT(s.hit1dmgnc, 1e8);
         }},
        {"INT_MAX manual ATK, EM and team buffs", 20, "atfd",
         [](auto& s) {
             s.manualatkOn = s.manualEMOn = true;
             s.manualatk = s.manualEM = INT_MAX;
             s.bennetqOn = true;
             s.bennetbasicatk = INT_MAX;
             s.spreadOn = s.aggravateOn = true;
         },
         [](const MyHomePageState& s) {
             EXPECT_GT(s.allatk, 1.0 * INT_MAX);
             EXPECT_EQ(s.allEM, INT_MAX);
             EXPECT_TRUE(std::isfinite(s.spreadbaseDMG));
             EXPECT_GT(s.spreadbaseDMG, 0.0);
             EXPECT_GT(s.spreadbaseDMG100, 0.0);
             EXPECT_GT(s.aggravatebaseDMG, 0.0);
         }},
        {"INT_MIN defence reduction", 0, "amos", [](auto& s) { s.enemydefinput = INT_MIN; },
         [](const MyHomePageState& s) {
             // A reduction far below zero makes the enemy's defence huge: tiny but positive damage.
             EXPECT_EQ(s.enemydefdebuff, INT_MIN);
             EXPECT_GT(s.hit1dmgnc, 0.0);
             EXPECT_LT(s.hit1dmgnc, 1.0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MyHomePageState s = importedState(c.theme, c.weapon);
        c.import(s);
        runBuildPass(s, c.theme);
        ASSERT_EQ(s.weapon, c.weapon);
        c.check(s);
        for (double v : {s.hit1dmgc, s.hit1dmgnc, s.hit1dmgexp, s.natkalldmgc, s.natkalldmgnc, s.natkalldmgexp}) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_GE(v, 0.0);
        }
    }
}

// One hit at character and enemy level 90 without defence reduction (DEF 0.5), resistance
// factor 0.9, no bonuses, CRIT DMG 100 and CRIT Rate 50: damage = B × 0.45, expected × 1.5.
TEST(HugeImportedValues, ThroughCalcDMG) {
    struct Case {
        const char* name;
        std::function<void(MyHomePageState&)> import;
        std::vector<BaseSectionItem> scalings;
        Element element;
        AttackKind kind;
        WhatIf whatIf;
        double nc;  // worked out apart: B × 0.45
    };
    const Case cases[] = {
        {"Red Horn, refinement 214748365, DEF 1000",
         [](auto& s) { s.weapon = "redhorn"; s.weaponref = kRef; s.alldef = 1000; },
         {}, Element::physical, AttackKind::normal, WhatIf::none, 9663676560.0},
        {"Red Horn on a charged attack",
         [](auto& s) { s.weapon = "redhorn"; s.weaponref = kRef; s.alldef = 1000; },
         {}, Element::physical, AttackKind::charged, WhatIf::none, 9663676560.0},
        {"Hunter's Path, refinement 214748365, EM 1000",
         [](auto& s) { s.weapon = "hunter"; s.hunterpassive1 = true; s.weaponref = kRef; s.allEM = 1000; },
         {}, Element::dendro, AttackKind::charged, WhatIf::none, 38654706240.0},
        {"Moonglow, refinement 214748365, HP 10000",
         [](auto& s) { s.weapon = "moonglow"; s.weaponref = kRef; s.allHP = 10000; },
         {}, Element::hydro, AttackKind::normal, WhatIf::none, 4831838235.0},
        {"Faruzan's base ATK INT_MAX",
         [](auto& s) { s.faruzantalentOn = true; s.faruzanbasicatk = INT_MAX; },
         {}, Element::anemo, AttackKind::skill, WhatIf::none, 309237645.168},
        {"base ATK INT_MAX with atk10",
         [](auto& s) { s.basicatk = INT_MAX; s.allatk = 0; },
         {BaseSectionItem(100, ScalingType::allatk)}, Element::physical, AttackKind::other, WhatIf::atk10,
         96636764.115},
        {"EM INT_MAX with em100",
         [](auto& s) { s.allEM = INT_MAX; },
         {BaseSectionItem(100, ScalingType::allEM)}, Element::pyro, AttackKind::other, WhatIf::em100, 966367686.15},
        {"EM INT_MAX with em23",
         [](auto& s) { s.allEM = INT_MAX; },
         {BaseSectionItem(100, ScalingType::allEM)}, Element::pyro, AttackKind::other, WhatIf::em23, 966367651.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MyHomePageState s;
        s.level = 90;
        s.enemylv = 90;
        s.enemydefdebuff = 0;
        s.allCD = 100;
        s.allCR = 50;
        s.weapon = "none";
        forEachField(s, [](std::string_view name, auto& field) {
            using T = std::remove_reference_t<decltype(field)>;
            if constexpr (std::is_same_v<T, double>) {
                if (name.starts_with("enemy") && name.ends_with("res")) field = 0.9;
                if (name.starts_with("bonus") && name.ends_with("percent")) field = 0.0;
            }
        });
        s.aggravatebaseDMG = s.spreadbaseDMG = 0;
        c.import(s);
        const CalcDMGOptions options{0.0, 0.0, c.whatIf, false};
        const double nc = calcDMG(s, c.scalings, {}, c.element, c.kind, DamageMode::nc, options);
        const double exp = calcDMG(s, c.scalings, {}, c.element, c.kind, DamageMode::exp, options);
        EXPECT_DOUBLE_EQ(nc, c.nc);
        EXPECT_DOUBLE_EQ(exp, c.nc * 1.5);
    }
}

// Every whole-number field at the far ends of its range (table keys such as levels either
// kept or not), every switch on and off, for every character and weapon: the pass and calcDMG
// run through, and with large positive values every derived number stays finite. Which int sums would overflow on the way
// shows in the sanitizer build.
TEST(HugeImportedValues, EveryWholeNumberAtTheEndsOfItsRange) {
    const std::regex tableKey("level|cons|enemytype|.*lv|.*star|.*mainstatcat");
    std::vector<std::string> weapons;
    for (const auto& w : weaponcatalogue) weapons.emplace_back(w.key);
    int runs = 0;
    for (const int value : {INT_MAX, INT_MIN, kRef, -kRef}) {
        for (const bool keepKeys : {true, false}) {
            for (const bool switches : {true, false}) {
                for (int theme = 0; theme < kCharacterCount; ++theme) {
                    // each character with its own weapon, and every weapon once in turn
                    for (const std::string& weapon :
                         {std::string(defaultWeaponOf(*characterindextable(theme)).value_or("amos")),
                          weapons[static_cast<size_t>(theme * 3 + runs) % weapons.size()]}) {
                        MyHomePageState s = importedState(theme, weapon);
                        forEachField(s, [&](std::string_view name, auto& field) {
                            using T = std::remove_reference_t<decltype(field)>;
                            if constexpr (std::is_same_v<T, int>) {
                                if (!keepKeys || !std::regex_match(name.begin(), name.end(), tableKey)) field = value;
                            } else if constexpr (std::is_same_v<T, bool>) {
                                if (name != "manualset") field = switches;
                            }
                        });
                        runBuildPass(s, theme);
                        ++runs;
                        forEachField(s, [&](std::string_view name, auto& field) {
                            using T = std::remove_reference_t<decltype(field)>;
                            if constexpr (std::is_same_v<T, double>) {
                                if (value > 0 && keepKeys)
                                    EXPECT_TRUE(std::isfinite(field)) << name << " " << value << " theme " << theme;
                            }
                        });
                        for (int e = 0; e < 8; ++e)
                            for (int k = 0; k < 6; ++k)
                                for (int w = 0; w < 10; ++w) {
                                    const BaseSectionItem terms[] = {
                                        {150, ScalingType::allatk}, {100, ScalingType::allHP},
                                        {80, ScalingType::allEM}, {60, ScalingType::alldef}, {1000, ScalingType::fix}};
                                    const CalcDMGOptions o{10.0, 5.0, static_cast<WhatIf>(w), false};
                                    for (DamageMode m : {DamageMode::nc, DamageMode::c, DamageMode::exp}) {
                                        const double v = calcDMG(s, terms, std::vector<double>{value * 1.0}, static_cast<Element>(e),
                                                                 static_cast<AttackKind>(k), m, o);
                                        (void)v;
                                    }
                                }
                    }
                }
            }
        }
    }
    EXPECT_EQ(runs, 4 * 2 * 2 * kCharacterCount * 2);
}

}  // namespace
}  // namespace korvath
