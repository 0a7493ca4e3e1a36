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
    static QString website();             // KORVATH_WEBSITE / "website"
    static QString uploadToken();         // KORVATH_UPLOAD_TOKEN / "uploadToken"

    // True for an absolute http or https URL with a host.
    static bool isWebAddress(const QString& url);
};

}  // namespace korvath
