// The sub-stat editor, driven offscreen through a fake page host that counts the redraws the
// editor asks of the page behind it.
#include "equipment/ui/sub_stat_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../changed_fields.h"
#include "dialog_test_support.h"
#include "app/localization.h"
#include "calculator/page_state.h"

using namespace korvath;
using korvath::testing_support::changedFields;
using korvath::testing_support::settle;

namespace {

// Unlike the base host, a label with a value triggers a counted redraw here, which lets the tests
// tie each editor action to exactly one redraw.
class FakeHost : public testing_support::FakePageHost {
public:
    // Runs after the base constructor's 1000 × 800 resize, so the parent ends up 900 high.
    FakeHost() { parent.resize(1000, 900); }
    // A text stores the label and redraws the page, as the real page does; nothing does nothing.
    void setLabel(std::optional<std::string> text) override {
        labels.push_back(text);
        // The text is copied into the lambda, and the base requestRedraw runs it at once and
        // counts it. That is why "pagelabel" appears among the changed fields after an edit, while
        // a label with no value neither redraws nor writes anything.
        if (text) requestRedraw([this, t = *text] { s.pagelabel = t; });
    }
};

// Listed in row order: index i names the stat of row i.
const SubStat kAll[] = {SubStat::AtkPercent, SubStat::HPPercent, SubStat::DefPercent, SubStat::CRPercent,
                        SubStat::CDPercent,  SubStat::EM,        SubStat::ERPercent,  SubStat::HP,
                        SubStat::Atk,        SubStat::Def};

class SubStatEditorTest : public testing_support::EnglishDialogTest {};

}  // namespace

TEST_F(SubStatEditorTest, FreshPageShowsTenUntickedRowsAtZero) {
    FakeHost host;
    SubStatEditor editor(host, 1, host.dialogParent());
    EXPECT_EQ(editor.windowTitle(), "Set artifact stats:");
    const char* texts[] = {"ATK%:0.0",        "HP%:0.0",           "DEF%:0.0",  "Critical Rate%:0.0",
                           "Critical Damage%:0.0", "Elemental Mastery:0", "Energy Recharge%:0.0",
                           "HP:0",            "ATK:0",             "DEF:0"};
    for (int i = 0; i < kSubStatRowCount; ++i) {
        SCOPED_TRACE(texts[i]);
        const SubStat stat = kAll[i];
        EXPECT_FALSE(editor.checkBox(stat)->isChecked());
        EXPECT_EQ(editor.rowText(stat)->text(), texts[i]);
        EXPECT_EQ(editor.rowText(stat)->textFormat(), Qt::PlainText);
        EXPECT_EQ(editor.slider(stat)->value(), 0);
        // Slider values are hundredths of the stat. The row maximum times 100 may land just below
        // the whole number in double arithmetic, as with 34.8, and adding 0.5 before the int cast
        // turns it into 3480 rather than 3479.
        EXPECT_EQ(editor.slider(stat)->maximum(), static_cast<int>(subStatRow(stat).maximum * 100 + 0.5));
        EXPECT_TRUE(editor.checkBox(stat)->isEnabled());
    }
    EXPECT_TRUE(host.labels.empty());
    EXPECT_EQ(host.redrawRequests, 0);
}

// The editor is as high as its ten rows: the last row ends at the bottom, with no empty band
// below it and nothing to scroll; in a low window the rows scroll instead.
TEST_F(SubStatEditorTest, TheEditorIsAsHighAsItsRows) {
    FakeHost host;
    // A 1200-pixel parent leaves room for all ten rows, so this editor never needs to scroll.
    host.parent.resize(1000, 1200);
    SubStatEditor editor(host, 1, host.dialogParent());
    editor.show();
    settle();
    auto* scroll = editor.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // A maximum of 0 means the rows fit and there is nothing to scroll.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    const QWidget* last = editor.findChild<QWidget*>("substatrow_def");
    ASSERT_NE(last, nullptr);
    // Maps the bottom edge of the last row ("def") into the editor's coordinates, so it can be
    // compared with the editor's height.
    const int lastBottom = last->mapTo(&editor, QPoint(0, last->height())).y();
    EXPECT_LE(lastBottom, editor.height());
    // The gap below the last row may be no larger than the layout's bottom margin plus 2 pixels of
    // slack.
    EXPECT_LE(editor.height() - lastBottom, editor.layout()->contentsMargins().bottom() + 2);

    host.parent.resize(1000, 500);
    SubStatEditor low(host, 1, host.dialogParent());
    low.show();
    settle();
    // In a 500-pixel parent the editor keeps at least 80 pixels clear and scrolls its rows
    // instead.
    EXPECT_LE(low.height(), 500 - 80);
    EXPECT_GT(low.findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

// Each arrow is a target of at least 24 by 24 pixels that takes a press anywhere on it, in every
// language, while the editor keeps its width and every row's text shows whole.
TEST_F(SubStatEditorTest, TheArrowsAreComfortableTargetsWithinTheEditorsWidth) {
    // Translated labels differ in width, so the size checks are repeated for each language.
    for (const char* language : {"en", "zh_CN", "ja"}) {
        SCOPED_TRACE(language);
        Localizer::instance().setLanguage(language);
        FakeHost host;
        // The largest values of two rows make their texts as long as they can get, which stresses
        // the width checks.
        host.s.stat1CDpercent = 46.8;
        host.s.stat1hp = 1794;
        SubStatEditor editor(host, 1, host.dialogParent());
        editor.show();
        settle();
        EXPECT_EQ(editor.width(), 440);
        EXPECT_GE(editor.findChild<QScrollArea*>()->widget()->width(), 400);
        for (const SubStat stat : kAll) {
            SCOPED_TRACE(editor.rowText(stat)->text().toStdString());
            for (QToolButton* arrow : {editor.leftArrow(stat), editor.rightArrow(stat)}) {
                EXPECT_GE(arrow->width(), 24);
                EXPECT_GE(arrow->height(), 24);
            }
            // A label narrower than its size hint would cut off part of its text.
            EXPECT_GE(editor.rowText(stat)->width(), editor.rowText(stat)->sizeHint().width());
        }
        // The arrow drawn is large enough to show where to press: at least 8 by 14 pixels.
        for (QToolButton* arrow : {editor.leftArrow(SubStat::AtkPercent), editor.rightArrow(SubStat::AtkPercent)}) {
            // Pixel (0,0) is taken as the background. Any pixel more than 64 grey levels darker
            // counts as drawn arrow, and the bounding box of those pixels gives the arrow's drawn
            // size.
            const QImage image = arrow->grab().toImage();
            const QRgb background = image.pixel(0, 0);
            QRect drawn;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < qGray(background) - 64) drawn |= QRect(x, y, 1, 1);
            EXPECT_GE(drawn.width(), 8);
            EXPECT_GE(drawn.height(), 14);
        }
        // A press near an arrow's outer corner counts.
        QToolButton* left = editor.leftArrow(SubStat::CDPercent);
        // The press lands 2 pixels in from the left edge and 3 up from the bottom, near a corner.
        // One 0.1 step down from 46.8 may not land exactly on 46.7 in doubles, hence
        // EXPECT_DOUBLE_EQ.
        QTest::mouseClick(left, Qt::LeftButton, {}, QPoint(2, left->height() - 3));
        EXPECT_DOUBLE_EQ(host.s.stat1CDpercent, 46.7);
        QToolButton* right = editor.rightArrow(SubStat::HP);
        // The value is changed after the editor is built, and the right arrow still steps from 100
        // to 101.
        host.s.stat1hp = 100;
        QTest::mouseClick(right, Qt::LeftButton, {}, QPoint(right->width() - 3, 2));
        EXPECT_EQ(host.s.stat1hp, 101);
    }
}

TEST_F(SubStatEditorTest, EveryChangeRedrawsThePageBehindIt) {
    FakeHost host;
    // openSubStatEditor returns an editor that is already shown and is not deleted here; the
    // fixture's teardown settles it.
    SubStatEditor* editor = openSubStatEditor(host, 1);
    ASSERT_TRUE(editor->isVisible());
    int redraws = 0;
    // Each user action must add exactly one redraw to the running total and leave a label with a
    // value as the latest one.
    auto expectRedraw = [&](const char* what) {
        ++redraws;
        EXPECT_EQ(host.redrawRequests, redraws) << what;
        ASSERT_FALSE(host.labels.empty());
        EXPECT_TRUE(host.labels.back().has_value()) << what;
    };

    QTest::mouseClick(editor->checkBox(SubStat::CRPercent), Qt::LeftButton);
    EXPECT_TRUE(host.s.stat1CRpercentOn);
    EXPECT_EQ(host.s.stat1count, 1);
    EXPECT_TRUE(editor->checkBox(SubStat::CRPercent)->isChecked());
    expectRedraw("tick");

    for (int i = 0; i < 3; ++i) {
        editor->rightArrow(SubStat::CRPercent)->click();
        expectRedraw("right arrow");
    }
    // Three steps up from 0 give 0.3, which the slider shows as 30 hundredths.
    EXPECT_EQ(host.s.stat1CRpercent, 0.3);
    EXPECT_EQ(editor->rowText(SubStat::CRPercent)->text(), "Critical Rate%:0.3");
    EXPECT_EQ(editor->slider(SubStat::CRPercent)->value(), 30);

    editor->leftArrow(SubStat::CRPercent)->click();
    expectRedraw("left arrow");
    EXPECT_EQ(host.s.stat1CRpercent, 0.2);

    // Dragging the slider: every position it passes stores a value and redraws.
    editor->slider(SubStat::CRPercent)->setValue(775);
    // Position 775 is 7.75; the exact half rounds away from zero and 7.8 is stored.
    expectRedraw("slider");
    EXPECT_EQ(host.s.stat1CRpercent, 7.8);
    EXPECT_EQ(editor->rowText(SubStat::CRPercent)->text(), "Critical Rate%:7.8");
    // Position 25390 is 253.9; a whole row cuts toward zero and stores 253.
    editor->slider(SubStat::HP)->setValue(25390);
    expectRedraw("flat HP slider");
    EXPECT_EQ(host.s.stat1hp, 253);
    EXPECT_EQ(editor->rowText(SubStat::HP)->text(), "HP:253");
    EXPECT_FALSE(host.s.stat1hpOn);  // the slider never switches a sub stat on

    // At the ends an arrow stores nothing new, and still redraws.
    editor->slider(SubStat::Atk)->setValue(editor->slider(SubStat::Atk)->maximum());
    // The flat ATK slider at its maximum stores the row maximum, 114.
    expectRedraw("flat ATK slider at the end");
    EXPECT_EQ(host.s.stat1atk, 114);
    editor->rightArrow(SubStat::Atk)->click();
    // Even when the arrow has nothing to change, the editor still hands on a label, so the count
    // of redraws rises.
    expectRedraw("right arrow at the maximum");
    EXPECT_EQ(host.s.stat1atk, 114);
    editor->leftArrow(SubStat::DefPercent)->click();
    expectRedraw("left arrow at 0");
    EXPECT_EQ(host.s.stat1defpercent, 0.0);

    // A press on the row's text changes nothing but redraws; the dialog stays open.
    QTest::mouseClick(editor->rowText(SubStat::EM), Qt::LeftButton);
    // Pressing on the row's text redraws the page but neither ticks the row nor closes the dialog.
    expectRedraw("row press");
    EXPECT_TRUE(editor->isVisible());

    // Unticking keeps the value.
    QTest::mouseClick(editor->checkBox(SubStat::CRPercent), Qt::LeftButton);
    expectRedraw("untick");
    EXPECT_FALSE(host.s.stat1CRpercentOn);
    EXPECT_EQ(host.s.stat1count, 0);
    // Unticking lowers the count to 0 but keeps the 7.8 set by the slider.
    EXPECT_EQ(host.s.stat1CRpercent, 7.8);

    // Dismissal: nothing handed on, no redraw, every change kept.
    const MyHomePageState beforeClose = host.s;
    // reject() calls setLabel with no value, which this host neither redraws for nor writes, so
    // every earlier change survives.
    editor->reject();
    settle();
    EXPECT_EQ(host.labels.back(), std::nullopt);
    EXPECT_EQ(host.redrawRequests, redraws);
    EXPECT_TRUE(changedFields(beforeClose, host.s).empty());
}

TEST_F(SubStatEditorTest, AFifthTickIsRefusedWithoutARedraw) {
    FakeHost host;
    // Built on the stack for slot 3; each of the next four ticks adds one redraw.
    SubStatEditor editor(host, 3, host.dialogParent());
    editor.show();
    for (SubStat stat : {SubStat::AtkPercent, SubStat::HPPercent, SubStat::EM, SubStat::Def})
        QTest::mouseClick(editor.checkBox(stat), Qt::LeftButton);
    EXPECT_EQ(host.s.stat3count, 4);
    EXPECT_EQ(host.redrawRequests, 4);

    const MyHomePageState atLimit = host.s;
    QTest::mouseClick(editor.checkBox(SubStat::CDPercent), Qt::LeftButton);
    // A refused tick puts the check box back to unticked, and it leaves no label, no redraw and no
    // change in the page state.
    EXPECT_FALSE(editor.checkBox(SubStat::CDPercent)->isChecked());  // shown unticked again
    EXPECT_FALSE(host.s.stat3CDpercentOn);
    EXPECT_EQ(host.s.stat3count, 4);
    EXPECT_EQ(host.redrawRequests, 4);
    EXPECT_EQ(host.labels.size(), 4u);
    EXPECT_TRUE(changedFields(atLimit, host.s).empty());

    // One off, then another on.
    QTest::mouseClick(editor.checkBox(SubStat::EM), Qt::LeftButton);
    EXPECT_EQ(host.s.stat3count, 3);
    QTest::mouseClick(editor.checkBox(SubStat::CDPercent), Qt::LeftButton);
    EXPECT_TRUE(host.s.stat3CDpercentOn);
    EXPECT_EQ(host.s.stat3count, 4);
    // Six redraws: the four first ticks, one untick and one accepted tick; the refused tick added
    // none.
    EXPECT_EQ(host.redrawRequests, 6);
}

TEST_F(SubStatEditorTest, AfterAnImportTheLimitFollowsTheSwitches) {
    FakeHost host;
    // An import switched on four sub stats without touching the count.
    host.s.stat2atkpercentOn = host.s.stat2CRpercentOn = host.s.stat2CDpercentOn = host.s.stat2ERpercentOn = true;
    // The value is set to 0.05, which is not a multiple of the 0.1 step.
    host.s.stat2CRpercent = 0.05;  // off the one-decimal grid
    // The value is set to 5000, above the row maximum of 1794.
    host.s.stat2hp = 5000;         // above the slider's maximum
    SubStatEditor editor(host, 2, host.dialogParent());
    editor.show();
    EXPECT_TRUE(editor.checkBox(SubStat::ERPercent)->isChecked());
    // The row text shows the stored value as it is, without rounding it to the step.
    EXPECT_EQ(editor.rowText(SubStat::CRPercent)->text(), "Critical Rate%:0.05");
    EXPECT_EQ(editor.rowText(SubStat::HP)->text(), "HP:5000");
    // The slider cannot go above its maximum, so it rests there while the stored 5000 is left
    // unchanged.
    EXPECT_EQ(editor.slider(SubStat::HP)->value(), editor.slider(SubStat::HP)->maximum());
    EXPECT_EQ(host.s.stat2hp, 5000);  // showing it changes nothing

    // The four switches already on block a fifth tick, even though the count is still 0, and the
    // refused tick asks for no redraw.
    QTest::mouseClick(editor.checkBox(SubStat::EM), Qt::LeftButton);
    EXPECT_FALSE(host.s.stat2EMOn);
    EXPECT_EQ(host.redrawRequests, 0);

    editor.leftArrow(SubStat::CRPercent)->click();
    // One step down from 0.05 is held at 0.0, never below it.
    EXPECT_EQ(host.s.stat2CRpercent, 0.0);
    EXPECT_EQ(editor.rowText(SubStat::CRPercent)->text(), "Critical Rate%:0.0");
    editor.rightArrow(SubStat::HP)->click();
    EXPECT_EQ(host.s.stat2hp, 5000);
    editor.leftArrow(SubStat::HP)->click();
    // The right arrow leaves a value above the maximum alone, but the left arrow brings it down to
    // 1794.
    EXPECT_EQ(host.s.stat2hp, 1794);

    QTest::mouseClick(editor.checkBox(SubStat::CRPercent), Qt::LeftButton);
    // The untick takes the count from the switches, giving 3, and not from the stale stored 0.
    EXPECT_EQ(host.s.stat2count, 3);
}

TEST_F(SubStatEditorTest, EachEditorWritesOnlyItsOwnSlot) {
    for (int slot = 1; slot <= kArtifactSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        FakeHost host;
        const MyHomePageState before = host.s;
        SubStatEditor editor(host, slot, host.dialogParent());
        editor.show();
        QTest::mouseClick(editor.checkBox(SubStat::CRPercent), Qt::LeftButton);
        editor.rightArrow(SubStat::CRPercent)->click();
        const std::string n = std::to_string(slot);
        std::vector<std::string> changed = changedFields(before, host.s);
        // Exactly these four fields change: the value, the switch, the count, and pagelabel, which
        // this host's redraw writes.
        EXPECT_EQ(changed, (std::vector<std::string>{"stat" + n + "CRpercent", "stat" + n + "CRpercentOn",
                                                     "stat" + n + "count", "pagelabel"}));
        EXPECT_EQ(editor.slot(), slot);
    }
}

TEST_F(SubStatEditorTest, RowTextsFollowTheLanguage) {
    FakeHost host;
    // The value is set before the editor is built, so it appears in the row text from the start.
    host.s.stat5EM = 42;
    Localizer::instance().setLanguage("zh_CN");
    SubStatEditor editor(host, 5, host.dialogParent());
    EXPECT_EQ(editor.windowTitle(), tx("Set artifact stats:"));
    EXPECT_EQ(editor.rowText(SubStat::EM)->text(), tx("Elemental Mastery") + ":42");
    // A row's text is its translated label, then its suffix, then the value, which shows as 0.0 on
    // a fresh decimal row.
    EXPECT_EQ(editor.rowText(SubStat::AtkPercent)->text(), QString::fromUtf8("攻击力%:0.0"));
}
