// How the calculator page reacts to what comes from outside it: an app link closes the dialogs
// that lie over the page, the hidden gesture and a successful version check each redraw the
// page once, and the drawer's list scrolls by mouse like the page.
#include <QApplication>
#include <QDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "calculator/ui/version_checker.h"
#include "page_fixture.h"
#include "support/local_http_server.h"
#include "support/mouse_drag.h"

using namespace korvath;
using testing_support::FakeLinkSource;
using testing_support::PageFixture;

namespace {

// Two dialogs over the page, the second opened from the first, as a picker opens over the page.
struct OpenDialogs {
    // second is a child of first, so deleting first also deletes second. The QPointer members turn
    // null on destruction, which lets the test tell closing apart from deleting.
    explicit OpenDialogs(QWidget* page) : first(new QDialog(page)), second(new QDialog(first)) {
        // open() shows each dialog without blocking. The event loop pass lets both become visible
        // before the link arrives.
        first->open();
        second->open();
        QCoreApplication::processEvents();
    }
    QPointer<QDialog> first;
    QPointer<QDialog> second;
};

}  // namespace

TEST_F(PageFixture, AnAppLinkClosesTheDialogsOverThePage) {
    auto source = std::make_unique<FakeLinkSource>();
    FakeLinkSource* links = source.get();
    int uidDialogs = 0;
    // The uid opener is replaced by a counter, so the test can see whether the import link asks
    // for the uid dialog.
    page->uidImportOpener = [&] { ++uidDialogs; };
    // initState must subscribe to the fake source, which leaves deliver set for the test to call.
    page->initState(std::move(source));
    ASSERT_TRUE(links->deliver);

    // The widget link pushes AppWidgetPage and asks for no uid dialog. The import link keeps
    // MyHomePage on top and asks for the dialog once.
    struct Case { const char* link; const char* top; int uidDialogs; };
    const Case cases[] = {
        {"zirevevizar://widget/open", "AppWidgetPage", 0},
        {"nimbusden://app/import?uid=123456789", "MyHomePage", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // Each case starts from the root page with the drawer open and two dialogs showing.
        nav->popToRoot();
        uidDialogs = 0;
        page->drawer()->open();
        OpenDialogs dialogs(page);
        ASSERT_TRUE(dialogs.first->isVisible());
        ASSERT_TRUE(dialogs.second->isVisible());

        links->deliver(std::string(c.link));
        // Both dialogs must still exist: the link closes them with a rejection and does not delete
        // them.
        ASSERT_TRUE(dialogs.first && dialogs.second);
        EXPECT_FALSE(dialogs.first->isVisible());
        EXPECT_FALSE(dialogs.second->isVisible());
        EXPECT_EQ(dialogs.first->result(), QDialog::Rejected);
        EXPECT_FALSE(page->drawer()->isOpen());
        EXPECT_EQ(nav->currentWidget()->objectName(), c.top);
        EXPECT_EQ(uidDialogs, c.uidDialogs);
        // Deleting first also removes second, so the next case starts without either.
        delete dialogs.first;
    }
    // A link the app does not answer leaves the dialogs open.
    nav->popToRoot();
    OpenDialogs dialogs(page);
    links->deliver(std::string("zirevevizar://widget/open?x=1"));
    EXPECT_TRUE(dialogs.first->isVisible());
    EXPECT_TRUE(dialogs.second->isVisible());
    delete dialogs.first;
    page->dispose();
}

TEST_F(PageFixture, TheHiddenGestureRedrawsThePageOnce) {
    // A 600 × 400 area in the page's body gives the gesture room. The drawer is opened and pending
    // redraws are flushed before the count is taken.
    auto* layout = new QVBoxLayout(page->body());
    auto* area = new QWidget(page->body());
    area->setMinimumSize(600, 400);
    layout->addWidget(area);
    QCoreApplication::processEvents();
    page->drawer()->open();
    page->flushRedraw();
    const int before = page->redrawCount();

    testing_support::mouseDrag(area, {50, 200}, {250, 0});  // right only: no redraw
    QCoreApplication::processEvents();
    EXPECT_EQ(page->redrawCount(), before);

    QTest::mousePress(area, Qt::LeftButton, {}, {50, 200});
    // Moves are sent straight to the area with the left button held, so each one reaches it as
    // part of the same drag. They go right to x 300, then back left to 40.
    auto moveTo = [&](int x, int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), area->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    };
    for (int x = 60; x <= 300; x += 10) moveTo(x, 200);
    for (int x = 290; x >= 40; x -= 10) moveTo(x, 205);
    QTest::mouseRelease(area, Qt::LeftButton, {}, {40, 205});
    EXPECT_TRUE(page->state().spoilermode);
    EXPECT_EQ(page->redrawCount(), before);  // asked for, not yet run
    EXPECT_TRUE(page->redrawPending());
    // Running the event loop carries out the requested redraw exactly once.
    QCoreApplication::processEvents();
    EXPECT_EQ(page->redrawCount(), before + 1);
}

TEST_F(PageFixture, ASuccessfulVersionCheckRedrawsThePageAndAFailedOneDoesNot) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
        int redraws;
        const char* updateLine;
    };
    const Case cases[] = {
        {"newer", LocalHttpServer::Reply::json(200, R"({"data":{"id":1,"attributes":{"version":"2.5"}}})"), 1,
         "New version 2.5 is available,please update"},
        {"same", LocalHttpServer::Reply::json(200, R"({"data":{"id":1,"attributes":{"version":"2.4"}}})"), 1,
         "This is the latest version"},
        {"status 500", LocalHttpServer::Reply::json(500, R"({"data":{"id":1,"attributes":{"version":"2.5"}}})"), 0,
         ""},
    };
    // These variables point the check at the local server and set the app's own version to 2.4.
    // That makes 2.5 a newer version and 2.4 the same one.
    qputenv("KORVATH_CONTENT_SERVER", server.baseUrl().toUtf8());
    qputenv("KORVATH_APP_VERSION", "2.4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case drops the old navigator and runs SetUp again, so one check runs per case on a
        // fresh page.
        nav.reset();
        SetUp();
        server.clearRequests();
        server.setReply("GET", "/api/version", c.reply);
        page->drawer()->open();
        page->flushRedraw();
        const int before = page->redrawCount();
        // initState without a link source starts the version check against the local server.
        page->initState();
        // The check is over once its checker has gone; a redraw it asked for runs next.
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->findChild<VersionChecker*>() == nullptr; }, 10000));
        QCoreApplication::processEvents();
        // Exactly one request reached the server. On status 500 the redraw count stays where it
        // was and the update line stays empty.
        EXPECT_EQ(server.requests().size(), 1);
        EXPECT_EQ(page->redrawCount(), before + c.redraws);
        EXPECT_EQ(page->drawer()->updateLineText(), c.updateLine);
        page->dispose();
    }
    qunsetenv("KORVATH_CONTENT_SERVER");
    qunsetenv("KORVATH_APP_VERSION");
}

TEST_F(PageFixture, TheDrawersListScrollsByMouse) {
    page->drawer()->open();
    page->flushRedraw();
    QCoreApplication::processEvents();
    auto* scroll = page->drawer()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    // The list must scroll by more than 100 pixels so the 100-pixel drag can be measured in full.
    ASSERT_GT(bar->maximum(), 100);
    QPushButton* entry = drawerEntry("Hu Tao");
    ASSERT_NE(entry, nullptr);
    // Dragging up by 100 from the Hu Tao entry moves the bar by exactly 100.
    testing_support::mouseDrag(entry, entry->rect().center(), {0, -100});
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(page->state().character, "ganyu");  // the entry the drag began on was not chosen
}
