#include "app/settings.h"

#include <QSettings>
#include <QUrl>

namespace korvath {

namespace {
QString read(const char* env, const char* key, const QString& fallback = {}) {
    const QString fromEnv = qEnvironmentVariable(env);
    if (!fromEnv.isEmpty()) return fromEnv;
    return QSettings().value(key, fallback).toString();
}
}  // namespace

QString AppSettings::appVersion() { return read("KORVATH_APP_VERSION", "appversion", QStringLiteral("2.4")); }
QString AppSettings::contentServer() { return read("KORVATH_CONTENT_SERVER", "contentServer"); }
QString AppSettings::showcaseServer() { return read("KORVATH_SHOWCASE_SERVER", "showcaseServer"); }
QString AppSettings::website() { return read("KORVATH_WEBSITE", "website"); }
QString AppSettings::uploadToken() { return read("KORVATH_UPLOAD_TOKEN", "uploadToken"); }

bool AppSettings::isWebAddress(const QString& url) {
    const QUrl u(url, QUrl::StrictMode);
    return u.isValid() && (u.scheme() == "http" || u.scheme() == "https") && !u.host().isEmpty();
}

}  // namespace korvath
