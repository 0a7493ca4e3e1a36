// The page frame offscreen: where the five pieces stand and how high they are at a narrow, a
// middle and a wide window and after a resize; the data buttons and the analysis button run
// their hooks (and only log while a hook is unset); the scale sliders store their stops; a theme
// switch recolours the page from the palette.
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "calculator/ui/drawer.h"
#include "calculator/ui/scale_sliders.h"
#include "calculator_page_fixture.h"
#include "screen/ui/analysis_button.h"
#include "screen/ui/data_column.h"
#include "widgets/card_box.h"
#include "widgets/column_scroll.h"
#include "widgets/selectable_text.h"
#include "widgets/theme_colours.h"

namespace korvath {
namespace {

using testing_support::CalculatorPageTest;

class PageFrameTest : public CalculatorPageTest {
protected:
    std::vector<QWidget*> pieces() const {
        return {find<QWidget>("characterColumn"), find<QWidget>("equipmentColumn"), find<QWidget>("statsColumn"),
                find<QWidget>("damageColumn"), find<QWidget>("dataColumn")};
    }
    static bool heightFixed(const QWidget* w) { return w->minimumHeight() == w->maximumHeight(); }

    // The four content columns side by side in one row, equal in width; the data column
    // below them at half the width.
    void expectSideBySide() {
        const auto p = pieces();
        const int width = page->body()->width();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(p[i]->objectName().toStdString());
            EXPECT_EQ(p[i]->y(), 0);
            EXPECT_NEAR(p[i]->x(), width * i / 4, 1);
            EXPECT_NEAR(p[i]->width(), width / 4, 1);
        }
        int rowBottom = 0;
        for (int i = 0; i < 4; ++i) rowBottom = std::max(rowBottom, p[i]->geometry().bottom() + 1);
        EXPECT_EQ(p[4]->geometry(), QRect(0, rowBottom, width / 2, p[4]->height()));
    }

    // Every piece at the full width, one under the other in the grid's order.
    void expectStacked() {
        const auto p = pieces();
        int y = 0;
        for (QWidget* w : p) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_EQ(w->x(), 0);
            EXPECT_EQ(w->y(), y);
            EXPECT_EQ(w->width(), page->body()->width());
            y = w->geometry().bottom() + 1;
        }
    }
};

TEST_F(PageFrameTest, ColumnsFollowTheWindowWidthAndHeight) {
    // Narrow: one under the other; the character column 800 high (1000 - 200 is not above 800),
    // the others as high as their content.
    resizeWindow(600, 1000);
    expectStacked();
    auto p = pieces();
    EXPECT_EQ(p[0]->height(), 800);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(heightFixed(p[i])) << i;

    // Middle (1100): side by side, but only the character column is h high.
    resizeWindow(1100, 900);
    expectSideBySide();
    EXPECT_EQ(p[0]->height(), 800);
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(heightFixed(p[i])) << i;
        EXPECT_EQ(p[i]->height(), p[i]->heightForWidth(p[i]->width())) << i;
    }

    // Wider than 1200 and 900 high: the four columns 800 high, each scrolling on its own.
    resizeWindow(1300, 900);
    expectSideBySide();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p[i]->height(), 800) << i;

    // Wide and 1300 high: h = 1100.
    resizeWindow(1600, 1300);
    expectSideBySide();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p[i]->height(), 1100) << i;

    // And back: the pieces are the same widgets, arranged anew.
    resizeWindow(700, 900);
    expectStacked();
    EXPECT_EQ(pieces(), p);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(heightFixed(p[i])) << i;
}

// A column as high as its content shows all of it: no scroll range, no slack above the first
// panel, nothing cut below the last (a wrapping chip once made the options card claim more room
// than it takes, which cut the column's end off).
TEST_F(PageFrameTest, AColumnWithoutAFixedHeightShowsAllOfItsContent) {
    for (const int width : {480, 600, 1100}) {
        resizeWindow(width, 900);
        for (const char* name : {"equipmentColumn", "statsColumn", "damageColumn"}) {
            SCOPED_TRACE(std::to_string(width) + " " + name);
            auto* scroll = find<QWidget>(name)->findChild<ColumnScroll*>();
            ASSERT_NE(scroll, nullptr);
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
            int top = INT_MAX, bottom = 0;
            for (QWidget* panel : scroll->content()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (panel->isHidden()) continue;
                top = std::min(top, panel->y());
                bottom = std::max(bottom, panel->geometry().bottom() + 1);
            }
            EXPECT_EQ(top, 0);
            EXPECT_EQ(bottom, scroll->viewport()->height());
        }
    }
}

// Drags the mouse upwards by `distance` over `w`.
void dragUp(QWidget* w, int distance) {
    const QPoint start(w->width() / 2, std::min(w->height() - 5, 400));
    QTest::mousePress(w, Qt::LeftButton, {}, start);
    for (int d = 10; d <= distance; d += 10) {
        const QPointF at(start.x(), start.y() - d);
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, start - QPoint(0, distance));
}

TEST_F(PageFrameTest, AMouseDragScrollsTheColumnWhenItScrollsAndElseThePage) {
    // Wide: the equipment column scrolls on its own.
    resizeWindow(1600, 1000);
    auto* column = find<ColumnScroll>();
    ASSERT_GT(column->verticalScrollBar()->maximum(), 0);
    QWidget* content = column->content();
    dragUp(content, 150);
    EXPECT_GE(column->verticalScrollBar()->value(), 100);

    // Narrow: the columns are as high as their content and the page scrolls instead.
    resizeWindow(600, 900);
    ASSERT_EQ(column->verticalScrollBar()->maximum(), 0);
    settle();
    const int before = page->scrollArea()->verticalScrollBar()->value();
    dragUp(content, 150);
    EXPECT_GE(page->scrollArea()->verticalScrollBar()->value(), before + 100);
}

TEST_F(PageFrameTest, AResizeIsAPassThatRecomputesEveryDerivedValue) {
    page->flushRedraw();
    const double allatk = state().allatk;
    ASSERT_GT(allatk, 0);
    state().allatk = -1;
    const int before = page->redrawCount();
    resizeWindow(1200, 900);
    EXPECT_GT(page->redrawCount(), before);
    EXPECT_EQ(state().allatk, allatk);
}

TEST_F(PageFrameTest, StatsAndDamageColumnsHoldTheirPanelsInOrder) {
    auto titles = [this](const char* column) {
        QStringList out;
        for (CardBox* card : find<QWidget>(column)->findChildren<CardBox*>())
            if (card->titleText()) out << card->titleText()->text();
        return out;
    };
    EXPECT_EQ(titles("statsColumn"),
              (QStringList{"Basic Panel", "Crit Panel", "Damageplus Panel", "Reaction Panel", "EnemyResistance Panel",
                           "EnemyDefence Panel", "Options Panel"}));
    EXPECT_EQ(titles("damageColumn"), (QStringList{"Normal ATK DMG Panel", "Elemental Skill Panel",
                                                   "Elemental Burst Panel", "Elemental Reactions Panel"}));
}

TEST_F(PageFrameTest, DataButtonsAndTheAnalysisButtonRunTheirHooks) {
    auto* data = find<DataColumn>();
    ASSERT_NE(data, nullptr);
    const QStringList texts{"Import Data", "Export Data", "Share Build", "Import from uid", "Paste Build"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(data->button(i)->text(), texts[i]);
    auto* analysis = page->findChild<AnalysisButton*>();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->toolTip(), "Panel Analysis");

    // Unset hooks: a press does nothing visible and is logged.
    static QStringList logged;
    logged.clear();
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& msg) { logged << msg; });
    for (int i = 0; i < 5; ++i) QTest::mouseClick(data->button(i), Qt::LeftButton);
    QTest::mouseClick(analysis, Qt::LeftButton);
    qInstallMessageHandler(previous);
    ASSERT_EQ(logged.size(), 6);
    EXPECT_TRUE(logged[0].startsWith("Import Data pressed"));
    EXPECT_TRUE(logged[5].startsWith("Panel Analysis pressed"));

    std::vector<int> calls(6, 0);
    page->importBuildFileAction = [&] { ++calls[0]; };
    page->exportBuildFileAction = [&] { ++calls[1]; };
    page->shareBuildAction = [&] { ++calls[2]; };
    page->uidImportOpener = [&] { ++calls[3]; };
    page->pasteBuildAction = [&] { ++calls[4]; };
    page->analysisOpener = [&] { ++calls[5]; };
    for (int i = 0; i < 5; ++i) QTest::mouseClick(data->button(i), Qt::LeftButton);
    QTest::mouseClick(analysis, Qt::LeftButton);
    EXPECT_EQ(calls, std::vector<int>(6, 1));

    // The analysis button floats at the page's bottom right, also after a resize.
    resizeWindow(900, 700);
    EXPECT_EQ(analysis->geometry().bottomRight(),
              QPoint(page->width() - AnalysisButton::kMargin - 1, page->height() - AnalysisButton::kMargin - 1));
    // An open drawer covers it.
    page->drawer()->open();
    resizeWindow(1000, 700);
    QWidget* top = page->childAt(analysis->geometry().center());
    EXPECT_TRUE(top == page->drawer() || page->drawer()->isAncestorOf(top));
}

TEST_F(PageFrameTest, ScaleSlidersStopAtTheWholeNumbersOneToTen) {
    auto* data = find<DataColumn>();
    for (ScaleSlider* s : {data->statScale(), data->dmgScale()}) {
        int MyHomePageState::*field = s == data->statScale() ? &MyHomePageState::statscale : &MyHomePageState::dmgscale;
        QSlider* slider = s->slider();
        EXPECT_EQ(slider->minimum(), 1);
        EXPECT_EQ(slider->maximum(), 10);
        for (int stop : {1, 4, 10}) {
            slider->setValue(stop);
            page->flushRedraw();
            EXPECT_EQ(state().*field, stop);
            EXPECT_EQ(s->valueLabel()->text(), QString::number(stop));
        }
    }
}

TEST_F(PageFrameTest, TheCreditLineNamesTheConfiguredWebAddress) {
    auto* credit = find<SelectableText>("creditLine");
    EXPECT_TRUE(credit->isHidden());  // no address is set in the tests
    qputenv("KORVATH_WEBSITE", "https://korvath.example/");
    Localizer::instance().setLanguage("ja");  // the body is built anew
    settle();
    qunsetenv("KORVATH_WEBSITE");
    credit = find<SelectableText>("creditLine");
    EXPECT_FALSE(credit->isHidden());
    EXPECT_EQ(credit->text(), tx("Provided by ") + "https://korvath.example/");
}

// The longest address taken is one line far wider than the window: the line shows what the data
// column has room for, and the columns keep the widths the window gives them.
TEST_F(PageFrameTest, ALongWebAddressLeavesTheColumnsTheirWidths) {
    const QString address = QStringLiteral("https://korvath.example/") + QString(2048 - 24, QLatin1Char('a'));
    qputenv("KORVATH_WEBSITE", address.toUtf8());
    Localizer::instance().setLanguage("ja");  // the body is built anew
    settle();
    qunsetenv("KORVATH_WEBSITE");
    auto* credit = find<SelectableText>("creditLine");
    EXPECT_FALSE(credit->isHidden());
    EXPECT_EQ(credit->text(), tx("Provided by ") + address);
    EXPECT_EQ(page->body()->width(), page->body()->parentWidget()->width());  // nothing to scroll sideways
    expectSideBySide();
    EXPECT_LE(credit->width(), find<QWidget>("dataColumn")->width());
    resizeWindow(600, 1000);
    EXPECT_EQ(page->body()->width(), page->body()->parentWidget()->width());
    expectStacked();
}

TEST_F(PageFrameTest, AThemeSwitchRecoloursTheAppBarAndTheDrawerWithoutAStyleSheet) {
    auto colourAt = [](QWidget* w, QPoint p) { return QColor(w->grab().toImage().pixel(p)); };
    QWidget* bar = page->findChild<QWidget*>("appBar");
    EXPECT_EQ(colourAt(bar, QPoint(2, 2)), QColor(0x2196F3));  // Ganyu's blue
    page->drawer()->open();
    settle();
    QWidget* header = page->drawer()->findChild<QWidget*>("drawerHeader");
    ASSERT_NE(header, nullptr);

    page->selectCharacter("hutao");
    settle();
    // The look is drawn from the palette: no style sheet is set (or re-polished) on a switch.
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(colourAt(bar, QPoint(2, 2)), QColor(0xF44336));  // Hu Tao's red
    EXPECT_EQ(colourAt(header, QPoint(2, 2)), QColor(0xF44336));
}

// A switch hands the new theme's colours to what shows them (the controls, a selection, a menu
// opened afterwards) without changing the application's palette.
TEST_F(PageFrameTest, AThemeSwitchLeavesTheApplicationPaletteAlone) {
    const QPalette application = qApp->palette();
    auto* credit = find<SelectableText>("creditLine");
    ASSERT_NE(credit, nullptr);
    credit->setText(QStringLiteral("selected text"));
    credit->selectAll();
    page->selectCharacter("hutao");
    settle();
    EXPECT_EQ(qApp->palette(), application);
    const QColor red(0xF44336);
    auto* slider = page->body()->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->palette().color(QPalette::Highlight), red);
    EXPECT_EQ(credit->palette().color(QPalette::Highlight), red);  // it shows a selection
    QMenu menu(page);
    menu.ensurePolished();
    EXPECT_EQ(menu.palette().color(QPalette::Highlight), red);
    // The custom character's theme is grey, with the newer design's button colour.
    page->selectCharacter("diy");
    settle();
    EXPECT_EQ(qApp->palette(), application);
    EXPECT_EQ(slider->palette().color(QPalette::Highlight), QColor(0x9E9E9E));
    EXPECT_EQ(themeColours().color(QPalette::Button), themePalette(17).color(QPalette::Button));
}

}  // namespace
}  // namespace korvath
