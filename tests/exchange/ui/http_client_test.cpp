/*
 * Tests which addresses HttpClient will ask and what a reply looks like when it comes back:
 * status, headers, body and the charset used for text. They also cover when a request counts as
 * failed: cut short, too large, timed out, refused, or its caller gone. Each request goes through
 * roundTrip, which sends and then runs the event loop until the callback fires, so a callback that
 * ran inside send would show up as a failure. Replies come from a LocalHttpServer set up in each
 * test, or from a bare QTcpServer where a server must misbehave on purpose. After a failure,
 * client.running() is read to check that no request is still counted.
 */
#include "exchange/ui/http_client.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/local_http_server.h"

namespace korvath {
namespace {

using Reply = LocalHttpServer::Reply;

// Sends one request and waits for its end.
HttpReply roundTrip(HttpClient& client, const HttpRequest& request, int waitMs = 5000) {
    // Set only by the callback. If nothing arrives within waitMs it stays empty, and a default
    // HttpReply is returned so the caller's checks fail on its fields.
    std::optional<HttpReply> result;
    client.send(request, &client, [&](const HttpReply& r) { result = r; });
    EXPECT_FALSE(result.has_value()) << "the answer must come later, not inside send";
    // qWaitFor runs the event loop between its checks, and that is what lets the network work and
    // the callback happen at all.
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, waitMs));
    return result.value_or(HttpReply{});
}

HttpRequest get(const QUrl& url) {
    HttpRequest r;
    r.url = url;
    return r;
}

TEST(HttpClient, OnlyHttpsOrThisMachineIsAsked) {
    struct Case { const char* url; bool allowed; };
    const Case cases[] = {
        {"https://example.org/api", true},   {"http://example.org/api", false},
        {"http://127.0.0.1:8080/x", true},   {"http://localhost/x", true},
        {"http://[::1]:99/x", true},         {"http://127.1.2.3/x", true},
        {"ftp://example.org/x", false},      {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},      {"/api/version", false},
        {"http://127.0.0.1.example.org/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpClient::isAllowedAddress(QUrl(c.url)), c.allowed) << c.url;

    // A refused address still answers later through the callback, with completed false and an
    // error text, instead of failing inside send.
    HttpClient client;
    const HttpReply refused = roundTrip(client, get(QUrl("http://example.org/api/version")));
    EXPECT_FALSE(refused.completed);
    EXPECT_FALSE(refused.error.isEmpty());
}

TEST(HttpClient, AReplyArrivesWithStatusHeadersAndBodyAsSent) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    server.setReply("GET", "/ok", Reply::json(200, R"({"a":1})"));
    server.setReply("GET", "/missing", Reply::text(404, "<html>not here</html>", "text/html"));
    server.setReply("POST", "/post", Reply::json(201, "{}"));
    HttpClient client;

    const HttpReply ok = roundTrip(client, get(server.url("/ok?x[0]=1")));
    EXPECT_TRUE(ok.completed);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, R"({"a":1})");

    const HttpReply missing = roundTrip(client, get(server.url("/missing")));
    EXPECT_TRUE(missing.completed) << "a 404 is a whole reply, not a failed request";
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "<html>not here</html>");

    HttpRequest post;
    post.method = "POST";
    post.url = server.url("/post");
    // Header names are set in one case and read back in another, so the server's lookup ignores
    // case. The client must pass both headers on as given.
    post.headers = {{"content-type", "application/json; charset=UTF-8"}, {"Authorization", "Bearer abc"}};
    post.body = R"({"data":1})";
    const HttpReply created = roundTrip(client, post);
    EXPECT_TRUE(created.completed);
    EXPECT_EQ(created.status, 201);
    const auto posts = server.requestsFor("POST", "/post");
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].body, R"({"data":1})");
    EXPECT_EQ(posts[0].header("content-type"), "application/json; charset=UTF-8");
    EXPECT_EQ(posts[0].header("authorization"), "Bearer abc");
    // The first recorded request, the GET to /ok, carries no cookie header.
    EXPECT_FALSE(server.requests()[0].hasHeader("cookie"));
}

TEST(HttpClient, TextFollowsTheNamedCharsetAndFallsBackToLatin1) {
    const QByteArray utf8 = QStringLiteral("Zhōng 中").toUtf8();
    // A nullopt text means the bytes are invalid in the named charset. With no charset, or an
    // unknown one, the bytes are read as Latin-1. For example, the lone byte \xe9 is é in
    // ISO-8859-1 but an unfinished sequence in UTF-8, so the last case gives nullopt.
    struct Case { QByteArray body, contentType; std::optional<QString> text; };
    const Case cases[] = {
        {utf8, "application/json; charset=utf-8", QStringLiteral("Zhōng 中")},
        {utf8, "application/json; charset=\"UTF-8\"", QStringLiteral("Zhōng 中")},
        {utf8, "application/json", QString::fromLatin1(utf8)},
        {utf8, "application/json; charset=no-such-set", QString::fromLatin1(utf8)},
        {"caf\xe9", "text/plain; charset=iso-8859-1", QStringLiteral("café")},
        {"caf\xe9", "text/plain; charset=utf-8", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeHttpText(c.body, c.contentType), c.text) << c.contentType.constData();
}

TEST(HttpClient, ACutShortOrOversizedReplyIsAFailedRequest) {
    // A server that announces 100 bytes, sends 10 and hangs up.
    QTcpServer cutter;
    ASSERT_TRUE(cutter.listen(QHostAddress::LocalHost));
    QObject::connect(&cutter, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = cutter.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            // The headers promise 100 body bytes but only the short JSON fragment follows before
            // the hang-up, so the client sees the connection end early.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{\"data\":1");
            socket->flush();
            socket->disconnectFromHost();
        });
    });
    HttpClient client;
    const HttpReply cut = roundTrip(client, get(QUrl(QStringLiteral("http://127.0.0.1:%1/v").arg(cutter.serverPort()))));
    EXPECT_FALSE(cut.completed);
    // A failed request hands back no partial body.
    EXPECT_TRUE(cut.body.isEmpty());

    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    server.setReply("GET", "/big", Reply::json(200, QByteArray(4096, '[')));
    HttpRequest big = get(server.url("/big"));
    // A 4096-byte body against a 1000-byte limit fails. The same reply with a 5000-byte limit
    // succeeds below, so the limit alone decides.
    big.maxReplyBytes = 1000;
    const HttpReply tooBig = roundTrip(client, big);
    EXPECT_FALSE(tooBig.completed);
    EXPECT_TRUE(tooBig.body.isEmpty());

    big.maxReplyBytes = 5000;
    EXPECT_TRUE(roundTrip(client, big).completed);
}

// The reply limit counts the body's bytes: a body of exactly the limit is a whole reply.
TEST(HttpClient, AReplyOfExactlyTheLimitArrivesAndOneByteMoreFails) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    constexpr qint64 kLimit = 4096;
    HttpClient client;
    for (const qint64 size : {kLimit - 1, kLimit, kLimit + 1}) {
        SCOPED_TRACE(size);
        // Each body is exactly `size` bytes: two quotes around size - 2 x's. For example, 4095 = 2
        // + 4093.
        const QByteArray body = "\"" + QByteArray(size - 2, 'x') + "\"";
        server.setReply("GET", "/reply", Reply::json(200, body));
        HttpRequest request = get(server.url("/reply"));
        request.maxReplyBytes = kLimit;
        const HttpReply reply = roundTrip(client, request);
        // Only 4095 and 4096 complete; 4097 fails and brings back an empty body.
        EXPECT_EQ(reply.completed, size <= kLimit);
        EXPECT_EQ(reply.body, size <= kLimit ? body : QByteArray());
    }
}

TEST(HttpClient, ASilentServerRunsIntoTheTimeLimit) {
    QTcpServer silent;  // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    // Accepted sockets are kept but never read or written, so the client gets no answer and can
    // only stop at its time limit.
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { held << silent.nextPendingConnection(); });
    HttpClient client;
    HttpRequest r = get(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(silent.serverPort())));
    // 300 ms is far below the 5000 ms wait, so the failure comes from the client's limit and not
    // from roundTrip giving up.
    r.timeoutMs = 300;
    const HttpReply reply = roundTrip(client, r, 5000);
    EXPECT_FALSE(reply.completed);
    EXPECT_FALSE(reply.error.isEmpty());
    // The timed-out request is no longer counted as running.
    EXPECT_EQ(client.running(), 0);
}

TEST(HttpClient, AClientWideTimeLimitShortensEveryRequest) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { held << silent.nextPendingConnection(); });
    HttpClient client;
    // The client-wide 300 ms limit wins over the request's longer default. The 4000 ms bound below
    // proves the shorter of the two applies.
    client.setTimeLimitMs(300);
    QElapsedTimer timer;
    timer.start();
    const HttpReply reply = roundTrip(client, get(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(silent.serverPort()))));
    EXPECT_FALSE(reply.completed);
    EXPECT_LT(timer.elapsed(), 4000) << "the request's own limit is 30 s";
}

TEST(HttpClient, PlainHttpElsewhereOnlyWhenTheRequestAllowsIt) {
    HttpClient client;
    // An .invalid host never resolves. Once plain http is allowed, the request is really tried and
    // fails only at name lookup, and the 15000 ms wait leaves room for that.
    HttpRequest picture = get(QUrl("http://cover.invalid/a.jpg"));
    const HttpReply refused = roundTrip(client, picture);
    EXPECT_TRUE(refused.error.startsWith("address refused")) << refused.error.toStdString();

    picture.allowPlainHttp = true;
    const HttpReply tried = roundTrip(client, picture, 15000);
    EXPECT_FALSE(tried.completed);
    EXPECT_FALSE(tried.error.startsWith("address refused")) << "asked, and failed only for want of the host";

    // allowPlainHttp opens only plain http; other schemes stay refused with the same "address
    // refused" error.
    for (const char* url : {"file:///etc/passwd", "ftp://cover.invalid/a.jpg", "javascript:alert(1)"}) {
        HttpRequest other = get(QUrl(url));
        other.allowPlainHttp = true;
        EXPECT_TRUE(roundTrip(client, other).error.startsWith("address refused")) << url;
    }
}

// A widget that says when its own part of it has been destroyed.
class CallerWidget : public QWidget {
public:
    // alive_ is cleared as soon as this class's own destructor runs. That is before ~QObject,
    // which is where QObject::destroyed is emitted.
    explicit CallerWidget(bool* alive) : alive_(alive) { *alive_ = true; }
    ~CallerWidget() override { *alive_ = false; }

private:
    bool* alive_;
};

TEST(HttpClient, ACallerThatIsGoneIsNeverCalled) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    server.setReply("GET", "/ok", Reply::json(200, "{}"));
    HttpClient client;
    bool called = false;
    {
        QObject caller;
        // caller is destroyed at the end of this block while the request is still in flight, so
        // the client must drop the callback.
        client.send(get(server.url("/ok")), &caller, [&](const HttpReply&) { called = true; });
    }
    // 300 ms is enough for the local server to answer, had the request gone on.
    QTest::qWait(300);
    EXPECT_FALSE(called);
    EXPECT_EQ(client.running(), 0);

    // A widget announces its end while its destructor is still running: the aborted request must
    // not call back into what is left of it.
    bool alive = false;
    int callsAfterEnd = 0;
    auto* widget = new CallerWidget(&alive);
    // Counts only calls that arrive after ~CallerWidget has already run.
    client.send(get(server.url("/ok")), widget, [&](const HttpReply&) {
        if (!alive) ++callsAfterEnd;
    });
    delete widget;
    QTest::qWait(300);
    EXPECT_EQ(callsAfterEnd, 0);
    EXPECT_EQ(client.running(), 0);
}

}  // namespace
}  // namespace korvath
