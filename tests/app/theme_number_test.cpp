// The saved theme number: read without wrapping, and a number without a theme gives the plain
// light theme.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>

#include "app/theme.h"

using namespace korvath;

TEST(ThemeNumber, ASavedNumberIsReadWithoutWrapping) {
    struct Case { QVariant saved; std::optional<int> want; };
    const Case cases[] = {
        {QVariant("4"), 4},
        {QVariant(" 23 "), 23},
        {QVariant(17), 17},
        {QVariant(qlonglong(4)), 4},
        {QVariant("24"), 24},
        {QVariant("-1"), -1},
        {QVariant("+7"), 7},
        {QVariant("2147483647"), 2147483647},
        {QVariant("-2147483648"), -2147483647 - 1},
        // beyond the int range: no theme, never a wrapped one (4294967300 is 2^32 + 4)
        {QVariant("4294967300"), kNoTheme},
        {QVariant(qlonglong(4294967300LL)), kNoTheme},
        {QVariant("2147483648"), kNoTheme},
        {QVariant("-2147483649"), kNoTheme},
        {QVariant("99999999999999999999999"), kNoTheme},
        // not a whole number: nothing saved
        {QVariant("4.5"), std::nullopt},
        {QVariant("0x4"), std::nullopt},
        {QVariant("4a"), std::nullopt},
        {QVariant(""), std::nullopt},
        {QVariant("-"), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(themeNumberFromSetting(c.saved), c.want) << c.saved.toString().toStdString();
}

TEST(ThemeNumber, ANumberOutsideTheThemesRestoresThePlainLightTheme) {
    QSettings().clear();
    auto& t = ThemeSwitcher::instance();
    const QColor plain = themePalette(kNoTheme).color(QPalette::Highlight);
    for (const char* saved : {"4294967300", "24", "-5", "9223372036854775807"}) {
        SCOPED_TRACE(saved);
        t.switchTo(0);
        QSettings().setValue("theme", QString::fromLatin1(saved));
        t.restoreSaved();
        EXPECT_TRUE(themeSpec(t.number()).palette.isEmpty());
        EXPECT_EQ(qApp->palette().color(QPalette::Highlight), plain);
    }
    // A text that is no number keeps the theme shown.
    t.switchTo(4);
    QSettings().setValue("theme", "red");
    t.restoreSaved();
    EXPECT_EQ(t.number(), 4);
    t.switchTo(0);
}
