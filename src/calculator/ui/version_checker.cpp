#include "calculator/ui/version_checker.h"

#include <QDebug>
#include <QUrl>
#include <utility>

#include "calculator/log_text.h"
#include "exchange/content_server.h"
#include "exchange/ui/content_server_client.h"

namespace korvath {

VersionChecker::VersionChecker(QString baseUrl, HttpClient* client, std::string appversion, QObject* parent)
    : QObject(parent), baseUrl_(std::move(baseUrl)), client_(client), appversion_(std::move(appversion)) {}

QString VersionChecker::versionUrl() const {
    const QUrl url = ContentServerClient::url(baseUrl_, kVersionTarget);
    return url.isValid() ? url.toString(QUrl::FullyEncoded) : QString();
}

void VersionChecker::report(const VersionCheckResult& result) {
    for (const auto& line : result.consoleLines) qInfo().noquote() << QString::fromStdString(line);
    // An app without a content server is not broken: say so quietly. Real failures warn (the
    // result's texts from outside are already escaped for the console).
    if (result.skipped)
        qInfo().noquote() << "Version check skipped: no content server is set";
    else if (!result.ok())
        qWarning().noquote() << "Version check failed:" << QString::fromStdString(result.error);
    emit finished(result);
}

void VersionChecker::fetchserverversion() {
    if (baseUrl_.trimmed().isEmpty() || !client_) {
        report(VersionCheckResult::notConfigured());
        return;
    }
    const QString url = versionUrl();
    if (url.isEmpty()) {
        report(VersionCheckResult::failure(
            "The content server's address is not an https address (or http on this machine): " +
            addressForLog(baseUrl_.trimmed().toStdString())));
        return;
    }
    const ContentServerClient server(client_, baseUrl_);
    server.get(kVersionTarget, kContentSmallReplyLimit, this, [this](const ContentReply& reply) {
        // No whole reply (no connection, a transfer cut short, too long or too slow), or a body
        // that is not valid in its character set: the check fails.
        if (const QString failure = reply.failure(); !failure.isEmpty()) {
            report(VersionCheckResult::failure("Request failed: " + escapeForLog(failure.toStdString())));
            return;
        }
        report(checkServerVersion(reply.status, *reply.text, appversion_));
    });
}

}  // namespace korvath
