// The options card's tables: every control is bound to a handler row of its own kind, every row
// of the option tables has its control (and every listed inert chip its chip), every key is in
// the three language tables, and the numbers inside labels follow the state as the card shows
// them (worked out by hand below).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "calculator/handler_tables.h"
#include "calculator/handlers_options.h"
#include "screen/option_items.h"

namespace korvath {
namespace {

using S = MyHomePageState;

// Pairs a section name, used in failure messages, with the table its item function returns, so the
// tests can walk every section the same way.
struct Section {
    const char* name;
    const OptionItems& items;
};

// The six sections that the binding test and the language test walk. The names appear only in
// failure messages.
std::vector<Section> sections() {
    return {{"character", characterOptionItems()}, {"weapon", weaponOptionItems()},
            {"sets", setOptionItems()},            {"usual buffs", usualBuffOptionItems()},
            {"manual", manualOptionItems()},       {"custom character", customCharacterOptionItems()}};
}

// Passed to labelText as the translator, so key parts come out as their raw keys and expected
// texts do not depend on any language table.
std::string identity(std::string_view key) { return std::string(key); }

// The nth control bound to `handler` in `items`.
const OptionItem& control(const OptionItems& items, std::string_view handler, int nth = 0) {
    // The && stops before nth-- unless both the kind and the handler match, so nth counts only
    // matching controls: nth 1 returns the second one.
    for (const OptionItem& item : items)
        if (item.kind == ItemKind::Control && item.handler == handler && nth-- == 0) return item;
    // A missing control records a failure but lets the test go on.
    ADD_FAILURE() << "no control " << handler;
    // Static, so the reference returned on a miss stays valid after the call.
    static const OptionItem none;
    return none;
}

// The text of the control bound to `handler` (the nth such one) for a state, keys untranslated.
std::string textOf(const OptionItems& items, std::string_view handler, const S& s, int nth = 0) {
    // Reads the chosen control's label with keys left untranslated. A missing control reports its
    // own failure through control().
    return labelText(control(items, handler, nth).text, s, identity);
}

// Says which handler kinds each control look may be bound to. A chip may take a switch,
// display-only, inert or choice row; the slider, list and check box take their own kind; the field
// takes a text row.
bool lookFits(ControlLook look, HandlerKind kind) {
    switch (look) {
    case ControlLook::Chip:
        return kind == HandlerKind::Switch || kind == HandlerKind::DisplayOnly || kind == HandlerKind::Inert ||
               kind == HandlerKind::Choice;
    case ControlLook::Slider: return kind == HandlerKind::Slider;
    case ControlLook::List: return kind == HandlerKind::List;
    case ControlLook::Field: return kind == HandlerKind::Text;
    case ControlLook::CheckBox: return kind == HandlerKind::CheckBox;
    }
    // Reached only for a look value outside the five cases, which then fits no kind.
    return false;
}

// Walks every item of the six sections once. BeginRow and BeginColumn open a level and End closes
// one, so the depth may never drop below zero and must be zero again when a section ends. Each
// control must resolve to a handler row whose kind its look accepts. Each non-inert control adds
// one use to its handler name, and the table check below reads those uses.
TEST(OptionItems, EveryControlIsBoundToARowOfItsKindAndEveryOptionRowHasOne) {
    std::map<std::string_view, int> uses;
    int inertChips = 0;
    for (const Section& section : sections()) {
        int depth = 0;
        for (const OptionItem& item : section.items) {
            if (item.kind == ItemKind::BeginRow || item.kind == ItemKind::BeginColumn) ++depth;
            if (item.kind == ItemKind::End) --depth;
            EXPECT_GE(depth, 0) << section.name;
            if (item.kind != ItemKind::Control) continue;
            const HandlerRow* row = itemRow(item);
            // ASSERT ends the whole test here, since row is dereferenced on the next lines.
            ASSERT_NE(row, nullptr) << section.name << ": " << item.handler;
            EXPECT_TRUE(lookFits(item.look, row->kind)) << item.handler;
            // Inert chips are kept out of the per-handler counts and checked only as a total
            // below.
            if (row->kind == HandlerKind::Inert) {
                // An inert chip says what it shows and when it is shown.
                EXPECT_TRUE(item.inertShows.has_value()) << section.name;
                EXPECT_NE(item.shown, nullptr) << section.name;
                ++inertChips;
            } else {
                // Counted by handler name across all sections, so two controls bound to one
                // non-inert row give that row a count of 2.
                ++uses[item.handler];
            }
            // Only a choice control may have no text of its own.
            EXPECT_FALSE(item.text.empty() && row->kind != HandlerKind::Choice) << item.handler;
        }
        // Every section must close each row and column it opens.
        EXPECT_EQ(depth, 0) << section.name;
    }
    // Each row of the six handler tables must be bound by exactly one non-inert control. A count
    // of 0 means no control reaches the row; 2 or more means the row is bound twice. operator[]
    // gives 0 for a name never seen.
    for (const auto& table : {reactionHandlerRows(), talentHandlerRows(), constellationHandlerRows(),
                              weaponHandlerRows(), setHandlerRows(), buffHandlerRows()})
        for (const HandlerRow& row : table) EXPECT_EQ(uses[row.name], 1) << row.name;
    // The listed inert chips (2 of "aqua", 23 of the sets) and Raiden's "Enlightened One".
    EXPECT_EQ(inertChips, static_cast<int>(weaponInertChips().size() + setInertChips().size()) + 1);
}

// Loads assets/langs/<lang>.json below the directory KORVATH_SOURCE_DIR names, and parses the
// whole file.
nlohmann::json languageTable(const char* lang) {
    std::ifstream in(std::filesystem::path(KORVATH_SOURCE_DIR) / "assets/langs" / (std::string(lang) + ".json"));
    std::stringstream ss;
    // If the file is missing, the stream yields no text, and parsing the empty string throws
    // nlohmann::json::parse_error, which fails the test.
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str());
}

// Every key part of every label, text and tooltip alike, across the six sections must be a
// top-level key of the en, zh and ja tables.
TEST(OptionItems, EveryKeyOfEveryLabelIsInTheThreeLanguageTables) {
    const nlohmann::json tables[] = {languageTable("en"), languageTable("zh"), languageTable("ja")};
    int keys = 0;
    for (const Section& section : sections())
        for (const OptionItem& item : section.items)
            for (const OptionLabel* l : {&item.text, &item.tip})
                for (const OptionLabelPart& part : *l) {
                    if (part.kind != OptionLabelPart::Kind::Key) continue;
                    // Counts key parts so that the final check catches a walk that finds almost
                    // none.
                    ++keys;
                    // A key missing from several languages fails once per table, with the key in
                    // the message.
                    for (const auto& t : tables) EXPECT_TRUE(t.contains(std::string(part.text))) << part.text;
                }
    // This is a floor, not an exact count. It fails if the sections or their key parts come back
    // nearly empty.
    EXPECT_GT(keys, 300);
}

// What a label reads for a state.
struct LabelCase {
    const char* what;
    // Sets only the fields the label reads, on a freshly built default state.
    void (*set)(S&);
    const OptionItems& (*items)();
    const char* handler;
    // Picks one control among those bound to the same handler, counting from 0. The sets'
    // ignoreSelection 11 is the twelfth such control.
    int nth;
    // The whole expected text with keys untranslated, blanks and decimals included, so "+15%" and
    // "+15.0%" are different expectations.
    const char* text;
};

// The character cases fit these rules. The dreamy dance gives 9% per 1000 HP above 30000, capped
// at 400%: 40000 gives 90.0%, and 80000 would give 450% but reads 400.0%. Compassion gives a
// quarter of team EM capped at 250: 600 gives 150, 1200 reaches the cap, and switched off it gives
// 0. Awakening gives 0.1% DMG and 0.03% Crit Rate per EM above 200: 1000 gives 80% and 24.0%.
TEST(OptionItems, NumbersInsideLabelsFollowTheState) {
    // At R5, Elegy reads 25·5+75 = 200 EM and 5·5+15 = 40% ATK. Engulfing fits 28% per 100% ER
    // above 100 with an 80% cap at R1: 200% ER gives 28.0%, and 1000% stops at 80.0%. Polar star
    // reads 10.0% at one stack but 48% at four, so the decimal is part of the expected text.
    // Hamayumi doubles both figures at full energy. Jade cutter adds 5% HP and 0.3% per refinement
    // step. Crimson Witch adds 7.5% per stack to 15%, so 3 stacks give 37.5%.
    const LabelCase cases[] = {
        // Weapon buffs: Elegy EM 25r + 75 and ATK 5r + 15, Freedom-Sworn 4r + 12 and 5r + 15.
        {"Elegy R1", [](S& s) { s.elegyfortheendref = 1; }, usualBuffOptionItems, "toggleElegyfortheendbuff", 0,
         "Elegy for the End: EM +100ATK +20%"},
        {"Elegy R5", [](S& s) { s.elegyfortheendref = 5; }, usualBuffOptionItems, "toggleElegyfortheendbuff", 0,
         "Elegy for the End: EM +200ATK +40%"},
        {"Freedom-Sworn R1", [](S& s) { s.freedomswornref = 1; }, usualBuffOptionItems, "toggleFreedomswornbuff", 0,
         "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +16% ATK +20%"},
        {"Freedom-Sworn R5", [](S& s) { s.freedomswornref = 5; }, usualBuffOptionItems, "toggleFreedomswornbuff", 0,
         "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +32% ATK +40%"},
        // Weapon passives at refinement r.
        {"amos R1", [](S& s) { s.weaponref = 1; }, weaponOptionItems, "refreshAmosStrongWilled1", 0,
         "Strong-Willed1: Normal and Charged Attack DMG + 12%"},
        {"amos R5", [](S& s) { s.weaponref = 5; }, weaponOptionItems, "refreshAmosStrongWilled2", 0,
         "Strong-Willed2: 16% every 0.1s the arrow is in the air for up to 5 times."},
        {"skyward harp R1", [](S& s) { s.weaponref = 1; }, weaponOptionItems, "refreshSkywardharpEchoingBallad2", 0,
         "Echoing Ballad2: 60% chance get a 125% Physical ATK AoE DMG every 4.0s"},
        {"jade cutter R1", [](S& s) { s.weaponref = 1; }, weaponOptionItems, "refreshJadecutterProtectorsVirtue", 0,
         "Protector's Virtue: HP +20% & ATK + 1.2% of Max HP"},
        {"jade cutter R4", [](S& s) { s.weaponref = 4; }, weaponOptionItems, "refreshJadecutterProtectorsVirtue", 0,
         "Protector's Virtue: HP +35% & ATK + 2.1% of Max HP"},
        {"jade cutter R5", [](S& s) { s.weaponref = 5; }, weaponOptionItems, "refreshJadecutterProtectorsVirtue", 0,
         "Protector's Virtue: HP +40% & ATK + 2.4% of Max HP"},
        {"polar star 4 stacks", [](S& s) { s.weaponref = 1; s.polarstarstack = 4; }, weaponOptionItems,
         "refreshPolarstarATK", 0, "ATK+48%"},
        {"polar star 1 stack", [](S& s) { s.weaponref = 1; s.polarstarstack = 1; }, weaponOptionItems,
         "refreshPolarstarATK", 0, "ATK+10.0%"},
        {"engulfing at 100% ER", [](S& s) { s.weaponref = 1; s.allER = 100; }, weaponOptionItems,
         "refreshEngulfinglightningTimelessDreamEternalStove1", 0, "Timeless Dream-Eternal Stove1: ATK+0.0% (MAX 80%)"},
        {"engulfing capped", [](S& s) { s.weaponref = 1; s.allER = 1000; }, weaponOptionItems,
         "refreshEngulfinglightningTimelessDreamEternalStove1", 0, "Timeless Dream-Eternal Stove1: ATK+80.0% (MAX 80%)"},
        {"engulfing at 200% ER", [](S& s) { s.weaponref = 1; s.allER = 200; }, weaponOptionItems,
         "refreshEngulfinglightningTimelessDreamEternalStove1", 0, "Timeless Dream-Eternal Stove1: ATK+28.0% (MAX 80%)"},
        {"hamayumi", [](S& s) { s.weaponref = 1; s.hamayumienergyOn = false; }, weaponOptionItems,
         "refreshHamayumiNormalAttackDMG", 0, "Normal Attack DMG +16% &Charged Attack DMG +12%"},
        {"hamayumi full energy", [](S& s) { s.weaponref = 1; s.hamayumienergyOn = true; }, weaponOptionItems,
         "refreshHamayumiNormalAttackDMG", 0, "Normal Attack DMG +32% &Charged Attack DMG +24%"},
        {"khaj", [](S& s) { s.weaponref = 1; s.allHP = 20000; s.khajstack = 3; }, weaponOptionItems, "refreshKhajHP", 0,
         "HP+20% EM+72"},
        {"tulaytullah", [](S& s) { s.weaponref = 2; s.tulaytullahstack = 10; }, weaponOptionItems,
         "refreshTulaytullahNormalAttackDMG", 0, "Normal Attack DMG60.0%"},
        // Talents.
        {"Nilou 40000 HP", [](S& s) { s.allHP = 40000; }, characterOptionItems, "toggleNilouDreamyDanceAeons", 0,
         "Dreamy Dance of Aeons: Bountiful Cores DMG +90.0%"},
        {"Nilou 80000 HP", [](S& s) { s.allHP = 80000; }, characterOptionItems, "toggleNilouDreamyDanceAeons", 0,
         "Dreamy Dance of Aeons: Bountiful Cores DMG +400.0%"},
        {"Nilou 30000 HP", [](S& s) { s.allHP = 30000; }, characterOptionItems, "toggleNilouDreamyDanceAeons", 0,
         "Dreamy Dance of Aeons: Bountiful Cores DMG +0.0%"},
        {"Nahida team EM 1200", [](S& s) { s.character = "nahida"; s.teamMaxEM = 1200; }, characterOptionItems,
         "toggleNahidaCompassionIlluminated", 0, "Compassion Illuminated:EM + 250"},
        {"Nahida team EM 600", [](S& s) { s.character = "nahida"; s.teamMaxEM = 600; }, characterOptionItems,
         "toggleNahidaCompassionIlluminated", 0, "Compassion Illuminated:EM + 150"},
        {"Nahida compassion off", [](S& s) { s.character = "nahida"; s.teamMaxEM = 600; s.nahidacompassionOn = false; },
         characterOptionItems, "toggleNahidaCompassionIlluminated", 0, "Compassion Illuminated:EM + 0"},
        {"Nahida EM 1000", [](S& s) { s.allEM = 1000; }, characterOptionItems, "refreshNahidaAwakeningElucidated", 0,
         "Awakening Elucidated:Tri-Karma Purification DMG +80% & Crit Rate +24.0%"},
        {"Nahida EM 500", [](S& s) { s.allEM = 500; }, characterOptionItems, "refreshNahidaAwakeningElucidated", 0,
         "Awakening Elucidated:Tri-Karma Purification DMG +30% & Crit Rate +9.0%"},
        {"Raiden", [](S& s) {
             // The restoration percent 1.25 is shown with one decimal, as 1.3, and the value 1.5
             // appears in brackets.
             s.musouisshinenergyrestorationpercent = 1.25;
             s.musouisshinenergyrestorationvalue = 1.5;
             // The expected Electro DMG fits 0.4% per ER point above 100: (250 − 100) · 0.4 =
             // 60.0%.
             s.allER = 250;
         },
         characterOptionItems, "ignoreSelection", 0,
         "Enlightened One:Musou Isshin Energy restoration +1.3%(1.5) & Electro DMG +60.0%"},
        {"Yelan's seconds", [](S& s) { s.yelanadaptDMGpercent = 1.0 + 4 * 3.5; }, characterOptionItems,
         "onYelanDMGBonusChanged", 0, "DMG Bonus: 15.0%"},
        // Constellations.
        {"Nilou C6 at 40000 HP", [](S& s) { s.allHP = 40000; }, characterOptionItems, "toggleNilouC6", 0,
         "Constellation6: Crit Rate +24.0% & Crit Damage +48.0%"},
        {"Nilou C6 at 60000 HP", [](S& s) { s.allHP = 60000; }, characterOptionItems, "toggleNilouC6", 0,
         "Constellation6: Crit Rate +30.0% & Crit Damage +60.0%"},
        {"Cyno C2", [](S& s) { s.cynoc2stack = 3; }, characterOptionItems, "toggleCynoC2", 0,
         "Constellation2:Electro Damage + 30%"},
        {"Nahida C4", [](S& s) { s.nahidaseedscount = 4; }, characterOptionItems, "toggleNahidaC4", 0,
         "Constellation4: Nahida’s EM +160"},
        {"Keqing C6", [](S& s) { s.keqingc6stack = 2; }, characterOptionItems, "toggleKeqingC6", 0,
         "Constellation6: Electro Damage +12%"},
        {"Wanderer C2", [](S& s) { s.wandererc2stack = 50; }, characterOptionItems, "toggleWandererC2", 0,
         "Constellation2: Kyougen: Five Ceremonial Plays DMG +200%"},
        // Set effects.
        {"Gilded Dreams chip 1", [](S& s) { s.glideddreamstack = 0; }, setOptionItems, "toggleGlideddream4pc", 0,
         "4 set: ATK + 0% EM 150"},
        {"Gilded Dreams chip 3", [](S& s) { s.glideddreamstack = 2; }, setOptionItems, "toggleGlideddream4pc", 0,
         "4 set: ATK + 28% EM 50"},
        {"Severed Fate at 200% ER", [](S& s) { s.tsuba4pc = true; s.allER = 200; }, setOptionItems, "ignoreSelection", 11,
         "4 set: Elemental Burst Damage + 50% "},
        {"Severed Fate at 300% ER", [](S& s) { s.tsuba4pc = true; s.allER = 300; }, setOptionItems, "ignoreSelection", 11,
         "4 set: Elemental Burst Damage + 75% "},
        {"Crimson Witch 2-piece alone", [](S& s) { s.witch4pc = false; s.witchstack = 0; }, setOptionItems,
         "ignoreSelection", 12, "2 set: Pyro Damage +15% "},
        {"Crimson Witch with 4-piece, no stack", [](S& s) { s.witch4pc = true; s.witchstack = 0; }, setOptionItems,
         "ignoreSelection", 12, "2 set: Pyro Damage +15.0% "},
        {"Crimson Witch with 4-piece, 3 stacks", [](S& s) { s.witch4pc = true; s.witchstack = 3; }, setOptionItems,
         "ignoreSelection", 12, "2 set: Pyro Damage +37.5% "},
        {"Heart of Depth 4-piece", [](S&) {}, setOptionItems, "ignoreSelection", 9,
         "4 set:Normal Attack DMG/Charged Attack DMG+30%"},
    };
    for (const LabelCase& c : cases) {
        // Each case gets a fresh default state, so fields one case sets never leak into the next.
        S s;
        c.set(s);
        // The case's what string leads the failure message, since many cases share a handler.
        EXPECT_EQ(textOf(c.items(), c.handler, s, c.nth), c.text) << c.what;
    }
}

// Checks three tooltip forms: a lone key with no number after it, a text that differs from the
// control's own only by a blank, and an empty tooltip.
TEST(OptionItems, TooltipsRepeatTheTextExceptWhereTheyAreTheirOwn) {
    S s;
    // Eula's tooltip ends at "DEF + " with nothing after it. The Heart of Depth tooltip belongs to
    // ignoreSelection index 9, the same control whose text the label case reads without the blank.
    const OptionItems& character = characterOptionItems();
    // Eula's tooltips hold the key alone.
    EXPECT_EQ(labelText(control(character, "toggleEulaGrimheart2").tip, s, identity),
              "Grimheart2: Increase resistance & DEF + ");
    // The Heart of Depth 4-piece tooltip has a blank after its colon.
    EXPECT_EQ(labelText(control(setOptionItems(), "ignoreSelection", 9).tip, s, identity),
              "4 set: Normal Attack DMG/Charged Attack DMG+30%");
    // Everything else shows its text (an empty tooltip label).
    EXPECT_TRUE(control(character, "toggleGanyuUndividedHeart").tip.empty());
}

}  // namespace
}  // namespace korvath
