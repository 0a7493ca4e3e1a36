#include "calculator/ui/version_checker.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <utility>

#include "app/settings.h"
#include "calculator/log_text.h"

namespace korvath {

namespace {

// A network error for the console: an address it quotes loses its user part, and control
// characters are escaped.
std::string networkErrorForLog(QString error, const QUrl& url) {
    const QUrl withoutUser = url.adjusted(QUrl::RemoveUserInfo);
    for (const QUrl::FormattingOptions form : {QUrl::FormattingOptions(QUrl::PrettyDecoded),
                                               QUrl::FormattingOptions(QUrl::FullyEncoded)}) {
        const QString quoted = url.toString(form);
        if (!quoted.isEmpty()) error.replace(quoted, withoutUser.toString(form));
    }
    return escapeForLog(error.toStdString());
}

}  // namespace

VersionChecker::VersionChecker(QString baseUrl, QNetworkAccessManager* network, std::string appversion,
                               QObject* parent)
    : QObject(parent), baseUrl_(std::move(baseUrl)), network_(network), appversion_(std::move(appversion)) {}

QString VersionChecker::versionUrl() const {
    QString base = baseUrl_.trimmed();
    if (base.isEmpty() || !AppSettings::isWebAddress(base)) return {};
    while (base.endsWith('/')) base.chop(1);
    return base + QStringLiteral("/api/version");
}

void VersionChecker::report(const VersionCheckResult& result) {
    for (const auto& line : result.consoleLines) qInfo().noquote() << QString::fromStdString(line);
    // An app without a content server is not broken: say so quietly. Real failures warn.
    if (result.skipped)
        qInfo().noquote() << "Version check skipped: no content server is set";
    else if (!result.ok())
        qWarning().noquote() << "Version check failed:" << QString::fromStdString(result.error);
    emit finished(result);
}

void VersionChecker::fetchserverversion() {
    if (baseUrl_.trimmed().isEmpty() || !network_) {
        report(VersionCheckResult::notConfigured());
        return;
    }
    const QString url = versionUrl();
    if (url.isEmpty()) {
        report(VersionCheckResult::failure("The content server's address is not an http or https address: " +
                                           addressForLog(baseUrl_.trimmed().toStdString())));
        return;
    }
    QNetworkReply* reply = network_->get(QNetworkRequest(QUrl(url)));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {  // no HTTP reply at all: connection refused, TLS failure, ...
            report(VersionCheckResult::failure("Request failed: " + networkErrorForLog(reply->errorString(), reply->url())));
            return;
        }
        const QByteArray body = reply->readAll();
        report(checkServerVersion(status.toInt(), body.toStdString(), appversion_));
    });
}

}  // namespace korvath
