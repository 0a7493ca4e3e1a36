/*
 * Serves canned HTTP replies to test clients on the loopback interface. Each accepted socket gets
 * a Connection entry holding its unparsed bytes and whether a 100 Continue was sent. onReadyRead
 * appends new bytes and lets takeRequest cut complete requests from the front of that buffer, one
 * at a time, so that several pipelined requests are served in order. Each request is recorded,
 * then answered by replyFor (handler, exact target, path, default) and written by serialize,
 * either at once or after the reply's delay.
 */
#include "support/local_http_server.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <utility>

namespace korvath {

namespace {

// Used both for header names and for token values such as "chunked" or "close".
bool sameName(const QByteArray& a, const QByteArray& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The first match wins; the pointer points into `headers` and is only valid while that list is
// unchanged.
const QByteArray* findHeader(const LocalHttpServer::Headers& headers, const QByteArray& name) {
    for (const auto& h : headers)
        if (sameName(h.first, name)) return &h.second;
    return nullptr;
}

// Decodes a chunked body from the front of `data`. 1: done (consumed bytes in `used`);
// 0: incomplete; -1: malformed.
int dechunk(const QByteArray& data, qsizetype from, QByteArray& body, qsizetype& used) {
    qsizetype pos = from;
    body.clear();
    for (;;) {
        // Each chunk begins with a size line; without its CRLF the chunk is not complete yet.
        const qsizetype lineEnd = data.indexOf("\r\n", pos);
        if (lineEnd < 0) return 0;
        QByteArray sizeText = data.mid(pos, lineEnd - pos);
        // Chunk extensions after ';' are dropped, so "1a;x=y" reads as size 0x1a = 26.
        if (const qsizetype semi = sizeText.indexOf(';'); semi >= 0) sizeText.truncate(semi);
        bool ok = false;
        const qlonglong size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) return -1;
        pos = lineEnd + 2;
        // A zero size marks the last chunk; "5\r\nhello\r\n0\r\n\r\n" gives body "hello" and used
        // = 15.
        if (size == 0) {
            // Trailer headers end with an empty line.
            for (;;) {
                const qsizetype end = data.indexOf("\r\n", pos);
                if (end < 0) return 0;
                const bool empty = end == pos;
                pos = end + 2;
                if (empty) break;
            }
            used = pos - from;
            return 1;
        }
        // The chunk's data plus its closing CRLF must be buffered before it is taken; otherwise
        // the caller waits for more bytes.
        if (data.size() < pos + size + 2) return 0;
        body += data.mid(pos, size);
        // Data not followed by CRLF means the size line lied, which is reported as malformed
        // rather than incomplete.
        if (data.mid(pos + size, 2) != "\r\n") return -1;
        pos += size + 2;
    }
}

}  // namespace

LocalHttpServer::Reply LocalHttpServer::Reply::json(int status, const QByteArray& body) {
    return Reply{status, body, {{"Content-Type", "application/json; charset=utf-8"}}};
}

LocalHttpServer::Reply LocalHttpServer::Reply::text(int status, const QByteArray& body, const QByteArray& contentType) {
    return Reply{status, body, {{"Content-Type", contentType}}};
}

LocalHttpServer::Reply& LocalHttpServer::Reply::withHeader(const QByteArray& name, const QByteArray& value) {
    headers.append({name, value});
    return *this;
}

LocalHttpServer::Reply& LocalHttpServer::Reply::delayedBy(int ms) {
    delayMs = ms;
    return *this;
}

QByteArray LocalHttpServer::Request::header(const QByteArray& name) const {
    const QByteArray* v = findHeader(headers, name);
    return v ? *v : QByteArray();
}

bool LocalHttpServer::Request::hasHeader(const QByteArray& name) const { return findHeader(headers, name) != nullptr; }

// server_ is a child of this object, so Qt deletes it with the server.
LocalHttpServer::LocalHttpServer(QObject* parent) : QObject(parent), server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
}

LocalHttpServer::~LocalHttpServer() { stop(); }

bool LocalHttpServer::start(quint16 port) { return server_->listen(QHostAddress::LocalHost, port); }

// Closing the listener first means no new connections arrive while the open ones are dropped.
void LocalHttpServer::stop() {
    server_->close();
    // Copying the keys and clearing the map first lets onReadyRead, via its lookup, ignore these
    // sockets from now on.
    const auto sockets = connections_.keys();
    connections_.clear();
    for (QTcpSocket* s : sockets) {
        // Detaching first keeps the disconnected lambda from running on a map that no longer holds
        // the socket; deleteLater lets a caller inside one of the socket's own signals return
        // safely.
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
}

bool LocalHttpServer::isListening() const { return server_->isListening(); }

quint16 LocalHttpServer::port() const { return server_->serverPort(); }

QString LocalHttpServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

QUrl LocalHttpServer::url(const QString& pathAndQuery) const { return QUrl(baseUrl() + pathAndQuery); }

void LocalHttpServer::setReply(const QByteArray& method, const QByteArray& path, const Reply& reply) {
    // The key format must match the lookups in replyFor.
    replies_.insert(method + ' ' + path, reply);
}

void LocalHttpServer::clearReplies() { replies_.clear(); }

void LocalHttpServer::setHandler(Handler handler) { handler_ = std::move(handler); }

void LocalHttpServer::setDefaultReply(const Reply& reply) { defaultReply_ = reply; }

// The method is compared case-sensitively and the path excludes the query.
QList<LocalHttpServer::Request> LocalHttpServer::requestsFor(const QByteArray& method, const QByteArray& path) const {
    QList<Request> out;
    for (const auto& r : requests_)
        if (r.method == method && r.path == path) out.append(r);
    return out;
}

bool LocalHttpServer::waitForRequests(qsizetype count, int timeoutMs) {
    // qWaitFor processes events, which is what lets the sockets be read and answered meanwhile;
    // the count includes requests received before the call unless clearRequests ran.
    return QTest::qWaitFor([&] { return requests_.size() >= count; }, timeoutMs);
}

QByteArray LocalHttpServer::reasonPhrase(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        // Any unlisted status still gets a non-empty reason phrase.
        default: return "Status";
    }
}

void LocalHttpServer::onNewConnection() {
    // One newConnection signal can stand for several pending sockets, so all are taken.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        connections_.insert(socket, Connection{});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            connections_.remove(socket);
            socket->deleteLater();
        });
    }
}

int LocalHttpServer::takeRequest(QByteArray& buffer, Request& out, bool* expectsContinue) {
    *expectsContinue = false;
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    // A head without its blank line beyond 64 KiB is treated as malformed instead of buffering
    // without end.
    if (headEnd < 0) return buffer.size() > 64 * 1024 ? -1 : 0;

    // Splitting on '\n' leaves a trailing '\r' on each line; the request line is trimmed and
    // header lines are chopped below.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // Exactly three space-separated parts are required; a doubled space yields an empty part and
    // fails.
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[2].startsWith("HTTP/")) return -1;

    Request r;
    r.method = requestLine[0];
    r.target = requestLine[1];
    r.version = requestLine[2];
    // For "/api/x?a=1", q is 6: path "/api/x", query "a=1".
    const qsizetype q = r.target.indexOf('?');
    r.path = q < 0 ? r.target : r.target.left(q);
    r.query = q < 0 ? QByteArray() : r.target.mid(q + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        // A line without a colon, or with the colon first, makes the whole request malformed.
        if (colon <= 0) return -1;
        r.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }

    const qsizetype bodyStart = headEnd + 4;
    qsizetype used = 0;
    // Chunked encoding is checked before Content-Length, so it wins when both are sent.
    if (sameName(r.header("Transfer-Encoding"), "chunked")) {
        const int state = dechunk(buffer, bodyStart, r.body, used);
        if (state <= 0) {
            *expectsContinue = state == 0 && sameName(r.header("Expect"), "100-continue");
            return state;
        }
    } else if (r.hasHeader("Content-Length")) {
        bool ok = false;
        const qlonglong length = r.header("Content-Length").toLongLong(&ok);
        if (!ok || length < 0) return -1;
        // With "Content-Length: 10" and 4 body bytes buffered, the request stays in the buffer
        // until the other 6 arrive.
        if (buffer.size() - bodyStart < length) {
            *expectsContinue = sameName(r.header("Expect"), "100-continue");
            return 0;
        }
        r.body = buffer.mid(bodyStart, length);
        used = length;
    }
    // Only this request's bytes are removed, so a following pipelined request remains at the
    // front; without body headers, used stays 0 and the body is empty.
    buffer.remove(0, bodyStart + used);
    out = std::move(r);
    return 1;
}

// An exact target key ("GET /x?a=1") is tried before the path key ("GET /x"), so query-specific
// replies override path-wide ones.
LocalHttpServer::Reply LocalHttpServer::replyFor(const Request& request) const {
    if (handler_) {
        if (auto reply = handler_(request)) return *reply;
    }
    if (auto it = replies_.constFind(request.method + ' ' + request.target); it != replies_.cend()) return *it;
    if (auto it = replies_.constFind(request.method + ' ' + request.path); it != replies_.cend()) return *it;
    return defaultReply_;
}

QByteArray LocalHttpServer::serialize(const Request& request, const Reply& reply, bool close) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    // HEAD, 204, 304 and 1xx replies carry no body even when the Reply has one.
    const bool noBody = request.method == "HEAD" || reply.status == 204 || reply.status == 304 ||
                        (reply.status >= 100 && reply.status < 200);
    // For HEAD the length of the unsent body is still announced.
    if (!findHeader(reply.headers, "Content-Length") && !(reply.status == 204 || reply.status == 304))
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!findHeader(reply.headers, "Connection")) out += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    for (const auto& h : reply.headers) out += h.first + ": " + h.second + "\r\n";
    out += "\r\n";
    if (!noBody) out += reply.body;
    return out;
}

void LocalHttpServer::onReadyRead(QTcpSocket* socket) {
    auto it = connections_.find(socket);
    if (it == connections_.end()) return;
    it->buffer += socket->readAll();

    for (;;) {
        Request request;
        bool expectsContinue = false;
        const int state = takeRequest(it->buffer, request, &expectsContinue);
        if (state == 0) {
            // continueSent makes the interim 100 Continue go out at most once per request, however
            // many partial reads follow.
            if (expectsContinue && !it->continueSent) {
                socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                it->continueSent = true;
            }
            return;
        }
        if (state < 0) {
            // After a malformed request the rest of the buffer cannot be framed, so it is
            // discarded and the connection closed.
            socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            it->buffer.clear();
            return;
        }
        // Cleared so the next request on this connection may receive its own 100 Continue.
        it->continueSent = false;

        const QByteArray connection = request.header("Connection");
        // HTTP/1.0 closes by default unless the client asks for keep-alive.
        const bool close = sameName(connection, "close") || (request.version == "HTTP/1.0" && !sameName(connection, "keep-alive"));
        // The request is recorded before the handler runs, so the handler already sees it in
        // requests().
        requests_.append(request);
        const Reply reply = replyFor(request);
        if (reply.delayMs > 0) {
            // The bytes are built now and the timer's context is the socket, so a deleted socket
            // cancels the send.
            QTimer::singleShot(reply.delayMs, socket, [socket, bytes = serialize(request, reply, close), close] {
                socket->write(bytes);
                if (close) socket->disconnectFromHost();
            });
            emit requestReceived(request);
            // Further pipelined requests already buffered on this connection wait for the next
            // readyRead.
            return;
        }
        socket->write(serialize(request, reply, close));
        emit requestReceived(request);
        if (close) {
            socket->disconnectFromHost();
            return;
        }
        // The signal's receivers may have stopped the server.
        it = connections_.find(socket);
        if (it == connections_.end()) return;
    }
}

}  // namespace korvath

#include "moc_local_http_server.cpp"
