// The UID import dialog on a real calculator page, fetching from a showcase service that the
// test runs on 127.0.0.1.
#include <tuple>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>

#include "app/localization.h"
#include "app/page_services.h"
#include "app/platform.h"
#include "app/theme.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/navigation.h"
#include "equipment/changed_fields.h"
#include "exchange/ui/uid_import_dialog.h"
#include "support/local_http_server.h"
#include "support/showcase_reply.h"
#include "widgets/snack_bar.h"
#include "support/page_in_stack.h"
#include "support/mouse_drag.h"

using namespace korvath;
using namespace korvath::testing_support;
using Reply = LocalHttpServer::Reply;

namespace {

QByteArray body(const ShowcaseJson& reply) { return QByteArray::fromStdString(reply.dump()); }

const char* const kOperatingSystem =
#if defined(Q_OS_WIN)
    "windows";
#elif defined(Q_OS_MACOS)
    "macos";
#else
    "linux";
#endif

struct UidDialogTest : ::testing::Test {
    void SetUp() override {
        qunsetenv("KORVATH_SHOWCASE_SERVER");
        qunsetenv("KORVATH_APP_VERSION");
        Platform::setIOSForTesting(false);
        std::tie(nav, page) = showFreshPage();
        ASSERT_TRUE(server.start());
        QSettings().setValue("showcaseServer", server.baseUrl());
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<UidImportDialog*>(w)) d->reject();
        QCoreApplication::processEvents();
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MyHomePageState& state() { return page->state(); }
    UidImportDialog* open() {
        UidImportDialog* d = showSimpleDialogu(*page);
        QCoreApplication::processEvents();
        return d;
    }
    // Presses "import" and waits for the reply to be handled.
    void fetch(UidImportDialog* d) {
        QTest::mouseClick(d->importButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->pendingRequests() == 0; }, 5000));
    }
    std::vector<int> iconSlots(UidImportDialog* d) {
        std::vector<int> order;
        for (QAbstractButton* b : d->iconButtons()) order.push_back(b->property("slot").toInt());
        return order;
    }
    bool barShows(const QString& text) { return page->snackBar()->isVisible() && page->snackBar()->text() == text; }

    LocalHttpServer server;
    std::unique_ptr<Navigator> nav;
    MyHomePage* page = nullptr;
};

}  // namespace

TEST_F(UidDialogTest, TheRequestsPathAndHeader) {
    server.setReply("GET", "/u/123456789/__data.json",
                    Reply::json(200, body(showcaseReply({avatar(10000046), avatar(10000037), avatar(10000052)}))));
    UidImportDialog* d = open();
    QTest::keyClicks(d->uidField(), "123456789");
    EXPECT_EQ(state().uid, "123456789");

    QTest::mouseClick(d->importButton(), Qt::LeftButton);
    EXPECT_EQ(d->importButton()->timerState().btnState(), ButtonState::Busy);
    EXPECT_EQ(d->importButton()->timerState().secondsLeft(), 100);
    EXPECT_TRUE(barShows("Loading....."));
    EXPECT_EQ(QSettings().value("uid").toString(), "123456789");
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->pendingRequests() == 0; }, 5000));

    ASSERT_EQ(server.requests().size(), 1);
    const auto& r = server.requests().front();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.target, "/u/123456789/__data.json");
    EXPECT_TRUE(r.body.isEmpty());
    int agents = 0;
    for (const auto& [name, value] : r.headers) agents += name.compare("user-agent", Qt::CaseInsensitive) == 0 ? 1 : 0;
    EXPECT_EQ(agents, 1);
    EXPECT_EQ(r.header("user-agent"), QByteArray("Korvath2.4") + kOperatingSystem);

    // Three fully equipped characters: three icons and the hint; the blue bar is gone.
    EXPECT_FALSE(page->snackBar()->isVisible());
    ASSERT_TRUE(state().showcasedata.has_value());
    EXPECT_EQ(iconSlots(d), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(d->hint()->isVisible());
    testing_support::expectEveryScrollAreaDrags(d);  // the icon row
}

TEST_F(UidDialogTest, SlotsFollowEachReplyAlone) {
    std::vector<ShowcaseJson> ten;
    for (std::int64_t id : {10000058, 10000049, 10000051, 10000052, 10000030, 10000046, 10000037, 10000033,
                            10000002, 10000057})
        ten.push_back(avatar(id));
    server.setReply("GET", "/u/800000001/__data.json", Reply::json(200, body(showcaseReply(ten))));
    const ShowcaseJson second = showcaseReply({avatar(10000046), avatar(10000037, 5), avatar(10000099)});
    server.setReply("GET", "/u/800000002/__data.json", Reply::json(200, body(second)));

    state().uid = "800000001";
    UidImportDialog* d = open();
    EXPECT_TRUE(d->iconButtons().isEmpty());
    EXPECT_FALSE(d->hint()->isVisible());
    fetch(d);
    EXPECT_EQ(iconSlots(d), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));  // the first eight of ten

    // A second, shorter reply (6, 5 and 6 items, an unknown id): only its own characters show.
    d->uidField()->selectAll();
    QTest::keyClicks(d->uidField(), "800000002");
    fetch(d);
    EXPECT_EQ(iconSlots(d), (std::vector<int>{0, 2}));
    EXPECT_EQ(state().showcasecharacters,
              (ShowcaseCharacterList{"hutao", std::nullopt, "diy", std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt}));
    EXPECT_EQ(*state().showcasedata, second);
    // The countdown of the first press was not started again by the second.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(d->importButton()->timerState().btnState(), ButtonState::Busy);
}

// Every reply is drawn in full as soon as it is handled, without waiting for a key press or a
// resize: the dialog takes the height its content needs (the icon row never covers the notice),
// and icons of an earlier reply that the new one does not hold are gone from the screen.
TEST_F(UidDialogTest, TheDialogFitsEachReplyAtOnce) {
    auto iconRow = [](UidImportDialog* d) { return d->findChild<QWidget*>("showcaseIcons"); };
    auto shownCards = [](UidImportDialog* d) {
        int n = 0;
        for (QWidget* card : d->findChildren<QWidget*>("showcaseCard")) n += card->isVisible() ? 1 : 0;
        return n;
    };
    auto expectFitted = [iconRow](UidImportDialog* d, const char* when) {
        SCOPED_TRACE(when);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(d->height(), d->layout()->totalHeightForWidth(d->width()));
        QWidget* notice = d->notice();
        const int noticeTop = notice->mapTo(d, QPoint(0, 0)).y();
        if (iconRow(d)->isVisible()) {
            EXPECT_LE(iconRow(d)->mapTo(d, QPoint(0, iconRow(d)->height())).y(), noticeTop);
        }
        EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));
        QWidget* hint = d->hint();
        if (hint->isVisible()) {
            EXPECT_LE(notice->mapTo(d, QPoint(0, notice->height())).y(), hint->mapTo(d, QPoint(0, 0)).y());
            EXPECT_LE(hint->mapTo(d, QPoint(0, hint->height())).y(), d->findChild<QWidget*>("uidBanner")->y());
        }
    };
    std::vector<ShowcaseJson> eight;
    for (std::int64_t id : {10000058, 10000049, 10000051, 10000052, 10000030, 10000046, 10000037, 10000033})
        eight.push_back(avatar(id));
    server.setReply("GET", "/u/81/__data.json", Reply::json(200, body(showcaseReply(eight))));

    state().uid = "81";
    UidImportDialog* d = open();
    // Before any reply there is no icon row at all: no empty strip under a bare scroll bar.
    EXPECT_FALSE(iconRow(d)->isVisible());
    expectFitted(d, "before any reply");
    const int emptyHeight = d->height();

    fetch(d);
    expectFitted(d, "eight icons");
    EXPECT_TRUE(iconRow(d)->isVisible());
    EXPECT_EQ(shownCards(d), 8);
    EXPECT_GT(d->height(), emptyHeight);

    // A shorter reply, through the dialog's state-setter as the fetch hands it over: the earlier
    // icons leave the screen at once, before they are deleted.
    std::vector<QPointer<QWidget>> earlier;
    for (QWidget* card : d->findChildren<QWidget*>("showcaseCard")) earlier.emplace_back(card);
    d->setDialogState([this] {
        state().showcasecharacters = ShowcaseCharacterList(8);
        state().showcasecharacters[1] = "hutao";
        state().showcasecharacters[3] = "diy";
    });
    for (const auto& card : earlier) EXPECT_TRUE(card.isNull() || card->isHidden());
    expectFitted(d, "two icons");
    EXPECT_EQ(shownCards(d), 2);
}

TEST_F(UidDialogTest, FailedFetchesTellTheUserAndKeepTheSlots) {
    state().uid = "42";
    UidImportDialog* d = open();
    state().showcasecharacters[3] = "ganyu";  // from an earlier reply

    // Any status but 200: "Failed to get " and the status.
    fetch(d);
    EXPECT_TRUE(barShows("Failed to get 404"));
    EXPECT_EQ(page->snackBar()->background(), QColor(0xF4, 0x43, 0x36));
    EXPECT_FALSE(state().showcasedata.has_value());
    EXPECT_EQ(state().showcasecharacters[3], "ganyu");
    QTest::mouseClick(page->snackBar()->findChild<QToolButton*>("snackBarAction"), Qt::LeftButton);
    EXPECT_FALSE(page->snackBar()->isVisible());

    // A 200 reply whose body is no JSON object ends the blue bar and says so: also one nested
    // far too deeply, and one with a number beyond the range of a double.
    const QByteArray deep = "{\"playerInfo\":" + QByteArray(20000, '[');
    for (const QByteArray& bad : {QByteArray("[1, 2, 3]"), QByteArray("{\"avatarInfoList\": ["), deep,
                                  QByteArray("{\"avatarInfoList\":[],\"ttl\":1e999}"),
                                  QByteArray("{\"avatarInfoList\":[],\"ttl\":-1e999}")}) {
        SCOPED_TRACE(bad.left(40).toStdString());
        server.setReply("GET", "/u/42/__data.json", Reply::json(200, bad));
        fetch(d);
        EXPECT_TRUE(barShows("The showcase reply could not be read"));
        EXPECT_FALSE(state().showcasedata.has_value());
        EXPECT_EQ(state().showcasecharacters[3], "ganyu");
    }
}

TEST_F(UidDialogTest, AServiceThatDoesNotAnswerRunsIntoTheTimeLimit) {
    QTcpServer silent;  // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { held << silent.nextPendingConnection(); });
    QSettings().setValue("showcaseServer", QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));

    state().uid = "123";
    UidImportDialog* d = open();
    d->requestTimeoutMs = 300;
    fetch(d);
    EXPECT_TRUE(barShows("The showcase service did not answer"));
    EXPECT_FALSE(state().showcasedata.has_value());
}

// Each fetch hides its own "Loading....." bar and never another notice: a bar still waiting
// behind the shown notice leaves the queue unseen when its reply comes or the dialog closes.
TEST_F(UidDialogTest, AFetchHidesOnlyItsOwnBarShownOrWaiting) {
    state().uid = "42";  // the test service answers 404
    UidImportDialog* d = open();
    fetch(d);
    ASSERT_TRUE(barShows("Failed to get 404"));

    // A press while the failure shows: its bar waits, its reply takes that bar away, and its
    // own failure waits in turn.
    server.setReply("GET", "/u/42/__data.json", Reply::json(500, "{}"));
    QTest::mouseClick(d->importButton(), Qt::LeftButton);
    EXPECT_EQ(page->snackBar()->waitingCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->pendingRequests() == 0; }, 5000));
    EXPECT_TRUE(barShows("Failed to get 404"));
    page->hideSnackBar();
    EXPECT_TRUE(barShows("Failed to get 500"));
    EXPECT_EQ(page->snackBar()->waitingCount(), 0);

    // A service that does not answer, and the dialog closed meanwhile: the waiting bar goes
    // with the dialog, the failure stays.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { held << silent.nextPendingConnection(); });
    QSettings().setValue("showcaseServer", QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    QTest::mouseClick(d->importButton(), Qt::LeftButton);
    ASSERT_EQ(d->pendingRequests(), 1);
    EXPECT_EQ(page->snackBar()->waitingCount(), 1);
    d->reject();
    EXPECT_TRUE(barShows("Failed to get 500"));
    EXPECT_EQ(page->snackBar()->waitingCount(), 0);
}

TEST_F(UidDialogTest, OnlyAUidOfOneToTenDigitsIsSent) {
    for (const char* bad : {"12a", "12345678901", "1/2", "../1", ""}) {
        SCOPED_TRACE(bad);
        // Such a UID can come from the saved preference or another source than the field.
        state().uid = bad;
        state().uidcontroller.text = bad;
        UidImportDialog* d = open();
        state().uid = bad;
        QTest::mouseClick(d->importButton(), Qt::LeftButton);
        EXPECT_TRUE(barShows("Please enter a UID of 1 to 10 digits"));
        EXPECT_EQ(d->importButton()->timerState().btnState(), ButtonState::Idle);
        page->hideSnackBar();  // "×", so that the next bar shows at once
        d->reject();
    }
    QTest::qWait(100);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(QSettings().contains("uid"));

    // An address that is not https (and not this machine) is refused the same way.
    QSettings().setValue("showcaseServer", "http://example.org");
    state().uid = "123";
    UidImportDialog* d = open();
    QTest::mouseClick(d->importButton(), Qt::LeftButton);
    EXPECT_TRUE(barShows("The showcase service's address is not set or not allowed"));
    EXPECT_EQ(d->importButton()->timerState().btnState(), ButtonState::Idle);
}

TEST_F(UidDialogTest, TheFieldTakesOnlyDigitsAndAtMostTen) {
    UidImportDialog* d = open();
    QLineEdit* field = d->uidField();
    QTest::keyClicks(field, "12a3.4-5");
    EXPECT_EQ(field->text(), "12345");
    EXPECT_EQ(state().uid, "12345");
    QTest::keyClicks(field, "678901");
    EXPECT_EQ(field->text(), "1234567890");
    EXPECT_EQ(state().uid, "1234567890");
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(state().uid, "");
    // A pasted text keeps its digits in their order.
    QApplication::clipboard()->setText("9x8 y7");
    field->paste();
    EXPECT_EQ(field->text(), "987");
    EXPECT_EQ(state().uid, "987");
}

// A UID of ten digits shows whole in the 100-pixel field, in every language: the digits fit the
// room QLineEdit draws its text in (its contents less the text margins, its own 2-pixel margins
// and the cursor), and each of the ten digits can be seen (changing any one changes the field's
// pixels; a digit scrolled out of sight would not).
TEST_F(UidDialogTest, TenDigitsShowWholeInTheField) {
    const QString uid = QStringLiteral("0123456789");
    for (const char* language : {"en", "zh_CN", "ja"}) {
        SCOPED_TRACE(language);
        Localizer::instance().setLanguage(language);
        UidImportDialog* d = open();
        QLineEdit* field = d->uidField();
        EXPECT_EQ(field->width(), 100);
        field->clearFocus();  // no blinking cursor in the pictures
        QStyleOptionFrame frame;
        frame.initFrom(field);
        frame.rect = field->rect();
        frame.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field);
        const QRect contents =
            field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field).marginsRemoved(field->textMargins());
        const int cursor = field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field);
        EXPECT_LE(field->fontMetrics().horizontalAdvance(uid) + 1 + cursor, contents.width() - 2 * 2);
        EXPECT_GE(field->font().pixelSize(), 12);  // still easy to read

        field->setText(uid);
        const QImage whole = field->grab().toImage();
        for (int i = 0; i < uid.size(); ++i) {
            QString changed = uid;
            changed[i] = QLatin1Char(i == 1 ? '7' : '1');
            field->setText(changed);
            EXPECT_NE(field->grab().toImage(), whole) << "digit " << i << " is out of sight";
        }
        field->setText(uid);
        d->reject();
        QCoreApplication::processEvents();
    }
    Localizer::instance().setLanguage("en");
}

TEST_F(UidDialogTest, OpeningTakesTheSavedUidOnlyWhenThereIsNone) {
    QSettings().setValue("uid", "555");
    UidImportDialog* d = open();
    EXPECT_EQ(d->uidField()->text(), "555");
    EXPECT_EQ(state().uid, "555");
    d->reject();

    state().uid = "42";
    d = open();
    EXPECT_EQ(d->uidField()->text(), "42");
    d->reject();

    // A saved value that is no UID is not taken.
    state().uid = "";
    QSettings().setValue("uid", "../../etc");
    d = open();
    EXPECT_EQ(d->uidField()->text(), "");
    EXPECT_EQ(state().uid, "");

    // A dismissal hands nothing back: the page is not redrawn.
    const int redraws = page->redrawCount();
    d->reject();
    QCoreApplication::processEvents();
    EXPECT_EQ(page->redrawCount(), redraws);
}

TEST_F(UidDialogTest, AnIconTapAppliesThatCharactersArtifacts) {
    const ShowcaseJson reply = showcaseReply(
        {avatar(10000037),
         equippedAvatar(10000046,
                        {artifact({substat("FIGHT_PROP_CRITICAL", 3.9), substat("FIGHT_PROP_CRITICAL_HURT", 14.0),
                                   substat("FIGHT_PROP_ATTACK", 19), substat("FIGHT_PROP_CHARGE_EFFICIENCY", 11.0)}),
                         artifact({substat("FIGHT_PROP_HP_PERCENT", 7)}),
                         artifact({substat("FIGHT_PROP_ELEMENT_MASTERY", 40)}, "FIGHT_PROP_ELEMENT_MASTERY"),
                         artifact({}, "FIGHT_PROP_FIRE_ADD_HURT"),
                         artifact({substat("FIGHT_PROP_CRITICAL", 10.5)}, "FIGHT_PROP_CRITICAL")})});
    server.setReply("GET", "/u/7/__data.json", Reply::json(200, body(reply)));
    state().uid = "7";
    state().stat1hppercentOn = true;
    state().stat1hppercent = 5.3;
    UidImportDialog* d = open();
    fetch(d);
    ASSERT_EQ(iconSlots(d), (std::vector<int>{0, 1}));

    const int redraws = page->redrawCount();
    QTest::mouseClick(d->iconButtons().at(1), Qt::LeftButton);
    EXPECT_EQ(state().character, "hutao");
    EXPECT_EQ(ThemeSwitcher::instance().number(), 4);
    EXPECT_TRUE(state().stat1CRpercentOn);
    EXPECT_DOUBLE_EQ(state().stat1CRpercent, 3.9);
    EXPECT_DOUBLE_EQ(state().stat1CDpercent, 14.0);
    EXPECT_EQ(state().stat1atk, 19);
    EXPECT_DOUBLE_EQ(state().stat1ERpercent, 11.0);
    EXPECT_FALSE(state().stat1hppercentOn);
    EXPECT_DOUBLE_EQ(state().stat1hppercent, 0.0);
    EXPECT_DOUBLE_EQ(state().stat2hppercent, 7.0);
    EXPECT_EQ(state().stat3EM, 40);
    EXPECT_EQ(state().artifact3mainstatcat, 4);
    EXPECT_EQ(state().artifact4mainstatcat, 6);
    EXPECT_EQ(state().artifact5mainstatcat, 5);
    EXPECT_EQ(state().stat1count, 4);
    // The dialog stays open; the page redraws (through the theme switch).
    EXPECT_TRUE(d->isVisible());
    QCoreApplication::processEvents();
    EXPECT_GT(page->redrawCount(), redraws);
    EXPECT_EQ(state().lastcharacter, "hutao");
}

TEST_F(UidDialogTest, AnIconTapOnABadEntryChangesNothing) {
    ShowcaseJson reply = showcaseReply(
        {equippedAvatar(10000046, {artifact({substat("FIGHT_PROP_CRITICAL", 3.9),
                                             substat("FIGHT_PROP_ELEMENT_MASTERY", 23.5)}),
                                   artifact({}), artifact({}), artifact({}), artifact({})})});
    server.setReply("GET", "/u/7/__data.json", Reply::json(200, body(reply)));
    state().uid = "7";
    UidImportDialog* d = open();
    fetch(d);
    ASSERT_EQ(iconSlots(d), std::vector<int>{0});
    page->flushRedraw();

    const MyHomePageState before = state();
    QTest::mouseClick(d->iconButtons().at(0), Qt::LeftButton);
    EXPECT_EQ(changedFields(before, state()), std::vector<std::string>{});
    EXPECT_EQ(ThemeSwitcher::instance().number(), 0);
    EXPECT_TRUE(barShows("This character's showcase data cannot be imported"));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(UidDialogTest, AReplyAfterTheDialogClosedIsDropped) {
    // A service that answers only when the test says so.
    QTcpServer slow;
    ASSERT_TRUE(slow.listen(QHostAddress::LocalHost));
    QTcpSocket* socket = nullptr;
    QObject::connect(&slow, &QTcpServer::newConnection, [&] { socket = slow.nextPendingConnection(); });
    QSettings().setValue("showcaseServer", QStringLiteral("http://127.0.0.1:%1").arg(slow.serverPort()));

    state().uid = "7";
    UidImportDialog* d = open();
    QTest::mouseClick(d->importButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket && socket->bytesAvailable() > 0; }, 5000));
    EXPECT_TRUE(barShows("Loading....."));

    d->reject();
    EXPECT_FALSE(page->snackBar()->isVisible());  // the dropped request's bar goes with it
    const QByteArray json = body(showcaseReply({avatar(10000046)}));
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                  QByteArray::number(json.size()) + "\r\n\r\n" + json);
    QTest::qWait(300);
    EXPECT_FALSE(state().showcasedata.has_value());
    EXPECT_EQ(state().showcasecharacters, ShowcaseCharacterList(8));
    EXPECT_FALSE(page->snackBar()->isVisible());
}

TEST_F(UidDialogTest, ThePagesHookOpensTheDialogAndKeepsWhatItShowed) {
    installPageServices(*page);
    state().uid = "42";
    state().showcasedata = showcaseReply({});
    state().showcasecharacters[1] = "diy";
    page->showUidImportDialog();
    QCoreApplication::processEvents();
    UidImportDialog* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<UidImportDialog*>(w); dialog && dialog->isVisible()) d = dialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->uidField()->text(), "42");
    EXPECT_EQ(iconSlots(d), std::vector<int>{1});
    EXPECT_TRUE(d->hint()->isVisible());
    EXPECT_EQ(d->windowTitle(), "Import from uid");
}
