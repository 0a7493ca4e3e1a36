// Language and theme choice at start, and the theme table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>

#include "app/localization.h"
#include "app/theme.h"
#include "data/material_palettes.h"

using namespace korvath;

TEST(StartUp, LanguageAtStartFollowsTheSavedChoiceThenTheDevice) {
    struct Case { const char* locale; const char* want; };
    const Case cases[] = {
        {"de_DE", "en"}, {"zh_TW", "en"}, {"zh_CN", "zh_CN"}, {"ja_JP", "ja"}, {"ja_US", "ja"},
        {"ja", "ja"},    {"en_GB", "en"}, {"C", "en"},        {"zh", "en"},
    };
    QSettings().remove("language");
    for (const auto& c : cases) {
        Localizer::instance().initialize(c.locale);
        EXPECT_EQ(Localizer::instance().language(), c.want) << c.locale;
    }
    Localizer::instance().initialize("de_DE");
    Localizer::instance().setLanguage("ja");
    Localizer::instance().initialize("zh_CN");  // a later start: the saved choice wins
    EXPECT_EQ(Localizer::instance().language(), "ja");
    Localizer::instance().setLanguage("en");
}

TEST(StartUp, TranslationFallsBackToEnglishThenToTheKey) {
    QSettings().remove("language");
    Localizer::instance().initialize("ja_JP");
    EXPECT_EQ(tx("hutao"), QStringLiteral("胡桃"));
    EXPECT_EQ(tx("no such key at all"), "no such key at all");
    EXPECT_EQ(tx("title"), "Korvath");
    Localizer::instance().setLanguage("en");
}

TEST(StartUp, ThemeNumberIsSavedAndRestored) {
    QSettings().clear();
    auto& t = ThemeSwitcher::instance();
    t.switchTo(0);
    t.switchTo(4);
    EXPECT_EQ(QSettings().value("theme").toInt(), 4);
    t.switchTo(0);
    QSettings().setValue("theme", 17);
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
    EXPECT_EQ(findPalette("grey")->shade(350), 0xD6D6D6u);
    EXPECT_EQ(findPalette("blue")->shade(350), 0u);
}
