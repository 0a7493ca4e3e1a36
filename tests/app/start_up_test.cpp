// Language and theme choice at start, and the theme table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/localization.h"
#include "app/my_app.h"
#include "app/theme.h"
#include "calculator/ui/my_home_page.h"
#include "data/material_palettes.h"
#include "support/local_http_server.h"

using namespace korvath;

TEST(StartUp, LanguageAtStartFollowsTheSavedChoiceThenTheDevice) {
    struct Case { const char* locale; const char* want; };
    // Only zh_CN maps to Chinese, while zh_TW and a bare zh fall back to English. ja gives
    // Japanese with any region or with none, and C or any other locale gives English.
    const Case cases[] = {
        {"de_DE", "en"}, {"zh_TW", "en"}, {"zh_CN", "zh_CN"}, {"ja_JP", "ja"}, {"ja_US", "ja"},
        {"ja", "ja"},    {"en_GB", "en"}, {"C", "en"},        {"zh", "en"},
    };
    // Removing the saved language lets the device locale alone decide in each case below.
    QSettings().remove("language");
    for (const auto& c : cases) {
        Localizer::instance().initialize(c.locale);
        EXPECT_EQ(Localizer::instance().language(), c.want) << c.locale;
    }
    Localizer::instance().initialize("de_DE");
    // setLanguage saves the choice, and the next initialize reads it before the device locale.
    Localizer::instance().setLanguage("ja");
    Localizer::instance().initialize("zh_CN");  // a later start: the saved choice wins
    EXPECT_EQ(Localizer::instance().language(), "ja");
    // English is set again so that later tests start from it.
    Localizer::instance().setLanguage("en");
}

TEST(StartUp, TranslationFallsBackToEnglishThenToTheKey) {
    // Tables of their own, so that the chosen one truly lacks a key the English one has.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* name, const QByteArray& json) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    };
    // The English table has a key that the Japanese table lacks, and the zh table is empty.
    write("en.json", R"({"hutao": "Hu Tao", "Only in English": "English wording"})");
    write("ja.json", "{\"hutao\": \"\u80e1\u6843\"}");
    write("zh.json", "{}");
    QSettings().remove("language");
    // initialize takes its tables from the temporary folder instead of the built-in ones.
    Localizer::instance().initialize("ja_JP", dir.path());
    ASSERT_EQ(Localizer::instance().language(), "ja");
    ASSERT_FALSE(Localizer::instance().hasKey("ja", "Only in English"));
    EXPECT_EQ(tx("hutao"), QStringLiteral("胡桃"));               // the chosen table
    EXPECT_EQ(tx("Only in English"), "English wording");          // the English table
    EXPECT_EQ(tx("no such key at all"), "no such key at all");    // the key itself
    // zh_CN finds no hutao key in the empty zh table, so the English "Hu Tao" is returned.
    Localizer::instance().setLanguage("zh_CN");
    EXPECT_EQ(tx("hutao"), "Hu Tao");

    // The built-in tables again.
    Localizer::instance().initialize("en_US");
    Localizer::instance().setLanguage("en");
    EXPECT_EQ(tx("title"), "Korvath");
}

TEST(StartUp, ThemeNumberIsSavedAndRestored) {
    // Clearing the preferences means every theme value read below was written by this test.
    QSettings().clear();
    auto& t = ThemeSwitcher::instance();
    t.switchTo(0);
    t.switchTo(4);
    t.waitForSave();  // the write happens off the switch's path
    EXPECT_EQ(QSettings().value("theme").toInt(), 4);
    // Switching back to 0 and waiting lets that save finish, so it cannot overwrite the 17 written
    // next.
    t.switchTo(0);
    t.waitForSave();
    QSettings().setValue("theme", 17);
    // restoreSaved reads 17 from the preferences and applies that theme's palette to the
    // application.
    t.restoreSaved();
    EXPECT_EQ(t.number(), 17);
    EXPECT_EQ(qApp->palette().color(QPalette::Highlight), QColor(0x9E9E9E));
    t.switchTo(0);
}

TEST(StartUp, ThemesFollowTheCharactersPalettes) {
    EXPECT_EQ(themeSpec(0).palette, "blue");
    EXPECT_EQ(themeSpec(3).palette, "purple");
    EXPECT_EQ(themeSpec(16).palette, "light green");
    EXPECT_TRUE(themeSpec(17).newerDesign);
    EXPECT_FALSE(themeSpec(4).newerDesign);
    EXPECT_EQ(themePalette(4).color(QPalette::Highlight), QColor(0xF44336));
    // outside 0..23: the plain light theme
    for (int n : {-1, 24, 99}) {
        EXPECT_TRUE(themeSpec(n).palette.isEmpty());
        EXPECT_NE(themePalette(n).color(QPalette::Highlight), QColor(0x2196F3));
    }
    // shade(350) gives a colour for grey and 0 for blue.
    EXPECT_EQ(findPalette("grey")->shade(350), 0xD6D6D6u);
    EXPECT_EQ(findPalette("blue")->shade(350), 0u);
}

TEST(StartUp, TheAppAsksTheContentServerForItsVersionOnce) {
    LocalHttpServer server;
    ASSERT_TRUE(server.start());
    // The server answers /api/version with version 2.5, nested under data.attributes.
    server.setReply("GET", "/api/version",
                    LocalHttpServer::Reply::json(200, R"({"data":{"id":1,"attributes":{"version":"2.5"}}})"));
    qputenv("KORVATH_CONTENT_SERVER", server.baseUrl().toUtf8());
    QSettings().clear();
    const std::unique_ptr<MyApp> app(startApplication());
    // This waits up to 10 seconds for the started app to store the server's version.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->homePage()->serverVersion().has_value(); }, 10000));
    QTest::qWait(200);  // a second request would arrive here
    // Exactly one request reached the server.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(app->homePage()->serverVersion(), "2.5");
    // The server variable, the language and the theme are reset so that later tests are
    // unaffected.
    qunsetenv("KORVATH_CONTENT_SERVER");
    Localizer::instance().setLanguage("en");
    ThemeSwitcher::instance().switchTo(0);
}
