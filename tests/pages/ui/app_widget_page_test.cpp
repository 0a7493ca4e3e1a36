// The companion settings page driven offscreen with a fake credential store and a fake
// companion channel: loading, edits before the stores answer, the server popup, "Save" on the
// desktop and on iOS, a failing store and the cookie help link.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "app/localization.h"
#include "app/platform.h"
#include "calculator/ui/navigation.h"
#include "pages/ui/app_widget_page.h"
#include "pages/ui/server_picker.h"
#include "support/fake_native_services.h"
#include "widgets/snack_bar.h"
#include "widgets/wheel_picker.h"
#include "support/mouse_drag.h"

using namespace korvath;
using korvath::testing::FakeNativeServices;

namespace {

// What the page writes to the console.
QStringList* g_console = nullptr;
// Installed by ConsoleCapture, it appends every Qt message, of any type, to the list g_console
// points at, and drops messages while no capture is alive.
void collect(QtMsgType, const QMessageLogContext&, const QString& msg) {
    if (g_console) g_console->push_back(msg);
}
// The constructor installs collect and keeps the handler it replaced, and the destructor restores
// it. While a capture lives, g_console points at its lines.
struct ConsoleCapture {
    QStringList lines;
    QtMessageHandler previous;
    ConsoleCapture() : previous(qInstallMessageHandler(collect)) { g_console = &lines; }
    ~ConsoleCapture() {
        qInstallMessageHandler(previous);
        g_console = nullptr;
    }
    // Returns true if any captured line contains text as a substring, so a cookie value that
    // appears inside a longer log line is still caught.
    bool mentions(const QString& text) const {
        for (const auto& l : lines)
            if (l.contains(text)) return true;
        return false;
    }
};

// Runs four passes of the event loop without waiting, so work posted from posted work gets up to
// four rounds. Anything behind a timer or an animation needs waitUntil instead.
void settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// Polls pred every 10 ms for up to ms milliseconds (2000 by default) while events run, then checks
// once more, so a predicate that turns true at the very end still counts.
template <typename Pred>
bool waitUntil(Pred pred, int ms = 2000) {
    for (int waited = 0; waited < ms; waited += 10) {
        if (pred()) return true;
        QTest::qWait(10);
    }
    return pred();
}

// QSettings is cleared in SetUp and TearDown because the tests write the "server" and "cookie"
// keys directly. The shown Navigator has a blank root, so depth 1 means the page is closed and
// depth 2 means it is open.
struct CompanionPage : ::testing::Test {
    void SetUp() override {
        QSettings().clear();
        Localizer::instance().initialize("en_US");
        Localizer::instance().setLanguage("en");
        Platform::setIOSForTesting(false);
        nav = std::make_unique<Navigator>();
        nav->setRoot(new QWidget());
        nav->resize(420, 800);
        nav->show();
    }
    void TearDown() override {
        nav.reset();
        settle();
        Platform::setIOSForTesting(false);
        // Only the help-link test sets this variable. Unsetting it puts later tests back on having
        // no web site.
        qunsetenv("KORVATH_WEBSITE");
        QSettings().clear();
    }
    // Pushes a page without running the event loop, so the stores' answers are still pending. The
    // tests that type or pick before the loading depend on this.
    AppWidgetPage* open() {
        auto* page = new AppWidgetPage(nav.get(), fakes.services());
        nav->push(page);
        return page;
    }
    // Opens the page and lets the stores answer.
    AppWidgetPage* openLoaded() {
        // Settling after the push lets the fake credential store answer, unless holdAnswers keeps
        // it waiting.
        AppWidgetPage* page = open();
        settle();
        return page;
    }
    static QString field(AppWidgetPage* p) { return p->cookieField()->toPlainText(); }
    static QString button(AppWidgetPage* p) { return p->serverButton()->text(); }

    FakeNativeServices fakes;
    std::unique_ptr<Navigator> nav;
};

}  // namespace

TEST_F(CompanionPage, ShowsTheLayoutWithTheInitialValuesBeforeTheStoresAnswer) {
    // With holdAnswers set, the read stays pending, so the page shows its initial values: an empty
    // field, CN, and one read waiting.
    fakes.store->holdAnswers = true;
    fakes.store->values["cookie"] = "stored";
    AppWidgetPage* page = open();
    settle();
    EXPECT_EQ(page->titleText(), "Setup Widget");
    EXPECT_EQ(page->saveButton()->text(), "Save");
    EXPECT_EQ(page->helpButton()->text(), "How to obtain cookie");
    EXPECT_EQ(field(page), "");
    EXPECT_EQ(button(page), "CN");
    EXPECT_EQ(fakes.store->waiting(), 1u);

    // The field is five lines high: a sixth line scrolls.
    QPlainTextEdit* f = page->cookieField();
    // The viewport must be at least five and under six line spacings tall. Eight lines then give
    // the vertical scroll bar a positive maximum.
    const int line = f->fontMetrics().lineSpacing();
    EXPECT_GE(f->viewport()->height(), 5 * line);
    EXPECT_LT(f->viewport()->height(), 6 * line);
    f->setPlainText("1\n2\n3\n4\n5\n6\n7\n8");
    settle();
    EXPECT_GT(f->verticalScrollBar()->maximum(), 0);

    testing_support::expectEveryScrollAreaDrags(page);
}

TEST_F(CompanionPage, LoadsTheStoredCookieAndServer) {
    // Each case sets the cookie in the protected store, the cookie in the preferences, the server
    // setting and whether store reads fail. It gives the expected field text, button label and
    // server code.
    struct Case {
        const char* name;
        std::optional<QString> protectedCookie;
        std::optional<QString> preferencesCookie;
        std::optional<QString> server;
        bool storeFails;
        QString field;
        QString button;
        std::string code;
    };
    const QString threeLines = "ltuid=11;\nltoken=ab cd;\ncookie_token=z";
    // The server setting is an index into the picker rows, CN at 0 through CHT at 5. Letters and 9
    // both fall back to CN. The protected store wins over the preferences, and a failing read
    // falls back to the preferences cookie.
    const Case cases[] = {
        {"nothing stored", {}, {}, {}, false, "", "CN", "cn_gf01"},
        {"index 4 and a three-line cookie", threeLines, {}, "4", false, threeLines, "USA", "os_usa"},
        {"index 3", "c", {}, "3", false, "c", "Euro", "os_euro"},
        {"letters", "c", {}, "abc", false, "c", "CN", "cn_gf01"},
        {"an index of 9", "c", {}, "9", false, "c", "CN", "cn_gf01"},
        {"a cookie only in the preferences", {}, "old=1", "2", false, "old=1", "Asia", "os_asia"},
        {"the protected store wins", "new=2", "old=1", {}, false, "new=2", "CN", "cn_gf01"},
        {"a store that cannot be read", "new=2", "old=1", "5", true, "old=1", "CHT", "os_cht"},
    };
    // Each case clears both stores, opens a loaded page, checks it, then pops it so the next case
    // starts from a fresh page.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings().clear();
        fakes.store->values.clear();
        fakes.store->failReads = c.storeFails;
        if (c.protectedCookie) fakes.store->values["cookie"] = *c.protectedCookie;
        if (c.preferencesCookie) QSettings().setValue("cookie", *c.preferencesCookie);
        if (c.server) QSettings().setValue("server", *c.server);

        AppWidgetPage* page = openLoaded();
        EXPECT_EQ(field(page), c.field);
        EXPECT_EQ(QString::fromStdString(page->state().cookie), c.field);
        EXPECT_EQ(button(page), c.button);
        EXPECT_EQ(page->state().selectedserver.code, c.code);
        // The state's server name must equal the button label, so the button shows the name and
        // not the code.
        EXPECT_EQ(page->state().selectedserver.name, button(page).toStdString());
        nav->pop();
        settle();
    }
}

TEST_F(CompanionPage, StoredValuesReplaceWhatWasTypedOrPickedBeforeTheyArrived) {
    fakes.store->holdAnswers = true;
    fakes.store->values["cookie"] = "stored=1";
    QSettings().setValue("server", "2");
    AppWidgetPage* page = open();
    page->cookieField()->setFocus();
    QTest::keyClicks(page->cookieField(), "typed");
    // USA is picked and text is typed before the held read answers. The stored cookie and server
    // 2, Asia, must then replace both.
    page->onServerSelected(4);
    settle();
    EXPECT_EQ(page->state().cookie, "typed");
    EXPECT_EQ(button(page), "USA");

    fakes.store->answerAll();
    settle();
    EXPECT_EQ(field(page), "stored=1");
    EXPECT_EQ(page->state().cookie, "stored=1");
    EXPECT_EQ(button(page), "Asia");

    // With nothing stored, the typed text gives way to the empty text.
    nav->pop();
    settle();
    fakes.store->values.clear();
    page = open();
    QTest::keyClicks(page->cookieField(), "typed");
    fakes.store->answerAll();
    settle();
    EXPECT_EQ(field(page), "");
    EXPECT_EQ(page->state().cookie, "");

    // Edits after the loading are the page's own.
    QTest::keyClicks(page->cookieField(), "ab");
    EXPECT_EQ(page->state().cookie, "ab");
}

// The page is popped while its read is held, so the answer arrives with no page. Depth must stay
// 1, and nothing may be pushed or crash.
TEST_F(CompanionPage, AnswersThatArriveAfterThePageClosedAreDropped) {
    fakes.store->holdAnswers = true;
    fakes.store->values["cookie"] = "stored";
    open();
    nav->pop();
    settle();  // the page is gone
    EXPECT_EQ(nav->depth(), 1);
    fakes.store->answerAll();
    settle();
    EXPECT_EQ(nav->depth(), 1);
}

// The picker lists the servers in index order and is a quarter of the window high. Its wheel
// starts at row 0 whatever is chosen, so closing it untouched must keep Euro.
TEST_F(CompanionPage, ThePopupOpensOnTheFirstServerAndEachNewCentreRowIsChosenAtOnce) {
    QSettings().setValue("server", "3");
    AppWidgetPage* page = openLoaded();
    ASSERT_EQ(button(page), "Euro");

    page->showPicker();
    ServerPicker* picker = page->picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->height(), nav->window()->height() / 4);
    EXPECT_EQ(picker->wheel()->rows(), (QStringList{"CN", "Bilibili", "Asia", "Euro", "USA", "CHT"}));
    EXPECT_EQ(picker->wheel()->centreRow(), 0);  // whatever is chosen
    picker->close();
    settle();
    EXPECT_EQ(button(page), "Euro");  // closing untouched keeps the choice

    // Turning to "Euro" chooses each row it passes; the button follows while the popup is open.
    page->showPicker();
    picker = page->picker();
    // turnTo(3) animates through rows 1 to 3, and waitUntil waits for the turn to end. Each centre
    // row on the way is chosen, ending at Euro with index 3.
    picker->wheel()->turnTo(3);
    ASSERT_TRUE(waitUntil([&] { return !picker->wheel()->isTurning(); }));
    settle();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(button(page), "Euro");
    EXPECT_EQ(page->state().serverindex, 3);

    // "CN" again takes a turn away from it and back.
    picker->close();
    settle();
    page->showPicker();
    picker = page->picker();
    // turnTo(0) on a wheel already centred on 0 chooses nothing, so the button stays Euro. Moving
    // to 1 and back makes 0 a new centre row, and it is chosen.
    picker->wheel()->turnTo(0);
    settle();
    EXPECT_EQ(button(page), "Euro");
    picker->wheel()->setPosition(1);
    picker->wheel()->setPosition(0);
    settle();
    EXPECT_EQ(button(page), "CN");
    EXPECT_EQ(page->state().selectedserver.code, "cn_gf01");

    // Nothing is stored until "Save".
    EXPECT_EQ(QSettings().value("server").toString(), "3");
}

// A desktop Save stores server index "0" in the settings and an empty cookie in the credential
// store. The page stays open, no widget call is made, and the server name is logged.
TEST_F(CompanionPage, SaveOnTheDesktopStoresBothAndStaysOpen) {
    ConsoleCapture console;
    AppWidgetPage* page = openLoaded();
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(QSettings().value("server").toString(), "0");
    ASSERT_TRUE(fakes.store->values.count("cookie"));
    EXPECT_EQ(fakes.store->values["cookie"], "");
    EXPECT_EQ(nav->depth(), 2);
    EXPECT_TRUE(fakes.widgetChannel->calls.empty());
    EXPECT_TRUE(console.lines.contains("Server: CN"));
    EXPECT_FALSE(page->snackBar()->isVisible());

    // The next opening shows what was saved; the back arrow stores nothing.
    page->onServerSelected(5);
    QTest::keyClicks(page->cookieField(), "ltuid=7");
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    settle();
    // Changes made after the second Save, Bilibili and "-unsaved", are dropped by the back arrow.
    // The next page shows the saved CHT and "ltuid=7".
    page->onServerSelected(1);
    QTest::keyClicks(page->cookieField(), "-unsaved");
    nav->pop();
    settle();
    page = openLoaded();
    EXPECT_EQ(field(page), "ltuid=7");
    EXPECT_EQ(button(page), "CHT");
    // Covers both saves and loads: the cookie text never reaches the console.
    EXPECT_FALSE(console.mentions("ltuid"));
}

// On iOS, Save hands the cookie and then the server code to the widget channel, in that order, and
// pops the page back to depth 1. The log shows only the server name.
TEST_F(CompanionPage, SaveOnIOSHandsTheValuesToTheCompanionAndReturns) {
    Platform::setIOSForTesting(true);
    ConsoleCapture console;
    QSettings().setValue("server", "3");
    fakes.store->values["cookie"] = "a=1;\nb=2";
    AppWidgetPage* page = openLoaded();
    page->save();
    settle();
    using Call = std::pair<QString, QString>;
    EXPECT_EQ(fakes.widgetChannel->calls,
              (std::vector<Call>{{"setAppWidgetCookie", "a=1;\nb=2"}, {"setAppWidgetServer", "os_euro"}}));
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_TRUE(console.lines.contains("Server: Euro"));
    EXPECT_FALSE(console.mentions("a=1"));

    // Nothing stored: an empty text and the first server.
    fakes.store->values.clear();
    QSettings().clear();
    fakes.widgetChannel->calls.clear();
    openLoaded()->save();
    settle();
    EXPECT_EQ(fakes.widgetChannel->calls, (std::vector<Call>{{"setAppWidgetCookie", ""}, {"setAppWidgetServer", "cn_gf01"}}));
}

// Saving writes the preferences cookie to the credential store and removes the "cookie" key from
// QSettings. The next opening then reads it from the credential store.
TEST_F(CompanionPage, ACookieFromThePreferencesMovesToTheProtectedStoreOnSave) {
    QSettings().setValue("cookie", "old=1");
    AppWidgetPage* page = openLoaded();
    EXPECT_EQ(field(page), "old=1");
    page->save();
    settle();
    EXPECT_EQ(fakes.store->values["cookie"], "old=1");
    EXPECT_FALSE(QSettings().contains("cookie"));

    nav->pop();
    settle();
    page = openLoaded();
    EXPECT_EQ(field(page), "old=1");  // now from the protected store
}

// Runs on the desktop and on iOS. A failing credential write keeps the page open with the snack
// bar, skips the widget channel even on iOS, and leaves the typed secret out of every settings key
// and the console.
TEST_F(CompanionPage, AFailingStoreOnSaveTellsTheUserAndKeepsTheCookieNowhereElse) {
    for (bool ios : {false, true}) {
        SCOPED_TRACE(ios ? "iOS" : "desktop");
        Platform::setIOSForTesting(ios);
        QSettings().clear();
        QSettings().setValue("cookie", "old=1");
        fakes.store->values.clear();
        fakes.store->failWrites = true;
        ConsoleCapture console;
        AppWidgetPage* page = openLoaded();
        // selectAll followed by typing replaces the loaded "old=1" with "secret=42".
        page->cookieField()->selectAll();
        QTest::keyClicks(page->cookieField(), "secret=42");
        page->onServerSelected(2);
        page->save();
        settle();

        ASSERT_TRUE(page->snackBar()->isVisible());
        EXPECT_EQ(page->snackBar()->text(), "The cookie could not be stored in the system's credential store");
        EXPECT_EQ(nav->depth(), 2);
        EXPECT_EQ(nav->currentWidget(), page);
        EXPECT_EQ(field(page), "secret=42");
        EXPECT_EQ(button(page), "Asia");
        EXPECT_TRUE(fakes.widgetChannel->calls.empty());
        EXPECT_TRUE(fakes.store->values.empty());
        // The server was stored before the cookie; the old preferences cookie stays as it was.
        EXPECT_EQ(QSettings().value("server").toString(), "2");
        EXPECT_EQ(QSettings().value("cookie").toString(), "old=1");
        // Every settings key is checked, not only "cookie", so the secret cannot be parked under
        // another key.
        for (const QString& key : QSettings().allKeys()) EXPECT_NE(QSettings().value(key).toString(), "secret=42") << key.toStdString();
        EXPECT_FALSE(console.mentions("secret=42"));
        EXPECT_TRUE(console.mentions("the cookie could not be stored"));

        // Once the store works again, "Save" goes through.
        fakes.store->failWrites = false;
        // hideShown clears the failure message before the retry.
        page->snackBar()->hideShown();
        page->save();
        settle();
        EXPECT_EQ(fakes.store->values["cookie"], "secret=42");
        EXPECT_FALSE(QSettings().contains("cookie"));
        // On iOS the successful save has already popped the page. On the desktop it is still open,
        // so it is popped here to leave depth 1 for the next loop pass.
        if (!ios) nav->pop();
        settle();
    }
}

// With no web site, or with a setting that is not a web address, nothing is opened. Each attempt
// logs the launch failure once, without the setting's value. A https site gets "/cookie.html"
// appended, and the page stays open.
TEST_F(CompanionPage, TheHelpButtonOpensOnlyAWebAddress) {
    ConsoleCapture console;
    AppWidgetPage* page = openLoaded();
    QTest::mouseClick(page->helpButton(), Qt::LeftButton);  // no web site set
    qputenv("KORVATH_WEBSITE", "javascript:alert(1)//");
    page->openCookieHelp();
    EXPECT_TRUE(fakes.opened->empty());
    // A web site setting that is no web address counts as none.
    EXPECT_EQ(console.lines.count("Could not launch /cookie.html"), 2);
    EXPECT_FALSE(console.mentions("javascript"));

    qputenv("KORVATH_WEBSITE", "https://korvath.example");
    QTest::mouseClick(page->helpButton(), Qt::LeftButton);
    EXPECT_EQ(*fakes.opened, (std::vector<QString>{"https://korvath.example/cookie.html"}));
    EXPECT_EQ(nav->depth(), 2);
}
