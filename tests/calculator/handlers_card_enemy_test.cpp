// Handlers of the character card, the weapon, the artifact cards and the enemy panels, and the
// translations of every list item and reaction chip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "calculator/handler_tables.h"
#include "data/enemy_table.h"
#include "handler_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;
using S = MyHomePageState;

namespace {

using Names = std::vector<std::string>;
using Ints = std::vector<int>;

// Same lookup as in the buff tests: throwing keeps a missing name from being dereferenced as a
// null row.
const HandlerRow& row(const char* name) {
    const HandlerRow* r = findHandler(name);
    if (r == nullptr) throw std::runtime_error(std::string("no handler ") + name);
    return *r;
}

// stored holds one entry per stop, so stored[k] is what stop k must write and what sliderPosition
// must report there.
struct SliderSpec {
    std::string field;
    Ints stored;  // the value stored at each stop, first to last
};

// Inclusive on both ends, so range(0, 6) gives the seven values 0 to 6; a > b gives an empty list.
Ints range(int a, int b) {
    Ints out;
    for (int v = a; v <= b; ++v) out.push_back(v);
    return out;
}

// Shared by the five artifact level sliders (flv, plv, slv, glv, clv).
const Ints kArtifactLevels{1, 4, 8, 12, 16, 20};
// Every slider of the card and enemy table, keyed by handler name. A slider missing here makes
// kSliders.at throw in the slider test.
const std::map<std::string, SliderSpec> kSliders = {
    {"onLevelChanged", {"level", {1, 10, 20, 30, 40, 50, 60, 70, 80, 90}}},
    {"onNormalatklvChanged", {"normalatklv", range(1, 15)}},
    {"onEskilllvChanged", {"eskilllv", range(1, 15)}},
    {"onEburstlvChanged", {"eburstlv", range(1, 15)}},
    {"onConsChanged", {"cons", range(0, 6)}},
    {"onWeaponlvChanged", {"weaponlv", {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}}},
    {"onWeaponrefChanged", {"weaponref", range(1, 5)}},
    {"onFstarChanged", {"fstar", {4, 5}}},
    {"onFlvChanged", {"flv", kArtifactLevels}},
    {"onPstarChanged", {"pstar", {4, 5}}},
    {"onPlvChanged", {"plv", kArtifactLevels}},
    {"onSstarChanged", {"sstar", {4, 5}}},
    {"onSlvChanged", {"slv", kArtifactLevels}},
    {"onGstarChanged", {"gstar", {4, 5}}},
    {"onGlvChanged", {"glv", kArtifactLevels}},
    {"onCstarChanged", {"cstar", {4, 5}}},
    {"onClvChanged", {"clv", kArtifactLevels}},
    {"onEnemylvChanged", {"enemylv", range(1, 100)}},
    {"onEnemydefinputChanged", {"enemydefinput", range(0, 100)}},
};

TEST(CardEnemyHandlers, TheTableHasEveryHandlerInScreenOrder) {
    EXPECT_EQ(namesOf(cardEnemyHandlerRows()),
              (Names{"onLevelChanged", "onNormalatklvChanged", "onEskilllvChanged", "onEburstlvChanged", "onConsChanged",
                     "onWeaponlvChanged", "onWeaponrefChanged", "onFstarChanged", "onFlvChanged", "onPstarChanged",
                     "onPlvChanged", "onSstarChanged", "onSlvChanged", "onArtifact3mainstatcatSelected",
                     "onGstarChanged", "onGlvChanged", "onArtifact4mainstatcatSelected", "onCstarChanged",
                     "onClvChanged", "onArtifact5mainstatcatSelected", "onArtifactCardTapped",
                     "onEnemytypeSelected", "onEnemylvChanged", "onEnemydefinputChanged"}));
    // 19 sliders and four lists (three main-stat lists and the enemy type) leave one of the 24
    // names, the card tap, as neither kind.
    EXPECT_EQ(rowsOfKind(cardEnemyHandlerRows(), HandlerKind::Slider).size(), kSliders.size());
    EXPECT_EQ(rowsOfKind(cardEnemyHandlerRows(), HandlerKind::List).size(), 4u);
}

// Every slider, at every stop, given the stop's position as the control computes it in floating
// point (min + k·(max−min)/steps): one redraw, only its own field, and the table key.
TEST(CardEnemyHandlers, EverySliderStoresTheKeyOfEachStopAndNothingElse) {
    for (const HandlerRow* r : rowsOfKind(cardEnemyHandlerRows(), HandlerKind::Slider)) {
        SCOPED_TRACE(std::string(r->name));
        const SliderSpec& spec = kSliders.at(std::string(r->name));
        EXPECT_EQ(fieldName(r->field), spec.field);
        S s;
        EXPECT_EQ(sliderKeys(*r, s), spec.stored);
        const SliderRange range = sliderRange(*r, s);
        // With no steps set, each whole number is a stop. For example, a range of 0 to 6 gives 6,
        // and k then runs over 7 stops.
        const int stops = range.steps > 0 ? range.steps : range.max - range.min;
        for (int k = 0; k <= stops; ++k) {
            // The position is computed as the control computes it, so the handler must map each
            // slightly inexact floating-point value back to stop k rather than to a neighbour.
            const double position = range.min + k * static_cast<double>(range.max - range.min) / stops;
            bool redraw = false;
            const Names changed = fire(*r, s, HandlerArg::at(position), &redraw);
            EXPECT_TRUE(redraw);
            EXPECT_TRUE(changed.empty() || changed == Names{spec.field}) << position;
            EXPECT_EQ(*fieldValue(r->field, s), spec.stored[k]) << position;
            // The field, the stop index and the reported position must all agree with stop k's
            // key, not with the raw position.
            EXPECT_EQ(sliderIndex(*r, s), k);
            EXPECT_DOUBLE_EQ(sliderPosition(*r, s), spec.stored[k]);
        }
    }
}

TEST(CardEnemyHandlers, SlidersCutTowardZero) {
    S s;
    struct Case { const char* handler; double position; int stored; };
    // Positions are cut, not rounded. Level at 10.89 stores 10 rather than 11, and
    // 89.99999999999999 stores 89, just short of the stop at 90.
    for (const Case& c : {Case{"onLevelChanged", 10.89, 10}, {"onLevelChanged", 10.888888888888889, 10},
                          {"onLevelChanged", 89.99999999999999, 89}, {"onWeaponlvChanged", 5.944444444444445, 5},
                          {"onFlvChanged", 4.8, 4}, {"onFlvChanged", 8.6, 8}, {"onFlvChanged", 12.4, 12},
                          {"onFlvChanged", 16.2, 16}, {"onEnemylvChanged", 57.9, 57}, {"onEnemylvChanged", 99.99, 99},
                          {"onEnemylvChanged", 100.0, 100}, {"onEnemydefinputChanged", 0.4, 0}}) {
        // One state serves every case; each case reads back only the field it has just written.
        fire(row(c.handler), s, HandlerArg::at(c.position));
        EXPECT_EQ(*fieldValue(row(c.handler).field, s), c.stored) << c.handler << " at " << c.position;
    }
}

TEST(CardEnemyHandlers, LevelsOfCharacterAndWeaponAreIndependent) {
    S s;
    // Setting the character to 90 changes only level. The weapon stays at its initial 80, and
    // moving the weapon to 1 then leaves the character at 90.
    EXPECT_EQ(fire(row("onLevelChanged"), s, HandlerArg::at(90.0)), Names{"level"});
    EXPECT_EQ(s.weaponlv, 80);
    EXPECT_EQ(fire(row("onWeaponlvChanged"), s, HandlerArg::at(1.0)), Names{"weaponlv"});
    EXPECT_EQ(s.level, 90);
}

TEST(CardEnemyHandlers, MainStatListsStoreTheItemsValue) {
    struct Expect { const char* handler; const char* field; Names keys; };
    const Expect lists[] = {
        {"onArtifact3mainstatcatSelected", "artifact3mainstatcat",
         {"HP", "ATK", "DEF", "Elemental Mastery", "Energy Recharge"}},
        {"onArtifact4mainstatcatSelected", "artifact4mainstatcat",
         {"HP", "ATK", "DEF", "Elemental Mastery", "Physical Damage", "Pyro Damage", "Hydro Damage", "Cryo Damage",
          "Electro Damage", "Anemo Damage", "Geo Damage", "Dendro Damage"}},
        {"onArtifact5mainstatcatSelected", "artifact5mainstatcat",
         {"HP", "ATK", "DEF", "Elemental Mastery", "Critical Rate", "Critical Damage", "Healing Bonus"}},
    };
    for (const Expect& e : lists) {
        SCOPED_TRACE(e.handler);
        const HandlerRow& r = row(e.handler);
        EXPECT_EQ(fieldName(r.field), e.field);
        const auto items = listItems(r);
        ASSERT_EQ(items.size(), e.keys.size());
        S s;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Item values are 1-based positions within each list. A stored number therefore names
            // a main stat only together with its list; for example, 4 is Elemental Mastery in all
            // three.
            EXPECT_EQ(items[i].value, static_cast<int>(i) + 1);
            EXPECT_EQ(items[i].key, e.keys[i]);
            // "%" after every item but Elemental Mastery.
            EXPECT_EQ(items[i].suffix, e.keys[i] == "Elemental Mastery" ? "" : "%");
            bool redraw = false;
            const Names changed = fire(r, s, HandlerArg::chosen(items[i].value), &redraw);
            EXPECT_TRUE(redraw);
            EXPECT_TRUE(changed.empty() || changed == Names{e.field});
            EXPECT_EQ(listCurrentValue(r, s), items[i].value);
        }
    }
    // Goblet: "Elemental Mastery" stores 4, the last item ("Dendro Damage" %) 12.
    S s;
    fire(row("onArtifact4mainstatcatSelected"), s, HandlerArg::chosen(4));
    EXPECT_EQ(s.artifact4mainstatcat, 4);
    fire(row("onArtifact4mainstatcatSelected"), s, HandlerArg::chosen(listItems(row("onArtifact4mainstatcatSelected")).back().value));
    EXPECT_EQ(s.artifact4mainstatcat, 12);
}

TEST(CardEnemyHandlers, EnemyListOffersTheWholeTableInOrderAndStoresTheKey) {
    const HandlerRow& r = row("onEnemytypeSelected");
    EXPECT_EQ(fieldName(r.field), "enemytype");
    const auto items = listItems(r);
    ASSERT_EQ(items.size(), static_cast<std::size_t>(kEnemyTypeCount));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].value, static_cast<int>(i) + 1);
        // Items follow enemytypetable entry by entry, and item i carries value i + 1.
        EXPECT_EQ(items[i].key, enemytypetable[i].name);
    }
    EXPECT_EQ(items.front().key, "Hilichurl");
    S s;
    // Starting from 7 makes choosing the first item a visible change to 1.
    s.enemytype = 7;
    EXPECT_EQ(fire(r, s, HandlerArg::chosen(items.front().value)), Names{"enemytype"});
    EXPECT_EQ(s.enemytype, 1);
    // A value chosen directly, rather than taken from an item, is stored and read back as is.
    fire(r, s, HandlerArg::chosen(138));
    EXPECT_EQ(listCurrentValue(r, s), 138);
}

TEST(CardEnemyHandlers, ArtifactCardTapOnlyLogsAndAsksForNoRedraw) {
    const HandlerRow& r = row("onArtifactCardTapped");
    EXPECT_FALSE(requestsRedraw(r));
    std::ostringstream log;
    // std::clog is pointed at a local buffer to capture the log line. It is restored right after
    // the fire, before that buffer goes out of scope.
    auto* old = std::clog.rdbuf(log.rdbuf());
    S s;
    // redraw starts true so the check below sees fire overwrite it with false.
    bool redraw = true;
    const Names changed = fire(r, s, HandlerArg::selected(true), &redraw);
    std::clog.rdbuf(old);
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(redraw);
    EXPECT_EQ(log.str(), "Card tapped.\n");
}

// Reads assets/langs/<lang>.json from the directory given by KORVATH_SOURCE_DIR.
// nlohmann::json::parse throws if the file is missing or is not valid JSON.
nlohmann::json langTable(const char* lang) {
    std::ifstream in(std::filesystem::path(KORVATH_SOURCE_DIR) / "assets/langs" / (std::string(lang) + ".json"));
    return nlohmann::json::parse(in);
}

TEST(HandlerTranslations, EveryEnemyNameListItemAndReactionChipIsInEveryLanguage) {
    // Collects every non-empty item key from every list handler, duplicates included, plus the
    // labels of the reaction chips shown for the custom character.
    std::vector<std::string> keys;
    for (const HandlerRow* r : allHandlers())
        if (r->kind == HandlerKind::List)
            for (const ListItem& item : listItems(*r))
                if (!item.key.empty()) keys.emplace_back(item.key);
    for (const auto& o : reactionOptionsShown("diy")) keys.emplace_back(o.label);
    // The floor counts the enemy names, the 24 main-stat keys listed above (5 + 12 + 7, with HP,
    // ATK and DEF counted once per list), and two more.
    ASSERT_GE(keys.size(), static_cast<std::size_t>(kEnemyTypeCount) + 24u + 2u);
    for (const char* lang : {"en", "zh", "ja"}) {
        const auto table = langTable(lang);
        for (const auto& key : keys) {
            // A missing key stops the test at once, since the lookup on the next line needs it.
            ASSERT_TRUE(table.contains(key)) << lang << ": " << key;
            const std::string text = table[key].get<std::string>();
            EXPECT_FALSE(text.empty()) << lang << ": " << key;
            // English must map each key to itself. The other languages must change every key
            // except HP, ATK and DEF, which may stay as they are.
            if (std::string(lang) == "en")
                EXPECT_EQ(text, key);
            else if (key != "HP" && key != "ATK" && key != "DEF")
                EXPECT_NE(text, key) << lang << " leaves " << key << " untranslated";
        }
    }
}

}  // namespace
