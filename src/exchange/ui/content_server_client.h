#pragma once
// Requests to the content server over HttpClient: the server's address (a setting) joined
// with a request's path and query in the form it travels, and the reply's body as text in
// its character set. Every request has a time limit and a size limit; the address must be
// https, or http on this machine.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvath {

class HttpClient;

// Size limits of the content server's replies.
inline constexpr qint64 kContentListReplyLimit = 4 * 1024 * 1024;  // lists and page counts
inline constexpr qint64 kContentSmallReplyLimit = 4 * 1024;        // the version, the upload's reply

struct ContentReply {
    bool completed = false;           // a whole reply arrived (whatever its status)
    int status = 0;
    std::optional<std::string> text;  // the body as UTF-8; nothing when invalid in its charset
    QString error;                    // why the request did not complete

    // Why there is no reply text to read: the request did not complete, or the body is not
    // valid in its character set. Empty when `text` can be read.
    QString failure() const;
};

class ContentServerClient {
public:
    // base: the content server's address (AppSettings::contentServer() in the app).
    ContentServerClient(HttpClient* client, QString base);

    // The address of a path and query ("/api/version") on the server: the base without its
    // trailing "/", then the target with its brackets percent-encoded. Invalid when the base is
    // not set, or is not an https address (or an http one on this machine).
    static QUrl url(const QString& base, std::string_view target);
    bool configured() const { return url(base_, "/").isValid(); }

    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // Sends one request; `done` runs once, later, unless `context` is gone by then. Without a
    // usable address nothing is sent and `done` gets a request that did not complete.
    void get(std::string_view target, qint64 maxReplyBytes, QObject* context,
             std::function<void(const ContentReply&)> done) const;
    void post(std::string_view target, const Headers& headers, const QByteArray& body, qint64 maxReplyBytes,
              QObject* context, std::function<void(const ContentReply&)> done) const;

private:
    void send(const QByteArray& method, std::string_view target, const Headers& headers, const QByteArray& body,
              qint64 maxReplyBytes, QObject* context, std::function<void(const ContentReply&)> done) const;

    HttpClient* client_;
    QString base_;
};

}  // namespace korvath
