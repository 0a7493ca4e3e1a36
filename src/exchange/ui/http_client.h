#pragma once
// Requests to the web services the app talks to (the content server, the showcase service),
// on the UI event loop. Every request has the same limits: an http or https address (https
// unless the host is this machine), a time limit, a size limit on the reply, redirects only
// within the same origin, and neither cookies nor a cache. Callers never see QNetworkReply.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace korvath {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    qint64 maxReplyBytes = 4 * 1024 * 1024;  // a longer reply is a failed request
    int timeoutMs = 30000;                   // a request running longer is a failed request
};

struct HttpReply {
    // True when a whole reply arrived (status line, headers and the full body), whatever its
    // status. False for a refused address, no connection, a broken or cut-short transfer, a
    // reply past the size limit or a request past the time limit; `error` says which.
    bool completed = false;
    int status = 0;
    QString error;
    QByteArray body;
    QByteArray contentType;

    // The body as text in the character set that the Content-Type names, ISO-8859-1 when it
    // names none or one that is not known here; nothing when the bytes are not valid in it.
    std::optional<QString> text() const;
};

class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject* parent = nullptr);

    // Sends the request. `done` runs exactly once, later on the event loop (never inside
    // send), unless `context` is destroyed first: then the request is aborted and `done`
    // never runs.
    void send(const HttpRequest& request, QObject* context, std::function<void(const HttpReply&)> done);

    // An absolute https address with a host, or an http one whose host is this machine
    // (localhost, 127.0.0.0/8, ::1).
    static bool isAllowedAddress(const QUrl& url);

    // How many requests are running now (tests).
    int running() const { return running_; }

private:
    QNetworkAccessManager* network_;
    int running_ = 0;
};

// Decodes a body by the charset parameter of a Content-Type value (see HttpReply::text).
std::optional<QString> decodeHttpText(const QByteArray& body, const QByteArray& contentType);

}  // namespace korvath
