// The deployment settings as the app reads them: the environment first, then the preferences.
#include "app/settings.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace korvath;

namespace {

QString letters(qsizetype n) { return QString(n, QLatin1Char('a')); }

}  // namespace

// The web site is shown in the credit line, opened by the drawer and begins the share links: only
// an http or https address of at most 2,048 characters is taken, whatever else the environment or
// the preferences hold counts as no address.
TEST(AppSettings, TheWebsiteIsTakenOnlyAsAWebAddressOfASaneLength) {
    const QString site = QStringLiteral("https://korvath.example/");
    const QString longest = site + letters(2048 - site.size());
    const struct {
        QString value;
        QString taken;
    } cases[] = {
        {QStringLiteral("https://korvath.example/"), QStringLiteral("https://korvath.example/")},
        {QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("http://127.0.0.1:8080")},
        {longest, longest},
        {longest + QLatin1Char('a'), QString()},
        {site + letters(100'000), QString()},
        {QStringLiteral("https://") + letters(100'000), QString()},
        {QStringLiteral("javascript:alert(1)"), QString()},
        {QStringLiteral("ftp://korvath.example/"), QString()},
        {QStringLiteral("korvath.example"), QString()},
        {QStringLiteral("https://"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.left(40).toStdString());
        QSettings().setValue("website", c.value);
        EXPECT_TRUE(AppSettings::website() == c.taken) << "from the preferences: " << AppSettings::website().size();
        QSettings().remove("website");
        qputenv("KORVATH_WEBSITE", c.value.toUtf8());
        EXPECT_TRUE(AppSettings::website() == c.taken) << "from the environment: " << AppSettings::website().size();
        qunsetenv("KORVATH_WEBSITE");
    }
    EXPECT_TRUE(AppSettings::website().isEmpty());
}
