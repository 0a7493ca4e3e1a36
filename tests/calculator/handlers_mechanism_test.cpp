// The handler mechanism: each of the eight kinds writes by its rule, the further-write steps run
// in order, what a control shows, the registry, the reaction chips and the input forms.
#include "calculator/handlers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../equipment/changed_fields.h"
#include "calculator/input_forms.h"

using namespace korvath;
using korvath::testing_support::changedFields;
using S = MyHomePageState;

namespace {

using Names = std::vector<std::string>;

TEST(HandlerKinds, SwitchStoresTheChipsNewStateSoATapFlipsAndTwoTapsRestore) {
    S s;
    const auto row = toggle("toggleDiyAggravate", &S::aggravateOn);
    // aggravateOn starts false in a fresh state, so the chip starts unselected.
    ASSERT_FALSE(chipSelected(row, s));
    // The chip hands over the opposite of what it shows.
    EXPECT_TRUE(runHandler(row, s, HandlerArg::selected(!chipSelected(row, s))));
    // The switch stores whatever it is handed, so the flip comes from the argument the chip
    // passes, not from the handler.
    EXPECT_TRUE(s.aggravateOn);
    EXPECT_TRUE(chipSelected(row, s));
    // A second tap hands over false and brings the field back to where it started.
    runHandler(row, s, HandlerArg::selected(!chipSelected(row, s)));
    EXPECT_FALSE(s.aggravateOn);
}

TEST(HandlerKinds, DisplayOnlyWritesNothingButAsksForARedraw) {
    S s;
    const S before = s;
    // With no showing rule the chip is reported selected, even though nothing was written.
    const auto always = refresh("refreshDiyNormalAttackDMG");
    EXPECT_TRUE(runHandler(always, s, HandlerArg::selected(false)));
    EXPECT_EQ(changedFields(before, s), Names{});
    EXPECT_TRUE(chipSelected(always, s));

    // A display-only chip that shows a switch other code sets follows that switch only.
    const auto follows = refresh("refreshXiaoConquerorEvil").showing(&S::xiaobaneofallevilOn);
    EXPECT_FALSE(chipSelected(follows, s));
    // Handing it true writes nothing, so the chip stays unselected until the field itself is set
    // elsewhere.
    runHandler(follows, s, HandlerArg::selected(true));
    EXPECT_FALSE(chipSelected(follows, s));
    s.xiaobaneofallevilOn = true;
    EXPECT_TRUE(chipSelected(follows, s));

    // selectedWhen takes any predicate of the state. Here the chip is selected only when
    // kagurastack equals 3, so 2 shows it off and 3 shows it on.
    const auto byCount = refresh("refreshKaguraDMG").selectedWhen([](const S& st) { return st.kagurastack == 3; });
    s.kagurastack = 2;
    EXPECT_FALSE(chipSelected(byCount, s));
    s.kagurastack = 3;
    EXPECT_TRUE(chipSelected(byCount, s));
}

TEST(HandlerKinds, InertDoesNothingAndAsksForNoRedraw) {
    S s;
    const S before = s;
    // ignoreSelection is one shared row used by many chips; what it shows comes from the ChipShows
    // handed to chipSelected.
    const HandlerRow& inert = ignoreSelection();
    EXPECT_EQ(inert.name, "ignoreSelection");
    EXPECT_FALSE(requestsRedraw(inert));
    // runHandler returns false, in line with requestsRedraw, and no field changes.
    EXPECT_FALSE(runHandler(inert, s, HandlerArg::selected(true)));
    EXPECT_EQ(changedFields(before, s), Names{});
    // The shared row shows what its chip says.
    s.gladiator2pc = false;
    EXPECT_FALSE(chipSelected(inert, s, ChipShows::switchField(&S::gladiator2pc)));
    s.gladiator2pc = true;
    EXPECT_TRUE(chipSelected(inert, s, ChipShows::switchField(&S::gladiator2pc)));
    EXPECT_FALSE(chipSelected(inert, s, ChipShows::never()));
    // With no ChipShows given, the inert row reports selected.
    EXPECT_TRUE(chipSelected(inert, s));
}

TEST(HandlerKinds, ChoiceSetRewritesTheSameValueAndSetOrClearClears) {
    S s;
    const auto set25 = pick("pickXiaoConquerorEvilAt25", &S::xiaoconquerorpercent, 25, ChoiceForm::Set);
    const auto set5 = pick("pickXiaoConquerorEvilAt5", &S::xiaoconquerorpercent, 5, ChoiceForm::Set);
    // A fresh state holds 25, so that chip starts selected.
    ASSERT_EQ(s.xiaoconquerorpercent, 25);
    EXPECT_TRUE(chipSelected(set25, s));
    EXPECT_FALSE(chipSelected(set5, s));
    // Deselecting the selected Set chip writes 25 again, so the group keeps a selected chip.
    EXPECT_TRUE(runHandler(set25, s, HandlerArg::selected(false)));
    EXPECT_EQ(s.xiaoconquerorpercent, 25);
    runHandler(set5, s, HandlerArg::selected(true));
    EXPECT_EQ(s.xiaoconquerorpercent, 5);
    EXPECT_TRUE(chipSelected(set5, s));
    EXPECT_FALSE(chipSelected(set25, s));

    const auto serpent5 = pick("pickSerpentAt5", &S::serpentstack, 5, ChoiceForm::SetOrClear);
    const auto serpent4 = pick("pickSerpentAt4", &S::serpentstack, 4, ChoiceForm::SetOrClear);
    ASSERT_EQ(s.serpentstack, 5);
    // Deselecting a SetOrClear chip writes 0, a value no chip in the group holds, so both show
    // unselected; picking 4 afterwards simply overwrites it.
    runHandler(serpent5, s, HandlerArg::selected(false));
    EXPECT_EQ(s.serpentstack, 0);
    EXPECT_FALSE(chipSelected(serpent5, s));
    EXPECT_FALSE(chipSelected(serpent4, s));
    runHandler(serpent5, s, HandlerArg::selected(true));
    EXPECT_EQ(s.serpentstack, 5);
    runHandler(serpent4, s, HandlerArg::selected(true));
    EXPECT_EQ(s.serpentstack, 4);
}

TEST(HandlerKinds, SliderCutsThePositionTowardZero) {
    S s;
    // The numbers are minimum, maximum and step count: 0 to 60 in 60 steps.
    const auto row = slider("onRaidenResolveStackChanged", &S::raidenresolvestack, 0, 60, 60);
    // Positions are cut toward zero, not rounded: 4.8 stores 4 and 59.999 stores 59.
    // sliderPosition then reports the stored whole number, so the thumb jumps back to it.
    for (const auto& [position, stored] : {std::pair{0.0, 0}, {4.8, 4}, {10.888, 10}, {59.999, 59}, {60.0, 60}}) {
        EXPECT_TRUE(runHandler(row, s, HandlerArg::at(position)));
        EXPECT_EQ(s.raidenresolvestack, stored) << position;
        EXPECT_DOUBLE_EQ(sliderPosition(row, s), stored);
    }
}

TEST(HandlerKinds, ListStoresTheChosenItem) {
    S s;
    // Items run over each whole number from 1 to 4, which gives four items with values 1 and 4 at
    // the ends.
    const auto row = list("onYelanPartyElementalTypesSelected", &S::yelanpartynum, 1, 4);
    EXPECT_TRUE(runHandler(row, s, HandlerArg::chosen(3)));
    EXPECT_EQ(s.yelanpartynum, 3);
    EXPECT_EQ(listCurrentValue(row, s), 3);
    const auto items = listItems(row);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items.front().value, 1);
    EXPECT_EQ(items.back().value, 4);
    EXPECT_TRUE(items.front().key.empty());
}

TEST(HandlerKinds, TextStoresTheNumberReadAndKeepsTheTextInTheController) {
    S s;
    // Empty text reads as 0 and is still written, so both the number and the controller count as
    // changed.
    const auto whole = wholeText("onBennetbasicatkEdited", &S::bennetbasicatk, 3, &S::bennetbasicatkcontroller);
    const S before = s;
    EXPECT_TRUE(runHandler(whole, s, HandlerArg::typed("")));
    EXPECT_EQ(s.bennetbasicatk, 0);
    EXPECT_EQ(s.bennetbasicatkcontroller.text, "");
    EXPECT_EQ(fieldText(whole, s), "");
    EXPECT_EQ(changedFields(before, s), (Names{"bennetbasicatk", "bennetbasicatkcontroller"}));
    runHandler(whole, s, HandlerArg::typed("0"));
    EXPECT_EQ(s.bennetbasicatk, 0);
    // Leading zeros are dropped from the number, while the controller keeps the text as typed.
    runHandler(whole, s, HandlerArg::typed("012"));
    EXPECT_EQ(s.bennetbasicatk, 12);
    EXPECT_EQ(fieldText(whole, s), "012");

    const auto decimal = decimalText("onManualnormalatkEdited", &S::manualnormalatk, &S::manualnormalatkcontroller);
    runHandler(decimal, s, HandlerArg::typed(""));
    EXPECT_EQ(s.manualnormalatk, 0.0);
    runHandler(decimal, s, HandlerArg::typed("123.45"));
    EXPECT_EQ(s.manualnormalatk, 123.45);
    // A trailing point, as left mid-typing, reads as the whole number before it.
    runHandler(decimal, s, HandlerArg::typed("12."));
    EXPECT_EQ(s.manualnormalatk, 12.0);

    // Without a controller the field keeps its own text; the handler stores only the number.
    const auto bare = wholeText("onNahidaPartyHighestEMEdited", &S::partyhighestEM, 4);
    const S beforeBare = s;
    // Only the number changes, and fieldText has no text to report.
    runHandler(bare, s, HandlerArg::typed("1200"));
    EXPECT_EQ(s.partyhighestEM, 1200);
    EXPECT_EQ(fieldText(bare, s), std::nullopt);
    EXPECT_EQ(changedFields(beforeBare, s), Names{"partyhighestEM"});
}

TEST(HandlerKinds, CheckBoxStoresTheTickedState) {
    S s;
    // The checkbox's field starts ticked in a fresh state.
    const auto row = check("onNahidaUseNahidasEMChecked", &S::nahidaEMashighestOn);
    ASSERT_TRUE(checkTicked(row, s));
    EXPECT_TRUE(runHandler(row, s, HandlerArg::selected(false)));
    EXPECT_FALSE(s.nahidaEMashighestOn);
    EXPECT_FALSE(checkTicked(row, s));
}

TEST(HandlerSteps, BeforeRunsAheadOfTheKindsWriteAndThenAfterIt) {
    S s;
    // The count is written first, whatever the new state; the step after sees the new count.
    const auto yae = toggle("toggleYaeC2", &S::yaec2On).before([](S& st, const HandlerArg&) {
        st.yaesesshousakuralv = 3;
    });
    s.yaesesshousakuralv = 4;
    runHandler(yae, s, HandlerArg::selected(false));
    EXPECT_EQ(s.yaesesshousakuralv, 3);
    EXPECT_FALSE(s.yaec2On);

    const auto yelan = slider("onYelanDMGBonusChanged", &S::yelanadaptseconds, 0, 14, 14)
                           .then([](S& st, const HandlerArg&) { st.yelanadaptDMGpercent = 1 + st.yelanadaptseconds * 3.5; });
    // The after step reads the field the slider just wrote: 14 gives 1 + 14 × 3.5 = 50. 0.7 is cut
    // to 0 first and gives 1, not the 3.45 the raw position would give.
    runHandler(yelan, s, HandlerArg::at(14.0));
    EXPECT_EQ(s.yelanadaptseconds, 14);
    EXPECT_EQ(s.yelanadaptDMGpercent, 50.0);
    runHandler(yelan, s, HandlerArg::at(0.7));
    EXPECT_EQ(s.yelanadaptseconds, 0);
    EXPECT_EQ(s.yelanadaptDMGpercent, 1.0);
}

TEST(SliderStops, KeysAreComputedInWholeNumbersAndTheLastIsTheMaximum) {
    S s;
    // The expected stops match min + (max − min) × i / steps cut toward zero: 1 + 89 × 1/9 = 10.89
    // gives 10. The last stop is the maximum itself.
    EXPECT_EQ(sliderKeys(slider("a", &S::level, 1, 90, 9), s),
              (std::vector<int>{1, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(sliderKeys(slider("b", &S::weaponlv, 1, 90, 18), s),
              (std::vector<int>{1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}));
    // For 1 to 20 in 5 steps, 1 + 19/5 = 4.8 gives 4, and 8.6, 12.4 and 16.2 give 8, 12 and 16.
    EXPECT_EQ(sliderKeys(slider("c", &S::flv, 1, 20, 5), s), (std::vector<int>{1, 4, 8, 12, 16, 20}));
    // 1 to 2 in 30 steps: 1 at every stop but the right end.
    const auto eula = sliderKeys(slider("d", &S::eulagrimheartstack, 1, 2, 30), s);
    ASSERT_EQ(eula.size(), 31u);
    EXPECT_EQ(eula[29], 1);
    EXPECT_EQ(eula[30], 2);
    // Continuous: every whole number.
    const auto enemy = sliderKeys(slider("e", &S::enemylv, 1, 100, 0), s);
    ASSERT_EQ(enemy.size(), 100u);
    EXPECT_EQ(enemy.front(), 1);
    EXPECT_EQ(enemy.back(), 100);
}

TEST(SliderStops, IndexIsTheStopHoldingTheFieldsValue) {
    S s;
    const auto level = slider("onLevelChanged", &S::level, 1, 90, 9);
    s.level = 80;
    // 80 is the ninth stop of 1, 10, …, 90, hence index 8.
    EXPECT_EQ(sliderIndex(level, s), 8);
    s.level = 1;
    EXPECT_EQ(sliderIndex(level, s), 0);
    s.level = 90;
    EXPECT_EQ(sliderIndex(level, s), 9);
    s.level = 85;  // not a key (only an import could bring it): the stop below
    EXPECT_EQ(sliderIndex(level, s), 8);

    const auto eula = slider("d", &S::eulagrimheartstack, 1, 2, 30);
    s.eulagrimheartstack = 1;
    // Thirty stops hold 1 and the index found is the first of them, 0; 2 is held only by the last
    // stop, 30.
    EXPECT_EQ(sliderIndex(eula, s), 0);
    s.eulagrimheartstack = 2;
    EXPECT_EQ(sliderIndex(eula, s), 30);

    // A range that moves with the state.
    const auto ayato = slider("onAyatoNamisenStackChanged", &S::ayatonamisenstack, 0, 4, 4)
                           .withRange([](const S& st) { return st.ayatoc2On ? SliderRange{0, 5, 5} : SliderRange{0, 4, 4}; });
    // The range is computed from the state each time keys are asked for, so setting ayatoc2On
    // moves the top stop from 4 to 5.
    EXPECT_EQ(sliderKeys(ayato, s).back(), 4);
    s.ayatoc2On = true;
    EXPECT_EQ(sliderKeys(ayato, s).back(), 5);
}

TEST(ReactionOptions, ShownByElementAndBothForTheCustomCharacter) {
    auto labels = [](std::string_view character) {
        std::vector<std::string> out;
        for (const auto& o : reactionOptionsShown(character)) out.emplace_back(o.label);
        return out;
    };
    // diy gets both chips, Aggravate first; raiden and keqing get Aggravate only, nahida gets
    // Spread only, and ganyu, hutao and an unknown name get none.
    EXPECT_EQ(labels("diy"), (Names{"Aggravate On", "Spread On"}));
    EXPECT_EQ(labels("raiden"), (Names{"Aggravate On"}));
    EXPECT_EQ(labels("nahida"), (Names{"Spread On"}));
    EXPECT_EQ(labels("ganyu"), Names{});
    EXPECT_EQ(labels("hutao"), Names{});
    EXPECT_EQ(labels("nobody"), Names{});

    // Each chip shows its own field, and a hidden chip's field keeps its value.
    S s;
    const auto shown = reactionOptionsShown("keqing");
    ASSERT_EQ(shown.size(), 1u);
    // Options point at the registry's own rows, so firing one writes the same aggravateOn as the
    // diy switch.
    EXPECT_EQ(shown[0].row, findHandler("toggleDiyAggravate"));
    runHandler(*shown[0].row, s, HandlerArg::selected(true));
    EXPECT_TRUE(s.aggravateOn);
    s.character = "ganyu";
    // Moving to a character with no options hides the chip but leaves aggravateOn true.
    EXPECT_TRUE(reactionOptionsShown(s.character).empty());
    EXPECT_TRUE(s.aggravateOn);
    // Index 1 is Spread because diy's options come in the order asserted above.
    const auto spread = reactionOptionsShown("diy")[1];
    EXPECT_EQ(spread.row->name, "toggleDiySpread");
    EXPECT_FALSE(chipSelected(*spread.row, s));
    EXPECT_TRUE(chipSelected(*reactionOptionsShown("diy")[0].row, s));
}

TEST(Registry, NamesAreUniqueAndFollowTheirKindsNaming) {
    std::set<std::string_view> seen;
    // Walks each registered row. Its name must be new to the set, and findHandler must return the
    // same row pointer.
    for (const HandlerRow* row : allHandlers()) {
        EXPECT_TRUE(seen.insert(row->name).second) << "duplicate " << row->name;
        EXPECT_EQ(findHandler(row->name), row) << row->name;
        const std::string_view n = row->name;
        // ends requires the name to be strictly longer than the suffix, so a name that is only the
        // suffix fails.
        auto ends = [&](std::string_view suffix) { return n.size() > suffix.size() && n.substr(n.size() - suffix.size()) == suffix; };
        switch (row->kind) {
        case HandlerKind::Switch: EXPECT_TRUE(n.starts_with("toggle")) << n; break;
        case HandlerKind::DisplayOnly: EXPECT_TRUE(n.starts_with("refresh")) << n; break;
        // Only two names may be Inert: the shared ignoreSelection row and onArtifactCardTapped.
        case HandlerKind::Inert: EXPECT_TRUE(n == "ignoreSelection" || n == "onArtifactCardTapped") << n; break;
        case HandlerKind::Choice: EXPECT_TRUE(n.starts_with("pick")) << n; break;
        case HandlerKind::Slider: EXPECT_TRUE(n.starts_with("on") && ends("Changed")) << n; break;
        case HandlerKind::List: EXPECT_TRUE(n.starts_with("on") && ends("Selected")) << n; break;
        case HandlerKind::Text: EXPECT_TRUE(n.starts_with("on") && ends("Edited")) << n; break;
        case HandlerKind::CheckBox: EXPECT_TRUE(n.starts_with("on") && ends("Checked")) << n; break;
        }
        // Every writing kind has a field; chips of kinds 2 and 3 have none.
        const bool writes = row->kind != HandlerKind::DisplayOnly && row->kind != HandlerKind::Inert;
        // field holds std::monostate exactly when the row writes nothing.
        EXPECT_EQ(!std::holds_alternative<std::monostate>(row->field), writes) << n;
    }
    EXPECT_EQ(findHandler("noSuchHandler"), nullptr);
    // findHandler returns the very row that ignoreSelection() hands out.
    EXPECT_EQ(findHandler("ignoreSelection"), &ignoreSelection());
}

TEST(InputForms, WholeNumbersAdmitDigitsUpToTheFieldsLength) {
    struct Case { const char* text; int max; bool admitted; };
    // Only digits are admitted, at most max characters with leading zeros counted: "0012" fails at
    // 3 but passes at 4, and "100" fails at 2. Empty text passes, so a field can be cleared.
    for (const Case& c : {Case{"", 3, true}, {"0", 3, true}, {"012", 3, true}, {"0012", 3, false}, {"0012", 4, true},
                          {"12345", 4, false}, {"1.5", 4, false}, {"-1", 4, false}, {"1e3", 4, false}, {" 12", 4, false},
                          {"99", 2, true}, {"100", 2, false}})
        EXPECT_EQ(wholeTextAdmitted(c.text, c.max), c.admitted) << c.text << " max " << c.max;
}

TEST(InputForms, DecimalNumbersAdmitSixDigitsOnePointAndTwoDecimals) {
    struct Case { const char* text; bool admitted; };
    // The form takes up to six digits, then at most one point and two decimals. A trailing point
    // passes so typing can reach "123.4"; a leading point, a second point, signs, exponents,
    // letters and commas do not.
    for (const Case& c : {Case{"", true}, {"0", true}, {"123", true}, {"123.", true}, {"123.4", true}, {"123.45", true},
                          {"123.456", false}, {"1.2.3", false}, {".5", false}, {"-1", false}, {"1e5", false},
                          {"12a", false}, {"1,5", false},
                          // at most six digits before the point: every admitted text is finite
                          {"999999.99", true}, {"1234567", false}, {"1234567.5", false}})
        EXPECT_EQ(decimalTextAdmitted(c.text), c.admitted) << c.text;
}

TEST(InputForms, EmptyOrUnreadableTextReadsAsZero) {
    // Empty, non-digit and too-large text all read as 0 here.
    EXPECT_EQ(readWholeText(""), 0);
    EXPECT_EQ(readWholeText("0"), 0);
    EXPECT_EQ(readWholeText("0012"), 12);
    EXPECT_EQ(readWholeText("1200"), 1200);
    EXPECT_EQ(readWholeText("abc"), 0);
    EXPECT_EQ(readWholeText("12x"), 0);
    EXPECT_EQ(readWholeText("99999999999999"), 0);  // does not fit: unreadable
    EXPECT_EQ(readDecimalText(""), 0.0);
    // Decimal reading drops leading zeros as well: "0012.50" reads as 12.5.
    EXPECT_EQ(readDecimalText("0012.50"), 12.5);
    EXPECT_EQ(readDecimalText("12."), 12.0);
    EXPECT_EQ(readDecimalText("0.1"), 0.1);
    EXPECT_EQ(readDecimalText("x"), 0.0);
}

}  // namespace
