// Widgets that show lists fetched page by page: observable numbers, the pager, the request
// area with its stale-reply rule, the grid of items, links and the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/clipboard_text.h"
#include "widgets/grid_list_layout.h"
#include "widgets/link_opener.h"
#include "widgets/observable_int.h"
#include "widgets/pager.h"
#include "widgets/request_area.h"

using namespace korvath;

TEST(ObservableInt, TellsOnlyOfChanges) {
    ObservableInt n(1);
    QSignalSpy spy(&n, &ObservableInt::changed);
    n.setValue(1);
    EXPECT_EQ(spy.count(), 0);
    n.setValue(3);
    n.setValue(3);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
}

TEST(Pager, FollowsPageAndCountAndMovesByOne) {
    ObservableInt page(1), count(1);
    Pager pager(page, count, 320);
    EXPECT_EQ(pager.text(), "1/1");
    EXPECT_FALSE(pager.previousButton()->isEnabled());
    EXPECT_FALSE(pager.nextButton()->isEnabled());

    count.setValue(3);
    EXPECT_EQ(pager.text(), "1/3");
    EXPECT_FALSE(pager.previousButton()->isEnabled());
    EXPECT_TRUE(pager.nextButton()->isEnabled());
    pager.nextButton()->click();
    EXPECT_EQ(page.value(), 2);
    EXPECT_EQ(pager.text(), "2/3");
    EXPECT_TRUE(pager.previousButton()->isEnabled());
    pager.nextButton()->click();
    EXPECT_EQ(pager.text(), "3/3");
    EXPECT_FALSE(pager.nextButton()->isEnabled());

    // A page beyond the count (after another filter) leaves both ways open.
    count.setValue(1);
    EXPECT_EQ(pager.text(), "3/1");
    EXPECT_TRUE(pager.previousButton()->isEnabled());
    EXPECT_TRUE(pager.nextButton()->isEnabled());
    pager.previousButton()->click();
    pager.previousButton()->click();
    EXPECT_EQ(pager.text(), "1/1");
    EXPECT_FALSE(pager.previousButton()->isEnabled());
    EXPECT_FALSE(pager.nextButton()->isEnabled());
}

// The middle cell shows the whole "page/count" text, however large the count: the row widens
// beyond the width it was given, its three cells staying equal.
TEST(Pager, WidensForALargePageCount) {
    ObservableInt page(1), count(1);
    Pager pager(page, count, 200);
    pager.resize(600, 40);
    pager.show();
    QLabel* text = pager.findChild<QLabel*>("pageText");
    for (const int n : {7, 214748364}) {
        count.setValue(n);
        QCoreApplication::processEvents();
        SCOPED_TRACE(n);
        EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(pager.text()));
        EXPECT_NEAR(pager.previousButton()->width(), text->width(), 1);
        EXPECT_NEAR(pager.nextButton()->width(), text->width(), 1);
        EXPECT_GE(pager.previousButton()->width() * 3, 200 - 2);
    }
    EXPECT_EQ(pager.text(), "1/214748364");
}

// The pressed button of a pager that is then disabled, or the pressed "Try again" that goes away
// with its failure line, keeps the keyboard focus where it was pressed instead of handing it to
// the next control of the window (which a scrolling page would jump to).
TEST(Pager, APressedButtonThatIsDisabledKeepsTheFocusInThePager) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    ObservableInt page(1), count(2);
    auto* pager = new Pager(page, count, 320, &window);
    auto* area = new RequestArea(&window);
    auto* below = new QPushButton(QStringLiteral("below"), &window);
    column->addWidget(pager);
    column->addWidget(area);
    column->addWidget(below);
    QObject::connect(area, &RequestArea::retryRequested, area, [area] { area->begin(); });
    window.show();
    QApplication::setActiveWindow(&window);

    pager->nextButton()->setFocus();
    pager->nextButton()->click();
    ASSERT_FALSE(pager->nextButton()->isEnabled());
    EXPECT_TRUE(pager->isAncestorOf(QApplication::focusWidget()));
    pager->previousButton()->click();
    EXPECT_TRUE(pager->isAncestorOf(QApplication::focusWidget()));

    area->showFailure(area->begin(), QStringLiteral("Failed to load"), QStringLiteral("Try again"));
    area->retryButton()->setFocus();
    ASSERT_TRUE(area->retryButton()->hasFocus());
    area->retryButton()->click();
    EXPECT_EQ(area->face(), RequestArea::Face::Progress);
    EXPECT_EQ(QApplication::focusWidget(), area);
}

TEST(RequestArea, ShowsOnlyTheNewestOutcome) {
    RequestArea area;
    const int first = area.begin();
    EXPECT_EQ(area.face(), RequestArea::Face::Progress);
    const int second = area.begin();

    QPointer<QLabel> stale = new QLabel("page 2");
    EXPECT_FALSE(area.showContent(first, stale));
    EXPECT_TRUE(stale.isNull()) << "a dropped outcome is deleted";
    EXPECT_EQ(area.face(), RequestArea::Face::Progress);
    EXPECT_FALSE(area.showFailure(first, "Failed to load", "Try again"));
    EXPECT_EQ(area.face(), RequestArea::Face::Progress);

    auto* fresh = new QLabel("page 3");
    EXPECT_TRUE(area.showContent(second, fresh));
    EXPECT_EQ(area.face(), RequestArea::Face::Content);
    EXPECT_EQ(area.content(), fresh);

    // A failure offers to ask again; asking again goes back to the progress indicator.
    const int third = area.begin();
    EXPECT_EQ(area.content(), nullptr);
    EXPECT_TRUE(area.showFailure(third, "Failed to load", "Try again"));
    EXPECT_EQ(area.face(), RequestArea::Face::Failure);
    EXPECT_EQ(area.failureText(), "Failed to load");
    QSignalSpy retry(&area, &RequestArea::retryRequested);
    area.retryButton()->click();
    EXPECT_EQ(retry.count(), 1);
}

TEST(GridListLayout, FitsItemsOfTheDesiredWidth) {
    GridListLayout probe(320, 1);
    struct Case { int width, columns; };
    const Case cases[] = {{100, 1}, {320, 1}, {321, 1}, {641, 1}, {642, 2}, {1284, 4}};
    for (const auto& c : cases) EXPECT_EQ(probe.columnsFor(c.width), c.columns) << c.width;

    QWidget area;
    auto* grid = new GridListLayout(320, 1, &area);
    QList<QWidget*> items;
    for (int i = 0; i < 5; ++i) {
        auto* w = new QWidget(&area);
        w->setFixedHeight(i == 1 ? 150 : 100);
        grid->addWidget(w);
        items << w;
    }
    area.resize(700, grid->heightForWidth(700));
    area.show();
    QApplication::processEvents();
    // Two a row: rows of 150 (the higher item) and 100 and 100, spacing 1.
    EXPECT_EQ(grid->heightForWidth(700), 150 + 1 + 100 + 1 + 100 + 1);
    EXPECT_EQ(items[0]->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(items[1]->geometry().topLeft(), QPoint(321, 0));
    EXPECT_EQ(items[2]->geometry().topLeft(), QPoint(0, 151));
    EXPECT_EQ(items[4]->geometry().topLeft(), QPoint(0, 252));
    EXPECT_EQ(items[0]->width(), 320);
}

TEST(LinkOpener, OnlyWebLinksAreHandedOver) {
    QStringList opened;
    UrlOpener opener = [&](const QString& url) {
        opened << url;
        return true;
    };
    struct Case { const char* link; bool opened; };
    const Case cases[] = {
        {"https://video.example/v/1", true}, {"http://video.example/v/1", true},
        {"file:///etc/passwd", false},       {"javascript:alert(1)", false},
        {"zirevevizar://widget/open", false}, {"", false},
        {"video.example/v/1", false},         {"https:///nohost", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(openWebLink(opener, c.link), c.opened) << c.link;
        EXPECT_EQ(opened.size(), c.opened ? 1 : 0) << c.link;
    }
    // An opener that fails is reported as not opened.
    EXPECT_FALSE(openWebLink([](const QString&) { return false; }, "https://video.example/v/1"));
}

TEST(ClipboardText, WritesAndConfirms) {
    EXPECT_TRUE(writeClipboardText(R"({"a": 1,  "b":[2]})"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), R"({"a": 1,  "b":[2]})");
}
