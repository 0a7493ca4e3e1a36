#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QHostAddress>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <optional>
#include <string>

#include "calculator/page_state.h"
#include "calculator/ui/version_checker.h"
#include "exchange/ui/http_client.h"
#include "support/local_http_server.h"
#include "support/log_capture.h"

using namespace korvath;

namespace {

QByteArray versionReply(const QByteArray& version) {
    return R"({"data":{"id":1,"attributes":{"version":")" + version + R"("}}})";
}

// Runs one check against `base` and waits for its result.
std::optional<VersionCheckResult> check(const QString& base, const std::string& app = "2.4") {
    HttpClient client;
    VersionChecker checker(base, &client, app);
    std::optional<VersionCheckResult> result;
    int calls = 0;
    QObject::connect(&checker, &VersionChecker::finished, [&](const VersionCheckResult& r) {
        result = r;
        ++calls;
    });
    checker.fetchserverversion();
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    QTest::qWait(20);  // a second report would arrive here
    EXPECT_EQ(calls, 1);
    return result;
}

// What the page does with a result: only a success writes the flag.
void apply(MyHomePageState& state, const VersionCheckResult& r) {
    if (r.ok()) state.updateavailable = r.version->updateavailable;
}

}  // namespace

TEST(VersionChecker, AsksTheServerAndComparesVersions) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    struct Case { QByteArray version; bool update; };
    const Case cases[] = {{"2.5", true}, {"2.4", false}, {"2.10", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        server.clearRequests();
        server.setReply("GET", "/api/version", LocalHttpServer::Reply::json(200, versionReply(c.version)));
        const auto r = check(server.baseUrl());
        ASSERT_TRUE(r && r->ok()) << (r ? r->error : "no result");
        EXPECT_EQ(r->version->serverversion, c.version.toStdString());
        EXPECT_EQ(r->version->updateavailable, c.update);

        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_EQ(server.requests()[0].method, "GET");
        EXPECT_EQ(server.requests()[0].target, "/api/version");
        EXPECT_TRUE(server.requests()[0].body.isEmpty());
    }
    // A trailing slash on the address asks the same path.
    server.clearRequests();
    ASSERT_TRUE(check(server.baseUrl() + "/"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].target, "/api/version");
}

TEST(VersionChecker, FailuresLeaveTheFlagAlone) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    struct Case { std::string name; LocalHttpServer::Reply reply; std::string error; };
    const Case cases[] = {
        {"dotted version", LocalHttpServer::Reply::json(200, versionReply("2.4.1")), "not a decimal number"},
        {"500 with JSON", LocalHttpServer::Reply::json(500, versionReply("2.5")), "Failed to load"},
        {"500 without JSON", LocalHttpServer::Reply::text(500, "<html>oops</html>", "text/html"), "not JSON"},
        {"404", LocalHttpServer::Reply::json(404, "{}"), "Failed to load"},
        // Neither a number beyond the range of a double nor deep nesting escapes the check.
        {"1e999", LocalHttpServer::Reply::json(200, R"({"data":1e999})"), "number overflow parsing '1e999'"},
        {"3,000 levels", LocalHttpServer::Reply::json(200, "{\"data\":" + QByteArray(3000, '[')),
         "nested deeper than 32 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("GET", "/api/version", c.reply);
        MyHomePageState state;
        state.updateavailable = false;
        const auto r = check(server.baseUrl());
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->ok());
        EXPECT_FALSE(r->version.has_value());
        EXPECT_NE(r->error.find(c.error), std::string::npos) << r->error;
        apply(state, *r);
        EXPECT_FALSE(state.updateavailable);
    }
}

TEST(VersionChecker, WithoutAnAddressNothingIsAsked) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    struct Case { QString base; bool skipped; const char* error; };
    const Case cases[] = {
        {QString(), true, "not configured"},
        {QStringLiteral("  "), true, "not configured"},
        {QStringLiteral("not an address"), false, "not an https address (or http on this machine): not an address"},
        {QStringLiteral("http://example.org"), false, "not an https address (or http on this machine): http://example.org"},
        {QStringLiteral("ftp://user:secret@files.example/"), false,
         "not an https address (or http on this machine): ftp://\u2026@files.example/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base.toStdString());
        testing_support::LogCapture log;
        HttpClient client;
        VersionChecker checker(c.base, &client, "2.4");
        std::optional<VersionCheckResult> result;
        QObject::connect(&checker, &VersionChecker::finished, [&](const VersionCheckResult& r) { result = r; });
        checker.fetchserverversion();
        ASSERT_TRUE(result.has_value()) << "reported before returning";
        EXPECT_FALSE(result->ok());
        EXPECT_EQ(result->skipped, c.skipped);
        EXPECT_NE(QString::fromStdString(result->error).indexOf(QString::fromUtf8(c.error)), -1) << result->error;
        // An unset server is a quiet note; a wrong address is a warning, without its user part.
        EXPECT_EQ(log.texts(QtWarningMsg).isEmpty(), c.skipped) << log.all().toStdString();
        EXPECT_EQ(log.texts(QtInfoMsg).join('|').contains("skipped"), c.skipped) << log.all().toStdString();
        EXPECT_FALSE(log.all().contains("secret"));
    }
    QTest::qWait(20);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(VersionChecker, ConsoleLinesFromTheReplyAreEscaped) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    // A version text that would start a forged, coloured log line if written as it is.
    server.setReply("GET", "/api/version",
                    LocalHttpServer::Reply::json(200, versionReply(R"(2.5\u001b[31m\nWARNING: forged)")));
    testing_support::LogCapture log;
    const auto r = check(server.baseUrl());
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok());
    for (const auto& line : log.lines()) {
        EXPECT_FALSE(line.text.contains(QChar(0x1b))) << line.text.toStdString();
        EXPECT_FALSE(line.text.contains(QChar('\n'))) << line.text.toStdString();
    }
    EXPECT_TRUE(log.texts(QtInfoMsg).contains(QStringLiteral("2.5\\x1b[31m\\nWARNING: forged"))) << log.all().toStdString();
    ASSERT_EQ(log.texts(QtWarningMsg).size(), 1);
    EXPECT_TRUE(log.texts(QtWarningMsg).first().endsWith(QStringLiteral("2.5\\x1b[31m\\nWARNING: forged")));
}

TEST(VersionChecker, AnUnreachableServerFailsWithoutLoggingItsUserPart) {
    quint16 port;
    {
        LocalHttpServer server;
        ASSERT_TRUE(server.start());
        port = server.port();
    }
    testing_support::LogCapture log;
    const auto r = check(QStringLiteral("http://user:secret@127.0.0.1:%1").arg(port));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok());
    EXPECT_NE(r->error.find("Request failed"), std::string::npos) << r->error;
    EXPECT_EQ(log.texts(QtWarningMsg).size(), 1) << log.all().toStdString();
    EXPECT_FALSE(log.all().contains("secret")) << log.all().toStdString();
    EXPECT_EQ(r->error.find("secret"), std::string::npos) << r->error;
}

TEST(VersionChecker, HostileRepliesFailQuickly) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    struct Case { std::string name; QByteArray body; std::string error; };
    const Case cases[] = {
        {"10 MB of brackets", QByteArray(10 * 1024 * 1024, '['), "Request failed"},
        {"a version of a thousand digits", versionReply(QByteArray(1000, '9')), "longer than"},
        {"a version of fifty million digits", versionReply(QByteArray(50'000'000, '9')), "Request failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("GET", "/api/version", LocalHttpServer::Reply::json(200, c.body));
        QElapsedTimer timer;
        timer.start();
        const auto r = check(server.baseUrl());
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->ok());
        EXPECT_NE(r->error.find(c.error), std::string::npos) << r->error;
        EXPECT_LT(timer.elapsed(), 3000);
    }
}

TEST(VersionChecker, AReplyCutShortFailsEvenWithItsStatus) {
    // Announces 100 bytes of a valid reply, sends the first 60 and hangs up.
    QTcpServer cutter;
    ASSERT_TRUE(cutter.listen(QHostAddress::LocalHost));
    const QByteArray body = versionReply("9.9").leftJustified(100, ' ');
    QObject::connect(&cutter, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = cutter.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n" +
                          body.left(60));
            socket->flush();
            socket->disconnectFromHost();
        });
    });
    const auto r = check(QStringLiteral("http://127.0.0.1:%1").arg(cutter.serverPort()));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok());
    EXPECT_NE(r->error.find("Request failed"), std::string::npos) << r->error;
}

// The test server itself, as other network tests use it.
TEST(LocalHttpServer, RecordsRequestsAndServesRepliesByMethodAndPath) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    server.setReply("POST", "/upload", LocalHttpServer::Reply::json(201, R"({"id":7})").withHeader("X-Trace", "abc"));
    server.setReply("GET", "/items?page=2", LocalHttpServer::Reply::text(200, "second"));
    server.setReply("GET", "/items", LocalHttpServer::Reply::text(200, "any"));
    server.setHandler([](const LocalHttpServer::Request& r) -> std::optional<LocalHttpServer::Reply> {
        if (r.path == "/echo") return LocalHttpServer::Reply::text(200, r.header("X-Echo"));
        return std::nullopt;
    });

    QNetworkAccessManager network;
    auto fetch = [&](QNetworkReply* reply) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
        reply->deleteLater();
        return std::make_pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply);
    };

    QNetworkRequest post(server.url("/upload"));
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    post.setRawHeader("Authorization", "Bearer t0k");
    auto [status, reply] = fetch(network.post(post, QByteArray(R"({"build":1})")));
    EXPECT_EQ(status, 201);
    EXPECT_EQ(reply->readAll(), R"({"id":7})");
    EXPECT_EQ(reply->rawHeader("X-Trace"), "abc");

    EXPECT_EQ(fetch(network.get(QNetworkRequest(server.url("/items?page=2")))).second->readAll(), "second");
    EXPECT_EQ(fetch(network.get(QNetworkRequest(server.url("/items?page=3")))).second->readAll(), "any");
    QNetworkRequest echo(server.url("/echo"));
    echo.setRawHeader("X-Echo", "hello");
    EXPECT_EQ(fetch(network.get(echo)).second->readAll(), "hello");
    EXPECT_EQ(fetch(network.get(QNetworkRequest(server.url("/missing")))).first, 404);

    ASSERT_EQ(server.requests().size(), 5);
    const auto& r = server.requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/upload");
    EXPECT_EQ(r.body, R"({"build":1})");
    EXPECT_EQ(r.header("authorization"), "Bearer t0k");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(server.requests()[1].query, "page=2");
    EXPECT_EQ(server.requestsFor("GET", "/items").size(), 2);
}

TEST(LocalHttpServer, ReadsChunkedBodiesAndSeveralRequestsPerConnection) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    server.setReply("PUT", "/a", LocalHttpServer::Reply::text(200, "ok"));

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    // Sent in two pieces: the first request is split inside its body.
    socket.write("PUT /a HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel");
    socket.flush();
    QTest::qWait(20);
    socket.write("lo\r\n6;ext=1\r\n world\r\n0\r\n\r\n"
                 "GET /b?q=1 HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc");
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.requests()[0].body, "hello world");
    EXPECT_EQ(server.requests()[1].path, "/b");
    EXPECT_EQ(server.requests()[1].body, "abc");

    QByteArray received;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState || received.contains("Connection: close");
    }, 5000));
    received += socket.readAll();
    EXPECT_TRUE(received.startsWith("HTTP/1.1 200 OK\r\n")) << received.toStdString();
    EXPECT_TRUE(received.contains("\r\n\r\nokHTTP/1.1 404 Not Found\r\n")) << received.toStdString();
}

TEST(LocalHttpServer, AnswersMalformedRequestsWith400) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write("NONSENSE\r\n\r\n");
    QByteArray received;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        received += socket.readAll();
        return received.contains("\r\n\r\n");
    }, 5000));
    EXPECT_TRUE(received.startsWith("HTTP/1.1 400 Bad Request")) << received.toStdString();
    EXPECT_TRUE(server.requests().isEmpty());
}
