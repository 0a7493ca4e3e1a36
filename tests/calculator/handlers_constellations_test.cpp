// The "Constellation" handler table: every handler fires by the rule of its kind, writes only
// its own fields and asks for one redraw; each block shows for its character only, whatever the
// constellation level; Yae's and Ayato's constellation 2 reset their counts; Nahida's two
// constellation 2 chips share their fields with the buff chips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handler_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;
using S = MyHomePageState;

namespace {

// Expected contents of the constellation table, in the order the first test requires: handler
// name, kind, the character whose block holds it and the fields it may change. Choice rows add the
// value stored and its form. Yae's and Ayato's C2 rows list the count field ahead of the switch
// field. Nahida's C21 writes ...On2 while C22 writes ...On1, as the last test in the file checks.
const std::vector<ExpectedRow> kExpected = {
    {"toggleGanyuC1", HandlerKind::Switch, "ganyu", {"ganyuc1On"}},
    {"toggleYoimiyaProcessionBonfires", HandlerKind::Switch, "yoimiya", {"yoimiyabonfiresOn"}},
    {"toggleAyakaC4", HandlerKind::Switch, "ayaka", {"ayakac4On"}},
    {"toggleAyakaC6", HandlerKind::Switch, "ayaka", {"ayakac6On"}},
    {"toggleRaidenC2", HandlerKind::Switch, "raiden", {"raidenc2On"}},
    {"toggleHutaoC2", HandlerKind::Switch, "hutao", {"hutaoc2On"}},
    {"toggleHutaoC6", HandlerKind::Switch, "hutao", {"hutaoc6On"}},
    {"toggleEulaC1", HandlerKind::Switch, "eula", {"eulac1On"}},
    {"toggleEulaC4", HandlerKind::Switch, "eula", {"eulac4On"}},
    {"toggleIttoC6", HandlerKind::Switch, "itto", {"ittoc6On"}},
    {"toggleYaeC2", HandlerKind::Switch, "yae", {"yaesesshousakuralv", "yaec2On"}},
    {"toggleYaeC4", HandlerKind::Switch, "yae", {"yaec4On"}},
    {"toggleYaeC6", HandlerKind::Switch, "yae", {"yaec6On"}},
    {"toggleAyatoC1", HandlerKind::Switch, "ayato", {"ayatoc1On"}},
    {"toggleAyatoC2", HandlerKind::Switch, "ayato", {"ayatonamisenstack", "ayatoc2On"}},
    {"toggleAyatoC6", HandlerKind::Switch, "ayato", {"ayatoc6On"}},
    {"toggleXianglingC1", HandlerKind::Switch, "xiangling", {"xianglingc1On"}},
    {"toggleXianglingC2", HandlerKind::Switch, "xiangling", {"xianglingc2On"}},
    {"toggleXianglingC6", HandlerKind::Switch, "xiangling", {"xianglingc6On"}},
    {"toggleXingqiuC2", HandlerKind::Switch, "xingqiu", {"xingqiuc2On"}},
    {"toggleXingqiuC4", HandlerKind::Switch, "xingqiu", {"xingqiuc4On"}},
    {"toggleYelanC2", HandlerKind::Switch, "yelan", {"yelanc2On"}},
    {"toggleYelanC4", HandlerKind::Switch, "yelan", {"yelanc4On"}},
    {"onYelanConstellation4StackSelected", HandlerKind::List, "yelan", {"yelanc4stack"}},
    {"toggleYelanC6", HandlerKind::Switch, "yelan", {"yelanc6On"}},
    {"toggleKokomiC1", HandlerKind::Switch, "kokomi", {"kokomic1On"}},
    {"toggleKokomiC2", HandlerKind::Switch, "kokomi", {"kokomic2On"}},
    {"toggleKokomiC6", HandlerKind::Switch, "kokomi", {"kokomic6On"}},
    {"toggleTighnariC1", HandlerKind::Switch, "tighnari", {"tighnaric1On"}},
    {"toggleTighnariC2", HandlerKind::Switch, "tighnari", {"tighnaric2On"}},
    {"toggleTighnariC41", HandlerKind::Switch, "tighnari", {"tighnaric4On1"}},
    {"toggleTighnariC42", HandlerKind::Switch, "tighnari", {"tighnaric4On2"}},
    {"toggleTighnariC6", HandlerKind::Switch, "tighnari", {"tighnaric6On"}},
    {"toggleNilouC1", HandlerKind::Switch, "nilou", {"nilouc1On"}},
    {"toggleNilouC2", HandlerKind::Switch, "nilou", {"nilouc2On"}},
    {"toggleNilouC4", HandlerKind::Switch, "nilou", {"nilouc4On"}},
    {"toggleNilouC6", HandlerKind::Switch, "nilou", {"nilouc6On"}},
    {"toggleCynoC2", HandlerKind::Switch, "cyno", {"cynoc2On"}},
    {"pickCynoC2At1", HandlerKind::Choice, "cyno", {"cynoc2stack"}, 1, ChoiceForm::Set},
    {"pickCynoC2At2", HandlerKind::Choice, "cyno", {"cynoc2stack"}, 2, ChoiceForm::Set},
    {"pickCynoC2At3", HandlerKind::Choice, "cyno", {"cynoc2stack"}, 3, ChoiceForm::Set},
    {"pickCynoC2At4", HandlerKind::Choice, "cyno", {"cynoc2stack"}, 4, ChoiceForm::Set},
    {"pickCynoC2At5", HandlerKind::Choice, "cyno", {"cynoc2stack"}, 5, ChoiceForm::Set},
    {"toggleNahidaC21", HandlerKind::Switch, "nahida", {"nahidaconstellation2On2"}},
    {"toggleNahidaC22", HandlerKind::Switch, "nahida", {"nahidaconstellation2On1"}},
    {"toggleNahidaC4", HandlerKind::Switch, "nahida", {"nahidac4On"}},
    {"onNahidaSeedsSkandhaCountSelected", HandlerKind::List, "nahida", {"nahidaseedscount"}},
    {"toggleNahidaC6", HandlerKind::Switch, "nahida", {"nahidac6On"}},
    {"toggleKeqingC1", HandlerKind::Switch, "keqing", {"keqingc1On"}},
    {"toggleKeqingC4", HandlerKind::Switch, "keqing", {"keqingc4On"}},
    {"toggleKeqingC6", HandlerKind::Switch, "keqing", {"keqingc6On"}},
    {"pickKeqingC6At1", HandlerKind::Choice, "keqing", {"keqingc6stack"}, 1, ChoiceForm::Set},
    {"pickKeqingC6At2", HandlerKind::Choice, "keqing", {"keqingc6stack"}, 2, ChoiceForm::Set},
    {"pickKeqingC6At3", HandlerKind::Choice, "keqing", {"keqingc6stack"}, 3, ChoiceForm::Set},
    {"toggleFischlC1", HandlerKind::Switch, "fischl", {"fischlc1On"}},
    {"toggleFischlC2", HandlerKind::Switch, "fischl", {"fischlc2On"}},
    {"toggleFischlC4", HandlerKind::Switch, "fischl", {"fischlc4On"}},
    {"toggleFischlC6", HandlerKind::Switch, "fischl", {"fischlc6On"}},
    {"toggleWandererC1", HandlerKind::Switch, "wanderer", {"wandererc1On"}},
    {"toggleWandererC2", HandlerKind::Switch, "wanderer", {"wandererc2On"}},
    {"onWandererStackChanged", HandlerKind::Slider, "wanderer", {"wandererc2stack"}},
    {"toggleWandererC6", HandlerKind::Switch, "wanderer", {"wandererc6On"}},
};

// Looks a handler up by name in the constellation table only, so a rename must be made in
// kExpected as well as in the table.
const HandlerRow& row(std::string_view name) { return rowOrFail(constellationHandlerRows(), name); }

// Hands the table, kExpected and one kind's check to checkEachOfKind, which keeps each per-kind
// test below to a single line.
void fireEach(HandlerKind kind, void (*check)(const HandlerRow&, const ExpectedRow&)) {
    checkEachOfKind(constellationHandlerRows(), kExpected, kind, check);
}

TEST(ConstellationHandlers, TableHoldsEveryHandlerInScreenOrder) {
    expectSameRows(constellationHandlerRows(), kExpected);
    // The counts add up to the 62 rows above: 51 switches, 8 choices (five Cyno values and three
    // Keqing values), 2 lists and 1 slider. Adding a row means raising its count here too.
    const auto n = kindCounts(constellationHandlerRows());
    EXPECT_EQ(n.at(HandlerKind::Switch), 51);
    EXPECT_EQ(n.at(HandlerKind::Choice), 8);
    EXPECT_EQ(n.at(HandlerKind::List), 2);
    EXPECT_EQ(n.at(HandlerKind::Slider), 1);
    // With only four kinds present, this table holds no DisplayOnly, Inert, Text or CheckBox rows.
    EXPECT_EQ(n.size(), 4u);
}

TEST(ConstellationHandlers, SwitchesFlipTheirFieldAndNothingElse) { fireEach(HandlerKind::Switch, checkSwitch); }
// Every Choice row here uses ChoiceForm::Set, with values 1 to 5 for Cyno and 1 to 3 for Keqing.
TEST(ConstellationHandlers, ChoiceChipsStoreTheirValue) { fireEach(HandlerKind::Choice, checkChoice); }
// onWandererStackChanged is the only slider in this table.
TEST(ConstellationHandlers, WandererStackSliderStoresTheWholePart) { fireEach(HandlerKind::Slider, checkSlider); }

TEST(ConstellationHandlers, ListsStoreTheChosenItem) {
    // Both lists, Yelan's C4 stack and Nahida's seed count, are expected to offer the items 1 to
    // 4.
    for (const ExpectedRow& e : kExpected)
        if (e.kind == HandlerKind::List) checkList(row(e.name), e, {1, 2, 3, 4});
}

TEST(ConstellationHandlers, EachBlockIsShownOnlyForItsCharacterAtAnyConstellation) {
    for (const ExpectedRow& e : kExpected) {
        const HandlerRow& r = row(e.name);
        S s;
        s.character = std::string(e.subject);
        // Trying constellation 0 and 6 on the owning character shows the block is gated by
        // character alone; a block that also read s.cons would fail one of them.
        for (int cons : {0, 6}) {
            s.cons = cons;
            EXPECT_TRUE(controlShown(r, s)) << e.name;
        }
        // ganyu and wanderer own rows here, so the skip below keeps a row from being tested
        // against its own character.
        for (const char* other : {"tartaglia", "xiao", "zhongli", "diy", "ganyu", "wanderer"}) {
            if (e.subject == other) continue;
            s.character = other;
            EXPECT_FALSE(controlShown(r, s)) << e.name << " with " << other;
        }
    }
}

// The state starts with the switch on and the level at 4, one above the talent slider's top stop
// while the switch is off.
TEST(ConstellationHandlers, YaeC2PutsTheLevelAtThreeBeforeSwitching) {
    const HandlerRow& c2 = row("toggleYaeC2");
    EXPECT_NE(c2.beforeStep, nullptr);  // the count is written ahead of the switch
    S s;
    s.yaec2On = true;
    s.yaesesshousakuralv = 4;
    const S before = s;
    // The chip shows selected, so the tap hands over false; runHandler's result is expected true,
    // as for the other writing handlers.
    EXPECT_TRUE(runHandler(c2, s, HandlerArg::selected(!chipSelected(c2, s))));
    EXPECT_FALSE(s.yaec2On);
    EXPECT_EQ(s.yaesesshousakuralv, 3);
    EXPECT_EQ(changedFields(before, s), (Names{"yaec2On", "yaesesshousakuralv"}));
    // The slider lives in the talent table. With C2 off its stops are 1, 2 and 3, so the reset to
    // 3 leaves the level on a real stop (index 2) instead of the 4 that no stop holds.
    const HandlerRow* slider = rowNamed(talentHandlerRows(), "onYaeSesshouSakuraLVChanged");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(sliderKeys(*slider, s), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sliderKeys(*slider, s)[sliderIndex(*slider, s)], 3);
    // Turning the switch back on writes 3 again, because the before step writes the level whatever
    // the new state is.
    runHandler(c2, s, HandlerArg::selected(true));
    EXPECT_TRUE(s.yaec2On);
    EXPECT_EQ(s.yaesesshousakuralv, 3);
}

TEST(ConstellationHandlers, AyatoC2PutsTheStackAtFourEitherWay) {
    const HandlerRow& c2 = row("toggleAyatoC2");
    EXPECT_NE(c2.beforeStep, nullptr);
    S s;
    // From 0, turning C2 on lifts the stack to 4. From 5, turning it off brings it back to 4.
    // Either way the before step writes 4.
    s.ayatonamisenstack = 0;
    runHandler(c2, s, HandlerArg::selected(true));
    EXPECT_TRUE(s.ayatoc2On);
    EXPECT_EQ(s.ayatonamisenstack, 4);
    s.ayatonamisenstack = 5;
    const S before = s;
    EXPECT_TRUE(runHandler(c2, s, HandlerArg::selected(false)));
    EXPECT_FALSE(s.ayatoc2On);
    EXPECT_EQ(s.ayatonamisenstack, 4);
    EXPECT_EQ(changedFields(before, s), (Names{"ayatoc2On", "ayatonamisenstack"}));
    // With C2 off the talent slider tops out at 4, so a leftover stack of 5 would sit beyond its
    // range; the reset keeps it at the top stop.
    const HandlerRow* slider = rowNamed(talentHandlerRows(), "onAyatoNamisenStackChanged");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(sliderRange(*slider, s).max, 4);
}

TEST(ConstellationHandlers, SetFormCountsNeverClear) {
    S s;
    // Both chips store 3. A second run with false leaves the count at 3 and the chip selected,
    // because the Set form rewrites its value instead of clearing it. The two chips write
    // different fields, so sharing one state does not mix them.
    for (const char* name : {"pickKeqingC6At3", "pickCynoC2At3"}) {
        const HandlerRow& r = row(name);
        runHandler(r, s, HandlerArg::selected(true));
        runHandler(r, s, HandlerArg::selected(false));
        EXPECT_TRUE(chipSelected(r, s)) << name;
    }
    EXPECT_EQ(s.keqingc6stack, 3);
    EXPECT_EQ(s.cynoc2stack, 3);
}

TEST(ConstellationHandlers, NahidaC2ChipsAreTwinsOfTheBuffChips) {
    // "Constellation2-1" switches ...On2 with "Nahida C2(Bloom)"; "Constellation2-2" ...On1 with
    // "Nahida C2(Quicken)".
    const HandlerRow& c21 = row("toggleNahidaC21");
    const HandlerRow& c22 = row("toggleNahidaC22");
    S s;
    const S before = s;
    // C22 changes nahidaconstellation2On1 alone, matching its kExpected row.
    runHandler(c22, s, HandlerArg::selected(true));
    EXPECT_EQ(changedFields(before, s), Names{"nahidaconstellation2On1"});
    runHandler(c21, s, HandlerArg::selected(true));
    EXPECT_TRUE(s.nahidaconstellation2On2);
    // The buff chips are not in the constellation table, so they are found through the whole
    // registry with findHandler.
    const HandlerRow* quicken = findHandler("toggleNahidaC2Quicken");
    const HandlerRow* bloom = findHandler("toggleNahidaC2Bloom");
    ASSERT_NE(quicken, nullptr);
    ASSERT_NE(bloom, nullptr);
    // Both buff chips show selected without being tapped, because they read the two fields the
    // constellation chips just wrote.
    EXPECT_TRUE(chipSelected(*quicken, s));
    EXPECT_TRUE(chipSelected(*bloom, s));
    // Turning the Quicken chip off clears ...On1, which C22 reads, so C22 goes unselected while
    // C21, reading ...On2, stays selected.
    runHandler(*quicken, s, HandlerArg::selected(false));
    EXPECT_FALSE(chipSelected(c22, s));
    EXPECT_TRUE(chipSelected(c21, s));
}

}  // namespace
