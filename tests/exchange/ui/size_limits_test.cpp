// The size limits of what comes in, exactly at the limit and one byte past it: a build text of
// 1 MB (1,048,576 bytes) pasted or read from a file is imported, one byte more is refused and
// changes nothing; a server reply of exactly the size allowed arrives, one byte more is a failed
// request.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <tuple>

#include "app/theme.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/navigation.h"
#include "exchange/build_text.h"
#include "exchange/set_build.h"
#include "exchange/ui/build_file.h"
#include "exchange/ui/http_client.h"
#include "exchange/ui/paste_build.h"
#include "support/local_http_server.h"
#include "support/page_in_stack.h"
#include "widgets/snack_bar.h"

namespace korvath {
namespace {

constexpr std::size_t kOneMB = 1024 * 1024;

// Hu Tao's record followed by spaces (which JSON allows after the value) up to `size` bytes.
std::string hutaoRecordOfSize(std::size_t size) {
    MyHomePageState hutao;
    hutao.character = "hutao";
    std::string text = buildText(hutao);
    text.resize(size, ' ');
    return text;
}

TEST(BuildTextLimit, ReadsATextOfExactlyOneMegabyteAndRefusesOneByteMore) {
    EXPECT_TRUE(readBuildText(hutaoRecordOfSize(kOneMB)).ok());
    const BuildReadResult over = readBuildText(hutaoRecordOfSize(kOneMB + 1));
    EXPECT_FALSE(over.ok());
    EXPECT_FALSE(over.error.empty());
}

struct BuildSizeLimitFixture : ::testing::Test {
    void SetUp() override {
        std::tie(nav, page) = testing_support::showFreshPage();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        nav.reset();
        QGuiApplication::clipboard()->clear();
        ThemeSwitcher::instance().switchTo(0);
    }

    // Imports `text` through "Paste Build" or "Import Data"; true when the page took it.
    bool takes(const std::string& text, bool fromFile) {
        page->hideSnackBar();
        if (fromFile) {
            const QString path = dir.filePath("build.txt");
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text.data(), static_cast<qint64>(text.size()));
            f.close();
            BuildFileDialogs dialogs;
            dialogs.askOpenPath = [path](QWidget*, BuildFileDialogs::Answer done) { done(path); };
            importBuildFile(*page, dialogs);
        } else {
            QGuiApplication::clipboard()->setText(QString::fromStdString(text));
            pasteBuild(*page);
        }
        page->flushRedraw();
        const bool refused = page->snackBar()->isVisible();
        EXPECT_EQ(page->state().character == "hutao", !refused);
        return !refused;
    }

    std::unique_ptr<Navigator> nav;
    MyHomePage* page = nullptr;
    QTemporaryDir dir;
};

TEST_F(BuildSizeLimitFixture, PasteAndFileTakeExactlyOneMegabyteAndRefuseOneByteMore) {
    struct Case {
        std::size_t size;
        bool imported;
    };
    const Case cases[] = {{kOneMB - 1, true}, {kOneMB, true}, {kOneMB + 1, false}, {kOneMB + 2, false}};
    for (const bool fromFile : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fromFile ? "Import Data, " : "Paste Build, ") + std::to_string(c.size) + " bytes");
            page->selectCharacter("ayaka");
            page->flushRedraw();
            const std::string before = buildText(page->state());
            EXPECT_EQ(takes(hutaoRecordOfSize(c.size), fromFile), c.imported);
            if (!c.imported) EXPECT_EQ(buildText(page->state()), before);
        }
    }
}

// The reply limit counts the body's bytes: a body of exactly the limit is a whole reply.
TEST(ReplySizeLimit, AReplyOfExactlyTheLimitArrivesAndOneByteMoreFails) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    constexpr qint64 kLimit = 4096;
    HttpClient client;
    for (const qint64 size : {kLimit - 1, kLimit, kLimit + 1}) {
        SCOPED_TRACE(size);
        const QByteArray body = "\"" + QByteArray(size - 2, 'x') + "\"";
        server.setReply("GET", "/reply", LocalHttpServer::Reply::json(200, body));
        HttpRequest request;
        request.url = server.url("/reply");
        request.maxReplyBytes = kLimit;
        std::optional<HttpReply> reply;
        client.send(request, &client, [&](const HttpReply& r) { reply = r; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }, 5000));
        EXPECT_EQ(reply->completed, size <= kLimit);
        EXPECT_EQ(reply->body, size <= kLimit ? body : QByteArray());
    }
}

}  // namespace
}  // namespace korvath
