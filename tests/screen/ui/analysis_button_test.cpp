// The floating "Panel Analysis" button on the whole page offscreen: at a narrow, a middle and a
// wide window it never lies over a notice (it stands above one while it shows, and goes back
// when it goes), stays pressable, and, with the page scrolled to its end, no control of the page
// lies under it or under the notice.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "calculator_page_fixture.h"
#include "screen/ui/analysis_button.h"
#include "widgets/snack_bar.h"

namespace korvath {
namespace {

using testing_support::CalculatorPageTest;

// A long failure text, two lines at the narrow width.
const QString kLongFailure = QStringLiteral(
    "Error: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error while parsing value - "
    "invalid literal; last read: 'no'");

class AnalysisButtonTest : public CalculatorPageTest {
protected:
    AnalysisButton* button() const { return page->findChild<AnalysisButton*>(); }

    // The part of w that the page shows, in the page's coordinates (cut by every ancestor).
    QRect shownRect(const QWidget* w) const {
        QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        for (const QWidget* a = w->parentWidget(); a && a != page; a = a->parentWidget())
            r &= QRect(a->mapTo(page, QPoint(0, 0)), a->size());
        return r;
    }

    // Scrolls the page to its end and names every control of the body that lies under area.
    std::string controlsUnder(const QRect& area) {
        QScrollBar* bar = page->scrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        std::string under;
        for (QWidget* w : page->body()->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                                 qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                                 qobject_cast<QComboBox*>(w);
            if (!control || !w->isVisible()) continue;
            const QRect shown = shownRect(w);
            if (!shown.isEmpty() && shown.intersects(area))
                under += w->metaObject()->className() + std::string(" ") + w->objectName().toStdString() + "; ";
        }
        return under;
    }
};

TEST_F(AnalysisButtonTest, ANoticeNeverCoversTheButtonAndNoControlEndsUnderEither) {
    SnackBar* bar = page->snackBar();
    for (int width : {800, 1100, 1600}) {
        SCOPED_TRACE(width);
        resizeWindow(width, 1000);
        const QRect home = button()->geometry();
        EXPECT_EQ(home.bottomRight(),
                  QPoint(page->width() - AnalysisButton::kMargin - 1, page->height() - AnalysisButton::kMargin - 1));
        EXPECT_EQ(controlsUnder(home), "");

        const NoticeId failure = page->showSnackBar(kLongFailure, QColor(0xF4, 0x43, 0x36));
        settle();
        ASSERT_TRUE(bar->isVisible());
        const QRect raised = button()->geometry();
        EXPECT_FALSE(raised.intersects(bar->geometry()));
        EXPECT_TRUE(page->rect().contains(raised));
        EXPECT_EQ(raised.right(), home.right());
        // Pressable: a press at its centre reaches the button, not the notice or the body.
        EXPECT_EQ(page->childAt(raised.center()), button());
        EXPECT_EQ(controlsUnder(raised.united(bar->geometry())), "");

        // A window resized under the notice keeps the two apart.
        resizeWindow(width - 50, 900);
        EXPECT_FALSE(button()->geometry().intersects(bar->geometry()));

        page->hideSnackBar(failure);
        resizeWindow(width, 1000);
        EXPECT_EQ(button()->geometry(), home);
    }
}

TEST_F(AnalysisButtonTest, TheButtonFollowsTheNoticesInTheQueue) {
    resizeWindow(800, 1000);
    const QRect home = button()->geometry();
    page->showSnackBar(kLongFailure, QColor(0xF4, 0x43, 0x36));
    page->showSnackBar("Loading.....", QColor(0x21, 0x96, 0xF3));
    settle();
    const int aboveTwoLines = button()->y();
    ASSERT_LT(aboveTwoLines, home.y());

    // The next notice, one line high, takes the place: the button follows it down.
    page->hideSnackBar();
    settle();
    EXPECT_GT(button()->y(), aboveTwoLines);
    EXPECT_FALSE(button()->geometry().intersects(page->snackBar()->geometry()));

    page->hideSnackBar();
    settle();
    EXPECT_EQ(button()->geometry(), home);
}

}  // namespace
}  // namespace korvath
