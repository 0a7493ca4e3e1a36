/*
 * Sends HTTP requests through one QNetworkAccessManager with no cache and no automatic cookies,
 * and reports each outcome as an HttpReply. send checks the address, starts the transfer, arms a
 * timer and a size watch, and ties the caller's destruction to an abort. The finished handler then
 * sorts the result into too large, timed out, broken or a whole reply. running_ counts requests
 * between start and finish, and timeLimitMs_ can shorten every request's own limit.
 */
#include "exchange/ui/http_client.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <memory>

namespace korvath {

namespace {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

// Errors that Qt reports for a reply that did arrive whole but whose status is not 2xx.
bool isHttpStatusError(QNetworkReply::NetworkError error) {
    const int code = static_cast<int>(error);
    // The ranges compare enum values, so every code numbered between the bounds counts; for
    // example, ContentNotFoundError lies between ContentAccessDenied and UnknownContentError.
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
           code == QNetworkReply::ProtocolInvalidOperationError ||
           (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

QByteArray charsetOf(const QByteArray& contentType) {
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        // The parameter name is matched without regard to case, but the value keeps its case:
        // text/html; Charset="UTF-8" yields UTF-8 once the quotes are stripped.
        if (p.toLower().startsWith("charset=")) {
            QByteArray value = p.mid(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

// Qt's error texts quote the address: one with "user:password@" must not carry it on to the
// console or the screen.
QString errorWithoutUserInfo(QString error, const QUrl& url) {
    if (url.userInfo().isEmpty()) return error;
    const QUrl withoutUser = url.adjusted(QUrl::RemoveUserInfo);
    for (const QUrl::FormattingOptions form :
         {QUrl::FormattingOptions(QUrl::PrettyDecoded), QUrl::FormattingOptions(QUrl::FullyEncoded)}) {
        const QString quoted = url.toString(form);
        if (!quoted.isEmpty()) error.replace(quoted, withoutUser.toString(form));
    }
    // Any remaining copy of the user info, for example one quoted in yet another form, is replaced
    // by an ellipsis.
    error.replace(url.userInfo(), QStringLiteral("…"));
    return error;
}

void finishLater(QObject* context, std::function<void(const HttpReply&)> done, HttpReply reply) {
    // The reply is posted with context as the receiver, so done is dropped when context is
    // destroyed before the event loop gets to it.
    QTimer::singleShot(0, context, [done = std::move(done), reply = std::move(reply)] { done(reply); });
}

}  // namespace

std::optional<QString> decodeHttpText(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray charset = charsetOf(contentType);
    // Latin-1 is the fallback for a missing or unknown charset; it maps every byte to a character,
    // so it never reports an error.
    QStringDecoder decoder(QStringDecoder::Latin1);
    if (!charset.isEmpty()) {
        // Stateless: a sequence cut off at the end of the body counts as invalid.
        QStringDecoder named(charset.constData(), QStringDecoder::Flag::Stateless);
        if (named.isValid()) decoder = std::move(named);
    }
    QString text = decoder.decode(body);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

std::optional<QString> HttpReply::text() const { return decodeHttpText(body, contentType); }

HttpClient::HttpClient(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {
    network_->setCookieJar(nullptr);
}

bool HttpClient::isAllowedAddress(const QUrl& url) {
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QStringLiteral("https")) return true;
    return scheme == QStringLiteral("http") && isLoopbackHost(url.host());
}

void HttpClient::send(const HttpRequest& request, QObject* context, std::function<void(const HttpReply&)> done) {
    if (!context) context = this;
    // allowPlainHttp lets a request use http to any host, not just a loopback one, but it still
    // needs a valid URL with a host.
    const bool plainHttp = request.allowPlainHttp && request.url.isValid() && !request.url.host().isEmpty() &&
                           request.url.scheme().toLower() == QStringLiteral("http");
    if (!isAllowedAddress(request.url) && !plainHttp) {
        HttpReply refused;
        refused.error = QStringLiteral("address refused: only https addresses (or http on this machine) are used");
        finishLater(context, std::move(done), std::move(refused));
        return;
    }

    QNetworkRequest req(request.url);
    // Redirects are followed only within the same origin, the cache is neither read nor written,
    // and cookies are neither added nor stored automatically.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // A positive client-wide limit can only shorten the request's limit: with 5000 and a request
    // of 30000 the timeout is 5000. At zero or below, the request's own value stands.
    const int timeoutMs = timeLimitMs_ > 0 ? qMin(timeLimitMs_, request.timeoutMs) : request.timeoutMs;
    req.setTransferTimeout(timeoutMs);
    for (const auto& [name, value] : request.headers) req.setRawHeader(name, value);

    QNetworkReply* reply = request.body.isEmpty() && request.method == "GET"
                               ? network_->get(req)
                               : network_->sendCustomRequest(req, request.method, request.body);
    ++running_;

    struct Progress {
        bool timedOut = false;
        bool tooLarge = false;
    };
    auto progress = std::make_shared<Progress>();
    const qint64 limit = request.maxReplyBytes;

    // The timer is a child of the reply, so it goes away with the reply and cannot fire after it.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply, progress] {
        progress->timedOut = true;
        reply->abort();
    });
    timer->start(timeoutMs);

    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, progress, limit](qint64 received, qint64 total) {
        if (progress->tooLarge) return;
        // The abort comes when either the bytes received so far or the announced total passes the
        // limit; while the total is unknown (-1), only the bytes received count.
        if (received > limit || total > limit) {
            progress->tooLarge = true;
            reply->abort();
        }
    });
    // A caller that goes away takes its request with it. A widget says it is destroyed while its
    // own destructor runs, before pointers to it are cleared, so the abort's reply must not reach
    // it: the flag, not the context pointer, tells the reply handler that the caller is gone.
    QPointer<QNetworkReply> guard(reply);
    auto callerGone = std::make_shared<bool>(false);
    connect(context, &QObject::destroyed, reply, [guard, callerGone] {
        *callerGone = true;
        if (guard) guard->abort();
    });

    connect(reply, &QNetworkReply::finished, this,
            [this, reply, progress, limit, callerGone, context = QPointer<QObject>(context), done = std::move(done)] {
                --running_;
                reply->deleteLater();
                // A caller that is gone gets no call at all, not even an error.
                if (*callerGone || !context) return;
                HttpReply out;
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                const QNetworkReply::NetworkError error = reply->error();
                // tooLarge is checked first because its abort also ends in OperationCanceledError,
                // which the next branch would take for a timeout.
                if (progress->tooLarge) {
                    out.error = QStringLiteral("reply larger than allowed");
                } else if (progress->timedOut || error == QNetworkReply::OperationCanceledError ||
                           error == QNetworkReply::TimeoutError) {
                    // Only the time limits abort a request whose caller is still there.
                    out.error = QStringLiteral("no reply within the time limit");
                } else if (!status.isValid() || (error != QNetworkReply::NoError && !isHttpStatusError(error))) {
                    // No reply at all, or a status that arrived over a transfer that then broke
                    // (a body cut short, a reset connection).
                    out.error = errorWithoutUserInfo(reply->errorString(), reply->url());
                } else {
                    out.body = reply->readAll();
                    // The body read here is measured against the limit as well, so an oversize
                    // body is never handed on even when no progress signal caught it.
                    if (out.body.size() > limit) {
                        out.body.clear();
                        out.error = QStringLiteral("reply larger than allowed");
                    } else {
                        // Any HTTP status, 404 or 500 included, counts as completed here; the
                        // caller reads status.
                        out.completed = true;
                        out.status = status.toInt();
                        out.contentType = reply->rawHeader("Content-Type");
                    }
                }
                done(out);
            });
}

}  // namespace korvath
