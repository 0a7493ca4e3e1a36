// The calculator page's shell driven offscreen: redraw path, dialog results, drawer,
// hidden-mode notice, web-site entry.
#include <gtest/gtest.h>
#include <functional>
#include <utility>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/localization.h"
#include "app/platform.h"
#include "app/theme.h"
#include "calculator/ui/drawer.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/navigation.h"
#include "support/work_cost.h"
#include "widgets/shown_text.h"
#include "widgets/snack_bar.h"
#include "page_fixture.h"
#include "pages/ui/side_page.h"

using namespace korvath;
using testing_support::FakeLinkSource;
using testing_support::PageFixture;

// Each callback given to requestRedraw runs before the call returns, so runs is 2 and level is 90
// without any event processing, while the redraw itself waits for the event loop.
TEST_F(PageFixture, RedrawRequestsRunAtOnceAndCoalesceIntoOneRedraw) {
    const int before = page->redrawCount();
    int runs = 0;
    page->requestRedraw([&] { ++runs; page->state().level = 90; });
    page->requestRedraw([&] { ++runs; });
    page->requestRedraw();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(page->state().level, 90);
    // The three requests made in one turn of the event loop are merged. Nothing is drawn yet, one
    // redraw follows the first processEvents, and the second processEvents finds nothing left
    // queued, so the count stays at before + 1.
    EXPECT_EQ(page->redrawCount(), before);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->redrawCount(), before + 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->redrawCount(), before + 1);
}

TEST_F(PageFixture, SetLabelRedrawsOnlyForAResult) {
    const int before = page->redrawCount();
    page->state().pagelabel = "old";
    // std::nullopt counts as no result: the label stays "old" and no redraw is queued.
    page->setLabel(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->redrawCount(), before);
    EXPECT_EQ(page->state().pagelabel, "old");
    // An empty string is still a result, so it replaces the label and queues a redraw like any
    // other text.
    page->setLabel(std::string());
    EXPECT_EQ(page->state().pagelabel, "");
    QCoreApplication::processEvents();
    EXPECT_EQ(page->redrawCount(), before + 1);
    page->setLabel(std::string("user1"));
    EXPECT_EQ(page->state().pagelabel, "user1");
}

TEST_F(PageFixture, ThePageStateIsCreatedOnceAndKeepsItsIdentity) {
    // The state's address is taken before a redraw and a language switch, so comparing it
    // afterwards shows that neither of them rebuilds the state object.
    MyHomePageState* first = &page->state();
    page->requestRedraw();
    page->flushRedraw();
    Localizer::instance().setLanguage("ja");
    page->flushRedraw();
    EXPECT_EQ(&page->state(), first);
}

TEST_F(PageFixture, RefreshersFollowEveryRedrawAndDieWithTheirOwner) {
    auto* owner = new QObject();
    int calls = 0;
    // The refresher runs once for each flushed redraw, for as long as its owner QObject lives.
    page->addRefresher(owner, [&] { ++calls; });
    page->requestRedraw();
    page->flushRedraw();
    EXPECT_EQ(calls, 1);
    // Deleting the owner unregisters the refresher, so the second flush leaves calls at 1.
    delete owner;
    page->requestRedraw();
    page->flushRedraw();
    EXPECT_EQ(calls, 1);
}

TEST_F(PageFixture, DrawerListsEntriesPerLanguageAndPlatform) {
    page->drawer()->open();
    QStringList en = page->drawer()->entryTexts();
    // At least 10 entries are required before first() and last() are read.
    ASSERT_GE(en.size(), 10);
    EXPECT_EQ(en.first(), "Official Website");
    EXPECT_FALSE(en.contains("Recommended Video"));  // only where the translation is the Chinese one
    EXPECT_EQ(en.last(), "Settings");                // no iOS entries on the desktop
    const int eula = en.indexOf("Eula"), hutao = en.indexOf("Hu Tao"), diy = en.indexOf("Custom Character");
    EXPECT_LT(eula, hutao);
    EXPECT_EQ(diy, en.indexOf("Languages") - 1);
    EXPECT_EQ(en.indexOf("Languages") - en.indexOf("character") - 1, 24);
    for (const char* lang : {"English", "简体中文", "日本語"}) EXPECT_TRUE(en.contains(QString::fromUtf8(lang)));

    // No requestRedraw comes before this flush, so the language switch itself must have queued the
    // redraw that rebuilds the entries in Chinese.
    Localizer::instance().setLanguage("zh_CN");
    page->flushRedraw();
    QStringList zh = page->drawer()->entryTexts();
    EXPECT_TRUE(zh.contains(QStringLiteral("推荐视频&专栏")));
    // Language names keep their own script in every language, so "English" is still listed under
    // Chinese.
    EXPECT_TRUE(zh.contains(QStringLiteral("English")));

    Localizer::instance().setLanguage("ja");
    // The platform flag is changed directly, so a redraw is requested before flushing to rebuild
    // the list.
    Platform::setIOSForTesting(true);
    page->requestRedraw();
    page->flushRedraw();
    QStringList ja = page->drawer()->entryTexts();
    // The videos entry belongs to the Chinese translation only, so Japanese drops it again.
    EXPECT_FALSE(ja.contains(QStringLiteral("推荐视频&专栏")));
    ASSERT_GE(ja.size(), 3);
    // On iOS the list ends with Settings followed by the two iOS entries, each compared through tx
    // so that the check holds in Japanese.
    EXPECT_EQ(ja.at(ja.size() - 3), tx("Settings"));
    EXPECT_EQ(ja.at(ja.size() - 2), tx("App Icon"));
    EXPECT_EQ(ja.last(), tx("Setup Widget"));
}

// The Chinese videos entry shows its "&" ("推荐视频&专栏", not "推荐视频专栏" with 专 underlined)
// and makes no Alt shortcut.
TEST_F(PageFixture, TheVideosEntryShowsTheAmpersandOfItsTranslation) {
    Localizer::instance().setLanguage("zh_CN");
    page->drawer()->open();
    QPushButton* videos = drawerEntry(QStringLiteral("推荐视频&专栏"));
    ASSERT_NE(videos, nullptr);
    // An empty mnemonic means Qt finds no Alt shortcut in the button's text, so the ampersand is
    // shown rather than taken as a shortcut marker.
    EXPECT_TRUE(QKeySequence::mnemonic(videos->text()).isEmpty());
}

// Each language entry has the language icon; the header's picture is a disc on a white ground.
TEST_F(PageFixture, DrawerLanguageEntriesHaveAnIconAndTheHeaderPictureAWhiteDisc) {
    page->drawer()->open();
    for (const char* language : {"English", "简体中文", "日本語"}) {
        SCOPED_TRACE(language);
        QPushButton* entry = drawerEntry(QString::fromUtf8(language));
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->icon().isNull());
    }
    auto* picture = page->drawer()->findChild<QLabel*>("drawerPicture");
    ASSERT_NE(picture, nullptr);
    const QImage disc = picture->pixmap().toImage();
    ASSERT_FALSE(disc.isNull());
    // r is half the image width, so (r / 4, r) lies on the middle row near the left edge. For an
    // 80-pixel image that point is (10, 40), while (1, 1) is the corner outside the circle.
    const int r = disc.width() / 2;
    EXPECT_EQ(disc.pixelColor(r / 4, r), QColor(Qt::white));  // inside the disc, left of the initials
    EXPECT_EQ(disc.pixelColor(1, 1).alpha(), 0);                // outside it
}

TEST_F(PageFixture, SpoilerModeListsTheSameCharactersWhenNoneIsMarked) {
    page->drawer()->open();
    const QStringList off = page->drawer()->entryTexts();
    // With no character marked, switching spoiler mode on must neither add nor remove an entry, so
    // the list equals the one taken with the mode off.
    page->activateSpoilerMode(true);
    page->flushRedraw();
    EXPECT_EQ(page->drawer()->entryTexts(), off);
}

TEST_F(PageFixture, ChoosingACharacterSwitchesAndSavesTheTheme) {
    page->drawer()->open();
    QPushButton* hutao = drawerEntry("Hu Tao");
    ASSERT_NE(hutao, nullptr);
    // The click records the character in the page state and switches the global theme at once,
    // before any redraw.
    QTest::mouseClick(hutao, Qt::LeftButton);
    EXPECT_EQ(page->state().character, "hutao");
    EXPECT_EQ(ThemeSwitcher::instance().number(), 4);
    ThemeSwitcher::instance().waitForSave();  // saved off the switch's path
    EXPECT_EQ(QSettings().value("theme").toInt(), 4);
    // The header name comes from a redraw, so it is checked only after flushing.
    page->flushRedraw();
    EXPECT_TRUE(page->drawer()->isOpen());  // choosing does not close the drawer
    EXPECT_EQ(page->drawer()->headerName(), "Hu Tao");
}

TEST_F(PageFixture, UpdateLineClaimsNothingUntilACheckSucceeded) {
    page->drawer()->open();
    // Before any version check has succeeded, the line is empty rather than claiming either state.
    EXPECT_EQ(page->drawer()->updateLineText(), "");
    page->state().updateavailable = true;
    page->setServerVersion("2.5");
    page->requestRedraw();
    page->flushRedraw();
    // With an update flagged, the line names the server's version, 2.5 here.
    EXPECT_EQ(page->drawer()->updateLineText(), "New version 2.5 is available,please update");
    page->state().updateavailable = false;
    page->setServerVersion("2.4");
    page->requestRedraw();
    page->flushRedraw();
    // Without the flag, the line says the app is current, whatever version the server reported.
    EXPECT_EQ(page->drawer()->updateLineText(), "This is the latest version");
}

TEST_F(PageFixture, HiddenModeShowsTheRedNoticeAndTheCrossHidesIt) {
    // Switching the mode off shows no notice; only switching it on does.
    page->activateSpoilerMode(false);
    EXPECT_FALSE(page->state().spoilermode);
    EXPECT_FALSE(page->snackBar()->isVisible());
    page->activateSpoilerMode(true);
    EXPECT_TRUE(page->state().spoilermode);
    ASSERT_TRUE(page->snackBar()->isVisible());
    EXPECT_EQ(page->snackBar()->text(), "Unreleased Content Mode Activated");
    EXPECT_EQ(page->snackBar()->background(), QColor(0xF4, 0x43, 0x36));
    // hideSnackBar stands in for the notice's close cross.
    page->hideSnackBar();
    EXPECT_FALSE(page->snackBar()->isVisible());
}

TEST_F(PageFixture, WebsiteEntryOpensOnlyAConfiguredWebAddress) {
    QStringList opened;
    // urlOpener replaces the system browser: it records each address it is given and reports
    // success.
    page->urlOpener = [&](const QString& url) { opened << url; return true; };
    // The environment is read at each call, so each openOfficialWebsite below sees the value set
    // just before it.
    qputenv("KORVATH_WEBSITE", "javascript:alert(1)");
    page->openOfficialWebsite();
    qputenv("KORVATH_WEBSITE", "");
    page->openOfficialWebsite();
    qputenv("KORVATH_WEBSITE", "https://korvath.example/");
    page->openOfficialWebsite();
    // The variable is removed before the check so that no later test inherits it.
    qunsetenv("KORVATH_WEBSITE");
    // Only the https address reaches the opener; the script text and the empty value open nothing.
    EXPECT_EQ(opened, QStringList{"https://korvath.example/"});
}

TEST_F(PageFixture, DrawerEntriesPushSidePagesAndBackReturns) {
    page->drawer()->open();
    // The entry click pushes a SidePage above the calculator page, giving a depth of 2.
    QTest::mouseClick(drawerEntry("Divuz Aduv"), Qt::LeftButton);
    ASSERT_EQ(nav->depth(), 2);
    auto* top = qobject_cast<SidePage*>(nav->currentWidget());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->titleText(), "Divuz Aduv");
    nav->popToRoot();
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_FALSE(page->drawer()->isOpen());
}

TEST_F(PageFixture, TheDesktopsBackActionsLeaveASidePageButNotTheCalculatorPage) {
    // Escape, Alt+Left and the mouse's back button, sent where the user's focus or pointer is.
    const std::pair<const char*, std::function<void(QWidget*)>> backs[] = {
        {"escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"alt+left", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Left, Qt::AltModifier); }},
        {"mouse back", [](QWidget* w) { QTest::mouseClick(w, Qt::BackButton); }},
    };
    // Each round reopens the drawer, because the previous round ended on the calculator page with
    // the drawer closed.
    for (const auto& [name, back] : backs) {
        SCOPED_TRACE(name);
        page->drawer()->open();
        ASSERT_NE(drawerEntry("Divuz Aduv"), nullptr);
        QTest::mouseClick(drawerEntry("Divuz Aduv"), Qt::LeftButton);
        ASSERT_EQ(nav->depth(), 2);
        auto* top = qobject_cast<SidePage*>(nav->currentWidget());
        ASSERT_NE(top, nullptr);
        back(top);
        // Deferred deletions are delivered here, so a side page removed with deleteLater is gone
        // before the depth and the current widget are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(nav->depth(), 1);
        EXPECT_EQ(nav->currentWidget(), page);
        // On the calculator page the same action leaves nothing.
        back(page);
        // The root page is never popped, so the depth stays at 1.
        EXPECT_EQ(nav->depth(), 1);
    }
}

TEST_F(PageFixture, TappingThePageBackgroundGivesUpTheKeyboardFocus) {
    auto* layout = new QVBoxLayout(page->body());
    auto* field = new QLineEdit(page->body());
    auto* filler = new QWidget(page->body());
    filler->setMinimumHeight(200);
    layout->addWidget(field);
    layout->addWidget(filler);
    // Qt grants keyboard focus only inside the active window, so the window is activated before
    // setFocus and before the processEvents that delivers the focus.
    QApplication::setActiveWindow(nav.get());
    field->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    // The filler is a plain widget that takes no focus itself, and it stands in for the page
    // background.
    QTest::mouseClick(filler, Qt::LeftButton);
    EXPECT_FALSE(field->hasFocus());
}

TEST_F(PageFixture, AMouseDragScrollsThePage) {
    auto* layout = new QVBoxLayout(page->body());
    auto* tall = new QWidget(page->body());
    // A 3000-pixel child makes the body far taller than the viewport, so the scroll bar has room
    // to move.
    tall->setMinimumHeight(3000);
    layout->addWidget(tall);
    page->body()->adjustSize();
    QCoreApplication::processEvents();
    QWidget* vp = page->scrollArea()->viewport();
    const int before = page->scrollArea()->verticalScrollBar()->value();
    // The press at y 300 is followed by 20 moves up to y 100 with the left button held, sent
    // straight to the widget. This 200-pixel drag must scroll the page by more than 150.
    QTest::mousePress(tall, Qt::LeftButton, {}, QPoint(100, 300));
    for (int y = 290; y >= 100; y -= 10) {
        QMouseEvent move(QEvent::MouseMove, QPointF(100, y), tall->mapToGlobal(QPointF(100, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tall, &move);
    }
    QTest::mouseRelease(tall, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_GT(page->scrollArea()->verticalScrollBar()->value(), before + 150);
    (void)vp;
}


TEST_F(PageFixture, AppLinksReachThePageAndDisposeCancelsTheSubscription) {
    // The fake's pointer is kept before ownership moves into initState, so the test can still
    // deliver links and read the cancel count.
    auto source = std::make_unique<FakeLinkSource>();
    FakeLinkSource* links = source.get();
    int uidDialogs = 0;
    page->uidImportOpener = [&] { ++uidDialogs; };
    page->initState(std::move(source));
    // initState must have subscribed, which sets the fake's deliver callback.
    ASSERT_TRUE(links->deliver);
    page->drawer()->open();
    links->deliver(std::string("ZIREVEVIZAR://WIDGET/OPEN"));
    // The first link pushes the widget page as a second page on the stack.
    EXPECT_EQ(nav->depth(), 2);
    EXPECT_EQ(nav->currentWidget()->objectName(), "AppWidgetPage");
    // The import link returns to the root, closes the drawer, stores the uid from the query and
    // opens the import dialog exactly once.
    links->deliver(std::string("nimbusden://app/import?uid=123456789"));
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_FALSE(page->drawer()->isOpen());
    EXPECT_EQ(page->state().uid, "123456789");
    EXPECT_EQ(uidDialogs, 1);
    page->dispose();
    // dispose cancels the subscription exactly once.
    EXPECT_EQ(links->cancelled, 1);
}

TEST_F(PageFixture, TheDesktopStartsNoLinkSubscriptionAndNoCheckWithoutAServer) {
    // Without a content server address, no version check may start.
    qunsetenv("KORVATH_CONTENT_SERVER");
    const int before = page->redrawCount();
    // On the desktop, initState without a link source starts no subscription.
    page->initState();
    EXPECT_FALSE(page->state().linksubscription.has_value());
    // Events are processed so that a check started anyway would have the chance to finish and
    // redraw.
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->serverVersion().has_value());
    EXPECT_EQ(page->redrawCount(), before);
    page->dispose();
}

TEST_F(PageFixture, TheHiddenGestureOverTheBodySwitchesTheModeOn) {
    auto* layout = new QVBoxLayout(page->body());
    auto* area = new QWidget(page->body());
    area->setMinimumSize(600, 400);
    layout->addWidget(area);
    QCoreApplication::processEvents();
    // drag presses at the first point, sends each later point as a move with the left button held,
    // and releases at the last point.
    auto drag = [&](std::vector<QPoint> points) {
        QTest::mousePress(area, Qt::LeftButton, {}, points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            QMouseEvent move(QEvent::MouseMove, QPointF(points[i]), area->mapToGlobal(QPointF(points[i])), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &move);
        }
        QTest::mouseRelease(area, Qt::LeftButton, {}, points.back());
    };
    std::vector<QPoint> onlyRight;
    // These 41 points move only rightward, from x 50 to x 450, and do not count as the gesture.
    for (int x = 50; x <= 450; x += 10) onlyRight.push_back({x, 200});
    drag(onlyRight);
    EXPECT_FALSE(page->state().spoilermode);

    std::vector<QPoint> rightThenLeft;
    // 26 points run rightward to x 300, then 26 points run leftward back to x 40 slightly lower.
    // This right-then-left stroke switches the mode on and shows the notice.
    for (int x = 50; x <= 300; x += 10) rightThenLeft.push_back({x, 200});
    for (int x = 290; x >= 40; x -= 10) rightThenLeft.push_back({x, 210});
    drag(rightThenLeft);
    EXPECT_TRUE(page->state().spoilermode);
    EXPECT_TRUE(page->snackBar()->isVisible());
}

// A version text of a million letters is measured and drawn as far as the box can show it: the
// redraw that shows it and the bar's painting stay cheap.
TEST_F(PageFixture, AVersionTextOfAMillionLettersCostsWhatTheBoxShows) {
    auto* chip = page->findChild<QLabel*>("versionBox");
    ASSERT_NE(chip, nullptr);
    QCoreApplication::processEvents();
    qputenv("KORVATH_APP_VERSION", QByteArray(1'000'000, 'x'));
    // costOf measures CPU time and kept memory across a redraw, the event processing and painting
    // the bar with grab.
    const testing_support::WorkCost cost = testing_support::costOf([&] {
        page->requestRedraw();
        page->flushRedraw();
        QCoreApplication::processEvents();
        chip->parentWidget()->grab();
    });
    qunsetenv("KORVATH_APP_VERSION");
    EXPECT_EQ(chip->text().size(), 1'000'000 + 9);  // "ver Ganyu" and the whole version text
    EXPECT_LT(cost.cpuMs, 1000);
    EXPECT_LT(cost.keptMb, 6);
    // seen is the width of the longest run that ShownText draws. The chip's size hint may exceed
    // it by at most 100 pixels, so the hint follows what is drawn rather than the million letters.
    const int seen = chip->fontMetrics().horizontalAdvance(QString(ShownText::kLongestShownRun, QLatin1Char('x')));
    EXPECT_LE(chip->sizeHint().width(), seen + 100);
}

TEST_F(PageFixture, ALongVersionTextKeepsTheChipOnOneLineAndTheMenuButtonInPlace) {
    auto* chip = page->findChild<QLabel*>("versionBox");
    auto* menu = page->findChild<QToolButton*>("menuButton");
    ASSERT_TRUE(chip && menu);
    QCoreApplication::processEvents();
    // The positions and heights are taken with the default version, before any long text is set.
    const QRect menuAt = menu->geometry();
    const int chipHeight = chip->height();
    const int barHeight = menu->parentWidget()->height();

    // From the preferences or the environment, the version text can be anything.
    for (const QByteArray& version : {"2.4 " + QByteArray(400, 'x'), QByteArray("2.4\nsecond line\nthird line"),
                                      QByteArray(60, ' ') + "2.4" + QByteArray(60, 'y')}) {
        SCOPED_TRACE(version.left(20).toStdString());
        qputenv("KORVATH_APP_VERSION", version);
        page->requestRedraw();
        page->flushRedraw();
        QCoreApplication::processEvents();
        // Each of the three texts, whether long, multi-line or padded with spaces, must leave the
        // chip height, the bar height and the menu button's geometry exactly as they were.
        EXPECT_EQ(chip->height(), chipHeight);
        EXPECT_EQ(menu->parentWidget()->height(), barHeight);
        EXPECT_EQ(menu->geometry(), menuAt);
        // The chip must end within the bar's width.
        EXPECT_LE(chip->geometry().right(), menu->parentWidget()->width());
        EXPECT_LE(chip->minimumSizeHint().width(), 120);  // the window can still be made narrow
    }
    qunsetenv("KORVATH_APP_VERSION");
}
