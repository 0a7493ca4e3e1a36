/*
 * Reads each deployment setting from its environment variable when that is set and not empty,
 * otherwise from the preferences store under its key. The website setting is also checked and
 * passed on only when it is a short enough http or https address.
 */
#include "app/settings.h"

#include <QSettings>
#include <QUrl>

namespace korvath {

namespace {
// An environment variable set to an empty text counts as unset and falls through to the store. The
// fallback is used only when the key is absent from the store; a stored empty text stays empty.
QString read(const char* env, const char* key, const QString& fallback = {}) {
    const QString fromEnv = qEnvironmentVariable(env);
    if (!fromEnv.isEmpty()) return fromEnv;
    return QSettings().value(key, fallback).toString();
}
}  // namespace

// The only setting with a built-in value.
QString AppSettings::appVersion() { return read("KORVATH_APP_VERSION", "appversion", QStringLiteral("2.4")); }
QString AppSettings::contentServer() { return read("KORVATH_CONTENT_SERVER", "contentServer"); }
QString AppSettings::showcaseServer() { return read("KORVATH_SHOWCASE_SERVER", "showcaseServer"); }
QString AppSettings::website() {
    // The address is shown, opened and begins the share links: anything else is no address.
    const QString site = read("KORVATH_WEBSITE", "website");
    return site.size() <= kLongestWebsite && isWebAddress(site) ? site : QString();
}
QString AppSettings::uploadToken() { return read("KORVATH_UPLOAD_TOKEN", "uploadToken"); }
QString AppSettings::wikiSite() { return read("KORVATH_WIKI_SITE", "wikiSite"); }
QString AppSettings::wikiPicture() { return read("KORVATH_WIKI_PICTURE", "wikiPicture"); }
QString AppSettings::wikiName() { return read("KORVATH_WIKI_NAME", "wikiName"); }
QString AppSettings::wishCounterSite() { return read("KORVATH_WISH_COUNTER_SITE", "wishCounterSite"); }
QString AppSettings::wishCounterPicture() { return read("KORVATH_WISH_COUNTER_PICTURE", "wishCounterPicture"); }
QString AppSettings::abyssStatsSite() { return read("KORVATH_ABYSS_STATS_SITE", "abyssStatsSite"); }
QString AppSettings::abyssStatsPicture() { return read("KORVATH_ABYSS_STATS_PICTURE", "abyssStatsPicture"); }

bool AppSettings::isWebAddress(const QString& url) {
    // In strict mode, characters not allowed in a URL make it invalid instead of being corrected.
    const QUrl u(url, QUrl::StrictMode);
    return u.isValid() && (u.scheme() == "http" || u.scheme() == "https") && !u.host().isEmpty();
}

}  // namespace korvath
