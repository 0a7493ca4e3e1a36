// The "Artifact Bonus" handler table: every handler fires by the rule of its kind, writes only
// its own fields and asks for one redraw; "2 set" chips show while either slot holds the set,
// "4 set" and stack chips while both do; chips show the switches artifactstatcontrol derives;
// the inert chips change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/artifact_sets.h"
#include "equipment/artifact_stat_control.h"
#include "handler_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;
using S = MyHomePageState;

namespace {

// Expected set table in screen order. DisplayOnly rows write nothing and end with the switch their
// chip shows; the 0 and ChoiceForm::Set before it only fill the earlier positions. Glideddream
// choices store 0 to 3 under the Set form, while the other stack chips store 1 to n under
// SetOrClear.
const std::vector<ExpectedRow> kExpected = {
    {"toggleBlizzard2pc", HandlerKind::Switch, "blizzard", {"blizzard2pc"}},
    {"toggleBlizzard4pcCryo", HandlerKind::Switch, "blizzard", {"blizzard4pc"}},
    {"toggleBlizzard4pcFrozen", HandlerKind::Switch, "blizzard", {"blizzard4pcextra"}},
    {"toggleTroupe2pc", HandlerKind::Switch, "troupe", {"troupe2pc"}},
    {"toggleTroupe4pc", HandlerKind::Switch, "troupe", {"troupe4pc"}},
    {"toggleGlideddream4pc", HandlerKind::Switch, "glideddream", {"glideddream4pc"}},
    {"toggleRoyal2pc", HandlerKind::Switch, "royal", {"royal2pc"}},
    {"toggleRoyal4pc", HandlerKind::Switch, "royal", {"royal4pc"}},
    {"toggleGladiator2pc", HandlerKind::Switch, "gladiator", {"gladiator2pc"}},
    {"toggleGladiator4pc", HandlerKind::Switch, "gladiator", {"gladiator4pc"}},
    {"toggleThunderbird2pc", HandlerKind::Switch, "thunderbird", {"thunderbird2pc"}},
    {"toggleThunderbird4pc", HandlerKind::Switch, "thunderbird", {"thunderbird4pc"}},
    {"toggleThundersoother4pc", HandlerKind::Switch, "thundersoother", {"thundersoother4pc"}},
    {"toggleReminiscenceofshime4pc", HandlerKind::Switch, "reminiscenceofshime", {"reminiscenceofshime4pc"}},
    {"toggleDesert4pc", HandlerKind::Switch, "desert", {"desert4pc"}},
    {"refreshBlood2pc", HandlerKind::DisplayOnly, "blood", {}, 0, ChoiceForm::Set, "blood2pc"},
    {"refreshViridescent2pc", HandlerKind::DisplayOnly, "viridescent", {}, 0, ChoiceForm::Set, "viridescent2pc"},
    {"refreshDeepwood2pc", HandlerKind::DisplayOnly, "deepwood", {}, 0, ChoiceForm::Set, "deepwood2pc"},
    {"refreshArchaic2pc", HandlerKind::DisplayOnly, "archaic", {}, 0, ChoiceForm::Set, "archaic2pc"},
    {"refreshTenacity2pc", HandlerKind::DisplayOnly, "tenacity", {}, 0, ChoiceForm::Set, "tenacity2pc"},
    {"refreshTenacity4pc", HandlerKind::DisplayOnly, "tenacity", {}, 0, ChoiceForm::Set, "tenacity4pc"},
    {"refreshBolide2pc", HandlerKind::DisplayOnly, "bolide", {}, 0, ChoiceForm::Set, "bolide2pc"},
    {"refreshBolide4pc", HandlerKind::DisplayOnly, "bolide", {}, 0, ChoiceForm::Set, "bolide4pc"},
    {"refreshGlideddream2pc", HandlerKind::DisplayOnly, "glideddream", {}, 0, ChoiceForm::Set, "glideddream2pc"},
    {"refreshFlower4pc", HandlerKind::DisplayOnly, "flower", {}, 0, ChoiceForm::Set, "flower4pc"},
    {"refreshEcho4pc", HandlerKind::DisplayOnly, "echo", {}, 0, ChoiceForm::Set, "echo4pc"},
    {"pickGlideddream4pcAt1", HandlerKind::Choice, "glideddream", {"glideddreamstack"}, 0, ChoiceForm::Set},
    {"pickGlideddream4pcAt2", HandlerKind::Choice, "glideddream", {"glideddreamstack"}, 1, ChoiceForm::Set},
    {"pickGlideddream4pcAt3", HandlerKind::Choice, "glideddream", {"glideddreamstack"}, 2, ChoiceForm::Set},
    {"pickGlideddream4pcAt4", HandlerKind::Choice, "glideddream", {"glideddreamstack"}, 3, ChoiceForm::Set},
    {"pickFlower4pcAt1", HandlerKind::Choice, "flower", {"flowerstack"}, 1, ChoiceForm::SetOrClear},
    {"pickFlower4pcAt2", HandlerKind::Choice, "flower", {"flowerstack"}, 2, ChoiceForm::SetOrClear},
    {"pickFlower4pcAt3", HandlerKind::Choice, "flower", {"flowerstack"}, 3, ChoiceForm::SetOrClear},
    {"pickFlower4pcAt4", HandlerKind::Choice, "flower", {"flowerstack"}, 4, ChoiceForm::SetOrClear},
    {"pickWitch2PieceAt1", HandlerKind::Choice, "witch", {"witchstack"}, 1, ChoiceForm::SetOrClear},
    {"pickWitch2PieceAt2", HandlerKind::Choice, "witch", {"witchstack"}, 2, ChoiceForm::SetOrClear},
    {"pickWitch2PieceAt3", HandlerKind::Choice, "witch", {"witchstack"}, 3, ChoiceForm::SetOrClear},
    {"pickPale4pcAt1", HandlerKind::Choice, "pale", {"palestack"}, 1, ChoiceForm::SetOrClear},
    {"pickPale4pcAt2", HandlerKind::Choice, "pale", {"palestack"}, 2, ChoiceForm::SetOrClear},
    {"pickHusk4pcAt1", HandlerKind::Choice, "husk", {"huskstack"}, 1, ChoiceForm::SetOrClear},
    {"pickHusk4pcAt2", HandlerKind::Choice, "husk", {"huskstack"}, 2, ChoiceForm::SetOrClear},
    {"pickHusk4pcAt3", HandlerKind::Choice, "husk", {"huskstack"}, 3, ChoiceForm::SetOrClear},
    {"pickHusk4pcAt4", HandlerKind::Choice, "husk", {"huskstack"}, 4, ChoiceForm::SetOrClear},
    {"pickVermillion4pcAt1", HandlerKind::Choice, "vermillion", {"vermillionstack"}, 1, ChoiceForm::SetOrClear},
    {"pickVermillion4pcAt2", HandlerKind::Choice, "vermillion", {"vermillionstack"}, 2, ChoiceForm::SetOrClear},
    {"pickVermillion4pcAt3", HandlerKind::Choice, "vermillion", {"vermillionstack"}, 3, ChoiceForm::SetOrClear},
    {"pickVermillion4pcAt4", HandlerKind::Choice, "vermillion", {"vermillionstack"}, 4, ChoiceForm::SetOrClear},
};

// Looks rows up in the set table only.
const HandlerRow& row(std::string_view name) { return rowOrFail(setHandlerRows(), name); }

void fireEach(HandlerKind kind, void (*check)(const HandlerRow&, const ExpectedRow&)) {
    checkEachOfKind(setHandlerRows(), kExpected, kind, check);
}

// A state with the character and the two set choices, switches derived as the choosers do.
S withSets(const char* character, std::string_view a, std::string_view b) {
    S s;
    s.character = character;
    // Each call sets one slot and rederives the switches; later tests call artifactstatcontrol
    // again on a built state to change one slot.
    artifactstatcontrol(s, "A", std::string(a));
    artifactstatcontrol(s, "B", std::string(b));
    return s;
}

// Rows whose chip belongs to the 4-piece bonus (and its stacks): shown only with both slots.
bool needsBothSlots(const HandlerRow& r) {
    const std::string_view n = r.name;
    // pickWitch2Piece rows count as needing both slots even though their names say 2 piece.
    return n.find("4pc") != std::string_view::npos || n.starts_with("pickWitch2Piece");
}

TEST(SetHandlers, TableHoldsEveryHandlerInScreenOrder) {
    expectSameRows(setHandlerRows(), kExpected);
    const auto n = kindCounts(setHandlerRows());
    // 15 switches, 11 display chips and 21 choices (4 glideddream, 4 flower, 3 witch, 2 pale, 4
    // husk, 4 vermillion) make the 47 rows above.
    EXPECT_EQ(n.at(HandlerKind::Switch), 15);
    EXPECT_EQ(n.at(HandlerKind::DisplayOnly), 11);
    EXPECT_EQ(n.at(HandlerKind::Choice), 21);
    EXPECT_EQ(n.size(), 3u);
    // The 23 inert chips live in a separate list outside the table and are checked through
    // ignoreSelection.
    EXPECT_EQ(setInertChips().size(), 23u);
}

TEST(SetHandlers, SwitchesFlipTheirFieldAndNothingElse) { fireEach(HandlerKind::Switch, checkSwitch); }
TEST(SetHandlers, DisplayOnlyChipsWriteNothingAndKeepShowing) { fireEach(HandlerKind::DisplayOnly, checkDisplayOnly); }
TEST(SetHandlers, ChoiceChipsStoreTheirValueOrClear) { fireEach(HandlerKind::Choice, checkChoice); }

TEST(SetHandlers, TwoPieceChipsShowWithEitherSlotAndFourPieceWithBoth) {
    for (const ArtifactSet& set : artifactsets) {
        // Pairing blizzard with troupe and every other set with blizzard keeps other different
        // from the set under test, so "neither" truly holds none of it.
        const std::string_view other = set.key == "blizzard" ? "troupe" : "blizzard";
        const S oneSlot = withSets("hutao", set.key, other);
        const S otherSlot = withSets("hutao", other, set.key);
        const S both = withSets("hutao", set.key, set.key);
        const S neither = withSets("hutao", other, other);
        for (const ExpectedRow& e : kExpected) {
            if (e.subject != set.key) continue;
            const HandlerRow& r = row(e.name);
            // SCOPED_TRACE tags any failure inside this loop with the handler name.
            SCOPED_TRACE(std::string(e.name));
            EXPECT_TRUE(controlShown(r, both));
            EXPECT_EQ(controlShown(r, oneSlot), !needsBothSlots(r));
            EXPECT_EQ(controlShown(r, otherSlot), !needsBothSlots(r));
            EXPECT_FALSE(controlShown(r, neither));
            // A chip of a set just chosen shows selected, whatever it shows.
            if (r.kind != HandlerKind::Choice) {
                // Choice chips are left out here, their selection depending on the stored count
                // rather than on a set switch.
                EXPECT_TRUE(chipSelected(r, both));
                if (!needsBothSlots(r)) EXPECT_TRUE(chipSelected(r, oneSlot));
            }
        }
        for (const InertChip& c : setInertChips()) {
            if (c.subject != set.key) continue;
            // Inert chips are checked with ganyu rather than hutao, so gladiator's inert chips,
            // which appear only for ranged users, are covered too.
            EXPECT_TRUE(c.visible(withSets("ganyu", set.key, set.key))) << c.subject;
            EXPECT_FALSE(c.visible(withSets("ganyu", other, other))) << c.subject;
        }
    }
}

TEST(SetHandlers, GladiatorChipsAreSwitchesForMeleeAndInertForBowAndCatalyst) {
    const HandlerRow& two = row("toggleGladiator2pc");
    const HandlerRow& four = row("toggleGladiator4pc");
    const S melee = withSets("hutao", "gladiator", "gladiator");  // polearm
    EXPECT_TRUE(controlShown(two, melee));
    EXPECT_TRUE(controlShown(four, melee));
    // With a melee user no gladiator inert chip appears; the two switch rows take their place.
    for (const InertChip& c : setInertChips())
        if (c.subject == "gladiator") EXPECT_FALSE(c.visible(melee));

    for (const char* ranged : {"ganyu", "nahida"}) {  // bow, catalyst
        S s = withSets(ranged, "gladiator", "gladiator");
        EXPECT_FALSE(controlShown(two, s)) << ranged;
        EXPECT_FALSE(controlShown(four, s)) << ranged;
        // Counts the gladiator inert chips and checks each one: visible, shown selected, and
        // firing ignoreSelection returns false and writes nothing.
        int inert = 0;
        for (const InertChip& c : setInertChips()) {
            if (c.subject != "gladiator") continue;
            ++inert;
            EXPECT_TRUE(c.visible(s));
            EXPECT_TRUE(chipSelected(ignoreSelection(), s, c.shows));
            const S before = s;
            EXPECT_FALSE(runHandler(ignoreSelection(), s, HandlerArg::selected(false)));
            EXPECT_EQ(changedFields(before, s), Names{});
        }
        EXPECT_EQ(inert, 2);
    }
    // The 2-piece chip of a ranged user shows with one slot, the 4-piece one only with both.
    const S one = withSets("ganyu", "gladiator", "blizzard");
    // Indexes 0 and 1 rely on the two gladiator chips heading the inert list, 2-piece first.
    EXPECT_TRUE(setInertChips()[0].visible(one));
    EXPECT_FALSE(setInertChips()[1].visible(one));
}

TEST(SetHandlers, FrozenChipLastsUntilTheNextSetChoice) {
    S s = withSets("ganyu", "blizzard", "blizzard");
    const HandlerRow& frozen = row("toggleBlizzard4pcFrozen");
    // Choosing blizzard in both slots turns blizzard4pcextra on, so the Frozen chip starts
    // selected.
    ASSERT_TRUE(chipSelected(frozen, s));
    const S before = s;
    runHandler(frozen, s, HandlerArg::selected(!chipSelected(frozen, s)));
    // Tapping it clears only the extra flag; blizzard4pc itself stays on.
    EXPECT_EQ(changedFields(before, s), Names{"blizzard4pcextra"});
    EXPECT_TRUE(s.blizzard4pc);
    EXPECT_FALSE(chipSelected(frozen, s));
    // Choosing a set again, even the same one, rederives the flag and reselects the chip.
    artifactstatcontrol(s, "A", "blizzard");
    EXPECT_TRUE(chipSelected(frozen, s));
}

TEST(SetHandlers, FlowerCountClearsAndThenTakesANewValue) {
    S s = withSets("nahida", "flower", "flower");
    // Choosing flower in both slots leaves the stack at 4.
    ASSERT_EQ(s.flowerstack, 4);
    // Deselecting At4 writes 0, which no chip holds, so all four show unselected.
    runHandler(row("pickFlower4pcAt4"), s, HandlerArg::selected(false));
    EXPECT_EQ(s.flowerstack, 0);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(chipSelected(row("pickFlower4pcAt" + std::to_string(n)), s));
    runHandler(row("pickFlower4pcAt2"), s, HandlerArg::selected(true));
    EXPECT_EQ(s.flowerstack, 2);
}

TEST(SetHandlers, GlideddreamChipsCountFromZeroAndNeverClear) {
    S s = withSets("nahida", "glideddream", "glideddream");
    const HandlerRow& one = row("pickGlideddream4pcAt1");
    // At1 stores 0: chip names count from 1 and stored values from 0, so At4 stores 3.
    runHandler(one, s, HandlerArg::selected(true));
    EXPECT_EQ(s.glideddreamstack, 0);
    EXPECT_TRUE(chipSelected(one, s));
    // Under the Set form a deselect rewrites 0, and the chip stays selected.
    runHandler(one, s, HandlerArg::selected(false));
    EXPECT_EQ(s.glideddreamstack, 0);
    EXPECT_TRUE(chipSelected(one, s));
    runHandler(row("pickGlideddream4pcAt4"), s, HandlerArg::selected(true));
    EXPECT_EQ(s.glideddreamstack, 3);
}

TEST(SetHandlers, StackChipsHideWithOneSlotAndTheCountStays) {
    S s = withSets("hutao", "pale", "pale");
    runHandler(row("pickPale4pcAt1"), s, HandlerArg::selected(true));
    ASSERT_EQ(s.palestack, 1);
    // Swapping slot B away leaves one slot of pale, which hides both stack chips; hiding them does
    // not touch palestack.
    artifactstatcontrol(s, "B", "blizzard");
    EXPECT_FALSE(controlShown(row("pickPale4pcAt1"), s));
    EXPECT_FALSE(controlShown(row("pickPale4pcAt2"), s));
    EXPECT_EQ(s.palestack, 1);
}

TEST(SetHandlers, InertChipsShowTheirSwitchAndChangeNothing) {
    S s = withSets("hutao", "witch", "witch");
    int witch = 0;
    for (const InertChip& c : setInertChips()) {
        if (c.subject != "witch") continue;
        ++witch;
        EXPECT_TRUE(c.visible(s));
        // Each witch inert chip reports selected through its own ChipShows, while the shared row
        // itself writes nothing.
        EXPECT_TRUE(chipSelected(ignoreSelection(), s, c.shows));
    }
    // witch has four inert chips, and with both slots all four are visible.
    EXPECT_EQ(witch, 4);
    // With one slot only the "2 set" chip is shown.
    artifactstatcontrol(s, "B", "blizzard");
    int shown = 0;
    for (const InertChip& c : setInertChips())
        if (c.subject == "witch" && c.visible(s)) ++shown;
    EXPECT_EQ(shown, 1);

    // thundersoother's "2 set" chip is shown but never selected.
    const S t = withSets("hutao", "thundersoother", "thundersoother");
    for (const InertChip& c : setInertChips()) {
        if (c.subject != "thundersoother") continue;
        EXPECT_TRUE(c.visible(t));
        EXPECT_FALSE(chipSelected(ignoreSelection(), t, c.shows));
        EXPECT_EQ(c.text, "Electro RES");
    }
}

}  // namespace
