// Checks against a real Secret Service. This program runs only inside the private session
// bus that the test KeychainCredentialStore.KeepsTheCookieInARealSecretService starts with a
// keyring daemon on it, and it ends before that bus does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "app/platform.h"
#include "calculator/ui/navigation.h"
#include "pages/ui/app_widget_page.h"
#include "pages/ui/keychain_credential_store.h"

using namespace korvath;

namespace {

// Polls every 10 ms while QTest::qWait keeps events flowing, and gives up silently after 15
// seconds, so each caller asserts the condition again afterwards.
template <typename Pred>
void waitUntil(Pred pred) {
    for (int waited = 0; waited < 15000 && !pred(); waited += 10) QTest::qWait(10);
}

// Waits for one answer of the store.
template <typename Result, typename Ask>
Result await(Ask ask) {
    std::optional<Result> result;
    QEventLoop loop;
    // The timer bounds the wait to 15 seconds, so a store that never answers ends the loop and the
    // call reports failure instead of hanging.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    ask([&](const Result& r) {
        result = r;
        loop.quit();
    });
    // A store that answers within ask() has already set result, and the loop would then run until
    // the timer fired, so exec is skipped.
    if (!result) loop.exec();
    EXPECT_TRUE(result.has_value()) << "the store did not answer";
    // After a timeout a default Result is returned, so the test goes on and records its own
    // failures.
    return result.value_or(Result{});
}

}  // namespace

TEST(RealSecretService, KeepsAndReadsBackACookie) {
    KeychainCredentialStore store(QStringLiteral("KorvathTest"));
    using Read = CredentialStore::ReadResult;
    using Written = std::optional<QString>;
    auto write = [&](const QString& key, const QString& text) {
        return await<Written>([&](auto done) { store.write(key, text, done); });
    };
    auto read = [&](const QString& key) { return await<Read>([&](auto done) { store.read(key, done); }); };

    // Expects a keyring that holds no "cookie" yet.
    EXPECT_EQ(read("cookie").status, CredentialStore::ReadStatus::missing);
    // Line breaks, CRLF, inner and trailing spaces and a non-ASCII letter must all come back
    // unchanged.
    const QString cookie = QStringLiteral("ltuid=1;\nltoken=ab cd;\r\ncookie_token=\u00fc ");
    ASSERT_EQ(write("cookie", cookie), std::nullopt);
    const Read r = read("cookie");
    EXPECT_EQ(r.status, CredentialStore::ReadStatus::found);
    EXPECT_EQ(r.text, cookie);
    // A second write to the same key replaces the first.
    EXPECT_EQ(write("cookie", "second"), std::nullopt);
    EXPECT_EQ(read("cookie").text, "second");
    EXPECT_EQ(read("other").status, CredentialStore::ReadStatus::missing);
}

TEST(RealSecretService, ThePageMovesAPreferencesCookieIntoTheStore) {
    // Starts with empty preferences, so the only cookie the page can find is "old=1".
    QSettings().clear();
    QSettings().setValue("cookie", "old=1");
    Platform::setIOSForTesting(false);
    Navigator nav;
    nav.setRoot(new QWidget());
    auto* page = new AppWidgetPage(&nav, NativeServices::desktop());
    nav.push(page);
    waitUntil([&] { return page->cookieField()->toPlainText() == "old=1"; });
    ASSERT_EQ(page->cookieField()->toPlainText(), "old=1");
    page->onServerSelected(4);
    page->save();
    // Saving moves the cookie out of preferences but keeps the server choice there.
    waitUntil([] { return !QSettings().contains("cookie"); });
    EXPECT_FALSE(QSettings().contains("cookie"));
    EXPECT_EQ(QSettings().value("server").toString(), "4");

    nav.pop();
    // A fresh page can now find "old=1" only in the credential store.
    page = new AppWidgetPage(&nav, NativeServices::desktop());
    nav.push(page);
    waitUntil([&] { return page->cookieField()->toPlainText() == "old=1"; });  // now from the protected store
    EXPECT_EQ(page->cookieField()->toPlainText(), "old=1");
    EXPECT_EQ(page->serverButton()->text(), "USA");
}
