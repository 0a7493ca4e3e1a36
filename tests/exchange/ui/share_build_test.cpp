// "Share Build" on a real calculator page, offscreen, against a content server on 127.0.0.1:
// the upload request byte for byte, its snack bars, the share-link dialog and its buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <nlohmann/json.hpp>

#include "app/localization.h"
#include "app/page_services.h"
#include "app/theme.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/navigation.h"
#include "exchange/build_text.h"
#include "exchange/ui/http_client.h"
#include "exchange/ui/share_build.h"
#include "exchange/ui/share_link_dialog.h"
#include "pages/shared_builds_page.h"
#include "support/local_http_server.h"
#include "widgets/selectable_text.h"
#include "widgets/snack_bar.h"

using namespace korvath;
using Reply = LocalHttpServer::Reply;

namespace {

// A 256-character upload token, distinctive enough that TearDown can search every console line for
// it.
const QString kToken = QString(64, 'a') + QString(64, '0') + QString(64, 'f') + QString(64, '9');
// The snack bar's background colours as the tests read them: red goes with error and spoiler
// notices, blue with the upload's "Loading....." bar.
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kBlue(0x21, 0x96, 0xF3);

// What the console receives while a test runs.
QStringList* gConsole = nullptr;
// Installed as the Qt message handler in SetUp. While gConsole is set, each message is stored;
// otherwise it is dropped.
void captureConsole(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (gConsole) gConsole->append(message);
}

struct ShareBuildFixture : ::testing::Test {
    void SetUp() override {
        // Settings are cleared first so a token or server left by an earlier test can't change
        // this one; TearDown clears them again.
        QSettings().clear();
        Localizer::instance().initialize("en_US");
        Localizer::instance().setLanguage("en");
        ThemeSwitcher::instance().switchTo(0);
        ASSERT_TRUE(server.start());
        QSettings s;
        s.setValue("contentServer", server.baseUrl());
        s.setValue("website", "https://site.example");
        s.setValue("uploadToken", kToken);
        nav = std::make_unique<Navigator>();
        page = new MyHomePage(nav.get());
        installPageServices(*page);
        // Opening a link is recorded instead of reaching a browser. Returning true reports that it
        // opened.
        page->urlOpener = [this](const QString& url) {
            opened << url;
            return true;
        };
        nav->setRoot(page);
        nav->resize(900, 700);
        nav->show();
        // Settles any redraw left from building the page, so later redraw checks start from a
        // quiet page.
        page->flushRedraw();
        gConsole = &console;
        // Installed last, so only messages from the test body are captured.
        previousHandler = qInstallMessageHandler(captureConsole);
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        gConsole = nullptr;
        // Any captured message that contains the token fails the test.
        for (const QString& line : console) EXPECT_FALSE(line.contains(kToken)) << "the token reached the console";
        nav.reset();
        QSettings().clear();
    }
    ShareLinkDialog* waitForDialog() {
        ShareLinkDialog* dialog = nullptr;
        // Polls for up to 5 s and returns nullptr if no dialog appears; callers check that with
        // ASSERT_NE.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                dialog = page->findChild<ShareLinkDialog*>();
                return dialog != nullptr;
            },
            5000));
        return dialog;
    }
    bool barShown(const QColor& color) const {
        return page->snackBar()->isVisible() && page->snackBar()->background() == color;
    }

    LocalHttpServer server;
    std::unique_ptr<Navigator> nav;
    MyHomePage* page = nullptr;
    QStringList opened;
    QStringList console;
    QtMessageHandler previousHandler = nullptr;
};

}  // namespace

TEST_F(ShareBuildFixture, TheUploadAsSentAndTheShareLinkDialog) {
    // The reply's data.id, 57, becomes the id in the link; the rest of the reply is not checked.
    server.setReply("POST", "/api/dbuilds/",
                    Reply::json(200, R"({"data":{"id":57,"attributes":{"character":"hutao"}},"meta":{}})"));
    // The blue bar appears at once, before any reply, and the next lines check it.
    uploadBuild(*page, "hutao", R"({"character":"hutao","level":90,"stat1atkpercent":5.8})");
    EXPECT_TRUE(barShown(kBlue));
    EXPECT_EQ(page->snackBar()->text(), "Loading.....");
    EXPECT_TRUE(page->snackBar()->hasAction());

    ShareLinkDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(server.requests().size(), 1);
    const auto& r = server.requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/api/dbuilds/");
    EXPECT_EQ(r.header("content-type"), "application/json; charset=UTF-8");
    EXPECT_EQ(r.header("Authorization"), "Bearer " + kToken.toUtf8());
    EXPECT_FALSE(r.hasHeader("Cookie"));
    // The build text travels as a string under buildinfo, next to the character name, so its own
    // quotes are escaped.
    EXPECT_EQ(r.body, R"({"data":{"character":"hutao","buildinfo":"{\"character\":\"hutao\",\"level\":90,\"stat1atkpercent\":5.8}"}})");
    EXPECT_FALSE(page->snackBar()->isVisible()) << "the blue bar goes when the reply arrives";

    const QString link = "https://site.example/build.html?id=57";
    EXPECT_EQ(dialog->link(), link);
    EXPECT_EQ(dialog->findChild<SelectableText*>("shareLink")->text(), link);
    // Clearing first means the next check proves that the copy button put the link there.
    QGuiApplication::clipboard()->clear();
    dialog->findChild<QPushButton*>("copyShareLink")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    EXPECT_TRUE(page->snackBar()->isVisible());
    EXPECT_EQ(page->snackBar()->text(), "Copied to your clipboard !");
    EXPECT_FALSE(page->snackBar()->hasAction());
    dialog->findChild<QPushButton*>("openShareLink")->click();
    EXPECT_EQ(opened, QStringList{link});
    EXPECT_TRUE(dialog->isVisible()) << "neither button closes the dialog";

    // Dismissing it stores nothing and asks for no redraw.
    page->flushRedraw();
    // Counts are taken after flushRedraw, so any change can only come from reject.
    const int redraws = page->redrawCount();
    const std::string label = page->state().pagelabel;
    dialog->reject();
    QApplication::processEvents();
    EXPECT_FALSE(page->redrawPending());
    EXPECT_EQ(page->redrawCount(), redraws);
    EXPECT_EQ(page->state().pagelabel, label);
}

// The reply hides the upload's own "Loading....." bar, also while that bar still waits behind
// another notice, and leaves the shown notice alone.
TEST_F(ShareBuildFixture, TheReplyHidesOnlyTheUploadsOwnBar) {
    page->activateSpoilerMode(true);  // a red notice that stays until "×"
    server.setReply("POST", "/api/dbuilds/", Reply::json(200, R"({"data":{"id":9}})"));
    // With the red notice up, the upload's blue bar queues behind it, hence a waiting count of 1.
    uploadBuild(*page, "hutao", "{}");
    EXPECT_EQ(page->snackBar()->text(), "Unreleased Content Mode Activated");
    EXPECT_EQ(page->snackBar()->waitingCount(), 1);

    ASSERT_NE(waitForDialog(), nullptr);
    EXPECT_TRUE(barShown(kRed));
    EXPECT_EQ(page->snackBar()->text(), "Unreleased Content Mode Activated");
    // The reply removed the queued blue bar without ever showing it, while the red notice stays
    // until it is hidden.
    EXPECT_EQ(page->snackBar()->waitingCount(), 0);
    page->hideSnackBar();
    EXPECT_FALSE(page->snackBar()->isVisible());
}

TEST_F(ShareBuildFixture, ShareBuildSendsTheCurrentBuildTextUnchanged) {
    server.setReply("POST", "/api/dbuilds/", Reply::json(200, R"({"data":{"id":8}})"));
    page->state().character = "ganyu";
    // shareBuildAction uploads the page's own state; the character is set so data.character can be
    // checked against it.
    page->shareBuildAction();
    ASSERT_NE(waitForDialog(), nullptr);
    ASSERT_EQ(server.requests().size(), 1);
    // The build text travels as a JSON string: only its quotes gain a backslash.
    QByteArray text = QByteArray::fromStdString(buildText(page->state()));
    // The build text has no backslashes, so escaping its quotes is the only change JSON makes, and
    // the expected body can be built by hand.
    ASSERT_FALSE(text.contains('\\'));
    const QByteArray expected = R"({"data":{"character":"ganyu","buildinfo":")" + text.replace("\"", "\\\"") + R"("}})";
    EXPECT_EQ(server.requests()[0].body, expected);
    const auto sent = nlohmann::json::parse(server.requests()[0].body.toStdString());
    // The decoded buildinfo holds 209 entries, so the whole build went out and not a part of it.
    EXPECT_EQ(nlohmann::json::parse(sent["data"]["buildinfo"].get<std::string>()).size(), 209u);
}

TEST_F(ShareBuildFixture, OnlyTwoHundredCountsAsSuccess) {
    struct Case { const char* name; Reply reply; QString bar; };
    const Case cases[] = {
        {"201", Reply::json(201, R"({"data":{"id":57}})"), "Failed to post 201"},
        {"403 with HTML", Reply::text(403, "<html>Forbidden</html>", "text/html"), "Failed to post 403"},
        {"200 that is not JSON", Reply::text(200, "<html>ok</html>", "text/html"),
         "Error: The server's reply could not be read"},
        {"200 without data", Reply::json(200, R"({"id":57})"), "Error: The server's reply could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("POST", "/api/dbuilds/", c.reply);
        uploadBuild(*page, "hutao", "{}");
        // Every case ends in a red bar that has a dismiss action and opens no dialog.
        ASSERT_TRUE(QTest::qWaitFor([&] { return barShown(kRed); }, 5000));
        EXPECT_EQ(page->snackBar()->text(), c.bar);
        EXPECT_TRUE(page->snackBar()->hasAction());
        EXPECT_EQ(page->findChild<ShareLinkDialog*>(), nullptr);
        // Hiding the bar between cases lets barShown(kRed) wait for the next case's own bar.
        page->hideSnackBar();
    }
}

TEST_F(ShareBuildFixture, ARequestThatNeverEndsEndsAtTheTimeLimit) {
    // The reply is held 3000 ms against a 300 ms client limit, so the limit ends the request well
    // within the 2500 ms wait below.
    server.setReply("POST", "/api/dbuilds/", Reply::json(200, R"({"data":{"id":1}})").delayedBy(3000));
    page->httpClient()->setTimeLimitMs(300);
    uploadBuild(*page, "hutao", "{}");
    EXPECT_TRUE(barShown(kBlue));
    ASSERT_TRUE(QTest::qWaitFor([&] { return barShown(kRed); }, 2500));
    EXPECT_EQ(page->snackBar()->text(), "Error: The upload did not complete");
    EXPECT_EQ(page->findChild<ShareLinkDialog*>(), nullptr);
}

TEST_F(ShareBuildFixture, WithoutATokenOrAServerNothingIsSent) {
    struct Case { const char* name; QString server; QString token; };
    const Case cases[] = {
        {"no token", server.baseUrl(), ""},
        {"a token that could end a header", server.baseUrl(), "abc\r\nX-Evil: 1"},
        {"no server", "", kToken},
        {"a plain http server elsewhere", "http://content.example", kToken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings s;
        s.setValue("contentServer", c.server);
        s.setValue("uploadToken", c.token);
        uploadBuild(*page, "hutao", "{}");
        // Each case is refused before sending, so the red bar is already shown without any wait.
        EXPECT_TRUE(barShown(kRed));
        EXPECT_EQ(page->snackBar()->text(), "Sharing needs the content server's address and the upload token in the settings");
        page->hideSnackBar();
    }
    // The short wait gives any request that was sent time to reach the server before the check
    // that none did.
    QTest::qWait(50);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ShareBuildFixture, TwoQuickPressesOpenTwoDialogsWithTheirOwnIds) {
    int next = 70;
    // Ids are handed out in arrival order, so the two uploads get 70 and 71 whichever arrives
    // first. Links are sorted before comparing because the dialogs' order isn't fixed.
    server.setHandler([&](const LocalHttpServer::Request& r) -> std::optional<Reply> {
        if (r.method != "POST") return std::nullopt;
        return Reply::json(200, QByteArray(R"({"data":{"id":)") + QByteArray::number(next++) + "}}");
    });
    uploadBuild(*page, "hutao", "{}");
    uploadBuild(*page, "hutao", "{}");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->findChildren<ShareLinkDialog*>().size() == 2; }, 5000));
    QStringList links;
    for (auto* d : page->findChildren<ShareLinkDialog*>()) links << d->link();
    links.sort();
    EXPECT_EQ(links, (QStringList{"https://site.example/build.html?id=70", "https://site.example/build.html?id=71"}));
}

// The server answers an upload with the build it stored, whole (about 6 KB): the id is read.
TEST_F(ShareBuildFixture, AReplyThatEchoesTheStoredBuildOpensTheDialog) {
    nlohmann::json stored = korvath::testing::sharedBuildItem(3);
    stored["id"] = 57;
    const QByteArray echo = QByteArray::fromStdString(nlohmann::json{{"data", stored}, {"meta", nlohmann::json::object()}}.dump());
    // sharedBuildItem(3) supplies a full stored build. The size check keeps the reply large, above
    // 5500 bytes, so the test still covers a big echo.
    ASSERT_GT(echo.size(), 5500);
    server.setReply("POST", "/api/dbuilds/", Reply::json(200, echo));
    page->shareBuildAction();
    ShareLinkDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->link(), "https://site.example/build.html?id=57");
}
