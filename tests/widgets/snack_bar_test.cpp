// The snack bar: one notice at a time in the order asked for, each hidden by its "×", by its
// time or by the code that asked for it, which hides that notice only, shown or waiting.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "widgets/snack_bar.h"

using namespace korvath;

namespace {

struct SnackBarHost : ::testing::Test {
    void SetUp() override {
        host.resize(400, 300);
        host.show();
    }
    void pressAction() { QTest::mouseClick(bar->findChild<QToolButton*>("snackBarAction"), Qt::LeftButton); }
    bool shows(const QString& text) const { return bar->isVisible() && bar->text() == text; }

    QWidget host;
    SnackBar* bar = new SnackBar(&host);
};

}  // namespace

TEST_F(SnackBarHost, ANoticeHasNoActionAndGoesByItself) {
    bar->showNotice("Copied", 100);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->hasAction());
    EXPECT_EQ(bar->text(), "Copied");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }, 2000));

    bar->showMessage("Failed to post 500", Qt::red);
    EXPECT_TRUE(bar->hasAction());
}

TEST_F(SnackBarHost, NoticesInARowShowOneAfterTheOther) {
    const NoticeId first = bar->showMessage("Error: one", Qt::red);
    const NoticeId second = bar->showMessage("Loading.....", Qt::blue);
    const NoticeId third = bar->showNotice("Copied to your clipboard !", 60);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_TRUE(shows("Error: one"));
    EXPECT_EQ(bar->shownId(), first);
    EXPECT_EQ(bar->waitingCount(), 2);

    // "×" hides the shown one; the next takes its place with its own colour and action.
    pressAction();
    EXPECT_TRUE(shows("Loading....."));
    EXPECT_EQ(bar->background(), QColor(Qt::blue));
    pressAction();
    EXPECT_TRUE(shows("Copied to your clipboard !"));
    EXPECT_FALSE(bar->hasAction());
    // The last one goes when its time is over, and nothing is left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isHidden(); }, 2000));
    EXPECT_EQ(bar->shownId(), 0u);
    EXPECT_EQ(bar->waitingCount(), 0);
}

TEST_F(SnackBarHost, ANoticesTimeStartsWhenItShows) {
    bar->showMessage("Error: one", Qt::red);
    bar->showNotice("Copied", 50);
    QTest::qWait(200);  // longer than the waiting notice's time
    pressAction();
    EXPECT_TRUE(shows("Copied"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shows("Copied"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isHidden(); }, 2000));
}

TEST_F(SnackBarHost, HidingItsOwnNoticeTouchesNoOther) {
    const NoticeId failure = bar->showMessage("Failed to get 404", Qt::red);
    const NoticeId loading = bar->showMessage("Loading.....", Qt::blue);
    const NoticeId copied = bar->showNotice("Copied");

    // A waiting notice leaves the queue unseen; the shown one stays.
    bar->hideNotice(loading);
    EXPECT_TRUE(shows("Failed to get 404"));
    EXPECT_EQ(bar->waitingCount(), 1);

    // An id that is gone, or none, changes nothing.
    bar->hideNotice(loading);
    bar->hideNotice(0);
    EXPECT_EQ(bar->shownId(), failure);
    EXPECT_EQ(bar->waitingCount(), 1);

    // Hiding the shown one by its id lets the next one show.
    bar->hideNotice(failure);
    EXPECT_EQ(bar->shownId(), copied);
    EXPECT_TRUE(shows("Copied"));
    bar->hideNotice(failure);
    EXPECT_EQ(bar->shownId(), copied);
    bar->hideNotice(copied);
    EXPECT_TRUE(bar->isHidden());

    // "×" with nothing shown does nothing; a later notice gets a new id.
    bar->hideShown();
    EXPECT_TRUE(bar->isHidden());
    const NoticeId later = bar->showNotice("Copied");
    EXPECT_GT(later, copied);
    EXPECT_TRUE(shows("Copied"));
}

TEST_F(SnackBarHost, TheShownNoticeFollowsItsHostsWidth) {
    bar->showMessage("Error: one", Qt::red);
    EXPECT_EQ(bar->geometry().bottom(), host.height() - 12 - 1);
    host.resize(700, 500);
    EXPECT_EQ(bar->width(), 700 - 2 * 12);
    EXPECT_EQ(bar->geometry().bottom(), 500 - 12 - 1);
}
