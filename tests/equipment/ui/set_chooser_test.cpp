// The two set choosers, driven offscreen through a fake page host.
#include "equipment/ui/set_chooser.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../changed_fields.h"
#include "dialog_test_support.h"
#include "app/localization.h"
#include "calculator/page_state.h"
#include "data/artifact_sets.h"

using namespace korvath;
using korvath::testing_support::changedFields;
using korvath::testing_support::settle;

namespace {

using FakeHost = testing_support::FakePageHost;

// Adds nothing to the English fixture, which resets the language after each test and deletes
// closed choosers through settle.
class SetChooserTest : public testing_support::EnglishDialogTest {};

}  // namespace

TEST_F(SetChooserTest, ListsTheTwentyFiveSetsWithTitleNameAndPicture) {
    FakeHost host;
    // Both choosers are built from the same code, so every check runs once for each slot.
    for (const char* slot : {"A", "B"}) {
        SCOPED_TRACE(slot);
        SetChooser chooser(host, slot, host.dialogParent());
        EXPECT_EQ(chooser.titleLabel()->text(),
                  std::string(slot) == "A" ? "Select Artifact 2-Set A:" : "Select Artifact 2-Set B:");
        ASSERT_EQ(chooser.tiles().size(), 25);
        for (int i = 0; i < 25; ++i) {
            const SetTile* t = chooser.tiles().at(i);
            // Tiles follow the order of artifactsets index by index, so tile i carries the key and
            // name of set i.
            EXPECT_EQ(t->key().toStdString(), artifactsets[static_cast<size_t>(i)].key);
            EXPECT_EQ(t->nameLabel()->text().toStdString(), artifactsets[static_cast<size_t>(i)].name);
            // Plain text makes a set name show literally, never as rich text.
            EXPECT_EQ(t->nameLabel()->textFormat(), Qt::PlainText);
            EXPECT_EQ(t->pictureLabel()->pixmap().size(), QSize(100, 100));
        }
        EXPECT_EQ(chooser.tiles().front()->nameLabel()->text(), "Blizzard Strayer");
        EXPECT_EQ(chooser.tiles().back()->nameLabel()->text(), "Flower of Paradise Lost");
        // tile() looks up a tile by its set key rather than by position.
        EXPECT_EQ(chooser.tile("glideddream")->nameLabel()->text(), "Gilded Dreams");
    }
    EXPECT_TRUE(host.labels.empty());
    // A key with no set data gives a null pixmap instead of a placeholder picture.
    EXPECT_TRUE(setPlaceholderPixmap("nosuchset", Qt::red, 100).isNull());
}

TEST_F(SetChooserTest, NamesAndTitleFollowTheLanguage) {
    FakeHost host;
    // The language is switched before the chooser is built, because its texts are read when it is
    // created; the fixture switches back to English afterwards.
    Localizer::instance().setLanguage("zh_CN");
    SetChooser b(host, "B", host.dialogParent());
    EXPECT_EQ(b.titleLabel()->text(), tx("Select Artifact 2-Set B:"));
    // Comparing against the English text shows that a translation was actually applied, not merely
    // passed through.
    EXPECT_NE(b.titleLabel()->text(), "Select Artifact 2-Set B:");
    EXPECT_EQ(b.tile("witch")->nameLabel()->text(), QString::fromUtf8("炽烈的炎之魔女"));
    Localizer::instance().setLanguage("ja");
    SetChooser a(host, "A", host.dialogParent());
    EXPECT_EQ(a.tile("blizzard")->nameLabel()->text(), QString::fromUtf8("氷風を彷徨う勇士"));
}

TEST_F(SetChooserTest, ATapStoresTheSetDerivesTheSwitchesAndClosesWithUser1) {
    FakeHost host;
    host.s.blizzard4pcextra = false;  // switched off in the options panel

    // Chooser B: "witch" next to "blizzard" in slot A.
    SetChooser* b = openSetChooser(host, "B");
    // openSetChooser hands back a chooser that is already shown; the test never deletes it, and it
    // goes away once it has closed and settle runs.
    ASSERT_TRUE(b->isVisible());
    // Slot A holds "blizzard" and slot B becomes "witch". Each set then has two pieces, so both
    // 2pc switches come on and both 4pc switches stay off. blizzard4pcextra stays false as well.
    QTest::mouseClick(b->tile("witch"), Qt::LeftButton);
    EXPECT_EQ(host.s.artifactAselect, "blizzard");
    EXPECT_EQ(host.s.artifactBselect, "witch");
    EXPECT_TRUE(host.s.blizzard2pc);
    EXPECT_FALSE(host.s.blizzard4pc);
    EXPECT_FALSE(host.s.blizzard4pcextra);
    EXPECT_TRUE(host.s.witch2pc);
    EXPECT_FALSE(host.s.witch4pc);
    // The tap makes exactly one setLabel call, and that call carries "user1".
    ASSERT_EQ(host.labels.size(), 1u);
    EXPECT_EQ(host.labels.back(), std::optional<std::string>("user1"));
    // Deletes the closed chooser before the next one opens.
    settle();

    // Chooser A: the set slot B holds makes a full set.
    SetChooser* a = openSetChooser(host, "A");
    // With "witch" in both slots, witch4pc comes on and blizzard, now in neither slot, loses its
    // 2pc switch.
    QTest::mouseClick(a->tile("witch"), Qt::LeftButton);
    EXPECT_EQ(host.s.artifactAselect, "witch");
    EXPECT_TRUE(host.s.witch2pc);
    EXPECT_TRUE(host.s.witch4pc);
    EXPECT_FALSE(host.s.blizzard2pc);
    ASSERT_EQ(host.labels.size(), 2u);
    EXPECT_EQ(host.labels.back(), std::optional<std::string>("user1"));
    settle();

    // Choosing the set the slot already holds derives everything again.
    host.s.witch4pc = false;
    // witch4pc was cleared by hand above, so its coming back proves that choosing the same set
    // recomputes the switches.
    SetChooser* again = openSetChooser(host, "A");
    QTest::mouseClick(again->tile("witch"), Qt::LeftButton);
    EXPECT_TRUE(host.s.witch4pc);
    EXPECT_EQ(host.labels.size(), 3u);
    // The base FakePageHost's setLabel only records, so any redraw would have to come from the
    // chooser itself, and it asks for none.
    EXPECT_EQ(host.redrawRequests, 0);  // the redraw is the host's business, through setLabel
}

TEST_F(SetChooserTest, DismissalChangesNothingAndHandsNothingOn) {
    for (const char* slot : {"A", "B"}) {
        SCOPED_TRACE(slot);
        FakeHost host;
        host.s.blizzard4pcextra = false;
        const MyHomePageState before = host.s;
        SetChooser* chooser = openSetChooser(host, slot);
        // reject() is what both dismissals call, so calling it here stands for either of them.
        chooser->reject();  // the back action or a tap outside
        settle();
        ASSERT_EQ(host.labels.size(), 1u);
        // A dismissal still calls setLabel, but with no value.
        EXPECT_EQ(host.labels.back(), std::nullopt);
        // changedFields compares every page-state field, so nothing at all may differ.
        EXPECT_TRUE(changedFields(before, host.s).empty());
        EXPECT_EQ(host.redrawRequests, 0);
    }
}
