#include "calculator/ui/version_checker.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <utility>

#include "app/settings.h"

namespace korvath {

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
    if (!result.ok()) qWarning().noquote() << "Version check failed:" << QString::fromStdString(result.error);
    emit finished(result);
}

void VersionChecker::fetchserverversion() {
    const QString url = versionUrl();
    if (url.isEmpty() || !network_) {
        report(VersionCheckResult::failure("not configured"));
        return;
    }
    QNetworkReply* reply = network_->get(QNetworkRequest(QUrl(url)));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {  // no HTTP reply at all: connection refused, TLS failure, ...
            report(VersionCheckResult::failure("Request failed: " + reply->errorString().toStdString()));
            return;
        }
        const QByteArray body = reply->readAll();
        report(checkServerVersion(status.toInt(), body.toStdString(), appversion_));
    });
}

}  // namespace korvath
