// Handlers of "Usual Buffs", "Manual Adjusts" and the custom character's multipliers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "calculator/handler_tables.h"
#include "calculator/input_forms.h"
#include "handler_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;
using S = MyHomePageState;

namespace {

using Names = std::vector<std::string>;

// The handlers in screen order, as the panels list them.
const Names kScreenOrder = {
    "togglePyro2", "toggleHydro2", "toggleCryo2", "toggleGeo2", "toggleDendro2", "toggleDendro2p1", "toggleDendro2p2",
    "toggleZhonglie", "toggleVset", "toggleDeepwood4", "toggleSuperconduct", "toggleTena4p", "toggleNob4p",
    "toggleNahidaC2Bloom", "toggleNahidaC2Quicken", "toggleBennetq", "toggleBennetc1", "onBennetbasicatkEdited",
    "onBennetqlvSelected", "toggleKujoe", "onKujobasicatkEdited", "onKujoelvSelected", "toggleKujouc6",
    "toggleKazuhat", "onKazuhaemEdited", "toggleMonaq", "onMonaqlvSelected", "toggleRaidene", "onRaidenelvSelected",
    "toggleGoroue1", "toggleGoroue3", "toggleGoroutalent", "onGorouelvSelected", "toggleGorouc6", "toggleYunjinq",
    "toggleYunjinc2", "onYunjindefEdited", "onYunjinqlvSelected", "onYunjinpartynumSelected", "toggleShenheepress",
    "toggleShenheehold", "onShenheatkEdited", "onShenheelvSelected", "toggleShenheq", "onShenheqlvSelected",
    "toggleFaruzanq", "toggleFaruzantalent", "onFaruzanbasicatkEdited", "onFaruzanqlvSelected", "toggleFaruzanc6",
    "toggleDragonslayer", "toggleElegyfortheendbuff", "onElegyfortheendrefSelected", "toggleFreedomswornbuff",
    "onFreedomswornrefSelected",
    "toggleManualatk", "onManualatkEdited", "toggleManualCRpercent", "onManualCRpercentEdited",
    "toggleManualatkpercent", "onManualatkpercentEdited", "toggleManualCDpercent", "onManualCDpercentEdited",
    "toggleManualEM", "onManualEMEdited", "toggleManualDMGpercent", "onManualDMGpercentEdited",
    "toggleManualresdebuff", "onManualresdebuffEdited", "toggleManualbasicatk", "onManualbasicatkEdited",
    "toggleManualhppercent", "onManualhppercentEdited", "toggleManualdefpercent", "onManualdefpercentEdited",
    "toggleManualERpercent", "onManualERpercentEdited",
    "refreshDiyNormalAttackDMG", "onManualnormalatkEdited", "refreshDiyChargedAttackDMG", "onManualchargedatkEdited",
    "refreshDiyPlungeDamage", "onManualplungeatkEdited", "refreshDiyElementalSkillDMG",
    "onManualelementalskillEdited", "refreshDiyElementalBurstDMG", "onManualelementalburstEdited"};

// Switch handler -> the field it writes, where the name does not simply give it.
const std::map<std::string, std::string> kSwitchFields = {
    {"togglePyro2", "pyro2On"}, {"toggleHydro2", "hydro2On"}, {"toggleCryo2", "cryo2On"}, {"toggleGeo2", "geo2On"},
    {"toggleDendro2", "dendro2On"}, {"toggleDendro2p1", "dendro2p1On"}, {"toggleDendro2p2", "dendro2p2On"},
    {"toggleZhonglie", "zhonglieOn"}, {"toggleVset", "vsetOn"}, {"toggleDeepwood4", "deepwood4On"},
    {"toggleSuperconduct", "superconductOn"}, {"toggleTena4p", "tena4pOn"}, {"toggleNob4p", "nob4pOn"},
    {"toggleNahidaC2Bloom", "nahidaconstellation2On2"}, {"toggleNahidaC2Quicken", "nahidaconstellation2On1"},
    {"toggleBennetq", "bennetqOn"}, {"toggleBennetc1", "bennetc1On"}, {"toggleKujoe", "kujoeOn"},
    {"toggleKujouc6", "kujouc6On"}, {"toggleKazuhat", "kazuhatOn"}, {"toggleMonaq", "monaqOn"},
    {"toggleRaidene", "raideneOn"}, {"toggleGoroue1", "goroue1On"}, {"toggleGoroue3", "goroue3On"},
    {"toggleGoroutalent", "goroutalentOn"}, {"toggleGorouc6", "gorouc6On"}, {"toggleYunjinq", "yunjinqOn"},
    {"toggleYunjinc2", "yunjinc2On"}, {"toggleShenheepress", "shenheepressOn"}, {"toggleShenheehold", "shenheeholdOn"},
    {"toggleShenheq", "shenheqOn"}, {"toggleFaruzanq", "faruzanqOn"}, {"toggleFaruzantalent", "faruzantalentOn"},
    {"toggleFaruzanc6", "faruzanc6On"}, {"toggleDragonslayer", "dragonslayerOn"},
    {"toggleElegyfortheendbuff", "elegyfortheendbuffOn"}, {"toggleFreedomswornbuff", "freedomswornbuffOn"},
    {"toggleManualatk", "manualatkOn"}, {"toggleManualCRpercent", "manualCRpercentOn"},
    {"toggleManualatkpercent", "manualatkpercentOn"}, {"toggleManualCDpercent", "manualCDpercentOn"},
    {"toggleManualEM", "manualEMOn"}, {"toggleManualDMGpercent", "manualDMGpercentOn"},
    {"toggleManualresdebuff", "manualresdebuffOn"}, {"toggleManualbasicatk", "manualbasicatkOn"},
    {"toggleManualhppercent", "manualhppercentOn"}, {"toggleManualdefpercent", "manualdefpercentOn"},
    {"toggleManualERpercent", "manualERpercentOn"}};

// Fields a switch writes besides its own when switched on from the initial state.
const std::map<std::string, Names> kAlsoOnSwitchOn = {
    {"toggleDendro2p1", {"dendro2On"}}, {"toggleDendro2p2", {"dendro2On"}},
    {"toggleGoroue3", {"goroue1On"}}, {"toggleFaruzanq", {"faruzantalentOn"}}};

// Text handler -> field, form (max digits, 0 for decimal).
struct TextSpec { std::string field; int maxDigits; };
// Each digit count is the most characters the field admits. The text test types exactly that many
// characters, all zeros ending in a 7, and expects one more character to be refused. A count of 0
// marks a decimal field, which gets "123.45" instead of digits.
const std::map<std::string, TextSpec> kTextFields = {
    {"onBennetbasicatkEdited", {"bennetbasicatk", 3}}, {"onKujobasicatkEdited", {"kujobasicatk", 3}},
    {"onKazuhaemEdited", {"kazuhaem", 4}}, {"onYunjindefEdited", {"yunjindef", 4}},
    {"onShenheatkEdited", {"shenheatk", 4}}, {"onFaruzanbasicatkEdited", {"faruzanbasicatk", 3}},
    {"onManualatkEdited", {"manualatk", 4}}, {"onManualCRpercentEdited", {"manualCRpercent", 2}},
    {"onManualatkpercentEdited", {"manualatkpercent", 3}}, {"onManualCDpercentEdited", {"manualCDpercent", 3}},
    {"onManualEMEdited", {"manualEM", 3}}, {"onManualDMGpercentEdited", {"manualDMGpercent", 3}},
    {"onManualresdebuffEdited", {"manualresdebuff", 2}}, {"onManualbasicatkEdited", {"manualbasicatk", 4}},
    {"onManualhppercentEdited", {"manualhppercent", 3}}, {"onManualdefpercentEdited", {"manualdefpercent", 3}},
    {"onManualERpercentEdited", {"manualERpercent", 3}},
    {"onManualnormalatkEdited", {"manualnormalatk", 0}}, {"onManualchargedatkEdited", {"manualchargedatk", 0}},
    {"onManualplungeatkEdited", {"manualplungeatk", 0}},
    {"onManualelementalskillEdited", {"manualelementalskill", 0}},
    {"onManualelementalburstEdited", {"manualelementalburst", 0}}};

// List handler -> field, last item (items run from 1).
const std::map<std::string, std::pair<std::string, int>> kListFields = {
    {"onBennetqlvSelected", {"bennetqlv", 13}}, {"onKujoelvSelected", {"kujoelv", 13}},
    {"onMonaqlvSelected", {"monaqlv", 13}}, {"onRaidenelvSelected", {"raidenelv", 13}},
    {"onGorouelvSelected", {"gorouelv", 13}}, {"onYunjinqlvSelected", {"yunjinqlv", 13}},
    {"onYunjinpartynumSelected", {"yunjinpartynum", 4}}, {"onShenheelvSelected", {"shenheelv", 13}},
    {"onShenheqlvSelected", {"shenheqlv", 13}}, {"onFaruzanqlvSelected", {"faruzanqlv", 13}},
    {"onElegyfortheendrefSelected", {"elegyfortheendref", 5}}, {"onFreedomswornrefSelected", {"freedomswornref", 5}}};

// Looks a handler up by name across the tables. It throws instead of returning null, so a misspelt
// or missing name ends the test with that name rather than dereferencing a null row.
const HandlerRow& row(const char* name) {
    const HandlerRow* r = findHandler(name);
    if (r == nullptr) throw std::runtime_error(std::string("no handler ") + name);
    return *r;
}

// The order check compares names only. The count checks tie each kind to its map, and the total
// must equal the four counts summed, so no row of any other kind may be present. The five
// display-only rows match the five refreshDiy names of kScreenOrder, which appear in none of the
// maps.
TEST(BuffHandlers, TheTableHasEveryHandlerInScreenOrderAndTheKindsAddUp) {
    EXPECT_EQ(namesOf(buffHandlerRows()), kScreenOrder);
    // A switch row missing from kSwitchFields also makes kSwitchFields.at throw in the switch test
    // below, so the count and that lookup catch different mistakes.
    EXPECT_EQ(rowsOfKind(buffHandlerRows(), HandlerKind::Switch).size(), kSwitchFields.size());
    EXPECT_EQ(rowsOfKind(buffHandlerRows(), HandlerKind::Text).size(), kTextFields.size());
    EXPECT_EQ(rowsOfKind(buffHandlerRows(), HandlerKind::List).size(), kListFields.size());
    EXPECT_EQ(rowsOfKind(buffHandlerRows(), HandlerKind::DisplayOnly).size(), 5u);
    EXPECT_EQ(buffHandlerRows().size(), kSwitchFields.size() + kTextFields.size() + kListFields.size() + 5u);
}

// Each switch starts from a fresh state and is tapped with the opposite of what its chip shows, as
// the screen does. It must change exactly its own field plus any listed in kAlsoOnSwitchOn.
TEST(BuffHandlers, EverySwitchFlipsItsFieldWithOneRedrawAndTwoTapsRestore) {
    for (const HandlerRow* r : rowsOfKind(buffHandlerRows(), HandlerKind::Switch)) {
        SCOPED_TRACE(std::string(r->name));
        const std::string own = kSwitchFields.at(std::string(r->name));
        EXPECT_EQ(fieldName(r->field), own);
        S s;
        ASSERT_FALSE(chipSelected(*r, s));  // every buff starts off
        bool redraw = false;
        Names expected{own};
        if (auto it = kAlsoOnSwitchOn.find(std::string(r->name)); it != kAlsoOnSwitchOn.end())
            expected.insert(expected.end(), it->second.begin(), it->second.end());
        std::set<std::string> want(expected.begin(), expected.end());
        // The changes are compared as sets because changedFields lists them in declaration order,
        // where a coupled field can come first. For example, dendro2On comes before dendro2p1On.
        const Names changed = fire(*r, s, HandlerArg::selected(!chipSelected(*r, s)), &redraw);
        EXPECT_EQ(std::set<std::string>(changed.begin(), changed.end()), want);
        EXPECT_TRUE(redraw);
        EXPECT_TRUE(chipSelected(*r, s));
        // The second tap only has to clear the chip. Coupled fields may stay on (dendro2On does
        // after a step is switched off), so its changes are not checked.
        fire(*r, s, HandlerArg::selected(!chipSelected(*r, s)));
        EXPECT_FALSE(chipSelected(*r, s));
    }
}

// Each list is driven through all of its items on one state, so every choice starts from the value
// the previous item left.
TEST(BuffHandlers, EveryListStoresEachOfItsItems) {
    for (const HandlerRow* r : rowsOfKind(buffHandlerRows(), HandlerKind::List)) {
        SCOPED_TRACE(std::string(r->name));
        const auto& [field, last] = kListFields.at(std::string(r->name));
        EXPECT_EQ(fieldName(r->field), field);
        const auto items = listItems(*r);
        ASSERT_EQ(static_cast<int>(items.size()), last);
        S s;
        for (const ListItem& item : items) {
            bool redraw = false;
            const Names changed = fire(*r, s, HandlerArg::chosen(item.value), &redraw);
            EXPECT_TRUE(redraw);
            // An empty change is allowed because choosing the value the field already holds, such
            // as an item equal to its initial value, writes nothing new.
            EXPECT_TRUE(changed.empty() || changed == Names{field});
            EXPECT_EQ(listCurrentValue(*r, s), item.value);
        }
        EXPECT_EQ(items.front().value, 1);
    }
}

// Each text row is checked for its field and controller names, for clearing, for its form and
// length limit, and for one typed number.
TEST(BuffHandlers, EveryTextFieldStoresTheNumberReadAndZeroWhenCleared) {
    for (const HandlerRow* r : rowsOfKind(buffHandlerRows(), HandlerKind::Text)) {
        SCOPED_TRACE(std::string(r->name));
        const TextSpec& spec = kTextFields.at(std::string(r->name));
        EXPECT_EQ(fieldName(r->field), spec.field);
        // The controller holding a field's text must be named after the field with a "controller"
        // suffix, for example kazuhaem and kazuhaemcontroller.
        EXPECT_EQ(controllerName(r->controller), spec.field + "controller");
        S s;
        // The field starts showing its initial value's text.
        EXPECT_EQ(fieldText(*r, s), (s.*(r->controller)).text);
        bool redraw = false;
        // Clearing the text must still redraw, empty the shown text, and set the value to 0. Both
        // branches below check the 0 before typing.
        Names changed = fire(*r, s, HandlerArg::typed(""), &redraw);
        EXPECT_TRUE(redraw);
        EXPECT_EQ(fieldText(*r, s), "");
        // A whole-number field must have the Whole form, and its maxLength must equal the digit
        // count from kTextFields.
        if (spec.maxDigits > 0) {
            EXPECT_EQ(r->textForm, TextForm::Whole);
            EXPECT_EQ(r->maxLength, spec.maxDigits);
            EXPECT_EQ(*fieldValue(r->field, s), 0.0);
            // For 3 digits this is "007". It must be admitted and read as 7, while "0071" is one
            // character too many and must be refused.
            const std::string digits = std::string(spec.maxDigits - 1, '0') + "7";  // "07", "007", "0007"
            EXPECT_TRUE(wholeTextAdmitted(digits, r->maxLength));
            EXPECT_FALSE(wholeTextAdmitted(digits + "1", r->maxLength));
            changed = fire(*r, s, HandlerArg::typed(digits));
            EXPECT_EQ(*fieldValue(r->field, s), 7.0);
        } else {
            EXPECT_EQ(r->textForm, TextForm::Decimal);
            EXPECT_EQ(*fieldValue(r->field, s), 0.0);
            // A decimal field has no digit limit here and must read the fraction exactly as typed.
            changed = fire(*r, s, HandlerArg::typed("123.45"));
            EXPECT_EQ(*fieldValue(r->field, s), 123.45);
        }
        // Only the last fire is checked. A typed number must change both the value and the
        // controller's text, and nothing else.
        const std::set<std::string> both{spec.field, spec.field + "controller"};
        EXPECT_EQ(std::set<std::string>(changed.begin(), changed.end()), both);
    }
}

// These rows are set to the custom character, for which they are shown (see the show-rule test). A
// tap asking for the chip to turn off must leave the state unchanged, still redraw, and keep the
// chip selected.
TEST(BuffHandlers, CaptionChipsOfTheCustomCharacterAreAlwaysSelectedAndWriteNothing) {
    for (const HandlerRow* r : rowsOfKind(buffHandlerRows(), HandlerKind::DisplayOnly)) {
        SCOPED_TRACE(std::string(r->name));
        S s;
        s.character = "diy";
        bool redraw = false;
        EXPECT_TRUE(fire(*r, s, HandlerArg::selected(false), &redraw).empty());
        EXPECT_TRUE(redraw);
        EXPECT_TRUE(chipSelected(*r, s));
    }
}

TEST(BuffHandlers, DendroResonanceStepsExistOnlyWithTheBaseStep) {
    S s;
    // Switching a step on from the initial state also switches the base dendro2On on.
    fire(row("toggleDendro2p1"), s, HandlerArg::selected(true));
    EXPECT_TRUE(s.dendro2On);
    EXPECT_TRUE(s.dendro2p1On);
    // The second step is switched on while the base is already on, so only its own field needs
    // checking.
    fire(row("toggleDendro2p2"), s, HandlerArg::selected(true));
    EXPECT_TRUE(s.dendro2p2On);

    // Switching one step off leaves the others.
    EXPECT_EQ(fire(row("toggleDendro2p1"), s, HandlerArg::selected(false)), Names{"dendro2p1On"});
    EXPECT_TRUE(s.dendro2On);
    EXPECT_TRUE(s.dendro2p2On);

    // Switching the base off clears both steps; switching it on brings none back.
    fire(row("toggleDendro2p1"), s, HandlerArg::selected(true));
    EXPECT_EQ(fire(row("toggleDendro2"), s, HandlerArg::selected(false)),
              (Names{"dendro2On", "dendro2p1On", "dendro2p2On"}));
    // Turning the base back on writes only dendro2On. The steps stay off until switched on again.
    EXPECT_EQ(fire(row("toggleDendro2"), s, HandlerArg::selected(true)), Names{"dendro2On"});
    EXPECT_FALSE(s.dendro2p1On);
    EXPECT_FALSE(s.dendro2p2On);
}

TEST(BuffHandlers, GorouThreeGeoBringsOneGeoOnButNotOff) {
    S s;
    // The 3-Geo chip switches the 1-Geo chip on, but switching it off writes only its own field.
    fire(row("toggleGoroue3"), s, HandlerArg::selected(true));
    EXPECT_TRUE(s.goroue3On);
    EXPECT_TRUE(s.goroue1On);
    EXPECT_EQ(fire(row("toggleGoroue3"), s, HandlerArg::selected(false)), Names{"goroue3On"});
    EXPECT_TRUE(s.goroue1On);
    // The 1-Geo chip alone never touches the 3-Geo one.
    s.goroue3On = true;
    EXPECT_EQ(fire(row("toggleGoroue1"), s, HandlerArg::selected(false)), Names{"goroue1On"});
    EXPECT_TRUE(s.goroue3On);
}

TEST(BuffHandlers, FaruzanBurstCopiesItsStateToTheTalentChip) {
    S s;
    // The burst copies its new state into faruzantalentOn when switched on and when switched off.
    // The talent chip writes only its own field.
    fire(row("toggleFaruzanq"), s, HandlerArg::selected(true));
    EXPECT_TRUE(s.faruzanqOn);
    EXPECT_TRUE(s.faruzantalentOn);
    fire(row("toggleFaruzantalent"), s, HandlerArg::selected(false));
    EXPECT_FALSE(s.faruzantalentOn);
    EXPECT_TRUE(s.faruzanqOn);
    // Switching the burst off switches the talent off too, even when it was on on its own.
    fire(row("toggleFaruzantalent"), s, HandlerArg::selected(true));
    // The talent is on here by its own tap, yet switching the burst off still clears it.
    fire(row("toggleFaruzanq"), s, HandlerArg::selected(false));
    EXPECT_FALSE(s.faruzanqOn);
    EXPECT_FALSE(s.faruzantalentOn);
}

TEST(BuffHandlers, NahidaBuffChipsShareTheirFieldsWithTheConstellationChips) {
    // "Nahida C2(Bloom)" writes the "-2" field and "Nahida C2(Quicken)" the "-1" field.
    S s;
    // Each fire changes exactly one field, so neither chip writes the other's field.
    EXPECT_EQ(fire(row("toggleNahidaC2Quicken"), s, HandlerArg::selected(true)), Names{"nahidaconstellation2On1"});
    EXPECT_EQ(fire(row("toggleNahidaC2Bloom"), s, HandlerArg::selected(true)), Names{"nahidaconstellation2On2"});
}

TEST(BuffHandlers, ShowRulesHideRaidensOwnBuffForRaidenAndTheMultipliersForOthers) {
    S s;
    const Names raidenRows{"toggleRaidene", "onRaidenelvSelected"};
    const std::set<std::string> diyRows{"refreshDiyNormalAttackDMG", "onManualnormalatkEdited",
                                        "refreshDiyChargedAttackDMG", "onManualchargedatkEdited",
                                        "refreshDiyPlungeDamage", "onManualplungeatkEdited",
                                        "refreshDiyElementalSkillDMG", "onManualelementalskillEdited",
                                        "refreshDiyElementalBurstDMG", "onManualelementalburstEdited"};
    // The lambda overwrites the shared state's character and collects the names of the rows that
    // controlShown hides for it. Only character changes between calls, so the calls can run in any
    // order.
    auto hidden = [&](const std::string& character) {
        s.character = character;
        std::set<std::string> out;
        for (const auto& r : buffHandlerRows())
            if (!controlShown(r, s)) out.emplace(r.name);
        return out;
    };
    std::set<std::string> forRaiden(diyRows);
    forRaiden.insert(raidenRows.begin(), raidenRows.end());
    // Raiden hides the custom multipliers plus Raiden's own buff switch and level list. Another
    // character, such as Ganyu, hides only the multipliers. The custom character hides nothing.
    EXPECT_EQ(hidden("raiden"), forRaiden);
    EXPECT_EQ(hidden("ganyu"), diyRows);
    EXPECT_EQ(hidden("diy"), std::set<std::string>{});
}

}  // namespace
