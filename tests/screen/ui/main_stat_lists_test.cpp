// The closed main-stat lists of the sands, goblet and circlet on the whole page offscreen, for
// every choice, in the three languages, at the widths where the artifact rows are shown at their
// own size or scaled down: the list shows its whole text (on one line, or on the lines its box
// is high enough for, drawn there), or the text cut with an ellipsis and whole in the tooltip.
// Measured with the list's font in the room the style gives the text.
#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calculator/ui/value_list.h"
#include "calculator_page_fixture.h"

namespace korvath {
namespace {

using testing_support::CalculatorPageTest;

// The room a closed, not editable list draws its text in: the style's edit field less a pixel
// at each side.
QRect textRoom(const QComboBox* list) {
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = false;
    opt.frame = true;
    opt.currentText = list->currentText();
    opt.subControls = QStyle::SC_All;
    return list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list).adjusted(1, 0, -1, 0);
}

// The rows of `room` in which the list draws dark pixels (its text): first and last.
std::pair<int, int> inkRows(QComboBox* list, const QRect& room) {
    const QImage image = list->grab().toImage();
    int first = -1;
    int last = -1;
    for (int y = room.top(); y <= room.bottom(); ++y)
        for (int x = room.left(); x <= room.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 110) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// The tooltip shown when the pointer comes to rest on the list; empty when none is shown.
QString tooltipShown(QComboBox* list) {
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(list, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

class MainStatListsTest : public CalculatorPageTest {};

TEST_F(MainStatListsTest, TheClosedListShowsItsWholeTextOrAnEllipsisWithTheWholeTextAsTooltip) {
    struct List {
        const char* handler;
        int MyHomePageState::*field;
    };
    const List lists[] = {{"onArtifact3mainstatcatSelected", &MyHomePageState::artifact3mainstatcat},
                          {"onArtifact4mainstatcatSelected", &MyHomePageState::artifact4mainstatcat},
                          {"onArtifact5mainstatcatSelected", &MyHomePageState::artifact5mainstatcat}};
    for (const int width : {1100, 1600}) {
        resizeWindow(width, 1000);
        for (const char* language : {"en", "zh_CN", "ja"}) {
            Localizer::instance().setLanguage(language);
            settle();
            int wrapped = 0;
            int cut = 0;
            for (const List& l : lists) {
                auto* list = find<ValueList>(l.handler);
                ASSERT_NE(list, nullptr);
                for (int i = 0; i < list->count(); ++i) {
                    const QString text = list->itemText(i);
                    SCOPED_TRACE(std::to_string(width) + " px, " + language + ": " + text.toStdString());
                    page->requestRedraw([&] { state().*l.field = list->itemData(i).toInt(); });
                    settle();
                    ASSERT_EQ(list->currentText(), text);
                    ASSERT_LE(list->width(), 110);
                    const QRect room = textRoom(list);
                    const QFontMetrics metrics(list->font());
                    const bool oneLine = metrics.horizontalAdvance(text) <= room.width();
                    const QRect lines = metrics.boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap, text);
                    const bool onLines = !oneLine && lines.width() <= room.width() && lines.height() <= room.height();
                    if (oneLine || onLines) {
                        EXPECT_EQ(list->cutTextTip(), QString()) << "shown whole, yet with a tooltip";
                    } else {
                        EXPECT_EQ(list->cutTextTip(), text) << "cut, without the whole text as its tooltip";
                        ++cut;
                    }
                    if (onLines) {
                        // Drawn on more than one line: its ink spans more than the font's height.
                        const auto [top, bottom] = inkRows(list, room);
                        EXPECT_GT(bottom - top + 1, metrics.height());
                        ++wrapped;
                    }
                }
            }
            // Where the rows are widest, every main stat shows whole, some of them on two lines.
            if (width == 1600) {
                EXPECT_EQ(cut, 0) << language;
                if (std::string(language) != "zh_CN") EXPECT_GT(wrapped, 0) << language;
            }
        }
    }
}

// The pointer resting on a list shows no tooltip while its text shows whole, and the whole text
// once it is cut.
TEST_F(MainStatListsTest, ThePointerRestingOnACutListShowsItsWholeText) {
    resizeWindow(1100, 1000);
    Localizer::instance().setLanguage("en");
    auto* list = find<ValueList>("onArtifact4mainstatcatSelected");
    ASSERT_NE(list, nullptr);
    const auto choose = [&](const QString& text) {
        const int i = list->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        page->requestRedraw([&] { state().artifact4mainstatcat = list->itemData(i).toInt(); });
        settle();
    };
    choose(QStringLiteral("HP%"));
    ASSERT_EQ(list->cutTextTip(), QString());
    EXPECT_EQ(tooltipShown(list), QString());
    choose(QStringLiteral("Cryo Damage%"));
    ASSERT_EQ(list->cutTextTip(), QStringLiteral("Cryo Damage%"));
    EXPECT_EQ(tooltipShown(list), QStringLiteral("Cryo Damage%"));
    QToolTip::hideText();
}

}  // namespace
}  // namespace korvath
