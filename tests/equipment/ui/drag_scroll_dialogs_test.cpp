// The equipment dialogs' lists scroll by mouse drags like the page: a drag that starts on a
// tile or a row scrolls and chooses or changes nothing; a tap still does.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "calculator/page_state.h"
#include "dialog_test_support.h"
#include "equipment/ui/sub_stat_editor.h"
#include "equipment/ui/weapon_picker.h"
#include "support/mouse_drag.h"
#include "widgets/drag_scroll.h"

using namespace korvath;
using testing_support::mouseDrag;

namespace {

// Adds nothing to the English fixture: each test starts in English and, at its end, lets dialogs
// closed during it delete themselves.
class DragScrollDialogsTest : public testing_support::EnglishDialogTest {};

// Searches the whole child tree for the first QScrollArea and returns its vertical bar, or null
// when the dialog has none, so each test asserts on the result before using it.
QScrollBar* listBar(QWidget* dialog) {
    auto* area = dialog->findChild<QScrollArea*>();
    return area ? area->verticalScrollBar() : nullptr;
}

}  // namespace

TEST_F(DragScrollDialogsTest, TheWeaponListScrollsWithoutChoosing) {
    testing_support::FakePageHost host;
    host.s.character = "diy";
    const std::string before = host.s.weapon;
    WeaponPicker picker(host, host.dialogParent());
    picker.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = listBar(&picker);
    ASSERT_NE(bar, nullptr);
    // The list must be able to scroll well past 120 pixels, so the drag below can move it the full
    // distance without reaching the end.
    ASSERT_GT(bar->maximum(), 200);

    WeaponTile* tile = picker.tiles().at(1);
    // An upward drag of 120 pixels is expected to raise the bar's value by exactly 120, while the
    // weapon, the result and the dialog's visibility stay as they were.
    mouseDrag(tile, tile->rect().center(), {0, -120});
    EXPECT_EQ(bar->value(), 120);
    EXPECT_EQ(host.s.weapon, before);
    EXPECT_FALSE(picker.chosenResult().has_value());
    EXPECT_TRUE(picker.isVisible());

    // A press and release without movement is the tap: it stores this tile's key in the page state
    // and sets the result.
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    EXPECT_EQ(host.s.weapon, tile->key().toStdString());
    EXPECT_EQ(picker.chosenResult(), std::optional<std::string>("user1"));
}

TEST_F(DragScrollDialogsTest, TheSubStatRowsScrollWithoutSwitching) {
    testing_support::FakePageHost host;
    SubStatEditor editor(host, 1, host.dialogParent());
    // At 260 pixels high the ten rows cannot all show, which gives the rows' scroll area a range
    // to drag through.
    editor.resize(520, 260);  // too low for its ten rows
    editor.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = listBar(&editor);
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->maximum(), 60);

    QLabel* text = editor.rowText(SubStat::AtkPercent);
    // The drag starts on the row's text, so it must scroll by 60 without ticking the row or
    // handing any label to the host.
    mouseDrag(text, text->rect().center(), {0, -60});
    EXPECT_EQ(bar->value(), 60);
    EXPECT_FALSE(host.s.stat1atkpercentOn);
    EXPECT_TRUE(host.labels.empty());
}
