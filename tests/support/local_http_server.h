#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests that talk to a web service. It answers with
// canned replies chosen by method and path (or by a handler function) and records every
// request it receives. It runs on the test's event loop: wait with waitForRequests() or any
// event-processing wait (QTest::qWaitFor, QSignalSpy::wait).
//
//     LocalHttpServer server;
//     ASSERT_TRUE(server.start());
//     server.setReply("GET", "/api/version", LocalHttpServer::Reply::json(200, R"({"v":1})"));
//     ... point the code under test at server.baseUrl() ...
//     ASSERT_EQ(server.requests().size(), 1);
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace korvath {

class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Reply {
        int status = 200;
        QByteArray body;
        // Sent as given. Content-Length and Connection are added unless given here.
        Headers headers;
        // Sent this many ms after the request arrived (0: at once); other requests, on other
        // connections, are answered meanwhile, so replies can arrive out of order.
        int delayMs = 0;

        static Reply json(int status, const QByteArray& body);
        static Reply text(int status, const QByteArray& body,
                          const QByteArray& contentType = "text/plain; charset=utf-8");
        Reply& withHeader(const QByteArray& name, const QByteArray& value);
        Reply& delayedBy(int ms);
    };

    struct Request {
        QByteArray method;   // "GET", "POST", ...
        QByteArray target;   // as sent: the path with its query, "/api/x?a=1"
        QByteArray path;     // the target without the query: "/api/x"
        QByteArray query;    // the query without '?': "a=1" ("" when there is none)
        QByteArray version;  // "HTTP/1.1"
        Headers headers;     // in the order sent, names as sent
        QByteArray body;     // de-chunked when sent chunked

        // The first header of that name (case-insensitive); empty when absent.
        QByteArray header(const QByteArray& name) const;
        bool hasHeader(const QByteArray& name) const;
    };

    // Asked before the canned replies; returning nothing falls through to them.
    using Handler = std::function<std::optional<Reply>(const Request&)>;

    explicit LocalHttpServer(QObject* parent = nullptr);
    ~LocalHttpServer() override;

    // Listens on 127.0.0.1 at `port` (0: a free port chosen by the system).
    bool start(quint16 port = 0);
    // Stops listening and drops every open connection.
    void stop();
    bool isListening() const;

    quint16 port() const;
    QString baseUrl() const;                           // "http://127.0.0.1:<port>"
    QUrl url(const QString& pathAndQuery) const;       // baseUrl() + pathAndQuery

    // The reply to `method` (case-sensitive, as sent) on `path`. A path with a query
    // ("/x?a=1") matches only that exact target; a path without one matches any query.
    // Setting the same method and path again replaces the reply.
    void setReply(const QByteArray& method, const QByteArray& path, const Reply& reply);
    void clearReplies();
    void setHandler(Handler handler);
    // The reply when nothing else matches; 404 with an empty body unless set.
    void setDefaultReply(const Reply& reply);

    const QList<Request>& requests() const { return requests_; }
    // The requests for one method and path (without query), in order.
    QList<Request> requestsFor(const QByteArray& method, const QByteArray& path) const;
    void clearRequests() { requests_.clear(); }

    // Processes events until at least `count` requests have arrived in total or the time is up.
    bool waitForRequests(qsizetype count, int timeoutMs = 5000);

    static QByteArray reasonPhrase(int status);

signals:
    void requestReceived(const korvath::LocalHttpServer::Request& request);

private:
    struct Connection {
        QByteArray buffer;
        bool continueSent = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    // Parses one complete request from the front of `buffer`. 1: parsed and removed;
    // 0: incomplete; -1: malformed.
    static int takeRequest(QByteArray& buffer, Request& out, bool* expectsContinue);
    Reply replyFor(const Request& request) const;
    static QByteArray serialize(const Request& request, const Reply& reply, bool close);

    QTcpServer* server_;
    QHash<QTcpSocket*, Connection> connections_;
    QHash<QByteArray, Reply> replies_;  // key: method + ' ' + path
    Handler handler_;
    Reply defaultReply_{404, {}, {}};
    QList<Request> requests_;
};

}  // namespace korvath
