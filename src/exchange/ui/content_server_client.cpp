/*
 * Wraps HttpClient for the content server. url joins the configured base with a target in its wire
 * form. send builds the HttpRequest and converts each HttpReply into a ContentReply whose text is
 * the body decoded by its charset. get and post only forward to send, and failure gives the reason
 * to show when there is no text.
 */
#include "exchange/ui/content_server_client.h"

#include <QTimer>
#include <utility>

#include "exchange/content_server.h"
#include "exchange/ui/http_client.h"

namespace korvath {

QString ContentReply::failure() const {
    // A request that did not complete and gave no reason still gets a fixed text, so failure is
    // empty exactly when the request completed and text holds a value.
    if (!completed) return error.isEmpty() ? QStringLiteral("the request did not complete") : error;
    if (!text) return QStringLiteral("The reply is not valid text in its character set");
    return {};
}

ContentServerClient::ContentServerClient(HttpClient* client, QString base) : client_(client), base_(std::move(base)) {}

QUrl ContentServerClient::url(const QString& base, std::string_view target) {
    QString b = base.trimmed();
    while (b.endsWith('/')) b.chop(1);
    if (b.isEmpty()) return {};
    const QByteArray encoded = b.toUtf8() + QByteArray::fromStdString(wireTarget(target));
    QUrl u = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    // StrictMode leaves a malformed join invalid, and an address carrying a fragment is refused as
    // well.
    if (!HttpClient::isAllowedAddress(u) || u.hasFragment()) return {};
    return u;
}

void ContentServerClient::get(std::string_view target, qint64 maxReplyBytes, QObject* context,
                              std::function<void(const ContentReply&)> done) const {
    send("GET", target, {}, {}, maxReplyBytes, context, std::move(done));
}

void ContentServerClient::post(std::string_view target, const Headers& headers, const QByteArray& body,
                               qint64 maxReplyBytes, QObject* context,
                               std::function<void(const ContentReply&)> done) const {
    send("POST", target, headers, body, maxReplyBytes, context, std::move(done));
}

void ContentServerClient::send(const QByteArray& method, std::string_view target, const Headers& headers,
                               const QByteArray& body, qint64 maxReplyBytes, QObject* context,
                               std::function<void(const ContentReply&)> done) const {
    const QUrl address = url(base_, target);
    if (!address.isValid() || !client_) {
        ContentReply none;
        none.error = QStringLiteral("no content server address (https) is set");
        // Even this failure goes through the event loop, so done never runs before send returns,
        // as with a real request.
        QTimer::singleShot(0, context, [done = std::move(done), none] { done(none); });
        return;
    }
    HttpRequest request;
    request.method = method;
    request.url = address;
    request.headers = headers;
    request.body = body;
    request.maxReplyBytes = maxReplyBytes;
    client_->send(request, context, [done = std::move(done)](const HttpReply& reply) {
        ContentReply out;
        out.completed = reply.completed;
        out.status = reply.status;
        out.error = reply.error;
        if (reply.completed) {
            if (const auto text = reply.text()) out.text = text->toStdString();
        }
        done(out);
    });
}

}  // namespace korvath
