#pragma once
// Release and deployment settings. Each is read from the environment first, then from the
// preferences store; only the app's version text has a built-in value. No address or token
// is built in.
#include <QString>

namespace korvath {

struct AppSettings {
    static QString appVersion();          // KORVATH_APP_VERSION / "appversion", default "2.4"
    static QString contentServer();       // KORVATH_CONTENT_SERVER / "contentServer"
    static QString showcaseServer();      // KORVATH_SHOWCASE_SERVER / "showcaseServer"
    // Only an http or https address of at most kLongestWebsite characters (isWebAddress);
    // anything else counts as unset (empty).
    static QString website();             // KORVATH_WEBSITE / "website"
    static QString uploadToken();         // KORVATH_UPLOAD_TOKEN / "uploadToken"

    // The links page's outside community sites: each site's address and the address of the
    // picture its tab shows, and the wiki's name (the wish counter's button shows its host, and
    // so does the wiki's without a name).
    static QString wikiSite();            // KORVATH_WIKI_SITE / "wikiSite"
    static QString wikiPicture();         // KORVATH_WIKI_PICTURE / "wikiPicture"
    static QString wikiName();            // KORVATH_WIKI_NAME / "wikiName"
    static QString wishCounterSite();     // KORVATH_WISH_COUNTER_SITE / "wishCounterSite"
    static QString wishCounterPicture();  // KORVATH_WISH_COUNTER_PICTURE / "wishCounterPicture"
    static QString abyssStatsSite();      // KORVATH_ABYSS_STATS_SITE / "abyssStatsSite"
    static QString abyssStatsPicture();   // KORVATH_ABYSS_STATS_PICTURE / "abyssStatsPicture"

    // True for an absolute http or https URL with a host.
    static bool isWebAddress(const QString& url);

    // The longest web site address taken (the longest address browsers handle everywhere).
    static constexpr qsizetype kLongestWebsite = 2048;
};

}  // namespace korvath
